// The end of a game as the player sees it: the line that won glows across
// its cells on the board behind the end-of-game dialog, after a short pause
// with animations on and at once without; a draw marks nothing; a new game
// clears the line.

#include "WindowFixture.h"

#include "dialogs/WinUI.h"
#include "platform/Forms.h"

#include <QAccessible>
#include <QImage>
#include <QTimer>

namespace {

class WinningLineTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
    }

    // The board view as the window shows it.
    QImage Board() const { return Form->grab(Form->DrawBox().geometry()).toImage(); }
    // Half-way between two cells' centres, in the board view.
    QRgb Between(const QImage &board, int a, int b) const
    {
        const TPoint p = CellCentre(a), q = CellCentre(b);
        return board.pixel((p.X + q.X) / 2, (p.Y + q.Y) / 2);
    }
    void Play(std::initializer_list<int> cells)
    {
        for (int cell : cells)
            Form->DrawBox().PressCell(cell);
    }
};

bool Golden(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 160 && qBlue(p) < qGreen(p);
}

} // namespace

// X completes the top row: while the dialog is open the row glows, where
// just before the winning move it did not; the game begun by "Play again"
// shows no line.
TEST_F(WinningLineTest, TheWinningLineGlowsBehindTheDialogUntilANewGame)
{
    Play({0, 3, 1, 4});
    const QImage before = Board();
    ASSERT_FALSE(Golden(Between(before, 0, 1)));
    QImage behindDialog;
    Modals->BeforeAnswer = [&](QWidget &) { behindDialog = Board(); };
    Play({2});
    ASSERT_EQ(Modals->Titles, QStringList{QStringLiteral("X has won!")});
    EXPECT_TRUE(Golden(Between(behindDialog, 0, 1)));
    EXPECT_TRUE(Golden(Between(behindDialog, 1, 2)));
    EXPECT_FALSE(Golden(Between(behindDialog, 3, 4))) << "the row below is not marked";
    EXPECT_FALSE(Golden(Between(Board(), 0, 1))) << "a new game clears it";
}

// With animations on, the board and its line show for a moment before the
// dialog covers them; without, the dialog comes at once. A draw marks nothing.
TEST_F(WinningLineTest, APauseWithAnimationsOnAndNoLineForADraw)
{
    struct TCase {
        const char *Name;
        bool Animations;
        std::initializer_list<int> Moves;
        std::vector<int> Waits;
        bool Line;
    };
    const TCase cases[] = {
        {"won, animations on", true, {0, 3, 1, 4, 2}, {600}, true},
        {"won, animations off", false, {0, 3, 1, 4, 2}, {}, true},
        {"drawn", true, {0, 1, 2, 4, 3, 5, 7, 6, 8}, {600}, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Form->SettingsVariables().EnableAnimations = c.Animations;
        Waits.clear();
        bool lineAtPause = false;
        SetSleepHandler([&](int ms) {
            Waits.push_back(ms);
            lineAtPause = Form->Game().WinningLine() != -1 && Golden(Between(Board(), 0, 1));
        });
        int waitsAtDialog = -1;
        Modals->BeforeAnswer = [&](QWidget &) { waitsAtDialog = static_cast<int>(Waits.size()); };
        Play(c.Moves);
        EXPECT_EQ(Waits, c.Waits);
        EXPECT_EQ(waitsAtDialog, static_cast<int>(c.Waits.size())) << "the pause comes before the dialog";
        if (c.Animations) {
            EXPECT_EQ(lineAtPause, c.Line) << "the line is on screen during the pause";
        }
    }
}

// The pause holds the game, not the window: during it screen readers'
// questions are answered and the board repaints, while a press waits until
// the pause is over; the dialog comes once the pause has run its time.
TEST_F(WinningLineTest, ThePauseKeepsTheWindowAnsweringAndHoldsInput)
{
    SetSleepHandler({}); // the real pause, stepped by the test clock
    Form->SettingsVariables().EnableAnimations = true;
    Play({0, 3, 1, 4});
    bool held = false;
    QString cellName;
    bool pressWaited = false;
    qint64 pauseStart = -1;
    QTimer::singleShot(0, [&] {
        held = InputHeld();
        pauseStart = Clock->NowMs();
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&Form->DrawBox());
        ASSERT_NE(board, nullptr);
        cellName = board->child(2)->text(QAccessible::Name);
        board->child(5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        pressWaited = Form->Game().Board[5].Content == TContent::Empty;
        Clock->Advance(TGameSession::EndOfGamePauseMs - 1);
        EXPECT_TRUE(InputHeld()) << "not over a millisecond early";
        Clock->Advance(1);
    });
    qint64 dialogAt = -1;
    Modals->BeforeAnswer = [&](QWidget &) { dialogAt = Clock->NowMs(); };
    Play({2});
    EXPECT_TRUE(held);
    EXPECT_EQ(cellName, QStringLiteral("Top right, X"));
    EXPECT_TRUE(pressWaited) << "a press during the pause did not act during it";
    EXPECT_EQ(dialogAt - pauseStart, TGameSession::EndOfGamePauseMs);
    EXPECT_FALSE(InputHeld());
}
