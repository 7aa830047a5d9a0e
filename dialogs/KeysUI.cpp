#include "dialogs/KeysUI.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr char16_t KeyboardGlyph = 0xE765;

// The two columns: the key, then what it does, with the card's margin of
// 40 on either side.
constexpr int KeyLeft = 40;
constexpr int KeyWidth = 210;
constexpr int DoesLeft = KeyLeft + KeyWidth + 16;
constexpr int DoesWidth = TKeysForm::ClientWidth - 40 - DoesLeft;
constexpr int RowGap = 4;
constexpr int TextHeight = -17;

// The keys of the main window, in the order a player meets them: the
// game's letters, the window's keys, then moving about with the keyboard.
// Each text is whole, so that it translates as it stands.
struct TKeyText {
    const char *Key;
    const char *Does;
};
constexpr TKeyText KeyTexts[] = {
    {QT_TRANSLATE_NOOP("TKeysForm", "n, r"), QT_TRANSLATE_NOOP("TKeysForm", "Starts a new game.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "s"), QT_TRANSLATE_NOOP("TKeysForm", "Saves the game.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "l"), QT_TRANSLATE_NOOP("TKeysForm", "Loads the saved game.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "h"), QT_TRANSLATE_NOOP("TKeysForm", "Shows a hint for the next move.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "a"), QT_TRANSLATE_NOOP("TKeysForm", "Lets the computer make the next move.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "Ctrl+Z"), QT_TRANSLATE_NOOP("TKeysForm", "Takes back the last move.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "Ctrl+Y"), QT_TRANSLATE_NOOP("TKeysForm", "Puts back the move taken back.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "F11"), QT_TRANSLATE_NOOP("TKeysForm", "Switches full screen on or off.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "Escape"), QT_TRANSLATE_NOOP("TKeysForm", "Leaves full screen.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "F1"), QT_TRANSLATE_NOOP("TKeysForm", "Shows this list of keys.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "Tab, Shift+Tab"),
     QT_TRANSLATE_NOOP("TKeysForm", "Move between the board, the buttons and the title bar.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "Arrow keys"),
     QT_TRANSLATE_NOOP("TKeysForm", "Choose a cell on the board or a button on the bar.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "Return, Space"),
     QT_TRANSLATE_NOOP("TKeysForm", "Play in the chosen cell or press the chosen button.")},
};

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

TKeysForm::TKeysForm(QWidget *AOwner) : TDialogFrame(AOwner, ClientWidth, ClientHeight, tr("Keys"))
{
    setObjectName(QStringLiteral("KeysForm"));
    Font = DialogFont(TextHeight);

    Label1 = AddSymbol(QStringLiteral("Label1"), Bounds(40, 24, 72, 80), KeyboardGlyph, clWhite, -72);
    Label1->setAccessibleName(tr("Keyboard"));
    WinTitle = AddHeading(QStringLiteral("WinTitle"), Bounds(128, 24, 500, 80), tr("Keys"));
    // Screen readers name the card by its heading.
    SetHeading(WinTitle);

    int top = RowsTop;
    for (const TKeyText &text : KeyTexts)
        top = AddRow(top, tr(text.Key), tr(text.Does));

    CButton1 = AddButton(QStringLiteral("CButton1"), Bounds(ClientWidth - 40 - 177, ClientHeight - 24 - 49, 177, 49),
                         tr("Close"), Ferrow::CButtonIcon::cicNo, mrOk);
    // The card is read and put away: Return and Escape both close it.
    CButton1->SetDefault(true);
    CButton1->SetCancel(true);
}

int TKeysForm::AddRow(int Top, const QString &Key, const QString &Does)
{
    const QString number = QString::number(Rows.size() + 1);
    TFont keyFont = DialogFont(TextHeight);
    keyFont.SetName(QStringLiteral("Segoe UI Semibold"));
    TRow row;
    row.Key = AddWrappedLabel(*this, QStringLiteral("Key") + number, KeyLeft, Top, KeyWidth, keyFont, Key);
    row.Does = AddWrappedLabel(*this, QStringLiteral("Does") + number, DoesLeft, Top, DoesWidth, Font, Does);
    Rows.push_back(row);
    return Top + std::max(row.Key->height(), row.Does->height()) + RowGap;
}
