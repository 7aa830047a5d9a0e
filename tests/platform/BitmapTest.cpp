/*
 * Tests TBitmap and its canvas: colour keying in Draw and StretchDraw, alpha handling for each
 * pixel and alpha format, scan-line layout, resizing, assignment from PNG images and other
 * bitmaps, file round trips, overall draw opacity and change notification. Most tests paint a
 * small source, draw it onto a target of known fill and read single target pixels, so a wrong
 * offset, key or blend shows as a colour mismatch. Table cases run as gtest value parameters, each
 * named by its name field.
 */
#include "platform/Bitmap.h"

#include "QtTestApp.h"
#include "platform/PngImage.h"
#include "platform/QtColor.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The key colour for transparency in these tests; red, blue, lime, white and black all differ from
// it.
constexpr TColor Key = RGB(125, 173, 228);

// A 4 x 4 bitmap of the key colour with a red 2 x 2 block at its top left
// and a green bottom-left pixel.
void PaintKeyed(TBitmap &b)
{
    // Key fills all 16 pixels and red then covers (0,0) to (1,1), so (3,1) and (0,3) start as Key.
    b.SetSize(4, 4);
    b.Canvas().Brush.SetColor(Key);
    b.Canvas().FillRect(TRect(0, 0, 4, 4));
    b.Canvas().Brush.SetColor(clRed);
    b.Canvas().FillRect(TRect(0, 0, 2, 2));
}

// setup adjusts the source before drawing. The three colours are expected at the target pixels
// over source (0,0), (3,1) and (0,3).
struct TransparentCase {
    const char *name;
    std::function<void(TBitmap &)> setup;
    TColor atRed, atKey, atBottomLeft;
};

// With SetTransparent and no colour set, the key comes from the bottom-left pixel. Once that pixel
// turns lime, lime vanishes and Key draws as itself.
const TransparentCase TransparentCases[] = {
    {"Opaque", [](TBitmap &) {}, clRed, Key, Key},
    {"FixedKeyColour",
     [](TBitmap &b) {
         b.SetTransparent(true);
         b.SetTransparentColor(Key);
     },
     clRed, clBlue, clBlue},
    {"AutoKeyIsBottomLeftPixel",
     [](TBitmap &b) {
         b.Canvas().SetPixels(0, 3, clLime);
         b.SetTransparent(true);
     },
     clRed, Key, clBlue},
    {"KeyOn24BitPixels",
     [](TBitmap &b) {
         b.SetPixelFormat(pf24bit);
         b.SetTransparent(true);
         b.SetTransparentColor(Key);
     },
     clRed, clBlue, clBlue},
};

class TransparentDrawTest : public ::testing::TestWithParam<TransparentCase> {
protected:
};

// The source lands at (2,2) on blue, so target (5,3) is source (3,1) and (2,5) is source (0,3).
// (6,6) is four pixels past the origin, just beyond the picture. Stretched to 8 x 8, each source
// pixel covers two, so target (3,3) reads source (1,1).
TEST_P(TransparentDrawTest, SkipsTheKeyColour)
{
    const TransparentCase &c = GetParam();
    TBitmap source;
    PaintKeyed(source);
    c.setup(source);
    TBitmap target(8, 8);
    target.Canvas().Brush.SetColor(clBlue);
    target.Canvas().FillRect(TRect(0, 0, 8, 8));
    target.Canvas().Draw(2, 2, source);
    EXPECT_EQ(target.Canvas().Pixels(2, 2), c.atRed);
    EXPECT_EQ(target.Canvas().Pixels(5, 3), c.atKey);
    EXPECT_EQ(target.Canvas().Pixels(2, 5), c.atBottomLeft);
    EXPECT_EQ(target.Canvas().Pixels(6, 6), clBlue) << "outside the picture";
    // Stretched: the same key, four times the area.
    target.Canvas().StretchDraw(TRect(0, 0, 8, 8), source);
    EXPECT_EQ(target.Canvas().Pixels(3, 3), c.atRed);
}

INSTANTIATE_TEST_SUITE_P(Table, TransparentDrawTest, ::testing::ValuesIn(TransparentCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct AlphaCase {
    const char *name;
    TPixelFormat pixelFormat;
    TAlphaFormat alphaFormat;
    QRgb stored;  // the pixel's bytes as Qt reads them
    QRgb over;    // drawn over white
};

// One pixel, red at half alpha, stored premultiplied (128, 0, 0, 128).
const AlphaCase AlphaCases[] = {
    {"PremultipliedBlends", pf32bit, afPremultiplied, qRgba(128, 0, 0, 128), qRgb(255, 127, 127)},
    {"IgnoredDrawsOpaque", pf32bit, afIgnored, qRgba(128, 0, 0, 128), qRgb(128, 0, 0)},
    {"DeviceFormatDrawsOpaque", pfDevice, afPremultiplied, qRgba(128, 0, 0, 128), qRgb(128, 0, 0)},
    {"StraightAlphaBlends", pf32bit, afDefined, qRgba(255, 0, 0, 128), qRgb(255, 127, 127)},
};

class AlphaDrawTest : public ::testing::TestWithParam<AlphaCase> {
protected:
};

// The formats are set before the 1 x 1 size, and the bytes are written B, G, R, A. Over white,
// premultiplied (128, 0, 0, 128) gives red 128 + 127 = 255 and green 127, just as straight red at
// alpha 128 does. Ignored or device alpha draws 128, 0, 0. The tolerance of 1 absorbs rounding.
TEST_P(AlphaDrawTest, BlendsByAlphaFormat)
{
    const AlphaCase &c = GetParam();
    TBitmap source;
    source.SetPixelFormat(c.pixelFormat);
    source.SetAlphaFormat(c.alphaFormat);
    source.SetSize(1, 1);
    uint8_t *px = source.ScanLine(0);
    px[0] = qBlue(c.stored);
    px[1] = qGreen(c.stored);
    px[2] = qRed(c.stored);
    px[3] = qAlpha(c.stored);
    TBitmap target(1, 1);
    target.Canvas().Draw(0, 0, source);
    const QRgb got = target.Image().pixel(0, 0);
    EXPECT_NEAR(qRed(got), qRed(c.over), 1);
    EXPECT_NEAR(qGreen(got), qGreen(c.over), 1);
    EXPECT_NEAR(qBlue(got), qBlue(c.over), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, AlphaDrawTest, ::testing::ValuesIn(AlphaCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A 3-pixel 24-bit row holds 9 bytes and is padded to 12, while a 32-bit row is 12 bytes with no
// padding. Rows run top-down, and rows outside 0 to height - 1 throw std::out_of_range.
TEST(BitmapTest, ScanLinesInDesktopByteOrder)
{
    struct {
        TPixelFormat format;
        int bytesPerPixel;
        int rowBytes; // for a 3-pixel row
    } cases[] = {{pf32bit, 4, 12}, {pf24bit, 3, 12}, {pfDevice, 4, 12}};
    for (const auto &c : cases) {
        TBitmap b;
        b.SetPixelFormat(c.format);
        b.SetSize(3, 2);
        b.Canvas().Brush.SetColor(RGB(10, 20, 30));
        b.Canvas().FillRect(TRect(1, 1, 2, 2)); // painted, not poked, in every format
        EXPECT_EQ(b.BytesPerScanLine(), c.rowBytes);
        const uint8_t *row = b.ScanLine(1) + c.bytesPerPixel;
        EXPECT_EQ(row[0], 30); // blue first
        EXPECT_EQ(row[1], 20);
        EXPECT_EQ(row[2], 10);
        EXPECT_EQ(b.ScanLine(1) - b.ScanLine(0), c.rowBytes) << "top-down rows";
        EXPECT_THROW(b.ScanLine(2), std::out_of_range);
        EXPECT_THROW(b.ScanLine(-1), std::out_of_range);
    }
}

// Width and height set one at a time, starting from nothing, in either
// order: the side set while the other is 0 is kept, not forgotten.
TEST(BitmapTest, SidesSetOneAtATimeAreKept)
{
    struct {
        const char *name;
        void (*steps)(TBitmap &);
        int32_t width, height;
    } cases[] = {
        {"width then height", [](TBitmap &b) { b.SetWidth(7); b.SetHeight(3); }, 7, 3},
        {"height then width", [](TBitmap &b) { b.SetHeight(3); b.SetWidth(7); }, 7, 3},
        {"width of a 0-high bitmap", [](TBitmap &b) { b.SetSize(0, 4); b.SetWidth(5); }, 5, 4},
        {"height back to 0 and again", [](TBitmap &b) { b.SetSize(6, 2); b.SetHeight(0); b.SetHeight(2); }, 6, 2},
    };
    // Each case must end with a real image of the full size whose far corner reads white.
    for (const auto &c : cases) {
        TBitmap b;
        c.steps(b);
        EXPECT_EQ(b.Width(), c.width) << c.name;
        EXPECT_EQ(b.Height(), c.height) << c.name;
        ASSERT_FALSE(b.Empty()) << c.name;
        EXPECT_EQ(b.Image().size(), QSize(c.width, c.height)) << c.name;
        EXPECT_EQ(b.Canvas().Pixels(c.width - 1, c.height - 1), clWhite) << c.name;
    }
    // Half-sized: one side kept, no pixels to hand out.
    TBitmap half;
    half.SetWidth(5);
    EXPECT_EQ(half.Width(), 5);
    EXPECT_EQ(half.Height(), 0);
    EXPECT_TRUE(half.Empty());
    EXPECT_THROW(half.ScanLine(0), std::out_of_range);
    half.SetSize(0, 3);
    EXPECT_THROW(half.ScanLine(0), std::out_of_range);
}

// Growing keeps the old pixels at the top left, and the new area reads white. Changing to 24-bit
// keeps the colours, and an empty bitmap reports clNone.
TEST(BitmapTest, ResizingKeepsTopLeftAndFillsWithWhite)
{
    TBitmap b(2, 2);
    EXPECT_EQ(b.Canvas().Pixels(1, 1), clWhite);
    b.Canvas().Brush.SetColor(clRed);
    b.Canvas().FillRect(TRect(0, 0, 2, 2));
    b.Canvas().Brush.SetColor(clWhite);
    b.SetSize(3, 4);
    EXPECT_EQ(b.Canvas().Pixels(1, 1), clRed);
    EXPECT_EQ(b.Canvas().Pixels(2, 3), clWhite);
    b.SetPixelFormat(pf24bit); // converts the layout, keeps the colours
    EXPECT_EQ(b.Canvas().Pixels(1, 1), clRed);
    b.SetSize(0, 5);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Canvas().Pixels(0, 0), clNone);
}

// The alpha PNG becomes a 32-bit premultiplied bitmap that keeps alpha 128. The opaque one becomes
// 24-bit with no key, and Qt::green reads back as clLime. The keyed PNG's transparency chunk names
// its first pixel's colour, so the bitmap is keyed with that colour while the pixel still reads as
// it.
TEST(BitmapTest, AssignFromPngKeepsItsTransparency)
{
    QTemporaryDir dir;
    QImage alpha(2, 1, QImage::Format_ARGB32);
    alpha.setPixel(0, 0, qRgba(200, 100, 50, 128));
    alpha.setPixel(1, 0, qRgba(0, 0, 0, 0));
    alpha.save(dir.filePath("alpha.png"));
    QImage opaque(2, 1, QImage::Format_RGB32);
    opaque.fill(Qt::green);
    opaque.save(dir.filePath("opaque.png"));
    const QByteArray keyed = BuildPng(2, 1, 8, COLOR_RGB, QByteArray("\x01\x02\x03\x09\x09\x09", 6), {},
                                      QByteArray("\x00\x01\x00\x02\x00\x03", 6));
    WriteFile(dir.filePath("keyed.png"), keyed);

    TPngImage png;
    TBitmap b;
    png.LoadFromFile(dir.filePath("alpha.png"));
    b.Assign(png);
    EXPECT_EQ(b.PixelFormat(), pf32bit);
    EXPECT_EQ(b.AlphaFormat(), afPremultiplied);
    EXPECT_EQ(qAlpha(b.Image().pixel(0, 0)), 128);

    png.LoadFromFile(dir.filePath("opaque.png"));
    b.Assign(png);
    EXPECT_EQ(b.PixelFormat(), pf24bit);
    EXPECT_FALSE(b.Transparent());
    EXPECT_EQ(b.Canvas().Pixels(1, 0), clLime);

    png.LoadFromFile(dir.filePath("keyed.png"));
    b.Assign(png);
    EXPECT_EQ(b.PixelFormat(), pf24bit);
    EXPECT_TRUE(b.Transparent());
    EXPECT_EQ(b.TransparentColor(), RGB(1, 2, 3));
    EXPECT_EQ(b.Canvas().Pixels(0, 0), RGB(1, 2, 3));

    // Assign gives the copy its own pixels and the key setting; assigning null empties it.
    TBitmap copy;
    copy.Assign(b);
    copy.Canvas().SetPixels(0, 0, clRed);
    EXPECT_EQ(b.Canvas().Pixels(0, 0), RGB(1, 2, 3)) << "a copy has pixels of its own";
    EXPECT_TRUE(copy.Transparent());
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
}

// Red at opacity 128 over white keeps red at 255 and mixes green to about 127. Opacity 0 leaves
// the target exactly as it was.
TEST(BitmapTest, DrawsWithOverallOpacity)
{
    TBitmap red(2, 2);
    red.Canvas().Brush.SetColor(clRed);
    red.Canvas().FillRect(TRect(0, 0, 2, 2));
    TBitmap target(2, 2);
    target.Canvas().Draw(0, 0, red, 128);
    const QRgb got = target.Image().pixel(0, 0);
    EXPECT_EQ(qRed(got), 255);
    EXPECT_NEAR(qGreen(got), 127, 1);
    target.Canvas().Draw(0, 0, red, 0);
    EXPECT_EQ(target.Image().pixel(0, 0), got) << "opacity 0 draws nothing";
}

// A saved .bmp loads back as 24-bit with its pixels. A missing file raises EFOpenError and
// unreadable contents raise EInvalidGraphic. A failed load leaves the earlier size in place.
TEST(BitmapTest, FilesRoundTripAndBadOnesRaise)
{
    QTemporaryDir dir;
    TBitmap b(3, 2);
    b.Canvas().SetPixels(2, 1, RGB(1, 2, 3));
    b.SaveToFile(dir.filePath("b.bmp"));
    TBitmap loaded;
    loaded.LoadFromFile(dir.filePath("b.bmp"));
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.PixelFormat(), pf24bit);
    EXPECT_EQ(loaded.Canvas().Pixels(2, 1), RGB(1, 2, 3));
    EXPECT_THROW(loaded.LoadFromFile(dir.filePath("none.bmp")), EFOpenError);
    WriteFile(dir.filePath("bad.bmp"), "BM not really");
    EXPECT_THROW(loaded.LoadFromFile(dir.filePath("bad.bmp")), EInvalidGraphic);
    EXPECT_EQ(loaded.Width(), 3);
}


// Each change to the source must show at the next Draw. Pixel (3,3) starts as Key, so white shows
// through. It then draws once turned lime through the canvas, and (3,2), 3 * 4 bytes into row 2,
// draws once written blue. Switching the key to red hides red and lets Key draw.
TEST(BitmapTest, KeyedDrawingFollowsPixelChanges)
{
    TBitmap source;
    PaintKeyed(source);
    source.SetTransparent(true);
    source.SetTransparentColor(Key);
    TBitmap target(4, 4);
    target.Canvas().Draw(0, 0, source);
    EXPECT_EQ(target.Canvas().Pixels(3, 3), clWhite);
    // Written through the canvas, then through the scan lines: each shows.
    source.Canvas().SetPixels(3, 3, clLime);
    target.Canvas().Draw(0, 0, source);
    EXPECT_EQ(target.Canvas().Pixels(3, 3), clLime);
    uint8_t *px = source.ScanLine(2) + 3 * 4;
    px[0] = 255, px[1] = 0, px[2] = 0; // blue
    target.Canvas().Draw(0, 0, source);
    EXPECT_EQ(target.Canvas().Pixels(3, 2), clBlue);
    source.SetTransparentColor(clRed); // the old key shows again, red goes
    target.Canvas().Brush.SetColor(clBlack);
    target.Canvas().FillRect(TRect(0, 0, 4, 4));
    target.Canvas().Draw(0, 0, source);
    EXPECT_EQ(target.Canvas().Pixels(0, 0), clBlack);
    EXPECT_EQ(target.Canvas().Pixels(2, 0), Key);
}

// The board picture: a keyed opaque bitmap whose alpha bytes may hold
// anything. Without the key colour it draws its colours as they are, opaque;
// once a pixel takes the key colour, that pixel shows what lies beneath, at
// any opacity.
TEST(BitmapTest, KeyedBitmapWithoutTheKeyColourDrawsOpaque)
{
    // Each pixel is written as a raw 32-bit value whose alpha byte is (x + y) % 256. While no
    // pixel holds the key, the draw must ignore those bytes.
    TBitmap source(50, 75);
    for (int y = 0; y < 75; ++y) {
        auto *row = reinterpret_cast<uint32_t *>(source.ScanLine(y));
        for (int x = 0; x < 50; ++x)
            row[x] = qRgba(x * 5, y * 3, 90, (x + y) % 256);
    }
    source.SetTransparent(true);
    source.SetTransparentColor(Key);
    const auto drawn = [&](uint8_t opacity) {
        TBitmap target(60, 90); // white
        target.Canvas().Draw(5, 9, source, opacity);
        return target.Image();
    };
    QImage shot = drawn(255);
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(shot.pixel(x + 5, y + 9), qRgb(x * 5, y * 3, 90)) << x << "," << y;
    EXPECT_EQ(shot.pixel(4, 9), qRgb(255, 255, 255));

    // With (10, 40) set to Key, target (15, 49) stays white at both opacities. At 128, its
    // neighbour's red of 11 * 5 = 55 mixes with white to about 155.
    source.Canvas().SetPixels(10, 40, Key);
    for (uint8_t opacity : {uint8_t(255), uint8_t(128)}) {
        shot = drawn(opacity);
        EXPECT_EQ(shot.pixel(15, 49), qRgb(255, 255, 255)) << int(opacity);
        EXPECT_NE(shot.pixel(16, 49), qRgb(255, 255, 255)) << int(opacity);
    }
    EXPECT_NEAR(qRed(drawn(128).pixel(16, 49)), (55 + 255) / 2, 1);
}

// FillRect and SetSize each fire OnChange once, giving 2.
TEST(BitmapTest, CanvasDrawingReportsAChange)
{
    TBitmap b(2, 2);
    int count = 0;
    b.OnChange = [&] { ++count; };
    b.Canvas().FillRect(TRect(0, 0, 1, 1));
    b.SetSize(3, 3);
    EXPECT_EQ(count, 2);
}

} // namespace
