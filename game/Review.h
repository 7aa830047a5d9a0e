#pragma once
// What the exact evaluator tells a player about a game: the result each
// empty cell would give the side to move, and, move by move, whether a move
// kept the best result its side could still get or gave some of it away.
// The end-of-game dialog's line about the move that turned a game is read
// from the same review. Data only: the window words it.
// Standard library only.

#include "game/Board.h"
#include "game/Evaluator.h"
#include "game/GameRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// For each cell, what the side to move gets by playing there if both sides
// play their best afterwards. Nothing for an occupied cell, and nothing at
// all for a finished position or one that play cannot hold.
using TCellOutcomes = std::array<std::optional<TGameValue>, CellCount>;

TCellOutcomes CellOutcomes(TPositionEvaluator &Evaluator, const TContents &Cells, TContent ToMove);

enum class TVerdict : uint8_t {
    vdNone,    // no verdict: the position is not one of play (a hand-edited saved game)
    vdBest,    // the move kept the best result its side could still get
    vdMistake, // a win became a draw, or a draw a loss
    vdBlunder, // a win became a loss
};

struct TReviewedMove {
    TMove Move;              // who placed which cell, and whether the computer chose it
    TContents Position{};    // the board after the move
    TVerdict Verdict = TVerdict::vdNone;
    TGameValue Before = TGameValue::gvDraw; // the best the mover could still get before it
    TGameValue After = TGameValue::gvDraw;  // what the mover can get after it
    // For a mistake or a blunder, a cell that would have kept Before: one
    // that completes the mover's line if there is one, else the first in
    // board order. -1 otherwise.
    int32_t Better = -1;

    friend bool operator==(const TReviewedMove &, const TReviewedMove &) = default;
};

struct TReview {
    TContents Start{}; // the board before the first move (empty, or a loaded position)
    std::vector<TReviewedMove> Moves;

    friend bool operator==(const TReview &, const TReview &) = default;
};

// Replays Moves from Start, judging each.
TReview ReviewGame(TPositionEvaluator &Evaluator, const TContents &Start, const std::vector<TMove> &Moves);

// How one side's own moves fared; the moves the computer chose for that side
// are left out, as are moves without a verdict.
struct TSideVerdicts {
    TContent Side = TContent::Empty;
    uint32_t Best = 0;
    uint32_t Mistakes = 0;
    uint32_t Blunders = 0;

    friend bool operator==(const TSideVerdicts &, const TSideVerdicts &) = default;
};

// The sum of a review for the end-of-game dialog: against the computer one
// entry, for the player's side; between two people two, X then O.
std::vector<TSideVerdicts> SummariseReview(const TReview &Review, const TGameResult &Result);

// The move that turned a finished game: the one that lost it for the player
// (against the computer) or for the side that lost (between two people), or
// that let a certain win slip to a draw for the player against the
// computer. It is the last move that side made itself (never one the
// computer chose for it) that lowered what it could get. Nothing for a game
// the player won or two people drew, or when a move has no verdict.
TTurningMove FindTurningMove(const TReview &Review, const TGameResult &Result);
