/*
 * Tests the GDI+-style drawing layer that sits over TBitmap canvases. TGPGraphics draws on a
 * canvas, TGPBitmap wraps a caller's memory given a stride and a pixel format, and
 * TGPImageAttributes carries a 5x5 colour matrix. Each TGPGraphics lives in inner braces and is
 * destroyed before the checks read the pixels. The cases compare pixels with hand-worked values
 * for filled rectangles, outlines, alpha scaling, shared and bottom-up memory, sampling modes,
 * shrinking by area averaging and a general colour matrix.
 */
#include "platform/GdiPlus.h"

#include "QtTestApp.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

namespace {

// A fully transparent premultiplied layer, as the alpha helpers draw on.
TBitmap Layer(int w, int h)
{
    // Layer gives a 32-bit premultiplied bitmap filled transparent, so every pixel starts at alpha
    // 0 and anything drawn shows up in alpha.
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetAlphaFormat(afPremultiplied);
    b.SetSize(w, h);
    b.Image().fill(Qt::transparent);
    return b;
}

struct FillCase {
    const char *name;
    uint8_t alpha;
    // Worked numbers for Translucent: alpha 125 over white gives red 50*125/255 + 255*130/255 =
    // 154.5 and green 205*125/255 + 130 = 230.5, within the tolerance of 155 and 230.
    QRgb inside; // over white
};

const FillCase FillCases[] = {
    {"Opaque", 255, qRgb(50, 205, 50)},
    {"Clear", 0, qRgb(255, 255, 255)},
    {"Translucent", 125, qRgb(155, 230, 155)},
};

class FillRectangleTest : public ::testing::TestWithParam<FillCase> {
protected:
};

// Integer rectangles cover whole pixels even with antialiasing on, and
// nothing outside them.
TEST_P(FillRectangleTest, CoversExactlyTheRectangle)
{
    const FillCase &c = GetParam();
    // The tests expect a plain TBitmap to start white, which is the background the expected
    // colours assume.
    TBitmap target(10, 10);
    {
        TGPGraphics g(target.Canvas());
        g.SetSmoothingMode(SmoothingMode::HighQuality);
        // TGPRect is x, y, width, height, so {2, 3, 5, 4} covers columns 2 to 6 and rows 3 to 6,
        // the same bounds in tests.
        g.FillRectangle(TGPSolidBrush(MakeColor(c.alpha, 50, 205, 50)), TGPRect{2, 3, 5, 4});
    }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool in = x >= 2 && x < 7 && y >= 3 && y < 7;
            const QRgb got = target.Image().pixel(x, y);
            const QRgb want = in ? c.inside : qRgb(255, 255, 255);
            // A tolerance of 1 per channel allows for rounding in blending; alpha is not compared
            // on this target.
            EXPECT_NEAR(qRed(got), qRed(want), 1) << x << "," << y;
            EXPECT_NEAR(qGreen(got), qGreen(want), 1) << x << "," << y;
            EXPECT_NEAR(qBlue(got), qBlue(want), 1) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Table, FillRectangleTest, ::testing::ValuesIn(FillCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GdiPlusTest, RectangleOutlineIsCentredOnTheEdges)
{
    TBitmap layer = Layer(16, 16);
    {
        TGPGraphics g(layer.Canvas());
        g.SetSmoothingMode(SmoothingMode::HighQuality);
        // The rectangle's edges lie at 4 and 12 (4 + 8), and the 3-pixel pen is centred on each
        // edge.
        g.DrawRectangle(TGPPen(MakeColor(255, 0, 0, 0), 3), TGPRect{4, 4, 8, 8});
    }
    auto alpha = [&](int x, int y) { return qAlpha(layer.Image().pixel(x, y)); };
    // The 3-pixel pen spans 2.5 .. 5.5 around the edge at 4 (and 10.5 .. 13.5).
    EXPECT_EQ(alpha(3, 8), 255);
    EXPECT_EQ(alpha(4, 8), 255);
    EXPECT_EQ(alpha(12, 8), 255);
    // Pixel 2 spans 2 to 3 and the pen starts at 2.5, so it is half covered and must be partly
    // transparent.
    EXPECT_GT(alpha(2, 8), 0);
    EXPECT_LT(alpha(2, 8), 255);
    EXPECT_EQ(alpha(1, 8), 0);
    EXPECT_EQ(alpha(8, 8), 0) << "inside stays clear";
    // Pixel 14 starts beyond 13.5, where the pen on the right-hand edge ends.
    EXPECT_EQ(alpha(14, 8), 0);
}

struct OpacityCase {
    const char *name;
    float factor; // diagonal alpha entry; < 0: no attributes
    int alpha;    // resulting alpha of an opaque pixel
};

// Almost checks that 254/255 is not rounded up to fully opaque.
const OpacityCase OpacityCases[] = {
    {"NoAttributes", -1, 255},
    {"Full", 1.0f, 255},
    {"Almost", 254 / 255.0f, 254},
    {"Half", 128 / 255.0f, 128},
    {"None", 0.0f, 0},
};

class DrawImageOpacityTest : public ::testing::TestWithParam<OpacityCase> {
protected:
};

// The opacity matrix scales alpha and nothing else: on a clear layer the
// premultiplied result is the source scaled by the factor.
TEST_P(DrawImageOpacityTest, ScalesAlphaOnly)
{
    const OpacityCase &c = GetParam();
    TBitmap source = Layer(2, 2);
    source.Image().fill(qRgba(200, 100, 0, 255));
    TBitmap layer = Layer(2, 2);
    {
        TGPGraphics g(layer.Canvas());
        // Wraps source's own rows with its stride; PARGB matches the premultiplied format of
        // Layer.
        TGPBitmap image(2, 2, source.BytesPerScanLine(), PixelFormat32bppPARGB, source.ScanLine(0));
        // A negative factor takes the short DrawImage overload, which has no attributes.
        if (c.factor < 0) {
            g.DrawImage(image, TGPRect{0, 0, 2, 2});
        } else {
            TColorMatrix m = TColorMatrix::Identity();
            // M[3][3] maps alpha to alpha; leaving the rest at identity should scale only alpha.
            m.M[3][3] = c.factor;
            TGPImageAttributes attributes;
            attributes.SetColorMatrix(m);
            g.DrawImage(image, TGPRect{0, 0, 2, 2}, 0, 0, 2, 2, Unit::Pixel, &attributes);
        }
    }
    const QRgb got = layer.Image().pixel(1, 1);
    EXPECT_NEAR(qAlpha(got), c.alpha, 1);
    // Premultiplied channels scale with alpha: Half gives alpha 128 and red 200*128/255, about
    // 100.
    EXPECT_NEAR(qRed(got), 200 * c.alpha / 255, 1);
    EXPECT_NEAR(qGreen(got), 100 * c.alpha / 255, 1);
    EXPECT_EQ(qBlue(got), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DrawImageOpacityTest, ::testing::ValuesIn(OpacityCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GdiPlusTest, BitmapSharesTheCallersMemory)
{
    TBitmap source = Layer(1, 2);
    TGPBitmap image(1, 2, source.BytesPerScanLine(), PixelFormat32bppPARGB, source.ScanLine(0));
    EXPECT_EQ(image.GetLastStatus(), TGPStatus::Ok);
    // This pixel is written after the wrap, and the draw below still shows it, so the wrapper
    // reads the memory itself.
    source.Image().setPixel(0, 0, qRgba(0, 0, 255, 255)); // written after wrapping
    TBitmap target(1, 2);
    {
        TGPGraphics g(target.Canvas());
        g.DrawImage(image, TGPRect{0, 0, 1, 2});
    }
    EXPECT_EQ(target.Image().pixel(0, 0), qRgb(0, 0, 255));
    // The second source pixel stayed transparent, so the white target shows through.
    EXPECT_EQ(target.Image().pixel(0, 1), qRgb(255, 255, 255));

    // Rows at decreasing addresses (a bottom-up buffer) come out the same way up.
    uint32_t bottomUp[2] = {0xFF00FF00u /* lower row in memory: green */, 0xFFFF0000u /* red */};
    // A stride of -4 with a pointer to the last element makes row 0 bottomUp[1] (red) and row 1
    // bottomUp[0] (green), four bytes lower.
    TGPBitmap flipped(1, 2, -4, PixelFormat32bppPARGB, reinterpret_cast<uint8_t *>(&bottomUp[1]));
    {
        TGPGraphics g(target.Canvas());
        g.DrawImage(flipped, TGPRect{0, 0, 1, 2});
    }
    EXPECT_EQ(target.Image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(target.Image().pixel(0, 1), qRgb(0, 255, 0));

    // 12345 is no format the wrapper accepts, and it reports this through GetLastStatus rather
    // than failing when built.
    TGPBitmap bad(1, 1, 4, 12345, source.ScanLine(0));
    EXPECT_EQ(bad.GetLastStatus(), TGPStatus::InvalidParameter);
}

TEST(GdiPlusTest, InterpolationModeChoosesSampling)
{
    TBitmap source = Layer(2, 1);
    source.Image().setPixel(0, 0, qRgb(255, 0, 0));
    source.Image().setPixel(1, 0, qRgb(0, 0, 255));
    struct {
        InterpolationMode mode;
        bool blended; // a pixel in the middle mixes both colours
    } cases[] = {{InterpolationMode::NearestNeighbor, false},
                 {InterpolationMode::HighQualityBilinear, true},
                 {InterpolationMode::HighQuality, true}};
    for (const auto &c : cases) {
        TBitmap target(8, 1);
        {
            TGPGraphics g(target.Canvas());
            g.SetInterpolationMode(c.mode);
            // Half puts pixel centres at half coordinates, so 2 source pixels stretched over 8
            // split at x = 4.
            g.SetPixelOffsetMode(PixelOffsetMode::Half);
            TGPBitmap image(2, 1, source.BytesPerScanLine(), PixelFormat32bppPARGB, source.ScanLine(0));
            g.DrawImage(image, TGPRect{0, 0, 8, 1});
        }
        // Pixel 4 is the first one past the split between red and blue, so only a blending mode
        // mixes both colours into it.
        const QRgb mid = target.Image().pixel(4, 0);
        EXPECT_EQ(qRed(mid) > 0 && qBlue(mid) > 0, c.blended) << int(c.mode);
        // The outer pixels sit well inside one source pixel each and stay pure in every mode.
        EXPECT_EQ(target.Image().pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(target.Image().pixel(7, 0), qRgb(0, 0, 255));
    }
}

struct ShrinkCase {
    const char *name;
    int32_t pixelFormat;
    QSize source;
    // from is the source area drawn and to the target size; the ratios include odd ones such as 23
    // to 10 and one-axis-only shrinks.
    QRect from;
    QSize to;
};

const ShrinkCase ShrinkCases[] = {
    {"HalvedBgr", PixelFormat24bppRGB, {8, 6}, {0, 0, 8, 6}, {4, 3}},
    {"OddRatioBgr", PixelFormat24bppRGB, {23, 17}, {0, 0, 23, 17}, {10, 13}},
    {"SubRectPremultiplied", PixelFormat32bppPARGB, {20, 20}, {3, 5, 13, 11}, {7, 4}},
    {"OneAxisOnlyPremultiplied", PixelFormat32bppPARGB, {12, 9}, {0, 0, 12, 9}, {12, 2}},
    {"StraightAlpha", PixelFormat32bppARGB, {19, 14}, {0, 0, 19, 14}, {8, 9}},
    {"ButtonSizedRatio", PixelFormat32bppPARGB, {64, 61}, {0, 0, 64, 61}, {21, 20}},
    {"ToOnePixel", PixelFormat24bppRGB, {15, 11}, {0, 0, 15, 11}, {1, 1}},
};

// The Qt format chosen has the same memory layout as the pixel format, so the QImage's bits can be
// wrapped directly; any other value is treated as premultiplied.
QImage::Format QtFormat(int32_t pixelFormat)
{
    switch (pixelFormat) {
    case PixelFormat24bppRGB: return QImage::Format_BGR888;
    case PixelFormat32bppARGB: return QImage::Format_ARGB32;
    default: return QImage::Format_ARGB32_Premultiplied;
    }
}

class ShrinkTest : public ::testing::TestWithParam<ShrinkCase> {
protected:
};

// Drawn smaller with the high-quality modes, every target pixel is close to
// the average of the source area it covers, whatever the source's pixel
// layout: nothing is skipped and nothing counted twice.
TEST_P(ShrinkTest, EachPixelIsTheAverageOfTheAreaItCovers)
{
    const ShrinkCase &c = GetParam();
    // Noise makes each pixel differ, so a source pixel that is skipped or counted twice moves the
    // average out of tolerance.
    QImage source = NoiseImage(c.source.width(), c.source.height(), QtFormat(c.pixelFormat), 7);
    for (InterpolationMode mode : {InterpolationMode::HighQuality, InterpolationMode::HighQualityBilinear}) {
        TBitmap target = Layer(c.to.width(), c.to.height());
        {
            TGPGraphics g(target.Canvas());
            g.SetInterpolationMode(mode);
            g.SetPixelOffsetMode(PixelOffsetMode::Half);
            TGPBitmap image(source.width(), source.height(), static_cast<int32_t>(source.bytesPerLine()),
                            c.pixelFormat, source.bits());
            g.DrawImage(image, TGPRect{0, 0, c.to.width(), c.to.height()}, c.from.x(), c.from.y(), c.from.width(),
                        c.from.height(), Unit::Pixel, nullptr);
        }
        for (int y = 0; y < c.to.height(); ++y)
            for (int x = 0; x < c.to.width(); ++x) {
                // The target's raw premultiplied row is compared against AreaAverage over the
                // source area that the target pixel covers, within a distance of 2.
                const QRgb drawn = reinterpret_cast<const QRgb *>(target.ScanLine(y))[x];
                ASSERT_LE(ChannelDistance(drawn, AreaAverage(source, c.from, c.to, x, y)), 2)
                    << int(mode) << " at " << x << "," << y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShrinkTest, ::testing::ValuesIn(ShrinkCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GdiPlusTest, GeneralColourMatrix)
{
    TBitmap source = Layer(1, 1);
    source.Image().setPixel(0, 0, qRgb(200, 0, 50));
    // Red goes to blue and blue to red; M[1][1] and M[3][3] keep green and alpha, and M[4][4] is
    // the matrix's constant entry.
    TColorMatrix swap{}; // red and blue change places
    swap.M[0][2] = 1;
    swap.M[2][0] = 1;
    swap.M[1][1] = 1;
    swap.M[3][3] = 1;
    swap.M[4][4] = 1;
    TGPImageAttributes attributes;
    attributes.SetColorMatrix(swap);
    TBitmap target(1, 1);
    {
        TGPGraphics g(target.Canvas());
        TGPBitmap image(1, 1, source.BytesPerScanLine(), PixelFormat32bppPARGB, source.ScanLine(0));
        g.DrawImage(image, TGPRect{0, 0, 1, 1}, 0, 0, 1, 1, Unit::Pixel, &attributes);
    }
    // The source pixel (200, 0, 50) comes out as (50, 0, 200), which shows the two channels
    // swapped places.
    EXPECT_EQ(target.Image().pixel(0, 0), qRgb(50, 0, 200));
}

} // namespace
