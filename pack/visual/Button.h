#pragma once
// CButton: the pack's push button, drawn completely by itself: a face inset
// by a border of "pen" colour, a caption, an optional second line, an
// optional icon (a picture, an icon-font glyph or one of eighteen Unicode
// symbols), an optional underline and optional rounded corners.
//
// It has three visual states (pointer away, pointer over or focused,
// pressed) and fades from one to the next with a 1 ms timer, can take its
// colours from the system accent colour, can play a short press animation,
// and closes a modal form by writing its ModalResult into it.
//
// Painting is synchronous: every property change, state change, fade step
// and press-animation step runs Paint at once, and once only, which draws
// the whole button into the control's own picture; Qt's paint event only
// copies that finished picture to the screen. Paint also brings a few
// properties up to date as it starts (the preset, the accent colours, the
// surround colour Pen.Color and the sub text's colour), as the design has it.
//
// Button.cpp holds the behaviour, ButtonPaint.cpp the look and the paint,
// ButtonPresets.cpp the presets.
//
// Failures: none are reported by this unit. A picture or icon that cannot be
// measured or drawn shows as U+1F6AB in front of the caption.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "pack/visual/Components.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

class TBitmap;
class TPicture;
class TTimer;

namespace Ferrow {

// Where the icon stands relative to the caption.
enum class CPosition : uint8_t { cpLeft, cpRight, cpTop, cpBottom };

enum class CButtonState : uint8_t { mbsLeave, mbsEnter, mbsDown };

// How the press animation shrinks the button: the control itself, or only
// its drawn face.
enum class CButtonAnimateEngine : uint8_t { cbneComponent, cbneAtDraw };

enum class CButtonIcon : uint8_t {
    cicNone,
    cicSegoeFluent, // the text of BSegoeIcon in the icon font
    cicYes,
    cicNo,
    cicTrueYes,
    cicNoAllow,
    cicQuestion,
    cicWarning,
    cicStart,
    cicNext,
    cicBack,
    cicUp,
    cicDown,
    cicArrow,
    cicEnter,
    cicRetry,
    cicDownload,
    cicUpload,
    cicSearch,
    cicSearchL,
};

enum class CButtonPreset : uint8_t {
    cbprCustom, // the button's own properties, untouched
    cbprFluent,
    cbprFluentFlat,
    cbprFluentRound,
    cbprMetro,
    cbprMetroLink,
    cbprMetroSimple,
    cbprMetroFade,
    cbprFluentGray,
    cbprClassic,
    cbprNewClassic,
    cbprGlobalApplyColor,
    cbprWin32,
    cbprAeroLink,
    cbprLink,
};

class CButton;

using CButtonStateChange = std::function<void(CButton &Sender, CButtonState State)>;

// ---- Property sub-objects. Assign copies the values, never the owner. ----

// The preset a button takes its look from (see ApplyPreset).
class CButtonPresets : public TMPersistent {
public:
    explicit CButtonPresets(QObject *AOwner = nullptr) : TMPersistent(AOwner) {}

    TColor Color() const { return FrColor; }
    void SetColor(TColor Value) { FrColor = Value; }
    CButtonPreset Kind() const { return FpKind; }
    void SetKind(CButtonPreset Value) { FpKind = Value; }
    // The preset also sets the surround colour (white or black).
    bool PenColorAuto() const { return FAutoPen; }
    void SetPenColorAuto(bool Value) { FAutoPen = Value; }
    // Applied once, then Kind returns to cbprCustom.
    bool ApplyOnce() const { return FApplyOnce; }
    void SetApplyOnce(bool Value) { FApplyOnce = Value; }
    bool IgnoreGlobalSync() const { return FIgnGbSync; }
    void SetIgnoreGlobalSync(bool Value) { FIgnGbSync = Value; }

    void Assign(const CButtonPresets &Source);

private:
    TColor FrColor = 16711680; // pure blue
    CButtonPreset FpKind = CButtonPreset::cbprCustom;
    bool FAutoPen = true;
    bool FApplyOnce = false;
    bool FIgnGbSync = false;
};

// The underline; each change repaints the owning button at once.
class CButtonUnderLine : public TMPersistent {
public:
    explicit CButtonUnderLine(QObject *AOwner = nullptr) : TMPersistent(AOwner) {}

    int UnderLineThicknes() const { return FUnderThick; }
    void SetUnderLineThicknes(int Value);
    bool Enable() const { return FUnderLn; }
    void SetEnable(bool Value);
    // A thick line with rounded ends, or a plain bar.
    bool UnderLineRound() const { return FUnderLnRound; }
    void SetUnderLineRound(bool Value);

    void Assign(const CButtonUnderLine &Source);

private:
    friend class CButton; // presets write the fields without repainting
    void PaintOwner() const;

    int FUnderThick = 6;
    bool FUnderLn = true;
    bool FUnderLnRound = true;
};

// Colours per state; BLine is a fourth colour whose use depends on the set
// (the underline for Colors, a disabled flat caption for TextColors).
class CButtonColors : public TMPersistent {
public:
    explicit CButtonColors(QObject *AOwner = nullptr) : TMPersistent(AOwner) {}
    CButtonColors(QObject *AOwner, TColor Enter, TColor Leave, TColor Down, TColor BLine)
        : TMPersistent(AOwner), FEnter(Enter), FLeave(Leave), FDown(Down), FLine(BLine)
    {
    }

    TColor Enter() const { return FEnter; }
    void SetEnter(TColor Value) { FEnter = Value; }
    TColor Leave() const { return FLeave; }
    void SetLeave(TColor Value) { FLeave = Value; }
    TColor Down() const { return FDown; }
    void SetDown(TColor Value) { FDown = Value; }
    TColor BLine() const { return FLine; }
    void SetBLine(TColor Value) { FLine = Value; }

    void Assign(const CButtonColors &Source);

private:
    TColor FEnter = 14123546;
    TColor FLeave = 12940567;
    TColor FDown = 9328145;
    TColor FLine = 9328145;
};

// The right-hand colours of a horizontal gradient face, per state.
class CButtonGradientSet : public TMPersistent {
public:
    explicit CButtonGradientSet(QObject *AOwner = nullptr) : TMPersistent(AOwner) {}

    TColor Enter() const { return FEnter; }
    void SetEnter(TColor Value) { FEnter = Value; }
    TColor Leave() const { return FLeave; }
    void SetLeave(TColor Value) { FLeave = Value; }
    TColor Down() const { return FDown; }
    void SetDown(TColor Value) { FDown = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }

    void Assign(const CButtonGradientSet &Source);

private:
    TColor FEnter = clFuchsia;
    TColor FLeave = clRed;
    TColor FDown = clMaroon;
    bool FEnabled = false;
};

// Fits the caption's font size to the button's width; -1: no limit.
class CButtonFontAutoSize : public TMPersistent {
public:
    explicit CButtonFontAutoSize(QObject *AOwner = nullptr) : TMPersistent(AOwner) {}

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    int Max() const { return FMax; }
    void SetMax(int Value) { FMax = Value; }
    int Min() const { return FMin; }
    void SetMin(int Value) { FMin = Value; }

    void Assign(const CButtonFontAutoSize &Source);

private:
    bool FEnabled = false;
    int FMax = -1;
    int FMin = -1;
};

// The fade between states and the press animation.
class CButtonAnimations : public TMPersistent {
public:
    explicit CButtonAnimations(QObject *AOwner = nullptr) : TMPersistent(AOwner) {}

    bool PressAnimation() const { return FPAn; }
    void SetPressAnimation(bool Value) { FPAn = Value; }
    bool FadeAnimation() const { return FFadeAnimation; }
    void SetFadeAnimation(bool Value) { FFadeAnimation = Value; }
    // Milliseconds between the steps of the press animation.
    int PADelay() const { return FAnimdelay; }
    void SetPADelay(int Value) { FAnimdelay = Value; }
    // Number of steps of the press animation.
    int PAShrinkAmount() const { return FAnimshq; }
    void SetPAShrinkAmount(int Value) { FAnimshq = Value; }
    // Number of steps of a fade (at least 1 makes sense).
    int FASpeed() const { return FFadeSpeed; }
    void SetFASpeed(int Value) { FFadeSpeed = Value; }
    CButtonAnimateEngine PAAnimateEngine() const { return FAnimateEngine; }
    void SetPAAnimateEngine(CButtonAnimateEngine Value) { FAnimateEngine = Value; }

    void Assign(const CButtonAnimations &Source);

    // The current fade step, 0 .. FASpeed.
    int TimeProg = 0;

private:
    bool FPAn = false;
    bool FFadeAnimation = true;
    int FAnimdelay = 2;
    int FAnimshq = 6;
    int FFadeSpeed = 10;
    CButtonAnimateEngine FAnimateEngine = CButtonAnimateEngine::cbneAtDraw;
};

// The surround: the colour painted around the face and into the rounded
// corners, and its width (the face's inset from the control's edge).
class CButtonPen : public TMPersistent {
public:
    explicit CButtonPen(QObject *AOwner = nullptr) : TMPersistent(AOwner) {}

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    // AltHoverColor and AltPressColor replace Color over and while pressed.
    bool EnableAlternativeColors() const { return FEnablePenAlt; }
    void SetEnableAlternativeColors(bool Value) { FEnablePenAlt = Value; }
    // Color follows the form's colour at every paint.
    bool FormSyncedColor() const { return FSyncBgColor; }
    void SetFormSyncedColor(bool Value) { FSyncBgColor = Value; }
    TColor AltPressColor() const { return FCPenDown; }
    void SetAltPressColor(TColor Value) { FCPenDown = Value; }
    TColor AltHoverColor() const { return FCPenHover; }
    void SetAltHoverColor(TColor Value) { FCPenHover = Value; }
    // Blocks every preset but cbprGlobalApplyColor.
    bool GlobalPresetExcept() const { return exceptpreset; }
    void SetGlobalPresetExcept(bool Value) { exceptpreset = Value; }

    void Assign(const CButtonPen &Source);

private:
    TColor FColor = clWindow;
    int FWidth = 0;
    bool FEnablePenAlt = false;
    bool FSyncBgColor = false;
    TColor FCPenDown = 0;
    TColor FCPenHover = 0;
    bool exceptpreset = false;
};

// Global preset synchronisation: with ButtonGlobalSync on, every button that
// does not ignore it takes ButtonGlobalPreset and ButtonGlobalColor at each
// paint. Off in this program.
extern bool ButtonGlobalSync;
extern CButtonPreset ButtonGlobalPreset;
extern TColor ButtonGlobalColor;

class CButton : public QWidget, public TMouseEvents<CButton> {
    Q_OBJECT

public:
    explicit CButton(QWidget *parent = nullptr);
    ~CButton() override;

    // ---- events (the sender is the button) ----
    // OnClick, OnMouseDown, OnMouseUp and OnMouseMove come from TMouseEvents.
    CButtonStateChange OnStateChange;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnEnter; // the button received the focus
    TNotifyEvent OnExit;  // the button lost the focus
    std::function<void(CButton &Sender, int &Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
    std::function<void(CButton &Sender, int &Key, Qt::KeyboardModifiers Shift)> OnKeyUp;
    // May change the character (to 0 to swallow it).
    std::function<void(CButton &Sender, QChar &Key)> OnKeyPress;

    // ---- caption ----
    QString Text() const { return FText; }
    void SetText(const QString &Value); // also the accessible name
    bool ShowCaption() const { return FEnableCaption; }
    void SetShowCaption(bool Value);
    TAlignment Allignment() const { return FAlign; }
    void SetAllignment(TAlignment Value);
    // The caption font; changing it in place shows at the next paint.
    TFont &Font() { return FFont; }
    const TFont &Font() const { return FFont; }
    void SetFont(const TFont &Value);
    QString SubText() const { return FSubText; }
    void SetSubText(const QString &Value);
    bool SubTextEnabled() const { return FEnableSubText; }
    void SetSubTextEnabled(bool Value);
    TFont &SubTextFont() { return FSubTextFont; }
    const TFont &SubTextFont() const { return FSubTextFont; }
    void SetSubTextFont(const TFont &Value);
    CButtonFontAutoSize &FontAutoSize() { return FFontAutoSize; }
    const CButtonFontAutoSize &FontAutoSize() const { return FFontAutoSize; }
    void SetFontAutoSize(const CButtonFontAutoSize &Value) { FFontAutoSize.Assign(Value); }
    // Space between the control's edge and a left or right aligned caption.
    int TextWallSpacing() const { return FTxtWSpace; }
    void SetTextWallSpacing(int Value);

    // ---- icon ----
    CButtonIcon ButtonIcon() const { return FCIcon; }
    void SetButtonIcon(CButtonIcon Value);
    QString BSegoeIcon() const { return FSegoeIcon; }
    void SetBSegoeIcon(const QString &Value);
    // The older icon font for cicSegoeFluent.
    bool BSegoeMetro() const { return FSegoeMetro; }
    void SetBSegoeMetro(bool Value);
    CPosition BImageLayout() const { return FImageLayout; }
    void SetBImageLayout(CPosition Value);
    // A picture instead of the icon symbol. Loading into it repaints.
    TPicture &BPicture() const { return *FBitmap; }
    void SetBPicture(const TPicture &Value);
    // Stored only.
    TColor BmpTransparentColor() const { return FMBTColor; }
    void SetBmpTransparentColor(TColor Value);
    bool BmpCustomTrColor() const { return FCustTColor; }
    void SetBmpCustomTrColor(bool Value);
    bool AutoExtendImage() const { return FAutoExtendImage; }
    void SetAutoExtendImage(bool Value);

    // ---- colours and shape ----
    CAccentColor UseAccentColor() const { return FAccent; }
    void SetUseAccentColor(CAccentColor Value);
    CButtonColors &Colors() { return FColors; }
    const CButtonColors &Colors() const { return FColors; }
    void SetColors(const CButtonColors &Value) { FColors.Assign(Value); }
    CButtonColors &TextColors() { return FTextColors; }
    const CButtonColors &TextColors() const { return FTextColors; }
    void SetTextColors(const CButtonColors &Value) { FTextColors.Assign(Value); }
    CButtonGradientSet &GradientOptions() { return FGradientSet; }
    const CButtonGradientSet &GradientOptions() const { return FGradientSet; }
    void SetGradientOptions(const CButtonGradientSet &Value);
    CButtonPen &Pen() { return FPen; }
    const CButtonPen &Pen() const { return FPen; }
    void SetPen(const CButtonPen &Value) { FPen.Assign(Value); }
    CButtonUnderLine &UnderLine() { return FUnderLine; }
    const CButtonUnderLine &UnderLine() const { return FUnderLine; }
    void SetUnderLine(const CButtonUnderLine &Value) { FUnderLine.Assign(Value); }
    // Corner size of the rounded corners (RoundTransparent).
    int RoundAmount() const { return FRoundAmount; }
    void SetRoundAmount(int Value);
    bool RoundTransparent() const { return FTransparent; }
    void SetRoundTransparent(bool Value);
    // The face takes the surround colour; Colors become the caption's.
    bool FlatButton() const { return FFlatBT; }
    void SetFlatButton(bool Value);
    // A flat face exactly in the surround colour, in every state.
    bool FlatComplete() const { return FFlatComplete; }
    void SetFlatComplete(bool Value);
    CButtonPresets &Preset() { return FPreset; }
    const CButtonPresets &Preset() const { return FPreset; }
    // Copies the values and applies the preset (no repaint by itself).
    void SetPreset(const CButtonPresets &Value);
    CButtonAnimations &Animations() { return FAnimations; }
    const CButtonAnimations &Animations() const { return FAnimations; }
    void SetAnimations(const CButtonAnimations &Value) { FAnimations.Assign(Value); }
    // Stored only.
    uint32_t ControlStyle() const { return FControlStyle; }
    void SetControlStyle(uint32_t Value) { FControlStyle = Value; }

    // The colour around the face while the press animation shrinks it.
    // With ParentColor it is the parent's colour (a form's Color, another
    // widget's window colour) and becomes the surround colour at each paint.
    TColor Color() const;
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    // ---- state and results ----
    CButtonState State() const { return FState; }
    // Changes the state without OnStateChange (a fade starts where allowed).
    void SetState(CButtonState Value);
    CButtonState PreviousState() const { return FPreviousState; }
    // Written into the form by Click, 0 included.
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }
    // Return (Default) or Escape (Cancel) anywhere on the form click the button.
    bool Default() const { return FDefault; }
    void SetDefault(bool Value) { FDefault = Value; }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    // In the tab order (otherwise the focus comes only with a click).
    bool TabStop() const;
    void SetTabStop(bool Value);

    QString Author() const { return FAuthor; }
    QString Site() const { return FSite; }
    QString Version() const { return FVersion; }

    // ---- operations ----
    // OnClick, then the form's modal result := ModalResult.
    virtual void Click();
    // Schedules a screen update, then repaints at once (with the global
    // sync before and the accent colours after).
    void Invalidate();
    // The fade timer's handler: one step of the running fade.
    void FadeTick();
    // The fade timer, for tests that step it by hand.
    const TTimer &FadeTimer() const { return *FadeAnim; }

    // ---- the paint procedure and its colour rules ----
    // Draws the whole button into its picture and puts it on the screen.
    void Paint();

protected:
    // Errors escaping a handler stop here (DeliverGuarded).
    bool event(QEvent *event) override;
    static TColor GrayOf(TColor Color);
    // Face colour of a fade from From to To at Step.
    TColor StateBackColor(CButtonState From, CButtonState To, int Step, bool Flat, bool Gradient) const;
    // Caption colour of a fade from From to To at Step.
    TColor StateTextColor(CButtonState From, CButtonState To, int Step) const;
    // The preset (done by SetPreset and at the start of every paint).
    void ApplyPreset();
    void ApplyAccentColors();
    bool ApplyGlobalSync();
    // The press animation, pressing (false) or releasing (true).
    void AnimatePress(bool Restore);

    // Pointer, keys and focus, as the design describes them.
    virtual void MouseDown(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void KeyPress(QChar &Key);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void MouseEnter();
    virtual void MouseLeave();
    // Return with Default, Escape with Cancel: true when the button took it.
    virtual bool DialogKey(int CharCode, Qt::KeyboardModifiers Shift);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct TFaceColors;
    struct TLayout;
    struct TIconCache;

    void ChangeState(CButtonState Value, bool Notify);
    void StartFade();
    // Moves the running fade on by one step without painting; false when
    // it had ended (and the timer is stopped).
    bool StepFade();
    TColor SourceBackColor(CButtonState State, bool Flat, bool Gradient) const;
    TColor SourceTextColor(CButtonState State) const;
    void ApplyPresetColors();
    void ApplyPresetKind();
    void ApplyFluentBase(int Corner);
    void ApplyMetroBase(int PenWidth);
    void SyncSurroundColor();
    TColor SurroundColor() const;
    TFaceColors FaceColors() const;
    void AutoSizeCaptionFont(TCanvas &C) const;
    void SizeIconBox(TLayout &L) const;
    void PlaceCaptionAndIcon(const TCanvas &C, TLayout &L) const;
    void DrawIcon(TCanvas &C, TLayout &L);
    const TIconCache &IconGlyph(const TFont &Font, const QString &Text, int BoxW, int BoxH);
    void DrawUnderLine(TCanvas &C) const;
    void DrawRoundCorners(TCanvas &C) const;
    void Compose(const TBitmap &Face);
    void AnimatePressAtDraw(bool Restore);
    void AnimatePressComponent(bool Restore);

    QString FAuthor;
    QString FSite;
    QString FVersion;
    CButtonGradientSet FGradientSet;
    CButtonFontAutoSize FFontAutoSize;
    CButtonColors FColors;
    std::unique_ptr<TTimer> FadeAnim;
    CButtonAnimations FAnimations;
    CButtonColors FTextColors;
    CButtonUnderLine FUnderLine;
    CButtonPresets FPreset;
    CButtonPen FPen;
    TFont FFont;
    TFont FSubTextFont;
    std::unique_ptr<TPicture> FBitmap;
    bool FIsDestroy = false;
    bool FPainting = false;
    // Set while one step makes several changes that would each paint: the
    // step paints once, after them.
    bool FPaintHeld = false;
    TColor FMBTColor = clWhite;
    bool FTransparent = true;
    bool FCustTColor = false;
    bool FFlatBT = false;
    bool FFlatComplete = false;
    bool FEnableCaption = true;
    bool FCancel = false;
    bool FAutoExtendImage = false;
    bool FDefault = false;
    int w = 0; // last step sizes of the component press animation
    int h = 0;
    int fs = 0;
    CButtonIcon FCIcon = CButtonIcon::cicNone;
    int FModalResult = 0;
    int FRoundAmount = 10;
    QString FText;
    QString FSubText;
    bool FEnableSubText = false;
    CButtonState FState = CButtonState::mbsLeave;
    CButtonState FPreviousState = CButtonState::mbsLeave;
    TAlignment FAlign = TAlignment::taCenter;
    uint32_t FControlStyle = 0;
    int ShX = 0; // shrink of the face by the press animation at draw time
    int ShY = 0;
    CPosition FImageLayout = CPosition::cpLeft;
    int FTxtWSpace = 10;
    QString FSegoeIcon;
    bool FSegoeMetro = false;
    CAccentColor FAccent = CAccentColor::acAccentAdjust;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    bool FClickPending = false; // a left press that a release over the button turns into a click
    QImage FScreen;             // the finished picture the paint event copies
    // Fitting, measuring and drawing an icon symbol give the same result
    // while its text, font, box and colour stay, and cost much (a colour
    // emoji is decoded from its picture at every measure): the last ones
    // are kept.
    std::unique_ptr<TIconCache> FIconCache;
};

} // namespace Ferrow
