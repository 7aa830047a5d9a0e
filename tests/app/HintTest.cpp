// Hints: which cell is marked, how the mark looks on the board, and how long
// it stays.

#include "WindowFixture.h"

#include <cstdlib>
#include <functional>
#include <set>

#include "tests/support/Colours.h"

namespace {

// The cells' pictures and the board are all the fixture's one colour.
const QRgb CellColour = qRgb(10, 20, 30);

// Lime green RGB(50, 205, 50) at 125 of 255 over a colour.
QRgb Marked(QRgb under)
{
    const auto mix = [](int top, int bottom) { return (top * 125 + bottom * 130 + 127) / 255; };
    return qRgb(mix(50, qRed(under)), mix(205, qGreen(under)), mix(50, qBlue(under)));
}

class HintTest : public WindowTest {
protected:
    // The board view as shown, at a cell's centre.
    QRgb ShownAtCell(int cell)
    {
        const TPoint c = CellCentre(cell);
        return QColor(Form->DrawBox().grab().toImage().pixel(c.X, c.Y)).rgb();
    }
};

} // namespace

TEST_F(HintTest, HintAlwaysAsksTheStrongestLevel)
{
    struct Case {
        const char *name;
        std::function<void(TGame &)> setUp;
        std::set<int32_t> cells; // any of these may be marked
        QString reason;          // the notification with calculations shown; empty: none
    };
    const Case cases[] = {
        {"empty board, weakest level",
         [](TGame &g) { g.Options.Difficulty = 0; },
         {0, 2, 6, 8},
         QStringLiteral("Start in a corner")},
        {"X in a corner, O to move",
         [](TGame &g) {
             g.Options.Difficulty = 0;
             g.Board[0].Content = TContent::X;
             g.CurrentTurn = TContent::O;
         },
         {4},
         QString()},
        {"full board: nothing marked, the timer still runs",
         [](TGame &g) {
             const TContent marks[] = {TContent::X, TContent::O, TContent::X, TContent::X, TContent::O,
                                       TContent::O, TContent::O, TContent::X, TContent::X};
             for (int i = 0; i < 9; ++i)
                 g.Board[static_cast<std::size_t>(i)].Content = marks[i];
         },
         {-1},
         QString()},
    };
    for (bool calculations : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(calculations);
            StartWindow();
            Form->Game().Options.PlayWithPC = false;
            Form->Game().Options.ShowCalculations = calculations;
            c.setUp(Form->Game());
            const TBoard before = Form->Game().Board;
            const TContent turn = Form->Game().CurrentTurn;

            Form->GiveHint();
            EXPECT_TRUE(c.cells.count(Form->Game().HighlightedCell)) << Form->Game().HighlightedCell;
            EXPECT_TRUE(Form->DrawBox().ClearHighlight().Enabled());
            if (calculations && !c.reason.isEmpty()) {
                EXPECT_TRUE(Form->DrawBox().Banner().Text().contains(c.reason)) << Form->DrawBox().Banner().Text().toStdString();
            }
            if (!calculations) {
                EXPECT_EQ(Form->DrawBox().Banner().Life(), 0);
            }
            // Advice only: nothing placed, the turn unchanged.
            for (std::size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(Form->Game().Board[i].Content, before[i].Content) << "cell " << i;
            EXPECT_EQ(Form->Game().CurrentTurn, turn);
        }
    }
}

TEST_F(HintTest, MarkIsBlendedOverTheCellUntilTheTimerEnds)
{
    StartWindow();
    EXPECT_EQ(ShownAtCell(4), CellColour);
    Form->DrawBox().ShowHighlight(4);
    ProcessPaints();
    EXPECT_TRUE(Near(ShownAtCell(4), Marked(CellColour))) << std::hex << ShownAtCell(4);
    // The whole square of the cell, and nothing beyond it.
    const TRect r = Form->DrawBox().CellBounds(4);
    const QImage view = Form->DrawBox().grab().toImage();
    EXPECT_TRUE(Near(QColor(view.pixel(r.Left, r.Top)).rgb(), Marked(CellColour)));
    EXPECT_TRUE(Near(QColor(view.pixel(r.Right - 1, r.Bottom - 1)).rgb(), Marked(CellColour)));
    EXPECT_EQ(QColor(view.pixel(r.Right + 1, r.Bottom + 1)).rgb(), CellColour);
    EXPECT_EQ(ShownAtCell(0), CellColour);

    // The mark lies over a placed mark too.
    Form->Game().Board[4].Content = TContent::X;
    Form->RedrawAll();
    EXPECT_TRUE(Near(ShownAtCell(4), Marked(CellColour)));

    Form->DrawBox().ClearHighlightTimer();
    EXPECT_EQ(Form->Game().HighlightedCell, -1);
    EXPECT_FALSE(Form->DrawBox().ClearHighlight().Enabled());
    EXPECT_EQ(ShownAtCell(4), CellColour);
}

TEST_F(HintTest, SecondHintMovesTheMarkButKeepsThePeriod)
{
    StartWindow();
    Form->Game().Options.PlayWithPC = false;
    Form->GiveHint(); // a corner on the empty board
    ASSERT_NE(Form->Game().HighlightedCell, -1);
    EXPECT_EQ(Form->DrawBox().ClearHighlight().Interval(), 1500);

    // A little later, after a move, the hint for O: the centre.
    Clock->Advance(300);
    Form->Game().Board[0].Content = TContent::X;
    Form->Game().CurrentTurn = TContent::O;
    Form->GiveHint();
    EXPECT_EQ(Form->Game().HighlightedCell, 4);
    EXPECT_TRUE(Near(ShownAtCell(4), Marked(CellColour)));

    // A new game does not take the mark away; the timer does, once, at the
    // end of the first hint's period: a restarted one would run 300 ms longer.
    Form->Game().NewGame();
    Clock->Advance(1199);
    EXPECT_EQ(Form->Game().HighlightedCell, 4);
    Clock->Advance(1);
    EXPECT_EQ(Form->Game().HighlightedCell, -1);
    EXPECT_FALSE(Form->DrawBox().ClearHighlight().Enabled());
    EXPECT_EQ(ShownAtCell(4), CellColour);
}

// With the computer's calculations shown, the hint comes with its
// explanation in the banner, which stays opaque for as long as it takes to
// read it: the mark stays with it, at least the 1.5 s, and goes once the
// banner starts to fade. A move ends it at once, and the next hint has its
// own 1.5 s.
TEST_F(HintTest, TheMarkStaysWhileItsExplanationIsReadAndGoesWithAMove)
{
    StartWindow();
    TGame &game = Form->Game();
    game.Options.PlayWithPC = false;
    game.Options.ShowCalculations = true;
    Form->GiveHint(); // a corner, explained
    const int32_t hinted = game.HighlightedCell;
    ASSERT_NE(hinted, -1);
    const TNotificationBanner &banner = Form->DrawBox().Banner();
    ASSERT_GT(BannerOpaqueMs(banner.Text(), 16), 2000) << "an explanation is read longer than 1.5 s";

    Clock->Advance(1500);
    int waited = 1500;
    while (banner.FullyOpaque()) {
        EXPECT_EQ(game.HighlightedCell, hinted) << "at " << waited << " ms, the explanation still opaque";
        Clock->Advance(16);
        waited += 16;
    }
    Clock->Advance(16);
    EXPECT_EQ(game.HighlightedCell, -1) << "gone as the explanation fades, at " << waited << " ms";
    EXPECT_FALSE(Form->DrawBox().ClearHighlight().Enabled());
    EXPECT_FALSE(Form->DrawBox().HintBannerWatch().Enabled());
    EXPECT_EQ(ShownAtCell(hinted), CellColour);

    // A move takes the mark away at once.
    Form->GiveHint();
    ASSERT_NE(game.HighlightedCell, -1);
    Form->DrawBox().PressCell(game.HighlightedCell == 4 ? 0 : 4);
    EXPECT_EQ(game.HighlightedCell, -1);
    EXPECT_FALSE(Form->DrawBox().ClearHighlight().Enabled());
    // The next hint stays its whole period, whatever the last one's timer.
    game.Options.ShowCalculations = false;
    Clock->Advance(700);
    Form->GiveHint();
    Clock->Advance(1499);
    EXPECT_NE(game.HighlightedCell, -1);
    Clock->Advance(1);
    EXPECT_EQ(game.HighlightedCell, -1);
}
