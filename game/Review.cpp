/*
 * Replays a game against an exact evaluator and grades each move. ReviewGame walks the moves from
 * Start, and before placing each mark it asks CellOutcomes what every empty cell would give the
 * mover. It then compares the chosen cell's value with the best one to set a verdict, and asks
 * KeepingCell for a better cell when the move fell short. SummariseReview counts verdicts per
 * side. FindTurningMove chooses whose moves matter from the result, and LastTurningMove scans the
 * finished review for them.
 */
#include "game/Review.h"

#include <algorithm>

namespace {

// A cell that keeps Value: where one exists, a cell that wins at once (the
// first thing the strongest level looks for), else the first in board order.
int32_t KeepingCell(const TCellOutcomes &outcomes, const TContents &cells, TContent side, TGameValue value)
{
    // Stays -1 when no cell has Value, the same "none" that TReviewedMove::Better holds by
    // default.
    int32_t first = -1;
    for (int32_t cell = 0; cell < static_cast<int32_t>(CellCount); ++cell) {
        // An occupied cell holds an empty optional, which never equals a value, so it is skipped
        // here.
        if (outcomes[static_cast<std::size_t>(cell)] != value)
            continue;
        TContents after = cells;
        after[static_cast<std::size_t>(cell)] = side;
        // A winning placement returns at once, even when an earlier cell was already kept in
        // first.
        if (WinnerOf(after) == side)
            return cell;
        if (first == -1)
            first = cell;
    }
    return first;
}

TVerdict VerdictOf(TGameValue before, TGameValue after)
{
    // Verdicts rest on the distance between the two values: 0 is best, 1 (win to draw, draw to
    // loss) a mistake, anything larger (win to loss) a blunder.
    switch (static_cast<int>(before) - static_cast<int>(after)) {
    case 0:
        return TVerdict::vdBest;
    case 1:
        return TVerdict::vdMistake;
    default:
        return TVerdict::vdBlunder;
    }
}

// The last move Side made itself that lowered what it could get: for a game
// Side lost, from a win or draw to a loss; for a game it drew, from a win.
TTurningMove LastTurningMove(const TReview &review, TContent side, TGameValue outcome)
{
    // For a lost game the turn is leaving safety for a loss; for a drawn game it is leaving a win
    // for anything less.
    const auto turned = [outcome](TGameValue before, TGameValue after) {
        return outcome == TGameValue::gvLoss ? before != TGameValue::gvLoss && after == TGameValue::gvLoss
                                             : before == TGameValue::gvWin && after != TGameValue::gvWin;
    };
    TTurningMove found;
    for (const TReviewedMove &move : review.Moves) {
        // One unjudged move voids the search for the whole game, as FindTurningMove promises.
        if (move.Verdict == TVerdict::vdNone)
            return {};
        // found is overwritten on each match, so the last qualifying move is the one kept.
        if (move.Move.Side == side && !move.Move.ByComputer && turned(move.Before, move.After)) {
            found = TTurningMove{outcome == TGameValue::gvLoss ? TTurnKind::tkLost : TTurnKind::tkMissedWin, side,
                                 move.Move.Cell, move.Better, move.Before};
        }
    }
    return found;
}

} // namespace

TCellOutcomes CellOutcomes(TPositionEvaluator &Evaluator, const TContents &Cells, TContent ToMove)
{
    TCellOutcomes outcomes{};
    // Leaves every cell empty for a side that is neither mark, a board that already has a winner,
    // or a position the evaluator gives no value.
    if (SideOf(ToMove) == TContent::Empty || WinnerOf(Cells) != TContent::Empty || !Evaluator.Value(Cells, ToMove))
        return outcomes;
    for (std::size_t cell = 0; cell < CellCount; ++cell) {
        if (Cells[cell] != TContent::Empty)
            continue;
        TContents after = Cells;
        after[cell] = ToMove;
        // What the opponent gets from there is what this side loses.
        const std::optional<TGameValue> theirs = Evaluator.Value(after, Opponent(ToMove));
        // The opponent's value is negated as an integer to turn it into the mover's, so an
        // opponent's loss becomes the mover's win.
        outcomes[cell] = static_cast<TGameValue>(-static_cast<int8_t>(*theirs));
    }
    return outcomes;
}

TReview ReviewGame(TPositionEvaluator &Evaluator, const TContents &Start, const std::vector<TMove> &Moves)
{
    TReview review;
    review.Start = Start;
    TContents position = Start;
    for (const TMove &move : Moves) {
        TReviewedMove reviewed;
        reviewed.Move = move;
        // A move on an occupied or off-board cell gets no verdict and leaves the position
        // unchanged.
        const bool onEmptyCell = IsCell(move.Cell) && position[static_cast<std::size_t>(move.Cell)] == TContent::Empty;
        if (onEmptyCell) {
            const TCellOutcomes outcomes = CellOutcomes(Evaluator, position, move.Side);
            const std::optional<TGameValue> after = outcomes[static_cast<std::size_t>(move.Cell)];
            if (after) {
                // An empty optional orders below any value, so max_element finds the best value
                // present; one exists because after does.
                const TGameValue before = **std::max_element(outcomes.begin(), outcomes.end());
                reviewed.Verdict = VerdictOf(before, *after);
                reviewed.Before = before;
                reviewed.After = *after;
                // Only a move that fell short gets a Better cell; a best move keeps -1.
                if (reviewed.Verdict != TVerdict::vdBest)
                    reviewed.Better = KeepingCell(outcomes, position, move.Side, before);
            }
            // The board holds the mark as the game placed it: a side that is
            // neither X nor O places nothing.
            position[static_cast<std::size_t>(move.Cell)] = SideOf(move.Side);
        }
        // Every move is recorded, judged or not, with the board as it stands after it.
        reviewed.Position = position;
        review.Moves.push_back(reviewed);
    }
    return review;
}

std::vector<TSideVerdicts> SummariseReview(const TReview &Review, const TGameResult &Result)
{
    std::vector<TSideVerdicts> sides;
    // Against the computer only the player's side is summed; its entries start at zero.
    if (Result.AgainstComputer)
        sides.push_back({Opponent(Result.ComputerSide)});
    else
        sides = {{TContent::X}, {TContent::O}};
    for (TSideVerdicts &side : sides) {
        for (const TReviewedMove &move : Review.Moves) {
            // The computer's own choices never count toward a side's tally.
            if (move.Move.Side != side.Side || move.Move.ByComputer)
                continue;
            switch (move.Verdict) {
            case TVerdict::vdBest: ++side.Best; break;
            case TVerdict::vdMistake: ++side.Mistakes; break;
            case TVerdict::vdBlunder: ++side.Blunders; break;
            // Unjudged moves are counted in none of the three totals.
            case TVerdict::vdNone: break;
            }
        }
    }
    return sides;
}

TTurningMove FindTurningMove(const TReview &Review, const TGameResult &Result)
{
    if (Result.AgainstComputer) {
        const TContent player = Opponent(Result.ComputerSide);
        // The computer won: the player's last move that dropped a win or draw to a loss.
        if (Result.Winner == Result.ComputerSide)
            return LastTurningMove(Review, player, TGameValue::gvLoss);
        // A draw against the computer: the player's last move that gave up a win.
        if (Result.Winner == TContent::Empty)
            return LastTurningMove(Review, player, TGameValue::gvDraw);
        // The player won, so there is nothing to point at.
        return {};
    }
    if (Result.Winner == TContent::Empty)
        return {};
    // Between two people the loser is the winner's opponent, and only that side's moves are
    // searched.
    return LastTurningMove(Review, Opponent(Result.Winner), TGameValue::gvLoss);
}
