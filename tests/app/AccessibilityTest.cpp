// What a screen reader finds in the main window, read through Qt's
// accessibility interfaces: names, roles and states of the window, the
// painted cells and buttons and the title strip's buttons; the press
// actions, answered before they act; the events a screen reader hears (a
// cell's new mark, the focus, the banner, the menu folding); the dialogs as
// dialogs named by their heading.

#include "WindowFixture.h"

#include "pack/visual/Panels.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// What a screen reader would hear: every event the program hands to Qt
// about its painted parts, with the role and name of the part it is about at
// that moment. (Qt passes events on only while a screen reader is
// connected, which the offscreen platform never has; the platform's
// observer sees them as they are handed over.)
struct THeard {
    QAccessible::Event Type;
    QAccessible::Role Role;
    QString Name;
    QAccessible::State Changed; // of a state change
};

class AccessibilityTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        SetAccessibleNoticeObserver([this](QAccessibleEvent &event) {
            QAccessibleInterface *part = event.accessibleInterface();
            if (part == nullptr)
                return;
            QAccessible::State changed;
            if (event.type() == QAccessible::StateChanged)
                changed = static_cast<QAccessibleStateChangeEvent &>(event).changedStates();
            FHeard.push_back({event.type(), part->role(), part->text(QAccessible::Name), changed});
        });
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
        FHeard.clear();
    }
    void TearDown() override
    {
        SetAccessibleNoticeObserver(nullptr);
        WindowTest::TearDown();
    }

    // Whether an event of this type was heard about a part of this role and name.
    bool Told(QAccessible::Event type, QAccessible::Role role, const QString &name) const
    {
        return std::any_of(FHeard.begin(), FHeard.end(),
                           [&](const THeard &h) { return h.Type == type && h.Role == role && h.Name == name; });
    }
    // The names of the parts events of this type were heard about, in order.
    QStringList NamesTold(QAccessible::Event type) const
    {
        QStringList names;
        for (const THeard &h : FHeard)
            if (h.Type == type)
                names << h.Name;
        return names;
    }
    // The same, in the order of the names.
    QStringList SortedNamesTold(QAccessible::Event type) const
    {
        QStringList names = NamesTold(type);
        names.sort();
        return names;
    }
    void Key(QWidget &target, int key, const QString &text = QString(), Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&target, &press);
        QCoreApplication::processEvents(); // the focus events that come after
    }

    QAccessibleInterface *Root() const { return QAccessible::queryAccessibleInterface(Form.get()); }

    // The first part below the window with this name, depth first.
    static QAccessibleInterface *Find(QAccessibleInterface *parent, const QString &name)
    {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface *child = parent->child(i);
            if (child == nullptr)
                continue;
            if (child->text(QAccessible::Name) == name)
                return child;
            if (QAccessibleInterface *found = Find(child, name))
                return found;
        }
        return nullptr;
    }
    QAccessibleInterface *Find(const QString &name) const { return Find(Root(), name); }

    // A screen reader's press: answered at once, acted on once the call has
    // returned.
    static void Press(QAccessibleInterface *part)
    {
        ASSERT_NE(part, nullptr);
        QAccessibleActionInterface *actions = part->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << part->text(QAccessible::Name).toStdString();
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }

    QRect OnScreen(QWidget *on, const TRect &r) const
    {
        return QRect(on->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
    }

    std::vector<THeard> FHeard;
};

} // namespace

TEST_F(AccessibilityTest, EveryNamedPartHasItsNameAndRole)
{
    QAccessibleInterface *root = Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Trisk"));

    struct Part {
        const char *name;
        QAccessible::Role role;
    };
    const Part parts[] = {
        {"Board", QAccessible::Grouping},
        {"Top left, empty", QAccessible::Button},
        {"Top centre, empty", QAccessible::Button},
        {"Top right, empty", QAccessible::Button},
        {"Centre left, empty", QAccessible::Button},
        {"Centre, empty", QAccessible::Button},
        {"Centre right, empty", QAccessible::Button},
        {"Bottom left, empty", QAccessible::Button},
        {"Bottom centre, empty", QAccessible::Button},
        {"Bottom right, empty", QAccessible::Button},
        {"Game buttons", QAccessible::ToolBar},
        {"Menu", QAccessible::Button},
        {"New game", QAccessible::Button},
        {"Settings", QAccessible::Button},
        {"Credits", QAccessible::Button},
        {"Opponent: person", QAccessible::Button},
        {"Hint", QAccessible::Button},
        {"Computer move", QAccessible::Button},
        {"Difficulty: Hard", QAccessible::Button},
        {"Trisk", QAccessible::StaticText},
        {"X to move", QAccessible::StaticText},
        {"Full screen", QAccessible::Button},
        {"Minimise", QAccessible::Button},
        {"Close", QAccessible::Button},
    };
    for (const Part &part : parts) {
        QAccessibleInterface *found = Find(QString::fromLatin1(part.name));
        ASSERT_NE(found, nullptr) << part.name;
        EXPECT_EQ(found->role(), part.role) << part.name;
        EXPECT_TRUE(found->isValid()) << part.name;
    }

    // The cells lie where they are drawn, and the board finds them there.
    QAccessibleInterface *board = Find(QStringLiteral("Board"));
    for (int cell = 0; cell < 9; ++cell) {
        SCOPED_TRACE(cell);
        QAccessibleInterface *item = board->child(cell);
        ASSERT_NE(item, nullptr);
        const QRect shown = OnScreen(&Form->DrawBox(), Form->DrawBox().CellBounds(cell));
        EXPECT_EQ(item->rect(), shown);
        EXPECT_EQ(item->parent(), board);
        EXPECT_EQ(board->indexOfChild(item), cell);
        EXPECT_EQ(board->childAt(shown.center().x(), shown.center().y()), item);
    }
}

TEST_F(AccessibilityTest, CellNamesFollowTheBoardAndPressingOnePlaysThere)
{
    QAccessibleInterface *board = Find(QStringLiteral("Board"));
    ASSERT_NE(board, nullptr);
    Form->Game().Board[0].Content = TContent::X;
    Form->Game().Board[8].Content = TContent::O;
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), QStringLiteral("Top left, X"));
    EXPECT_EQ(board->child(8)->text(QAccessible::Name), QStringLiteral("Bottom right, O"));

    // X to move: a press on the centre places X there, as a click does.
    Sounds->Started.clear();
    Press(board->child(4));
    EXPECT_EQ(Form->Game().Board[4].Content, TContent::X);
    EXPECT_EQ(board->child(4)->text(QAccessible::Name), QStringLiteral("Centre, X"));
    EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("click.wav")});
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::O);

    // The hint's cell says so.
    Form->GiveHint();
    const int hinted = Form->Game().HighlightedCell;
    ASSERT_NE(hinted, -1);
    EXPECT_EQ(board->child(hinted)->text(QAccessible::Description), QStringLiteral("Hint"));
}

TEST_F(AccessibilityTest, SunkButtonsAreOutOfSightUntilTheMenuOpensThenNewGameStartsOne)
{
    QAccessibleInterface *menu = Find(QStringLiteral("Menu"));
    QAccessibleInterface *newGame = Find(QStringLiteral("New game"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(newGame, nullptr);
    EXPECT_TRUE(menu->state().collapsed);
    EXPECT_TRUE(newGame->state().invisible);
    EXPECT_TRUE(newGame->actionInterface()->actionNames().isEmpty());

    Form->Game().Board[4].Content = TContent::X;
    Form->Game().CurrentTurn = TContent::O;
    newGame->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->Game().Board[4].Content, TContent::X) << "a hidden button does nothing";

    // Opening the menu is heard as the menu button's change, in words as a
    // notification for a bridge that passes no change of state on, and, one
    // by one, the seven buttons coming into sight.
    Press(menu);
    EXPECT_TRUE(menu->state().expanded);
    const auto expansion = std::find_if(FHeard.begin(), FHeard.end(), [](const THeard &h) {
        return h.Type == QAccessible::StateChanged && h.Name == QStringLiteral("Menu");
    });
    ASSERT_NE(expansion, FHeard.end());
    EXPECT_TRUE(expansion->Changed.expanded);
    Clock->Advance(20 * 16); // the menu's 20 ticks
    ASSERT_EQ(Form->ButtonBox().MenuProgress(), 0);
    const QStringList shown{"New game", "Settings", "Credits", "Opponent: person", "Hint", "Computer move",
                            "Difficulty: Hard"};
    for (const QString &name : shown)
        EXPECT_FALSE(Find(name)->state().invisible) << name.toStdString();
    EXPECT_EQ(NamesTold(QAccessible::ObjectShow), QStringList{QStringLiteral("Menu expanded")} + shown);

    Sounds->Started.clear();
    Press(newGame);
    EXPECT_TRUE(Form->Game().BoardEmpty());
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::X);
    EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("interact.wav")});

    // The two buttons that show a setting say it in their names, and a
    // press is heard as the new name.
    FHeard.clear();
    Press(Find(QStringLiteral("Opponent: person")));
    Press(Find(QStringLiteral("Difficulty: Hard")));
    QStringList buttonsRenamed;
    for (const THeard &h : FHeard)
        if (h.Type == QAccessible::NameChanged && h.Role == QAccessible::Button)
            buttonsRenamed << h.Name;
    EXPECT_EQ(buttonsRenamed, (QStringList{QStringLiteral("Opponent: computer"), QStringLiteral("Difficulty: Too Easy")}));
    EXPECT_NE(Find(QStringLiteral("Opponent: computer")), nullptr);
    // The difficulty's record, which its tooltip shows, is its description.
    Form->Game().Record.Levels[0] = TLevelRecord{3, 1, 5};
    EXPECT_EQ(Find(QStringLiteral("Difficulty: Too Easy"))->text(QAccessible::Description),
              QStringLiteral("Too Easy: you 3, computer 1, draws 5."));
}

TEST_F(AccessibilityTest, TitleStripButtonsPressAndTheFullScreenOneSaysWhatItDoes)
{
    Form->MenuBar().FixUI().SetEnabled(false);
    Press(Find(QStringLiteral("Full screen")));
    EXPECT_TRUE(Form->Fullscreen());
    EXPECT_EQ(Form->MenuBar().CPanel5->accessibleName(), QStringLiteral("Leave full screen"));
    Form->MenuBar().show(); // as the pointer at the top edge does
    Press(Find(QStringLiteral("Leave full screen")));
    EXPECT_FALSE(Form->Fullscreen());
    EXPECT_NE(Find(QStringLiteral("Full screen")), nullptr);
}

// Of the parts that come into sight, a screen reader reads out a
// notification: each new text comes as one, also while the last is showing,
// once the event that posted it is done.
TEST_F(AccessibilityTest, TheBannerIsReadOutWhenPosted)
{
    Form->ShowNotification(QStringLiteral("Game saved!"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Told(QAccessible::ObjectShow, QAccessible::Notification, QStringLiteral("Game saved!")));
    QAccessibleInterface *banner = Find(QStringLiteral("Game saved!"));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->role(), QAccessible::Notification);
    EXPECT_FALSE(banner->state().invisible);
    EXPECT_EQ(banner->rect(), OnScreen(&Form->DrawBox(), Form->DrawBox().Banner().Rect()));

    Form->ShowNotification(QStringLiteral("You cannot place on that cell!"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        Told(QAccessible::ObjectShow, QAccessible::Notification, QStringLiteral("You cannot place on that cell!")));
    Clock->Advance(3000);
    EXPECT_TRUE(banner->state().invisible) << "faded";
}

// Every cell whose mark changes is heard of, whatever changed it: the
// player's move and the computer's reply, a new game, a loaded game.
TEST_F(AccessibilityTest, EveryCellWhoseMarkChangesIsHeardOf)
{
    Form->Game().Options.PlayWithPC = true;
    Form->Game().Options.Difficulty = 3;
    Press(Find(QStringLiteral("Centre, empty")));
    ASSERT_EQ(Form->Game().CellsOf(TContent::O).size(), 1u);
    const int reply = Form->Game().CellsOf(TContent::O)[0];
    const QString replyName = CellAccessibleName(reply, TContent::O);
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    // Both come together, as both marks appear together.
    EXPECT_EQ(SortedNamesTold(QAccessible::NameChanged), sorted({QStringLiteral("Centre, X"), replyName}));

    FHeard.clear();
    Form->SaveGame();
    FHeard.clear();
    Form->FormKeyPress(QLatin1Char('n'));
    EXPECT_EQ(SortedNamesTold(QAccessible::NameChanged),
              sorted({QStringLiteral("Centre, empty"), CellAccessibleName(reply, TContent::Empty)}));

    FHeard.clear();
    Form->FormKeyPress(QLatin1Char('l'));
    const QStringList loaded = NamesTold(QAccessible::NameChanged);
    EXPECT_TRUE(loaded.contains(QStringLiteral("Centre, X"))) << loaded.join(',').toStdString();
    EXPECT_TRUE(loaded.contains(replyName)) << loaded.join(',').toStdString();
}

// The keyboard's cell is the board's focused child, and screen readers hear
// of it as the focus arrives and moves.
TEST_F(AccessibilityTest, TheKeyboardsCellHasTheFocus)
{
    Key(*Form, Qt::Key_Tab);
    ASSERT_TRUE(Form->DrawBox().hasFocus());
    QAccessibleInterface *board = Find(QStringLiteral("Board"));
    ASSERT_NE(board->focusChild(), nullptr);
    EXPECT_EQ(board->focusChild()->text(QAccessible::Name), QStringLiteral("Centre, empty"));
    EXPECT_TRUE(board->focusChild()->state().focused);
    EXPECT_TRUE(board->child(0)->state().focusable);
    EXPECT_FALSE(board->child(0)->state().focused);
    Key(Form->DrawBox(), Qt::Key_Up);
    EXPECT_EQ(NamesTold(QAccessible::Focus), (QStringList{QStringLiteral("Centre, empty"), QStringLiteral("Top centre, empty")}));

    // And the bar's button as the focus moves on to the bar, just before
    // the board.
    FHeard.clear();
    Key(Form->DrawBox(), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    ASSERT_TRUE(Form->ButtonBox().hasFocus());
    EXPECT_EQ(NamesTold(QAccessible::Focus), QStringList{QStringLiteral("Menu")});
    EXPECT_TRUE(Find(QStringLiteral("Menu"))->state().focused);
}

// A press that opens a modal dialog is answered before the dialog runs, so
// the screen reader's call returns at once; the dialog comes right after.
TEST_F(AccessibilityTest, APressThatOpensADialogIsAnsweredFirst)
{
    Press(Find(QStringLiteral("Menu")));
    Clock->Advance(20 * 16); // the menu's 20 ticks
    Find(QStringLiteral("Credits"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Modals->Titles.isEmpty()) << "answered before the dialog";
    QCoreApplication::processEvents();
    EXPECT_EQ(Modals->Titles, QStringList{QStringLiteral("Credits")});
}

// The dialogs are dialogs, modal while they run, named by what their
// heading shows: the end of a game by its result. Their buttons are push
// buttons that press, the settings' check boxes toggle, and the texts are
// text with their words.
TEST_F(AccessibilityTest, DialogsAreNamedByTheirHeading)
{
    struct Seen {
        QAccessible::Role Role;
        QString Name;
        bool Modal;
        QStringList Texts;
        QStringList Buttons;
        QStringList Toggles;
    };
    std::vector<Seen> seen;
    Modals->BeforeAnswer = [&](QWidget &dialog) {
        QAccessibleInterface *form = QAccessible::queryAccessibleInterface(&dialog);
        ASSERT_NE(form, nullptr);
        Seen s{form->role(), form->text(QAccessible::Name), form->state().modal != 0, {}, {}, {}};
        for (int i = 0; i < form->childCount(); ++i) {
            QAccessibleInterface *child = form->child(i);
            const QStringList actions = child->actionInterface() ? child->actionInterface()->actionNames() : QStringList();
            if (child->role() == QAccessible::StaticText)
                s.Texts << child->text(QAccessible::Name);
            else if (child->role() == QAccessible::Button && actions.contains(QAccessibleActionInterface::pressAction()))
                s.Buttons << child->text(QAccessible::Name);
            else if (child->role() == QAccessible::CheckBox &&
                     actions.contains(QAccessibleActionInterface::toggleAction()))
                s.Toggles << child->text(QAccessible::Name);
        }
        seen.push_back(s);
    };

    // O completes the left column in a game between two people.
    for (int cell : {4, 0, 8, 3, 1, 6})
        Form->DrawBox().PressCell(cell);
    Form->OpenSettings();
    Form->OpenCredits();
    ASSERT_EQ(seen.size(), 3u);

    EXPECT_EQ(seen[0].Role, QAccessible::Dialog);
    EXPECT_EQ(seen[0].Name, QStringLiteral("O has won!"));
    EXPECT_TRUE(seen[0].Modal);
    EXPECT_TRUE(seen[0].Texts.contains(QStringLiteral("O has won!")));
    EXPECT_EQ(seen[0].Buttons,
              (QStringList{QStringLiteral("Play again"), QStringLiteral("Close"), QStringLiteral("Review")}));

    EXPECT_EQ(seen[1].Role, QAccessible::Dialog);
    EXPECT_EQ(seen[1].Name, QStringLiteral("Settings"));
    EXPECT_EQ(seen[1].Buttons, (QStringList{QStringLiteral("Close"), QStringLiteral("Load textures"),
                                            QStringLiteral("Default textures"), QStringLiteral("Clear record")}));
    EXPECT_EQ(seen[1].Toggles, (QStringList{QStringLiteral("Enable sound"), QStringLiteral("Enable animations"),
                                            QStringLiteral("Enable hints"),
                                            QStringLiteral("Show computer calculations")}));

    EXPECT_EQ(seen[2].Name, QStringLiteral("About Trisk"));
    for (const char *text : {"Made by Ferrow Software", "Sources", "Pictures: drawn by Trisk's own asset tool"})
        EXPECT_TRUE(seen[2].Texts.contains(QString::fromLatin1(text))) << text;
}

// What happens on the board is told in words as one notification per
// event, once the event is done: the marks first, then the banners.
TEST_F(AccessibilityTest, EveryChangeOnTheBoardIsToldInWords)
{
    using TAct = std::function<void(TVelkaForm &)>;
    struct Case {
        const char *Name;
        bool AgainstComputer;
        bool ShowCalculations;
        TAct Before; // events of their own, told before the one listened to
        TAct Act;
        QString Told;
    };
    const auto press = [](std::vector<int> cells) {
        return [cells](TVelkaForm &f) {
            for (const int cell : cells)
                f.DrawBox().PressCell(cell);
        };
    };
    const auto key = [](char letter) { return [letter](TVelkaForm &f) { f.FormKeyPress(QLatin1Char(letter)); }; };
    const TAct nothing = [](TVelkaForm &) {};
    const Case cases[] = {
        {"the player's mark and the reply", true, false, nothing, press({0}),
         QStringLiteral("X, top left. Computer: O, centre.")},
        {"the reply's reason after it", true, true, nothing, press({0}),
         QStringLiteral("X, top left. Computer: O, centre. Calculated best move at 5. The reason: \"Stop corner "
                        "strategy\"")},
        {"the computer's move on the player's turn", true, false,
         [](TVelkaForm &f) {
             f.Game().Board[0].Content = TContent::O;
             f.Game().CurrentTurn = TContent::X;
         },
         key('a'), QStringLiteral("Computer: X, centre. The computer played X for you; you are O now")},
        {"a mark between two people", false, false, nothing, press({8}), QStringLiteral("X, bottom right.")},
        {"a hint", false, false, press({0, 3, 1, 4}), key('h'), QStringLiteral("Hint: top right.")},
        {"a take-back", true, false, press({0}), [](TVelkaForm &f) { f.TakeBack(); },
         QStringLiteral("Taken back: O, centre; X, top left.")},
        {"a put-back", true, false, [](TVelkaForm &f) { f.DrawBox().PressCell(0); f.TakeBack(); },
         [](TVelkaForm &f) { f.PutBack(); }, QStringLiteral("Put back: X, top left; O, centre.")},
        {"a new game", false, false, press({4}), key('n'), QStringLiteral("New game, X to move.")},
        {"a loaded game", false, false,
         [](TVelkaForm &f) {
             f.DrawBox().PressCell(0);
             f.DrawBox().PressCell(4);
             f.SaveGame();
             f.FormKeyPress(QLatin1Char('n'));
         },
         key('l'), QStringLiteral("X: top left. O: centre. X to move. Game loaded!")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Form->Game().Options.PlayWithPC = c.AgainstComputer;
        Form->Game().Options.ShowCalculations = c.ShowCalculations;
        Form->Game().NewGame();
        c.Before(*Form);
        QCoreApplication::processEvents();
        FHeard.clear();
        c.Act(*Form);
        QCoreApplication::processEvents();
        QStringList told;
        for (const THeard &h : FHeard)
            if (h.Type == QAccessible::ObjectShow && h.Role == QAccessible::Notification)
                told << h.Name;
        EXPECT_EQ(told, QStringList{c.Told});
    }
}

// The end is told before the dialog comes: the last mark and the line it
// made. The dialog then reads its result, the review's sum, the record
// without the dots, and where the game turned, each a sentence of its own;
// its window is titled by its result.
TEST_F(AccessibilityTest, TheEndIsToldAndTheDialogReadsTheRecord)
{
    QStringList texts;
    Modals->BeforeAnswer = [&](QWidget &dialog) {
        QAccessibleInterface *form = QAccessible::queryAccessibleInterface(&dialog);
        for (int i = 0; i < form->childCount(); ++i)
            if (form->child(i)->role() == QAccessible::StaticText)
                texts << form->child(i)->text(QAccessible::Name);
        texts << Form->DrawBox().Spoken();
        // What a task switcher shows.
        texts << dialog.windowTitle();
    };
    Form->Game().Options.PlayWithPC = true;
    for (const int cell : {0, 1, 3}) { // O blocks at 2, then wins on 2-4-6
        Form->DrawBox().PressCell(cell);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("O has won!"), QStringLiteral("You: 2 best, 1 mistake."),
                                  QStringLiteral("Hard: you 0, computer 1, draws 0."),
                                  QStringLiteral("Centre left let O win; bottom left would have held the draw."),
                                  QStringLiteral("X, centre left. Computer: O, bottom left. O has won: top right, "
                                                 "centre, bottom left."),
                                  QStringLiteral("O has won!")}));
}

// As the window comes up, the board's first news says whose turn it is and
// which side the player has.
TEST_F(AccessibilityTest, TheFirstNewsSaysWhoseTurnAndWhichSide)
{
    for (const bool againstComputer : {true, false}) {
        SCOPED_TRACE(againstComputer);
        Form.reset();
        FHeard.clear();
        StartWindow(false);
        Form->Game().Options.PlayWithPC = againstComputer;
        Form->show();
        QCoreApplication::processEvents();
        QStringList told;
        for (const THeard &h : FHeard)
            if (h.Type == QAccessible::ObjectShow && h.Role == QAccessible::Notification)
                told << h.Name;
        const QString first = againstComputer ? QStringLiteral("New game, X to move. You are X; the computer is O.")
                                              : QStringLiteral("New game, X to move. X and O take turns.");
        EXPECT_EQ(told, QStringList{first});
    }
}

// Whose turn it is shows after the name in the title strip, and in full
// screen the board's description says it.
TEST_F(AccessibilityTest, WhoseTurnIsShownAndRead)
{
    const TLabel &turn = *Form->MenuBar().TurnLabel;
    EXPECT_EQ(turn.Caption(), QStringLiteral("X to move"));
    Form->FormKeyPress(QLatin1Char('a')); // between two people the computer plays X once
    EXPECT_EQ(turn.Caption(), QStringLiteral("O to move"));
    Form->DrawBox().PressCell(4);
    EXPECT_EQ(turn.Caption(), QStringLiteral("X to move"));
    // Against the computer now, whose X it is to play.
    Press(Find(QStringLiteral("Menu")));
    Clock->Advance(20 * 16);
    Press(Find(QStringLiteral("Opponent: person")));
    EXPECT_EQ(turn.Caption(), QStringLiteral("X to move — computer"));
    EXPECT_EQ(Find(QStringLiteral("X to move — computer"))->role(), QAccessible::StaticText);
    EXPECT_TRUE(Form->DrawBox().accessibleDescription().isEmpty());

    Form->ToggleFullscreen();
    EXPECT_EQ(Find(QStringLiteral("Board"))->text(QAccessible::Description), QStringLiteral("X to move — computer"));
    Form->ToggleFullscreen();
}
