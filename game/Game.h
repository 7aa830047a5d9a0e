#pragma once
// The game core: board and game state, the player options, the turn flow and
// the end of a game, the computer player, the moves of the game so far (to
// take back and put back), the record of results, the review of a game and
// the game as text. It knows cells by their index only: where they are
// drawn, and which one the pointer is over, is the board view's business.
// The main window owns it, sets its options and calls its operations from
// its input handlers; the core reaches back only through TGameServices.
// Standard library only.

#include "game/Board.h"
#include "game/Evaluator.h"
#include "game/GameRecord.h"
#include "game/GameServices.h"
#include "game/Random.h"
#include "game/Review.h"
#include "pack/VarHelpers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TGameFileReport; // game/SaveGame.h

// What a paste made of the game on the board.
enum class TPasteResult {
    prNoGame,   // the text holds no game: nothing changed
    prPlaying,  // the pasted game goes on from its last move
    prFinished, // the pasted game is over: the window opens its review
};

// What the computer player chooses a cell for: its own move, or a hint for
// the player. The explanation says which.
enum class TChoicePurpose {
    cpMove,
    cpHint,
};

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
    // Plays by options kept elsewhere (the window's settings), which
    // outlive the game.
    TGame(TGameServices &services, TPlayerOptions &options);
    TGame(const TGame &) = delete;
    TGame &operator=(const TGame &) = delete;

private:
    // The options of a game that keeps its own.
    TPlayerOptions FOwnOptions;

public:

    // --- state ---
    TBoard Board{};
    TContent CurrentTurn = TContent::X;
    bool GameActive = true;   // the board accepts the player's moves
    bool GameFinished = false; // the last move ended a game: the computer must not answer it
    int32_t HighlightedCell = -1; // cell a hint marks, -1 for none
    TPlayerOptions &Options = FOwnOptions;
    // Every finished game the player has left, kept between runs.
    TGameRecord Record;

    // How long the computer "thinks" before its mark appears, blocking the
    // caller (through BlockingSleep, where a test can take the wait).
    int ComputerDelayMs = 200;

    // --- board ---
    bool BoardEmpty() const; // no cell holds a mark
    bool BoardFull() const;  // every cell holds a mark (any byte but Empty counts)

    // --- turn flow ---
    // X to move, game active, every cell emptied, no moves to take back,
    // board redrawn. Leaves GameFinished, the hint highlight and the options
    // alone.
    void NewGame();
    // The player's move on Cell (-1: no cell, as a release beside the
    // cells): places CurrentTurn's mark there, lets the computer answer, and
    // repaints.
    void PlayerMove(int32_t Cell);
    // One move for the side to move at the current Difficulty.
    void ComputerMove();
    // Passes the turn and ends the game on a win or a full board.
    void EndTurn();
    // The mark of the first complete line in WinLines order, or Empty.
    TContent CheckWinner() const;
    // That line, as its index in WinLines; -1 when no line is complete.
    int32_t WinningLine() const;
    // Plays the win sound, shows the end-of-game dialog and acts on its
    // answer: play again, close, or take back what ended the game.
    void EndGame(TContent winner);

    // --- moves of this game ---
    // The marks placed since the last new game or load, oldest first.
    std::vector<TMove> Moves() const;
    // Takes back the last move: against the computer, its reply together
    // with the player's move before it, so the player is to move on the
    // board they had; between two people, one move. The game is active
    // again, the hint's mark gone. With nothing to take back, says so.
    void TakeBack();
    // Puts back what the last take-back took, until a new move is made;
    // a game it completes ends again. With nothing to put back, says so.
    void PutBack();
    bool CanTakeBack() const { return FPlaced > 0; }
    bool CanPutBack() const { return !FTakeBacks.empty(); }

    // --- the end of a game ---
    // Who played the game on the board and how it stands, for a winner
    // (Empty: a draw).
    TGameResult ResultOf(TContent winner) const;

    // --- learning from the game ---
    // Every move of the game so far judged, from where it began. Changes
    // nothing: a review may be opened at any time.
    TReview Review();
    // What each empty cell gives the side to move; nothing on a finished
    // board.
    TCellOutcomes CellOutcomes();

    // --- the game as text ---
    // The game so far as the clipboard takes it (game/Transcript.h).
    std::string Transcript() const;
    // Plays the game of a pasted text onto the board, as a load would: it
    // replaces the game (the board, the side to move, the moves to take
    // back), the window is told as of a load and redrawn, and what was
    // pasted is never counted in the record, however it ends. A finished
    // game ends with the board inactive and no dialog: the window opens its
    // review. A text that holds no game changes nothing.
    TPasteResult PasteGame(std::string_view text);

    // --- computer player ---
    // The cell the computer player chooses for the side at this level, or -1
    // when no cell is empty. Changes nothing on the board; posts its reason
    // when ShowCalculations is on, worded for the purpose.
    int32_t CalculateBestMove(TContent side, uint8_t level, TChoicePurpose purpose = TChoicePurpose::cpMove);
    // Indices of the cells holding this content, ascending.
    Ferrow::TIntList CellsOf(TContent content) const;
    // For each line holding two of the side's marks and one empty cell, that
    // cell, in WinLines order (a cell completing two lines is listed twice).
    Ferrow::TIntList WinChances(TContent side) const;
    // For each line holding one of the side's marks and two empty cells, those
    // two cells in the line's order (a cell on several such lines repeats).
    Ferrow::TIntList BuildableMoves(TContent side) const;

    // --- files in the data folder ---
    // The player's "s": writes the board and the side to move, then posts
    // "Game saved!", or shows "Save error" when the file cannot be written.
    void SaveGame();
    // The player's "l": takes the board and the side to move from the file
    // when all of it is valid and posts "Game loaded!"; otherwise shows
    // "Invalid game load" and changes nothing. Touches no other state.
    void LoadGame();
    // Reads the record at start-up; a damaged one is kept aside and the
    // player told so.
    void LoadRecord();
    // Sets every count of the record to zero and writes it atomically. Raises
    // EFileError (platform/TextFile.h) when the data folder cannot be made
    // or the file written; the record, in memory and on disk, is then as it
    // was.
    void ClearRecord();

    TRandom &Random() { return FRandom; }
    TGameServices &Services() { return FServices; }

private:
    TContent ContentAt(int32_t cell) const { return Board[static_cast<std::size_t>(cell)].Content; }
    Ferrow::TIntList EmptyCellsOfLinesHolding(TContent side, int marks) const;
    // A random element of the list: every position equally likely.
    int32_t RandomElement(const Ferrow::TIntList &list);
    void Report(const TGameFileReport &report); // banner or error dialog

    // Puts Side's mark on Cell as a new move: what was taken back can no
    // longer be put back.
    void Place(int32_t cell, TContent side, bool byComputer);
    // Forgets the moves: the board as it stands is where the next begin.
    void StartHistory();
    // Counts a finished game and writes the record.
    void CountGame(const TGameResult &result);
    // Whether the board holds a complete line or no empty cell.
    bool BoardFinished() const;

    TGameServices &FServices;
    TRandom FRandom;
    TPositionEvaluator FEvaluator;

    // The board and side to move the moves start from.
    TContents FStart{};
    // Every move of the game, the taken-back ones after the first FPlaced.
    std::vector<TMove> FMoves;
    std::size_t FPlaced = 0;
    // How many moves each take-back took, the last on top.
    std::vector<std::size_t> FTakeBacks;
    // False when a damaged record could not be moved aside.
    bool FRecordWritable = true;
    // False for a game that came from a paste: it is not the player's to count.
    bool FCountable = true;
};

// "It's a Draw!", "X has won!" or "O has won!".
TGameText EndGameTitle(TContent winner);
