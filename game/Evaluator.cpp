/*
 * Solves a position by searching every continuation and caching each result per position and side
 * to move. Value checks its input, makes the cache on first use and searches a copy; Search scores
 * finished positions, otherwise tries each empty cell and keeps the best negated reply.
 */
#include "game/Evaluator.h"

#include <algorithm>

namespace {

constexpr std::size_t PositionCount = 19683; // 3 to the 9th: each cell empty, X or O

bool IsMark(TContent content)
{
    return content == TContent::X || content == TContent::O;
}

// Reads the cells as base-3 digits, then doubles and adds 1 when O is to move: an X only on cell
// 8, O to move, gives 1*2+1 = 3. Needs cells of Empty, X or O only.
std::size_t KeyOf(const TContents &cells, TContent toMove)
{
    std::size_t key = 0;
    for (const TContent content : cells)
        key = key * 3 + static_cast<std::size_t>(content);
    return key * 2 + (toMove == TContent::O ? 1 : 0);
}

TGameValue Negated(TGameValue value)
{
    // Swaps win and loss and keeps a draw: the opponent's value seen from the side that moved.
    return static_cast<TGameValue>(-static_cast<int8_t>(value));
}

} // namespace

std::optional<TGameValue> TPositionEvaluator::Value(const TContents &cells, TContent toMove)
{
    if (!IsMark(toMove))
        return std::nullopt;
    if (!std::all_of(cells.begin(), cells.end(), [](TContent c) { return c == TContent::Empty || IsMark(c); }))
        return std::nullopt;
    if (FMemo.empty())
        FMemo.assign(PositionCount * 2, 0);
    TContents scratch = cells;
    return Search(scratch, toMove);
}

TGameValue TPositionEvaluator::Search(TContents &cells, TContent toMove)
{
    // Stays valid because FMemo never resizes during a search.
    int8_t &known = FMemo[KeyOf(cells, toMove)];
    if (known != 0)
        return static_cast<TGameValue>(known - 2);

    TGameValue best = TGameValue::gvLoss;
    const TContent winner = WinnerOf(cells);
    // Lines are checked before fullness, so a full board with a line is won or lost, not drawn.
    if (winner != TContent::Empty) {
        best = winner == toMove ? TGameValue::gvWin : TGameValue::gvLoss;
    } else if (std::none_of(cells.begin(), cells.end(), [](TContent c) { return c == TContent::Empty; })) {
        best = TGameValue::gvDraw;
    } else {
        for (TContent &cell : cells) {
            if (cell != TContent::Empty)
                continue;
            cell = toMove;
            best = std::max(best, Negated(Search(cells, Opponent(toMove))));
            cell = TContent::Empty;
            // Nothing beats a win, so the remaining cells are skipped.
            if (best == TGameValue::gvWin)
                break;
        }
    }
    // Loss is stored as 1, draw as 2 and win as 3, leaving 0 free to mean unsearched.
    known = static_cast<int8_t>(static_cast<int8_t>(best) + 2);
    return best;
}
