// Taking moves back and putting them back, as scripts of what the player
// does, against the computer at the hard level and between two people.

#include "game/SaveGame.h"
#include "tests/game/GameFixture.h"

#include <sstream>

namespace {

class History : public GameFixture {
protected:
    // Loads a position as the player's "l" does: the moves start from it.
    void LoadPosition(const std::string &cells, TContent turn)
    {
        SetBoard(cells);
        Game.CurrentTurn = turn;
        Game.SaveGame();
        Game.NewGame();
        Game.LoadGame();
        Services.Calls.clear();
    }

    // Runs a script of steps separated by blanks:
    //   p<cell>  the player's move      a  the computer's move on request
    //   u        take back (Ctrl+Z)     r  put back (Ctrl+Y)
    //   n        new game               s  save   l  load
    //   h        a hint
    void Run(const std::string &script)
    {
        std::istringstream steps(script);
        std::string step;
        while (steps >> step) {
            switch (step[0]) {
            case 'p': Game.PlayerMove(std::stoi(step.substr(1))); break;
            case 'a': Game.ComputerMove(); break;
            case 'u': Game.TakeBack(); break;
            case 'r': Game.PutBack(); break;
            case 'n': Game.NewGame(); break;
            case 's': Game.SaveGame(); break;
            case 'l': Game.LoadGame(); break;
            case 'h': Game.HighlightedCell = Game.CalculateBestMove(Game.CurrentTurn, TGame::HardestLevel); break;
            default: FAIL() << "unknown step " << step;
            }
        }
    }
};

struct THistoryCase {
    const char *Name;
    bool AgainstComputer;
    const char *Script;
    const char *Board;     // after the script
    TContent Turn;         // the side to move then
    const char *Banner;    // the last notification, or ""
};

TEST_F(History, TakeBackAndPutBack)
{
    const THistoryCase cases[] = {
        // The computer's reply goes with the player's move: the player has
        // the board they had, and is to move.
        {"reply and move", true, "p0 u", ".........", TContent::X, ""},
        {"put back both", true, "p0 u r", "X...O....", TContent::X, ""},
        {"two rounds, one back", true, "p0 p8 u", "X...O....", TContent::X, ""},
        {"two rounds, both back and one put back", true, "p0 p8 u u r", "X...O....", TContent::X, ""},
        {"the computer opened the game", true, "a u", ".........", TContent::X, ""},
        // Between two people one move at a time.
        {"one move", false, "p0 p4 u", "X........", TContent::O, ""},
        {"every move", false, "p0 p4 u u", ".........", TContent::X, ""},
        {"one put back", false, "p0 p4 u u r", "X........", TContent::O, ""},
        {"a computer move on request is one move", false, "p0 a u", "X........", TContent::O, ""},
        // What was taken back comes back only until a new move is made.
        {"a new move ends put back", false, "p0 p4 u p8 r", "X.......O", TContent::X, "Nothing to put back."},
        {"nothing yet", true, "u", ".........", TContent::X, "Nothing to take back."},
        {"all taken back", false, "p0 u u", ".........", TContent::X, "Nothing to take back."},
        {"nothing to put back", true, "p0 r", "X...O....", TContent::X, "Nothing to put back."},
        {"everything put back", false, "p0 u r r", "X........", TContent::O, "Nothing to put back."},
        // A new game and a load start afresh.
        {"after a new game", false, "p0 n u", ".........", TContent::X, "Nothing to take back."},
        {"after a load", false, "p0 s p4 l u", "X........", TContent::O, "Nothing to take back."},
        {"after a load, the moves since", false, "p0 s p4 l p8 u", "X........", TContent::O, "Game loaded!"},
    };
    for (const THistoryCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Game.Options.PlayWithPC = c.AgainstComputer;
        Game.NewGame();
        Services.Calls.clear();
        Run(c.Script);
        EXPECT_EQ(BoardText(Game), c.Board);
        EXPECT_EQ(Game.CurrentTurn, c.Turn);
        EXPECT_TRUE(Game.GameActive);
        const std::vector<std::string> banners = Services.Notifications();
        EXPECT_EQ(banners.empty() ? "" : banners.back(), std::string(c.Banner));
    }
}

TEST_F(History, TakeBackRedrawsWithoutTheHint)
{
    Game.Options.PlayWithPC = false;
    Run("p0 h");
    ASSERT_NE(Game.HighlightedCell, -1);
    Services.Calls.clear();
    Run("u");
    EXPECT_EQ(Game.HighlightedCell, -1);
    EXPECT_EQ(Services.Calls, std::vector<std::string>{"RedrawAll"});
}

// X at 0 and 1, O blocks at 2 and then wins on the diagonal 2-4-6 after X
// wanders off to 3: the hard level's answers are forced here.
constexpr const char *LostGame = "p0 p1 p3";

TEST_F(History, TakeBackFromTheEndOfGameDialogReopensTheGameBeforeTheLastMove)
{
    struct Case {
        const char *Name;
        bool AgainstComputer;
        const char *Start; // the position loaded first
        const char *Script;
        const char *Board; // when the dialog has closed
        TContent Turn;
    };
    const Case cases[] = {
        // The computer's winning move and the player's move before it.
        {"lost to the computer", true, ".........", LostGame, "XXO.O....", TContent::X},
        // The player's own winning move.
        {"beat the computer", true, "XX.OO....", "p2", "XX.OO....", TContent::X},
        {"between two people", false, ".........", "p0 p3 p1 p4 p2", "XX.OO....", TContent::X},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Game.Options.PlayWithPC = c.AgainstComputer;
        LoadPosition(c.Start, TContent::X);
        Services.Ends.clear();
        Services.DialogResults = {TGameServices::TakeBackResult};
        Run(c.Script);
        ASSERT_EQ(Services.Ends.size(), 1u);
        EXPECT_EQ(BoardText(Game), c.Board);
        EXPECT_EQ(Game.CurrentTurn, c.Turn);
        EXPECT_TRUE(Game.GameActive);
        EXPECT_EQ(Game.WinningLine(), -1) << "the winning line goes with its move";
        EXPECT_EQ(Services.Count("CloseMainWindow"), 0);
        EXPECT_EQ(Game.Record, TGameRecord{}) << "a game taken back is not counted";
    }
}

TEST_F(History, TheComputerDoesNotAnswerTheMoveTakenBackInTheDialog)
{
    // The player's own move ended the game; taken back, the board waits for
    // the player, whose next move the computer answers again.
    LoadPosition("XX.OO....", TContent::X);
    Services.DialogResults = {TGameServices::TakeBackResult};
    Run("p2");
    EXPECT_EQ(BoardText(Game), "XX.OO....") << "no answer to the move taken back";
    EXPECT_TRUE(Game.GameFinished);
    Services.DialogResults = {TGameServices::TakeBackResult};
    Run("p8");
    EXPECT_EQ(BoardText(Game), "XX.OO....") << "O's winning answer goes with the move before it";
    ASSERT_EQ(Services.Ends.size(), 2u);
    EXPECT_EQ(Services.Ends[1].Result.Winner, TContent::O);
}

TEST_F(History, PuttingBackTheLastMoveEndsTheGameAgain)
{
    Game.Options.PlayWithPC = false;
    Services.DialogResults = {TGameServices::TakeBackResult, TGameServices::PlayAgainResult};
    Run("p0 p3 p1 p4 p2 r");
    ASSERT_EQ(Services.Ends.size(), 2u);
    EXPECT_EQ(Services.Ends[1].Result.Winner, TContent::X);
    EXPECT_EQ(BoardText(Game), ".........") << "played again";
    EXPECT_EQ(Game.Record.People.XWins, 1u) << "counted once, when the player left the second dialog";
}

TEST_F(History, MovesRememberWhoChoseThem)
{
    Game.Options.Difficulty = 2;
    Run("p0");
    const std::vector<TMove> moves = Game.Moves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], (TMove{TContent::X, 0, false, 0}));
    EXPECT_EQ(moves[1].Side, TContent::O);
    EXPECT_TRUE(moves[1].ByComputer);
    EXPECT_EQ(moves[1].Level, 2);
}

} // namespace
