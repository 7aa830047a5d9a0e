// Board, state and the win scan.

#include "tests/game/GameFixture.h"

// Builds a game by hand rather than through the fixture, so that the single RedrawAll from NewGame
// is seen and the defaults are checked as they come from construction: X moves first, no
// highlight, nothing to take back, difficulty 3 and a 200 ms computer delay.
TEST(GameStart, NineEmptyCellsFromTheStart)
{
    TRecordingServices services;
    TGame game(services, 1);
    game.NewGame(); // as at start-up
    EXPECT_EQ(services.Calls, std::vector<std::string>{"RedrawAll"});
    EXPECT_EQ(BoardText(game), ".........");
    EXPECT_EQ(game.CurrentTurn, TContent::X);
    EXPECT_TRUE(game.GameActive);
    EXPECT_FALSE(game.GameFinished);
    EXPECT_EQ(game.HighlightedCell, -1);
    EXPECT_FALSE(game.CanTakeBack());
    EXPECT_TRUE(game.Options.PlayWithPC);
    EXPECT_TRUE(game.Options.EnableHints);
    EXPECT_FALSE(game.Options.ShowCalculations);
    EXPECT_EQ(game.Options.Difficulty, 3);
    EXPECT_EQ(game.ComputerDelayMs, 200);
}

using GameState = GameFixture;

TEST_F(GameState, NewGameMidGameResetsOnlyTheBoardTurnAndActivity)
{
    SetBoard("XO.X.O..7");
    Game.CurrentTurn = TContent::O;
    Game.GameActive = false;
    Game.GameFinished = true;
    Game.HighlightedCell = 4;
    Game.Options = TPlayerOptions{false, false, true, 1};

    // The fixture's constructor has already cleared Services.Calls, so the one RedrawAll expected
    // below can come only from this call.
    Game.NewGame();

    EXPECT_EQ(BoardText(Game), ".........");
    EXPECT_EQ(Game.CurrentTurn, TContent::X);
    EXPECT_TRUE(Game.GameActive);
    // GameFinished, HighlightedCell and Options keep their values across NewGame; only the board,
    // the turn and GameActive go back to their start.
    EXPECT_TRUE(Game.GameFinished);
    EXPECT_EQ(Game.HighlightedCell, 4);
    EXPECT_FALSE(Game.Options.PlayWithPC);
    EXPECT_EQ(Game.Options.Difficulty, 1);
    EXPECT_EQ(Services.Calls, std::vector<std::string>{"RedrawAll"});
}

TEST_F(GameState, EmptyAndFull)
{
    struct Case {
        const char *board;
        bool empty;
        bool full;
    };
    // A foreign byte counts as a filled cell: "7........" is not empty, and "XOXXOOOX9" is full
    // although the 9 belongs to neither side.
    for (const Case &c : {Case{".........", true, false}, Case{"....X....", false, false},
                          Case{"XOXXOOOX.", false, false}, Case{"XOXXOOOXX", false, true},
                          Case{"7........", false, false}, Case{"XOXXOOOX9", false, true}}) {
        SetBoard(c.board);
        EXPECT_EQ(Game.BoardEmpty(), c.empty) << c.board;
        EXPECT_EQ(Game.BoardFull(), c.full) << c.board;
    }
}

TEST_F(GameState, CheckWinnerReportsTheFirstCompleteLine)
{
    struct Case {
        const char *board;
        TContent winner;
    };
    for (const Case &c : {
             // Lines are scanned in table order and the first complete one decides, so "OOOXXX..."
             // gives O even though X also holds a full row.
             Case{".........", TContent::Empty},
             Case{"XOXXOOOXX", TContent::Empty}, // full, no line
             Case{"XXX......", TContent::X},     // each line of the table
             Case{"...OOO...", TContent::O},
             Case{"......XXX", TContent::X},
             Case{"O..O..O..", TContent::O},
             Case{".X..X..X.", TContent::X},
             Case{"..O..O..O", TContent::O},
             Case{"X...X...X", TContent::X},
             Case{"..O.O.O..", TContent::O},
             Case{"OOOXXX...", TContent::O},     // two lines: the top row comes first
             Case{"XXXOOO...", TContent::X},
             Case{"XO.XO.XO.", TContent::X},     // first column before the second
             Case{"777......", TContent::Empty}, // a line of a foreign byte wins for nobody...
             Case{"777OOO...", TContent::O},     // ...and the scan goes on past it
             Case{"XX7......", TContent::Empty},
         }) {
        SetBoard(c.board);
        // Three foreign bytes in a line, or two marks beside one, make no winner, and the scan
        // goes on to the later lines.
        EXPECT_EQ(Game.CheckWinner(), c.winner) << c.board;
    }
}
