#include "pack/visual/Button.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "pack/ColorUtils.h"
#include "pack/GDI.h"
#include "pack/Graphics.h"
#include "pack/visual/CPSharedLib.h"
#include "platform/Application.h"
#include "platform/Arith.h"
#include "platform/Bitmap.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/QtColor.h"
#include "platform/Sleep.h"

namespace Ferrow {

bool ButtonGlobalSync = false;
CButtonPreset ButtonGlobalPreset = CButtonPreset::cbprFluent;
TColor ButtonGlobalColor = 16711680; // pure blue

namespace {

using enum CButtonState;
using enum CButtonPreset;
using enum CButtonIcon;
using enum CPosition;
using enum TAlignment;

// What a caption looks like when its icon could not be measured or drawn.
const QString NoEntrySign = QString::fromUcs4(U"\U0001F6AB");

// A real value that has no integer (infinite, not a number, out of range).
class EInvalidOp : public std::runtime_error {
public:
    EInvalidOp() : std::runtime_error("Invalid floating point operation") {}
};

// Round for picture measures, which divide by a picture's height and width:
// a zero there must fail, not produce a wild number.
int RoundChecked(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 2147483647.0)
        throw EInvalidOp();
    return static_cast<int>(Round(value));
}

QString Symbol(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

} // namespace

// ---- sub-objects ----

void CButtonPresets::Assign(const CButtonPresets &Source)
{
    FrColor = Source.FrColor;
    FpKind = Source.FpKind;
    FAutoPen = Source.FAutoPen;
    FApplyOnce = Source.FApplyOnce;
    FIgnGbSync = Source.FIgnGbSync;
}

void CButtonUnderLine::SetUnderLineThicknes(int Value)
{
    FUnderThick = Value;
    PaintOwner();
}

void CButtonUnderLine::SetEnable(bool Value)
{
    FUnderLn = Value;
    PaintOwner();
}

void CButtonUnderLine::SetUnderLineRound(bool Value)
{
    FUnderLnRound = Value;
    PaintOwner();
}

void CButtonUnderLine::PaintOwner() const
{
    if (auto *button = qobject_cast<CButton *>(Owner()))
        button->Paint();
}

void CButtonUnderLine::Assign(const CButtonUnderLine &Source)
{
    FUnderThick = Source.FUnderThick;
    FUnderLn = Source.FUnderLn;
    FUnderLnRound = Source.FUnderLnRound;
}

void CButtonColors::Assign(const CButtonColors &Source)
{
    FEnter = Source.FEnter;
    FLeave = Source.FLeave;
    FDown = Source.FDown;
    FLine = Source.FLine;
}

void CButtonGradientSet::Assign(const CButtonGradientSet &Source)
{
    FEnter = Source.FEnter;
    FLeave = Source.FLeave;
    FDown = Source.FDown;
    FEnabled = Source.FEnabled;
}

void CButtonFontAutoSize::Assign(const CButtonFontAutoSize &Source)
{
    FEnabled = Source.FEnabled;
    FMax = Source.FMax;
    FMin = Source.FMin;
}

void CButtonAnimations::Assign(const CButtonAnimations &Source)
{
    FPAn = Source.FPAn;
    FFadeAnimation = Source.FFadeAnimation;
    FAnimdelay = Source.FAnimdelay;
    FAnimshq = Source.FAnimshq;
    TimeProg = Source.TimeProg;
    FFadeSpeed = Source.FFadeSpeed;
    FAnimateEngine = Source.FAnimateEngine;
}

void CButtonPen::Assign(const CButtonPen &Source)
{
    FColor = Source.FColor;
    FWidth = Source.FWidth;
    FEnablePenAlt = Source.FEnablePenAlt;
    FSyncBgColor = Source.FSyncBgColor;
    FCPenDown = Source.FCPenDown;
    FCPenHover = Source.FCPenHover;
    exceptpreset = Source.exceptpreset;
}

// ---- the button ----

// Working values of one paint, in pixels of the control.
struct CButton::TLayout {
    QString T;        // the caption drawn
    int S = 0;        // spacing between icon and caption
    int TW = 0, TH = 0;
    int SW = 0, SH = 0;
    int IW = 0, IH = 0;
    int TX = 0, TY = 0;
    int IX = 0, IY = 0;
    int SX = 0, SY = 0;
    QString IconText; // drawn in the icon box when there is no picture
    bool Placed = false;
};

struct CButton::TIconCache {
    // What the size and extent were found for.
    QString Text;
    QString FontName;
    int BoxW = -1;
    int BoxH = -1;
    int Size = 0;
    TSize Extent;
    // The symbol drawn at that size in GlyphColor on transparent pixels, its
    // cell Margin pixels in from each side (ink may reach past the cell).
    std::unique_ptr<TBitmap> Glyph;
    TColor GlyphColor = clNone;
    int Margin = 0;
};

struct CButton::TFaceColors {
    TColor Brush;
    TColor Font;
};

CButton::CButton(QWidget *parent)
    : QWidget(parent), FAuthor(QStringLiteral("Ferrow Software")), FVersion(QStringLiteral("1.3")),
      FGradientSet(this), FFontAutoSize(this), FColors(this), FadeAnim(std::make_unique<TTimer>(1, false)),
      FAnimations(nullptr), FTextColors(this, clWhite, clWhite, clWhite, clBlack), FUnderLine(this),
      FPreset(this), FPen(this), FBitmap(std::make_unique<TPicture>())
{
    FAlign = taCenter;
    setFocusPolicy(Qt::StrongFocus); // TabStop
    FEnableCaption = true;
    FadeAnim->OnTimer = [this] { FadeTick(); };
    FPen.SetWidth(2);
    FPen.SetColor(clWindow);
    FFont.SetName(QStringLiteral("Segoe UI Semibold"));
    FFont.SetSize(12);
    FFont.SetColor(14123546);
    FSubTextFont.SetName(QStringLiteral("Segoe UI"));
    FSubTextFont.SetSize(10);
    FSubTextFont.SetColor(14123546);
    FSubText = QStringLiteral("Hello World!");
    FEnableSubText = false;
    FTxtWSpace = 10;
    FCIcon = cicNone;
    FBitmap->OnChange = [this] {
        // Step 26 of a paint marks the picture transparent: that is no new picture.
        if (!FPainting)
            Invalidate();
    };
    FMBTColor = clWhite;
    FAccent = CAccentColor::acAccentAdjust;
    ApplyAccentColors(); // the program's first accent lookup
    resize(110, 40);
    // Fields, not setters: a button paints only once it is set up.
    FText = QStringLiteral("Click me");
    setAccessibleName(FText);
    FState = mbsLeave;
    FCustTColor = false;
    FSegoeMetro = false;
    FSegoeIcon = Symbol(0xE734);
    FImageLayout = cpLeft;
    FAnimations.SetFadeAnimation(true);
    FPen.SetWidth(0);
    FTransparent = true;
    FRoundAmount = 10;
    // Paint covers every pixel of the control; moves reach OnMouseMove
    // without a pressed button too.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

CButton::~CButton()
{
    FIsDestroy = true;
    FadeAnim->SetEnabled(false);
    FBitmap->OnChange = nullptr;
}

// ---- properties ----

void CButton::SetText(const QString &Value)
{
    FText = Value;
    setAccessibleName(Value);
    Paint();
}

void CButton::SetShowCaption(bool Value)
{
    FEnableCaption = Value;
    Paint();
}

void CButton::SetAllignment(TAlignment Value)
{
    FAlign = Value;
    Paint();
}

void CButton::SetFont(const TFont &Value)
{
    FFont.Assign(Value);
    Paint();
}

void CButton::SetSubText(const QString &Value)
{
    FSubText = Value;
    Paint();
}

void CButton::SetSubTextEnabled(bool Value)
{
    FEnableSubText = Value;
    Paint();
}

void CButton::SetSubTextFont(const TFont &Value)
{
    FSubTextFont.Assign(Value);
    Paint();
}

void CButton::SetTextWallSpacing(int Value)
{
    FTxtWSpace = Value;
    Paint();
}

void CButton::SetButtonIcon(CButtonIcon Value)
{
    FCIcon = Value;
    Paint();
}

void CButton::SetBSegoeIcon(const QString &Value)
{
    FSegoeIcon = Value;
    Paint();
}

void CButton::SetBSegoeMetro(bool Value)
{
    FSegoeMetro = Value;
    Paint();
}

void CButton::SetBImageLayout(CPosition Value)
{
    FImageLayout = Value;
    Paint();
}

void CButton::SetBPicture(const TPicture &Value)
{
    FBitmap->Assign(Value); // the picture reports the change: Invalidate
}

void CButton::SetBmpTransparentColor(TColor Value)
{
    FMBTColor = Value;
    Paint();
}

void CButton::SetBmpCustomTrColor(bool Value)
{
    FCustTColor = Value;
    Paint();
}

void CButton::SetAutoExtendImage(bool Value)
{
    FAutoExtendImage = Value;
    Paint();
}

void CButton::SetUseAccentColor(CAccentColor Value)
{
    FAccent = Value;
    if (Value != CAccentColor::acNone)
        ApplyAccentColors();
    Paint();
}

void CButton::SetGradientOptions(const CButtonGradientSet &Value)
{
    FGradientSet.Assign(Value);
    Paint();
}

void CButton::SetRoundAmount(int Value)
{
    FRoundAmount = Value;
    Paint();
}

void CButton::SetRoundTransparent(bool Value)
{
    FTransparent = Value;
    Paint();
}

void CButton::SetFlatButton(bool Value)
{
    FFlatBT = Value;
    Paint();
}

void CButton::SetFlatComplete(bool Value)
{
    FFlatComplete = Value;
    if (Value)
        FUnderLine.SetEnable(false);
    Paint();
}

void CButton::SetPreset(const CButtonPresets &Value)
{
    FPreset.Assign(Value);
    ApplyPreset();
}

TColor CButton::Color() const
{
    // The parent's colour is its palette's window colour; a form keeps that
    // equal to its Color.
    if (FParentColor && parentWidget())
        return FromQColor(parentWidget()->palette().color(QPalette::Window));
    return FColor;
}

void CButton::SetColor(TColor Value)
{
    FColor = Value;
    FParentColor = false;
    Invalidate();
}

void CButton::SetParentColor(bool Value)
{
    if (FParentColor == Value)
        return;
    FParentColor = Value;
    Invalidate();
}

bool CButton::TabStop() const
{
    return (focusPolicy() & Qt::TabFocus) != 0;
}

void CButton::SetTabStop(bool Value)
{
    // Without a tab stop a click still gives the focus.
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

// ---- state ----

void CButton::SetState(CButtonState Value)
{
    ChangeState(Value, false);
}

void CButton::ChangeState(CButtonState Value, bool Notify)
{
    StartFade();
    FPreviousState = FState;
    FState = Value;
    Paint();
    if (Notify && OnStateChange)
        OnStateChange(*this, FState);
}

void CButton::StartFade()
{
    QWidget *parent = parentWidget();
    if (parent && !parent->isHidden() && !isHidden() && ApplicationActive() && FAnimations.FadeAnimation()) {
        FAnimations.TimeProg = 0;
        FadeAnim->SetEnabled(true);
    }
}

void CButton::FadeTick()
{
    if (FAnimations.TimeProg >= FAnimations.FASpeed()) {
        FadeAnim->SetEnabled(false);
        return;
    }
    ++FAnimations.TimeProg;
    Paint();
}

void CButton::Invalidate()
{
    update();
    ApplyGlobalSync();
    Paint();
    ApplyAccentColors();
}

void CButton::ApplyAccentColors()
{
    if (FAccent == CAccentColor::acNone)
        return;
    FColors.SetLeave(ShiftColorLight(GetAccentColor(FAccent), 15));
    FColors.SetEnter(ShiftColorLight(FColors.Leave(), 40));
    FColors.SetDown(ShiftColorLight(FColors.Leave(), -40));
    FColors.SetBLine(ShiftColorLight(FColors.Leave(), -40));
}

bool CButton::ApplyGlobalSync()
{
    if (FPreset.IgnoreGlobalSync() || !ButtonGlobalSync)
        return false;
    FPreset.SetKind(ButtonGlobalPreset);
    FPreset.SetColor(ButtonGlobalColor);
    return true;
}

// ---- input ----

void CButton::Click()
{
    if (OnClick)
        OnClick(*this);
    if (TForm *form = GetParentForm(*this))
        form->SetModalResult(FModalResult);
}

void CButton::MouseDown(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(*this, Button, Shift, X, Y);
    // A button that cannot take the focus ignores the press.
    if (!CanFocus(*this))
        return;
    setFocus(Qt::MouseFocusReason);
    ChangeState(mbsDown, true);
    AnimatePress(false);
}

void CButton::MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(*this, Button, Shift, X, Y);
    if (!parentWidget())
        return;
    // Wherever the pointer is now.
    ChangeState(mbsEnter, true);
    Paint();
    AnimatePress(true);
}

void CButton::KeyPress(QChar &Key)
{
    if (OnKeyPress)
        OnKeyPress(*this, Key);
    if (Key != QChar(13))
        return;
    ChangeState(mbsDown, true);
    ChangeState(mbsEnter, false);
    Click();
}

void CButton::DoEnter()
{
    if (OnEnter)
        OnEnter(*this);
    ChangeState(mbsEnter, false);
}

void CButton::DoExit()
{
    if (OnExit)
        OnExit(*this);
    ChangeState(mbsLeave, false);
}

void CButton::MouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter(*this);
    ChangeState(mbsEnter, true);
}

void CButton::MouseLeave()
{
    if (OnMouseLeave)
        OnMouseLeave(*this);
    ChangeState(mbsLeave, true);
}

bool CButton::DialogKey(int CharCode, Qt::KeyboardModifiers Shift)
{
    const bool mine = (CharCode == vkReturn && FDefault) || (CharCode == vkEscape && FCancel);
    const bool plain = !(Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (!mine || !plain || !CanFocus(*this))
        return false;
    Click();
    return true;
}

// ---- press animation ----

void CButton::AnimatePress(bool Restore)
{
    if (!FAnimations.PressAnimation())
        return;
    if (FAnimations.PAAnimateEngine() == CButtonAnimateEngine::cbneAtDraw)
        AnimatePressAtDraw(Restore);
    else
        AnimatePressComponent(Restore);
}

void CButton::AnimatePressAtDraw(bool Restore)
{
    for (int i = 0; i < FAnimations.PAShrinkAmount(); ++i) {
        BlockingSleep(FAnimations.PADelay());
        const int dx = std::max<int>(1, static_cast<int>(Round(width() / 50.0)));
        const int dy = std::max<int>(1, static_cast<int>(Round(height() / 50.0)));
        ShX += Restore ? -dx : dx;
        ShY += Restore ? -dy : dy;
        FadeTick();
        Paint();
    }
}

void CButton::AnimatePressComponent(bool Restore)
{
    if (Restore) {
        w = -w;
        h = -h;
        fs = -fs;
    } else {
        w = std::max(1, static_cast<int>(Trunc(width() / 40.0)));
        h = std::max(1, static_cast<int>(Trunc(height() / 40.0)));
        fs = std::max(1, static_cast<int>(Trunc(FFont.Size() / 40.0)));
    }
    for (int i = 0; i < FAnimations.PAShrinkAmount(); ++i) {
        BlockingSleep(FAnimations.PADelay());
        FFont.SetSize(FFont.Size() - fs);
        // About the centre: half the step moves the top-left corner.
        setGeometry(x() + static_cast<int>(Round(w / 2.0)), y() + static_cast<int>(Round(h / 2.0)), width() - w,
                    height() - h);
        Paint();
    }
}

// ---- presets ----

void CButton::ApplyPreset()
{
    const CButtonPreset kind = FPreset.Kind();
    if (kind == cbprCustom)
        return;
    if (FPen.GlobalPresetExcept() && kind != cbprGlobalApplyColor)
        return;
    if (kind == cbprGlobalApplyColor)
        FPreset.SetColor(ButtonGlobalColor);
    // The accent colours, where the button uses them, stand over the preset's.
    if (FAccent == CAccentColor::acNone)
        ApplyPresetColors();
    // Fields, not setters: a preset applied while painting must not paint.
    FEnableCaption = true;
    FFlatComplete = false;
    FParentColor = false;
    FPen.SetEnableAlternativeColors(false);
    ApplyPresetKind();
    if (FPreset.ApplyOnce())
        FPreset.SetKind(cbprCustom);
}

void CButton::ApplyPresetColors()
{
    const TColor color = FPreset.Color();
    if (color != clWhite) {
        FTextColors.SetEnter(clWhite);
        FTextColors.SetDown(ShiftColorLight(FTextColors.Leave(), -5));
        FTextColors.SetLeave(clWhite);
        if (FPreset.PenColorAuto())
            FPen.SetColor(clWhite);
        FColors.SetLeave(color);
        FColors.SetEnter(ShiftColorLight(color, 40));
        FColors.SetDown(ShiftColorLight(color, -40));
        FColors.SetBLine(ShiftColorLight(color, -40));
    } else {
        FTextColors.SetEnter(clBlack);
        FTextColors.SetDown(clWhite);
        FTextColors.SetLeave(clBlack);
        if (FPreset.PenColorAuto())
            FPen.SetColor(clBlack);
        FColors.SetLeave(clWhite);
        FColors.SetEnter(ShiftColorLight(clWhite, -25));
        FColors.SetDown(clBlack);
        FColors.SetBLine(clBlack);
    }
}

void CButton::ApplyFluentBase(int Corner)
{
    FEnableSubText = false;
    FParentColor = true;
    FAnimations.SetPAAnimateEngine(CButtonAnimateEngine::cbneAtDraw);
    FPen.SetFormSyncedColor(true);
    FPen.SetEnableAlternativeColors(false);
    FRoundAmount = Corner;
    FFont.SetSize(12);
    FFont.SetStyle({});
    FFont.SetName(QStringLiteral("Segoe UI Semibold"));
    FPen.SetWidth(0);
    FFlatBT = false;
    FUnderLine.FUnderLn = true;
    FUnderLine.FUnderLnRound = true;
    FUnderLine.FUnderThick = 6;
    FAnimations.SetPressAnimation(false);
    FTransparent = true;
    FAnimations.SetFadeAnimation(true);
    FAnimations.SetFASpeed(10);
}

// The Metro family: plain square faces with a white underline colour.
void CButton::ApplyMetroBase(int PenWidth)
{
    FEnableSubText = false;
    FAnimations.SetPAAnimateEngine(CButtonAnimateEngine::cbneAtDraw);
    FPen.SetFormSyncedColor(false);
    FPen.SetEnableAlternativeColors(false);
    FRoundAmount = 0;
    FFont.SetSize(12);
    FFont.SetStyle({});
    FFont.SetName(QStringLiteral("Segoe UI Semibold"));
    FPen.SetWidth(PenWidth);
    FFlatBT = false;
    FColors.SetBLine(clWhite);
}

void CButton::ApplyPresetKind()
{
    auto plainTail = [this] {
        FUnderLine.FUnderLn = false;
        FAnimations.SetPressAnimation(false);
        FTransparent = false;
    };
    auto classic = [this, &plainTail](TColor PenColor) {
        FEnableSubText = false;
        FAnimations.SetPAAnimateEngine(CButtonAnimateEngine::cbneAtDraw);
        FPen.SetFormSyncedColor(false);
        FPen.SetEnableAlternativeColors(false);
        FRoundAmount = 0;
        FFont.SetSize(8);
        FFont.SetStyle({});
        FFont.SetName(QStringLiteral("Tahoma"));
        FPen.SetWidth(1);
        FFlatBT = false;
        plainTail();
        FColors.SetDown(clBtnShadow);
        FColors.SetLeave(clBtnFace);
        FColors.SetEnter(clWhite);
        FTextColors.SetLeave(clWindowText);
        FTextColors.SetDown(clWindowText);
        FTextColors.SetEnter(clWindowText);
        FPen.SetColor(PenColor);
        FAnimations.SetFadeAnimation(true);
        FAnimations.SetFASpeed(10);
    };

    switch (FPreset.Kind()) {
    case cbprCustom:
    case cbprGlobalApplyColor:
        return;
    case cbprFluent:
        ApplyFluentBase(10);
        return;
    case cbprFluentFlat:
        ApplyFluentBase(10);
        FFlatBT = true;
        return;
    case cbprFluentRound:
        ApplyFluentBase(25);
        return;
    case cbprMetro:
    case cbprMetroLink:
        ApplyMetroBase(2);
        if (FPen.Color() == clWhite) {
            FColors.SetDown(clWhite);
            FTextColors.SetDown(clBlack);
        } else {
            FColors.SetDown(clBlack);
            FTextColors.SetDown(clWhite);
        }
        plainTail();
        FAnimations.SetFadeAnimation(false);
        if (FPreset.Kind() == cbprMetroLink) {
            FEnableSubText = true;
            FFont.SetStyle({fsBold});
        }
        return;
    case cbprMetroSimple:
        ApplyMetroBase(0);
        FColors.SetDown(clBlack);
        FTextColors.SetDown(clWhite);
        plainTail();
        FAnimations.SetFadeAnimation(false);
        return;
    case cbprMetroFade:
        ApplyMetroBase(2);
        plainTail();
        FAnimations.SetFadeAnimation(true);
        return;
    case cbprFluentGray:
        FEnableSubText = false;
        FAnimations.SetPAAnimateEngine(CButtonAnimateEngine::cbneComponent);
        FPen.SetFormSyncedColor(false);
        FPen.SetEnableAlternativeColors(true);
        FRoundAmount = 0;
        FFont.SetSize(10);
        FFont.SetStyle({});
        FFont.SetName(QStringLiteral("Segoe UI"));
        FPen.SetWidth(3);
        FFlatBT = false;
        FUnderLine.FUnderLn = false;
        FAnimations.SetPressAnimation(true);
        FAnimations.SetPAShrinkAmount(2);
        FAnimations.SetPADelay(2);
        FTransparent = false;
        FPen.SetColor(5131854);
        FPen.SetAltHoverColor(8882055);
        FPen.SetAltPressColor(8882055);
        FColors.SetDown(8882055);
        FColors.SetLeave(5131854);
        FColors.SetEnter(5131854);
        FTextColors.SetLeave(clWhite);
        FTextColors.SetDown(clWhite);
        FTextColors.SetEnter(clWhite);
        FAnimations.SetFadeAnimation(true);
        FAnimations.SetFASpeed(10);
        return;
    case cbprClassic:
        classic(8421504);
        return;
    case cbprNewClassic:
        classic(16711680);
        return;
    case cbprWin32:
        FEnableSubText = false;
        FAnimations.SetPAAnimateEngine(CButtonAnimateEngine::cbneAtDraw);
        FPen.SetFormSyncedColor(false);
        FPen.SetEnableAlternativeColors(true);
        FRoundAmount = 0;
        FFont.SetSize(8);
        FFont.SetStyle({});
        FFont.SetName(QStringLiteral("Tahoma"));
        FPen.SetWidth(1);
        FFlatBT = false;
        plainTail();
        FColors.SetDown(16245964);
        FColors.SetLeave(14803425);
        FColors.SetEnter(16511461);
        FTextColors.SetLeave(clWindowText);
        FTextColors.SetDown(clWindowText);
        FTextColors.SetEnter(clWindowText);
        FPen.SetColor(11382189);
        FPen.SetAltHoverColor(14120960);
        FPen.SetAltPressColor(10048512);
        FAnimations.SetFadeAnimation(true);
        FAnimations.SetFASpeed(10);
        return;
    case cbprAeroLink:
        FCIcon = cicArrow;
        FEnableSubText = true;
        FAnimations.SetPAAnimateEngine(CButtonAnimateEngine::cbneAtDraw);
        FSubTextFont.SetSize(8);
        FPen.SetFormSyncedColor(false);
        FPen.SetEnableAlternativeColors(true);
        FRoundAmount = 0;
        FFlatBT = false;
        plainTail();
        FPen.SetWidth(1);
        FColors.SetDown(14211288);
        FColors.SetLeave(15790320);
        FColors.SetEnter(15790320);
        FTextColors.SetLeave(14322471);
        FTextColors.SetDown(7544838);
        FTextColors.SetEnter(15026695);
        FPen.SetAltHoverColor(14211288);
        FPen.SetColor(14803425);
        FPen.SetAltPressColor(12632256);
        FAnimations.SetFadeAnimation(true);
        FAnimations.SetFASpeed(10);
        return;
    case cbprLink:
        FCIcon = cicArrow;
        FEnableSubText = true;
        FAnimations.SetPAAnimateEngine(CButtonAnimateEngine::cbneAtDraw);
        FPen.SetFormSyncedColor(false);
        FPen.SetEnableAlternativeColors(true);
        FRoundAmount = 0;
        FFlatBT = false;
        plainTail();
        FPen.SetWidth(3);
        FColors.SetDown(16245964);
        FColors.SetLeave(14803425);
        FColors.SetEnter(16511461);
        FTextColors.SetLeave(14322471);
        FTextColors.SetDown(14322471);
        FTextColors.SetEnter(14322471);
        FPen.SetColor(14803425);
        FPen.SetAltHoverColor(15389364);
        FPen.SetAltPressColor(16245964);
        FAnimations.SetFadeAnimation(true);
        FAnimations.SetFASpeed(10);
        return;
    }
}

// ---- colour rules ----

TColor CButton::GrayOf(TColor Color)
{
    const TColor c = ColorToRGB(Color);
    const int m = (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
    return RGB(static_cast<uint8_t>(m), static_cast<uint8_t>(m), static_cast<uint8_t>(m));
}

TColor CButton::SourceBackColor(CButtonState State, bool Flat, bool Gradient) const
{
    if (Gradient) {
        switch (State) {
        case mbsLeave: return FGradientSet.Leave();
        case mbsEnter: return FGradientSet.Enter();
        case mbsDown: return FGradientSet.Down();
        }
    } else if (Flat) {
        int shift = 0;
        switch (State) {
        case mbsLeave: shift = -3; break;
        case mbsEnter: shift = -5; break;
        case mbsDown: shift = -15; break;
        default: return clWhite;
        }
        return ShiftColorLight(FPen.Color(), FFlatComplete ? 0 : shift);
    } else {
        switch (State) {
        case mbsLeave: return FColors.Leave();
        case mbsEnter: return FColors.Enter();
        case mbsDown: return FColors.Down();
        }
    }
    return clWhite; // no such state
}

TColor CButton::SourceTextColor(CButtonState State) const
{
    switch (State) {
    case mbsLeave: return FTextColors.Leave();
    case mbsEnter: return FTextColors.Enter();
    case mbsDown: return FTextColors.Down();
    }
    return clWhite;
}

namespace {

// How far a fade has come: Step x (255 div FASpeed), as one byte. A speed
// below 1 counts as 1 rather than dividing by zero.
uint8_t FadeAmount(int Step, int Speed)
{
    return static_cast<uint8_t>(Step * (255 / std::max(1, Speed)));
}

} // namespace

TColor CButton::StateBackColor(CButtonState From, CButtonState To, int Step, bool Flat, bool Gradient) const
{
    if (!FAnimations.FadeAnimation())
        return SourceBackColor(To, Flat, Gradient);
    return MixColors(SourceBackColor(From, Flat, Gradient), SourceBackColor(To, Flat, Gradient),
                     FadeAmount(Step, FAnimations.FASpeed()));
}

TColor CButton::StateTextColor(CButtonState From, CButtonState To, int Step) const
{
    if (!FAnimations.FadeAnimation())
        return SourceTextColor(To);
    return MixColors(SourceTextColor(From), SourceTextColor(To), FadeAmount(Step, FAnimations.FASpeed()));
}

// ---- painting ----

void CButton::SyncSurroundColor()
{
    if (FPen.FormSyncedColor()) {
        const int last = static_cast<int>(PlainStyleNames.size()) - 1;
        if (StringInList(StyleServices().Name(), PlainStyleNames, last)) {
            if (TForm *form = GetParentForm(*this))
                FPen.SetColor(form->Color());
        } else {
            FPen.SetColor(StyleServices().GetSystemColor(clBtnFace));
        }
    } else if (FParentColor) {
        FPen.SetColor(StyleServices().GetSystemColor(Color()));
    }
}

TColor CButton::SurroundColor() const
{
    if (FPen.EnableAlternativeColors()) {
        if (FState == mbsDown)
            return FPen.AltPressColor();
        if (FState == mbsEnter)
            return FPen.AltHoverColor();
    }
    return FPen.Color();
}

CButton::TFaceColors CButton::FaceColors() const
{
    const int step = FAnimations.TimeProg;
    TFaceColors colors{StateBackColor(FPreviousState, FState, step, false, false),
                       StateTextColor(FPreviousState, FState, step)};
    // A flat button shows its Colors as the caption on a face of the surround colour.
    if (FFlatBT) {
        colors.Font = colors.Brush;
        colors.Brush = StateBackColor(FPreviousState, FState, step, true, false);
    }
    if (!isEnabled()) {
        if (FFlatBT)
            colors.Font = FTextColors.BLine();
        else
            colors.Brush = GrayOf(colors.Brush);
    }
    return colors;
}

void CButton::AutoSizeCaptionFont(TCanvas &C) const
{
    if (!FFontAutoSize.Enabled() || FText.isEmpty())
        return;
    const int textWidth = C.TextWidth(FText);
    if (textWidth <= 0)
        return; // a caption of nothing visible has no size to fit
    const int size = static_cast<int>(Trunc(static_cast<double>(width() - C.Pen.Width()) / textWidth * 7));
    C.Font.SetSize(size);
    if (FFontAutoSize.Max() != -1 && FFontAutoSize.Max() < size)
        C.Font.SetSize(FFontAutoSize.Max());
    if (FFontAutoSize.Min() != -1 && C.Font.Size() < FFontAutoSize.Min())
        C.Font.SetSize(FFontAutoSize.Min());
}

namespace {

QString IconSymbol(CButtonIcon Icon, const QString &SegoeIcon)
{
    switch (Icon) {
    case cicNone: return QString();
    case cicSegoeFluent: return SegoeIcon;
    case cicYes: return Symbol(0x2714);
    case cicNo: return Symbol(0x274C);
    case cicTrueYes: return Symbol(0x2705);
    case cicNoAllow: return Symbol(0x1F6AB);
    case cicQuestion: return Symbol(0x2754) + u' ';
    case cicWarning: return Symbol(0x26A0);
    case cicStart: return Symbol(0x27A4);
    case cicNext: return Symbol(0x1405);
    case cicBack: return Symbol(0x140A);
    case cicUp: return Symbol(0x1403);
    case cicDown: return Symbol(0x1401);
    case cicArrow: return Symbol(0x279C);
    case cicEnter: return Symbol(0x27A5);
    case cicRetry: return Symbol(0x1F501);
    case cicDownload: return Symbol(0x25BC) + u' ';
    case cicUpload: return Symbol(0x25B2);
    case cicSearch: return Symbol(0x1F50E);
    case cicSearchL: return Symbol(0x1F50D);
    }
    return QString();
}

} // namespace

// Step 22: the size of the icon box; fails for a picture that cannot be scaled.
void CButton::SizeIconBox(TLayout &L) const
{
    const int W = width();
    const int PW = FPen.Width();
    const TGraphic *graphic = FBitmap->Graphic();
    if (graphic) {
        const double PWd = graphic->Width();
        const double PHt = graphic->Height();
        if (PWd <= 0)
            throw EInvalidOp(); // nothing to scale
        L.IW = RoundChecked(PWd / (PHt / L.IH));
        if (W - 2 * PW < L.IW) {
            L.IW = RoundChecked(W / 1.2);
            L.IH = RoundChecked(PHt / (PWd / L.IW));
        }
    } else {
        L.IW = 0;
    }
    if (L.IW == 0)
        L.IW = L.IH;
    const bool vertical = FImageLayout == cpTop || FImageLayout == cpBottom;
    if (vertical && !graphic && !L.T.isEmpty()) {
        L.IW += L.IW / 2;
        L.IH += L.IH / 2;
    }
    if (FCIcon == cicNone && !graphic) {
        L.IW = 0;
        L.IH = 0;
        L.S = 0;
    }
}

// Steps 23 to 25: where caption, icon and sub text stand.
void CButton::PlaceCaptionAndIcon(const TCanvas &C, TLayout &L) const
{
    const int W = width();
    const int H = height();
    const int S = L.S, TW = L.TW, TH = L.TH, IW = L.IW, IH = L.IH, SH = L.SH;
    const int A = FTxtWSpace;
    const int P = C.Pen.Width();
    switch (FImageLayout) {
    case cpLeft:
    case cpRight:
        L.TY = H / 2 - TH / 2 - SH / 2;
        L.IY = L.TY;
        break;
    case cpTop:
        L.TY = H / 2 - TH / 2 + IH / 2 - SH / 2;
        L.IY = L.TY - S - IH;
        break;
    case cpBottom:
        L.TY = H / 2 - TH / 2 - IH / 2 - SH / 2;
        L.IY = L.TY + S + IH + SH;
        break;
    }
    L.SY = L.TY + SH;

    switch (FImageLayout) {
    case cpLeft:
        switch (FAlign) {
        case taLeftJustify:
            L.TX = P + A + 2 * S + IW;
            L.IX = P + A + S;
            break;
        case taRightJustify:
            L.TX = W - P - A - S - TW;
            L.IX = L.TX - IW - S;
            break;
        case taCenter:
            L.TX = W / 2 - TW / 2 + IW / 2;
            L.IX = L.TX - IW - S;
            break;
        }
        break;
    case cpRight:
        switch (FAlign) {
        case taLeftJustify:
            L.TX = P + A + S;
            L.IX = L.TX + TW + S;
            break;
        case taRightJustify:
            L.TX = W - P - A - 2 * S - TW - IW;
            L.IX = W - P - A - S - IW;
            break;
        case taCenter:
            L.TX = W / 2 - TW / 2 - IW / 2;
            L.IX = L.TX + TW + S;
            break;
        }
        break;
    case cpTop:
    case cpBottom:
        switch (FAlign) {
        case taLeftJustify:
            L.TX = P + A + S;
            L.IX = P + A + S;
            break;
        case taRightJustify:
            L.TX = W - P - A - S - TW;
            L.IX = W - P - A - S - IW;
            break;
        case taCenter:
            L.TX = W / 2 - TW / 2;
            L.IX = W / 2 - IW / 2;
            break;
        }
        break;
    }

    switch (FAlign) {
    case taLeftJustify: L.SX = L.TX; break;
    case taRightJustify: L.SX = L.TX + TW - L.SW; break;
    case taCenter: L.SX = W / 2 - L.SW / 2; break;
    }

    if (L.T.isEmpty()) {
        L.IX = W / 2 - IW / 2;
        L.IY = H / 2 - IH / 2;
    }
    L.Placed = true;
}

// Steps 26 and 27: the picture, or the icon symbol fitted into the icon box.
void CButton::DrawIcon(TCanvas &C, TLayout &L)
{
    const int W = width();
    if (TGraphic *graphic = FBitmap->Graphic()) {
        graphic->SetTransparent(true);
        DrawGraphicAlpha(C, TRect(L.IX, L.IY, L.IX + L.IW, L.IY + L.IH), graphic, isEnabled() ? 255 : 100, false);
        return;
    }
    const TFont kept = C.Font;
    C.Font = TFont();
    if (FCIcon == cicSegoeFluent) {
        const QString fluent = QStringLiteral("Segoe Fluent Icons");
        C.Font.SetName(!FSegoeMetro && IsFontInstalled(fluent) ? fluent : QStringLiteral("Segoe MDL2 Assets"));
    }
    C.Font.SetColor(kept.Color());
    const TIconCache &icon = IconGlyph(C.Font, L.IconText, L.IW, L.IH);
    C.Font.SetSize(icon.Size);
    if (L.T.isEmpty())
        L.IX = W / 2 - icon.Extent.cx / 2;
    else
        L.IX += (L.IW - icon.Extent.cx) / 2;
    L.IY += (L.IH - icon.Extent.cy) / 2;
    if (icon.Glyph)
        C.Draw(L.IX - icon.Margin, L.IY - icon.Margin, *icon.Glyph);
    C.Font = kept;
}

const CButton::TIconCache &CButton::IconGlyph(const TFont &Font, const QString &Text, int BoxW, int BoxH)
{
    if (!FIconCache)
        FIconCache = std::make_unique<TIconCache>();
    TIconCache &cache = *FIconCache;
    TFont sized = Font;
    if (cache.Text != Text || cache.FontName != Font.Name() || cache.BoxW != BoxW || cache.BoxH != BoxH) {
        // Fitted in the plain font of the control's own canvas, not the icon font.
        TCanvas own;
        cache.Size = FitFontSize(own, Text, BoxW, BoxH);
        sized.SetSize(cache.Size);
        TCanvas measure;
        measure.Font = sized;
        cache.Extent = measure.TextExtent(Text);
        cache.Text = Text;
        cache.FontName = Font.Name();
        cache.BoxW = BoxW;
        cache.BoxH = BoxH;
        cache.Glyph.reset();
    }
    if (Text.isEmpty())
        return cache;
    if (!cache.Glyph || cache.GlyphColor != Font.Color()) {
        sized.SetSize(cache.Size);
        cache.Margin = cache.Extent.cy / 2;
        auto glyph = std::make_unique<TBitmap>();
        PrepareAlphaBitmap(*glyph, cache.Extent.cx + 2 * cache.Margin, cache.Extent.cy + 2 * cache.Margin);
        TCanvas &canvas = glyph->Canvas();
        canvas.Font = sized;
        canvas.Brush.SetStyle(bsClear);
        canvas.TextOut(cache.Margin, cache.Margin, Text);
        cache.Glyph = std::move(glyph);
        cache.GlyphColor = Font.Color();
    }
    return cache;
}

void CButton::DrawUnderLine(TCanvas &C) const
{
    const int W = width();
    const int H = height();
    const int PW = FPen.Width();
    const int U = FUnderLine.UnderLineThicknes();
    C.Brush.SetColor(FColors.BLine());
    if (FUnderLine.UnderLineRound()) {
        // Only the bottom edge and the lower curves of this outline fall
        // inside the picture: a thick line with rounded ends.
        C.Pen.SetColor(isEnabled() ? FColors.BLine() : GrayOf(FColors.BLine()));
        C.Pen.SetWidth(U);
        C.Brush.SetStyle(bsClear);
        C.Pen.SetStyle(psSolid);
        C.RoundRect((-U) / 2, -U, W + U / 2, H - PW, FRoundAmount, 3 * FRoundAmount);
    } else {
        const int u = static_cast<int>(Trunc(H / 50.0 * U));
        C.FillRect(TRect(PW, H - u, W - PW, H - PW));
    }
}

void CButton::DrawRoundCorners(TCanvas &C) const
{
    // Growing outlines cover the corners outside the radius with the
    // surround colour and leave a one-pixel frame of it along the edges.
    C.Brush.SetStyle(bsClear);
    C.Pen.SetColor(SurroundColor());
    C.Pen.SetWidth(1);
    for (int i = 0; i <= FRoundAmount; ++i)
        C.RoundRect(0, 0, width(), height(), i, i);
}

void CButton::Compose(const TBitmap &Face)
{
    const int W = width();
    const int H = height();
    const TRect D(ShX / 2, ShY / 2, W - static_cast<int>(Round(ShX / 2.0)), H - static_cast<int>(Round(ShY / 2.0)));
    TBitmap B2(W, H);
    B2.Canvas().Brush.SetColor(StyleServices().GetSystemColor(Color()));
    B2.Canvas().FillRect(TRect(0, 0, W, H));
    DrawBitmapAlpha(B2.Canvas(), D, Face, 255, false);
    FScreen = B2.Image();
    // Written to the screen once, now.
    if (isVisible())
        repaint();
}

void CButton::Paint()
{
    if (!parentWidget() || FIsDestroy)
        return;
    const QScopedValueRollback<bool> painting(FPainting, true);
    ApplyGlobalSync();
    ApplyAccentColors();
    ApplyPreset();
    SyncSurroundColor();

    const int W = width();
    const int H = height();
    TBitmap B(W, H);
    TCanvas &C = B.Canvas();
    C.Brush.SetColor(SurroundColor());
    C.FillRect(TRect(0, 0, W, H));
    C.Font = FFont;
    const TFaceColors colors = FaceColors();
    C.Brush.SetColor(colors.Brush);
    C.Font.SetColor(colors.Font);
    const int PW = FPen.Width();
    const TRect F(PW, PW, W - PW, H - PW);
    if (FGradientSet.Enabled())
        GradientFillHorizontal(C, F, C.Brush.Color(),
                               StateBackColor(FPreviousState, FState, FAnimations.TimeProg, false, true));
    else
        C.FillRect(F);
    AutoSizeCaptionFont(C);

    TLayout L;
    L.T = FEnableCaption ? FText : QString();
    L.S = FEnableCaption ? 5 : 0;
    const TSize caption = C.TextExtent(L.T);
    L.TW = caption.cx;
    L.TH = caption.cy;
    L.IH = L.TH;
    if (FEnableSubText) {
        FSubTextFont.SetColor(C.Font.Color()); // the sub text follows the caption's colour
        L.SH = C.TextHeight(FSubText);
        L.SW = C.TextWidth(FSubText);
    }
    C.Brush.SetStyle(bsClear);
    if (!isEnabled())
        C.Font.SetColor(GrayOf(C.Font.Color()));
    L.IconText = IconSymbol(FCIcon, FSegoeIcon);
    if (L.IH == 0)
        L.IH = static_cast<int>(Round(H / 1.2));

    try {
        SizeIconBox(L);
        PlaceCaptionAndIcon(C, L);
        DrawIcon(C, L);
    } catch (const std::exception &) {
        L.T = NoEntrySign + L.T;
        if (!L.Placed) {
            // The icon box failed before anything was placed: the caption
            // stands where a caption without an icon stands.
            const TSize extent = C.TextExtent(L.T);
            L.TW = extent.cx;
            L.TH = extent.cy;
            L.IW = L.IH = L.S = 0;
            PlaceCaptionAndIcon(C, L);
        }
    }
    C.TextOut(L.TX, L.TY, L.T);
    if (FEnableSubText) {
        C.Font = FSubTextFont;
        C.TextOut(L.SX, L.SY, FSubText);
    }
    if (FUnderLine.Enable())
        DrawUnderLine(C);
    if (FTransparent)
        DrawRoundCorners(C);
    Compose(B);
}

// ---- Qt events ----

void CButton::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(0, 0, FScreen);
}

void CButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Paint();
}

void CButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Paint();
}

void CButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        Paint();
        break;
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        if (FParentColor)
            Invalidate();
        break;
    default:
        break;
    }
}

void CButton::customEvent(QEvent *event)
{
    if (event->type() == CM_DIALOGKEY) {
        auto *key = static_cast<TDialogKeyEvent *>(event);
        if (DialogKey(key->CharCode(), key->Shift()))
            key->Result = 1;
        return;
    }
    QWidget::customEvent(event);
}

void CButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    MouseEnter();
}

void CButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    MouseLeave();
}

void CButton::mousePressEvent(QMouseEvent *event)
{
    // Only a left press can become a click.
    if (event->button() == Qt::LeftButton)
        FClickPending = true;
    const QPoint at = event->position().toPoint();
    MouseDown(ToMouseButton(event->button()), event->modifiers(), at.x(), at.y());
}

void CButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press, never a second click.
    const QPoint at = event->position().toPoint();
    MouseDown(ToMouseButton(event->button()), event->modifiers(), at.x(), at.y());
}

void CButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const bool click = FClickPending && rect().contains(at);
        FClickPending = false;
        // The click comes before the release's own handling.
        if (click)
            Click();
    }
    MouseUp(ToMouseButton(event->button()), event->modifiers(), at.x(), at.y());
}

void CButton::mouseMoveEvent(QMouseEvent *event)
{
    MouseMove(*this, *event);
}

void CButton::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    if (OnKeyDown)
        OnKeyDown(*this, key, event->modifiers());
    if (key == 0 || event->text().isEmpty())
        return;
    QChar character = event->text().at(0);
    KeyPress(character);
}

void CButton::keyReleaseEvent(QKeyEvent *event)
{
    int key = event->key();
    if (OnKeyUp)
        OnKeyUp(*this, key, event->modifiers());
}

void CButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    DoEnter();
}

void CButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    DoExit();
}

} // namespace Ferrow

bool Ferrow::CButton::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}
