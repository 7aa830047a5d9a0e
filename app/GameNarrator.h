#pragma once
// What the game says about itself in words: the board's news as short
// phrases for a player who cannot see it (a mark placed, marks taken back
// or put back, a new or loaded game, a hint, the end), and whose turn it is
// for everyone, after the name in the title strip. In full screen, where
// the strip is mostly hidden, the board's description says whose turn it is.

#include "game/Game.h"
#include "game/GameServices.h"

#include <cstdint>

class TBoardView;
class TTitleStrip;
struct TSettings;

class TGameNarrator {
public:
    // All of them outlive the narrator.
    TGameNarrator(const TGame &Game, const TSettings &Settings, TBoardView &Board, TTitleStrip &Strip);

    // The window has shown: from now on the board's news is told. The first
    // game begins as the window comes up, which says enough.
    void WindowShown() { FShown = true; }

    // Tells of a change of the board.
    void BoardNews(const TBoardNews &News);
    // The last mark and the line it made, told at once: a dialog follows.
    void GameEnded(const TGameEnd &End);
    // The cell a hint marks.
    void HintGiven(int32_t Cell);
    // Shows whose turn it is and who plays it.
    void ShowTurn();

private:
    const TGame &FGame;
    const TSettings &FSettings;
    TBoardView &FBoard;
    TTitleStrip &FStrip;
    bool FShown = false;
};
