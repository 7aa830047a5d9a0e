#include "dialogs/ConfirmUI.h"

namespace {

constexpr char16_t BinGlyph = 0xE74D;
// Between the two buttons, as between the end-of-game dialog's.
constexpr int ButtonGap = 6;

} // namespace

TConfirmForm::TConfirmForm(QWidget *AOwner) : TErrorForm(AOwner)
{
    setObjectName(QStringLiteral("ConfirmForm"));
    CButton1->SetModalResult(mrCancel);
    CButton1->SetCancel(true);
    // Made after the button that keeps, so that the Tab key comes to it second.
    CButton2 = AddButton(QStringLiteral("CButton2"), Bounds(0, 0, CButton1->width(), CButton1->height()), QString(),
                         Ferrow::CButtonIcon::cicSegoeFluent, mrOk);
    CButton2->SetBSegoeIcon(QString(QChar(BinGlyph)));
}

bool TConfirmForm::Confirm(const QString &Title, const QString &Text, const QString &Act, const QString &Keep)
{
    SetQuestion(Title, Text, Act, Keep);
    return ShowModal() == mrOk;
}

void TConfirmForm::SetQuestion(const QString &Title, const QString &Text, const QString &Act, const QString &Keep)
{
    CButton1->SetText(Keep);
    CButton2->SetText(Act);
    SetReport(Title, Text);
    // The report placed the button that keeps; the one that acts stands left of it.
    CButton2->move(CButton1->x() - ButtonGap - CButton2->width(), CButton1->y());
}
