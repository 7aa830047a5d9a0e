#include "dialogs/KeysUI.h"

#include "pack/Palette.h"

#include <algorithm>

namespace {

constexpr char16_t KeyboardGlyph = 0xE765;

// The two columns: the key, then what it does, with the card's margin of
// 40 on either side.
constexpr int KeyLeft = 40;
constexpr int KeyWidth = 210;
constexpr int DoesLeft = KeyLeft + KeyWidth + 16;
constexpr int DoesWidth = TKeysForm::ClientWidth - 40 - DoesLeft;
constexpr int RowGap = 3;
constexpr int TextHeight = -15;

// A label of fixed width whose height follows its wrapped text.
TLabel *AddWrappedLabel(QWidget &Parent, const QString &Name, int Left, int Top, int Width, const TFont &Font,
                        const QString &Caption)
{
    auto *label = new TLabel(&Parent);
    label->setObjectName(Name);
    label->Font = Font;
    label->setGeometry(Left, Top, Width, 1);
    label->SetWordWrap(true);
    label->SetCaption(Caption);
    return label;
}

} // namespace

TKeysForm::TKeysForm(QWidget *AOwner, const std::vector<std::pair<QString, QString>> &Lines)
    : TDialogFrame(AOwner, ClientWidth, ClientHeight, tr("Keys"))
{
    setObjectName(QStringLiteral("KeysForm"));
    Font = DialogFont(TextHeight);

    Label1 = AddSymbol(QStringLiteral("Label1"), Bounds(40, 24, 72, 80), KeyboardGlyph, Palette().DialogText, -72);
    Label1->setAccessibleName(tr("Keyboard"));
    WinTitle = AddHeading(QStringLiteral("WinTitle"), Bounds(128, 24, 500, 80), tr("Keys"));
    // Screen readers name the card by its heading.
    SetHeading(WinTitle);

    int top = RowsTop;
    for (const auto &[keys, does] : Lines)
        top = AddRow(top, keys, does);

    CButton1 = AddButton(QStringLiteral("CButton1"), Bounds(ClientWidth - 40 - 177, ClientHeight - 24 - 49, 177, 49),
                         tr("Close"), Ferrow::CButtonIcon::cicNo, mrOk);
    // The card is read and put away: Return and Escape both close it.
    CButton1->SetDefault(true);
    CButton1->SetCancel(true);
}

int TKeysForm::AddRow(int Top, const QString &Key, const QString &Does)
{
    const QString number = QString::number(FRows.size() + 1);
    TFont keyFont = DialogFont(TextHeight);
    keyFont.SetName(QStringLiteral("Segoe UI Semibold"));
    TRow row;
    row.Key = AddWrappedLabel(*this, QStringLiteral("Key") + number, KeyLeft, Top, KeyWidth, keyFont, Key);
    row.Does = AddWrappedLabel(*this, QStringLiteral("Does") + number, DoesLeft, Top, DoesWidth, Font, Does);
    // A screen reader reads the card's texts of three words or more as the
    // dialog comes up, which would leave out most keys: the row is read
    // whole, the key first.
    row.Does->setAccessibleName(tr("%1: %2").arg(Key, Does));
    FRows.push_back(row);
    return Top + std::max(row.Key->height(), row.Does->height()) + RowGap;
}
