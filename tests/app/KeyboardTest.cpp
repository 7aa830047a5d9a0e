// Playing with the keyboard alone: Tab from the board to the title strip's
// buttons to the bar's buttons in sight and round again, the arrows among the
// cells and along the bar, Return and Space acting as a click does, the
// letter keys wherever the focus is; the focus mark only while the keyboard
// is in use; the buttons' tooltips.

#include "WindowFixture.h"

#include "pack/visual/Panels.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTest>
#include <QToolTip>

namespace {

constexpr QRgb MarkColour = qRgb(127, 255, 212);

class KeyboardTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
        Sounds->Started.clear();
    }

    // A key press to whatever has the focus, then what it queued.
    void Key(int key, const QString &text = QString(), Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QCoreApplication::processEvents();
    }
    void Tab(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Key(Qt::Key_Tab);
    }

    // The window as shown, in its own coordinates.
    QImage Shot() const { return Form->grab().toImage(); }
    // A pixel of the board view or the bar, in its own coordinates, on Shot.
    static QRgb At(const QImage &shot, const QWidget &part, int x, int y)
    {
        return QColor(shot.pixel(part.mapTo(part.window(), QPoint(x, y)))).rgb();
    }
    // Where the focus mark runs beside a cell: on its left edge, half-way down.
    QRgb CellMark(const QImage &shot, int cell) const
    {
        const TRect r = Form->DrawBox().CellBounds(cell);
        return At(shot, Form->DrawBox(), r.Left, (r.Top + r.Bottom) / 2);
    }
    // A real pointer move over the window, as the window system delivers it.
    void PointerMove(QPoint at) { QTest::mouseMove(Form->windowHandle(), at); }
};

} // namespace

// The first Tab lands on the board, at its centre cell; then the strip's
// three buttons, the bar's buttons in sight, and from the last of them back
// to the board; Shift+Tab goes back. With the menu open the bar is eight
// stops, and folding it away brings the keyboard back to the menu button.
TEST_F(KeyboardTest, TabVisitsBoardStripAndBarInTurn)
{
    EXPECT_EQ(QApplication::focusWidget(), Form.get()) << "nothing but the window before the first Tab";
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), &Form->DrawBox());
    EXPECT_EQ(Form->DrawBox().FocusedCell(), 4);
    const TTitleStrip &strip = Form->MenuBar();
    for (QWidget *button : {strip.CPanel5, strip.CPanel4, strip.CPanel1}) {
        Tab();
        EXPECT_EQ(QApplication::focusWidget(), button) << button->accessibleName().toStdString();
    }
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), &Form->ButtonBox());
    EXPECT_EQ(Form->ButtonBox().FocusedButton(), 0) << "only the menu button is in sight";
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), &Form->DrawBox()) << "round, past the window";
    Key(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &Form->ButtonBox());

    // With the menu open the bar is eight stops, back and forth.
    Key(Qt::Key_Return, QStringLiteral("\r"));
    Clock->Advance(20 * 16);
    for (int button = 1; button < 8; ++button) {
        Tab();
        EXPECT_EQ(Form->ButtonBox().FocusedButton(), button);
    }
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), &Form->DrawBox()) << "from the last button back to the board";
    Key(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &Form->ButtonBox());
    EXPECT_EQ(Form->ButtonBox().FocusedButton(), 7) << "coming back, at the last button";

    // Folded away, by a screen reader's press say, at once on the menu button.
    Form->ButtonBox().ButtonAction(0);
    EXPECT_EQ(Form->ButtonBox().FocusedButton(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &Form->ButtonBox());
}

// The arrows move among the cells and stop at the board's edge; Return and
// Space make the move a release over the cell makes, with its sound, the
// refusal of a marked cell, and the computer's reply.
TEST_F(KeyboardTest, ArrowsChooseACellAndReturnOrSpacePlaysThere)
{
    Tab();
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Left);
    EXPECT_EQ(Form->DrawBox().FocusedCell(), 0) << "stopped at the top left";
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Form->Game().Board[0].Content, TContent::X);
    EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("click.wav")});

    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(Form->Game().Board[4].Content, TContent::O);

    Sounds->Started.clear();
    Key(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("You cannot place on that cell!"));
    EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("notif.wav")});

    // Against the computer, the reply comes as it does after a click.
    Form->Game().Options.PlayWithPC = true;
    Key(Qt::Key_Right);
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Form->Game().Board[5].Content, TContent::X);
    EXPECT_EQ(Form->Game().CellsOf(TContent::O).size(), 2u);
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::X);
}

// Along the bar the arrows pass by the buttons out of sight; Return presses
// the button as a click does, with the bar's sound.
TEST_F(KeyboardTest, TheBarsButtonsPressFromTheKeyboard)
{
    Tab();
    Key(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), &Form->ButtonBox());
    Key(Qt::Key_Right);
    EXPECT_EQ(Form->ButtonBox().FocusedButton(), 0) << "the others are out of sight";
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(Form->ButtonBox().MenuExpanded());
    EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("interact.wav")});
    Clock->Advance(20 * 16);

    Form->Game().Board[4].Content = TContent::X;
    Key(Qt::Key_Right);
    EXPECT_EQ(Form->ButtonBox().FocusedButton(), 1);
    Key(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(Form->Game().BoardEmpty()) << "a new game";

    // Closing the menu takes the keyboard back to the menu button.
    Key(Qt::Key_Left);
    Key(Qt::Key_Return, QStringLiteral("\r"));
    Key(Qt::Key_Right);
    Clock->Advance(20 * 16);
    EXPECT_EQ(Form->ButtonBox().FocusedButton(), 0);
}

// The letter keys act wherever the focus is; the strip's buttons press with
// Return or Space.
TEST_F(KeyboardTest, LetterKeysActWhereverTheFocusIsAndTheStripPresses)
{
    for (int stops = 0; stops < 5; ++stops) {
        SCOPED_TRACE(stops);
        Form->Game().Board[2].Content = TContent::O;
        Key(Qt::Key_N, QStringLiteral("n"));
        EXPECT_TRUE(Form->Game().BoardEmpty()) << "a new game";
        Tab();
    }

    Form->MenuBar().FixUI().SetEnabled(false);
    Tab(2); // from the bar round by the board to the full-screen button
    ASSERT_EQ(QApplication::focusWidget(), Form->MenuBar().CPanel5);
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(Form->Fullscreen());
    // The strip hides in full screen: the keyboard goes on on the board,
    // and Escape, as the button's tooltip says, leaves full screen.
    EXPECT_EQ(QApplication::focusWidget(), &Form->DrawBox());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Form->Fullscreen());
}

// The mark shows on the keyboard's cell, button or strip button while the
// keyboard is in use, and goes as soon as the pointer moves.
TEST_F(KeyboardTest, TheFocusMarkShowsOnlyWhileTheKeyboardIsInUse)
{
    const QRgb unmarked = CellMark(Shot(), 4);
    ASSERT_NE(unmarked, MarkColour);
    Tab();
    EXPECT_EQ(CellMark(Shot(), 4), MarkColour);
    EXPECT_NE(CellMark(Shot(), 3), MarkColour);
    Key(Qt::Key_Left);
    EXPECT_EQ(CellMark(Shot(), 3), MarkColour);
    EXPECT_NE(CellMark(Shot(), 4), MarkColour);

    PointerMove(QPoint(5, 300));
    EXPECT_FALSE(Form->KeyboardUse().InUse());
    EXPECT_NE(CellMark(Shot(), 3), MarkColour) << "gone with the pointer";

    // The strip's button takes the look it has under the pointer.
    Tab();
    Ferrow::CPanel &fullScreen = *Form->MenuBar().CPanel5;
    EXPECT_FALSE(fullScreen.ParentBackground());
    EXPECT_EQ(fullScreen.Color(), RGB(128, 128, 128));
    PointerMove(QPoint(8, 320));
    EXPECT_TRUE(fullScreen.ParentBackground());

    // The bar's button gets a ring just outside it.
    Tab(3);
    ASSERT_EQ(QApplication::focusWidget(), &Form->ButtonBox());
    const TRect menu = Form->ButtonBox().ButtonRects()[0];
    EXPECT_EQ(At(Shot(), Form->ButtonBox(), menu.Left - 3, (menu.Top + menu.Bottom) / 2), MarkColour);
}

// Resting over a button shows what it is, with its key where it has one;
// the difficulty's shows its level's record.
TEST_F(KeyboardTest, ButtonsHaveToolTips)
{
    Form->Game().Record.Levels[2] = TLevelRecord{3, 1, 5};
    Form->Game().Options.Difficulty = 2;
    const struct {
        int button;
        QString tip;
    } bar[] = {
        {0, QStringLiteral("Menu: S saves the game, L loads it, V reviews the game, T shows what each cell gives, "
                           "Ctrl+Z takes back a move, Ctrl+C copies the game, Ctrl+V pastes one, F1 shows every key")},
        {1, QStringLiteral("New game (N)")},
        {2, QStringLiteral("Settings")},
        {5, QStringLiteral("Hint (H)")},
        {6, QStringLiteral("Computer move (A)")},
        {4, QStringLiteral("Opponent: person")},
        {7, QStringLiteral("Difficulty: Beginner — you 3 · computer 1 · draws 5")},
    };
    for (const auto &b : bar)
        EXPECT_EQ(Form->ButtonBox().ButtonToolTip(b.button), b.tip);

    // Shown where the pointer rests on a button in sight, and nowhere else.
    const TRect menu = Form->ButtonBox().ButtonRects()[0];
    const QPoint onMenu(menu.Left + 5, menu.Top + 5);
    QHelpEvent help(QEvent::ToolTip, onMenu, Form->ButtonBox().mapToGlobal(onMenu));
    QApplication::sendEvent(&Form->ButtonBox(), &help);
    EXPECT_EQ(QToolTip::text(), Form->ButtonBox().ButtonToolTip(0));
    const TRect sunk = Form->ButtonBox().ButtonRects()[1];
    const QPoint onSunk(sunk.Left + 5, sunk.Top + 5);
    QHelpEvent hidden(QEvent::ToolTip, onSunk, Form->ButtonBox().mapToGlobal(onSunk));
    QApplication::sendEvent(&Form->ButtonBox(), &hidden);
    EXPECT_NE(QToolTip::text(), Form->ButtonBox().ButtonToolTip(1)) << "a button out of sight shows none";

    const TTitleStrip &strip = Form->MenuBar();
    EXPECT_EQ(strip.CPanel5->toolTip(), QStringLiteral("Full screen (F11)"));
    EXPECT_EQ(strip.CPanel4->toolTip(), QStringLiteral("Minimise"));
    EXPECT_EQ(strip.CPanel1->toolTip(), QStringLiteral("Close"));
}
