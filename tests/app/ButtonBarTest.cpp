// The button bar: where each button stands as the menu folds, what the bar
// shows, how presses and releases become actions, and the difficulty step.

#include "WindowFixture.h"

#include "app/ButtonBar.h"
#include "tests/support/Colours.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <map>

namespace {

// Each button picture gets a colour of its own, so the bar's pixels tell
// which picture lies where. The background keeps the fixture's colour.
const QRgb BackgroundColour = qRgb(10, 20, 30);
const std::map<QString, QRgb> ButtonColours{
    {QStringLiteral("button_more.png"), qRgb(200, 0, 0)},
    {QStringLiteral("button_less.png"), qRgb(0, 0, 200)},
    {QStringLiteral("button_reload.png"), qRgb(0, 200, 0)},
    {QStringLiteral("button_settings.png"), qRgb(200, 200, 0)},
    {QStringLiteral("button_about.png"), qRgb(0, 200, 200)},
    {QStringLiteral("button_robot.png"), qRgb(200, 0, 200)},
    {QStringLiteral("button_human.png"), qRgb(100, 100, 100)},
    {QStringLiteral("button_hint.png"), qRgb(250, 150, 50)},
    {QStringLiteral("button_auto.png"), qRgb(50, 150, 250)},
    {QStringLiteral("button_ai0.png"), qRgb(240, 240, 240)},
    {QStringLiteral("button_ai1.png"), qRgb(120, 60, 0)},
    {QStringLiteral("button_ai2.png"), qRgb(0, 60, 120)},
    {QStringLiteral("button_ai3.png"), qRgb(60, 120, 0)},
};

QRgb Colour(const char *file)
{
    return ButtonColours.at(QString::fromLatin1(file));
}

class ButtonBarTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        for (const auto &[file, colour] : ButtonColours) {
            QImage picture(16, 16, QImage::Format_ARGB32);
            picture.fill(colour);
            ASSERT_TRUE(picture.save(Scratch.filePath(QStringLiteral("Assets/") + file)));
        }
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
        Sounds->Started.clear();
    }

    // Brings the menu to Progress (a multiple of 5) as the player does: the
    // menu button's action, then the animation's ticks; there the animation
    // is stopped.
    void MenuTo(int Progress)
    {
        TButtonBar &bar = Form->ButtonBox();
        if (bar.MenuProgress() != Progress && bar.MenuExpanded() != (Progress < bar.MenuProgress()))
            bar.ButtonAction(0);
        for (int tick = 0; tick < 20 && bar.MenuProgress() != Progress; ++tick)
            bar.MenuAnimTimer();
        bar.MenuAnim().SetEnabled(false);
        ASSERT_EQ(bar.MenuProgress(), Progress);
    }

    // The bar as the window shows it, background included, in bar coordinates.
    QImage Bar() const
    {
        return Form->grab(Form->ButtonBox().geometry()).toImage();
    }
    QRgb BarPixel(int x, int y) const { return QColor(Bar().pixel(x, y)).rgb(); }
    QRgb ButtonCentre(int button) const
    {
        const TRect r = Form->ButtonBox().ButtonRects()[static_cast<std::size_t>(button)];
        return BarPixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    TPoint Centre(int button) const
    {
        const TRect r = Form->ButtonBox().ButtonRects()[static_cast<std::size_t>(button)];
        return TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }

    // Pointer events as the window system delivers them: through the
    // top-level window, which hands a held button's moves to the widget that
    // was pressed, wherever the pointer goes. Coordinates are the bar's.
    void WindowMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, TPoint onBar)
    {
        const QPointF p = Form->ButtonBox().mapTo(Form.get(), QPointF(onBar.X, onBar.Y));
        QMouseEvent event(type, p, p, Form->mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(Form->windowHandle(), &event);
    }
    void MoveOnBar(TPoint p, Qt::MouseButtons held = Qt::NoButton)
    {
        WindowMouse(QEvent::MouseMove, Qt::NoButton, held, p);
    }
    void PressOnBar(TPoint p) { WindowMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p); }
    void ReleaseOnBar(TPoint p) { WindowMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p); }
    void ClickButton(int button)
    {
        MoveOnBar(Centre(button));
        PressOnBar(Centre(button));
        ReleaseOnBar(Centre(button));
    }
};

} // namespace

TEST(ButtonBarArithmetic, EachButtonSinksThroughItsOwnFourteenUnits)
{
    struct Case {
        int button, progress, height, offset;
    };
    const Case cases[] = {
        // Button 7 moves over 0..14, 47 pixels for a 42-pixel square.
        {7, 0, 42, 0},
        {7, 7, 42, 24}, // 23.5 rounds to the even 24
        {7, 13, 42, 44},
        {7, 14, 42, 47},
        {7, 100, 42, 47},
        {6, 14, 42, 0},
        {6, 21, 42, 24},
        {6, 28, 42, 47},
        {4, 49, 42, 24},
        // Button 1 moves over 84..98 and is the last to leave.
        {1, 83, 42, 0},
        {1, 84, 42, 0},
        {1, 91, 42, 24},
        {1, 98, 42, 47},
        {1, 100, 42, 47},
        // Halves go to the even neighbour: 24.5 -> 24.
        {7, 7, 44, 24},
        // A pressed square (3 pixels smaller on each side) travels less.
        {7, 14, 36, 41},
        // The menu button never moves.
        {0, 0, 42, 0},
        {0, 100, 42, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ButtonSinkOffset(c.button, c.progress, c.height), c.offset)
            << "button " << c.button << " at " << c.progress << ", height " << c.height;

    struct Opacity {
        int progress;
        int opacity;
    };
    for (Opacity c : {Opacity{100, 0}, Opacity{0, 255}, Opacity{50, 127}, Opacity{10, 229}, Opacity{90, 25}})
        EXPECT_EQ(MenuLessOpacity(c.progress), c.opacity) << "progress " << c.progress;

    // In a bar 52 pixels high a square of 42 at y = 5 is out of sight once
    // its top has sunk to the bar's bottom edge: one row left still counts.
    struct Sight {
        int button, progress;
        bool out;
    };
    const TRect rest = Bounds(100, 5, 42, 42);
    for (Sight c : {Sight{1, 98, true}, Sight{1, 97, false}, Sight{1, 84, false}, Sight{7, 14, true},
                    Sight{7, 13, false}, Sight{7, 100, true}, Sight{0, 100, false}})
        EXPECT_EQ(ButtonOutOfSight(c.button, rest, c.progress, 52), c.out)
            << "button " << c.button << " at " << c.progress;
}

TEST_F(ButtonBarTest, ButtonsStandWhereTheMenuProgressPutsThem)
{
    const int barHeight = Form->ButtonBox().height();
    for (int progress : {100, 90, 50, 5, 0}) {
        SCOPED_TRACE(progress);
        MenuTo(progress);
        const QImage bar = Bar();
        const QRgb pictures[] = {0,
                                 Colour("button_reload.png"),
                                 Colour("button_settings.png"),
                                 Colour("button_about.png"),
                                 Colour("button_human.png"),
                                 Colour("button_hint.png"),
                                 Colour("button_auto.png"),
                                 Colour("button_ai3.png")};
        for (int i = 1; i < 8; ++i) {
            const TRect r = Form->ButtonBox().ButtonRects()[static_cast<std::size_t>(i)];
            const int x = (r.Left + r.Right) / 2;
            const int top = r.Top + ButtonSinkOffset(i, progress, r.Height());
            if (top + 2 < barHeight) {
                EXPECT_EQ(QColor(bar.pixel(x, top + 2)).rgb(), pictures[i]) << "button " << i;
            }
            // Above the moved square the window's background shows.
            EXPECT_EQ(QColor(bar.pixel(x, top - 2)).rgb(), BackgroundColour) << "button " << i;
        }
    }
}

TEST_F(ButtonBarTest, MenuButtonShowsMoreClosedAndLessOpen)
{
    struct Case {
        int progress;
        QRgb centre;
    };
    // Half-way the "less" picture lies over "more" at opacity 127.
    const QRgb halfWay = qRgb((200 * 128 + 127) / 255, 0, (200 * 127 + 127) / 255);
    for (Case c : {Case{100, Colour("button_more.png")}, Case{0, Colour("button_less.png")}, Case{50, halfWay}}) {
        SCOPED_TRACE(c.progress);
        MenuTo(c.progress);
        EXPECT_TRUE(Near(ButtonCentre(0), c.centre)) << std::hex << ButtonCentre(0);
    }
}

TEST_F(ButtonBarTest, HoverTintsAndPressShrinksTheButton)
{
    const TRect r = Form->ButtonBox().ButtonRects()[0];
    const QRgb more = Colour("button_more.png");
    MoveOnBar(Centre(0));
    EXPECT_EQ(Form->ButtonBox().HoveredButton(), 0);
    EXPECT_EQ(Form->ButtonBox().Cursor(), TCursor::crHandPoint);
    // Aquamarine at 75 of 255 over the picture.
    const auto tinted = [](QRgb under) {
        const auto mix = [](int top, int bottom) { return (top * 75 + bottom * 180 + 127) / 255; };
        return qRgb(mix(127, qRed(under)), mix(255, qGreen(under)), mix(212, qBlue(under)));
    };
    EXPECT_TRUE(Near(ButtonCentre(0), tinted(more))) << std::hex << ButtonCentre(0);
    EXPECT_TRUE(Near(BarPixel(r.Left + 1, r.Top + 1), tinted(more)));

    // Held down: 3 pixels of each side give way to the background.
    PressOnBar(Centre(0));
    EXPECT_TRUE(Form->ButtonBox().ButtonPressed());
    EXPECT_EQ(BarPixel(r.Left + 1, r.Top + 1), BackgroundColour);
    EXPECT_EQ(BarPixel(r.Right - 2, r.Bottom - 2), BackgroundColour);
    EXPECT_TRUE(Near(BarPixel(r.Left + 4, r.Top + 4), tinted(more)));

    MoveOnBar(TPoint(r.Right + 5, r.Top + 5), Qt::LeftButton); // off the button, still held
    EXPECT_EQ(Form->ButtonBox().HoveredButton(), -1);
    EXPECT_EQ(Form->ButtonBox().Cursor(), TCursor::crDefault);
    EXPECT_EQ(BarPixel(r.Left + 1, r.Top + 1), more); // no longer hovered: full size, untinted
}

TEST_F(ButtonBarTest, OneOpeningTakesTwentyTicksAndAClickTurnsItRound)
{
    ClickButton(0);
    EXPECT_TRUE(Form->ButtonBox().MenuExpanded());
    EXPECT_EQ(Form->ButtonBox().MenuAnimStep(), -5);
    EXPECT_EQ(Form->ButtonBox().MenuProgress(), 100);
    for (int tick = 1; tick <= 20; ++tick) {
        ASSERT_TRUE(Form->ButtonBox().MenuAnim().Enabled()) << "tick " << tick;
        Form->ButtonBox().MenuAnimTimer();
        EXPECT_EQ(Form->ButtonBox().MenuProgress(), 100 - 5 * tick);
    }
    EXPECT_FALSE(Form->ButtonBox().MenuAnim().Enabled());

    // Closing, turned round half-way: the running timer carries it back.
    ClickButton(0);
    EXPECT_FALSE(Form->ButtonBox().MenuExpanded());
    for (int tick = 0; tick < 10; ++tick)
        Form->ButtonBox().MenuAnimTimer();
    EXPECT_EQ(Form->ButtonBox().MenuProgress(), 50);
    ClickButton(0);
    EXPECT_TRUE(Form->ButtonBox().MenuExpanded());
    EXPECT_EQ(Form->ButtonBox().MenuAnimStep(), -5);
    EXPECT_TRUE(Form->ButtonBox().MenuAnim().Enabled());
    for (int tick = 0; tick < 10; ++tick)
        Form->ButtonBox().MenuAnimTimer();
    EXPECT_EQ(Form->ButtonBox().MenuProgress(), 0);
    EXPECT_FALSE(Form->ButtonBox().MenuAnim().Enabled());
    EXPECT_EQ(ButtonCentre(7), Colour("button_ai3.png"));
}

TEST_F(ButtonBarTest, WithoutAnimationsTheMenuSwapsInOneStep)
{
    Form->SettingsVariables().EnableAnimations = false;
    for (bool open : {true, false, true}) {
        ClickButton(0);
        EXPECT_EQ(Form->ButtonBox().MenuExpanded(), open);
        EXPECT_EQ(Form->ButtonBox().MenuProgress(), open ? 0 : 100);
        EXPECT_FALSE(Form->ButtonBox().MenuAnim().Enabled());
        EXPECT_EQ(ButtonCentre(7), open ? Colour("button_ai3.png") : BackgroundColour);
    }
}

TEST_F(ButtonBarTest, EveryButtonActsOnRelease)
{
    MenuTo(0);
    struct Case {
        const char *name;
        int button;
        std::function<void(TVelkaForm &)> setUp;
        std::function<void(TVelkaForm &, const TModalAnswerer &)> check;
        QStringList sounds;
    };
    const QString interact = QStringLiteral("interact.wav");
    const QString closeMenu = QStringLiteral("close_menu.wav");
    const Case cases[] = {
        {"new game", 1,
         [](TVelkaForm &f) {
             f.Game().Board[4].Content = TContent::X;
             f.Game().CurrentTurn = TContent::O;
         },
         [](TVelkaForm &f, const TModalAnswerer &) {
             EXPECT_TRUE(f.Game().BoardEmpty());
             EXPECT_EQ(f.Game().CurrentTurn, TContent::X);
         },
         {interact}},
        {"settings", 2, [](TVelkaForm &) {},
         [](TVelkaForm &, const TModalAnswerer &m) { EXPECT_EQ(m.Titles, QStringList{QStringLiteral("Settings")}); },
         {interact, closeMenu}},
        {"credits", 3, [](TVelkaForm &) {},
         [](TVelkaForm &, const TModalAnswerer &m) { EXPECT_EQ(m.Titles, QStringList{QStringLiteral("Credits")}); },
         {interact, closeMenu}},
        {"opponent", 4, [](TVelkaForm &f) { f.Game().Options.PlayWithPC = true; },
         [](TVelkaForm &f, const TModalAnswerer &) { EXPECT_FALSE(f.Game().Options.PlayWithPC); },
         {interact}},
        {"hint", 5,
         [](TVelkaForm &f) {
             f.Game().Board[0].Content = TContent::X;
             f.Game().CurrentTurn = TContent::O;
         },
         [](TVelkaForm &f, const TModalAnswerer &) {
             EXPECT_EQ(f.Game().HighlightedCell, 4);
             EXPECT_EQ(f.Game().CellsOf(TContent::X).size() + f.Game().CellsOf(TContent::O).size(), 1u);
         },
         {interact}},
        {"computer move", 6, [](TVelkaForm &) {},
         [](TVelkaForm &f, const TModalAnswerer &) {
             EXPECT_EQ(f.Game().CellsOf(TContent::X).size(), 1u);
             EXPECT_EQ(f.Game().CurrentTurn, TContent::O);
         },
         {interact}},
        {"difficulty", 7, [](TVelkaForm &f) { f.Game().Options.Difficulty = 1; },
         [](TVelkaForm &f, const TModalAnswerer &) {
             EXPECT_EQ(f.Game().Options.Difficulty, 2);
             EXPECT_EQ(f.DrawBox().Banner().Text(), QStringLiteral("Set difficulty to Beginner"));
         },
         {interact, QStringLiteral("notif.wav")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form->Game().NewGame();
        Modals->Titles.clear();
        c.setUp(*Form);
        MoveOnBar(Centre(c.button));
        EXPECT_EQ(Form->ButtonBox().HoveredButton(), c.button);
        EXPECT_EQ(Form->ButtonBox().Cursor(), TCursor::crHandPoint);
        Sounds->Started.clear();
        PressOnBar(Centre(c.button));
        ReleaseOnBar(Centre(c.button));
        c.check(*Form, *Modals);
        EXPECT_EQ(Sounds->Started, c.sounds);
        EXPECT_FALSE(Form->ButtonBox().ButtonPressed());
    }
}

TEST_F(ButtonBarTest, SunkButtonsNeitherTakeThePointerNorAct)
{
    // A stray click on the empty strip beside the menu button: with the
    // menu closed nothing of buttons 1 to 7 shows, and nothing happens.
    Form->Game().Board[4].Content = TContent::X;
    Form->Game().CurrentTurn = TContent::O;
    Form->Game().Options.Difficulty = 1;
    ASSERT_EQ(Form->ButtonBox().MenuProgress(), 100);
    for (int button = 1; button < 8; ++button) {
        SCOPED_TRACE(button);
        MoveOnBar(Centre(button));
        EXPECT_EQ(Form->ButtonBox().HoveredButton(), -1);
        EXPECT_EQ(Form->ButtonBox().Cursor(), TCursor::crDefault);
        Sounds->Started.clear();
        PressOnBar(Centre(button));
        EXPECT_FALSE(Form->ButtonBox().ButtonPressed());
        ReleaseOnBar(Centre(button));
        EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("interact.wav")});
    }
    EXPECT_EQ(Form->Game().Board[4].Content, TContent::X) << "no new game";
    EXPECT_FALSE(Form->Game().Options.PlayWithPC) << "opponent unchanged";
    EXPECT_EQ(Form->Game().Options.Difficulty, 1);
    EXPECT_EQ(Form->Game().HighlightedCell, -1);
    EXPECT_TRUE(Modals->Titles.isEmpty());

    // While the menu opens, a button with a row of pixels in the bar acts.
    MenuTo(95); // button 1 has ten rows in sight, the others none
    MoveOnBar(Centre(2));
    EXPECT_EQ(Form->ButtonBox().HoveredButton(), -1);
    MoveOnBar(Centre(1));
    EXPECT_EQ(Form->ButtonBox().HoveredButton(), 1);
    EXPECT_EQ(Form->ButtonBox().Cursor(), TCursor::crHandPoint);
    PressOnBar(Centre(1));
    ReleaseOnBar(Centre(1));
    EXPECT_TRUE(Form->Game().BoardEmpty()) << "a new game";
}

TEST_F(ButtonBarTest, AButtonSinkingUnderTheRestingPointerLetsItGo)
{
    // Open, the pointer resting on the difficulty button; the menu closes
    // (another way than through the pointer, which is not on the menu
    // button): once the button is out of sight, a release does nothing.
    MenuTo(0);
    MoveOnBar(Centre(7));
    ASSERT_EQ(Form->ButtonBox().HoveredButton(), 7);
    Form->ButtonBox().ButtonAction(0);
    Clock->Advance(2 * 16);
    EXPECT_EQ(Form->ButtonBox().HoveredButton(), 7) << "still partly in sight at 10";
    Clock->Advance(16);
    EXPECT_EQ(Form->ButtonBox().MenuProgress(), 15);
    EXPECT_EQ(Form->ButtonBox().HoveredButton(), -1);
    EXPECT_EQ(Form->ButtonBox().Cursor(), TCursor::crDefault);
    PressOnBar(Centre(7));
    ReleaseOnBar(Centre(7));
    EXPECT_EQ(Form->Game().Options.Difficulty, 3) << "unchanged";

    // Opening again, it rises under the pointer and takes it back.
    Form->ButtonBox().ButtonAction(0);
    Clock->Advance(20 * 16);
    EXPECT_EQ(Form->ButtonBox().MenuProgress(), 0);
    EXPECT_EQ(Form->ButtonBox().HoveredButton(), 7);
    EXPECT_EQ(Form->ButtonBox().Cursor(), TCursor::crHandPoint);
}

TEST_F(ButtonBarTest, OpponentButtonShowsWhoAnswers)
{
    MenuTo(0);
    Form->Game().Options.PlayWithPC = true;
    EXPECT_EQ(ButtonCentre(4), Colour("button_robot.png"));
    ClickButton(4);
    EXPECT_FALSE(Form->Game().Options.PlayWithPC);
    MoveOnBar(TPoint(Form->ButtonBox().width() - 2, 2)); // the hover tint away
    EXPECT_EQ(ButtonCentre(4), Colour("button_human.png"));
}

TEST_F(ButtonBarTest, DifficultyStepsRoundWithItsNotificationAndPicture)
{
    MenuTo(0);
    struct Case {
        int from, to;
        const char *text;
        const char *picture; // of the new value; null for none
    };
    const Case cases[] = {
        {0, 1, "Set difficulty to Easy", "button_ai1.png"},
        {1, 2, "Set difficulty to Beginner", "button_ai2.png"},
        {2, 3, "Set difficulty to Hard", "button_ai3.png"},
        {3, 0, "Set difficulty to Too Easy", "button_ai0.png"},
        // Only a hand-edited settings file gives these: no name, no picture,
        // counting on until 255 wraps round.
        {7, 8, "Set difficulty to ", nullptr},
        {254, 255, "Set difficulty to ", nullptr},
        {255, 0, "Set difficulty to Too Easy", "button_ai0.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        Form->Game().Options.Difficulty = static_cast<uint8_t>(c.from);
        if (c.from > 3) {
            EXPECT_EQ(ButtonCentre(7), BackgroundColour);
        }
        Sounds->Started.clear();
        ClickButton(7);
        EXPECT_EQ(Form->Game().Options.Difficulty, c.to);
        EXPECT_EQ(Form->DrawBox().Banner().Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(Sounds->Started, (QStringList{QStringLiteral("interact.wav"), QStringLiteral("notif.wav")}));
        // The hover tint lies over it: compare with the pointer away.
        MoveOnBar(TPoint(Form->ButtonBox().width() - 2, 2));
        EXPECT_EQ(ButtonCentre(7), c.picture ? Colour(c.picture) : BackgroundColour);
    }
}

TEST_F(ButtonBarTest, TheBarKeepsThePointerWhileAButtonIsHeld)
{
    MenuTo(0);
    Form->Game().Board[8].Content = TContent::O;
    const TRect r0 = Form->ButtonBox().ButtonRects()[0];
    const TRect r1 = Form->ButtonBox().ButtonRects()[1];
    struct Case {
        const char *name;
        TPoint releaseAt; // bar coordinates; the press is on button 1
        int hoveredAfter;
        bool hinted;
    };
    const Case cases[] = {
        // Off the button and out of the window: the action is dropped.
        {"outside the window", TPoint(r1.Left, -Form->ButtonBox().y() - 200), -1, false},
        {"on the board view", TPoint(r1.Left, -40), -1, false},
        // Onto another button: that one acts.
        {"onto the hint button", Centre(5), 5, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form->Game().HighlightedCell = -1;
        MoveOnBar(Centre(1));
        PressOnBar(Centre(1));
        ASSERT_TRUE(Form->ButtonBox().ButtonPressed());
        Sounds->Started.clear();
        MoveOnBar(c.releaseAt, Qt::LeftButton);
        EXPECT_EQ(Form->ButtonBox().HoveredButton(), c.hoveredAfter);
        ReleaseOnBar(c.releaseAt);
        EXPECT_FALSE(Form->ButtonBox().ButtonPressed());
        EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("interact.wav")});
        EXPECT_EQ(Form->Game().Board[8].Content, TContent::O) << "no new game";
        EXPECT_EQ(Form->Game().HighlightedCell != -1, c.hinted);
    }

    // A release between the buttons only sounds.
    const TPoint gap((r0.Right + r1.Left) / 2, (r0.Top + r0.Bottom) / 2);
    MoveOnBar(gap);
    PressOnBar(gap);
    EXPECT_FALSE(Form->ButtonBox().ButtonPressed());
    Sounds->Started.clear();
    ReleaseOnBar(gap);
    EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("interact.wav")});

}

TEST_F(ButtonBarTest, LeavingTheBarClearsTheHover)
{
    // A click on a button, then up onto the board: the button's hover look
    // goes with the pointer, as it does for the menu button and after a
    // release held outside.
    MenuTo(0);
    const TPoint board(Centre(4).X, -40);
    struct Case {
        int button;
        const char *picture; // shown once the pointer has gone
    };
    for (Case c : {Case{4, "button_robot.png"}, Case{0, "button_less.png"}}) {
        SCOPED_TRACE(c.button);
        ClickButton(c.button);
        MenuTo(0); // the menu button's click: kept open
        ASSERT_EQ(Form->ButtonBox().HoveredButton(), c.button);
        MoveOnBar(board);
        EXPECT_EQ(Form->ButtonBox().HoveredButton(), -1);
        EXPECT_EQ(Form->ButtonBox().Cursor(), TCursor::crDefault);
        EXPECT_EQ(ButtonCentre(c.button), Colour(c.picture)) << "no tint left";
    }

    // Held on a button and released over the board: gone as well.
    MoveOnBar(Centre(5));
    PressOnBar(Centre(5));
    MoveOnBar(board, Qt::LeftButton);
    ReleaseOnBar(board);
    EXPECT_EQ(Form->ButtonBox().HoveredButton(), -1);
    EXPECT_FALSE(Form->ButtonBox().ButtonPressed());
}

// The buttons take the bar's height where eight of that size fit its width,
// and shrink to the width where they would not: at every size the window
// allows, all eight lie inside the bar, and in a tall narrow window each of
// them acts on a click.
TEST_F(ButtonBarTest, EveryButtonFitsTheBarAtEverySize)
{
    struct TSize {
        int w, h;
        int side; // of a button
    };
    const TSize sizes[] = {
        {1019, 738, 42}, // as designed: the height's size
        {369, 838, 23},  // (329 - 140) / 8
        {300, 300, 11},  // the smallest window: the height's size still fits
        {300, 1400, 15}, // (260 - 140) / 8
        {2400, 400, 18},
    };
    for (const TSize &s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        Form->resize(s.w, s.h);
        const TButtonBar &bar = Form->ButtonBox();
        ASSERT_EQ(bar.ButtonRects().size(), 8u);
        for (const TRect &r : bar.ButtonRects()) {
            EXPECT_EQ(r.Width(), s.side);
            EXPECT_EQ(r.Height(), s.side);
            EXPECT_GE(r.Left, 0);
            EXPECT_LE(r.Right, bar.width());
            EXPECT_GE(r.Top, 0);
            EXPECT_EQ(r.Bottom, bar.height() - 5) << "on the bar's bottom margin";
        }
    }

    Form->resize(369, 838);
    MenuTo(0);
    for (int button = 0; button < 8; ++button) {
        MoveOnBar(Centre(button));
        EXPECT_EQ(Form->ButtonBox().HoveredButton(), button);
    }
    MenuTo(0);
    Form->Game().Board[0].Content = TContent::X;
    Form->Game().CurrentTurn = TContent::O;
    ClickButton(5);
    EXPECT_NE(Form->Game().HighlightedCell, -1) << "hint";
    ClickButton(6);
    EXPECT_EQ(Form->Game().CellsOf(TContent::O).size(), 1u) << "computer move";
    ClickButton(7);
    EXPECT_EQ(Form->Game().Options.Difficulty, 0) << "difficulty";

    // Closed, the shrunk buttons still sink all the way out of the bar.
    MenuTo(100);
    for (int button = 1; button < 8; ++button)
        EXPECT_FALSE(Form->ButtonBox().ButtonInSight(button)) << button;
}
