// The computer player's rules, reasons and random choices. Random choices are
// checked as distributions over many calls with a fixed seed, never as a
// single outcome.

#include "tests/game/GameFixture.h"

#include <map>
#include <set>

namespace {

const std::string Prefix = "Calculated best move at ";

std::string Report(int32_t cell, const std::string &reason)
{
    return Prefix + std::to_string(cell + 1) + ". The reason: \"" + reason + "\"";
}

class ComputerPlayer : public GameFixture {
protected:
    ComputerPlayer() { Game.Options.ShowCalculations = true; }

    // Frequencies of the chosen cells over many calls on the current board;
    // also checks that every choice is an empty cell and has one report.
    std::map<int32_t, double> Frequencies(TContent side, uint8_t level, int calls = 4000)
    {
        std::map<int32_t, double> counts;
        for (int i = 0; i < calls; ++i) {
            Services.Calls.clear();
            const int32_t cell = Game.CalculateBestMove(side, level);
            EXPECT_GE(cell, 0);
            EXPECT_LE(cell, 8);
            if (cell >= 0 && cell <= 8) {
                EXPECT_EQ(Game.Board[static_cast<std::size_t>(cell)].Content, TContent::Empty);
            }
            EXPECT_EQ(Services.Notifications().size(), 1u);
            counts[cell] += 1.0 / calls;
        }
        return counts;
    }

    // Every reported reason across the calls, without the cell part.
    std::set<std::string> ReasonsOver(TContent side, uint8_t level, int calls = 200)
    {
        std::set<std::string> reasons;
        for (int i = 0; i < calls; ++i) {
            Services.Calls.clear();
            Game.CalculateBestMove(side, level);
            for (const std::string &text : Services.Notifications())
                reasons.insert(text.substr(text.find("The reason: ")));
        }
        return reasons;
    }
};

void ExpectUniform(const std::map<int32_t, double> &frequencies, const std::set<int32_t> &cells)
{
    std::set<int32_t> seen;
    for (const auto &[cell, share] : frequencies) {
        seen.insert(cell);
        EXPECT_NEAR(share, 1.0 / static_cast<double>(cells.size()), 0.03) << "cell " << cell;
    }
    EXPECT_EQ(seen, cells);
}

} // namespace

// Positions whose answer involves no chance: the worked examples and the
// rules they exercise, with the exact notification text.
struct FixedCase {
    const char *name;
    const char *board;
    TContent side;
    std::vector<uint8_t> levels;
    int32_t cell;
    const char *reason;

    friend std::ostream &operator<<(std::ostream &out, const FixedCase &c) { return out << c.name; }
};

class ComputerPlayerFixed : public ComputerPlayer, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(ComputerPlayerFixed, ChoosesTheCellAndReportsWhy)
{
    const FixedCase &c = GetParam();
    SetBoard(c.board);
    for (const uint8_t level : c.levels) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            Game.Random().Seed(seed);
            Services.Calls.clear();
            EXPECT_EQ(Game.CalculateBestMove(c.side, level), c.cell) << "level " << int(level);
            EXPECT_EQ(Services.Calls, std::vector<std::string>{"ShowNotification(" + Report(c.cell, c.reason) + ")"});
            EXPECT_EQ(BoardText(Game), c.board) << "the choice must not touch the board";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ComputerPlayerFixed,
    ::testing::Values(
        FixedCase{"CornerAnsweredInTheCentre", "X........", TContent::O, {1, 2, 3}, 4, "Stop corner strategy"},
        FixedCase{"Block", "XX..O....", TContent::O, {1, 2, 3}, 2, "Found 1 win possibilities for the opponent."},
        // Fork rule passes on corner 2, the corner guard drops 2 and 6, the
        // counter choice takes 1.
        FixedCase{"CornerGuardAndCounter", "X...O...X", TContent::O, {3, 4, 7, 255}, 1,
                  "Found 4 build-able win moves, Removed corner vulnerability, Bonus counter-adversary"},
        FixedCase{"StopTheFork", "..XO...X.", TContent::O, {3}, 1,
                  "Found a double build win move for the adversary, stopping his plans..."},
        FixedCase{"WinBeforeBlock", "XX.OO....", TContent::O, {1, 2, 3, 9}, 5, "Found 1 win chances"},
        FixedCase{"CellCountedTwice", ".OOOX.O.X", TContent::O, {1, 2, 3}, 0, "Found 2 win chances"},
        FixedCase{"MarginAnsweredInTheCentre", ".X.......", TContent::O, {3, 200}, 4, "Stop margin strategy"},
        FixedCase{"DoubleBuild", "O...X...O", TContent::O, {2}, 2,
                  "Found 8 build-able win moves, found duplicate win case. Win guaranteed!"},
        // The double overrides the counter choice; both remarks stay.
        FixedCase{"DoubleOverridesCounter", "O...X...O", TContent::O, {3}, 2,
                  "Found 8 build-able win moves, Bonus counter-adversary, found duplicate win case. Win guaranteed!"},
        FixedCase{"PlaysForX", "OO..X....", TContent::X, {1, 2, 3}, 2, "Found 1 win possibilities for the opponent."}),
    [](const auto &info) { return std::string(info.param.name); });

// The line lists the rules are built on, in WinLines order with repeats.
TEST_F(ComputerPlayer, LineQueriesListCellsInTableOrderWithRepeats)
{
    SetBoard("X...O...X");
    EXPECT_EQ(Game.BuildableMoves(TContent::X), (Ferrow::TIntList{1, 2, 6, 7, 3, 6, 2, 5}));
    EXPECT_EQ(Game.BuildableMoves(TContent::O), (Ferrow::TIntList{3, 5, 1, 7, 2, 6}));
    EXPECT_EQ(Game.CellsOf(TContent::X), (Ferrow::TIntList{0, 8}));
    EXPECT_EQ(Game.CellsOf(TContent::Empty), (Ferrow::TIntList{1, 2, 3, 5, 6, 7}));

    SetBoard("..XO...X.");
    EXPECT_EQ(Game.BuildableMoves(TContent::X), (Ferrow::TIntList{0, 1, 6, 8, 1, 4, 5, 8, 4, 6}));

    SetBoard("7OO......"); // the foreign byte 7 is neither a mark of O nor empty
    EXPECT_EQ(Game.WinChances(TContent::O), Ferrow::TIntList{});
    SetBoard(".OOOX.O.X");
    EXPECT_EQ(Game.WinChances(TContent::O), (Ferrow::TIntList{0, 0}));
    EXPECT_EQ(Game.WinChances(TContent::X), Ferrow::TIntList{0}); // the diagonal 0, 4, 8
}

TEST_F(ComputerPlayer, OpeningTakesEachCornerEqually)
{
    for (const uint8_t level : {1, 2, 3, 8}) {
        ExpectUniform(Frequencies(TContent::X, level), {0, 2, 6, 8});
        EXPECT_EQ(ReasonsOver(TContent::X, level), std::set<std::string>{"The reason: \"Start in a corner\""});
    }
}

TEST_F(ComputerPlayer, LevelZeroOnAnEmptyBoardReachesEveryCell)
{
    ExpectUniform(Frequencies(TContent::X, 0, 9000), {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(ReasonsOver(TContent::X, 0), std::set<std::string>{"The reason: \"Random piece\""});
}

TEST_F(ComputerPlayer, CentreAnsweredInAnyCorner)
{
    SetBoard("....X....");
    for (const uint8_t level : {1, 2, 3}) {
        ExpectUniform(Frequencies(TContent::O, level), {0, 2, 6, 8});
        EXPECT_EQ(ReasonsOver(TContent::O, level), std::set<std::string>{"The reason: \"Stop center strategy\""});
    }
}

TEST_F(ComputerPlayer, MarginAnsweredOnAnotherMarginBelowTheHardLevel)
{
    const std::map<int32_t, std::set<int32_t>> answers{
        {1, {7, 3, 5}}, {3, {5, 1, 7}}, {5, {3, 1, 7}}, {7, {1, 3, 5}}};
    for (const auto &[margin, cells] : answers) {
        std::string board(9, '.');
        board[static_cast<std::size_t>(margin)] = 'X';
        SetBoard(board);
        for (const uint8_t level : {1, 2}) {
            ExpectUniform(Frequencies(TContent::O, level, 3000), cells);
            EXPECT_EQ(ReasonsOver(TContent::O, level), std::set<std::string>{"The reason: \"Stop margin strategy\""});
        }
    }
}

TEST_F(ComputerPlayer, CornerGuardWithoutCounterBelowTheHardLevel)
{
    SetBoard("X...O...X");
    ExpectUniform(Frequencies(TContent::O, 2), {1, 3, 5, 7});
    EXPECT_EQ(ReasonsOver(TContent::O, 2),
              std::set<std::string>{"The reason: \"Found 4 build-able win moves, Removed corner vulnerability\""});

    // The mirrored pair: the opponent holds 2 and 6, so 0 and 8 are dropped.
    SetBoard("..X.O.X..");
    ExpectUniform(Frequencies(TContent::O, 2), {1, 3, 5, 7});
}

TEST_F(ComputerPlayer, CornerGuardRemarkStaysWhenTheRandomPieceDecides)
{
    // Only a hand-edited save gets here: X holds 0 and 8 while the centre
    // holds the foreign byte 7, so X has no line to complete and O has none to
    // build. The guard has still run, and its remark follows the random piece.
    SetBoard("X...7...X");
    ExpectUniform(Frequencies(TContent::O, 2), {1, 2, 3, 5, 6, 7});
    EXPECT_EQ(ReasonsOver(TContent::O, 2),
              std::set<std::string>{"The reason: \"Random piece, Removed corner vulnerability\""});
}

TEST_F(ComputerPlayer, RandomElementFavoursACellListedTwice)
{
    // O can complete row 0 and column 0 at cell 0, and column 2 at cell 8:
    // the win chances are 0, 0, 8.
    SetBoard(".OOOXOO..");
    const auto frequencies = Frequencies(TContent::O, 3);
    EXPECT_NEAR(frequencies.at(0), 2.0 / 3.0, 0.03);
    EXPECT_NEAR(frequencies.at(8), 1.0 / 3.0, 0.03);
    EXPECT_EQ(ReasonsOver(TContent::O, 3), std::set<std::string>{"The reason: \"Found 3 win chances\""});
}

TEST_F(ComputerPlayer, LevelZeroWinsAndBlocksOnlyByChance)
{
    // O can win at 5 and must block at 2; the empty cells are 2, 5, 6, 7, 8.
    // Win with 1/2, else block with 1/3, else any empty cell with 1/5.
    SetBoard("XX.OO....");
    const double randomPiece = 0.5 * (2.0 / 3.0) / 5.0;
    const auto frequencies = Frequencies(TContent::O, 0, 12000);
    EXPECT_NEAR(frequencies.at(5), 0.5 + randomPiece, 0.02);
    EXPECT_NEAR(frequencies.at(2), 0.5 / 3.0 + randomPiece, 0.02);
    for (const int32_t cell : {6, 7, 8})
        EXPECT_NEAR(frequencies.at(cell), randomPiece, 0.015) << "cell " << cell;
}

TEST_F(ComputerPlayer, LevelsAboveThreePlayAsThree)
{
    // Same seed, same positions: the same choices and the same reports.
    const std::vector<std::string> positions{".........", "X........", ".X.......", "....X....",
                                             "X...O...X", "..XO...X.", "XX..O....", "O...X...O"};
    for (const uint8_t level : {4, 7, 255}) {
        for (const std::string &board : positions) {
            SetBoard(board);
            std::vector<std::string> asHard;
            std::vector<std::string> asHigher;
            Game.Random().Seed(7);
            for (int i = 0; i < 50; ++i)
                asHard.push_back(std::to_string(Game.CalculateBestMove(TContent::O, 3)));
            Game.Random().Seed(7);
            for (int i = 0; i < 50; ++i)
                asHigher.push_back(std::to_string(Game.CalculateBestMove(TContent::O, level)));
            EXPECT_EQ(asHard, asHigher) << "level " << int(level) << " on " << board;
        }
    }
}

TEST_F(ComputerPlayer, NothingToChooseGivesMinusOneAndNoReport)
{
    for (const std::string board : {"XOXXOOOXX", "XOX7OOOX9"}) {
        SetBoard(board);
        for (const uint8_t level : {0, 1, 2, 3}) {
            Services.Calls.clear();
            EXPECT_EQ(Game.CalculateBestMove(TContent::X, level), -1) << board << " level " << int(level);
            EXPECT_TRUE(Services.Calls.empty());
        }
    }
}

TEST_F(ComputerPlayer, NoReportWithCalculationsHidden)
{
    Game.Options.ShowCalculations = false;
    for (const std::string board : {".........", "X........", "XX..O....", "X...O...X"}) {
        SetBoard(board);
        for (const uint8_t level : {0, 3}) {
            EXPECT_NE(Game.CalculateBestMove(TContent::O, level), -1);
        }
    }
    EXPECT_TRUE(Services.Calls.empty());
}
