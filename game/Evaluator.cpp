#include "game/Evaluator.h"

#include <algorithm>

namespace {

constexpr std::size_t PositionCount = 19683; // 3 to the 9th: each cell empty, X or O

bool IsMark(TContent content)
{
    return content == TContent::X || content == TContent::O;
}

std::size_t KeyOf(const TContents &cells, TContent toMove)
{
    std::size_t key = 0;
    for (const TContent content : cells)
        key = key * 3 + static_cast<std::size_t>(content);
    return key * 2 + (toMove == TContent::O ? 1 : 0);
}

TGameValue Negated(TGameValue value)
{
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
    int8_t &known = FMemo[KeyOf(cells, toMove)];
    if (known != 0)
        return static_cast<TGameValue>(known - 2);

    TGameValue best = TGameValue::gvLoss;
    const TContent winner = WinnerOf(cells);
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
            if (best == TGameValue::gvWin)
                break;
        }
    }
    known = static_cast<int8_t>(static_cast<int8_t>(best) + 2);
    return best;
}

namespace {

// What Side gets after playing Cell in Before.
std::optional<TGameValue> ValueAfter(TPositionEvaluator &evaluator, TContents before, TContent side, int32_t cell)
{
    before[static_cast<std::size_t>(cell)] = side;
    const std::optional<TGameValue> theirs = evaluator.Value(before, Opponent(side));
    if (!theirs)
        return std::nullopt;
    return Negated(*theirs);
}

} // namespace

TTurningMove FindTurningMove(TPositionEvaluator &Evaluator, const TContents &Start, const std::vector<TMove> &Moves,
                             TContent Side, TGameValue Outcome)
{
    TTurningMove found;
    if (Outcome == TGameValue::gvWin || !IsMark(Side))
        return found;
    // A loss names the move that gave up a game Side could hold; a draw the
    // move that gave up a win.
    const auto turned = [Outcome](TGameValue before, TGameValue after) {
        return Outcome == TGameValue::gvLoss ? before != TGameValue::gvLoss && after == TGameValue::gvLoss
                                             : before == TGameValue::gvWin && after != TGameValue::gvWin;
    };

    TContents position = Start;
    for (const TMove &move : Moves) {
        if (!IsCell(move.Cell) || position[static_cast<std::size_t>(move.Cell)] != TContent::Empty || !IsMark(move.Side))
            return {};
        if (move.Side == Side && !move.ByComputer) {
            const std::optional<TGameValue> before = Evaluator.Value(position, Side);
            const std::optional<TGameValue> after = ValueAfter(Evaluator, position, Side, move.Cell);
            if (!before || !after)
                return {};
            if (turned(*before, *after)) {
                found = TTurningMove{Outcome == TGameValue::gvLoss ? TTurnKind::tkLost : TTurnKind::tkMissedWin, Side,
                                     move.Cell, -1, *before};
                // The first cell, in board order, that keeps what Side had.
                for (int32_t cell = 0; cell < static_cast<int32_t>(CellCount); ++cell) {
                    if (position[static_cast<std::size_t>(cell)] == TContent::Empty &&
                        ValueAfter(Evaluator, position, Side, cell) == before) {
                        found.Better = cell;
                        break;
                    }
                }
            }
        }
        position[static_cast<std::size_t>(move.Cell)] = move.Side;
    }
    return found;
}
