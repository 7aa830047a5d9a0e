#include "dialogs/Error.h"

namespace {

constexpr char16_t WarningGlyph = 0xE814;
constexpr char16_t AcceptGlyph = 0xE734;

} // namespace

TErrorForm::TErrorForm(QWidget *AOwner)
    : TDialogFrame(AOwner, 534, 319, QStringLiteral("Error text"))
{
    setObjectName(QStringLiteral("ErrorForm"));
    Font = DialogFont(-27);

    Label1 = AddSymbol(QStringLiteral("Label1"), Bounds(40, 24, 107, 107), WarningGlyph, clYellow, -107);
    Label1->setAccessibleName(QStringLiteral("Warning"));
    // The heading grows with the title, past the form's edge if need be.
    Label2 = AddAutoSizeLabel(QStringLiteral("Label2"), 168, 24, HeadingFont(), QStringLiteral("Error Text"));
    SetHeading(Label2);
    // The message never grows: what does not fit is cut off.
    Label3 = AddLabel(QStringLiteral("Label3"), Bounds(168, 101, 329, 180), Font, QStringLiteral("Error text"));
    Label3->SetWordWrap(true);
    CButton1 = AddButton(QStringLiteral("CButton1"), Bounds(335, 246, 177, 49), QStringLiteral("OK"),
                         Ferrow::CButtonIcon::cicNone, mrOk);
    // Stored with the button, though it shows no icon.
    CButton1->SetBSegoeIcon(QString(QChar(AcceptGlyph)));
}

void TErrorForm::OpenError(const QString &Title, const QString &Text)
{
    SetCaption(Title);
    Label2->SetCaption(Title);
    Label3->SetCaption(Text);
    ShowModal();
}
