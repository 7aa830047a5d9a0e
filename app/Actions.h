#pragma once
// The one table of what the player can ask of the main window: every action
// with its keys, its name, the sentence the keys card shows, its part in the
// menu button's tooltip, and its handler. The window's key handler, the keys
// card (F1), the button bar (its buttons' names, tooltips and actions) and
// the menu's tooltip all read it, so a key is added in one row and the card
// cannot drift from what the keys do.
//
// Some rows are keys a part of the window handles itself while it has the
// focus (Tab, the arrows, Return): they have no handler here and are listed
// on the card all the same.

#include <QCoreApplication>
#include <QKeyCombination>
#include <QString>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;

enum class TActionId {
    aiMenu,         // the bar's first button: folds the others away and back
    aiNewGame,
    aiSettings,
    aiCredits,
    aiOpponent,     // between a person and the computer
    aiHint,
    aiComputerMove,
    aiDifficulty,   // the next level
    aiReview,       // the game so far, move by move
    aiOutcomes,     // what each empty cell gives the side to move, on and off
    aiSaveGame,
    aiLoadGame,
    aiTakeBack,
    aiPutBack,
    aiCopyGame,     // the game as text, to the clipboard
    aiPasteGame,    // a game's text from the clipboard, played onto the board
    aiFullscreen,      // on and off
    aiLeaveFullscreen, // Escape, which does nothing in windowed mode
    aiKeys,            // the keys card
    aiMoveFocus,       // the parts' own keys: Tab among the parts,
    aiChooseCell,      // the arrows among cells and buttons,
    aiPress,           // Return and Space on the chosen one
};

struct TAction {
    TActionId Id;
    // What the keys card lists and the key handler answers. A letter key
    // acts whatever Shift and Caps Lock say (N is n) and is written in
    // lower case on the card.
    std::vector<QKeyCombination> Keys;
    bool Letter = false;
    // Held down, the key acts again; F1 and F11 act once.
    bool Repeats = true;
    // The card's key column for the parts' own keys, which Keys cannot say.
    const char *KeysText = nullptr;
    // The button's name, as the bar's tooltip and screen readers say it.
    const char *Name = nullptr;
    // What the keys card says the keys do; none for an action without keys.
    const char *Does = nullptr;
    // A clause of the menu button's tooltip, for the keys no button has,
    // with %1 for the key: "%1 saves the game".
    const char *MenuTip = nullptr;
    std::function<void()> Handler;
};

class TActionTable {
    Q_DECLARE_TR_FUNCTIONS(TActionTable)

public:
    // Every action, in the order the keys card lists them, with no handler.
    TActionTable();

    const std::vector<TAction> &Rows() const { return FRows; }
    const TAction &Row(TActionId Id) const;
    // Sets what the action does.
    void Bind(TActionId Id, std::function<void()> Handler);
    // Does the action; nothing for one without a handler.
    void Trigger(TActionId Id) const;

    // The action a key press asks for at the window, if any: a letter by
    // the character it types, any other key by its key and modifiers.
    const TAction *ForKey(const QKeyEvent &Event) const;
    // The action a typed character asks for, if any.
    const TAction *ForLetter(QChar Key) const;

    // The name, translated.
    QString Name(TActionId Id) const;
    // The keys as the card writes them: "n, r", "Ctrl+Y, Ctrl+Shift+Z".
    QString KeysText(const TAction &Action) const;
    // The name with its first key, for a tooltip: "New game (N)".
    QString ToolTip(TActionId Id) const;
    // The menu button's tooltip: its name and every clause, in table order:
    // "Menu: S saves the game, L loads it, ...".
    QString MenuToolTip() const;
    // Every row the keys card shows, translated: the keys as written there,
    // and what they do.
    std::vector<std::pair<QString, QString>> KeysCard() const;

private:
    std::vector<TAction> FRows;
};

// The action behind each of the bar's eight buttons, left to right.
inline constexpr std::array<TActionId, 8> BarActions{
    TActionId::aiMenu,     TActionId::aiNewGame, TActionId::aiSettings,     TActionId::aiCredits,
    TActionId::aiOpponent, TActionId::aiHint,    TActionId::aiComputerMove, TActionId::aiDifficulty,
};
