#pragma once
// TWinForm: the end-of-game dialog. A golden crown, a heading the caller
// sets ("X has won!", "O has won!", "It's a Draw!") with the sum of the
// game's review under it ("You: 4 best, 1 mistake"), below them the record
// of results with this game counted and, when there is one, the move where
// the game turned, and two buttons whose modal results carry the answer:
// "Play again" 1, "Close" 8. Neither is a default or cancel button: Return
// clicks only the focused one, Escape does nothing. Ctrl+Z ends the dialog
// with TakeBackResult: the player takes back what ended the game. A third
// button, "Review" (or v), ends it with mrReview: the caller shows the
// review and then the dialog again.

#include "dialogs/DialogFrame.h"
#include "game/GameServices.h"

// The answer of Ctrl+Z.
constexpr TModalResult mrTakeBack = TGameServices::TakeBackResult;
// The answer of "Review" and v.
constexpr TModalResult mrReview = 101;

class TWinForm : public TDialogFrame {
    Q_OBJECT

public:
    explicit TWinForm(QWidget *AOwner);

    TLabel *WinTitle = nullptr;          // the heading, one line, cut off at its right edge
    TLabel *ReviewLine = nullptr;        // the review summed under the heading, a line a side
    TLabel *RecordLine = nullptr;        // the record at the game's level, or between two people
    TLabel *TurningLine = nullptr;       // the move that lost the game, and one that would have held it
    Ferrow::CImage *CImage1 = nullptr;   // the crown
    Ferrow::CButton *CButton1 = nullptr; // "Play again", result 1
    Ferrow::CButton *CButton2 = nullptr; // "Close", result 8
    Ferrow::CButton *CButton3 = nullptr; // "Review", result mrReview, left of "Close"

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};
