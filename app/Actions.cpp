/*
 * Builds the table of player actions and answers questions about it. The constructor fills the
 * rows once from ActionRows, and Bind then attaches a handler to the row with a given id. Trigger
 * finds a row by id, ForKey by key press and ForLetter by typed character. Name, KeysText,
 * ToolTip, MenuToolTip and KeysCard read the same rows and translate through tr at call time,
 * because the rows hold only the untranslated literals that QT_TRANSLATE_NOOP marks. Row and Bind
 * throw std::logic_error for an id with no row, and lookups scan in table order, so the first
 * matching row wins.
 */
#include "app/Actions.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// A constexpr helper so that the Ctrl keys can sit in the table's brace lists as plainly as the
// bare keys.
constexpr QKeyCombination Ctrl(Qt::Key Key)
{
    return QKeyCombination(Qt::ControlModifier, Key);
}

// The rows in the order the keys card lists them: the game's letters, the
// window's keys, moving about with the keyboard; the buttons without a key
// last. Each text is whole, so that it translates as it stands.
std::vector<TAction> ActionRows()
{
    using enum TActionId;
    // Each brace list fills TAction's fields in declaration order: Id, Keys, Letter, Repeats,
    // KeysText, Name, Does, MenuTip, Handler. Every id appears in one row only, which Row and Bind
    // rely on. A row's place here sets its place on the keys card and its clause's place in the
    // menu tooltip.
    return {
        {aiNewGame, {Qt::Key_N, Qt::Key_R}, true, true, nullptr, QT_TRANSLATE_NOOP("TActionTable", "New game"),
         QT_TRANSLATE_NOOP("TActionTable", "Starts a new game."), nullptr, {}},
        {aiSaveGame, {Qt::Key_S}, true, true, nullptr, nullptr, QT_TRANSLATE_NOOP("TActionTable", "Saves the game."),
         QT_TRANSLATE_NOOP("TActionTable", "%1 saves the game"), {}},
        {aiLoadGame, {Qt::Key_L}, true, true, nullptr, nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Loads the saved game."), QT_TRANSLATE_NOOP("TActionTable", "%1 loads it"),
         {}},
        {aiHint, {Qt::Key_H}, true, true, nullptr, QT_TRANSLATE_NOOP("TActionTable", "Hint"),
         QT_TRANSLATE_NOOP("TActionTable", "Shows a hint for the next move."), nullptr, {}},
        {aiComputerMove, {Qt::Key_A}, true, true, nullptr, QT_TRANSLATE_NOOP("TActionTable", "Computer move"),
         QT_TRANSLATE_NOOP("TActionTable", "Lets the computer make the next move."), nullptr, {}},
        {aiReview, {Qt::Key_V}, true, true, nullptr, nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Reviews the game move by move (Left, Right, Home, End); Escape leaves."),
         QT_TRANSLATE_NOOP("TActionTable", "%1 reviews the game"), {}},
        {aiOutcomes, {Qt::Key_T}, true, true, nullptr, nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Shows or hides whether each empty cell wins, draws or loses."),
         QT_TRANSLATE_NOOP("TActionTable", "%1 shows what each cell gives"), {}},
        {aiTakeBack, {Ctrl(Qt::Key_Z)}, false, true, nullptr, nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Takes back the last move."),
         QT_TRANSLATE_NOOP("TActionTable", "%1 takes back a move"), {}},
        {aiPutBack, {Ctrl(Qt::Key_Y), QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)}, false,
         true, nullptr, nullptr, QT_TRANSLATE_NOOP("TActionTable", "Puts back the move taken back."), nullptr, {}},
        {aiCopyGame, {Ctrl(Qt::Key_C)}, false, false, nullptr, nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Copies the game as text."), QT_TRANSLATE_NOOP("TActionTable", "%1 copies the game"),
         {}},
        {aiPasteGame, {Ctrl(Qt::Key_V)}, false, false, nullptr, nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Plays a game pasted as text."),
         QT_TRANSLATE_NOOP("TActionTable", "%1 pastes one"), {}},
        {aiFullscreen, {Qt::Key_F11}, false, false, nullptr, nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Switches full screen on or off."), nullptr, {}},
        {aiLeaveFullscreen, {Qt::Key_Escape}, false, true, nullptr, nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Leaves full screen."), nullptr, {}},
        {aiKeys, {Qt::Key_F1}, false, false, nullptr, nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Shows this list of keys."),
         QT_TRANSLATE_NOOP("TActionTable", "%1 shows every key"), {}},
        {aiMoveFocus, {}, false, true, QT_TRANSLATE_NOOP("TActionTable", "Tab, Shift+Tab"), nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Move between the board, the buttons and the title bar."), nullptr, {}},
        {aiChooseCell, {}, false, true, QT_TRANSLATE_NOOP("TActionTable", "Arrow keys"), nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Choose a cell on the board or a button on the bar."), nullptr, {}},
        {aiPress, {}, false, true, QT_TRANSLATE_NOOP("TActionTable", "Return, Space"), nullptr,
         QT_TRANSLATE_NOOP("TActionTable", "Play in the chosen cell or press the chosen button."), nullptr, {}},
        {aiMenu, {}, false, true, nullptr, QT_TRANSLATE_NOOP("TActionTable", "Menu"), nullptr, nullptr, {}},
        {aiSettings, {}, false, true, nullptr, QT_TRANSLATE_NOOP("TActionTable", "Settings"), nullptr, nullptr, {}},
        {aiCredits, {}, false, true, nullptr, QT_TRANSLATE_NOOP("TActionTable", "Credits"), nullptr, nullptr, {}},
        {aiOpponent, {}, false, true, nullptr, QT_TRANSLATE_NOOP("TActionTable", "Opponent"), nullptr, nullptr, {}},
        {aiDifficulty, {}, false, true, nullptr, QT_TRANSLATE_NOOP("TActionTable", "Difficulty"), nullptr, nullptr,
         {}},
    };
}

// A key as a player reads it: a letter in the case given, any other key as
// the keyboard names it ("Ctrl+Z", "F11", "Esc").
QString KeyName(QKeyCombination Key, bool Letter, bool Upper)
{
    // Qt's code for a letter key is the upper-case Latin character, so Key_N becomes 'N', written
    // "n" on the card and "N" in tooltips.
    if (Letter) {
        const QChar c(static_cast<char16_t>(Key.key()));
        return Upper ? QString(c.toUpper()) : QString(c.toLower());
    }
    // Any key that is not a letter is named by Qt in the platform's own spelling, such as "Ctrl+Z"
    // or "F11".
    return QKeySequence(Key).toString(QKeySequence::NativeText);
}

} // namespace

TActionTable::TActionTable() : FRows(ActionRows()) {}

const TAction &TActionTable::Row(TActionId Id) const
{
    // A linear scan; with one row per id the first match is the only one.
    const auto row = std::find_if(FRows.begin(), FRows.end(), [Id](const TAction &a) { return a.Id == Id; });
    if (row == FRows.end())
        throw std::logic_error("no such action");
    return *row;
}

void TActionTable::Bind(TActionId Id, std::function<void()> Handler)
{
    // Replaces any handler bound before; a later Bind for the same id wins.
    for (TAction &action : FRows)
        if (action.Id == Id) {
            action.Handler = std::move(Handler);
            return;
        }
    throw std::logic_error("no such action");
}

void TActionTable::Trigger(TActionId Id) const
{
    // A row left without a handler, such as aiMoveFocus, does nothing here; an unknown id still
    // throws through Row.
    if (const TAction &action = Row(Id); action.Handler)
        action.Handler();
}

const TAction *TActionTable::ForLetter(QChar Key) const
{
    // With Shift or Caps Lock the letters act the same: N is n.
    const QChar letter = Key.toLower();
    // Only rows marked Letter are matched. Both sides are lowered, so 'R' typed with Shift finds
    // aiNewGame through its second key.
    for (const TAction &action : FRows)
        if (action.Letter && std::any_of(action.Keys.begin(), action.Keys.end(), [letter](QKeyCombination k) {
                return QChar(static_cast<char16_t>(k.key())).toLower() == letter;
            }))
            return &action;
    return nullptr;
}

const TAction *TActionTable::ForKey(const QKeyEvent &Event) const
{
    // The keypad's keys are the same keys.
    const Qt::KeyboardModifiers modifiers = Event.modifiers() & ~Qt::KeypadModifier;
    for (const TAction &action : FRows) {
        // Letter rows are matched by their text below. An auto-repeated press skips rows with
        // Repeats false, so F11 held down toggles full screen once.
        if (action.Letter || (Event.isAutoRepeat() && !action.Repeats))
            continue;
        for (QKeyCombination key : action.Keys)
            if (key.key() == Event.key() && key.keyboardModifiers() == modifiers)
                return &action;
    }
    // A letter by the character it types: with Ctrl held a key types none.
    const QString text = Event.text();
    // Shift+N types "N", which ForLetter lowers to find New game. Text that is empty or longer
    // than one character, as for F1, gives no action.
    return text.size() == 1 ? ForLetter(text[0]) : nullptr;
}

QString TActionTable::Name(TActionId Id) const
{
    const TAction &action = Row(Id);
    // A row without a name, such as aiSaveGame, gives an empty string.
    return action.Name != nullptr ? tr(action.Name) : QString();
}

QString TActionTable::KeysText(const TAction &Action) const
{
    // A row's own KeysText wins. Otherwise its keys are joined with ", ", letters in lower case:
    // aiTakeBack gives "Ctrl+Z".
    if (Action.KeysText != nullptr)
        return tr(Action.KeysText);
    QStringList keys;
    for (QKeyCombination key : Action.Keys)
        keys << KeyName(key, Action.Letter, false);
    return keys.join(QStringLiteral(", "));
}

QString TActionTable::ToolTip(TActionId Id) const
{
    const TAction &action = Row(Id);
    // Buttons without a key, such as Settings, show just their name.
    if (action.Keys.empty())
        return Name(Id);
    // Only the first key is shown, in upper case: aiHint gives "Hint (H)".
    return tr("%1 (%2)").arg(Name(Id), KeyName(action.Keys.front(), action.Letter, true));
}

QString TActionTable::MenuToolTip() const
{
    QStringList clauses;
    // Clauses come from rows that have both a MenuTip and a key, in table order: S, L, V, T,
    // Ctrl+Z, Ctrl+C, Ctrl+V, then F1.
    for (const TAction &action : FRows)
        if (action.MenuTip != nullptr && !action.Keys.empty())
            clauses << tr(action.MenuTip).arg(KeyName(action.Keys.front(), action.Letter, true));
    // The separator also goes through tr, so a translation can choose its own.
    return tr("%1: %2").arg(Name(TActionId::aiMenu), clauses.join(tr(", ")));
}

std::vector<std::pair<QString, QString>> TActionTable::KeysCard() const
{
    std::vector<std::pair<QString, QString>> lines;
    for (const TAction &action : FRows)
        if (action.Does != nullptr)
            lines.push_back({KeysText(action), tr(action.Does)});
    return lines;
}
