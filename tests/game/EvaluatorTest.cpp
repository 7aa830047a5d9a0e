// The exact evaluator, checked against the whole game: every position that
// play can reach, every game that can be played, and a plain minimax.

#include "game/Evaluator.h"
#include "tests/game/GameFixture.h"

#include <map>

namespace {

TContents ContentsFromText(const std::string &cells)
{
    TContents contents{};
    for (std::size_t i = 0; i < CellCount; ++i)
        contents[i] = ContentFromChar(cells[i]);
    return contents;
}

bool Finished(const TContents &cells)
{
    return WinnerOf(cells) != TContent::Empty ||
           std::none_of(cells.begin(), cells.end(), [](TContent c) { return c == TContent::Empty; });
}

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

// Every position play reaches from the empty board, with its side to move.
void Reach(TContents &cells, TContent toMove, std::map<TContents, TContent> &seen)
{
    if (!seen.emplace(cells, toMove).second || Finished(cells))
        return;
    for (TContent &cell : cells) {
        if (cell != TContent::Empty)
            continue;
        cell = toMove;
        Reach(cells, Opponent(toMove), seen);
        cell = TContent::Empty;
    }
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

const std::map<TContents, TContent> &LegalPositions()
{
    static const std::map<TContents, TContent> positions = [] {
        std::map<TContents, TContent> seen;
        TContents empty{};
        Reach(empty, TContent::X, seen);
        return seen;
    }();
    return positions;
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

struct TTurningCase {
    const char *Name;
    std::vector<TMove> Moves;
    TContent Side;
    TGameValue Outcome;
    TTurningMove Expected;
};

TMove Person(TContent side, int32_t cell)
{
    return TMove{side, cell, false, 0};
}

TMove Computer(TContent side, int32_t cell)
{
    return TMove{side, cell, true, 3};
}

TEST(Evaluator, FindsTheMoveWhereTheGameTurned)
{
    constexpr TContent X = TContent::X;
    constexpr TContent O = TContent::O;
    const TTurningCase cases[] = {
        // X lets O's diagonal through instead of blocking at 6.
        {"a loss",
         {Person(X, 0), Computer(O, 4), Person(X, 1), Computer(O, 2), Person(X, 3), Computer(O, 6)},
         X,
         TGameValue::gvLoss,
         {TTurnKind::tkLost, X, 3, 6, TGameValue::gvDraw}},
        // X had two lines open after 4 and took neither at 5.
        {"a missed win",
         {Person(X, 0), Computer(O, 1), Person(X, 2), Computer(O, 3), Person(X, 4), Computer(O, 6), Person(X, 5),
          Computer(O, 8), Person(X, 7)},
         X,
         TGameValue::gvDraw,
         {TTurnKind::tkMissedWin, X, 5, 8, TGameValue::gvWin}},
        // The move that let O win came from a won position: the better move
        // is named as a win.
        {"a won game lost",
         {Person(X, 0), Computer(O, 1), Person(X, 2), Computer(O, 3), Person(X, 5), Computer(O, 4), Person(X, 6),
          Computer(O, 7)},
         X,
         TGameValue::gvLoss,
         {TTurnKind::tkLost, X, 6, 8, TGameValue::gvWin}},
        // Between two people the side that lost; the computer's own moves
        // for that side are never blamed.
        {"the computer's move is not the player's",
         {Computer(X, 0), Computer(O, 4), Computer(X, 1), Computer(O, 2), Computer(X, 3), Computer(O, 6)},
         X,
         TGameValue::gvLoss,
         {}},
        {"a win names nothing", {Person(X, 0), Person(O, 3), Person(X, 1), Person(O, 4), Person(X, 2)}, X,
         TGameValue::gvWin, {}},
    };
    for (const TTurningCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TPositionEvaluator evaluator;
        EXPECT_EQ(FindTurningMove(evaluator, TContents{}, c.Moves, c.Side, c.Outcome), c.Expected);
    }
}

} // namespace
