#include "dialogs/WinUI.h"

#include <QKeyEvent>

namespace {

constexpr char16_t ReviewGlyph = 0xE81C; // a clock turning back

} // namespace

TWinForm::TWinForm(QWidget *AOwner) : TDialogFrame(AOwner, 600, 300, tr("Player has won"))
{
    setObjectName(QStringLiteral("WinForm"));
    Font = DialogFont(-12, clWindowText);

    // The heading keeps the top of its designed box; the review's sum, a
    // line for each side, takes the bottom.
    WinTitle = AddHeading(QStringLiteral("WinTitle"), Bounds(168, 24, 409, 74), tr("It's a tie!"));
    // Screen readers name the dialog by the result it shows.
    SetHeading(WinTitle);
    ReviewLine = AddLabel(QStringLiteral("ReviewLine"), Bounds(168, 98, 409, 40), DialogFont(-14), QString());
    ReviewLine->SetWordWrap(true);
    CImage1 = AddPicture(QStringLiteral("CImage1"), Bounds(40, 24, 107, 107), CrownResource);
    // Under the crown and the result, across the dialog: the record on one
    // line, then the review on two at most, above the buttons.
    RecordLine = AddLabel(QStringLiteral("RecordLine"), Bounds(40, 139, 537, 26), DialogFont(-18), QString());
    TurningLine = AddLabel(QStringLiteral("TurningLine"), Bounds(40, 166, 537, 54), DialogFont(-17), QString());
    TurningLine->SetWordWrap(true);
    CButton1 = AddButton(QStringLiteral("CButton1"), Bounds(393, 226, 184, 49), tr("Play again"),
                         Ferrow::CButtonIcon::cicRetry, mrOk);
    CButton2 = AddButton(QStringLiteral("CButton2"), Bounds(249, 226, 138, 49), tr("Close"),
                         Ferrow::CButtonIcon::cicNo, mrClose);
    // After the two answers in the Tab order, left of "Close".
    CButton3 = AddButton(QStringLiteral("CButton3"), Bounds(105, 226, 138, 49), tr("Review"),
                         Ferrow::CButtonIcon::cicSegoeFluent, mrReview);
    CButton3->SetBSegoeIcon(QString(QChar(ReviewGlyph)));
}

// Ctrl+Z and v wherever the focus is in the dialog; the buttons keep every
// other key to themselves.
bool TWinForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress && Watched->isWidgetType() &&
        static_cast<QWidget *>(Watched)->window() == this) {
        const auto *key = static_cast<const QKeyEvent *>(Event);
        if (key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier) {
            SetModalResult(mrTakeBack);
            return true;
        }
        // v as the main window reads its letters: by the character typed.
        if (key->text().toLower() == QStringLiteral("v")) {
            SetModalResult(mrReview);
            return true;
        }
    }
    return TDialogFrame::eventFilter(Watched, Event);
}
