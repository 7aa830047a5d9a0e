// The push button's behaviour: its properties and their sub-objects, its
// three states and the fade between them, pointer, keys and focus, and the
// press animation. How it looks is drawn by ButtonPaint.cpp; the presets
// are in ButtonPresets.cpp.

#include "pack/visual/ButtonPaint.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>

#include "pack/ColorUtils.h"
#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/Arith.h"
#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/QtColor.h"
#include "platform/Sleep.h"

namespace Ferrow {

namespace {

using enum CButtonState;
using enum CButtonIcon;
using enum CPosition;
using enum TAlignment;

} // namespace

// ---- sub-objects ----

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

// qobject_cast yields null when the owner is missing or is not a CButton, so an underline without
// a button owner only stores its values.
void CButtonUnderLine::PaintOwner() const
{
    if (auto *button = qobject_cast<CButton *>(Owner()))
        button->Paint();
}

// Unlike the setters, Assign calls no PaintOwner: a copied underline shows only at the owner's
// next paint.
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
    // TimeProg is copied as well, so the fade position of the source comes along with its
    // settings.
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

CButton::CButton(QWidget *parent)
    : QWidget(parent), FAuthor(QStringLiteral("Ferrow Software")), FVersion(QStringLiteral("1.3")),
      FGradientSet(this), FFontAutoSize(this), FColors(this), FadeAnim(std::make_unique<TTimer>(1, false)),
      FAnimations(nullptr), FTextColors(this, clWhite, clWhite, clWhite, clBlack), FUnderLine(this),
      FPreset(this), FPen(this), FBitmap(std::make_unique<TPicture>())
{
    FAlign = taCenter;
    setFocusPolicy(Qt::StrongFocus); // TabStop
    // A push button to screen readers, whose press clicks it.
    SetAccessibleRole(*this, QAccessible::Button);
    FEnableCaption = true;
    // The 1 ms timer drives the fade. It runs only between StartFade and the tick where StepFade
    // finds the fade finished.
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
    // The picture reports every load or Assign here, so SetBPicture needs no paint of its own.
    FBitmap->OnChange = [this] {
        // The paint itself marks the picture transparent: that is no new picture.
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
    FSegoeIcon = QString(QChar(0xE734));
    FImageLayout = cpLeft;
    FAnimations.SetFadeAnimation(true);
    // This final SetWidth(0) leaves the surround width at 0; the SetWidth(2) above does not last.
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
    // The timer is stopped and the picture's handler dropped, so no late tick or picture change
    // reaches FadeTick or Invalidate while the button is being destroyed.
    FIsDestroy = true;
    FadeAnim->SetEnabled(false);
    FBitmap->OnChange = nullptr;
}

// ---- properties ----

void CButton::SetText(const QString &Value)
{
    FText = Value;
    // Screen readers announce the caption, so the accessible name follows every text change.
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
    // With acNone the current Colors stay as they are, so colours set by hand are not overwritten.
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
    // The field, not the setter: the underline's own paint would come
    // before this one.
    if (Value)
        FUnderLine.FUnderLn = false;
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
    // This field is returned only after SetColor or SetParentColor(false), or when there is no
    // parent widget.
    return FColor;
}

void CButton::SetColor(TColor Value)
{
    FColor = Value;
    // An explicit colour ends parent colouring; otherwise Color() would keep returning the
    // parent's window colour.
    FParentColor = false;
    Invalidate();
}

void CButton::SetParentColor(bool Value)
{
    // An unchanged value returns early, so it causes no repaint.
    if (FParentColor == Value)
        return;
    FParentColor = Value;
    Invalidate();
}

bool CButton::TabStop() const
{
    // StrongFocus includes TabFocus and ClickFocus does not, so this is true after construction
    // and false after SetTabStop(false).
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
    // StartFade resets TimeProg to 0 before the paint, so the paint below draws the first step of
    // the fade from FPreviousState to the new state. OnStateChange then runs after that paint.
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
    // No fade starts without a parent, while either widget is hidden, while the application is
    // inactive, or with FadeAnimation off. In those cases TimeProg keeps its value and the timer
    // stays off.
    if (parent && !parent->isHidden() && !isHidden() && ApplicationActive() && FAnimations.FadeAnimation()) {
        FAnimations.TimeProg = 0;
        FadeAnim->SetEnabled(true);
    }
}

void CButton::FadeTick()
{
    if (StepFade())
        Paint();
}

bool CButton::StepFade()
{
    // With FASpeed 10, TimeProg goes from 0 to 10 over ten ticks, each painting. The eleventh tick
    // finds 10 >= 10, stops the timer and does not paint. With FASpeed 0 or less, the first tick
    // already ends the fade.
    if (FAnimations.TimeProg >= FAnimations.FASpeed()) {
        FadeAnim->SetEnabled(false);
        return false;
    }
    ++FAnimations.TimeProg;
    return true;
}

void CButton::Invalidate()
{
    // update() only schedules Qt's paint event, which copies the picture. The picture itself is
    // redrawn synchronously by Paint on the next line.
    update();
    ApplyGlobalSync();
    Paint();
    ApplyAccentColors();
}

void CButton::ApplyAccentColors()
{
    if (FAccent == CAccentColor::acNone)
        return;
    // Enter, Down and BLine are all derived from the Leave just set, so Leave must be written
    // first. Leave is the accent shifted by 15, Enter is 40 lighter than Leave, and Down and BLine
    // are 40 darker.
    FColors.SetLeave(ShiftColorLight(GetAccentColor(FAccent), 15));
    FColors.SetEnter(ShiftColorLight(FColors.Leave(), 40));
    FColors.SetDown(ShiftColorLight(FColors.Leave(), -40));
    FColors.SetBLine(ShiftColorLight(FColors.Leave(), -40));
}

// ---- input ----

void CButton::Click()
{
    if (OnClick)
        OnClick(*this);
    // Without a parent form only OnClick runs. With one, ModalResult is written even when it is 0.
    if (TForm *form = GetParentForm(*this))
        form->SetModalResult(FModalResult);
}

void CButton::MouseDown(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    // OnMouseDown fires for every button and for unfocusable buttons as well; only the state
    // change and the animation depend on CanFocus.
    if (OnMouseDown)
        OnMouseDown(*this, Button, Shift, X, Y);
    // A button that cannot take the focus ignores the press.
    if (!CanFocus(*this))
        return;
    {
        // Taking the focus lights the button, which the press turns to
        // pressed at once: only the pressed look is painted.
        const QScopedValueRollback<bool> held(FPaintHeld, true);
        setFocus(Qt::MouseFocusReason);
    }
    ChangeState(mbsDown, true);
    // The press animation sleeps between its steps, so this handler blocks for PAShrinkAmount
    // times PADelay ms (6 × 2 = 12 ms by default).
    AnimatePress(false);
}

void CButton::MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(*this, Button, Shift, X, Y);
    // A button without a parent keeps its pressed state on release.
    if (!parentWidget())
        return;
    // Wherever the pointer is now.
    ChangeState(mbsEnter, true);
    AnimatePress(true);
}

void CButton::KeyPress(QChar &Key)
{
    if (OnKeyPress)
        OnKeyPress(*this, Key);
    // OnKeyPress may have changed Key, so a handler that sets it to 0 stops both the state change
    // and the click. Only a carriage return clicks.
    if (Key != QChar(13))
        return;
    {
        // Pressed and let go in one step: only the second look is painted.
        const QScopedValueRollback<bool> held(FPaintHeld, true);
        ChangeState(mbsDown, true);
    }
    // Only the change to mbsDown reports OnStateChange. The return to mbsEnter is silent, and
    // Click runs after it.
    ChangeState(mbsEnter, false);
    Click();
}

void CButton::DoEnter()
{
    if (OnEnter)
        OnEnter(*this);
    // Focus changes the state without notifying, unlike pointer entry and leave.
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
    // Return counts only with Default and Escape only with Cancel. Any Shift, Ctrl or Alt refuses
    // the key, so Ctrl+Return on a default button returns false and the form handles it.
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
    // cbneAtDraw shrinks only the drawn face through ShX and ShY; cbneComponent resizes and moves
    // the widget itself.
    if (FAnimations.PAAnimateEngine() == CButtonAnimateEngine::cbneAtDraw)
        AnimatePressAtDraw(Restore);
    else
        AnimatePressComponent(Restore);
}

void CButton::AnimatePressAtDraw(bool Restore)
{
    for (int i = 0; i < FAnimations.PAShrinkAmount(); ++i) {
        BlockingSleep(FAnimations.PADelay());
        // The step is recomputed from the current size each time. Width 110 gives Round(2.2) = 2
        // and height 40 gives Round(0.8) = 0, raised to 1. Six pressing steps add 12 to ShX and 6
        // to ShY, and releasing takes the same back while the size is unchanged.
        const int dx = std::max<int>(1, static_cast<int>(Round(width() / 50.0)));
        const int dy = std::max<int>(1, static_cast<int>(Round(height() / 50.0)));
        ShX += Restore ? -dx : dx;
        ShY += Restore ? -dy : dy;
        // The fade moves on with the animation; one paint shows both.
        StepFade();
        Paint();
    }
}

void CButton::AnimatePressComponent(bool Restore)
{
    if (Restore) {
        // Releasing negates the step sizes saved by the press, so the button grows back by the
        // amount it shrank. Before any press these are 0 and a release changes nothing.
        w = -w;
        h = -h;
        fs = -fs;
    } else {
        // Width 110 gives Trunc(2.75) = 2 and height 40 gives 1. Font size 12 gives Trunc(0.3) =
        // 0, which is raised to 1. Six steps make the button 12 narrower and 6 lower and take the
        // font from 12 to 6.
        w = std::max(1, static_cast<int>(Trunc(width() / 40.0)));
        h = std::max(1, static_cast<int>(Trunc(height() / 40.0)));
        fs = std::max(1, static_cast<int>(Trunc(FFont.Size() / 40.0)));
    }
    for (int i = 0; i < FAnimations.PAShrinkAmount(); ++i) {
        BlockingSleep(FAnimations.PADelay());
        FFont.SetSize(FFont.Size() - fs);
        {
            // The resize would paint the step before the move: the step
            // paints once, after both.
            const QScopedValueRollback<bool> held(FPaintHeld, true);
            // About the centre: half the step moves the top-left corner.
            setGeometry(x() + static_cast<int>(Round(w / 2.0)), y() + static_cast<int>(Round(h / 2.0)),
                        width() - w, height() - h);
        }
        Paint();
    }
}

// ---- Qt's input events ----

void CButton::customEvent(QEvent *event)
{
    // The dialog-key event is consumed either way; Result becomes 1 only when DialogKey takes the
    // key, which tells the sender the button used it.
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
    // The base handler runs first, then the state change, which paints and may start a fade.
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
    // FClickPending is left as it is here, so a double click yields one click from the first press
    // and release.
    MouseDown(ToMouseButton(event->button()), event->modifiers(), at.x(), at.y());
}

void CButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // A click needs a left press on this button and a release inside its rectangle: dragging
        // out and releasing elsewhere clears the pending press without clicking. Click runs while
        // the state is still mbsDown and before the release animation.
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
    // OnKeyDown may set key to 0 to stop KeyPress. A key without text, such as a modifier alone,
    // also never reaches KeyPress.
    if (key == 0 || event->text().isEmpty())
        return;
    QChar character = event->text().at(0);
    KeyPress(character);
}

void CButton::keyReleaseEvent(QKeyEvent *event)
{
    int key = event->key();
    // Key releases only report OnKeyUp and change no state.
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
    // Losing the focus returns the button to mbsLeave, even if the pointer is still over it.
    DoExit();
}

} // namespace Ferrow

bool Ferrow::CButton::event(QEvent *event)
{
    // Every Qt event, and so every handler override above, runs inside DeliverGuarded.
    return DeliverGuarded([&] { return QWidget::event(event); });
}
