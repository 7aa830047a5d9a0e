// What a player sees of the game's course: whose turn it is, or that the
// game is over and who won, through a whole game; in full screen on the
// board's own surface; and the mark on the computer's last move.

#include "WindowFixture.h"

#include "dialogs/WinUI.h"
#include "platform/Arith.h"
#include "tests/support/Colours.h"

#include <QApplication>
#include <QKeyEvent>

#include <functional>

namespace {

class TurnAndLastMoveTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        StartWindow();
        Modals = std::make_unique<TModalAnswerer>([this](const QString &) { return Answer; });
        Modals->BeforeAnswer = [this](QWidget &dialog) {
            TurnBehindDialog = Turn();
            if (TakeBackInDialog) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
                QApplication::sendEvent(qobject_cast<TWinForm *>(&dialog)->CButton1, &press);
            }
        };
    }

    QString Turn() const { return Form->MenuBar().TurnLabel->Caption(); }
    void Play(std::initializer_list<int> cells)
    {
        for (int cell : cells)
            Form->DrawBox().PressCell(cell);
    }
    void SetBoard(const char *cells, TContent turn)
    {
        for (std::size_t i = 0; i < CellCount; ++i)
            Form->Game().Board[i].Content =
                cells[i] == 'X' ? TContent::X : cells[i] == 'O' ? TContent::O : TContent::Empty;
        Form->Game().CurrentTurn = turn;
    }
    QImage Shot() const { return Form->DrawBox().grab().toImage(); }

    // How the end-of-game dialog is answered: 1 plays again; Ctrl+Z takes
    // back the move that ended the game.
    int Answer = 1;
    bool TakeBackInDialog = false;
    QString TurnBehindDialog;
};

} // namespace

// The title strip says whose turn it is while a game goes on, and that it is
// over, with who won, from its last move until a new game, a take-back or a
// load brings a game on again.
TEST_F(TurnAndLastMoveTest, TheTurnTextFollowsAWholeGame)
{
    struct Step {
        const char *Name;
        std::function<void()> Act;
        QString Turn;
        QString BehindDialog; // empty: no dialog
    };
    const Step steps[] = {
        {"at start", [] {}, QStringLiteral("X to move"), {}},
        {"the computer's reply", [this] { Play({0}); }, QStringLiteral("X to move"), {}},
        // X at 0 and 1, O blocks at 2; X goes to 3 and O wins on 2-4-6;
        // Ctrl+Z in the dialog takes it back.
        {"a loss, taken back",
         [this] {
             TakeBackInDialog = true;
             Play({1, 3});
             TakeBackInDialog = false;
         },
         QStringLiteral("X to move"), QStringLiteral("Game over — O won")},
        {"a new game", [this] { Form->FormKeyPress(QLatin1Char('n')); }, QStringLiteral("X to move"), {}},
        {"a win, then play again",
         [this] {
             Form->Game().Options.PlayWithPC = false;
             Play({0, 3, 1, 4, 2});
         },
         QStringLiteral("X to move"), QStringLiteral("Game over — X won")},
        {"between two people, O's turn", [this] { Play({0}); }, QStringLiteral("O to move"), {}},
        {"a draw, taken back",
         [this] {
             TakeBackInDialog = true;
             Play({1, 2, 4, 3, 5, 7, 6, 8});
             TakeBackInDialog = false;
         },
         QStringLiteral("X to move"), QStringLiteral("Game over — a draw")},
        {"a finished board loaded",
         [this] {
             SetBoard("XXXOO....", TContent::O);
             Form->SaveGame();
             Form->FormKeyPress(QLatin1Char('n'));
             Form->LoadGame();
         },
         QStringLiteral("Game over — X won"), {}},
        {"a game loaded", [this] {
             SetBoard("XO.......", TContent::X);
             Form->SaveGame();
             Form->LoadGame();
         },
         QStringLiteral("X to move"), {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.Name);
        TurnBehindDialog.clear();
        step.Act();
        EXPECT_EQ(TurnBehindDialog, step.BehindDialog);
        EXPECT_EQ(Turn(), step.Turn);
    }
}

// In full screen, where the strip is hidden, the board shows whose turn it
// is on its own surface: small, at the bottom right, over no cell; in a
// window it shows nothing there.
TEST_F(TurnAndLastMoveTest, InFullScreenTheBoardShowsWhoseTurnItIs)
{
    TBoardView &board = Form->DrawBox();
    EXPECT_TRUE(board.TurnText().isEmpty());

    Form->MenuBar().FixUI().SetEnabled(false);
    Form->ToggleFullscreen();
    ProcessPaints();
    EXPECT_EQ(board.TurnText(), QStringLiteral("X to move"));
    Shot(); // drawn at the full-screen size
    const TRect plate = board.TurnTextRect();
    ASSERT_FALSE(plate.IsEmpty());
    EXPECT_LE(plate.Right, board.width());
    EXPECT_LE(plate.Bottom, board.height());
    EXPECT_LT(plate.Height(), board.height() / 10) << "small";
    for (int cell = 0; cell < static_cast<int>(CellCount); ++cell) {
        const TRect r = board.CellBounds(cell);
        EXPECT_TRUE(plate.Top >= r.Bottom || plate.Left >= r.Right) << "over cell " << cell;
    }
    // White letters on a dark plate.
    const QImage shot = Shot();
    int white = 0;
    for (int y = plate.Top; y < plate.Bottom; ++y)
        for (int x = plate.Left; x < plate.Right; ++x)
            white += qGray(shot.pixel(x, y)) > 200 ? 1 : 0;
    EXPECT_GT(white, 20);
    EXPECT_LT(qGray(shot.pixel(plate.Left + 1, plate.Top + 1)), 60);

    Form->DrawBox().PressCell(4);
    EXPECT_EQ(board.TurnText(), Turn());
    Form->ToggleFullscreen();
    EXPECT_TRUE(board.TurnText().isEmpty());
    Shot();
    EXPECT_TRUE(board.TurnTextRect().IsEmpty());
}

// The computer's last mark carries a white dot ringed in black in its
// cell's corner, until the player's next move; the player's own marks never
// do, nor does the hint's mark look like it.
TEST_F(TurnAndLastMoveTest, TheComputersLastMoveIsMarkedUntilThePlayerMoves)
{
    TBoardView &board = Form->DrawBox();
    const auto dotAt = [&board](int cell) {
        const TRect r = board.CellBounds(cell);
        const int32_t dot = static_cast<int32_t>(Round(r.Width() * 0.11));
        return QPoint(r.Right - dot - 2, r.Bottom - dot - 2);
    };
    const auto dotShown = [&](int cell) {
        ProcessPaints();
        const QImage shot = Shot();
        const QPoint at = dotAt(cell);
        const int ring = static_cast<int>(Round(board.CellBounds(cell).Width() * 0.11)) / 2 + 1;
        return QColor(shot.pixel(at)).rgb() == qRgb(255, 255, 255) && qGray(shot.pixel(at.x() - ring, at.y())) < 40;
    };

    Play({0}); // the hard level answers a corner in the centre
    ASSERT_EQ(Form->Game().Board[4].Content, TContent::O);

    EXPECT_EQ(board.LastMoveMarkCell(), 4);
    EXPECT_TRUE(dotShown(4));
    EXPECT_FALSE(dotShown(0)) << "the player's own mark";

    Play({1}); // O blocks at 2
    EXPECT_EQ(board.LastMoveMarkCell(), 2);
    EXPECT_TRUE(dotShown(2));
    EXPECT_FALSE(dotShown(4));

    // Between two people the computer's move asked with "a" is marked, and
    // the player's next move takes the mark away.
    Form->Game().Options.PlayWithPC = false;
    Form->FormKeyPress(QLatin1Char('a'));
    const int32_t asked = Form->Game().Moves().back().Cell;
    EXPECT_EQ(board.LastMoveMarkCell(), asked);
    EXPECT_TRUE(dotShown(asked));
    const int32_t next = Form->Game().Board[5].Content == TContent::Empty ? 5 : 6;
    Play({next});
    EXPECT_EQ(board.LastMoveMarkCell(), -1);
    EXPECT_FALSE(dotShown(asked));

    // The hint's green over a cell is no dot.
    board.ShowHighlight(8);
    EXPECT_FALSE(dotShown(8));
    // Nothing after a new game.
    Form->FormKeyPress(QLatin1Char('n'));
    EXPECT_EQ(board.LastMoveMarkCell(), -1);
}
