#include "pack/Palette.h"

#include "pack/ColorUtils.h"

namespace {

constexpr TColor Aquamarine = RGB(127, 255, 212);
constexpr TColor Wheat = RGB(245, 222, 179);
constexpr TColor Aqua = RGB(0, 255, 255);

// The high-contrast look's inks on its black: white, the yellow of the
// set's O, and two more for the marks that must not be taken for either.
constexpr TColor Ink = clWhite;
constexpr TColor Yellow = RGB(255, 221, 0);
constexpr TColor Cyan = RGB(0, 255, 255);
constexpr TColor Lime = RGB(0, 255, 0);

TPalette MakeDesignedPalette()
{
    TPalette p;
    p.HighContrast = false;
    p.WindowColor = RGB(240, 240, 240);
    p.WindowAlpha = 235;

    p.FocusMark = Aquamarine; // the bar's hover tint
    p.FocusMarkWidth = 3;
    p.HoverMark = {Aquamarine, 75, 0};
    p.HintMark = {RGB(50, 205, 50), 125, 0}; // lime green
    // A glow: wide and faint, narrower and brighter, a bright core.
    p.WinningLine = {
        {RGB(255, 214, 90), 70, 0.55},
        {RGB(255, 214, 90), 130, 0.32},
        {RGB(255, 246, 210), 235, 0.12},
    };

    p.BannerFace = Wheat;
    p.BannerHoverFace = Ferrow::MixColors(Wheat, Aqua, 25);
    p.BannerFrame = clBlack;
    p.BannerHoverFrame = clBlack;
    p.BannerText = clBlack;
    p.BannerCross = clBlack;
    p.BannerCrossHover = clRed;

    p.TitleDarkening = 200;
    p.TitleText = clWhite;
    p.TitleTurnText = RGB(200, 200, 210); // softer than the name
    p.TitleGlyph = clWhite;
    p.TitleCloseHover = RGB(255, 0, 0);
    p.TitleButtonHover = RGB(128, 128, 128);
    p.TitleHoverGlyph = clWhite;

    p.DialogBand = clMaroon;
    p.DialogPicture = true;
    p.DialogGround = clMaroon;
    p.DialogText = clWhite;
    p.DialogWarning = clYellow;
    // A purple face, violet under the pointer, light pink with a black
    // caption while pressed.
    p.ButtonFace = 16711808;
    p.ButtonHoverFace = 16724889;
    p.ButtonDownFace = 16751615;
    p.ButtonText = clWhite;
    p.ButtonHoverText = clWhite;
    p.ButtonDownText = clBlack;
    p.ButtonBorder = clWhite;
    p.ButtonBorderWidth = 2;
    // Grey at rest, blue with a white tick when checked.
    p.CheckBoxGround = clWhite;
    p.CheckBoxFrame = 9013638;
    p.CheckBoxHoverFrame = 9013638;
    p.CheckBoxDownFrame = 12434873;
    p.CheckBoxChecked = 12940567;
    p.CheckBoxTick = clWhite;
    return p;
}

// Black grounds, white texts, yellow for what the pointer or the keyboard
// is on; every mark opaque.
TPalette MakeHighContrastPalette()
{
    TPalette p;
    p.HighContrast = true;
    p.WindowColor = clBlack;
    p.WindowAlpha = 255; // what lies behind the window would show through

    p.FocusMark = Cyan;
    p.FocusMarkWidth = 4;
    p.HoverMark = {Yellow, 255, 3};
    p.HintMark = {Lime, 255, 6};
    // A cyan core in a black casing, so that it stands out where it crosses
    // the white and yellow marks.
    p.WinningLine = {
        {clBlack, 255, 0.16},
        {Cyan, 255, 0.08},
    };

    p.BannerFace = clBlack;
    p.BannerHoverFace = clBlack;
    p.BannerFrame = Ink;
    p.BannerHoverFrame = Yellow;
    p.BannerText = Ink;
    p.BannerCross = Ink;
    p.BannerCrossHover = Yellow;

    p.TitleDarkening = 255;
    p.TitleText = Ink;
    p.TitleTurnText = Ink;
    p.TitleGlyph = Ink;
    p.TitleCloseHover = Yellow;
    p.TitleButtonHover = Yellow;
    p.TitleHoverGlyph = clBlack;

    // The white band shows where the dialog ends over the black window.
    p.DialogBand = Ink;
    p.DialogPicture = false;
    p.DialogGround = clBlack;
    p.DialogText = Ink;
    p.DialogWarning = Yellow;
    p.ButtonFace = clBlack;
    p.ButtonHoverFace = Yellow;
    p.ButtonDownFace = Ink;
    p.ButtonText = Ink;
    p.ButtonHoverText = clBlack;
    p.ButtonDownText = clBlack;
    p.ButtonBorder = Ink;
    p.ButtonBorderWidth = 3;
    p.CheckBoxGround = clBlack;
    p.CheckBoxFrame = Ink;
    p.CheckBoxHoverFrame = Yellow;
    p.CheckBoxDownFrame = Yellow;
    p.CheckBoxChecked = Yellow;
    p.CheckBoxTick = clBlack;
    return p;
}

bool UsingHighContrast = false;

} // namespace

const TPalette &DesignedPalette()
{
    static const TPalette palette = MakeDesignedPalette();
    return palette;
}

const TPalette &HighContrastPalette()
{
    static const TPalette palette = MakeHighContrastPalette();
    return palette;
}

const TPalette &Palette()
{
    return UsingHighContrast ? HighContrastPalette() : DesignedPalette();
}

void UseHighContrastPalette(bool HighContrast)
{
    UsingHighContrast = HighContrast;
}
