#include "dialogs/WinUI.h"

TWinForm::TWinForm(QWidget *AOwner) : TDialogFrame(AOwner, 600, 300, QStringLiteral("Player has won"))
{
    setObjectName(QStringLiteral("WinForm"));
    Font = DialogFont(-12, clWindowText);

    WinTitle = AddHeading(QStringLiteral("WinTitle"), Bounds(168, 24, 409, 107), QStringLiteral("It's a tie!"));
    // Screen readers name the dialog by the result it shows.
    SetHeading(WinTitle);
    CImage1 = AddPicture(QStringLiteral("CImage1"), Bounds(40, 24, 107, 107), CrownResource);
    CButton1 = AddButton(QStringLiteral("CButton1"), Bounds(393, 226, 184, 49), QStringLiteral("Play again"),
                         Ferrow::CButtonIcon::cicRetry, mrOk);
    CButton2 = AddButton(QStringLiteral("CButton2"), Bounds(249, 226, 138, 49), QStringLiteral("Close"),
                         Ferrow::CButtonIcon::cicNo, mrClose);
}
