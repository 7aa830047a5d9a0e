#pragma once
// The review of a game on the board, move by move. The board shows the
// position after one move, marks that move's cell and, where the move gave
// something away, a cell that would have kept it (as a hint marks its
// cell), and a line under the board says which move it is and what it did:
// "Move 3 of 7 · X top right · mistake: it let O win; centre would have held
// the draw". The board view asks the review what to show while it is open;
// the game itself is never touched, so leaving shows the game as it stood.
//
// It opens on the last move. Left and Right step one move, Home and End go
// to the start and the end, and Escape leaves, wherever the keyboard is in
// the window. Meanwhile no move can be made: the actions that would change
// the game are refused with a word in the banner, and a click on the board
// says how to leave. Every step is told to screen readers.
//
// Opened from the end-of-game dialog, the dialog waits while the review
// runs (RunUntilLeft) and comes back as it was once the review is left.

#include "app/Actions.h"
#include "game/Review.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

class QEventLoop;
class QKeyEvent;
class QWidget;
class TBoardView;

// Where a review was opened, and so where Escape returns.
enum class TReviewFrom {
    rfGame,   // v on the main window: back to the game as it stood
    rfDialog, // the end-of-game dialog: back to the dialog
};

// A QObject for its filter of the window's keys.
class TGameReview : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TGameReview)

public:
    // Window is the main window whose keys the review takes while it is
    // open; Board shows it; Notify posts a banner. All of them outlive it.
    TGameReview(QWidget &Window, TBoardView &Board, std::function<void(const QString &)> Notify);
    ~TGameReview() override;

    // Opens Review on its last move; with no move to show, says so in the
    // banner and stays closed (false).
    bool Open(const TReview &Review, TReviewFrom From);
    // Runs the message loop until the review is left. True when the window
    // was closed meanwhile.
    bool RunUntilLeft();
    // Closes the review and shows the game again.
    void Leave();

    bool Active() const { return FActive; }
    TReviewFrom From() const { return FFrom; }
    // Which position is shown: 0 the board before the first move, Count()
    // the one after the last.
    std::size_t Step() const { return FStep; }
    std::size_t Count() const { return FReview.Moves.size(); }
    // Shows another position, kept between 0 and Count(), and tells it.
    void GoTo(std::size_t Step);
    void StepBy(int Moves);

    // --- what the board shows ---
    const TContents &Position() const;
    // Who is to move in the position shown.
    TContent ToMove() const;
    // The cell of the move shown, -1 at the start.
    int32_t MovedCell() const;
    // A cell that would have kept what the move gave away, -1 for none.
    int32_t BetterCell() const;
    TVerdict Verdict() const;
    // The line under the board, and the same in words for a screen reader.
    QString Line() const;
    QString SpokenLine() const;

    // Wraps an action's handler: while the review is open, only the actions
    // that leave the game alone act; the others say how to leave.
    std::function<void()> Guard(TActionId Id, std::function<void()> Handler);
    // Says in the banner how to leave (a move tried on the board).
    void Refuse();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The review's keys; false for a key it leaves to the window.
    bool KeyPressed(const QKeyEvent &Key);
    const TReviewedMove *Shown() const;
    void Show();
    QString Describe(bool Spoken) const;

    QWidget &FWindow;
    TBoardView &FBoard;
    std::function<void(const QString &)> FNotify;
    TReview FReview;
    std::size_t FStep = 0;
    bool FActive = false;
    TReviewFrom FFrom = TReviewFrom::rfGame;
    QEventLoop *FLoop = nullptr;
    bool FWindowClosed = false;
};

// The end-of-game dialog's sum of the review: "You: 4 best, 1 mistake"
// against the computer; between two people a line for each side, "X: 3
// best" and "O: 2 best, 1 blunder". A side without moves of its own is left
// out.
QString ReviewSummaryLine(const std::vector<TSideVerdicts> &Sides, bool AgainstComputer);
// The same as a screen reader reads it: each side's sum a sentence.
QString SpokenReviewSummary(const QString &Line);
