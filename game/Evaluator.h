#pragma once
// The exact value of a position: what the side to move gets if both sides
// play their best from here on. Noughts and crosses is small enough to solve
// outright, so each position is searched once and remembered; after the
// first question about a game every further one is a lookup.
//
// On it rests the review of a game (game/Review.h): what each move kept or
// gave away, which move turned a game, and what each empty cell would give.
// Standard library only.

#include "game/Board.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class TGameValue : int8_t {
    gvLoss = -1,
    gvDraw = 0,
    gvWin = 1,
};

class TPositionEvaluator {
public:
    // The value for toMove (X or O) of a position reached by play: nothing
    // for a position holding a byte other than empty, X or O, or for a side
    // that is neither. A position with a complete line is won by its owner
    // (the first line in WinLines order); a full one without is a draw.
    std::optional<TGameValue> Value(const TContents &cells, TContent toMove);

private:
    TGameValue Search(TContents &cells, TContent toMove);

    // Per position and side to move: 0 not searched yet, else value + 2.
    // Made at the first question, so a run that never asks pays nothing.
    std::vector<int8_t> FMemo;
};

// The move that turned a finished game, as its end-of-game dialog names it
// (FindTurningMove in game/Review.h finds it).
enum class TTurnKind : uint8_t {
    tkNone,      // nothing to say: the side played as well as it could
    tkLost,      // the side could still hold the game, and this move lost it
    tkMissedWin, // the side had a certain win, and this move let it become a draw
};

struct TTurningMove {
    TTurnKind Kind = TTurnKind::tkNone;
    TContent Side = TContent::Empty; // who played it
    int32_t Played = -1;             // the cell it took
    int32_t Better = -1;             // a cell that would have kept the better result
    TGameValue BetterValue = TGameValue::gvDraw; // what Better keeps: a win or a draw

    friend bool operator==(const TTurningMove &, const TTurningMove &) = default;
};
