#pragma once
// Colour arithmetic of the control pack: integer steps on the red, green and
// blue channels, no colour-space conversion. Every function resolves system
// colours (negative TColor values) to their RGB value first, and every TColor
// result has a top byte of 0.

#include <cstdint>
#include <memory>

#include "platform/GdiPlus.h"
#include "platform/Graphics.h"

namespace Ferrow {

// Four bytes R, G, B, A in this order (red at the lowest address). Read as one
// little-endian 32-bit value it is a TColor with the alpha in the top byte.
// A = 255 is opaque, 0 fully transparent.
struct TColorRGBA {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;

    // R, G, B from the resolved Color, A from Alpha.
    static TColorRGBA Create(TColor Color, uint8_t Alpha);

    // R + G*256 + B*65536 + A*16777216.
    uint32_t ToValue() const;

    friend bool operator==(const TColorRGBA &, const TColorRGBA &) = default;
};

TColorRGBA MakeRGBA(TColor Color, uint8_t Alpha);

// A new solid brush of that colour and alpha; GDI+ colours are ARGB, so red
// and blue change places compared with TColorRGBA. The caller owns the brush.
std::unique_ptr<TGPSolidBrush> RGBAToSolidBrush(const TColorRGBA &Value);

// Each channel moved by Offset (positive lightens, negative darkens), clamped
// to 0..255.
TColor ShiftColorLight(TColor Color, int32_t Offset);

// ColorA moved towards ColorB by Amount/255: a + ((b - a) * Amount) / 255 per
// channel, the division truncating toward zero, so the step always rounds
// towards ColorA. Amount 0 gives ColorA, 255 gives ColorB.
TColor MixColors(TColor ColorA, TColor ColorB, uint8_t Amount);

} // namespace Ferrow
