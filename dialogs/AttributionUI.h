#pragma once
// TAboutForm: the credits dialog. The program's emblem and name, who made
// it, where its sound effects, its pictures and its high-contrast pictures
// come from, its version, and a button that closes it.

#include "dialogs/DialogFrame.h"

class TAboutForm : public TDialogFrame {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *AOwner);

    TLabel *WinTitle = nullptr;          // "About Trisk"
    TLabel *Label2 = nullptr;            // the sound-effects credit
    TLabel *Label4 = nullptr;            // the developer credit
    TLabel *Label5 = nullptr;            // "Sources"
    Ferrow::CImage *CImage1 = nullptr;   // the emblem
    TLabel *Label1 = nullptr;            // the background credit
    TLabel *Label3 = nullptr;            // the high-contrast pictures' credit
    TLabel *Version = nullptr;           // "Version 0.1"
    Ferrow::CButton *CButton1 = nullptr; // "Închide", result 1
};
