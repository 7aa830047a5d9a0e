// The review of a game: each move's verdict against the exact evaluator,
// the sums the end-of-game dialog shows, the move that turned a game, and
// the outcome of every cell.

#include "game/Review.h"
#include "tests/game/Positions.h"

#include <vector>

namespace {

TMove Person(TContent side, int32_t cell)
{
    return TMove{side, cell, false, 0};
}

TMove Computer(TContent side, int32_t cell, uint8_t level = 3)
{
    return TMove{side, cell, true, level};
}

// A review's verdicts as one character a move: '.' best, 'm' a mistake,
// 'B' a blunder, '?' none; and the better cells, '.' where there is none.
std::string VerdictLetters(const TReview &review)
{
    std::string letters;
    for (const TReviewedMove &move : review.Moves) {
        switch (move.Verdict) {
        case TVerdict::vdBest: letters += '.'; break;
        case TVerdict::vdMistake: letters += 'm'; break;
        case TVerdict::vdBlunder: letters += 'B'; break;
        case TVerdict::vdNone: letters += '?'; break;
        }
    }
    return letters;
}

std::string BetterCells(const TReview &review)
{
    std::string cells;
    for (const TReviewedMove &move : review.Moves)
        cells += move.Better == -1 ? '.' : static_cast<char>('0' + move.Better);
    return cells;
}

struct TReviewCase {
    const char *Name;
    const char *Start;
    std::vector<TMove> Moves;
    const char *Verdicts;
    const char *Better;
    const char *End; // the position after the last move
    TGameResult Result;
    std::vector<TSideVerdicts> Summary;
};

TEST(Review, EachMoveIsJudgedAgainstTheBestItsSideCouldStillGet)
{
    const TReviewCase cases[] = {
        {"best play to a draw between two people", ".........",
         {Person(X, 4), Person(O, 0), Person(X, 2), Person(O, 6), Person(X, 3), Person(O, 5), Person(X, 7),
          Person(O, 1), Person(X, 8)},
         ".........", ".........", "OOXXXOOXX", {Nobody, false, Nobody, 0},
         {{X, 5, 0, 0}, {O, 4, 0, 0}}},
        // X wanders off to 3 while O's diagonal needs only 6.
        {"a draw lost to the computer", ".........",
         {Person(X, 0), Computer(O, 4), Person(X, 1), Computer(O, 2), Person(X, 3), Computer(O, 6)},
         "....m.", "....6.", "XXOXO.O..", {O, true, O, 3},
         {{X, 2, 1, 0}}},
        // The easy computer answers a corner on the margin beside it; X takes
        // the centre and then the fork. The computer's mistake is its own, and
        // the sum for the player leaves it out.
        {"the computer's mistake", ".........",
         {Person(X, 0), Computer(O, 1, 1), Person(X, 4), Computer(O, 8, 1), Person(X, 6), Computer(O, 3, 1),
          Person(X, 2)},
         ".m.....", ".4.....", "XOXOX.X.O", {X, true, O, 1},
         {{X, 4, 0, 0}}},
        // O's corner against X's opposite corners gives X a fork; X, instead
        // of blocking at 6 and forking, lets O's diagonal through.
        {"a mistake, then a blunder", ".........",
         {Person(X, 0), Person(O, 4), Person(X, 8), Person(O, 2), Person(X, 1), Person(O, 6)},
         "...mB.", "...16.", "XXO.O.O.X", {O, false, Nobody, 0},
         {{X, 2, 0, 1}, {O, 2, 1, 0}}},
        // X could win at once on 5 (and more slowly on 1); it plays 7 and
        // O completes the top row.
        {"from a loaded position", "O.OXX....",
         {Person(X, 7), Person(O, 1)},
         "B.", "5.", "OOOXX..X.", {O, false, Nobody, 0},
         {{X, 0, 0, 1}, {O, 1, 0, 0}}},
        {"a hand-edited position has no verdicts", "7........",
         {Person(X, 4), Person(O, 1)},
         "??", "..", "7O..X....", {Nobody, false, Nobody, 0},
         {{X, 0, 0, 0}, {O, 0, 0, 0}}},
    };
    for (const TReviewCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TPositionEvaluator evaluator;
        const TReview review = ReviewGame(evaluator, ContentsFromText(c.Start), c.Moves);
        EXPECT_EQ(review.Start, ContentsFromText(c.Start));
        ASSERT_EQ(review.Moves.size(), c.Moves.size());
        for (std::size_t i = 0; i < c.Moves.size(); ++i)
            EXPECT_EQ(review.Moves[i].Move, c.Moves[i]) << "who chose it, kept";
        EXPECT_EQ(VerdictLetters(review), c.Verdicts);
        EXPECT_EQ(BetterCells(review), c.Better);
        EXPECT_EQ(review.Moves.back().Position, ContentsFromText(c.End));
        EXPECT_EQ(SummariseReview(review, c.Result), c.Summary);
    }
}

TEST(Review, AVerdictComparesWhatTheMoverHadWithWhatItKept)
{
    // X had a win (5 at once) and played 7: before a win, after a loss.
    TPositionEvaluator evaluator;
    const TReview review = ReviewGame(evaluator, ContentsFromText("O.OXX...."), {Person(X, 7)});
    ASSERT_EQ(review.Moves.size(), 1u);
    EXPECT_EQ(review.Moves[0].Before, TGameValue::gvWin);
    EXPECT_EQ(review.Moves[0].After, TGameValue::gvLoss);
    EXPECT_EQ(review.Moves[0].Position, ContentsFromText("O.OXX..X."));
}

struct TTurningCase {
    const char *Name;
    std::vector<TMove> Moves;
    TGameResult Result;
    TTurningMove Expected;
};

TEST(Review, FindsTheMoveWhereTheGameTurned)
{
    const TTurningCase cases[] = {
        // X lets O's diagonal through instead of blocking at 6.
        {"a loss",
         {Person(X, 0), Computer(O, 4), Person(X, 1), Computer(O, 2), Person(X, 3), Computer(O, 6)},
         {O, true, O, 3},
         {TTurnKind::tkLost, X, 3, 6, TGameValue::gvDraw}},
        // X had two lines open after 4 and took neither at 5.
        {"a missed win",
         {Person(X, 0), Computer(O, 1), Person(X, 2), Computer(O, 3), Person(X, 4), Computer(O, 6), Person(X, 5),
          Computer(O, 8), Person(X, 7)},
         {Nobody, true, O, 3},
         {TTurnKind::tkMissedWin, X, 5, 8, TGameValue::gvWin}},
        // The move that let O win came from a won position: the better move
        // is named as a win.
        {"a won game lost",
         {Person(X, 0), Computer(O, 1), Person(X, 2), Computer(O, 3), Person(X, 5), Computer(O, 4), Person(X, 6),
          Computer(O, 7)},
         {O, true, O, 3},
         {TTurnKind::tkLost, X, 6, 8, TGameValue::gvWin}},
        // Between two people, the side that lost.
        {"two people",
         {Person(X, 0), Person(O, 4), Person(X, 8), Person(O, 2), Person(X, 1), Person(O, 6)},
         {O, false, Nobody, 0},
         {TTurnKind::tkLost, X, 1, 6, TGameValue::gvWin}},
        // The computer's own moves for the player's side are never blamed.
        {"the computer's move is not the player's",
         {Computer(X, 0), Computer(O, 4), Computer(X, 1), Computer(O, 2), Computer(X, 3), Computer(O, 6)},
         {O, true, O, 3},
         {}},
        {"a win names nothing",
         {Person(X, 0), Computer(O, 3), Person(X, 1), Computer(O, 4), Person(X, 2)},
         {X, true, O, 3},
         {}},
        {"a draw between two people names nothing",
         {Person(X, 0), Person(O, 1), Person(X, 4), Person(O, 8), Person(X, 2), Person(O, 6), Person(X, 3),
          Person(O, 5), Person(X, 7)},
         {Nobody, false, Nobody, 0},
         {}},
    };
    for (const TTurningCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TPositionEvaluator evaluator;
        EXPECT_EQ(FindTurningMove(ReviewGame(evaluator, TContents{}, c.Moves), c.Result), c.Expected);
    }
}

TEST(CellOutcomes, AgreeWithTheEvaluatorOnEveryLegalPosition)
{
    TPositionEvaluator evaluator;
    for (const auto &[cells, toMove] : LegalPositions()) {
        const TCellOutcomes outcomes = CellOutcomes(evaluator, cells, toMove);
        if (Finished(cells)) {
            ASSERT_EQ(outcomes, TCellOutcomes{}) << "nothing to play on a finished board";
            continue;
        }
        std::optional<TGameValue> best;
        for (std::size_t cell = 0; cell < CellCount; ++cell) {
            if (cells[cell] != TContent::Empty) {
                ASSERT_EQ(outcomes[cell], std::nullopt);
                continue;
            }
            TContents after = cells;
            after[cell] = toMove;
            const std::optional<TGameValue> theirs = evaluator.Value(after, Opponent(toMove));
            ASSERT_TRUE(theirs.has_value());
            ASSERT_EQ(outcomes[cell], static_cast<TGameValue>(-static_cast<int>(*theirs)));
            best = std::max(best, outcomes[cell]);
        }
        ASSERT_EQ(best, evaluator.Value(cells, toMove)) << "the best cell gives the position's value";
    }
}

// The outcomes as letters, row by row: W, D, L, '.' for none.
std::string OutcomeLetters(const TCellOutcomes &outcomes)
{
    std::string letters;
    for (const std::optional<TGameValue> &outcome : outcomes)
        letters += !outcome ? '.' : *outcome == TGameValue::gvWin ? 'W' : *outcome == TGameValue::gvDraw ? 'D' : 'L';
    return letters;
}

class GameOutcomes : public GameFixture {};

TEST_F(GameOutcomes, FollowTheBoardAndTheSideToMove)
{
    Game.Options.PlayWithPC = false;
    EXPECT_EQ(OutcomeLetters(Game.CellOutcomes()), "DDDDDDDDD");
    Game.PlayerMove(0);
    EXPECT_EQ(OutcomeLetters(Game.CellOutcomes()), ".LLLDLLLL") << "only the centre holds a corner";
    Game.NewGame();
    Game.PlayerMove(4);
    EXPECT_EQ(OutcomeLetters(Game.CellOutcomes()), "DLDL.LDLD") << "a margin loses to the centre";
    SetBoard("XX.OO....");
    Game.CurrentTurn = X;
    EXPECT_EQ(OutcomeLetters(Game.CellOutcomes()), "..W..DLLL");
    SetBoard("XXXOO....");
    EXPECT_EQ(OutcomeLetters(Game.CellOutcomes()), ".........") << "the game is over";
}

} // namespace
