/*
 * Checks the alpha-drawing helpers by rendering into 32-bit bitmaps from NewFilledBitmap and
 * reading the pixels back as B, G, R, A bytes. Most tests draw on one bitmap and keep an identical
 * untouched copy. DifferencesOutside then proves nothing changed outside the target rectangle, and
 * the inside pixels are compared with Blend, the straight-alpha formula, within about one step of
 * rounding. PNG pictures are encoded in memory with EncodePng, written to a temporary file and
 * loaded, so GraphicToBitmap's premultiplication can be checked to the byte. TNotificationCounter
 * hooks the canvas's OnChanging and OnChange to check which calls report a change.
 */
#include "pack/ColorUtils.h"
#include "pack/GDI.h"
#include "platform/PngImage.h"
#include "tests/pack/PackTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Ferrow;
using namespace PackTest;

namespace {

// Counts the canvas's change notifications.
struct TNotificationCounter {
    int changing = 0;
    int changed = 0;
    // The lambdas keep this pointer, so the counter must outlive every draw on that canvas.
    // Constructing it replaces any handlers already set.
    explicit TNotificationCounter(TCanvas &canvas)
    {
        canvas.OnChanging = [this] { ++changing; };
        canvas.OnChange = [this] { ++changed; };
    }
};

// Straight-alpha source over an opaque destination, per channel.
int Blend(int source, int destination, int alpha)
{
    // Integer division truncates: source 40 over destination 10 at alpha 128 gives (5120 + 1270) /
    // 255 = 25.
    return (source * alpha + destination * (255 - alpha)) / 255;
}

// Each channel is compared on its own, so a failure names the channel and its actual value.
void ExpectNear(const TPixel &actual, const TPixel &expected, int tolerance, const char *where)
{
    EXPECT_LE(std::abs(actual.R - expected.R), tolerance) << where << " R " << int(actual.R);
    EXPECT_LE(std::abs(actual.G - expected.G), tolerance) << where << " G " << int(actual.G);
    EXPECT_LE(std::abs(actual.B - expected.B), tolerance) << where << " B " << int(actual.B);
    EXPECT_LE(std::abs(actual.A - expected.A), tolerance) << where << " A " << int(actual.A);
}

TEST(PrepareAlphaBitmapTest, GivesClearedPremultipliedLayer)
{
    // Starting larger, white and device-dependent makes every property that the call sets
    // observable.
    auto bitmap = NewFilledBitmap(6, 4, clWhite);
    bitmap->SetHandleType(bmDDB);
    PrepareAlphaBitmap(*bitmap, 5, 3);
    EXPECT_EQ(bitmap->Width(), 5);
    EXPECT_EQ(bitmap->Height(), 3);
    EXPECT_EQ(bitmap->PixelFormat(), pf32bit);
    EXPECT_EQ(bitmap->HandleType(), bmDIB);
    EXPECT_TRUE(bitmap->IgnorePalette());
    EXPECT_EQ(bitmap->AlphaFormat(), afPremultiplied);
    // TPixel{} is all zero, so every pixel must be transparent black.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(PixelAt(*bitmap, x, y), TPixel{}) << x << "," << y;
}

struct FillCase {
    const char *name;
    TRect rect;
    uint8_t alpha;
    bool layered;
};

class FillRectRGBATest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillRectRGBATest, BlendsInsideAndLeavesOutsideUntouched)
{
    const FillCase &c = GetParam();
    const TColor background = RGB(240, 230, 10);
    auto canvas = NewFilledBitmap(20, 20, background);
    // This copy is filled the same way and never drawn on; it is the reference for the pixels
    // outside the rectangle.
    auto before = NewFilledBitmap(20, 20, background);

    FillRectRGBA(canvas->Canvas(), c.rect, RGB(255, 0, 40), c.alpha, c.layered);

    EXPECT_EQ(DifferencesOutside(*canvas, *before, c.rect), 0);
    // Channels are in memory order B, G, R. The fill's blue 40 meets the background's 10, green 0
    // meets 230 and red 255 meets 240. At alpha 128 this gives 25, 114 and 247, fully opaque.
    const TPixel expected{uint8_t(Blend(40, 10, c.alpha)), uint8_t(Blend(0, 230, c.alpha)),
                          uint8_t(Blend(255, 240, c.alpha)), 255};
    // The loops clip to the canvas for PartlyOffCanvas and do not run at all for EmptyRect, where
    // only the outside check applies.
    for (int y = std::max(c.rect.Top, 0); y < std::min(c.rect.Bottom, 20); ++y)
        for (int x = std::max(c.rect.Left, 0); x < std::min(c.rect.Right, 20); ++x)
            ExpectNear(PixelAt(*canvas, x, y), expected, 1, "inside");
}

// The same rectangle at alpha 128 is drawn with layered both true and false, and both must match
// the same blend.
INSTANTIATE_TEST_SUITE_P(Cases, FillRectRGBATest,
                         ::testing::Values(FillCase{"AlphaZeroChangesNothing", TRect(5, 5, 15, 12), 0, true},
                                           FillCase{"HalfAlpha", TRect(5, 5, 15, 12), 128, true},
                                           FillCase{"OpaqueIsPlainColour", TRect(5, 5, 15, 12), 255, true},
                                           FillCase{"HalfAlphaUnlayered", TRect(5, 5, 15, 12), 128, false},
                                           FillCase{"OnePixel", TRect(0, 19, 1, 20), 200, true},
                                           FillCase{"PartlyOffCanvas", TRect(14, -3, 26, 6), 128, true},
                                           FillCase{"EmptyRect", TRect(8, 8, 8, 12), 255, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GdiplusRectangleTest, BrushFillsLikeFillRectRGBA)
{
    auto withBrush = NewFilledBitmap(20, 20, clWhite);
    auto withFill = NewFilledBitmap(20, 20, clWhite);
    const auto brush = RGBAToSolidBrush(MakeRGBA(RGB(50, 205, 50), 125));
    GdiplusRectangle(withBrush->Canvas(), TRect(3, 4, 17, 9), brush.get(), nullptr);
    FillRectRGBA(withFill->Canvas(), TRect(3, 4, 17, 9), RGB(50, 205, 50), 125);
    // The empty TRect excludes nothing, so every pixel of the two bitmaps is compared.
    EXPECT_EQ(DifferencesOutside(*withBrush, *withFill, TRect()), 0);
    // Worked: green 205 over white at alpha 125 gives (25625 + 33150) / 255 = 230, and blue and
    // red of 50 give 154.
    ExpectNear(PixelAt(*withBrush, 3, 4), TPixel{uint8_t(Blend(50, 255, 125)), uint8_t(Blend(205, 255, 125)),
                                                 uint8_t(Blend(50, 255, 125)), 255},
               1, "corner");
}

TEST(GdiplusRectangleTest, WidePenStaysWithinTheGrownRectangle)
{
    auto canvas = NewFilledBitmap(40, 40, clWhite);
    auto before = NewFilledBitmap(40, 40, clWhite);
    // MakeColor takes alpha first, so this pen is opaque blue. Its width of 3 spreads 1.5 pixels
    // to either side of each edge.
    const TGPPen pen(MakeColor(255, 0, 0, 255), 3.0f);
    GdiplusRectangle(canvas->Canvas(), TRect(10, 10, 30, 30), nullptr, &pen);

    // Changes may reach three pixels beyond the rectangle on every side, the full pen width.
    EXPECT_EQ(DifferencesOutside(*canvas, *before, TRect(7, 7, 33, 33)), 0);
    // Centred on the edge: the pixels on both sides of it are fully blue.
    EXPECT_EQ(PixelAt(*canvas, 10, 20), (TPixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*canvas, 9, 20), (TPixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*canvas, 20, 20), (TPixel{255, 255, 255, 255})); // no brush: inside stays
}

TEST(GdiplusRectangleTest, NeitherBrushNorPenStillDrawsTheEmptyLayer)
{
    auto canvas = NewFilledBitmap(10, 10, clWhite);
    auto before = NewFilledBitmap(10, 10, clWhite);
    TNotificationCounter counter(canvas->Canvas());
    GdiplusRectangle(canvas->Canvas(), TRect(2, 2, 8, 8), nullptr, nullptr);
    EXPECT_EQ(DifferencesOutside(*canvas, *before, TRect()), 0);
    // Even with nothing to paint, the canvas still reports a change.
    EXPECT_GE(counter.changed, 1);
}

// A small opaque source bitmap of the given kind.
std::unique_ptr<TBitmap> SourceBitmap(TPixelFormat format, TColor color)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(format);
    bitmap->Canvas().Brush.SetColor(color);
    bitmap->SetSize(4, 4);
    bitmap->Canvas().FillRect(TRect(0, 0, 4, 4));
    // A 32-bit source is flagged premultiplied, which for these opaque pixels equals straight
    // colour.
    if (format == pf32bit)
        bitmap->SetAlphaFormat(afPremultiplied);
    return bitmap;
}

struct DrawCase {
    const char *name;
    TPixelFormat format;
    uint8_t opacity;
    bool highQuality;
};

class DrawBitmapAlphaTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawBitmapAlphaTest, ScalesIntoRectAtOpacity)
{
    const DrawCase &c = GetParam();
    auto source = SourceBitmap(c.format, RGB(255, 0, 0));
    auto canvas = NewFilledBitmap(16, 16, clWhite);
    auto before = NewFilledBitmap(16, 16, clWhite);
    const TRect rect(4, 4, 12, 12);

    DrawBitmapAlpha(canvas->Canvas(), rect, *source, c.opacity, c.highQuality);

    EXPECT_EQ(DifferencesOutside(*canvas, *before, rect), 0);
    // Red drawn over white keeps red at 255, while blue and green fall to Blend(0, 255, opacity):
    // 127 at opacity 128, 1 at 254, and 255 at 0.
    const uint8_t other = uint8_t(Blend(0, 255, c.opacity));
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            ExpectNear(PixelAt(*canvas, x, y), TPixel{other, other, 255, 255}, 1, "inside");
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawBitmapAlphaTest,
                         ::testing::Values(DrawCase{"Opaque32", pf32bit, 255, false},
                                           DrawCase{"AlmostOpaque32", pf32bit, 254, false},
                                           DrawCase{"Half32", pf32bit, 128, true},
                                           DrawCase{"Half24", pf24bit, 128, false},
                                           DrawCase{"DeviceFormat", pfDevice, 255, true},
                                           DrawCase{"InvisibleDevice", pfDevice, 0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DrawBitmapAlphaTest, ShrinksSmoothlyInBothQualityModes)
{
    // A one-pixel checkerboard shrunk 4:1 must average to grey, not alias.
    TBitmap board;
    board.SetPixelFormat(pf32bit);
    board.SetSize(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            board.Canvas().SetPixels(x, y, (x + y) % 2 ? clWhite : clBlack);
    for (const bool highQuality : {true, false}) {
        auto canvas = NewFilledBitmap(16, 16, clRed);
        DrawBitmapAlpha(canvas->Canvas(), TRect(0, 0, 16, 16), board, 255, highQuality);
        // The outer two-pixel border is skipped, because filtering there may reach past the source
        // or into the red background. A tolerance of 20 still rules out aliasing to pure black or
        // white.
        for (int y = 2; y < 14; ++y)
            for (int x = 2; x < 14; ++x)
                ExpectNear(PixelAt(*canvas, x, y), TPixel{128, 128, 128, 255}, 20, highQuality ? "HQ" : "HQB");
    }
}

struct AssertCase {
    TPixelFormat format;
    const char *message;
};

class DrawBitmapAlphaAssertTest : public ::testing::TestWithParam<AssertCase> {};

TEST_P(DrawBitmapAlphaAssertTest, DeviceDependentBitmapFailsAndDrawsNothing)
{
    auto source = SourceBitmap(GetParam().format, clRed);
    // A device-dependent handle is rejected for both 32 and 24 bits, each with its own exact
    // assertion text.
    source->SetHandleType(bmDDB);
    auto canvas = NewFilledBitmap(8, 8, clWhite);
    auto before = NewFilledBitmap(8, 8, clWhite);
    // ADD_FAILURE runs only if the call returns normally, and the canvas must also be unchanged
    // after the throw.
    try {
        DrawBitmapAlpha(canvas->Canvas(), TRect(0, 0, 8, 8), *source, 255, true);
        ADD_FAILURE() << "no assertion failure";
    } catch (const EAssertionFailed &e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    EXPECT_EQ(DifferencesOutside(*canvas, *before, TRect()), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawBitmapAlphaAssertTest,
                         ::testing::Values(AssertCase{pf32bit, "Assertion failure (Ferrow.GDI, line 652)"},
                                           AssertCase{pf24bit, "Assertion failure (Ferrow.GDI, line 658)"}));

TEST(DrawBitmapAlphaTest, EmptyBitmapDrawsNothingButNotifies)
{
    auto canvas = NewFilledBitmap(8, 8, clWhite);
    auto before = NewFilledBitmap(8, 8, clWhite);
    TNotificationCounter counter(canvas->Canvas());
    // The empty bitmap and the null graphic each draw nothing yet notify once, giving exactly two
    // change events.
    DrawBitmapAlpha(canvas->Canvas(), TRect(0, 0, 8, 8), TBitmap(), 255, true);
    DrawGraphicAlpha(canvas->Canvas(), TRect(0, 0, 8, 8), nullptr, 255, true);
    EXPECT_EQ(DifferencesOutside(*canvas, *before, TRect()), 0);
    EXPECT_EQ(counter.changed, 2);
}

// One row of RGBA samples: (200,100,50) at half alpha, a fully transparent
// pixel with colour, and a pixel whose premultiplied bytes truncate.
QByteArray HalfTransparentPng()
{
    return EncodePng(3, 1, 8, COLOR_RGBALPHA, {{200, 100, 50, 128, 10, 20, 30, 0, 1, 3, 255, 128}});
}

std::unique_ptr<TPngImage> LoadPng(const QString &name, const QByteArray &bytes)
{
    auto png = std::make_unique<TPngImage>();
    // The picture is read with LoadFromFile, so the bytes go through a real file.
    png->LoadFromFile(WriteTempFile(name, bytes));
    return png;
}

struct PngCase {
    const char *name;
    QByteArray png;
    std::vector<TPixel> expected; // B, G, R, A of the first pixels
    int tolerance;
};

class GraphicToBitmapTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(GraphicToBitmapTest, PremultipliesPngPixels)
{
    const PngCase &c = GetParam();
    const auto png = LoadPng(QString::fromLatin1(c.name) + ".png", c.png);
    TBitmap bitmap;
    GraphicToBitmap(bitmap, png.get());
    // Whatever the PNG's colour type, the bitmap takes the picture's size and becomes 32-bit
    // premultiplied.
    ASSERT_EQ(bitmap.Width(), png->Width());
    ASSERT_EQ(bitmap.PixelFormat(), pf32bit);
    EXPECT_EQ(bitmap.AlphaFormat(), afPremultiplied);
    for (size_t i = 0; i < c.expected.size(); ++i)
        ExpectNear(PixelAt(bitmap, int(i), 0), c.expected[i], c.tolerance, c.name);
}

// Worked, truncating: 200, 100 and 50 at alpha 128 become 100, 50 and 25. The transparent pixel
// becomes all zero despite its colour. 1, 3 and 255 at 128 become 0, 1 and 128. Grey 200 at 128
// becomes 100 in every channel. Sixteen-bit samples are written high byte first, which is why one
// step of tolerance is allowed there.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicToBitmapTest,
    ::testing::Values(
        PngCase{"TrueColourAlpha", HalfTransparentPng(), {{25, 50, 100, 128}, {0, 0, 0, 0}, {128, 1, 0, 128}}, 0},
        PngCase{"Palette",
                EncodePng(3, 1, 8, COLOR_PALETTE, {{0, 1, 2}}, QByteArray("\xC8\x64\x32\x01\x02\x03\x0A\x14\x1E", 9),
                          QByteArray("\x80\xFF\x00", 3)),
                {{25, 50, 100, 128}, {3, 2, 1, 255}, {0, 0, 0, 0}},
                0},
        PngCase{"GreyAlpha", EncodePng(2, 1, 8, COLOR_GRAYSCALEALPHA, {{200, 128, 77, 255}}),
                {{100, 100, 100, 128}, {77, 77, 77, 255}},
                0},
        // 16-bit samples take the platform's own conversion.
        PngCase{"SixteenBit", EncodePng(1, 1, 16, COLOR_RGBALPHA, {{200, 0, 100, 0, 50, 0, 128, 0}}),
                {{25, 50, 100, 128}},
                1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GraphicToBitmapTest, MissingOrEmptyPictureGivesEmptyBitmap)
{
    auto bitmap = NewFilledBitmap(5, 5, clWhite);
    // A null picture empties the bitmap, and an empty picture leaves it 0 × 0.
    GraphicToBitmap(*bitmap, nullptr);
    EXPECT_TRUE(bitmap->Empty());

    auto again = NewFilledBitmap(5, 5, clWhite);
    const TPngImage empty;
    GraphicToBitmap(*again, &empty);
    EXPECT_EQ(again->Width(), 0);
    EXPECT_EQ(again->Height(), 0);
}

TEST(DrawGraphicAlphaTest, DrawsPngWithItsAlpha)
{
    const auto png = LoadPng("draw.png", HalfTransparentPng());
    auto canvas = NewFilledBitmap(3, 1, clBlack);
    DrawGraphicAlpha(canvas->Canvas(), TRect(0, 0, 3, 1), png.get(), 255, false);
    // Over black a premultiplied pixel shows its own colour bytes.
    EXPECT_EQ(PixelAt(*canvas, 0, 0), (TPixel{25, 50, 100, 255}));
    // The fully transparent pixel leaves the black background as it was, whatever colour it
    // carries.
    EXPECT_EQ(PixelAt(*canvas, 1, 0), (TPixel{0, 0, 0, 255}));
}

struct StretchCase {
    const char *name;
    bool png; // a PNG picture, else a 32-bit bitmap
    uint8_t opacity;
};

class StretchDrawAlphaTest : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchDrawAlphaTest, DrawsThroughThePicture)
{
    const StretchCase &c = GetParam();
    // Both kinds are held as TGraphic, so StretchDrawAlpha is driven through the picture's own
    // type.
    std::unique_ptr<TGraphic> picture;
    if (c.png)
        picture = LoadPng("red.png", EncodePng(2, 2, 8, COLOR_RGBALPHA, {{255, 0, 0, 255, 255, 0, 0, 255},
                                                                        {255, 0, 0, 255, 255, 0, 0, 255}}));
    else
        picture = SourceBitmap(pf32bit, clRed);
    auto canvas = NewFilledBitmap(12, 12, clBlack);
    auto before = NewFilledBitmap(12, 12, clBlack);
    TNotificationCounter counter(canvas->Canvas());
    const TRect rect(2, 3, 10, 9);

    StretchDrawAlpha(canvas->Canvas(), rect, picture.get(), c.opacity);

    EXPECT_EQ(DifferencesOutside(*canvas, *before, rect), 0);
    // Over black only red shows: Blend(255, 0, 128) = 128, and 255 when opaque.
    ExpectNear(PixelAt(*canvas, 5, 5), TPixel{0, 0, uint8_t(Blend(255, 0, c.opacity)), 255}, 1, c.name);
    // Both the changing and the changed notification must fire around the draw.
    EXPECT_GE(counter.changing, 1);
    EXPECT_GE(counter.changed, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StretchDrawAlphaTest,
                         ::testing::Values(StretchCase{"BitmapOpaque", false, 255},
                                           StretchCase{"BitmapHalf", false, 128},
                                           StretchCase{"PngOpaque", true, 255},
                                           StretchCase{"PngHalf", true, 128}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StretchDrawAlphaTest, NoPictureSendsNoNotifications)
{
    auto canvas = NewFilledBitmap(4, 4, clWhite);
    TNotificationCounter counter(canvas->Canvas());
    // Unlike DrawBitmapAlpha with an empty bitmap, a null picture here raises neither
    // notification.
    StretchDrawAlpha(canvas->Canvas(), TRect(0, 0, 4, 4), nullptr, 128);
    EXPECT_EQ(counter.changing, 0);
    EXPECT_EQ(counter.changed, 0);
}

} // namespace
