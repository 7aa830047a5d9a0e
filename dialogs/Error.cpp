#include "dialogs/Error.h"

#include "pack/Palette.h"

#include <algorithm>

namespace {

constexpr int DesignHeight = 319;
constexpr int MessageTop = 101;
constexpr int MessageHeight = 180;
// From the button's top to the dialog's bottom: the text ends above it.
constexpr int ButtonBelow = 73;
constexpr int TextRightMargin = 24;

constexpr char16_t WarningGlyph = 0xE814;
constexpr char16_t AcceptGlyph = 0xE734;

} // namespace

TErrorForm::TErrorForm(QWidget *AOwner)
    : TDialogFrame(AOwner, 534, DesignHeight, tr("Error text"))
{
    setObjectName(QStringLiteral("ErrorForm"));
    Font = DialogFont(-27);

    Label1 = AddSymbol(QStringLiteral("Label1"), Bounds(40, 24, 107, 107), WarningGlyph, Palette().DialogWarning, -107);
    Label1->setAccessibleName(tr("Warning"));
    // The heading grows with the title; SetReport wraps one too wide.
    Label2 = AddAutoSizeLabel(QStringLiteral("Label2"), 168, 24, HeadingFont(), tr("Error Text"));
    SetHeading(Label2);
    // The message's box; SetReport makes it taller for a longer text.
    Label3 = AddLabel(QStringLiteral("Label3"), Bounds(168, MessageTop, 329, MessageHeight), Font, tr("Error text"));
    Label3->SetWordWrap(true);
    CButton1 = AddButton(QStringLiteral("CButton1"), Bounds(335, DesignHeight - ButtonBelow, 177, 49), tr("OK"),
                         Ferrow::CButtonIcon::cicNone, mrOk);
    // Stored with the button, though it shows no icon.
    CButton1->SetBSegoeIcon(QString(QChar(AcceptGlyph)));
}

void TErrorForm::OpenError(const QString &Title, const QString &Text)
{
    SetReport(Title, Text);
    ShowModal();
}

void TErrorForm::SetReport(const QString &Title, const QString &Text)
{
    SetCaption(Title);
    Label2->SetCaption(Title);
    // A path has no spaces to break at: it may break after its separators.
    QString shown = Text;
    shown.replace(QLatin1Char('/'), QStringLiteral("/\u200B")).replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    Label3->SetCaption(shown);
    Label3->setAccessibleName(Text);

    // A title wider than the room beside the symbol wraps.
    const int room = width() - Label2->x() - TextRightMargin;
    if (Label2->width() > room) {
        Label2->resize(room, Label2->height());
        Label2->SetWordWrap(true);
    }
    // The message starts where it was designed to, or under a taller title;
    // its box ends where it was designed to, unless its text needs more.
    const int top = std::max(MessageTop, Label2->y() + Label2->height());
    Label3->SetAutoSize(true);
    const int needed = Label3->height();
    Label3->SetAutoSize(false);
    Label3->setGeometry(Label3->x(), top, Label3->width(), std::max(MessageTop + MessageHeight - top, needed));
    // The button stays at the bottom, below the text.
    const int height = std::max(DesignHeight, top + needed + ButtonBelow);
    resize(width(), height);
    CButton1->move(CButton1->x(), height - ButtonBelow);
}
