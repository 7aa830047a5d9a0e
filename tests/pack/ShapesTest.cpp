/*
 * Tests the shape helpers against tables of expected values: the rounded-rectangle corner average
 * and accessors, the rectangles DrawModeRects gives for each TDrawMode, how CopyRoundedRect copies
 * a source canvas into a destination rectangle, and the column colours of GradientFillHorizontal.
 * The pixel tests fill a destination with white or a plain colour and run one call. They then
 * compare the result with an untouched twin through DifferencesOutside, so any write beyond the
 * expected area counts as a difference. Sources come from PatternBitmap, whose pixels all differ,
 * so a pixel copied from the wrong place shows.
 */
#include "pack/Graphics.h"
#include "pack/Types.h"
#include "tests/pack/PackTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Ferrow;
using namespace PackTest;

namespace {

// One row of the corner table: four corner radii and the single value that CornerAverage, RoundX
// and RoundY must all give.
struct CornerCase {
    int32_t tl, tr, bl, br;
    int32_t expected;
};

class RoundedRectTest : public ::testing::TestWithParam<CornerCase> {};

// The average is the sum over four, with halves going to the even neighbour. {1,2,2,2} sums to 7,
// and 7 / 4 = 1.75 gives 2, while {2,2,3,3} gives 10 / 4 = 2.5 and lands on 2, not 3.
TEST_P(RoundedRectTest, CornerAverageRoundsHalvesToEven)
{
    const CornerCase &c = GetParam();
    TRoundedRect shape = TRoundedRect::Create(TRect(3, 4, 23, 14), 9);
    shape.CornerTopLeft = c.tl;
    shape.CornerTopRight = c.tr;
    shape.CornerBottomLeft = c.bl;
    shape.CornerBottomRight = c.br;
    EXPECT_EQ(shape.CornerAverage(), c.expected);
    EXPECT_EQ(shape.RoundX(), c.expected);
    EXPECT_EQ(shape.RoundY(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundedRectTest,
                         ::testing::Values(CornerCase{4, 4, 4, 4, 4}, CornerCase{1, 2, 2, 2, 2},
                                           CornerCase{0, 0, 1, 1, 0},  // 0.5 -> 0
                                           CornerCase{1, 1, 2, 2, 2},  // 1.5 -> 2
                                           CornerCase{2, 2, 3, 3, 2},  // 2.5 -> 2
                                           CornerCase{0, 0, 0, 3, 1})); // 0.75 -> 1

// Create stores the rectangle as given and puts the one radius in every corner; Width and Height
// come out as Right - Left = 20 and Bottom - Top = 10.
TEST(RoundedRectTest, CreateAndAccessors)
{
    TRoundedRect shape = TRoundedRect::Create(TRect(3, 4, 23, 14), 9);
    EXPECT_EQ(shape.Rect, TRect(3, 4, 23, 14));
    EXPECT_EQ(shape.CornerTopLeft, 9);
    EXPECT_EQ(shape.CornerBottomRight, 9);
    EXPECT_EQ(shape.Left(), 3);
    EXPECT_EQ(shape.Top(), 4);
    EXPECT_EQ(shape.Right(), 23);
    EXPECT_EQ(shape.Bottom(), 14);
    EXPECT_EQ(shape.Width(), 20);
    EXPECT_EQ(shape.Height(), 10);
    // SetCorners sets all four radii at once, so the shape must then equal one created with radius
    // 2.
    shape.SetCorners(2);
    EXPECT_EQ(shape, TRoundedRect::Create(TRect(3, 4, 23, 14), 2));
}

// One DrawModeRects case: picture size, target rectangle, mode, inflation, and the full list of
// rectangles expected back, in order.
struct ModeCase {
    const char *name;
    int32_t pictureWidth, pictureHeight;
    TRect rect;
    TDrawMode mode;
    int32_t inflation;
    std::vector<TRect> expected;
};

class DrawModeRectsTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(DrawModeRectsTest, PlacesThePicture)
{
    const ModeCase &c = GetParam();
    const TBitmap picture(c.pictureWidth, c.pictureHeight);
    EXPECT_EQ(DrawModeRects(c.rect, &picture, c.mode, c.inflation), c.expected);
}

const TRect Square(0, 0, 100, 100);

// With a 200 x 100 picture on the 100 x 100 Square, Fit scales by 0.5 to 100 x 50 at the top left
// and Fill keeps scale 1. CenterFill centres that result, so 50 hangs over each side, and
// Center3Fill puts a third of the 100-pixel overhang, 33, on the left. CenterFit moves 100 x 50
// down by 25. Tiles of 40 start at the top left and overhang the far edges, 3 x 2 of them reaching
// 120 x 80, and an empty rectangle still gets one tile.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawModeRectsTest,
    ::testing::Values(
        ModeCase{"StretchInflation", 30, 30, TRect(0, 0, 100, 50), TDrawMode::dmStretch, 5, {TRect(5, 5, 95, 45)}},
        ModeCase{"StretchNegativeInflationGrows", 30, 30, TRect(0, 0, 100, 50), TDrawMode::dmStretch, -5,
                 {TRect(-5, -5, 105, 55)}},
        ModeCase{"Fit", 200, 100, Square, TDrawMode::dmFit, 0, {TRect(0, 0, 100, 50)}},
        ModeCase{"FitTall", 100, 200, Square, TDrawMode::dmFit, 0, {TRect(0, 0, 50, 100)}},
        ModeCase{"Fill", 200, 100, Square, TDrawMode::dmFill, 0, {TRect(0, 0, 200, 100)}},
        ModeCase{"FillTall", 100, 200, Square, TDrawMode::dmFill, 0, {TRect(0, 0, 100, 200)}},
        ModeCase{"CenterFill", 200, 100, Square, TDrawMode::dmCenterFill, 0, {TRect(-50, 0, 150, 100)}},
        // Inflation applies before fitting: R = (-5, -5, 105, 105) is filled 220 wide.
        ModeCase{"CenterFillInflated", 200, 100, Square, TDrawMode::dmCenterFill, -5, {TRect(-60, -5, 160, 105)}},
        ModeCase{"Center3Fill", 200, 100, Square, TDrawMode::dmCenter3Fill, 0, {TRect(-33, 0, 167, 100)}},
        ModeCase{"CenterFit", 200, 100, Square, TDrawMode::dmCenterFit, 0, {TRect(0, 25, 100, 75)}},
        ModeCase{"Center", 200, 100, Square, TDrawMode::dmCenter, 0, {TRect(-50, 0, 150, 100)}},
        ModeCase{"CenterOddLosesAPixel", 41, 21, Square, TDrawMode::dmCenter, 0, {TRect(30, 40, 70, 60)}},
        // Truncated, not rounded: 100 * (100 / 300) = 33.33.
        ModeCase{"FitTruncates", 300, 100, Square, TDrawMode::dmFit, 0, {TRect(0, 0, 100, 33)}},
        ModeCase{"Normal", 40, 30, TRect(7, 9, 100, 100), TDrawMode::dmNormal, 2, {TRect(9, 11, 49, 41)}},
        ModeCase{"TileSix", 40, 40, TRect(0, 0, 100, 60), TDrawMode::dmTile, 0,
                 {TRect(0, 0, 40, 40), TRect(40, 0, 80, 40), TRect(80, 0, 120, 40), TRect(0, 40, 40, 80),
                  TRect(40, 40, 80, 80), TRect(80, 40, 120, 80)}},
        ModeCase{"TileAlwaysOne", 40, 40, TRect(10, 10, 10, 10), TDrawMode::dmTile, 0, {TRect(10, 10, 50, 50)}},
        ModeCase{"EmptyPicture", 0, 40, Square, TDrawMode::dmFill, 0, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// A null picture gives an empty list rather than failing.
TEST(DrawModeRectsTest, NoPictureGivesNothing)
{
    EXPECT_TRUE(DrawModeRects(Square, nullptr, TDrawMode::dmStretch, 0).empty());
}

// A source whose every pixel has its own colour, so any misplaced copy shows.
std::unique_ptr<TBitmap> PatternBitmap(int32_t width, int32_t height)
{
    auto bitmap = NewFilledBitmap(width, height, clBlack);
    // Because 7 is odd, x * 7 modulo 256 differs for every x below 256, so with blue fixed at 99
    // each pixel has its own colour.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->Canvas().SetPixels(x, y, RGB(uint8_t(x * 7), uint8_t(y * 7), 99));
    return bitmap;
}

// With radius 0 the copy covers the destination rectangle grown by one pixel on each side, here
// (4, 5, 26, 21). Source and destination rectangles match, so every pixel there must equal the
// source at the same coordinates.
TEST(CopyRoundedRectTest, SquareCornersCopyTheWholeRectOnePixelWider)
{
    auto source = PatternBitmap(30, 30);
    auto dest = NewFilledBitmap(30, 30, clWhite);
    auto untouched = NewFilledBitmap(30, 30, clWhite);
    CopyRoundedRect(source->Canvas(), TRoundedRect::Create(TRect(5, 6, 25, 20), 0), dest->Canvas(),
                    TRect(5, 6, 25, 20), 0);
    const TRect grown(4, 5, 26, 21);
    EXPECT_EQ(DifferencesOutside(*dest, *untouched, grown), 0);
    for (int y = grown.Top; y < grown.Bottom; ++y)
        for (int x = grown.Left; x < grown.Right; ++x)
            EXPECT_EQ(PixelAt(*dest, x, y), PixelAt(*source, x, y)) << x << "," << y;
}

// Radius 12 on a 20 x 20 box leaves the four extreme corner pixels white. The edge midpoints and
// the points (13, 13) and (26, 26), just inside the curves, are copied; (5, 20) lies outside the
// box.
TEST(CopyRoundedRectTest, RoundCornersLeaveTheCornersOut)
{
    auto source = PatternBitmap(40, 40);
    auto dest = NewFilledBitmap(40, 40, clWhite);
    const TRect box(10, 10, 30, 30);
    CopyRoundedRect(source->Canvas(), TRoundedRect::Create(box, 12), dest->Canvas(), box, 0);
    const TPixel white{255, 255, 255, 255};
    for (const TPoint p : {TPoint(10, 10), TPoint(29, 10), TPoint(10, 29), TPoint(29, 29)})
        EXPECT_EQ(PixelAt(*dest, p.X, p.Y), white) << p.X << "," << p.Y;
    for (const TPoint p : {TPoint(20, 20), TPoint(20, 10), TPoint(10, 20), TPoint(29, 20), TPoint(20, 29),
                           TPoint(13, 13), TPoint(26, 26)})
        EXPECT_EQ(PixelAt(*dest, p.X, p.Y), PixelAt(*source, p.X, p.Y)) << p.X << "," << p.Y;
    EXPECT_EQ(PixelAt(*dest, 5, 20), white);
}

TEST(CopyRoundedRectTest, MapsIntoALargerDestinationAndHonoursInset)
{
    auto source = PatternBitmap(20, 20);
    auto dest = NewFilledBitmap(60, 60, clWhite);
    // Inset 2 leaves source (4,4,14,14) mapped into (12,12,32,32): twice as big.
    CopyRoundedRect(source->Canvas(), TRoundedRect::Create(TRect(2, 2, 16, 16), 0), dest->Canvas(),
                    TRect(10, 10, 34, 34), 2);
    // Destination x 21 is 9 pixels past 12, which is 4.5 source pixels past 4, and it reads source
    // 8; likewise 31 reads source 13, so the mapping truncates rather than rounds.
    EXPECT_EQ(PixelAt(*dest, 12, 12), PixelAt(*source, 4, 4));
    EXPECT_EQ(PixelAt(*dest, 31, 31), PixelAt(*source, 13, 13));
    EXPECT_EQ(PixelAt(*dest, 21, 12), PixelAt(*source, 8, 4));
    EXPECT_EQ(PixelAt(*dest, 5, 5), (TPixel{255, 255, 255, 255}));
}

// A zero-width shape, a zero-height shape and an 8 x 8 shape whose inset of 4 meets at 10 must all
// leave every destination pixel white.
TEST(CopyRoundedRectTest, EmptyShapeCopiesNothing)
{
    auto source = PatternBitmap(20, 20);
    for (const TRect shapeRect : {TRect(5, 5, 5, 15), TRect(5, 5, 15, 5), TRect(6, 6, 14, 14)}) {
        auto dest = NewFilledBitmap(20, 20, clWhite);
        auto untouched = NewFilledBitmap(20, 20, clWhite);
        // The last one is emptied by the inset of 4.
        CopyRoundedRect(source->Canvas(), TRoundedRect::Create(shapeRect, 4), dest->Canvas(), TRect(5, 5, 5, 5),
                        shapeRect.Width() == 8 ? 4 : 0);
        EXPECT_EQ(DifferencesOutside(*dest, *untouched, TRect()), 0);
    }
}

// One gradient case: the rectangle, the two end colours and the colour expected in each column
// from left to right. The number of columns must equal the rectangle's width.
struct GradientCase {
    const char *name;
    TRect rect;
    TColor from, to;
    std::vector<TColor> columns; // expected colour of each column
};

class GradientFillHorizontalTest : public ::testing::TestWithParam<GradientCase> {};

// Column i gets From + ceil((To - From) * i / width) in each channel, so the last column stops one
// step short of To. Every row of a column is the same, and pixels outside the rectangle keep the
// background RGB(1, 2, 3).
TEST_P(GradientFillHorizontalTest, ColumnsStepWithCeiling)
{
    const GradientCase &c = GetParam();
    auto canvas = NewFilledBitmap(16, 8, RGB(1, 2, 3));
    auto untouched = NewFilledBitmap(16, 8, RGB(1, 2, 3));
    GradientFillHorizontal(canvas->Canvas(), c.rect, c.from, c.to);

    EXPECT_EQ(DifferencesOutside(*canvas, *untouched, c.rect), 0);
    ASSERT_EQ(int(c.columns.size()), std::max(c.rect.Width(), 0));
    for (int i = 0; i < int(c.columns.size()); ++i)
        for (int y = c.rect.Top; y < c.rect.Bottom; ++y)
            EXPECT_EQ(canvas->Canvas().Pixels(c.rect.Left + i, y), c.columns[i]) << "column " << i << " row " << y;
}

// A one-column rectangle shows only From, since i is 0. A system colour such as clBtnFace is
// resolved through ColorToRGB, and zero or negative widths draw nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradientFillHorizontalTest,
    ::testing::Values(
        GradientCase{"OneColumnIsFrom", TRect(3, 1, 4, 7), RGB(10, 20, 30), RGB(200, 100, 0), {RGB(10, 20, 30)}},
        // Steps of 25.5 rounded up: 0, 26, 51, 77, ... 230; never reaches 255.
        GradientCase{"BlackToWhite",
                     TRect(2, 2, 12, 6),
                     clBlack,
                     clWhite,
                     {RGB(0, 0, 0), RGB(26, 26, 26), RGB(51, 51, 51), RGB(77, 77, 77), RGB(102, 102, 102),
                      RGB(128, 128, 128), RGB(153, 153, 153), RGB(179, 179, 179), RGB(204, 204, 204),
                      RGB(230, 230, 230)}},
        // Downwards the ceiling moves towards From: 100 + ceil(-33.3) = 67.
        GradientCase{"Downwards", TRect(0, 0, 3, 8), RGB(100, 0, 9), RGB(0, 0, 0),
                     {RGB(100, 0, 9), RGB(67, 0, 6), RGB(34, 0, 3)}},
        GradientCase{"SystemColours", TRect(0, 0, 1, 1), clBtnFace, clWhite, {ColorToRGB(clBtnFace)}},
        GradientCase{"NoWidth", TRect(5, 0, 5, 8), clBlack, clWhite, {}},
        GradientCase{"NegativeWidth", TRect(5, 0, 2, 8), clBlack, clWhite, {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
