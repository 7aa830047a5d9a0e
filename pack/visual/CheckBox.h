#pragma once
// CCheckBox: the pack's custom-drawn check box. A square box with a fill and
// a frame, a mark that grows with an animation after each change (a tick, a
// cross, a bar or a dot, by draw style) and a caption beside it; two-state or
// three-state (grayed), with hover, pressed and focus looks, colour presets
// and the system accent colour.
//
// Painting. Every property or state change paints the whole control at once
// into a work bitmap and puts the result on the control's face (Face()):
// either the whole work bitmap, or, with TrueTransparency, only the box, with
// the caption written straight onto the face so that whatever lies beneath
// the control shows everywhere else. Qt's paint event only shows that face;
// it never paints or changes anything itself.
//
// Failure: a drawing step that raises still leaves the face showing what was
// drawn up to then, and the exception reaches the caller (no other failures
// are reported).

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "pack/Types.h"
#include "pack/visual/Components.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace Ferrow {

class CCheckBox;
class CCheckBoxAccessible;

// The mouse and focus look.
enum class CCheckBoxState : uint8_t { csEnter, csLeave, csDown };
enum class CCheckBoxPresets : uint8_t { ccpNone, ccpDefault, ccpFluent, ccpMetro, ccpWin32 };
// How the box and its marks are drawn (the names are the pack's own).
enum class CCheckBoxDrawMode : uint8_t { cdmFluent, cdmSharp, cdmMinimal, cdmShape, cdmDetalied, cdmWin32 };

using CCheckBoxChange = std::function<void(CCheckBox &Sender, TCheckBoxState State)>;

// The sub-objects below only store what they are given; the check box shows
// the values at its next paint. Assign copies the values, never the owner.

class CCheckBoxOptions : public TMPersistent {
public:
    explicit CCheckBoxOptions(QObject *AOwner) : TMPersistent(AOwner) {}
    void Assign(const CCheckBoxOptions &Source);

    CCheckBoxDrawMode DrawStyle() const { return FDrawMode; }
    void SetDrawStyle(CCheckBoxDrawMode Value) { FDrawMode = Value; }
    // Corner size of the box.
    int Roundness() const { return FRoundness; }
    void SetRoundness(int Value) { FRoundness = Value; }
    // Pen width of the box's frame.
    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }

private:
    CCheckBoxDrawMode FDrawMode = CCheckBoxDrawMode::cdmFluent;
    int FRoundness = 0;
    int FWidth = 0;
};

class CCheckBoxAnimation : public TMPersistent {
public:
    explicit CCheckBoxAnimation(QObject *AOwner) : TMPersistent(AOwner) {}
    void Assign(const CCheckBoxAnimation &Source);

    bool Enable() const { return FEnable; }
    void SetEnable(bool Value) { FEnable = Value; }
    // Timer period in milliseconds.
    int Interval() const { return FInverval; }
    void SetInterval(int Value) { FInverval = Value; }
    // Progress added per tick, out of 100.
    int Step() const { return FStep; }
    void SetStep(int Value) { FStep = Value; }

private:
    bool FEnable = false;
    int FInverval = 0;
    int FStep = 0;
};

// Fills of the box by look, and the mark's colour.
class CCheckBoxColor : public TMPersistent {
public:
    explicit CCheckBoxColor(QObject *AOwner) : TMPersistent(AOwner) {}
    void Assign(const CCheckBoxColor &Source);

    TColor Enter() const { return FEnter; }
    void SetEnter(TColor Value) { FEnter = Value; }
    TColor Leave() const { return FLeave; }
    void SetLeave(TColor Value) { FLeave = Value; }
    TColor Down() const { return FDown; }
    void SetDown(TColor Value) { FDown = Value; }
    TColor Checked() const { return FChecked; }
    void SetChecked(TColor Value) { FChecked = Value; }
    TColor CheckIndicator() const { return FIndicator; }
    void SetCheckIndicator(TColor Value) { FIndicator = Value; }
    // The caption's colour is resolved through the visual style.
    bool AutomaticFontColor() const { return FAutoFont; }
    void SetAutomaticFontColor(bool Value) { FAutoFont = Value; }
    // An unchecked box is filled with the control's own colour.
    bool TransparentCenter() const { return FTrCenter; }
    void SetTransparentCenter(bool Value) { FTrCenter = Value; }

private:
    TColor FEnter = 0;
    TColor FLeave = 0;
    TColor FDown = 0;
    TColor FChecked = 0;
    TColor FIndicator = 0;
    bool FAutoFont = false;
    bool FTrCenter = false;
};

// Frames of the box by look.
class CCheckBoxBorderColor : public TMPersistent {
public:
    explicit CCheckBoxBorderColor(QObject *AOwner) : TMPersistent(AOwner) {}
    void Assign(const CCheckBoxBorderColor &Source);

    TColor Enter() const { return FEnter; }
    void SetEnter(TColor Value) { FEnter = Value; }
    TColor Leave() const { return FLeave; }
    void SetLeave(TColor Value) { FLeave = Value; }
    TColor Down() const { return FDown; }
    void SetDown(TColor Value) { FDown = Value; }
    TColor Checked() const { return FChecked; }
    void SetChecked(TColor Value) { FChecked = Value; }

private:
    TColor FEnter = 0;
    TColor FLeave = 0;
    TColor FDown = 0;
    TColor FChecked = 0;
};

// The box's size in pixels.
class CCheckBoxSize : public TMPersistent {
public:
    explicit CCheckBoxSize(QObject *AOwner) : TMPersistent(AOwner) {}
    void Assign(const CCheckBoxSize &Source);

    int Horizontal() const { return Fx; }
    void SetHorizontal(int Value) { Fx = Value; }
    int Vertical() const { return Fy; }
    void SetVertical(int Value) { Fy = Value; }
    bool EnableProportional() const { return FProportional; }
    // Turning it on makes both sides the larger of the two.
    void SetEnableProportional(bool Value);

private:
    int Fx = 0;
    int Fy = 0;
    bool FProportional = false;
};

class CCheckBoxPreset : public TMPersistent {
public:
    explicit CCheckBoxPreset(QObject *AOwner) : TMPersistent(AOwner) {}
    void Assign(const CCheckBoxPreset &Source);

    // The checked colour a preset gives the box.
    TColor Color() const { return FrColor; }
    void SetColor(TColor Value) { FrColor = Value; }
    CCheckBoxPresets Kind() const { return FpKind; }
    void SetKind(CCheckBoxPresets Value) { FpKind = Value; }
    // A preset also sets the fills and frames of every look.
    bool PenColorAuto() const { return FAutoPen; }
    void SetPenColorAuto(bool Value) { FAutoPen = Value; }

private:
    TColor FrColor = 0;
    CCheckBoxPresets FpKind = CCheckBoxPresets::ccpNone;
    bool FAutoPen = false;
};

class CCheckBox : public QWidget, public TMouseEvents<CCheckBox> {
    Q_OBJECT

public:
    explicit CCheckBox(QWidget *parent = nullptr);
    ~CCheckBox() override;

    // Fired by every state change through a click, the Enter key or State,
    // never by Checked. OnClick, OnMouseDown, OnMouseUp and OnMouseMove
    // (sender first) come from TMouseEvents; a click changes the state
    // before OnClick runs.
    CCheckBoxChange OnChange;

    QString Text() const { return FText; }
    void SetText(const QString &Value);
    TAlignment Allignment() const { return FAlign; }
    void SetAllignment(TAlignment Value);
    bool Checked() const { return FChecked; }
    // Checks or unchecks without OnChange and without animation.
    void SetChecked(bool Value);
    TCheckBoxState State() const { return FState; }
    // Fires OnChange; no animation.
    void SetState(TCheckBoxState Value);
    // Three-state cycle: unchecked, grayed, checked.
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    bool TrueTransparency() const { return FTrueTransparency; }
    // Repaints only when turned on.
    void SetTrueTransparency(bool Value);
    CAccentColor AccentColor() const { return FAccent; }
    // Any mode but acNone gives the checked fill and frame the accent colour.
    void SetAccentColor(CAccentColor Value);

    // Sub-objects, edited through their properties. The Set... forms copy
    // a whole set of values and repaint.
    CCheckBoxPreset &Presets() { return FPreset; }
    CCheckBoxAnimation &Animation() { return FAnimation; }
    CCheckBoxOptions &Options() { return FOptions; }
    void SetOptions(const CCheckBoxOptions &Value);
    CCheckBoxSize &BoxSize() { return FSize; }
    void SetBoxSize(const CCheckBoxSize &Value);
    CCheckBoxColor &Colors() { return FColor; }
    void SetColors(const CCheckBoxColor &Value);
    CCheckBoxBorderColor &ColorsBorder() { return FBorderColor; }
    void SetColorsBorder(const CCheckBoxBorderColor &Value);

    // The background: the box's centre and, without TrueTransparency, the
    // whole control. With ParentColor it follows the parent's colour.
    TColor Color() const { return FBackColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    // Off: the control takes the focus only when clicked.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    // The caption's font; a change repaints.
    TFont Font;

    QString Author() const { return FAuthor; }
    QString Site() const { return FSite; }
    QString Version() const { return FVersion; }

    // The look, the animation's progress (0 to 100, 100 at rest) and the
    // colours the last paint at rest remembered, as they stand.
    CCheckBoxState MouseState() const { return MState; }
    int Prog() const { return FProg; }
    TColor PrevPen() const { return FPrevPen; }
    TColor PrevBrush() const { return FPrevBrush; }
    bool AnimationRunning() const { return FAnim->Enabled(); }

    // What the control shows: the last paint's output, transparent where
    // the control does not paint.
    const QImage &Face() const { return FFace; }

    // Paints at once.
    void SelfRedraw() { PaintNow(); }
    // Paints at once with the accent colour brought up to date; afterwards
    // a proportional box gets both sides of the larger one.
    void Invalidate();
    // One step of the animation, as each tick of its timer runs it.
    void AnimationTick();

protected:
    // Errors escaping a handler stop here (DeliverGuarded).
    bool event(QEvent *event) override;
    // The mark for the state and draw style, in the mark
    // area Inner, with the canvas's pen set for it.
    virtual void DrawMark(TCanvas &Canvas, const TRect &Inner);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class CCheckBoxAccessible;

    // Where one paint puts the box and the caption.
    struct TPaintLayout {
        TRoundedRect Shape;
        int TextX = 0;
        int TextY = 0;
    };
    struct TBoxColors {
        TColor Pen = 0;
        TColor Brush = 0;
    };

    void ChangeState(bool Direct, TCheckBoxState Value, bool Animate);
    void Click();
    void StartAnimation();
    void UseAnimationInterval(int Interval);
    void SetMouseState(CCheckBoxState Value);
    void PaintNow();
    void Paint();
    TPaintLayout BoxLayout(const TCanvas &Work) const;
    TBoxColors LookColors() const;
    void RememberRestingColors(const TBoxColors &Colors);
    TBoxColors FadeColors(const TBoxColors &Colors) const;
    void DrawBoxAndCaption(TCanvas &Work, TPaintLayout &Layout);
    void Output(TCanvas &Work, const TPaintLayout &Layout);
    void ApplyAccentColor();
    void ApplyPreset(CCheckBoxPresets Kind);
    static TColor GrayOf(TColor Color);
    TColor BackgroundColor() const;
    void TakeParentColor();
    void NotifyAccessibleState();

    QString FAuthor;
    QString FSite;
    QString FVersion;
    CCheckBoxOptions FOptions;
    CCheckBoxPreset FPreset;
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    CCheckBoxColor FColor;
    CCheckBoxBorderColor FBorderColor;
    CCheckBoxSize FSize;
    TAlignment FAlign = TAlignment::taLeftJustify;
    CCheckBoxState MState = CCheckBoxState::csLeave;
    bool FAllowGrayed = false;
    bool FChecked = false;
    CCheckBoxAnimation FAnimation;
    QString FText;
    int FProg = 100;
    TColor FPrevPen = 0;
    TColor FPrevBrush = 0;
    CAccentColor FAccent = CAccentColor::acAccentAdjust;
    bool FTrueTransparency = true;
    // The animation's timer and the period it was made with (a timer keeps
    // the period it is made with, so another period makes another timer).
    std::unique_ptr<TTimer> FAnim;
    int FAnimInterval = 0;

    TColor FBackColor = clBtnFace;
    bool FParentColor = true;
    bool FTabStop = true;
    // A left press over the control that a release can turn into a click.
    bool FPressed = false;
    // Set while a paint runs: the presets change the font then, which must
    // not start another paint.
    bool FPainting = false;
    QImage FFace;
};

} // namespace Ferrow
