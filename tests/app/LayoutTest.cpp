// Where the board, its cells and the buttons lie for a given client size,
// and what follows the client height.

#include "WindowFixture.h"

#include <QImage>

namespace {

struct LayoutCase {
    const char *name;
    int clientWidth, clientHeight;
    TRect board;
    int cell;
    TPoint cell0, cell4, cell8;
    int fontSize, barHeight, bannerHeight, bannerWidth;
};

const LayoutCase LayoutCases[] = {
    // Designed size: board view 1019 x 606, bar 979 x 52.
    {"design", 1019, 738, TRect(266, 0, 772, 506), 146, {350, 84}, {519, 253}, {687, 421}, 18, 52, 61, 229},
    // Tall and narrow: board view 400 x 756, the side is W - 40 and the board
    // spans x = 30 .. W - 10.
    {"tall", 400, 900, TRect(30, 0, 390, 360), 104, {90, 60}, {210, 180}, {330, 300}, 22, 64, 75, 281},
    // Minimum size: 300 x 300, bar 21 high, banner (300 div 12) * 3.75 = 93.75 -> 94 wide.
    {"minimum", 300, 300, TRect(110, 0, 209, 99), 29, {126, 16}, {159, 49}, {192, 82}, 7, 21, 25, 94},
};

} // namespace

TEST_F(WindowTest, LayoutFollowsTheClientSize)
{
    StartWindow();
    for (const LayoutCase &c : LayoutCases) {
        SCOPED_TRACE(c.name);
        Form->resize(c.clientWidth, c.clientHeight);
        EXPECT_EQ(Form->DrawBox().BoardRect(), c.board);
        EXPECT_EQ(Form->DrawBox().CellWidth(), c.cell);
        EXPECT_EQ(Form->DrawBox().CellHeight(), c.cell);
        EXPECT_EQ(CellCentre(0), c.cell0);
        EXPECT_EQ(CellCentre(4), c.cell4);
        EXPECT_EQ(CellCentre(8), c.cell8);
        EXPECT_EQ(Form->FontSize(), c.fontSize);
        EXPECT_EQ(Form->ButtonBox().height(), c.barHeight);
        EXPECT_EQ(Form->ButtonBox().width(), c.clientWidth - 40);
        EXPECT_EQ(Form->DrawBox().geometry(), QRect(0, 80, c.clientWidth, c.clientHeight - 80 - c.barHeight));
        EXPECT_EQ(Form->DrawBox().Banner().Height(), c.bannerHeight);
        EXPECT_EQ(Form->DrawBox().Banner().Width(), c.bannerWidth);
        // The board picture is rebuilt at the new size.
        EXPECT_EQ(Form->DrawBox().BoardBitmap().Width(), c.board.Width());
        EXPECT_EQ(Form->DrawBox().BoardBitmap().Height(), c.board.Height());
    }
}

TEST_F(WindowTest, ButtonSquaresStandApartAfterTheMenuButton)
{
    StartWindow();
    ASSERT_EQ(Form->ButtonBox().ButtonRects().size(), 8u);
    const int lefts[] = {25, 97, 149, 201, 253, 305, 357, 409};
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(Form->ButtonBox().ButtonRects()[j], Bounds(lefts[j], 5, 42, 42)) << "button " << j;
}

TEST_F(WindowTest, ClientAreaSmallerThanTheMarginsDrawsNothingAndRecovers)
{
    StartWindow();
    Form->setMinimumSize(0, 0);
    for (QSize tiny : {QSize(0, 0), QSize(30, 90), QSize(120, 150)}) {
        SCOPED_TRACE(tiny.width());
        Form->resize(tiny);
        ProcessPaints();
        EXPECT_TRUE(Form->DrawBox().BoardBitmap().Empty());
        // No cell can be hit anywhere, and painting the whole window copes.
        for (int y = -50; y < 200; y += 7)
            for (int x = -50; x < 200; x += 7) {
                MoveTo(x, y);
                ASSERT_EQ(Form->DrawBox().HoveredCell(), -1) << x << "," << y;
            }
        Form->grab();
    }
    Form->resize(1019, 738);
    EXPECT_EQ(Form->DrawBox().BoardRect(), TRect(266, 0, 772, 506));
    EXPECT_EQ(Form->DrawBox().BoardBitmap().Width(), 506);
    EXPECT_EQ(Form->DrawBox().BoardBitmap().Height(), 506);
}
