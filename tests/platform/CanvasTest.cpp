// Pixel rules of the canvas, checked on real image pixels.

#include "platform/Canvas.h"

#include "QtTestApp.h"
#include "platform/QtColor.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The background, pen and brush colours all differ, so each pixel's colour shows which operation
// last painted it, and Count can tally pen and fill pixels separately.
constexpr TColor Background = clBlue;
constexpr TColor PenColor = clRed;
constexpr TColor FillColor = clLime;

// One pixel coordinate and the colour it must have after the drawing.
struct Probe {
    int x, y;
    TColor color;
};

// One drawing on a fresh 24 x 24 blue image, then the expected colour of a
// few telling pixels and how many pixels each colour covers.
struct ShapeCase {
    const char *name;
    std::function<void(TCanvas &)> draw;
    std::vector<Probe> probes;
    // Totals over the whole 24 x 24 image, so a stray pixel anywhere fails the case, not only a
    // wrong colour at a probe.
    int penPixels;
    int fillPixels;
};

// Tallies how many pixels of the image have exactly this colour, checking every pixel.
int Count(const QImage &image, TColor color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += PixelColor(image, x, y) == color;
    return n;
}

// Returns the smallest rectangle holding every pixel that differs from background, with right and
// bottom exclusive as in TRect. l and t start past the image and r and b at -1, so an image with
// no ink leaves r at -1 and yields TRect(). Example: ink only at (2,3) and (5,6) gives
// TRect(2,3,6,7).
TRect InkBounds(const QImage &image, TColor background)
{
    int l = image.width(), t = image.height(), r = -1, b = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelColor(image, x, y) != background) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    // r + 1 and b + 1 turn the last inked column and row into exclusive edges.
    return r < 0 ? TRect() : TRect(l, t, r + 1, b + 1);
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {
protected:
};

// Every case starts from a fresh blue image with a red pen and lime brush already set, so a case's
// lambda only changes what it tests.
TEST_P(ShapeTest, PaintsExactlyTheRulePixels)
{
    const ShapeCase &c = GetParam();
    QImage image = FilledImage(24, 24, Background);
    TCanvas canvas(&image);
    canvas.Pen.SetColor(PenColor);
    canvas.Brush.SetColor(FillColor);
    c.draw(canvas);
    for (const Probe &p : c.probes)
        EXPECT_EQ(PixelColor(image, p.x, p.y), p.color) << "pixel " << p.x << "," << p.y;
    EXPECT_EQ(Count(image, PenColor), c.penPixels);
    EXPECT_EQ(Count(image, FillColor), c.fillPixels);
}

// FillRect(TRect(2,3,6,7)) covers x 2..5 and y 3..6, which is 4 x 4 = 16 pixels.
// Rectangle(2,2,8,8) with a 1-pixel pen puts the pen on the outer ring of the 6 x 6 box (36 - 16 =
// 20 pixels) and fills the inner 4 x 4 = 16.
const ShapeCase ShapeCases[] = {
    {"FillRectRightBottomExclusive", [](TCanvas &c) { c.FillRect(TRect(2, 3, 6, 7)); },
     {{2, 3, FillColor}, {5, 6, FillColor}, {6, 6, Background}, {5, 7, Background}, {1, 3, Background}}, 0, 16},
    {"FillRectClearBrushDrawsNothing",
     [](TCanvas &c) {
         // A clear brush makes FillRect paint nothing at all, so both counts are zero.
         c.Brush.SetStyle(bsClear);
         c.FillRect(TRect(2, 3, 6, 7));
     },
     {{2, 3, Background}}, 0, 0},
    {"FillRectEmptyDrawsNothing", [](TCanvas &c) { c.FillRect(TRect(6, 3, 2, 7)); }, {}, 0, 0},
    {"RectanglePen1OnOutermostPixels", [](TCanvas &c) { c.Rectangle(2, 2, 8, 8); },
     {{2, 2, PenColor}, {7, 7, PenColor}, {7, 2, PenColor}, {8, 8, Background}, {3, 3, FillColor}, {6, 6, FillColor}},
     20, 16},
    {"RectangleSwappedCornersNormalised", [](TCanvas &c) { c.Rectangle(8, 8, 2, 2); },
     {{2, 2, PenColor}, {7, 7, PenColor}, {8, 8, Background}}, 20, 16},
    {"RectanglePen3CentredOnPath",
     [](TCanvas &c) {
         // The 3-pixel pen is centred on the outline at 4..11, so it spans x and y 3..12: 10 x 10
         // = 100 pixels, minus the inner fill at 6..9 (4 x 4 = 16), gives 84 pen pixels.
         c.Pen.SetWidth(3);
         c.Rectangle(4, 4, 12, 12);
     },
     {{3, 3, PenColor}, {5, 5, PenColor}, {12, 12, PenColor}, {10, 4, PenColor}, {2, 2, Background},
      {13, 13, Background}, {6, 6, FillColor}, {9, 9, FillColor}},
     84, 16},
    {"RectangleWithoutPenOnePixelSmaller",
     [](TCanvas &c) {
         // With no pen the fill covers only 2..6 in each direction: 5 x 5 = 25 pixels, one less on
         // the right and bottom than the outline with a pen.
         c.Pen.SetStyle(psClear);
         c.Rectangle(2, 2, 8, 8);
     },
     {{2, 2, FillColor}, {6, 6, FillColor}, {7, 7, Background}, {7, 2, Background}}, 0, 25},
    {"RectangleClearBrushFrameOnly",
     [](TCanvas &c) {
         // A clear brush leaves the 20-pixel frame and keeps the inside background.
         c.Brush.SetStyle(bsClear);
         c.Rectangle(2, 2, 8, 8);
     },
     {{2, 2, PenColor}, {4, 4, Background}}, 20, 0},
    {"FrameRectInBrushColour", [](TCanvas &c) { c.FrameRect(TRect(2, 2, 8, 8)); },
     {{2, 2, FillColor}, {7, 7, FillColor}, {4, 4, Background}, {8, 8, Background}}, 0, 20},
    {"LineToHorizontalExcludesEnd",
     [](TCanvas &c) {
         // The line paints from (2,2) up to but not including (10,2): x 2..9, 8 pixels.
         c.MoveTo(2, 2);
         c.LineTo(10, 2);
     },
     {{2, 2, PenColor}, {9, 2, PenColor}, {10, 2, Background}}, 8, 0},
    {"LineToBackwardsExcludesEnd",
     [](TCanvas &c) {
         // Drawn backwards, the end point is still the one left out: x 10 down to 3, again 8
         // pixels, so the excluded pixel is the target and not the rightmost one.
         c.MoveTo(10, 2);
         c.LineTo(2, 2);
     },
     {{10, 2, PenColor}, {3, 2, PenColor}, {2, 2, Background}}, 8, 0},
    {"LineToVerticalExcludesEnd",
     [](TCanvas &c) {
         // y 2..11 on column 3 gives 10 pixels, and (3,12) stays background.
         c.MoveTo(3, 2);
         c.LineTo(3, 12);
     },
     {{3, 2, PenColor}, {3, 11, PenColor}, {3, 12, Background}}, 10, 0},
    {"LineToDiagonalExcludesEnd",
     [](TCanvas &c) {
         // The 45-degree line covers (2,2) through (7,7), which is 6 pixels.
         c.MoveTo(2, 2);
         c.LineTo(8, 8);
     },
     {{2, 2, PenColor}, {7, 7, PenColor}, {8, 8, Background}}, 6, 0},
    {"LineToSteepOnePixelPerRow",
     [](TCanvas &c) {
         // dy = 10 is larger than dx = 3, so there is one pixel per row on y 2..11, which is 10
         // pixels, and the end (5,12) stays background.
         c.MoveTo(2, 2);
         c.LineTo(5, 12);
     },
     {{2, 2, PenColor}, {5, 12, Background}}, 10, 0},
    {"LineToChainsFromPenPosition",
     [](TCanvas &c) {
         // The second LineTo starts where the first one ended. The first paints x 2..5 (4 pixels)
         // and the second paints y 2..5 on column 6 (4 pixels), 8 in all. (6,2), which the first
         // segment left out, is painted by the second.
         c.MoveTo(2, 2);
         c.LineTo(6, 2);
         c.LineTo(6, 6);
     },
     {{2, 2, PenColor}, {6, 2, PenColor}, {6, 5, PenColor}, {6, 6, Background}}, 8, 0},
    {"LineToClearPenOnlyMoves",
     [](TCanvas &c) {
         // With a clear pen, LineTo only moves the pen position and paints nothing.
         c.Pen.SetStyle(psClear);
         c.MoveTo(2, 2);
         c.LineTo(8, 2);
     },
     {{2, 2, Background}}, 0, 0},
};

// The case name becomes the test's suffix, so names must be unique and valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Table, ShapeTest, ::testing::ValuesIn(ShapeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// draw receives the bounding box. When withPen is false, the test clears the pen before it draws.
struct CurveCase {
    const char *name;
    std::function<void(TCanvas &, const TRect &)> draw;
    bool withPen;
};

class CurveTest : public ::testing::TestWithParam<CurveCase> {
protected:
};

// A curve with a 1-pixel pen reaches exactly the outer pixels of its box;
// without a pen it is one pixel smaller on the right and bottom. Mirror
// images of the left and right halves agree to a pixel or two.
TEST_P(CurveTest, StaysInItsBoundingBox)
{
    const CurveCase &c = GetParam();
    // The box is 16 x 10 (x 3..18, y 4..13), and its centre pixel is (11,9).
    const TRect box(3, 4, 19, 14);
    QImage image = FilledImage(24, 24, Background);
    TCanvas canvas(&image);
    canvas.Pen.SetColor(PenColor);
    canvas.Brush.SetColor(FillColor);
    if (!c.withPen) canvas.Pen.SetStyle(psClear);
    c.draw(canvas, box);
    // The expected ink bounds follow the same rule as Rectangle: the whole box with a pen, and one
    // pixel smaller on the right and bottom without one.
    const TRect expected = c.withPen ? box : TRect(box.Left, box.Top, box.Right - 1, box.Bottom - 1);
    EXPECT_EQ(InkBounds(image, Background), expected);
    // A curve leaves the box's top-left corner unpainted, unlike Rectangle.
    EXPECT_EQ(PixelColor(image, box.Left, box.Top), Background) << "corner is rounded off";
    EXPECT_EQ(PixelColor(image, (box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2), FillColor);
    // Compares each pixel in the expected bounds with its mirror across the vertical centre line
    // (x maps to Left + Right - 1 - x). A mismatched pair is counted from both sides, so a limit
    // of 4 allows about two pairs.
    int asymmetric = 0;
    for (int y = expected.Top; y < expected.Bottom; ++y)
        for (int x = expected.Left; x < expected.Right; ++x)
            asymmetric += PixelColor(image, x, y) != PixelColor(image, expected.Left + expected.Right - 1 - x, y);
    EXPECT_LE(asymmetric, 4);
}

// EllipseSwappedCorners passes the corners in reverse order and must produce the same bounds as
// EllipseWithPen.
const CurveCase CurveCases[] = {
    {"EllipseWithPen", [](TCanvas &c, const TRect &r) { c.Ellipse(r); }, true},
    {"EllipseWithoutPen", [](TCanvas &c, const TRect &r) { c.Ellipse(r); }, false},
    {"EllipseSwappedCorners", [](TCanvas &c, const TRect &r) { c.Ellipse(r.Right, r.Bottom, r.Left, r.Top); }, true},
    {"RoundRectWithPen", [](TCanvas &c, const TRect &r) { c.RoundRect(r, 6, 6); }, true},
    {"RoundRectWithoutPen", [](TCanvas &c, const TRect &r) { c.RoundRect(r, 6, 6); }, false},
};

INSTANTIATE_TEST_SUITE_P(Table, CurveTest, ::testing::ValuesIn(CurveCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- text ---

struct AlignCase {
    const char *name;
    TTextFormat format;
    char horizontal; // 'l', 'c', 'r'
    char vertical;   // 't', 'c', 'b'
};

class TextRectAlignTest : public ::testing::TestWithParam<AlignCase> {
protected:
};

// The ink of a single line lies in the text cell the format puts it in.
TEST_P(TextRectAlignTest, PlacesTheLineByFormat)
{
    const AlignCase &c = GetParam();
    // The image is white, and every check measures ink against white.
    QImage image = FilledImage(220, 80, clWhite);
    TCanvas canvas(&image);
    // A height of -16 is 12 points at 96 dpi, as the FontTest cases show.
    canvas.Font.SetName("Segoe UI");
    canvas.Font.SetHeight(-16);
    canvas.Font.SetColor(clBlack);
    // With a clear brush, TextRect paints only the glyphs. A solid brush would also fill the text
    // cell, as the TextOut test shows.
    canvas.Brush.SetStyle(bsClear);
    const QString text = QStringLiteral("Hello");
    // The extent is measured before drawing so the expected cell can be worked out from it.
    const TSize extent = canvas.TextExtent(text);
    TRect rect(10, 10, 210, 70);
    canvas.TextRect(rect, text, c.format);

    // x0 is the expected left edge of the text cell. For an extent 40 wide, centring gives 10 +
    // (200 - 40) / 2 = 90, and right alignment gives 210 - 40 = 170.
    const int x0 = c.horizontal == 'l' ? rect.Left
                   : c.horizontal == 'c' ? rect.Left + (rect.Width() - extent.cx) / 2
                                         : rect.Right - extent.cx;
    // y0 places the cell the same way within the 60-pixel height of rect.
    const int y0 = c.vertical == 't' ? rect.Top
                   : c.vertical == 'c' ? rect.Top + (rect.Height() - extent.cy) / 2
                                       : rect.Bottom - extent.cy;
    const TRect ink = InkBounds(image, clWhite);
    ASSERT_FALSE(ink.IsEmpty());
    // Horizontally the ink may go one pixel past the measured cell. Vertically it must stay inside
    // the cell.
    EXPECT_GE(ink.Left, x0 - 1);
    EXPECT_LE(ink.Right, x0 + extent.cx + 1);
    // Requiring ink wider than half the extent rules out passing with only a fragment of the word
    // drawn.
    EXPECT_GT(ink.Width(), extent.cx / 2);
    EXPECT_GE(ink.Top, y0);
    EXPECT_LE(ink.Bottom, y0 + extent.cy);
}

// In the last case tfVerticalCenter is given without tfSingleLine, so the line is expected at the
// top.
const AlignCase AlignCases[] = {
    {"LeftTop", {tfSingleLine}, 'l', 't'},
    {"CenterTop", {tfSingleLine, tfCenter}, 'c', 't'},
    {"RightTop", {tfSingleLine, tfRight}, 'r', 't'},
    {"CenterVCenter", {tfSingleLine, tfCenter, tfVerticalCenter}, 'c', 'c'},
    {"RightBottom", {tfSingleLine, tfRight, tfBottom}, 'r', 'b'},
    {"LeftBottom", {tfSingleLine, tfBottom}, 'l', 'b'},
    // Vertical formats take effect on single lines only.
    {"VCenterNeedsSingleLine", {tfCenter, tfVerticalCenter}, 'c', 't'},
};

INSTANTIATE_TEST_SUITE_P(Table, TextRectAlignTest, ::testing::ValuesIn(AlignCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The fixture's canvas is declared after image, so it is built after image and attaches to a valid
// image.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        canvas.Font.SetName("Segoe UI");
        canvas.Font.SetHeight(-16);
        canvas.Font.SetColor(clBlack);
        canvas.Brush.SetStyle(bsClear);
    }
    QImage image = FilledImage(200, 80, clWhite);
    TCanvas canvas{&image};
};

TEST_F(TextTest, CalcRectMeasuresLinesWithoutDrawing)
{
    // h is the height of one line, and every case expects a multiple of it.
    const int h = canvas.TextHeight("Hello");
    const int w = canvas.TextWidth("Hello");
    ASSERT_GT(h, 0);
    EXPECT_EQ(canvas.TextExtent(""), (TSize{0, 0}));

    // "\r\n" counts as one break, while "\n" and "\r" each break on their own. tfSingleLine
    // ignores breaks. With tfWordBreak, a width of w + 3 is too narrow for "Hello world", so it
    // wraps to 2 lines.
    struct Case {
        QString text;
        TTextFormat format;
        int width; // of the rectangle
        int lines;
    } cases[] = {
        {"Hello", {tfCalcRect, tfSingleLine}, 0, 1},
        {"Hello\r\nworld", {tfCalcRect}, 200, 2},
        {"Hello\nworld\rand more", {tfCalcRect}, 200, 3},
        {"Hello\r\nworld", {tfCalcRect, tfSingleLine}, 200, 1},
        {"Hello world", {tfCalcRect, tfWordBreak}, w + 3, 2},
        {"Hello world", {tfCalcRect, tfWordBreak}, 200, 1},
    };
    for (const Case &c : cases) {
        // The rectangle starts 10 tall. With tfCalcRect, TextRect returns the text height and
        // resets Bottom to Top plus that height, keeping Top.
        TRect r = Bounds(5, 7, c.width, 10);
        const int height = canvas.TextRect(r, c.text, c.format);
        EXPECT_EQ(height, c.lines * h) << c.text.toStdString();
        EXPECT_EQ(r.Top, 7);
        EXPECT_EQ(r.Bottom, 7 + c.lines * h) << c.text.toStdString();
    }
    // From a zero-size rectangle, measuring one line widens Right to 5 + w.
    TRect single(5, 7, 5, 7);
    canvas.TextRect(single, "Hello", {tfCalcRect, tfSingleLine});
    EXPECT_EQ(single.Right, 5 + w);
    // No pixel changes, because tfCalcRect only measures.
    EXPECT_TRUE(InkBounds(image, clWhite).IsEmpty());
}

TEST_F(TextTest, ClipsToTheRectangleUnlessNoClip)
{
    // The clip area is x 20..39 and y 20..29.
    TRect small(20, 20, 40, 30);
    canvas.TextRect(small, "Hello world, a long line", {tfSingleLine});
    TRect ink = InkBounds(image, clWhite);
    EXPECT_GE(ink.Left, 20);
    EXPECT_LE(ink.Right, 40);
    EXPECT_LE(ink.Bottom, 30);

    // The image is reset so the second drawing is measured on its own.
    image.fill(Qt::white);
    canvas.TextRect(small, "Hello world, a long line", {tfSingleLine, tfNoClip});
    ink = InkBounds(image, clWhite);
    // Without clipping, the long line reaches well past the rectangle's right edge of 40.
    EXPECT_GT(ink.Right, 60);
}

TEST_F(TextTest, TextOutFillsTheCellWithASolidBrushAndMovesThePen)
{
    canvas.Brush.SetColor(clYellow); // a colour makes the clear brush solid again
    EXPECT_EQ(canvas.Brush.Style(), bsSolid);
    canvas.TextOut(10, 10, "Hi");
    const TSize e = canvas.TextExtent("Hi");
    // TextOut moves the pen right by the text's width and leaves y unchanged.
    EXPECT_EQ(canvas.PenPos(), TPoint(10 + e.cx, 10));
    // The solid brush fills the whole text cell, so the ink is exactly the extent placed at
    // (10,10).
    EXPECT_EQ(InkBounds(image, clWhite), Bounds(10, 10, e.cx, e.cy));
}

TEST(FontTest, SizeAndHeightConvertAt96Dpi)
{
    struct {
        int size, height;
    } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}, {18, -24}, {40, -53}};
    for (const auto &c : cases) {
        TFont f;
        f.SetSize(c.size);
        EXPECT_EQ(f.Height(), c.height) << c.size;
        f.SetHeight(c.height);
        EXPECT_EQ(f.Size(), c.size) << c.height;
    }
    TFont cell;
    cell.SetHeight(13); // a positive height is a cell height: the size comes out negative
    EXPECT_EQ(cell.Size(), -10);
}

TEST(FontTest, CopiesCarryValuesNotCallbacks)
{
    // Only a's OnChange counts. SetName and SetStyle make 2. b, copied from a, has no callback, so
    // b.SetSize adds nothing. Assign into a adds 1, making 3.
    int changes = 0;
    TFont a;
    a.OnChange = [&] { ++changes; };
    a.SetName("Segoe UI");
    a.SetStyle({fsBold});
    TFont b(a);
    b.SetSize(20);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(b.Name(), "Segoe UI");
    a.Assign(b);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(a.Size(), 20);
}

// --- pixels and copies ---

TEST(CanvasPixelsTest, CopyRectStretchesAndReplacesAlpha)
{
    // A 2 x 2 source whose bottom-right pixel is fully transparent.
    QImage src(2, 2, QImage::Format_ARGB32_Premultiplied);
    src.setPixel(0, 0, qRgb(255, 0, 0));
    src.setPixel(1, 0, qRgb(0, 255, 0));
    src.setPixel(0, 1, qRgb(0, 0, 255));
    src.setPixel(1, 1, qRgba(0, 0, 0, 0));
    TCanvas source(&src);
    QImage dst = FilledImage(6, 6, clWhite);
    TCanvas dest(&dst);
    // The 2 x 2 source is stretched onto the 4 x 4 area at 1..4, so each source pixel becomes a 2
    // x 2 block. (0,0) and (5,5) lie outside the area and stay white.
    dest.CopyRect(TRect(1, 1, 5, 5), source, TRect(0, 0, 2, 2));
    EXPECT_EQ(dst.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(dst.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(dst.pixel(3, 1), qRgb(0, 255, 0));
    EXPECT_EQ(dst.pixel(1, 4), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(dst.pixel(4, 4)), 0) << "a copy replaces, it does not blend";
    EXPECT_EQ(dst.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(dst.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(CanvasPixelsTest, PixelsReadAndWriteInsideOnly)
{
    QImage image = FilledImage(4, 4, clWhite);
    TCanvas canvas(&image);
    canvas.SetPixels(1, 2, RGB(10, 20, 30));
    canvas.SetPixels(9, 9, clRed); // outside: ignored
    EXPECT_EQ(canvas.Pixels(1, 2), RGB(10, 20, 30));
    // Reading outside the image returns clNone.
    EXPECT_EQ(canvas.Pixels(-1, 0), clNone);
    EXPECT_EQ(canvas.ClipRect(), TRect(0, 0, 4, 4));
    // A default-constructed canvas has no image or painter to draw on.
    TCanvas detached;
    EXPECT_FALSE(detached.HandleAllocated());
    detached.FillRect(TRect(0, 0, 2, 2)); // nothing to draw on: no effect, no crash
    EXPECT_EQ(detached.Pixels(0, 0), clNone);
}

TEST(CanvasPixelsTest, NotifiesAroundEveryDrawing)
{
    QImage image = FilledImage(4, 4, clWhite);
    TCanvas canvas(&image);
    std::vector<char> log;
    canvas.OnChanging = [&] { log.push_back('<'); };
    canvas.OnChange = [&] { log.push_back('>'); };
    // FillRect and LineTo each call OnChanging before drawing and OnChange after. MoveTo calls
    // neither.
    canvas.FillRect(TRect(0, 0, 2, 2));
    canvas.MoveTo(0, 0);
    canvas.LineTo(3, 0);
    EXPECT_EQ(log, (std::vector<char>{'<', '>', '<', '>'}));
}

// A widget whose TCanvas draws only inside paintEvent, where it is attached to that event's
// QPainter. clipSeen keeps the clip rectangle seen during the last paint.
class PaintedWidget : public QWidget {
public:
    std::function<void(TCanvas &)> onPaint;
    TRect clipSeen;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // canvas_ draws through painter only while attach is alive, which is the rest of this
        // paint event.
        TCanvasAttach attach(canvas_, &painter);
        clipSeen = canvas_.ClipRect();
        onPaint(canvas_);
    }

private:
    TCanvas canvas_;
};

TEST(CanvasWidgetTest, DrawsOnAWidgetDuringItsPaint)
{
    PaintedWidget w;
    w.resize(20, 10);
    w.onPaint = [](TCanvas &c) {
        c.Brush.SetColor(clWhite);
        c.FillRect(c.ClipRect());
        c.Pen.SetColor(clRed);
        c.Brush.SetColor(clLime);
        c.Rectangle(2, 2, 8, 8);
    };
    // grab() runs paintEvent into a pixmap, so clipSeen is only read after it.
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(w.clipSeen, TRect(0, 0, 20, 10));
    EXPECT_EQ(PixelColor(shot, 2, 2), clRed);
    EXPECT_EQ(PixelColor(shot, 4, 4), clLime);
    EXPECT_EQ(PixelColor(shot, 8, 8), clWhite);
}

} // namespace
