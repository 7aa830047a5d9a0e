#include "dialogs/WinUI.h"

#include <QKeyEvent>

TWinForm::TWinForm(QWidget *AOwner) : TDialogFrame(AOwner, 600, 300, tr("Player has won"))
{
    setObjectName(QStringLiteral("WinForm"));
    Font = DialogFont(-12, clWindowText);

    WinTitle = AddHeading(QStringLiteral("WinTitle"), Bounds(168, 24, 409, 107), tr("It's a tie!"));
    // Screen readers name the dialog by the result it shows.
    SetHeading(WinTitle);
    CImage1 = AddPicture(QStringLiteral("CImage1"), Bounds(40, 24, 107, 107), CrownResource);
    // Under the crown and the result, across the dialog: the record on one
    // line, then the review on two at most, above the buttons.
    RecordLine = AddLabel(QStringLiteral("RecordLine"), Bounds(40, 134, 537, 26), DialogFont(-18), QString());
    TurningLine = AddLabel(QStringLiteral("TurningLine"), Bounds(40, 162, 537, 58), DialogFont(-17), QString());
    TurningLine->SetWordWrap(true);
    CButton1 = AddButton(QStringLiteral("CButton1"), Bounds(393, 226, 184, 49), tr("Play again"),
                         Ferrow::CButtonIcon::cicRetry, mrOk);
    CButton2 = AddButton(QStringLiteral("CButton2"), Bounds(249, 226, 138, 49), tr("Close"),
                         Ferrow::CButtonIcon::cicNo, mrClose);
}

// Ctrl+Z wherever the focus is in the dialog; the buttons keep every other
// key to themselves.
bool TWinForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress && Watched->isWidgetType() &&
        static_cast<QWidget *>(Watched)->window() == this) {
        const auto *key = static_cast<const QKeyEvent *>(Event);
        if (key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier) {
            SetModalResult(mrTakeBack);
            return true;
        }
    }
    return TDialogFrame::eventFilter(Watched, Event);
}
