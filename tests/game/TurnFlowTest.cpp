// The player's move, the computer's move, the end of a turn and of a game,
// checked through the board, the state and the calls the window receives.

#include "tests/game/GameFixture.h"
#include "platform/Sleep.h"

#include <functional>
#include <utility>

namespace {

using Calls = std::vector<std::string>;

class TurnFlow : public GameFixture {
protected:
    void Click(int32_t cell) { Game.PlayerMove(cell); }
};

// A blocking wait the game asked for, and the board as it stood then.
using TWait = std::pair<int, std::string>;

// Takes the game's waits for its lifetime, returning at once.
class TWaitRecorder {
public:
    explicit TWaitRecorder(const TGame &game)
        : FPrevious(SetSleepHandler([this, &game](int ms) { Waits.emplace_back(ms, BoardText(game)); }))
    {
    }
    ~TWaitRecorder() { SetSleepHandler(FPrevious); }
    TWaitRecorder(const TWaitRecorder &) = delete;
    TWaitRecorder &operator=(const TWaitRecorder &) = delete;

    std::vector<TWait> Waits;

private:
    TSleepHandler FPrevious;
};

} // namespace

TEST_F(TurnFlow, PlayerMoveIsAnsweredAndBothMarksAppearTogether)
{
    Click(0);
    // X in a corner: the hard level answers in the centre.
    EXPECT_EQ(BoardText(Game), "X...O....");
    EXPECT_EQ(Game.CurrentTurn, TContent::X);
    EXPECT_FALSE(Game.GameFinished);
    // One EndTurn for each side, each invalidating; the picture is rebuilt
    // once, after the answer.
    EXPECT_EQ(Services.Calls,
              (Calls{"PlaySoundEffect(click.wav)", "InvalidateBoard", "InvalidateBoard", "RenderBoard", "InvalidateBoard"}));
}

TEST_F(TurnFlow, WithoutTheComputerTwoPeopleAlternate)
{
    Game.Options.PlayWithPC = false;
    Click(4);
    Click(0);
    Click(8);
    EXPECT_EQ(BoardText(Game), "O...X...X");
    EXPECT_EQ(Game.CurrentTurn, TContent::O);
    EXPECT_EQ(Services.Sounds(), (std::vector<std::string>{"click.wav", "click.wav", "click.wav"}));
}

TEST_F(TurnFlow, RefusedClicksChangeNothing)
{
    SetBoard("X...O....");
    struct Case {
        const char *name;
        bool active;
        int32_t hovered;
        Calls expected;
    };
    for (const Case &c : {
             Case{"occupied", true, 4, Calls{"ShowNotification(You cannot place on that cell!)", "InvalidateBoard"}},
             Case{"no cell", true, -1, Calls{"InvalidateBoard"}},
             Case{"an index outside the board", true, 9, Calls{"InvalidateBoard"}},
             Case{"game not active", false, 2, Calls{}},
         }) {
        Services.Calls.clear();
        Game.GameActive = c.active;
        Click(c.hovered);
        EXPECT_EQ(Services.Calls, c.expected) << c.name;
        EXPECT_EQ(BoardText(Game), "X...O....") << c.name;
        EXPECT_EQ(Game.CurrentTurn, TContent::X) << c.name;
        EXPECT_FALSE(Game.GameFinished) << c.name;
    }
}

TEST_F(TurnFlow, WinningMoveEndsTheGameAndTheComputerDoesNotAnswer)
{
    SetBoard("XX.OO....");
    Services.WhileDialogOpen = [this] {
        // The last mark is on the board and the turn has already passed.
        EXPECT_EQ(BoardText(Game), "XXXOO....");
        EXPECT_EQ(Game.CurrentTurn, TContent::O);
        EXPECT_FALSE(Game.GameActive);
        EXPECT_TRUE(Game.GameFinished);
    };
    Services.DialogResults = {TGameServices::CloseResult};
    Click(2);

    EXPECT_EQ(Services.Calls, (Calls{"PlaySoundEffect(click.wav)", "RedrawAll", "PlaySoundEffect(win.wav)",
                                     "ShowEndGameDialog(X has won!)", "CloseMainWindow", "InvalidateBoard",
                                     "RenderBoard", "InvalidateBoard"}));
    EXPECT_EQ(BoardText(Game), "XXXOO....") << "no O placed after the game ended";
    EXPECT_FALSE(Game.GameActive);
}

TEST_F(TurnFlow, LastMarkDecidesBetweenDrawAndWin)
{
    struct Case {
        const char *board;
        int32_t cell;
        TContent turn;
        const char *title;
    };
    for (const Case &c : {
             Case{"XOXXOOOX.", 8, TContent::X, "It's a Draw!"},
             // The ninth mark completes a line and fills the board: a win.
             Case{"XOOOXXXO.", 8, TContent::X, "X has won!"},
             Case{"XX.OO.X..", 5, TContent::O, "O has won!"},
         }) {
        SetBoard(c.board);
        Game.CurrentTurn = c.turn;
        Game.GameActive = true;
        Services.Calls.clear();
        Click(c.cell);
        EXPECT_EQ(Services.ArgumentsOf("ShowEndGameDialog"), std::vector<std::string>{c.title}) << c.board;
        EXPECT_EQ(Services.Sounds(), (std::vector<std::string>{"click.wav", "win.wav"})) << c.board;
        EXPECT_EQ(Services.Count("CloseMainWindow"), 1) << c.board;
    }
}

TEST_F(TurnFlow, DialogResultDecidesBetweenNewGameAndClosing)
{
    struct Case {
        int result;
        bool newGame;
    };
    for (const Case &c : {Case{1, true}, Case{8, false}, Case{2, false}, Case{0, false}, Case{-1, false}}) {
        SetBoard("XOXXOOOX.");
        Game.GameActive = false;
        Services.Calls.clear();
        Services.DialogResults = {c.result};
        Game.EndGame(TContent::Empty);
        EXPECT_EQ(Services.Count("RedrawAll"), c.newGame ? 1 : 0) << c.result;
        EXPECT_EQ(Services.Count("CloseMainWindow"), c.newGame ? 0 : 1) << c.result;
        EXPECT_EQ(BoardText(Game), c.newGame ? "........." : "XOXXOOOX.") << c.result;
        EXPECT_EQ(Game.GameActive, c.newGame) << c.result;
        EXPECT_TRUE(Game.GameFinished) << c.result;
    }
}

TEST_F(TurnFlow, PlayAgainWaitsForThePlayerBeforeTheComputerMoves)
{
    SetBoard("XX.OO....");
    Services.DialogResults = {TGameServices::PlayAgainResult};
    Click(2);

    // Fresh board, X to move, and no answer to the click that ended the old game.
    EXPECT_EQ(BoardText(Game), ".........");
    EXPECT_EQ(Game.CurrentTurn, TContent::X);
    EXPECT_TRUE(Game.GameActive);
    EXPECT_TRUE(Game.GameFinished);
    EXPECT_EQ(Services.Count("CloseMainWindow"), 0);

    // The player's next move clears the flag and is answered again.
    Click(0);
    EXPECT_EQ(BoardText(Game), "X...O....");
    EXPECT_FALSE(Game.GameFinished);
}

TEST_F(TurnFlow, ComputerMoveOnRequestPlaysTheSideToMove)
{
    Game.Options.PlayWithPC = false;
    Game.ComputerMove();
    EXPECT_EQ(Game.CellsOf(TContent::X).size(), 1u);
    EXPECT_EQ(Game.CellsOf(TContent::O).size(), 0u);
    EXPECT_EQ(Game.CurrentTurn, TContent::O);

    Game.ComputerMove();
    EXPECT_EQ(Game.CellsOf(TContent::X).size(), 1u);
    EXPECT_EQ(Game.CellsOf(TContent::O).size(), 1u);
    EXPECT_EQ(Game.CurrentTurn, TContent::X);
    EXPECT_EQ(Services.Sounds(), std::vector<std::string>{}) << "the computer's move makes no sound of its own";
}

TEST_F(TurnFlow, ComputerMoveOnAFullBoardPlacesNothing)
{
    SetBoard("XOXXOOOXX");
    Game.CurrentTurn = TContent::O;
    Game.ComputerMove();
    EXPECT_EQ(BoardText(Game), "XOXXOOOXX");
    EXPECT_EQ(Game.CurrentTurn, TContent::O);
    EXPECT_TRUE(Services.Calls.empty());
}

TEST_F(TurnFlow, AForeignSideIsNeitherSwitchedNorWritten)
{
    // A hand-edited save can leave any byte as the side to move.
    const auto foreign = static_cast<TContent>(5);
    SetBoard("X.O......");
    Game.CurrentTurn = foreign;
    Game.Options.PlayWithPC = false;

    Click(4); // the player's mark for a foreign side writes Empty
    EXPECT_EQ(BoardText(Game), "X.O......");
    EXPECT_EQ(Game.CurrentTurn, foreign);

    Game.ComputerMove();
    EXPECT_EQ(BoardText(Game), "X.O......");
    EXPECT_EQ(Game.CurrentTurn, foreign);
}

TEST_F(TurnFlow, LoadedFinishedPositionIsAnnouncedAtTheNextEndOfTurn)
{
    // Two lines complete at once, as a hand-made save may hold: the first in
    // table order names the winner.
    SetBoard("OOOXXX...");
    Game.EndTurn();
    EXPECT_EQ(Services.ArgumentsOf("ShowEndGameDialog"), std::vector<std::string>{"O has won!"});
}

TEST_F(TurnFlow, TheComputerWaitsItsDelayBeforeItsMarkAndOnlyWhenItMoves)
{
    struct Case {
        const char *name;
        const char *board;
        int delay;
        std::function<void()> move;
        std::vector<TWait> waits; // each with the board as it stood then
        const char *after;
    };
    const auto click = [this](int32_t cell) { return [this, cell] { Click(cell); }; };
    const auto computer = [this] { Game.ComputerMove(); };
    const Case cases[] = {
        {"answer to the player", ".........", 200, click(0), {{200, "X........"}}, "X...O...."},
        {"another delay", ".........", 37, click(0), {{37, "X........"}}, "X...O...."},
        {"no empty cell", "XOXXOOOXX", 200, computer, {}, "XOXXOOOXX"},
        {"the player's move ended the game", "XX.OO....", 200, click(2), {}, "XXXOO...."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.board);
        Game.CurrentTurn = TContent::X;
        Game.GameActive = true;
        Game.ComputerDelayMs = c.delay;
        TWaitRecorder recorder(Game);
        c.move();
        EXPECT_EQ(recorder.Waits, c.waits);
        EXPECT_EQ(BoardText(Game), c.after);
    }
}
