// The one table of actions, walked as a player would: every key of every row
// does what the row says, wherever the keyboard is, and the keys card lists
// every row with keys as the table writes them.

#include "WindowFixture.h"

#include "dialogs/KeysUI.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QKeyEvent>

#include <functional>
#include <map>

namespace {

class ActionsTest : public WindowTest {
public:
    // The checks use an empty board as proof that a new game, a load or a take-back has cleared
    // the marks the set-up placed.
    bool BoardEmpty() const { return Form->Game().BoardEmpty(); }
    // The save check removes this file first and then expects it to exist again, so the path must
    // match the place where the game writes its save under the scratch folder.
    QString SavedGame() const { return Scratch.filePath(QStringLiteral("data/FerrowSoftware/Trisk/game.dat")); }

protected:
    void SetUp() override
    {
        // The base set-up must run before StartWindow, and Form is used only after StartWindow has
        // built the window.
        WindowTest::SetUp();
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
    }

    // The key as the keyboard sends it: a letter with the character it
    // types, in lower or upper case.
    void Press(QKeyCombination key, bool letter, bool upper)
    {
        QString text;
        if (letter) {
            // Qt gives each letter key the code of its capital ASCII letter, so Qt::Key_N (0x4E)
            // becomes 'N', and a plain press types "n".
            const QChar c(static_cast<char16_t>(key.key()));
            text = upper ? QString(c.toUpper()) : QString(c.toLower());
        }
        // Shift is added to the row's own modifiers, so a capital arrives as a keyboard sends it,
        // and a Ctrl+Shift+Z row keeps both of its modifiers.
        const Qt::KeyboardModifiers modifiers = key.keyboardModifiers() | (upper ? Qt::ShiftModifier : Qt::NoModifier);
        QKeyEvent press(QEvent::KeyPress, key.key(), modifiers, text);
        // sendEvent delivers the key to the drawing box before it returns, and processEvents then
        // runs whatever that handler queued, so Done sees the finished effect.
        QApplication::sendEvent(&Form->DrawBox(), &press);
        QCoreApplication::processEvents();
    }
};

// For each action with keys: what to set up, then what its key must have
// done. A row without a check here fails the walk, so a new key comes with
// its check.
struct TActionCheck {
    // Before puts the window into a state where the key must make a visible change; without it, a
    // key that did nothing could still pass.
    std::function<void(ActionsTest &, TVelkaForm &)> Before;
    std::function<bool(ActionsTest &, TVelkaForm &)> Done;
};

} // namespace

TEST_F(ActionsTest, EveryKeyOfEveryRowDoesWhatItsRowSays)
{
    int keysOpened = 0;
    // Each modal is counted once if it is the keys dialog; the bool adds 1 or 0.
    Modals->BeforeAnswer = [&](QWidget &dialog) { keysOpened += qobject_cast<TKeysForm *>(&dialog) != nullptr; };
    // A mark on cell 0 gives a new game something to clear and gives the review a move to show.
    const auto place = [](ActionsTest &, TVelkaForm &f) { f.DrawBox().PressCell(0); };
    const std::map<TActionId, TActionCheck> checks = {
        {TActionId::aiNewGame, {place, [](ActionsTest &t, TVelkaForm &) { return t.BoardEmpty(); }}},
        {TActionId::aiSaveGame,
         {[](ActionsTest &t, TVelkaForm &f) {
              // The old save is removed first, so the existence check can only pass if this press
              // wrote the file.
              QFile::remove(t.SavedGame());
              f.DrawBox().PressCell(4);
          },
          [](ActionsTest &t, TVelkaForm &) { return QFile::exists(t.SavedGame()); }}},
        {TActionId::aiLoadGame,
         {[](ActionsTest &, TVelkaForm &f) {
              f.Game().NewGame();
              // The save holds an empty board, and the mark on cell 8 then makes the board differ
              // from it, so only a real load can empty it again.
              f.Game().SaveGame();
              f.DrawBox().PressCell(8);
          },
          [](ActionsTest &t, TVelkaForm &) { return t.BoardEmpty(); }}},
        {TActionId::aiHint,
         {[](ActionsTest &, TVelkaForm &f) { f.Game().HighlightedCell = -1; },
          [](ActionsTest &, TVelkaForm &f) { return f.Game().HighlightedCell != -1; }}},
        {TActionId::aiComputerMove,
         {[](ActionsTest &, TVelkaForm &f) { f.Game().NewGame(); },
          [](ActionsTest &t, TVelkaForm &) { return !t.BoardEmpty(); }}},
        {TActionId::aiTakeBack,
         {[](ActionsTest &, TVelkaForm &f) {
              f.Game().NewGame();
              f.DrawBox().PressCell(2);
          },
          [](ActionsTest &t, TVelkaForm &) { return t.BoardEmpty(); }}},
        {TActionId::aiPutBack,
         {[](ActionsTest &, TVelkaForm &f) {
              f.Game().NewGame();
              f.DrawBox().PressCell(2);
              // The take-back empties the board but leaves a move that the put-back key can
              // restore.
              f.Game().TakeBack();
          },
          [](ActionsTest &t, TVelkaForm &) { return !t.BoardEmpty(); }}},
        {TActionId::aiFullscreen,
         {[](ActionsTest &, TVelkaForm &f) {
              // Both full-screen rows first force the opposite state, so the check can only pass
              // if the key itself toggled the window.
              if (f.Fullscreen())
                  f.ToggleFullscreen();
          },
          [](ActionsTest &, TVelkaForm &f) { return f.Fullscreen(); }}},
        {TActionId::aiLeaveFullscreen,
         {[](ActionsTest &, TVelkaForm &f) {
              if (!f.Fullscreen())
                  f.ToggleFullscreen();
          },
          [](ActionsTest &, TVelkaForm &f) { return !f.Fullscreen(); }}},
        {TActionId::aiKeys,
         {[&keysOpened](ActionsTest &, TVelkaForm &) { keysOpened = 0; },
          [&keysOpened](ActionsTest &, TVelkaForm &) { return keysOpened == 1; }}},
        {TActionId::aiReview,
         {place,
          [](ActionsTest &, TVelkaForm &f) {
              const bool open = f.Review().Active();
              // Review is left after its state is read, so the next press starts outside it.
              f.Review().Leave();
              return open;
          }}},
        {TActionId::aiOutcomes,
         {[](ActionsTest &, TVelkaForm &f) {
              if (f.Outcomes().On())
                  f.Outcomes().Toggle();
          },
          [](ActionsTest &, TVelkaForm &f) { return f.Outcomes().On(); }}},
        {TActionId::aiCopyGame,
         {[](ActionsTest &, TVelkaForm &f) {
              f.DrawBox().PressCell(8);
              // The clipboard is cleared after the move is placed, so matching text can only come
              // from this press.
              QGuiApplication::clipboard()->clear();
          },
          [](ActionsTest &, TVelkaForm &f) {
              return QGuiApplication::clipboard()->text() == QString::fromStdString(f.Game().Transcript());
          }}},
        {TActionId::aiPasteGame,
         {[](ActionsTest &, TVelkaForm &f) {
              f.Game().NewGame();
              // Moves in the text count cells from 1, so the check finds X1 in Board[0] and O5 in
              // Board[4].
              QGuiApplication::clipboard()->setText(QStringLiteral("Trisk game\nX1 O5\n"));
          },
          [](ActionsTest &, TVelkaForm &f) {
              return f.Game().Board[0].Content == TContent::X && f.Game().Board[4].Content == TContent::O;
          }}},
    };

    int walked = 0;
    for (const TAction &action : Form->Actions().Rows()) {
        if (action.Keys.empty())
            continue;
        const auto check = checks.find(action.Id);
        // ASSERT stops the whole walk at a row that has no check and names that row by its keys.
        ASSERT_NE(check, checks.end()) << "no check for the row of " << Form->Actions().KeysText(action).toStdString();
        ASSERT_TRUE(action.Handler) << Form->Actions().KeysText(action).toStdString();
        for (QKeyCombination key : action.Keys) {
            // Letters act in either case.
            for (const bool upper : action.Letter ? std::vector{false, true} : std::vector{false}) {
                SCOPED_TRACE(QKeySequence(key).toString().toStdString() + (upper ? " upper case" : ""));
                // Before runs again for every press, so each key and each case starts from its own
                // set-up.
                check->second.Before(*this, *Form);
                Press(key, action.Letter, upper);
                EXPECT_TRUE(check->second.Done(*this, *Form));
                ++walked;
            }
        }
    }
    // Fifteen presses is a floor, so a table that lost its keys or its rows fails here.
    EXPECT_GE(walked, 15) << "every key of the table was pressed";
    // The window is taken out of full screen whatever order the rows ran in.
    if (Form->Fullscreen())
        Form->ToggleFullscreen();
}

// The card lists each row that says what its keys do, in the table's order,
// with the keys as the table writes them; the parts' own keys are there too.
TEST_F(ActionsTest, TheKeysCardListsEveryRowOfTheTable)
{
    const TActionTable &actions = Form->Actions();
    TKeysForm card(Form.get(), actions.KeysCard());
    std::size_t line = 0;
    for (const TAction &action : actions.Rows()) {
        // Rows without a description stay off the card, so they must not carry keys a player could
        // never look up.
        if (action.Does == nullptr) {
            EXPECT_TRUE(action.Keys.empty()) << "a row with keys says what they do";
            continue;
        }
        ASSERT_LT(line, card.Rows().size());
        EXPECT_EQ(card.Rows()[line].Key->Caption(), actions.KeysText(action));
        // The description is translated in the "TActionTable" context, the one the card shows.
        EXPECT_EQ(card.Rows()[line].Does->Caption(), QCoreApplication::translate("TActionTable", action.Does));
        ++line;
    }
    // Equal counts mean the card has no rows beyond those taken from the table.
    EXPECT_EQ(line, card.Rows().size());
    // KeysText joins a row's keys with ", " in table order and writes letters in lower case,
    // giving "n, r".
    EXPECT_EQ(actions.KeysText(actions.Row(TActionId::aiNewGame)), QStringLiteral("n, r"));
    EXPECT_EQ(actions.KeysText(actions.Row(TActionId::aiPutBack)), QStringLiteral("Ctrl+Y, Ctrl+Shift+Z"));
}
