#pragma once
// TWinForm: the end-of-game dialog. A golden crown, a heading the caller
// sets ("X has won!", "O has won!", "It's a Draw!") and two buttons whose
// modal results carry the answer: "Play again" 1, "Close" 8. Neither is a
// default or cancel button: Return clicks only the focused one, Escape does
// nothing.

#include "dialogs/DialogFrame.h"

class TWinForm : public TDialogFrame {
    Q_OBJECT

public:
    explicit TWinForm(QWidget *AOwner);

    TLabel *WinTitle = nullptr;          // the heading, one line, cut off at its right edge
    Ferrow::CImage *CImage1 = nullptr;   // the crown
    Ferrow::CButton *CButton1 = nullptr; // "Play again", result 1
    Ferrow::CButton *CButton2 = nullptr; // "Close", result 8
};
