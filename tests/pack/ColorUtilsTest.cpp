/*
 * Table-driven checks for the colour helpers. ShiftColorLight adds one signed offset to each of R,
 * G and B and clamps the result to 0..255. MixColors steps from the first colour towards the
 * second by amount/255, truncating. The RGBA record packs a colour with an alpha and converts to a
 * GDI+ ARGB brush. System colours are expected to go through ColorToRGB before any arithmetic, so
 * their top byte never reaches a channel or the alpha. Each parameterised case carries its own
 * name, which becomes the gtest case name.
 */
#include "pack/ColorUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace Ferrow;

namespace {

// One ShiftColorLight case: the input colour, the signed offset applied to each channel, and the
// colour expected after clamping.
struct ShiftCase {
    const char *name;
    TColor color;
    int32_t offset;
    TColor expected;
};

class ShiftColorLightTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftColorLightTest, MovesEveryChannelAndClamps)
{
    const ShiftCase &c = GetParam();
    EXPECT_EQ(ShiftColorLight(c.color, c.offset), c.expected);
}

// Worked: RGB(10, 100, 250) shifted by 10 gives 20, 110 and 260, and the last clamps to 255.
// Shifted by -40 it gives -30, 60 and 210, and the first clamps to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftColorLightTest,
    ::testing::Values(ShiftCase{"WhiteStaysWhite", clWhite, 40, clWhite},
                      ShiftCase{"BlackStaysBlack", clBlack, -40, clBlack},
                      ShiftCase{"GreyToWhite", RGB(128, 128, 128), 300, clWhite},
                      ShiftCase{"GreyToBlack", RGB(128, 128, 128), -1000, clBlack},
                      ShiftCase{"ChannelsApart", RGB(10, 100, 250), 10, RGB(20, 110, 255)},
                      ShiftCase{"Darken", RGB(10, 100, 250), -40, RGB(0, 60, 210)},
                      // Resolved first; the top byte of the system colour is gone.
                      ShiftCase{"SystemColour", clBtnFace, 0, ColorToRGB(clBtnFace)},
                      ShiftCase{"SystemColourLighter", clBtnFace, 40, ShiftColorLight(ColorToRGB(clBtnFace), 40)},
                      // Must clamp, not wrap around past the integer range.
                      ShiftCase{"HugeOffset", RGB(10, 20, 30), INT_MAX, clWhite},
                      ShiftCase{"HugeNegativeOffset", RGB(10, 20, 30), INT_MIN, clBlack}),
    [](const auto &info) { return std::string(info.param.name); });

struct MixCase {
    const char *name;
    TColor a, b;
    uint8_t amount;
    TColor expected;
};

class MixColorsTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixColorsTest, StepsTowardsSecondColourTruncating)
{
    const MixCase &c = GetParam();
    EXPECT_EQ(MixColors(c.a, c.b, c.amount), c.expected);
}

// Worked: white moved towards black by one gives 255 + (-255 * 1) / 255 = 254 in each channel.
// Amount 0 leaves A, and 255 reaches B exactly, including system colours once they are resolved.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixColorsTest,
    ::testing::Values(MixCase{"AmountZeroIsA", RGB(200, 10, 90), RGB(0, 250, 3), 0, RGB(200, 10, 90)},
                      MixCase{"Amount255IsB", RGB(200, 10, 90), RGB(0, 250, 3), 255, RGB(0, 250, 3)},
                      // 200 + (-100 * 100) / 255 = 200 - 39: towards A, not 160.
                      MixCase{"TruncatesTowardA", RGB(200, 0, 0), RGB(100, 0, 0), 100, RGB(161, 0, 0)},
                      MixCase{"UpwardsTruncatesToo", RGB(100, 0, 0), RGB(200, 0, 0), 100, RGB(139, 0, 0)},
                      MixCase{"WhiteTowardBlackByOne", clWhite, clBlack, 1, RGB(254, 254, 254)},
                      MixCase{"BlackTowardWhiteByOne", clBlack, clWhite, 1, RGB(1, 1, 1)},
                      MixCase{"SystemColours", clWindow, clWindowText, 255, ColorToRGB(clWindowText)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ColorRGBATest, PacksRedFirstAndBuildsAnArgbBrush)
{
    // MakeRGBA and TColorRGBA::Create must agree, and the fields are laid out as R, G, B, A.
    const TColorRGBA red = MakeRGBA(RGB(255, 0, 0), 128);
    EXPECT_EQ(red, (TColorRGBA{255, 0, 0, 128}));
    EXPECT_EQ(TColorRGBA::Create(RGB(255, 0, 0), 128), red);

    // In memory the record reads as a TColor with the alpha on top.
    uint32_t asValue = 0;
    static_assert(sizeof(TColorRGBA) == 4);
    // Reading the four bytes as 0x800000FF assumes a little-endian word: R=0xFF is the lowest byte
    // and A=0x80 the highest, the same value ToValue gives.
    std::memcpy(&asValue, &red, 4);
    EXPECT_EQ(asValue, 0x800000FFu);
    EXPECT_EQ(red.ToValue(), 0x800000FFu);

    // GDI+ wants ARGB: red and blue change places.
    EXPECT_EQ(RGBAToSolidBrush(red)->GetColor(), 0x80FF0000u);
    // Worked: A=4, R=1, G=2, B=3 give 0x04010203, with alpha in the top byte, then red, green and
    // blue.
    EXPECT_EQ(RGBAToSolidBrush(MakeRGBA(RGB(1, 2, 3), 4))->GetColor(), 0x04010203u);

    // A system colour is resolved; its top byte does not leak into A.
    const TColorRGBA face = MakeRGBA(clBtnFace, 255);
    // Only the low three bytes are compared, because the top byte now holds the alpha.
    EXPECT_EQ(face.ToValue() & 0xFFFFFFu, uint32_t(ColorToRGB(clBtnFace)));
    EXPECT_EQ(face.A, 255);
}

} // namespace
