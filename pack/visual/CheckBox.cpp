#include "pack/visual/CheckBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>

#include "pack/ColorUtils.h"
#include "pack/Graphics.h"
#include "pack/visual/Panels.h"
#include "platform/Application.h"
#include "platform/Arith.h"
#include "platform/Bitmap.h"
#include "platform/QtColor.h"

namespace Ferrow {

// The marks of the check box, drawn into the mark area Inner (left L, top T,
// right R, bottom B, width W, height H) with the canvas's pen. P is the
// animation's progress, 0 to 100: each mark grows with it.
namespace CheckBoxMarks {

namespace {

int RoundI(double Value)
{
    return static_cast<int>(Round(Value));
}

int TruncI(double Value)
{
    return static_cast<int>(Trunc(Value));
}

// Filled marks take the pen's colour for their inside too.
void SolidFill(TCanvas &Canvas)
{
    Canvas.Brush.SetColor(Canvas.Pen.Color());
    Canvas.Brush.SetStyle(bsSolid);
}

// A line from the pen position, which is From, towards To, cut at Fraction.
void LineToFraction(TCanvas &Canvas, TPoint From, TPoint To, double Fraction)
{
    Canvas.LineTo(From.X + TruncI(Fraction * (To.X - From.X)), From.Y + TruncI(Fraction * (To.Y - From.Y)));
}

// How far the dot and the square start from their full size.
int ShapeExtent(const TRect &Inner)
{
    const int W = Inner.Width();
    return (Inner.Right - W / 4) - (Inner.Left + W / 3);
}

// How far the flat bars grow from their left end.
int BarExtent(const TRect &Inner)
{
    const int W = Inner.Width();
    return (Inner.Right - W / 8) - (Inner.Left + W / 6);
}

} // namespace

// The tick: its short stroke a to b in the first half of the animation, the
// long stroke b to c in the second.
void Tick(TCanvas &Canvas, const TRect &Inner, int P)
{
    const int L = Inner.Left, T = Inner.Top, R = Inner.Right, B = Inner.Bottom;
    const int W = Inner.Width(), H = Inner.Height();
    const TPoint a(L + W / 8, T + H / 2);
    const TPoint b(R - TruncI(W * 2.9 / 4), B - TruncI(H / 3.0));
    const TPoint c(R - W / 6, T + H / 6);
    Canvas.MoveTo(a.X, a.Y);
    if (P <= 50) {
        LineToFraction(Canvas, a, b, P / 50.0);
    } else {
        Canvas.LineTo(b.X, b.Y);
        LineToFraction(Canvas, b, c, (P - 50) / 50.0);
    }
}

// A dot or a square growing from the middle of the area to its full
// size by half-way through the animation.
void CentreShape(TCanvas &Canvas, const TRect &Inner, int P, bool Dot)
{
    const int L = Inner.Left, T = Inner.Top, R = Inner.Right, B = Inner.Bottom;
    const int W = Inner.Width(), H = Inner.Height();
    SolidFill(Canvas);
    const int e = ShapeExtent(Inner);
    const int s = TruncI(e - std::min(P + 50, 100) / 100.0 * e);
    const int x1 = RoundI(L + W / 4.0), y1 = RoundI(T + H / 4.0);
    if (Dot)
        Canvas.Ellipse(x1 + s, y1 + s, R - W / 4 - s, B - H / 4 - s);
    else
        Canvas.Rectangle(x1 + s, y1 + s, R - W / 4 - s, B - H / 4 - s);
}

// The grayed mark of cdmShape: a tall bar growing to the right.
void ShapeBar(TCanvas &Canvas, const TRect &Inner, int P)
{
    const int L = Inner.Left, T = Inner.Top, B = Inner.Bottom;
    const int W = Inner.Width(), H = Inner.Height();
    SolidFill(Canvas);
    const int e = ShapeExtent(Inner);
    Canvas.Rectangle(RoundI(L + W / 4.0), RoundI(T + H / 4.0), L + W / 3 + TruncI(P / 100.0 * e), B - H / 4);
}

// The grayed mark of cdmSharp: a flat bar growing to the right.
void SharpBar(TCanvas &Canvas, const TRect &Inner, int P)
{
    const int L = Inner.Left, T = Inner.Top, B = Inner.Bottom;
    const int W = Inner.Width(), H = Inner.Height();
    SolidFill(Canvas);
    const int e = BarExtent(Inner);
    Canvas.Rectangle(L + W / 6, T + RoundI(H / 1.9), L + RoundI(W / 8.0) + RoundI(P / 100.0 * e), B - RoundI(H / 2.2));
}

// The grayed mark of cdmMinimal: a dash, shown from half-way on.
void Dash(TCanvas &Canvas, const TRect &Inner, int P)
{
    const int L = Inner.Left, T = Inner.Top, R = Inner.Right, B = Inner.Bottom;
    const int W = Inner.Width(), H = Inner.Height();
    Canvas.MoveTo(L + W / 4, T + H / 2);
    if (P >= 50)
        Canvas.LineTo(R - W / 3, B - H / 2);
}

// The grayed mark of cdmDetalied: two thin rounded bars growing to the right.
void TwoBars(TCanvas &Canvas, const TRect &Inner, int P)
{
    const int L = Inner.Left, T = Inner.Top, B = Inner.Bottom;
    const int W = Inner.Width(), H = Inner.Height();
    const int pw = Canvas.Pen.Width();
    SolidFill(Canvas);
    const int e = BarExtent(Inner);
    const int corner = RoundI(pw / 2.0);
    for (auto [m, n] : {std::pair{2.5, 1.3}, std::pair{1.3, 2.4}}) {
        Canvas.RoundRect(L + RoundI(W / 6.0), T + RoundI(H / m) - RoundI(pw / 3.0),
                         L + RoundI(W / 8.0) + RoundI(P / 100.0 * e), B - RoundI(H / n) + corner, corner, corner);
    }
}

// The grayed mark of cdmWin32: a flat bar with rounded ends.
void RoundedBar(TCanvas &Canvas, const TRect &Inner, int P)
{
    const int L = Inner.Left, T = Inner.Top, B = Inner.Bottom;
    const int W = Inner.Width(), H = Inner.Height();
    const int pw = Canvas.Pen.Width();
    SolidFill(Canvas);
    const int e = BarExtent(Inner);
    Canvas.RoundRect(L + W / 6, T + RoundI(H / 1.9), L + RoundI(W / 8.0) + RoundI(P / 100.0 * e),
                     B - RoundI(H / 2.2), pw, pw);
}

// The unchecked mark of cdmDetalied: a cross, its falling stroke in the
// first half of the animation and its rising stroke in the second.
void Cross(TCanvas &Canvas, const TRect &Inner, int P)
{
    const int L = Inner.Left, T = Inner.Top, R = Inner.Right, B = Inner.Bottom;
    const int W = Inner.Width(), H = Inner.Height();
    const int d = RoundI(R - W / 6.0) - (L + W / 6);
    const int v = (B - H / 4) - (T + H / 6);
    const int x0 = L + W / 6;
    Canvas.MoveTo(x0, T + H / 6);
    if (P <= 50) {
        Canvas.LineTo(x0 + TruncI(P / 50.0 * d), T + H / 6 + TruncI(P / 50.0 * v));
    } else {
        Canvas.LineTo(R - W / 6, B - H / 4);
        Canvas.MoveTo(x0, B - H / 4);
        Canvas.LineTo(x0 + TruncI((P - 50) / 50.0 * d), B - H / 4 - TruncI((P - 50) / 50.0 * v));
    }
}

} // namespace CheckBoxMarks

// --- sub-objects ---

void CCheckBoxOptions::Assign(const CCheckBoxOptions &Source)
{
    FDrawMode = Source.FDrawMode;
    FRoundness = Source.FRoundness;
    FWidth = Source.FWidth;
}

void CCheckBoxAnimation::Assign(const CCheckBoxAnimation &Source)
{
    FEnable = Source.FEnable;
    FInverval = Source.FInverval;
    FStep = Source.FStep;
}

void CCheckBoxColor::Assign(const CCheckBoxColor &Source)
{
    FEnter = Source.FEnter;
    FLeave = Source.FLeave;
    FDown = Source.FDown;
    FChecked = Source.FChecked;
    FIndicator = Source.FIndicator;
    FAutoFont = Source.FAutoFont;
    FTrCenter = Source.FTrCenter;
}

void CCheckBoxBorderColor::Assign(const CCheckBoxBorderColor &Source)
{
    FEnter = Source.FEnter;
    FLeave = Source.FLeave;
    FDown = Source.FDown;
    FChecked = Source.FChecked;
}

void CCheckBoxSize::Assign(const CCheckBoxSize &Source)
{
    Fx = Source.Fx;
    Fy = Source.Fy;
    FProportional = Source.FProportional;
}

void CCheckBoxSize::SetEnableProportional(bool Value)
{
    FProportional = Value;
    if (Value) {
        Fx = std::max(Fx, Fy);
        Fy = Fx;
    }
}

void CCheckBoxPreset::Assign(const CCheckBoxPreset &Source)
{
    FrColor = Source.FrColor;
    FpKind = Source.FpKind;
    FAutoPen = Source.FAutoPen;
}

// --- accessibility ---

// What assistive technology reads: a check box named by its caption, whose
// state is checked, unchecked or partly checked (grayed).
class CCheckBoxAccessible : public QAccessibleWidget {
public:
    explicit CCheckBoxAccessible(CCheckBox *Box) : QAccessibleWidget(Box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name)
            return Box()->Text();
        return QAccessibleWidget::text(Kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box()->State() == TCheckBoxState::cbChecked;
        state.checkStateMixed = Box()->State() == TCheckBoxState::cbGrayed;
        return state;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << toggleAction();
    }

    // Toggling is a click.
    void doAction(const QString &Name) override
    {
        if (Name == toggleAction())
            Box()->Click();
        else
            QAccessibleWidget::doAction(Name);
    }

private:
    CCheckBox *Box() const { return static_cast<CCheckBox *>(widget()); }
};

namespace {

QAccessibleInterface *CheckBoxAccessibleFactory(const QString &, QObject *Object)
{
    if (auto *box = qobject_cast<CCheckBox *>(Object))
        return new CCheckBoxAccessible(box);
    return nullptr;
}

} // namespace

// --- the check box ---

CCheckBox::CCheckBox(QWidget *parent)
    : QWidget(parent), FOptions(this), FPreset(this), FColor(this), FBorderColor(this), FSize(this), FAnimation(this)
{
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(CheckBoxAccessibleFactory);
        return true;
    }();
    (void)accessibleFactoryInstalled;

    FAuthor = QStringLiteral("Ferrow Software");
    FSite = QStringLiteral("https://ferrow.example/");
    FVersion = QStringLiteral("1.4");
    Font.OnChange = [this] {
        // The presets set the font while a paint runs; that paint shows it.
        if (!FPainting)
            Invalidate();
    };

    // The pointer's moves and presses belong to the check box.
    setMouseTracking(true);
    FTrueTransparency = true;
    SetTabStop(true);
    FParentColor = true;
    TakeParentColor();

    FAnimation.SetEnable(true);
    FAnimation.SetInterval(1);
    FAnimation.SetStep(4);
    UseAnimationInterval(1);

    FPreset.SetKind(CCheckBoxPresets::ccpNone);
    FPreset.SetColor(12940567);
    FPreset.SetPenColorAuto(true);
    FOptions.SetRoundness(5);
    FOptions.SetWidth(3);
    FOptions.SetDrawStyle(CCheckBoxDrawMode::cdmFluent);
    FSize.SetHorizontal(16);
    FSize.SetVertical(16);
    FSize.SetEnableProportional(true);
    FColor.SetAutomaticFontColor(true);
    FColor.SetLeave(16250866);
    FColor.SetEnter(15658729);
    FColor.SetDown(15066593);
    FColor.SetChecked(12940567);
    FColor.SetCheckIndicator(clWhite);
    FColor.SetTransparentCenter(true);
    FBorderColor.SetEnter(9013638);
    FBorderColor.SetLeave(9013638);
    FBorderColor.SetDown(12434873);
    FBorderColor.SetChecked(12940567);
    FText = QStringLiteral("Checkbox");
    MState = CCheckBoxState::csLeave;
    FAlign = TAlignment::taLeftJustify;
    FPrevBrush = BackgroundColor();
    FProg = 100;
    FChecked = false;
    FState = TCheckBoxState::cbUnchecked;
    FAllowGrayed = false;
    FAccent = CAccentColor::acAccentAdjust;
    ApplyAccentColor();
    resize(125, 35);
    // The control has a face before it is first shown.
    PaintNow();
}

CCheckBox::~CCheckBox()
{
    // No tick may reach a control that is going away.
    FAnim->SetEnabled(false);
}

void CCheckBox::SetText(const QString &Value)
{
    FText = Value;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    Invalidate();
}

void CCheckBox::SetAllignment(TAlignment Value)
{
    FAlign = Value;
    Invalidate();
}

void CCheckBox::SetChecked(bool Value)
{
    const TCheckBoxState old = FState;
    FChecked = Value;
    FState = Value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
    if (FState != old)
        NotifyAccessibleState();
    Invalidate();
}

void CCheckBox::SetState(TCheckBoxState Value)
{
    ChangeState(true, Value, false);
    Invalidate();
}

void CCheckBox::SetTrueTransparency(bool Value)
{
    FTrueTransparency = Value;
    if (Value)
        Invalidate();
}

void CCheckBox::SetAccentColor(CAccentColor Value)
{
    FAccent = Value;
    if (Value != CAccentColor::acNone)
        ApplyAccentColor();
    Invalidate();
}

void CCheckBox::SetOptions(const CCheckBoxOptions &Value)
{
    FOptions.Assign(Value);
    Invalidate();
}

void CCheckBox::SetBoxSize(const CCheckBoxSize &Value)
{
    FSize.Assign(Value);
    Invalidate();
}

void CCheckBox::SetColors(const CCheckBoxColor &Value)
{
    FColor.Assign(Value);
    Invalidate();
}

void CCheckBox::SetColorsBorder(const CCheckBoxBorderColor &Value)
{
    FBorderColor.Assign(Value);
    Invalidate();
}

void CCheckBox::SetColor(TColor Value)
{
    FBackColor = Value;
    FParentColor = false;
    Invalidate();
}

void CCheckBox::SetParentColor(bool Value)
{
    FParentColor = Value;
    if (Value) {
        TakeParentColor();
        Invalidate();
    }
}

void CCheckBox::TakeParentColor()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    if (auto *panel = qobject_cast<CPanel *>(parent))
        FBackColor = panel->Color();
    else
        FBackColor = FromQColor(parent->palette().color(QPalette::Window));
}

void CCheckBox::SetTabStop(bool Value)
{
    FTabStop = Value;
    // A click still focuses a control left out of the tab order.
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

void CCheckBox::Invalidate()
{
    ApplyAccentColor();
    PaintNow();
    // The correction shows from the next paint on.
    if (FSize.EnableProportional())
        FSize.SetEnableProportional(true);
}

void CCheckBox::ChangeState(bool Direct, TCheckBoxState Value, bool Animate)
{
    const TCheckBoxState old = FState;
    if (Direct) {
        FState = Value;
    } else if (FAllowGrayed) {
        switch (FState) {
        case TCheckBoxState::cbUnchecked: FState = TCheckBoxState::cbGrayed; break;
        case TCheckBoxState::cbGrayed: FState = TCheckBoxState::cbChecked; break;
        case TCheckBoxState::cbChecked: FState = TCheckBoxState::cbUnchecked; break;
        }
    } else {
        FState = FState == TCheckBoxState::cbUnchecked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
    }
    FChecked = FState == TCheckBoxState::cbChecked;
    if (FState != old)
        NotifyAccessibleState();
    if (OnChange)
        OnChange(*this, FState);
    if (Animate)
        StartAnimation();
    PaintNow();
}

void CCheckBox::Click()
{
    ChangeState(false, FState, true);
    if (OnClick)
        OnClick(*this);
}

void CCheckBox::StartAnimation()
{
    if (!FAnimation.Enable()) {
        FProg = 100;
        return;
    }
    FProg = 0;
    PaintNow();
    UseAnimationInterval(FAnimation.Interval());
    FAnim->SetEnabled(true);
}

void CCheckBox::UseAnimationInterval(int Interval)
{
    if (FAnim && FAnimInterval == Interval)
        return;
    if (FAnim)
        FAnim->SetEnabled(false);
    FAnim = std::make_unique<TTimer>(Interval, false);
    FAnim->OnTimer = [this] { AnimationTick(); };
    FAnimInterval = Interval;
}

void CCheckBox::AnimationTick()
{
    FProg += FAnimation.Step();
    // A step that does not advance would keep the timer ticking for ever
    // with the mark never drawn whole: such an animation ends at once.
    if (FProg >= 100 || FAnimation.Step() <= 0) {
        FAnim->SetEnabled(false);
        FProg = 100;
    }
    PaintNow();
}

void CCheckBox::SetMouseState(CCheckBoxState Value)
{
    MState = Value;
    PaintNow();
}

void CCheckBox::NotifyAccessibleState()
{
    QAccessible::State changed;
    changed.checked = true;
    changed.checkStateMixed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// --- painting ---

void CCheckBox::PaintNow()
{
    Paint();
    update();
}

void CCheckBox::Paint()
{
    const QScopedValueRollback<bool> painting(FPainting, true);
    // The accent colour and the preset may change the properties used below.
    ApplyAccentColor();
    ApplyPreset(FPreset.Kind());
    // The work bitmap, freed when the paint ends.
    TBitmap work(width(), height());
    TCanvas &canvas = work.Canvas();
    canvas.Font.Assign(Font);
    TPaintLayout layout = BoxLayout(canvas);
    // The face is put together from the work bitmap even when drawing
    // fails, so the control always shows what could be drawn.
    try {
        DrawBoxAndCaption(canvas, layout);
        // The mark area and the mark's pen.
        const int h = FOptions.Width() / 2;
        const TRect &box = layout.Shape.Rect;
        const TRect inner(box.Left + h, box.Top + h, box.Right - h, box.Bottom - h);
        canvas.Brush.SetStyle(bsClear);
        canvas.Pen.SetWidth(std::max(2, (FSize.Horizontal() + FSize.Vertical()) / 16));
        canvas.Pen.SetColor(FColor.CheckIndicator());
        DrawMark(canvas, inner);
    } catch (...) {
        Output(canvas, layout);
        throw;
    }
    Output(canvas, layout);
}

CCheckBox::TPaintLayout CCheckBox::BoxLayout(const TCanvas &Work) const
{
    const int boxW = FSize.Horizontal();
    const int boxH = FSize.Vertical();
    const int gap = static_cast<int>(Round(Font.Size() / 2.0));
    const int boxY = height() / 2 - static_cast<int>(Round(boxH / 2.0));
    TPaintLayout layout;
    int boxX = 0;
    switch (FAlign) {
    case TAlignment::taLeftJustify:
        boxX = FOptions.Width();
        layout.TextX = boxX + boxW + gap;
        break;
    case TAlignment::taRightJustify:
        boxX = width() - boxW - FOptions.Width();
        layout.TextX = 0;
        break;
    case TAlignment::taCenter:
        boxX = width() / 2 - (Work.TextWidth(FText) + boxW) / 2;
        layout.TextX = boxX + boxW + gap;
        break;
    }
    layout.Shape = TRoundedRect::Create(TRect(boxX, boxY, boxX + boxW, boxY + boxH), FOptions.Roundness());
    return layout;
}

// The frame and fill of the current look and state.
CCheckBox::TBoxColors CCheckBox::LookColors() const
{
    TBoxColors colors;
    switch (MState) {
    case CCheckBoxState::csEnter: colors = {FBorderColor.Enter(), FColor.Enter()}; break;
    case CCheckBoxState::csLeave: colors = {FBorderColor.Leave(), FColor.Leave()}; break;
    case CCheckBoxState::csDown: colors = {FBorderColor.Down(), FColor.Down()}; break;
    }
    if (FColor.TransparentCenter())
        colors.Brush = BackgroundColor();
    if (FState != TCheckBoxState::cbUnchecked) {
        colors = {FBorderColor.Checked(), FColor.Checked()};
        if (MState == CCheckBoxState::csEnter)
            colors = {ShiftColorLight(colors.Pen, -15), ShiftColorLight(colors.Brush, -15)};
    }
    return colors;
}

// A paint at rest remembers its colours; the next change fades
// from them.
void CCheckBox::RememberRestingColors(const TBoxColors &Colors)
{
    if (FProg != 100)
        return;
    FPrevBrush = Colors.Brush;
    FPrevPen = Colors.Pen;
}

// The colours remembered at rest move towards the new look's by
// P * 255 / 100 out of 255: nothing at P = 0 (the old look), and at P = 100
// the full 255, for which MixColors returns the new colour itself, so the
// fade ends exactly on it.
CCheckBox::TBoxColors CCheckBox::FadeColors(const TBoxColors &Colors) const
{
    const auto amount = static_cast<uint8_t>(std::clamp(FProg, 0, 100) * 255 / 100);
    return {MixColors(FPrevPen, Colors.Pen, amount), MixColors(FPrevBrush, Colors.Brush, amount)};
}

// Background, box and caption on the work canvas.
void CCheckBox::DrawBoxAndCaption(TCanvas &Work, TPaintLayout &Layout)
{
    Work.Brush.SetColor(BackgroundColor());
    Work.FillRect(TRect(0, 0, width(), height()));
    Work.Pen.SetWidth(FOptions.Width());
    TBoxColors colors = LookColors();
    RememberRestingColors(colors);
    colors = FadeColors(colors);
    // A disabled box is grey; its mark keeps its colour.
    if (!isEnabled())
        colors = {GrayOf(colors.Pen), GrayOf(colors.Brush)};
    TRoundedRect &shape = Layout.Shape;
    Work.Pen.SetColor(colors.Pen);
    Work.Brush.SetColor(colors.Brush);
    Work.RoundRect(shape.Rect, shape.RoundX(), shape.RoundY());
    // A rounded box is copied out a little rounder, so the corners'
    // background stays out of the copy.
    if (FOptions.Roundness() > 0)
        shape.SetCorners(shape.RoundY() + 1);
    if (FColor.AutomaticFontColor())
        Work.Font.SetColor(StyleServices().GetSystemColor(Work.Font.Color()));
    Layout.TextY = shape.Top() + static_cast<int>(Round(FSize.Vertical() / 2.5)) - Work.TextHeight(FText) / 2;
    Work.Brush.SetStyle(bsClear);
    Work.TextOut(Layout.TextX, Layout.TextY, FText);
}

void CCheckBox::DrawMark(TCanvas &Canvas, const TRect &Inner)
{
    using CCheckBoxDrawMode::cdmDetalied, CCheckBoxDrawMode::cdmFluent, CCheckBoxDrawMode::cdmMinimal,
        CCheckBoxDrawMode::cdmShape, CCheckBoxDrawMode::cdmSharp, CCheckBoxDrawMode::cdmWin32;
    const CCheckBoxDrawMode style = FOptions.DrawStyle();
    switch (FState) {
    case TCheckBoxState::cbChecked:
        if (style == cdmShape)
            CheckBoxMarks::CentreShape(Canvas, Inner, FProg, true);
        else if (style != cdmMinimal) // the filled box alone shows the state
            CheckBoxMarks::Tick(Canvas, Inner, FProg);
        return;
    case TCheckBoxState::cbGrayed:
        switch (style) {
        case cdmFluent: CheckBoxMarks::CentreShape(Canvas, Inner, FProg, false); return;
        case cdmShape: CheckBoxMarks::ShapeBar(Canvas, Inner, FProg); return;
        case cdmSharp: CheckBoxMarks::SharpBar(Canvas, Inner, FProg); return;
        case cdmMinimal: CheckBoxMarks::Dash(Canvas, Inner, FProg); return;
        case cdmDetalied: CheckBoxMarks::TwoBars(Canvas, Inner, FProg); return;
        case cdmWin32: CheckBoxMarks::RoundedBar(Canvas, Inner, FProg); return;
        }
        return;
    case TCheckBoxState::cbUnchecked:
        if (style == cdmDetalied) {
            Canvas.Pen.SetColor(FBorderColor.Leave());
            CheckBoxMarks::Cross(Canvas, Inner, FProg);
        }
        return;
    }
}

// The face shows the whole work bitmap, or only its box with the
// caption written over whatever lies beneath the control.
void CCheckBox::Output(TCanvas &Work, const TPaintLayout &Layout)
{
    const QSize size(width(), height());
    if (FFace.size() != size)
        FFace = QImage(size, QImage::Format_ARGB32_Premultiplied);
    FFace.fill(Qt::transparent);
    TCanvas face(&FFace);
    if (!FTrueTransparency) {
        face.CopyRect(TRect(0, 0, width(), height()), Work, Work.ClipRect());
    } else {
        CopyRoundedRect(Work, Layout.Shape, face, Layout.Shape.Rect, 0);
        face.Font.Assign(Font);
        face.Brush.SetStyle(bsClear);
        face.TextOut(Layout.TextX, Layout.TextY, FText);
    }
    // Only a face without holes may spare Qt drawing what lies beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, !FTrueTransparency);
}

void CCheckBox::ApplyAccentColor()
{
    if (FAccent == CAccentColor::acNone)
        return;
    const TColor color = GetAccentColor(FAccent);
    FColor.SetChecked(color);
    FBorderColor.SetChecked(color);
}

void CCheckBox::ApplyPreset(CCheckBoxPresets Kind)
{
    FPreset.SetKind(Kind);
    if (Kind == CCheckBoxPresets::ccpNone)
        return;
    if (FPreset.PenColorAuto()) {
        FColor.SetChecked(FPreset.Color());
        FColor.SetCheckIndicator(clWhite);
        FColor.SetDown(15066593);
        FColor.SetEnter(15658729);
        FColor.SetLeave(16250866);
        FBorderColor.SetChecked(FPreset.Color());
        FBorderColor.SetDown(12434873);
        FBorderColor.SetEnter(9013638);
        FBorderColor.SetLeave(9013638);
    }
    struct TPresetLook {
        int Box, FontSize, Roundness, Width;
        CCheckBoxDrawMode Style;
    };
    TPresetLook look{};
    switch (Kind) {
    case CCheckBoxPresets::ccpDefault: look = {16, 10, 5, 3, CCheckBoxDrawMode::cdmFluent}; break;
    case CCheckBoxPresets::ccpFluent: look = {20, 12, 6, 3, CCheckBoxDrawMode::cdmFluent}; break;
    case CCheckBoxPresets::ccpMetro: look = {20, 10, 0, 3, CCheckBoxDrawMode::cdmSharp}; break;
    case CCheckBoxPresets::ccpWin32: look = {16, 8, 2, 1, CCheckBoxDrawMode::cdmWin32}; break;
    case CCheckBoxPresets::ccpNone: return;
    }
    FOptions.SetRoundness(look.Roundness);
    FOptions.SetWidth(look.Width);
    FOptions.SetDrawStyle(look.Style);
    FAnimation.SetEnable(true);
    FAnimation.SetInterval(1);
    FAnimation.SetStep(4);
    FSize.SetHorizontal(look.Box);
    FSize.SetVertical(look.Box);
    FSize.SetEnableProportional(true);
    Font.SetName(QStringLiteral("Segoe UI"));
    Font.SetSize(look.FontSize);
    FColor.SetTransparentCenter(true);
    FColor.SetAutomaticFontColor(true);
}

TColor CCheckBox::GrayOf(TColor Color)
{
    const TColor c = ColorToRGB(Color);
    const int g = (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
    return g * 65793;
}

TColor CCheckBox::BackgroundColor() const
{
    return StyleServices().GetSystemColor(FBackColor);
}

// --- Qt events ---

void CCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, FFace);
}

void CCheckBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PaintNow();
}

void CCheckBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Sub-object values set since the last paint show from here on.
    PaintNow();
}

void CCheckBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        Invalidate();
        break;
    case QEvent::ParentChange:
    case QEvent::PaletteChange:
        if (FParentColor) {
            TakeParentColor();
            Invalidate();
        }
        break;
    default:
        break;
    }
}

void CCheckBox::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    SetMouseState(CCheckBoxState::csEnter);
}

void CCheckBox::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    SetMouseState(CCheckBoxState::csLeave);
}

void CCheckBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    SetMouseState(CCheckBoxState::csEnter);
}

void CCheckBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    SetMouseState(CCheckBoxState::csLeave);
}

// The check box notes its own presses rather than leaving clicks to
// TMouseEvents: its click changes the state before OnClick runs.
void CCheckBox::mousePressEvent(QMouseEvent *event)
{
    NotifyButton(OnMouseDown, *this, *event);
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    setFocus(Qt::MouseFocusReason);
    SetMouseState(CCheckBoxState::csDown);
}

void CCheckBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click makes no click of its own: a
    // double click changes the state once.
    NotifyButton(OnMouseDown, *this, *event);
    setFocus(Qt::MouseFocusReason);
    SetMouseState(CCheckBoxState::csDown);
}

void CCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    bool click = false;
    if (event->button() == Qt::LeftButton) {
        click = FPressed && rect().contains(event->position().toPoint());
        FPressed = false;
    }
    if (click)
        Click();
    NotifyButton(OnMouseUp, *this, *event);
    SetMouseState(CCheckBoxState::csEnter);
}

void CCheckBox::mouseMoveEvent(QMouseEvent *event)
{
    MouseMove(*this, *event);
}

void CCheckBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        ChangeState(false, FState, true);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace Ferrow

bool Ferrow::CCheckBox::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}
