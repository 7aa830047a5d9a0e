/*
 * Tests the text layout helpers against reference drawings and measurements. SplitString and
 * SeparateCarriageReturns cut text into pieces, WrapTextToWidth groups pieces into lines,
 * DrawTextInRect and MeasureTextInRect place those lines, and FitFontSize chooses a font size. The
 * pixel tests draw on a canvas from MakeCanvas and compare it with a second MakeCanvas bitmap
 * drawn by direct TextRect calls, so both share font, colour and clear brush and must match
 * exactly. Line heights come from LineHeightOf on the same canvas rather than from fixed numbers,
 * except where SetLineHeight20 picks a font whose line is 20 pixels.
 */
#include "pack/Graphics.h"
#include "pack/StringUtils.h"
#include "tests/pack/PackTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Ferrow;
using namespace PackTest;

namespace {

struct SplitCase {
    const char *name;
    QString text;
    QStringList expected;
};

class SplitStringTest : public ::testing::TestWithParam<SplitCase> {};

// Every space is a cut. Runs of spaces and spaces at either end therefore give empty pieces, and
// empty text still gives one empty piece.
TEST_P(SplitStringTest, CutsAtEverySpace)
{
    EXPECT_EQ(SplitString(GetParam().text, QStringLiteral(" ")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitStringTest,
                         ::testing::Values(SplitCase{"TwoWords", "one two", {"one", "two"}},
                                           SplitCase{"DoubleSpace", "one  two", {"one", "", "two"}},
                                           SplitCase{"Leading", " one", {"", "one"}},
                                           SplitCase{"Trailing", "one ", {"one", ""}},
                                           SplitCase{"NoSeparator", "one", {"one"}},
                                           SplitCase{"Empty", "", {""}}),
                         [](const auto &info) { return std::string(info.param.name); });

struct CarriageCase {
    const char *name;
    QStringList pieces;
    QStringList expected;
};

class SeparateCarriageReturnsTest : public ::testing::TestWithParam<CarriageCase> {};

// Each carriage return becomes a piece of its own. The text before it stays where it is, and the
// text after it, including a following line feed, starts the next piece. A line feed without a
// return is not split.
TEST_P(SeparateCarriageReturnsTest, GivesEveryReturnItsOwnPiece)
{
    QStringList pieces = GetParam().pieces;
    SeparateCarriageReturns(pieces);
    EXPECT_EQ(pieces, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeparateCarriageReturnsTest,
    ::testing::Values(CarriageCase{"CrLfInWord", {"one\r\ntwo "}, {"one", "\r", "\ntwo "}},
                      CarriageCase{"LeadingReturn", {"\r\nx", "y"}, {"\r", "\nx", "y"}},
                      CarriageCase{"TwoReturns", {"a\r\rb"}, {"a", "\r", "\r", "b"}},
                      CarriageCase{"TrailingReturn", {"a\r"}, {"a", "\r"}},
                      CarriageCase{"LineFeedAlone", {"a\nb"}, {"a\nb"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A bitmap canvas with a readable font, black text, no text background.
class TextCanvasTest : public ::testing::Test {
protected:
    void SetUp() override { bitmap_ = MakeCanvas(); }

    // Also builds the reference bitmaps, so they match the test canvas in size, white fill, font
    // and clear brush. bsClear means text paints no background, which leaves untouched pixels
    // white for InkRows.
    static std::unique_ptr<TBitmap> MakeCanvas()
    {
        auto bitmap = NewFilledBitmap(240, 120, clWhite);
        TCanvas &canvas = bitmap->Canvas();
        canvas.Font.SetName(QStringLiteral("Segoe UI"));
        canvas.Font.SetHeight(-16);
        canvas.Font.SetColor(clBlack);
        canvas.Brush.SetStyle(bsClear);
        return bitmap;
    }

    TCanvas &Canvas() { return bitmap_->Canvas(); }

    // The rows that hold any non-white pixel, as Top..Bottom (exclusive).
    static std::pair<int, int> InkRows(const TBitmap &bitmap)
    {
        // top stays -1 when no row has ink. Each row stops at its first non-white pixel, since one
        // is enough to count it.
        int top = -1, bottom = -1;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (!(PixelAt(bitmap, x, y) == TPixel{255, 255, 255, 255})) {
                    if (top < 0)
                        top = y;
                    bottom = y + 1;
                    break;
                }
        return {top, bottom};
    }

    std::unique_ptr<TBitmap> bitmap_;
};

// All nine flag bits are set, so no flag can make empty text draw. The canvas must fire neither
// OnChanging nor OnChange and must stay equal to a fresh one.
TEST_F(TextCanvasTest, EmptyTextDrawsNothingAndTouchesNothing)
{
    auto before = MakeCanvas();
    int notifications = 0;
    Canvas().OnChanging = [&] { ++notifications; };
    Canvas().OnChange = [&] { ++notifications; };
    DrawTextInRect(Canvas(), TRect(0, 0, 240, 120), QString(), TTextFlags::fromInt(0x1FF), 0);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(DifferencesOutside(*bitmap_, *before, TRect()), 0);
}

// A single-line case: flag bits as DrawTextInRect takes them, the margin, and the TextRect format
// and rectangle the call must reduce to.
struct UnwrappedCase {
    const char *name;
    uint16_t flags;
    int32_t margin;
    TTextFormat expectedFormat;
    TRect expectedRect;
};

class DrawTextUnwrappedTest : public TextCanvasTest, public ::testing::WithParamInterface<UnwrappedCase> {};

// The text fits easily, so each case must produce exactly the pixels of one TextRect call with the
// expected format. The ink check rules out a match where both sides drew nothing.
TEST_P(DrawTextUnwrappedTest, IsOneSingleLineCall)
{
    const UnwrappedCase &c = GetParam();
    const QString text = QStringLiteral("Fits easily");
    DrawTextInRect(Canvas(), TRect(10, 10, 230, 110), text, TTextFlags::fromInt(c.flags), c.margin);

    auto expected = MakeCanvas();
    TRect rect = c.expectedRect;
    expected->Canvas().TextRect(rect, text, c.expectedFormat);
    EXPECT_EQ(DifferencesOutside(*bitmap_, *expected, TRect()), 0);
    EXPECT_NE(InkRows(*bitmap_).first, -1);
}

// These cases fix the mapping. 0x20 adds tfCenter, 0x04 adds tfVerticalCenter (36 is 0x20 | 0x04),
// 0x40 adds tfRight, 0x08 adds tfBottom, 0x80 adds tfNoClip and 0x10 adds nothing, while every
// call adds tfSingleLine. A margin of 15 shrinks (10, 10, 230, 110) to (25, 25, 215, 95).
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTextUnwrappedTest,
    ::testing::Values(
        UnwrappedCase{"Plain", 0, 0, {tfSingleLine}, TRect(10, 10, 230, 110)},
        UnwrappedCase{"CentredBothWays", 36, 0, {tfSingleLine, tfVerticalCenter, tfCenter}, TRect(10, 10, 230, 110)},
        UnwrappedCase{"RightBottomNoClip", 0x80 | 0x40 | 0x08, 0, {tfSingleLine, tfRight, tfBottom, tfNoClip},
                      TRect(10, 10, 230, 110)},
        UnwrappedCase{"LeftAddsNothing", 0x10, 0, {tfSingleLine}, TRect(10, 10, 230, 110)},
        // Auto-wrap wraps only text wider than the rectangle.
        UnwrappedCase{"AutoWrapFits", 0x100 | 0x20, 0, {tfSingleLine, tfCenter}, TRect(10, 10, 230, 110)},
        UnwrappedCase{"Margin", 0x20, 15, {tfSingleLine, tfCenter}, TRect(25, 25, 215, 95)}),
    [](const auto &info) { return std::string(info.param.name); });

// The rectangle is exactly as wide as "first ", so "second" must move to a second line of height
// h. Each line is drawn centred in its own strip, and the trailing space stays with the first
// word.
TEST_F(TextCanvasTest, WrappedWordsGoOnLinesOfTheirOwn)
{
    const int h = LineHeightOf(Canvas(), QStringLiteral("first"));
    const TRect rect(10, 20, 10 + Canvas().TextWidth(QStringLiteral("first ")), 110);
    DrawTextInRect(Canvas(), rect, QStringLiteral("first second"), TTextFlag::txWordWrap | TTextFlag::txCenter, 0);

    auto expected = MakeCanvas();
    TRect line1(rect.Left, rect.Top, rect.Right, rect.Top + h);
    TRect line2(rect.Left, rect.Top + h, rect.Right, rect.Top + 2 * h);
    expected->Canvas().TextRect(line1, QStringLiteral("first "), {tfCenter});
    expected->Canvas().TextRect(line2, QStringLiteral("second"), {tfCenter});
    EXPECT_EQ(DifferencesOutside(*bitmap_, *expected, TRect()), 0);

    const auto [top, bottom] = InkRows(*bitmap_);
    EXPECT_GE(top, rect.Top);
    EXPECT_GT(bottom, rect.Top + h); // the second word is below the first line
    EXPECT_LE(bottom, rect.Top + 2 * h);
}

// The return and line feed break the line once: ink starts within the first line and ends within
// the second, so the line feed adds no further line.
TEST_F(TextCanvasTest, CarriageReturnLineFeedBreaksTheLineAndKeepsTheRest)
{
    const int h = LineHeightOf(Canvas(), QStringLiteral("x"));
    const TRect rect(10, 10, 230, 110);
    DrawTextInRect(Canvas(), rect, QStringLiteral("above\r\nbelow"), TTextFlags(TTextFlag::txWordWrap), 0);
    const auto [top, bottom] = InkRows(*bitmap_);
    EXPECT_LT(top, rect.Top + h);
    EXPECT_GT(bottom, rect.Top + h); // "below" is drawn on the second line
    EXPECT_LE(bottom, rect.Top + 2 * h);
}

struct WrapCase {
    const char *name;
    QString text;
    QString widthOf; // the rectangle is as wide as this text; empty: 1000
    QStringList expected;
};

class WrapTextToWidthTest : public TextCanvasTest, public ::testing::WithParamInterface<WrapCase> {};

// The rectangle starts at x 5, so the width is Right - Left. Pieces that end in a space keep it. A
// return ends the line and is dropped, while the line feed after it opens the next line. A word
// wider than the rectangle at the start gives an empty first line and then stands alone.
TEST_P(WrapTextToWidthTest, BreaksAfterSpacesAndAtReturns)
{
    const WrapCase &c = GetParam();
    const int width = c.widthOf.isEmpty() ? 1000 : Canvas().TextWidth(c.widthOf);
    EXPECT_EQ(WrapTextToWidth(Canvas(), c.text, TRect(5, 0, 5 + width, 50)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextToWidthTest,
    ::testing::Values(WrapCase{"Fits", "one two", "", {"one two"}},
                      WrapCase{"SecondWordWraps", "one two", "one ", {"one ", "two"}},
                      WrapCase{"DoubleSpaceIsAPiece", "one  two", "", {"one  two"}},
                      WrapCase{"CrLf", "one\r\ntwo", "", {"one", "\ntwo"}},
                      WrapCase{"LeadingReturn", "\r\nx", "", {"", "\nx"}},
                      WrapCase{"WideWordFirstStandsAlone", "enormousword x", "e", {"", "enormousword ", "x"}},
                      WrapCase{"Empty", "", "", {""}}),
    [](const auto &info) { return std::string(info.param.name); });

// A canvas font whose line height is exactly 20 pixels.
bool SetLineHeight20(TCanvas &canvas)
{
    // Heights 10 to 30 are tried with both signs until LineHeightOf gives 20, and the font is left
    // at that height. A false result makes the caller's ASSERT fail rather than measure with
    // another line height.
    for (int height = 10; height <= 30; ++height)
        for (const int sign : {1, -1}) {
            canvas.Font.SetHeight(sign * height);
            if (LineHeightOf(canvas, QStringLiteral("x")) == 20)
                return true;
        }
    return false;
}

struct MeasureCase {
    const char *name;
    uint16_t flags;
    int32_t margin;
    TRect expected;
};

class MeasureTextInRectTest : public TextCanvasTest, public ::testing::WithParamInterface<MeasureCase> {};

// Three lines of 20 make 60 pixels. In the 100-high rectangle at Top 8, top alignment ends at 68,
// centring starts at 8 + (100 - 60) / 2 = 28, and bottom alignment starts at 108 - 60 = 48. A
// margin of 5 first shrinks the rectangle to (15, 13, 195, 103), and centring in its 90 pixels
// still gives 13 + 15 = 28. Without wrapping, the result is that shrunk rectangle.
TEST_P(MeasureTextInRectTest, SpansTheWrappedLines)
{
    ASSERT_TRUE(SetLineHeight20(Canvas()));
    const MeasureCase &c = GetParam();
    const TRect measured =
        MeasureTextInRect(Canvas(), TRect(10, 8, 200, 108), QStringLiteral("one\rtwo\rthree"),
                          TTextFlags::fromInt(c.flags), c.margin);
    EXPECT_EQ(measured, c.expected);
}

// Three lines of 20 pixels in a rectangle 100 high at Top 8.
INSTANTIATE_TEST_SUITE_P(Cases, MeasureTextInRectTest,
                         ::testing::Values(MeasureCase{"TopAligned", 0x01, 0, TRect(10, 8, 200, 68)},
                                           MeasureCase{"VCenter", 0x01 | 0x04, 0, TRect(10, 28, 200, 88)},
                                           MeasureCase{"Bottom", 0x01 | 0x08, 0, TRect(10, 48, 200, 108)},
                                           MeasureCase{"MarginShrinksFirst", 0x01 | 0x04, 5, TRect(15, 28, 195, 88)},
                                           MeasureCase{"UnwrappedIsTheRect", 0x20, 5, TRect(15, 13, 195, 103)}),
                         [](const auto &info) { return std::string(info.param.name); });

// Top 50 is half of the 100-pixel height, while the measured span is two bars high.
TEST_F(TextCanvasTest, EmptyLinesTakeTheHeightOfABar)
{
    const int bar = Canvas().TextHeight(QStringLiteral("|"));
    EXPECT_EQ(LineHeightOf(Canvas(), QString()), bar);
    // Vertical centring counts an empty line as 0 but stacks it as a bar.
    const TRect m = MeasureTextInRect(Canvas(), TRect(0, 0, 100, 100), QStringLiteral("\r"),
                                      TTextFlag::txWordWrap | TTextFlag::txVCenter, 0);
    EXPECT_EQ(m, TRect(0, 50, 100, 50 + 2 * bar));
}

struct FitCase {
    const char *name;
    int boxWidthAtSize;  // box width = text width at this size; 0: 100000
    int boxHeightAtSize; // box height = text height at this size; 0: 100000
    int fixedWidth;      // used when not 0
    int expected;
};

class FitFontSizeTest : public TextCanvasTest, public ::testing::WithParamInterface<FitCase> {};

// The box is the text's extent at a chosen size, measured on the same canvas. The font is then
// reset to 30, so the search does not start from the measuring size. FitFontSize must return the
// size and also leave the font at it.
TEST_P(FitFontSizeTest, FindsTheLargestSizeThatFits)
{
    const FitCase &c = GetParam();
    const QString text = QStringLiteral("Play again");
    const auto extentAt = [&](int size) {
        Canvas().Font.SetSize(size);
        return Canvas().TextExtent(text);
    };
    int width = c.fixedWidth != 0 ? c.fixedWidth : 100000;
    int height = 100000;
    if (c.boxWidthAtSize != 0)
        width = extentAt(c.boxWidthAtSize).cx;
    if (c.boxHeightAtSize != 0)
        height = extentAt(c.boxHeightAtSize).cy;
    Canvas().Font.SetSize(30);

    EXPECT_EQ(FitFontSize(Canvas(), text, width, height), c.expected);
    EXPECT_EQ(Canvas().Font.Size(), c.expected);
}

// In GrowsToWidth the box equals the width at size 20, so 20 is no longer strictly inside and the
// result is 19. A width of 1 fits nothing, and the result is the floor of 1.
INSTANTIATE_TEST_SUITE_P(Cases, FitFontSizeTest,
                         ::testing::Values(
                             // Grows from 11 while strictly inside, then steps back once.
                             FitCase{"GrowsToWidth", 20, 0, 0, 19},
                             // Size 11 overflows: counts down from 10, equality fits.
                             FitCase{"ShrinksToExactFit", 7, 7, 0, 7},
                             FitCase{"NothingFitsGivesOne", 0, 0, 1, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

// Empty text gives 0 and leaves the font size as it was.
TEST_F(TextCanvasTest, FitFontSizeOfEmptyTextChangesNothing)
{
    Canvas().Font.SetSize(23);
    EXPECT_EQ(FitFontSize(Canvas(), QString(), 100, 100), 0);
    EXPECT_EQ(Canvas().Font.Size(), 23);
}

} // namespace
