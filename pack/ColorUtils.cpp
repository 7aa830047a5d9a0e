/*
 * Colour arithmetic on resolved RGB values: ChannelsOf splits a TColor into red (low byte), green
 * and blue, and the helpers work on those channels. ShiftColorLight and MixColors then repack them
 * with FromChannels, and TColorRGBA and the brush add an alpha byte.
 */
#include "pack/ColorUtils.h"

#include <algorithm>

namespace Ferrow {

namespace {

// The resolved colour's channels, red first.
struct TChannels {
    int32_t R, G, B;
};

TChannels ChannelsOf(TColor Color)
{
    const uint32_t rgb = static_cast<uint32_t>(ColorToRGB(Color));
    // Red is the low byte: 0x00336699 gives R = 0x99, G = 0x66, B = 0x33.
    return {int32_t(rgb & 0xFF), int32_t((rgb >> 8) & 0xFF), int32_t((rgb >> 16) & 0xFF)};
}

TColor FromChannels(int32_t R, int32_t G, int32_t B)
{
    // Expects each channel in 0..255; clamping and mixing keep them there.
    return static_cast<TColor>(uint32_t(R) | (uint32_t(G) << 8) | (uint32_t(B) << 16));
}

} // namespace

TColorRGBA TColorRGBA::Create(TColor Color, uint8_t Alpha)
{
    const TChannels c = ChannelsOf(Color);
    return {uint8_t(c.R), uint8_t(c.G), uint8_t(c.B), Alpha};
}

uint32_t TColorRGBA::ToValue() const
{
    return uint32_t(R) | (uint32_t(G) << 8) | (uint32_t(B) << 16) | (uint32_t(A) << 24);
}

TColorRGBA MakeRGBA(TColor Color, uint8_t Alpha)
{
    return TColorRGBA::Create(Color, Alpha);
}

std::unique_ptr<TGPSolidBrush> RGBAToSolidBrush(const TColorRGBA &Value)
{
    // Opaque red, A 255 and R 255, becomes 0xFFFF0000.
    const uint32_t argb = (uint32_t(Value.A) << 24) | (uint32_t(Value.R) << 16) | (uint32_t(Value.G) << 8) | Value.B;
    return std::make_unique<TGPSolidBrush>(argb);
}

TColor ShiftColorLight(TColor Color, int32_t Offset)
{
    const TChannels c = ChannelsOf(Color);
    // Widened so that extreme offsets clamp instead of wrapping around.
    const auto shift = [Offset](int32_t v) { return int32_t(std::clamp<int64_t>(int64_t(v) + Offset, 0, 255)); };
    // Offset 40 on channels 230, 100, 10 gives 255, 140, 50.
    return FromChannels(shift(c.R), shift(c.G), shift(c.B));
}

TColor MixColors(TColor ColorA, TColor ColorB, uint8_t Amount)
{
    const TChannels a = ChannelsOf(ColorA);
    const TChannels b = ChannelsOf(ColorB);
    // The step stays between x and y, so no clamp is needed: a 10, b 20, Amount 128 gives 10 +
    // 1280/255 = 15.
    const auto mix = [Amount](int32_t x, int32_t y) { return x + ((y - x) * Amount) / 255; };
    return FromChannels(mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B));
}

} // namespace Ferrow
