#pragma once
// What the game says about itself in words: the board's news as short
// phrases for a player who cannot see it (a mark placed, and whether the
// computer placed it, marks taken back or put back, a new or loaded game, a
// hint, the end), and whose turn it is for everyone, after the name in the
// title strip, or that the game is over and who won. In full screen, where
// the strip is mostly hidden, the board shows whose turn it is on its own
// surface and its description says it.

#include "game/Game.h"
#include "game/GameServices.h"

#include <QString>

#include <cstdint>

class TBoardView;
class TTitleStrip;
struct TSettings;

class TGameNarrator {
public:
    // All of them outlive the narrator.
    TGameNarrator(const TGame &Game, const TSettings &Settings, TBoardView &Board, TTitleStrip &Strip);

    // The window has shown: from now on the board's news is told, starting
    // with whose turn it is and which side the player has.
    void WindowShown();

    // Tells of a change of the board.
    void BoardNews(const TBoardNews &News);
    // The last mark and the line it made, told at once: a dialog follows.
    void GameEnded(const TGameEnd &End);
    // The cell a hint marks.
    void HintGiven(int32_t Cell);
    // The computer has played Side for the player, who now has the other
    // side.
    void PlayedForPlayer(TContent Side);
    // Shows whose turn it is and who plays it, or who won.
    void ShowTurn();
    // That text.
    QString TurnNow() const;

private:
    const TGame &FGame;
    const TSettings &FSettings;
    TBoardView &FBoard;
    TTitleStrip &FStrip;
    bool FShown = false;
};
