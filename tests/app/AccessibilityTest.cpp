// What a screen reader finds in the main window, read through Qt's
// accessibility interfaces: names and roles of the window, the painted cells
// and buttons and the title strip's buttons; the press actions; the banner
// read out when posted.

#include "WindowFixture.h"

#include "pack/visual/Panels.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <functional>
#include <vector>

namespace {

class AccessibilityTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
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

    static void Press(QAccessibleInterface *part)
    {
        ASSERT_NE(part, nullptr);
        QAccessibleActionInterface *actions = part->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << part->text(QAccessible::Name).toStdString();
        actions->doAction(QAccessibleActionInterface::pressAction());
    }

    QRect OnScreen(QWidget *on, const TRect &r) const
    {
        return QRect(on->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
    }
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
        {"Opponent", QAccessible::Button},
        {"Hint", QAccessible::Button},
        {"Computer move", QAccessible::Button},
        {"Difficulty", QAccessible::Button},
        {"Trisk", QAccessible::StaticText},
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
        const QRect shown = OnScreen(&Form->DrawBox(), CellRect(Form->Game().Board[static_cast<std::size_t>(cell)],
                                                             Form->DrawBox().CellWidth(), Form->DrawBox().CellHeight()));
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
    EXPECT_EQ(Form->Game().Board[4].Content, TContent::X) << "a hidden button does nothing";

    Press(menu);
    EXPECT_TRUE(menu->state().expanded);
    Clock->Advance(20 * 16); // the menu's 20 ticks
    ASSERT_EQ(Form->ButtonBox().MenuProgress(), 0);
    for (const char *name : {"New game", "Settings", "Credits", "Opponent", "Hint", "Computer move", "Difficulty"})
        EXPECT_FALSE(Find(QString::fromLatin1(name))->state().invisible) << name;

    Sounds->Started.clear();
    Press(newGame);
    EXPECT_TRUE(Form->Game().BoardEmpty());
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::X);
    EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("interact.wav")});

    // The two buttons that show a state tell it.
    EXPECT_EQ(Find(QStringLiteral("Opponent"))->text(QAccessible::Description), QStringLiteral("Against a person"));
    EXPECT_EQ(Find(QStringLiteral("Difficulty"))->text(QAccessible::Description), QStringLiteral("Level: Hard"));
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

TEST_F(AccessibilityTest, TheBannerIsReadOutWhenPosted)
{
    struct Heard {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
    };
    std::vector<Heard> heard;
    SetAccessibleNoticeObserver([&](QAccessibleEvent &event) {
        if (QAccessibleInterface *part = event.accessibleInterface())
            heard.push_back({event.type(), part->role(), part->text(QAccessible::Name)});
    });

    Form->ShowNotification(QStringLiteral("Game saved!"));
    SetAccessibleNoticeObserver(nullptr);
    const auto told = [&](QAccessible::Event type) {
        for (const Heard &h : heard)
            if (h.type == type && h.role == QAccessible::AlertMessage && h.name == QStringLiteral("Game saved!"))
                return true;
        return false;
    };
    EXPECT_TRUE(told(QAccessible::Alert));
    EXPECT_TRUE(told(QAccessible::NameChanged));

    QAccessibleInterface *banner = Find(QStringLiteral("Game saved!"));
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->state().invisible);
    EXPECT_EQ(banner->rect(), OnScreen(&Form->DrawBox(), Form->DrawBox().Banner().Rect()));
    Clock->Advance(1600);
    EXPECT_TRUE(banner->state().invisible) << "faded";
}
