// The button bar along the bottom of the main window: eight picture buttons,
// of which the first folds the other seven away below the bar and brings them
// back, one after another.

#include "app/ButtonBar.h"

#include "app/GameTexts.h"
#include "pack/GDI.h"
#include "pack/Graphics.h"
#include "platform/Accessibility.h"
#include "platform/Arith.h"
#include "platform/Canvas.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int ButtonCount = TButtonBar::ButtonCount;
// Progress units over which one button sinks or rises.
constexpr int SinkWindow = 14;
// The gap below the bar a sunk button ends in, so nothing of it shows.
constexpr int SinkBeyond = 5;
constexpr int MenuAnimStepSize = 5;
// A pressed button shrinks this much on every side, with animations on.
constexpr int PressShrink = 3;
constexpr int MenuTickMs = 5;
// The focus ring stands this far outside the button, within the bar's margin.
constexpr int FocusRingGap = 3;
// Around the buttons: 25 pixels at the sides, 5 above and below; button 0
// stands 30 pixels apart from the others, which are 10 apart.
constexpr int BarSideMargin = 25;
constexpr int BarEndMargin = 5;
constexpr int MenuButtonGap = 30;
constexpr int ButtonGap = 10;

} // namespace

int32_t ButtonSinkOffset(int Index, int MenuProgress, int32_t Height)
{
    if (Index < 1)
        return 0;
    const int a = std::max(0, MenuProgress - SinkWindow * (7 - Index));
    const double f = std::min(1.0, a / static_cast<double>(SinkWindow));
    return static_cast<int32_t>(Round(f * (Height + SinkBeyond)));
}

bool ButtonOutOfSight(int Index, const TRect &Rest, int MenuProgress, int32_t BarHeight)
{
    return Rest.Top + ButtonSinkOffset(Index, MenuProgress, Rest.Height()) >= BarHeight;
}

uint8_t MenuLessOpacity(int MenuProgress)
{
    const int hidden = static_cast<int>(Round(MenuProgress / 100.0 * 255));
    return static_cast<uint8_t>(255 - hidden);
}

uint8_t NextDifficulty(uint8_t Difficulty)
{
    // Unsigned 8-bit: a hand-edited 255 wraps to 0 on its own.
    return Difficulty == 3 ? uint8_t{0} : static_cast<uint8_t>(Difficulty + 1);
}

TButtonBar::TButtonBar(QWidget *Parent, const TPlayerOptions &Options, const TTextureSet &Textures,
                       TButtonBarHost &Host, const TActionTable &Actions, const TKeyboardUse &KeyboardUse)
    : TPaintBox(Parent), FOptions(Options), FTextures(Textures), FHost(Host), FActions(Actions),
      FMenuAnim(new TTimer(MenuTickMs, false, this)), FKeyboardUse(KeyboardUse)
{
    setObjectName(QStringLiteral("ButtonBox"));
    setFocusPolicy(Qt::StrongFocus);
    OnPaint = [this](QPainter &p) {
        TCanvas canvas;
        canvas.Attach(&p);
        ButtonBoxPaint(canvas);
        canvas.Detach();
    };
    OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { ButtonBoxMouseMove(s, x, y); };
    OnMouseDown = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) { ButtonBoxMouseDown(b, s, x, y); };
    OnMouseUp = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) { ButtonBoxMouseUp(b, s, x, y); };
    OnMouseLeave = [this] { ButtonBoxMouseLeave(); };
    FMenuAnim->OnTimer = [this] { MenuAnimTimer(); };

    SetAccessibleRole(*this, QAccessible::ToolBar);
    setAccessibleName(tr("Game buttons"));
    AccessibleItems = [this] { return BarItems(); };
}

QString TButtonBar::ButtonName(int Index) const
{
    switch (BarActions[static_cast<std::size_t>(Index)]) {
    case TActionId::aiOpponent: return OpponentButtonName(FOptions.PlayWithPC);
    case TActionId::aiDifficulty: return DifficultyButtonName(DifficultyName(FOptions.Difficulty));
    default: return FActions.Name(BarActions[static_cast<std::size_t>(Index)]);
    }
}

QString TButtonBar::ButtonToolTip(int Index) const
{
    const TActionId action = BarActions[static_cast<std::size_t>(Index)];
    switch (action) {
    // The menu's tooltip tells of the keys no button has: save, load, take
    // back, and the one that lists them all.
    case TActionId::aiMenu: return FActions.MenuToolTip();
    case TActionId::aiOpponent: return ButtonName(Index);
    case TActionId::aiDifficulty:
        if (!DifficultyName(FOptions.Difficulty).isEmpty())
            return DifficultyButtonName(LevelRecordLine(FHost.Record(), FOptions.Difficulty));
        return ButtonName(Index);
    // The name, with the key that does the same.
    default: return FActions.ToolTip(action);
    }
}

int32_t ButtonSide(int32_t BarWidth, int32_t BarHeight)
{
    const int32_t fromHeight = BarHeight - 2 * BarEndMargin;
    // Eight squares, the menu button's gap and six gaps between the others,
    // within the side margins.
    const int32_t gaps = MenuButtonGap + (ButtonCount - 2) * ButtonGap;
    const int32_t fromWidth = (BarWidth - 2 * BarSideMargin - gaps) / ButtonCount;
    return std::max(0, std::min(fromHeight, fromWidth));
}

void TButtonBar::ComputeLayout()
{
    // Squares as high as the bar allows, smaller where eight of those would
    // not fit its width; they stand on the bar's bottom margin, so that a
    // sunk button always ends just below the bar.
    const int32_t side = ButtonSide(width(), height());
    TRect square = Bounds(BarSideMargin, height() - BarEndMargin - side, side, side);
    FButtonRects.assign(ButtonCount, TRect());
    for (int j = 0; j < ButtonCount; ++j) {
        FButtonRects[static_cast<std::size_t>(j)] = square;
        square.Offset(square.Width() + (j == 0 ? MenuButtonGap : ButtonGap), 0);
    }
    // What screen readers are told from here on is what changes next.
    FInSight.assign(FButtonRects.size(), false);
    for (std::size_t i = 0; i < FButtonRects.size(); ++i)
        FInSight[i] = ButtonInSight(static_cast<int>(i));
}

void TButtonBar::ButtonBoxPaint(TCanvas &Canvas)
{
    if (FButtonRects.empty())
        return;
    using enum TTextureName;
    const TTextureSet &t = FTextures;
    const std::array<const TTexture *, 4> ai{&t[ButtonAI0], &t[ButtonAI1], &t[ButtonAI2], &t[ButtonAI3]};
    const std::array<const TTexture *, ButtonCount> pictures{
        &t[ButtonMore],
        &t[ButtonReload],
        &t[ButtonSettings],
        &t[ButtonAbout],
        &t[FOptions.PlayWithPC ? ButtonRobot : ButtonHuman],
        &t[ButtonHint],
        &t[ButtonAuto],
        FOptions.Difficulty < ai.size() ? ai[FOptions.Difficulty] : nullptr, // no picture past "Hard"
    };
    const uint8_t lessOpacity = MenuLessOpacity(FMenuProgress);
    for (int i = 0; i < ButtonCount; ++i) {
        TRect r = FButtonRects[static_cast<std::size_t>(i)];
        // Nothing of a sunk button shows: its picture is not even decoded
        // until the menu first opens.
        if (ButtonOutOfSight(i, r, FMenuProgress, height()))
            continue;
        if (FButtonPressed && i == FHoveredButton && FHost.AnimationsEnabled())
            r.Inflate(-PressShrink, -PressShrink);
        r.Offset(0, ButtonSinkOffset(i, FMenuProgress, r.Height()));
        Ferrow::StretchDrawAlpha(Canvas, r, pictures[static_cast<std::size_t>(i)], 255);
        if (i == 0 && lessOpacity > 0)
            Ferrow::StretchDrawAlpha(Canvas, r, &t[ButtonLess], lessOpacity);
        if (i == FHoveredButton)
            DrawMark(Canvas, r, Palette().HoverMark);
        if (i == FFocusedButton && hasFocus() && FKeyboardUse.InUse()) {
            TRect ring = r;
            ring.Inflate(FocusRingGap, FocusRingGap);
            Ferrow::DrawFocusMark(Canvas, ring);
        }
    }
}

void TButtonBar::ButtonBoxMouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    FMousePos = TPoint(X, Y);
    FPointerOnBar = true;
    const int oldHovered = FHoveredButton;
    FindHoveredButton();
    // While the menu moves its timer repaints the bar anyway.
    if (FHoveredButton != oldHovered && !FMenuAnim->Enabled())
        update();
}

// The button whose resting square holds the last pointer position. A button
// that has sunk out of the bar is not found there: a stray click on the empty
// strip beside the menu button must not wipe a game or change the opponent.
void TButtonBar::FindHoveredButton()
{
    FHoveredButton = FPointerOnBar ? ButtonAt(FMousePos) : -1;
    SetCursor(FHoveredButton != -1 ? TCursor::crHandPoint : TCursor::crDefault);
}

int TButtonBar::ButtonAt(TPoint At) const
{
    for (std::size_t j = 0; j < FButtonRects.size(); ++j)
        if (FButtonRects[j].Contains(At) && ButtonInSight(static_cast<int>(j)))
            return static_cast<int>(j);
    return -1;
}

bool TButtonBar::ButtonInSight(int Index) const
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= FButtonRects.size())
        return false;
    return !ButtonOutOfSight(Index, FButtonRects[static_cast<std::size_t>(Index)], FMenuProgress, height());
}

// Once the pointer has gone, no button stays lit.
void TButtonBar::ButtonBoxMouseLeave()
{
    FPointerOnBar = false;
    if (FHoveredButton == -1)
        return;
    FindHoveredButton();
    if (!FMenuAnim->Enabled())
        update();
}

void TButtonBar::ButtonBoxMouseDown(TMouseButton, Qt::KeyboardModifiers, int, int)
{
    if (FHoveredButton != -1 && !FButtonPressed) {
        FButtonPressed = true;
        update();
    }
}

void TButtonBar::ButtonBoxMouseUp(TMouseButton, Qt::KeyboardModifiers, int, int)
{
    if (FButtonPressed) {
        FButtonPressed = false;
        update();
    }
    // The keyboard goes on from the button the pointer chose.
    if (FHoveredButton != -1)
        SetFocusedButton(FHoveredButton);
    // The button is the one the last pointer move found: the bar keeps the
    // pointer while a button is held, so a release away from the pressed
    // button acts on wherever the pointer went, or on nothing.
    PressButton(FHoveredButton);
}

void TButtonBar::ButtonAction(int Index)
{
    // A button that sank while the pointer rested on it does nothing.
    if (!ButtonInSight(Index))
        return;
    if (Index < 0 || Index >= ButtonCount)
        return; // between the buttons: only the sound
    const TActionId action = BarActions[static_cast<std::size_t>(Index)];
    FActions.Trigger(action);
    // The buttons that show a setting show and name the new one.
    if (action == TActionId::aiOpponent || action == TActionId::aiDifficulty) {
        repaint();
        NotifyAccessibleItem(*this, Index, QAccessible::NameChanged);
    }
}

void TButtonBar::ToggleMenu()
{
    FMenuExpanded = !FMenuExpanded;
    update();
    FMenuAnimStep = FMenuExpanded ? -MenuAnimStepSize : MenuAnimStepSize;
    QAccessible::State expansion;
    expansion.expanded = true;
    expansion.collapsed = true;
    NotifyAccessibleItemState(*this, 0, expansion);
    // Qt 6.4 passes no change of these states on to the accessibility bus:
    // the new state also comes as a notification, which screen readers read.
    FMenuNotice = FMenuExpanded ? tr("Menu expanded") : tr("Menu collapsed");
    NotifyAccessibleItem(*this, ButtonCount, QAccessible::NameChanged);
    NotifyAccessibleItem(*this, ButtonCount, QAccessible::ObjectShow);
    // Folding away, the keyboard goes back to the menu button at once, not
    // once the button it was on has sunk.
    if (!FMenuExpanded)
        SetFocusedButton(0);
    if (FHost.AnimationsEnabled()) {
        // A running animation just turns round.
        FMenuAnim->SetEnabled(true);
    } else {
        FMenuProgress = FMenuProgress == 0 ? 100 : 0;
        FindHoveredButton();
        MenuMoved();
        repaint();
    }
}

void TButtonBar::MenuAnimTimer()
{
    FMenuProgress = std::clamp(FMenuProgress + FMenuAnimStep, 0, 100);
    if (FMenuProgress == 0 || FMenuProgress == 100)
        FMenuAnim->SetEnabled(false);
    // A button rising under the resting pointer takes it; one sinking away
    // from it lets it go.
    FindHoveredButton();
    MenuMoved();
    update();
}

void TButtonBar::MenuMoved()
{
    if (!ButtonInSight(FFocusedButton))
        SetFocusedButton(0);
    for (std::size_t i = 0; i < FButtonRects.size() && i < FInSight.size(); ++i) {
        const bool inSight = ButtonInSight(static_cast<int>(i));
        if (inSight == FInSight[i])
            continue;
        FInSight[i] = inSight;
        NotifyAccessibleItem(*this, static_cast<int>(i), inSight ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }
}

// ---------------------------------------------------------------------------
// Keyboard

int TButtonBar::ButtonInSightFrom(int From, int Step) const
{
    for (int i = From; i >= 0 && i < static_cast<int>(FButtonRects.size()); i += Step)
        if (ButtonInSight(i))
            return i;
    return -1;
}

void TButtonBar::SetFocusedButton(int Index)
{
    if (Index == FFocusedButton)
        return;
    FFocusedButton = Index;
    update();
    if (hasFocus())
        NotifyAccessibleItem(*this, FFocusedButton, QAccessible::Focus);
}

void TButtonBar::PressButton(int Index)
{
    FHost.PlaySoundEffect(QStringLiteral("interact.wav"));
    ButtonAction(Index);
}

void TButtonBar::keyPressEvent(QKeyEvent *Event)
{
    int next = -1;
    switch (Event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: next = ButtonInSightFrom(FFocusedButton - 1, -1); break;
    case Qt::Key_Right:
    case Qt::Key_Down: next = ButtonInSightFrom(FFocusedButton + 1, 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        PressButton(FFocusedButton);
        Event->accept();
        return;
    default:
        // The letter keys and the window's own keys go on to the window.
        TPaintBox::keyPressEvent(Event);
        return;
    }
    if (next != -1)
        SetFocusedButton(next);
    Event->accept();
}

bool TButtonBar::focusNextPrevChild(bool Next)
{
    if (hasFocus()) {
        const int next = ButtonInSightFrom(FFocusedButton + (Next ? 1 : -1), Next ? 1 : -1);
        if (next != -1) {
            SetFocusedButton(next);
            return true;
        }
    }
    return TPaintBox::focusNextPrevChild(Next);
}

void TButtonBar::focusInEvent(QFocusEvent *Event)
{
    TPaintBox::focusInEvent(Event);
    // Coming by Tab the keyboard starts at the first button in sight, by
    // Shift+Tab at the last.
    if (Event->reason() == Qt::TabFocusReason)
        FFocusedButton = ButtonInSightFrom(0, 1);
    else if (Event->reason() == Qt::BacktabFocusReason)
        FFocusedButton = ButtonInSightFrom(static_cast<int>(FButtonRects.size()) - 1, -1);
    if (FFocusedButton == -1 || !ButtonInSight(FFocusedButton))
        FFocusedButton = 0;
    update();
    // After the toolkit has told screen readers the bar has the focus.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            NotifyAccessibleItem(*this, FFocusedButton, QAccessible::Focus);
    });
}

void TButtonBar::focusOutEvent(QFocusEvent *Event)
{
    TPaintBox::focusOutEvent(Event);
    update();
}

bool TButtonBar::event(QEvent *Event)
{
    if (Event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(Event);
        const int button = ButtonAt(TPoint(help->pos().x(), help->pos().y()));
        if (button != -1) {
            const TRect &r = FButtonRects[static_cast<std::size_t>(button)];
            QToolTip::showText(help->globalPos(), ButtonToolTip(button), this,
                               QRect(r.Left, r.Top, r.Width(), r.Height()));
            return true;
        }
        QToolTip::hideText();
        Event->ignore();
        return true;
    }
    return TPaintBox::event(Event);
}

// ---------------------------------------------------------------------------
// Screen readers: the painted buttons are the bar's items.

std::vector<TAccessibleItem> TButtonBar::BarItems()
{
    std::vector<TAccessibleItem> items;
    for (std::size_t i = 0; i < FButtonRects.size() && i < BarActions.size(); ++i) {
        const int index = static_cast<int>(i);
        TAccessibleItem button;
        button.Name = ButtonName(index);
        button.Bounds = FButtonRects[i];
        button.Bounds.Offset(0, ButtonSinkOffset(index, FMenuProgress, button.Bounds.Height()));
        button.Visible = ButtonInSight(index);
        button.Focusable = true;
        button.Focused = index == FFocusedButton;
        if (index == 0) {
            button.Expandable = true;
            button.Expanded = FMenuExpanded;
        }
        // The record the difficulty's tooltip shows, told after its name.
        if (BarActions[i] == TActionId::aiDifficulty && !DifficultyName(FOptions.Difficulty).isEmpty())
            button.Description = SpokenLevelRecordLine(FHost.Record(), FOptions.Difficulty);
        // As a click on it: the bar's sound, then the action.
        button.Press = [this, index] { PressButton(index); };
        items.push_back(std::move(button));
    }
    if (FButtonRects.empty())
        return items;
    TAccessibleItem notice;
    notice.Role = QAccessible::Notification;
    notice.Name = FMenuNotice;
    notice.Bounds = FButtonRects.front();
    notice.Visible = !FMenuNotice.isEmpty();
    items.push_back(std::move(notice));
    return items;
}
