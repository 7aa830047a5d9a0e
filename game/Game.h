#pragma once
// The game core: board and game state, the player options, the turn flow and
// the end of a game, and the computer player. One object holds everything; the
// main window owns it, reads and writes its state directly (the layout writes
// the cell positions, the settings write the options) and calls its operations
// from its input handlers. The core reaches back only through TGameServices.
// Standard library only.

#include "game/Board.h"
#include "game/GameServices.h"
#include "game/Random.h"
#include "pack/VarHelpers.h"

#include <cstdint>
#include <string>

struct TGameFileReport; // game/SaveGame.h

// Kept in the settings file's "Options" section.
struct TPlayerOptions {
    bool PlayWithPC = true;        // the computer answers every move made on the board
    bool EnableHints = true;
    bool ShowCalculations = false; // post the computer player's reason as a notification
    uint8_t Difficulty = 3;        // 0 "Too Easy", 1 "Easy", 2 "Beginner", 3 "Hard"; above 3 plays as 3

    friend bool operator==(const TPlayerOptions &, const TPlayerOptions &) = default;
};

class TGame {
public:
    // The level hints always ask for, whatever Difficulty is.
    static constexpr uint8_t HardestLevel = 3;

    explicit TGame(TGameServices &services); // random generator seeded from the clock
    TGame(TGameServices &services, uint32_t seed);

    // --- state ---
    // Empty until the layout gives it its nine cells (SetBoardLength).
    TBoard Board;
    TContent CurrentTurn = TContent::X;
    bool GameActive = true;   // the board accepts the player's clicks
    bool GameFinished = false; // the last move ended a game: the computer must not answer it
    int32_t HoveredCell = -1;     // cell under the pointer, -1 for none
    int32_t HighlightedCell = -1; // cell a hint marks, -1 for none
    TPlayerOptions Options;

    // How long the computer "thinks" before its mark appears, blocking the
    // caller (through BlockingSleep, where a test can take the wait).
    int ComputerDelayMs = 200;

    // --- board ---
    // The layout sets the board's length on every resize (to CellCount).
    // Existing cells keep their marks; new cells start Empty at (0, 0).
    void SetBoardLength(std::size_t length);
    bool BoardEmpty() const; // no cell holds a mark
    bool BoardFull() const;  // every cell holds a mark (any byte but Empty counts)
    bool IsCellHovered() const { return HoveredCell != -1; }

    // --- turn flow ---
    // X to move, game active, every cell emptied, board redrawn. Leaves
    // GameFinished, the hint highlight and the options alone.
    void NewGame();
    // The player's release over the board: places CurrentTurn's mark in the
    // hovered cell, lets the computer answer, and repaints.
    void PlayerMove();
    // One move for the side to move at the current Difficulty.
    void ComputerMove();
    // Passes the turn and ends the game on a win or a full board.
    void EndTurn();
    // The mark of the first complete line in WinLines order, or Empty.
    TContent CheckWinner() const;
    // That line, as its index in WinLines; -1 when no line is complete.
    int32_t WinningLine() const;
    // Plays the win sound, shows the end-of-game dialog and acts on its answer.
    void EndGame(TContent winner);

    // --- computer player ---
    // The cell the computer player chooses for the side at this level, or -1
    // when no cell is empty (or the board has no cells yet). Changes nothing on
    // the board; posts its reason when ShowCalculations is on.
    int32_t CalculateBestMove(TContent side, uint8_t level);
    // Indices of the cells holding this content, ascending.
    Ferrow::TIntList CellsOf(TContent content) const;
    // For each line holding two of the side's marks and one empty cell, that
    // cell, in WinLines order (a cell completing two lines is listed twice).
    Ferrow::TIntList WinChances(TContent side) const;
    // For each line holding one of the side's marks and two empty cells, those
    // two cells in the line's order (a cell on several such lines repeats).
    Ferrow::TIntList BuildableMoves(TContent side) const;

    // --- saved game (game.dat in the data folder) ---
    // The player's "s": writes the board and the side to move, then posts
    // "Game saved!", or shows "Save error" when the file cannot be written.
    void SaveGame();
    // The player's "l": takes the board and the side to move from the file
    // when all of it is valid and posts "Game loaded!"; otherwise shows
    // "Invalid game load" and changes nothing. Touches no other state.
    void LoadGame();

    TRandom &Random() { return FRandom; }
    TGameServices &Services() { return FServices; }

private:
    bool HasAllCells() const { return Board.size() == CellCount; }
    TContent ContentAt(int32_t cell) const { return Board[static_cast<std::size_t>(cell)].Content; }
    Ferrow::TIntList EmptyCellsOfLinesHolding(TContent side, int marks) const;
    // A random element of the list: every position equally likely.
    int32_t RandomElement(const Ferrow::TIntList &list);
    void Report(const TGameFileReport &report); // banner or error dialog

    TGameServices &FServices;
    TRandom FRandom;
};

// "It's a Draw!", "X has won!" or "O has won!".
std::string EndGameTitle(TContent winner);
