#pragma once
// What the game core needs from the window. The core never sees a widget:
// the main window implements this, tests implement it with a recorder, and
// the rules and the computer player run without any window at all.

#include "game/GameRecord.h"
#include "game/GameText.h"
#include "game/Review.h"

#include <string>
#include <vector>

// A change of the board, as a player who cannot see it must be told of it.
enum class TBoardNewsKind {
    bnPlaced,    // a mark was placed (Moves: that one)
    bnTakenBack, // marks were taken back (Moves: in the order they went, the last placed first)
    bnPutBack,   // marks were put back (Moves: in the order they came back)
    bnNewGame,   // the board was emptied for a new game
    bnLoaded,    // the board and the side to move came from the saved game
};

struct TBoardNews {
    TBoardNewsKind Kind = TBoardNewsKind::bnPlaced;
    std::vector<TMove> Moves;
};

// What the end-of-game dialog shows: the result, the record as it will stand
// when the dialog is left (with this game counted, unless it came from a
// paste), the move that turned the game, if any, and the review of every
// move (SummariseReview sums it for the dialog's line).
struct TGameEnd {
    TGameResult Result;
    TGameRecord Record;
    TTurningMove Turn;
    TReview Review;
};

class TGameServices {
public:
    // Results of the end-of-game dialog: "Play again", and taking back what
    // ended the game. Every other result (8 for "Close", or a dialog closed
    // another way) closes the program.
    static constexpr int PlayAgainResult = 1;
    static constexpr int CloseResult = 8;
    static constexpr int TakeBackResult = 100;

    virtual ~TGameServices() = default;

    // Posts a banner message (which plays its own notification sound).
    virtual void ShowNotification(const TGameText &text) = 0;
    // Plays a sound file of the textures folder, e.g. "click.wav"; returns at once.
    virtual void PlaySoundEffect(const std::string &fileName) = 0;
    // Rebuilds the board picture, then invalidates the board view.
    virtual void RedrawAll() = 0;
    // Rebuilds the board picture only.
    virtual void RenderBoard() = 0;
    // Schedules a repaint of the board view from the current picture.
    virtual void InvalidateBoard() = 0;
    // Shows the modal error dialog.
    virtual void MakeError(const TGameText &title, const TGameText &text) = 0;
    // Tells of a change of the board; the board is repainted separately.
    virtual void BoardNews(const TBoardNews &news) = 0;
    // Shows the modal end-of-game dialog and returns its modal result.
    virtual int ShowEndGameDialog(const TGameEnd &end) = 0;
    // Asks the main window to close (which saves the settings and ends the program).
    virtual void CloseMainWindow() = 0;
};
