#pragma once
// Colour values as the rest of the program stores them, usable without Qt
// (the settings file and the game core see colours too).
//
// A TColor is a signed 32-bit value. For ordinary colours byte 0 is red,
// byte 1 green and byte 2 blue; the top byte is 0. Negative values
// (top byte 0xFF) name a system colour by its index in the low byte.
// ColorToRGB resolves those through one fixed table of the classic desktop
// defaults, so every result is the same on every machine and never follows
// the desktop theme.
//
// The Qt conversions (TColor <-> QColor / QRgb) live in platform/QtColor.h.

#include <cstdint>
#include <initializer_list>
#include <string>

using TColor = int32_t;

// The set of an enumeration's values, stored as bits (the platform's "set of"
// types: font styles, text formats). E must be an enum with values 0..31.
template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values)
    {
        for (E v : values) Include(v);
    }
    constexpr bool Contains(E v) const { return (bits_ & Bit(v)) != 0; }
    constexpr TSet &Include(E v) { bits_ |= Bit(v); return *this; }
    constexpr TSet &Exclude(E v) { bits_ &= ~Bit(v); return *this; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr uint32_t Bits() const { return bits_; }
    static constexpr TSet FromBits(uint32_t bits) { TSet s; s.bits_ = bits; return s; }

    constexpr TSet operator|(TSet o) const { return FromBits(bits_ | o.bits_); }
    constexpr TSet operator&(TSet o) const { return FromBits(bits_ & o.bits_); }
    constexpr TSet operator|(E v) const { return FromBits(bits_ | Bit(v)); }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr uint32_t Bit(E v) { return uint32_t(1) << static_cast<unsigned>(v); }
    uint32_t bits_ = 0;
};

// Width and height of a measured text.
struct TSize {
    int32_t cx = 0;
    int32_t cy = 0;
    friend constexpr bool operator==(const TSize &, const TSize &) = default;
};

// The Windows headers define these four as macros of the same meaning; where
// both are seen, ours (typed, constexpr) take their place.
#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<TColor>(uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16));
}
constexpr uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(uint32_t(c) & 0xFF); }
constexpr uint8_t GetGValue(TColor c) { return static_cast<uint8_t>((uint32_t(c) >> 8) & 0xFF); }
constexpr uint8_t GetBValue(TColor c) { return static_cast<uint8_t>((uint32_t(c) >> 16) & 0xFF); }

// --- named colours ---
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clWebWheat = 0xB3DEF5;
constexpr TColor clWebAquamarine = 0xD4FF7F;
constexpr TColor clWebLimeGreen = 0x32CD32;

// "No colour" and "the owner's default": not negative, so ColorToRGB leaves
// them as they are; code that meets them decides what they mean.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// --- system colours: 0xFF000000 | index ---
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor SystemColor(int index) { return static_cast<TColor>(0xFF000000u | uint32_t(index)); }

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);
constexpr TColor clHotLight = SystemColor(26);
constexpr TColor clGradientActiveCaption = SystemColor(27);
constexpr TColor clGradientInactiveCaption = SystemColor(28);
constexpr TColor clMenuHighlight = SystemColor(29);
constexpr TColor clMenuBar = SystemColor(30);

// A system colour (negative value) becomes its RGB value from the fixed
// table; any other value is returned unchanged. An index past the table
// gives black.
TColor ColorToRGB(TColor color);

// The visual style in force: always the plain default style, whose name is
// "Windows" and whose system colours are those of ColorToRGB.
class TCustomStyleServices {
public:
    std::string Name() const { return "Windows"; }
    bool IsSystemStyle() const { return true; }
    bool Enabled() const { return true; }
    TColor GetSystemColor(TColor color) const { return ColorToRGB(color); }
};

// The one style object of the program.
const TCustomStyleServices &StyleServices();
