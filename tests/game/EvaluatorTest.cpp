// The exact evaluator, checked against the whole game: every position that
// play can reach, every game that can be played, and a plain minimax.

#include "game/Evaluator.h"
#include "tests/game/Positions.h"

namespace {

// The textbook search, with nothing remembered: +1 win, 0 draw, -1 loss for
// the side to move.
int PlainMinimax(TContents &cells, TContent toMove)
{
    const TContent winner = WinnerOf(cells);
    if (winner != TContent::Empty)
        return winner == toMove ? 1 : -1;
    int best = -2;
    for (TContent &cell : cells) {
        if (cell != TContent::Empty)
            continue;
        cell = toMove;
        best = std::max(best, -PlainMinimax(cells, Opponent(toMove)));
        cell = TContent::Empty;
    }
    return best == -2 ? 0 : best;
}

// The number of different games: move sequences from the empty board to a
// win or a full board.
long CountGames(TContents &cells, TContent toMove)
{
    if (Finished(cells))
        return 1;
    long games = 0;
    for (TContent &cell : cells) {
        if (cell != TContent::Empty)
            continue;
        cell = toMove;
        games += CountGames(cells, Opponent(toMove));
        cell = TContent::Empty;
    }
    return games;
}

TEST(Evaluator, TheEmptyBoardIsADraw)
{
    TPositionEvaluator evaluator;
    EXPECT_EQ(evaluator.Value(TContents{}, TContent::X), TGameValue::gvDraw);
}

TEST(Evaluator, TheGameHasItsKnownSize)
{
    EXPECT_EQ(LegalPositions().size(), 5478u);
    TContents empty{};
    EXPECT_EQ(CountGames(empty, TContent::X), 255168);
}

TEST(Evaluator, EveryTerminalPositionGetsItsResult)
{
    TPositionEvaluator evaluator;
    int terminal = 0;
    for (const auto &[cells, toMove] : LegalPositions()) {
        if (!Finished(cells))
            continue;
        ++terminal;
        const TContent winner = WinnerOf(cells);
        // The last move made the line: the side to move has lost it.
        const TGameValue expected = winner == TContent::Empty ? TGameValue::gvDraw : TGameValue::gvLoss;
        EXPECT_EQ(evaluator.Value(cells, toMove), expected);
    }
    EXPECT_EQ(terminal, 958);
}

TEST(Evaluator, AgreesWithAPlainMinimaxOnEveryLegalPosition)
{
    TPositionEvaluator evaluator;
    for (const auto &[cells, toMove] : LegalPositions()) {
        TContents scratch = cells;
        const int plain = PlainMinimax(scratch, toMove);
        ASSERT_EQ(evaluator.Value(cells, toMove), static_cast<TGameValue>(plain));
    }
}

TEST(Evaluator, NoValueForWhatPlayCannotHold)
{
    TPositionEvaluator evaluator;
    EXPECT_EQ(evaluator.Value(ContentsFromText("7........"), TContent::X), std::nullopt);
    EXPECT_EQ(evaluator.Value(TContents{}, TContent::Empty), std::nullopt);
}

} // namespace
