// The push button's presets: ready-made looks that a button takes over its
// own properties, kept as one table row per look.

#include "pack/visual/Button.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>

#include "pack/ColorUtils.h"

namespace Ferrow {

// When true, ApplyGlobalSync makes every button that does not ignore it take ButtonGlobalPreset
// and ButtonGlobalColor at each of its paints.
bool ButtonGlobalSync = false;
CButtonPreset ButtonGlobalPreset = CButtonPreset::cbprFluent;
// Also the colour taken by a button whose preset kind is cbprGlobalApplyColor.
TColor ButtonGlobalColor = clBlue;

// Copies the five preset settings from Source.
void CButtonPresets::Assign(const CButtonPresets &Source)
{
    FrColor = Source.FrColor;
    FpKind = Source.FpKind;
    FAutoPen = Source.FAutoPen;
    FApplyOnce = Source.FApplyOnce;
    FIgnGbSync = Source.FIgnGbSync;
}

namespace {

using enum CButtonPreset;

// Colours more than one look uses.
constexpr TColor Charcoal = RGB(78, 78, 78);
constexpr TColor MidGray = RGB(135, 135, 135);
constexpr TColor PaleGray = RGB(225, 225, 225);
constexpr TColor LightGray = RGB(216, 216, 216);
constexpr TColor OffWhite = RGB(240, 240, 240);
constexpr TColor PaleBlue = RGB(229, 241, 251);
constexpr TColor IceBlue = RGB(204, 228, 247);
constexpr TColor LinkBlue = RGB(39, 139, 218);

// Per state; an empty one keeps the button's colour.
struct TStateColors {
    std::optional<TColor> Enter;
    std::optional<TColor> Leave;
    std::optional<TColor> Down;
};

struct TPresetFont {
    const char *Name;
    int Size;
    bool Bold = false;
};

// The shared fonts of the looks; neither is bold.
constexpr TPresetFont SemiboldFont{"Segoe UI Semibold", 12};
constexpr TPresetFont TahomaFont{"Tahoma", 8};

// One look. A row names what differs from a plain look: square corners
// without rounding, no underline, no sub text, no press animation, a fade of
// ten steps, and the button's own font, icon and colours.
struct TPresetRow {
    CButtonPreset Kind;
    // Copied as it stands into the pen width, so a row that leaves it out sets 0.
    int PenWidth = 0;
    // Copied into FRoundAmount, the corner radius.
    int Corner = 0;
    // Sets FTransparent, so Paint draws the rounded corners in the surround colour.
    bool RoundTransparent = false;
    // Sets FFlatBT, which selects the flat face in FaceColors.
    bool Flat = false;
    // A missing font keeps the button's own font.
    std::optional<TPresetFont> Font;
    bool SubText = false;
    std::optional<int> SubTextSize;
    std::optional<CButtonIcon> Icon;
    // A round underline this thick; none turns the underline off.
    std::optional<int> RoundUnderLine;
    bool ParentColor = false;
    bool FormSyncedPen = false;
    bool AltPenColors = false;
    CButtonAnimateEngine Engine = CButtonAnimateEngine::cbneAtDraw;
    bool PressAnimation = false;
    std::optional<int> PressSteps;
    std::optional<int> PressDelayMs;
    bool Fade = true;
    // A missing speed keeps the button's own fade speed.
    std::optional<int> FadeSpeed = 10;
    TStateColors Face;
    // The underline colour, BLine.
    std::optional<TColor> UnderLineColor;
    TStateColors Caption;
    // Leave is the surround colour Pen.Color, Enter and Down its alternatives.
    TStateColors Surround;
    // Pressed, the face turns white with a black caption on a white
    // surround, black with a white caption on any other.
    bool DownAgainstSurround = false;
};

// A row names only the fields it sets, the rest keep their defaults; GCC 12
// warns about every field a designated initializer leaves out.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

constexpr TStateColors WindowTextCaption{clWindowText, clWindowText, clWindowText};

// A classic look: a 1-pixel pen, the small font, system button-face colours, a window-text
// caption, and the given surround colour.
constexpr TPresetRow ClassicRow(CButtonPreset Kind, TColor Surround)
{
    return {.Kind = Kind, .PenWidth = 1, .Font = TahomaFont,
            .Face = {.Enter = clWhite, .Leave = clBtnFace, .Down = clBtnShadow},
            .Caption = WindowTextCaption, .Surround = {.Leave = Surround}};
}

// A fluent look: transparent rounded corners of the given radius, a round underline 6 thick,
// colours following the parent, and a pen synced to the form.
constexpr TPresetRow FluentRow(CButtonPreset Kind, int Corner, bool Flat)
{
    return {.Kind = Kind, .Corner = Corner, .RoundTransparent = true, .Flat = Flat, .Font = SemiboldFont,
            .RoundUnderLine = 6, .ParentColor = true, .FormSyncedPen = true};
}

// FindPresetRow searches from the front, so only the first row of a kind is ever used.
constexpr std::array PresetRows{
    FluentRow(cbprFluent, 10, false),
    FluentRow(cbprFluentFlat, 10, true),
    FluentRow(cbprFluentRound, 25, false),
    TPresetRow{.Kind = cbprMetro, .PenWidth = 2, .Font = SemiboldFont, .Fade = false, .FadeSpeed = std::nullopt,
               .UnderLineColor = clWhite, .DownAgainstSurround = true},
    TPresetRow{.Kind = cbprMetroLink, .PenWidth = 2, .Font = TPresetFont{"Segoe UI Semibold", 12, true},
               .SubText = true, .Fade = false, .FadeSpeed = std::nullopt, .UnderLineColor = clWhite,
               .DownAgainstSurround = true},
    TPresetRow{.Kind = cbprMetroSimple, .Font = SemiboldFont, .Fade = false, .FadeSpeed = std::nullopt,
               .Face = {.Down = clBlack}, .UnderLineColor = clWhite, .Caption = {.Down = clWhite}},
    TPresetRow{.Kind = cbprMetroFade, .PenWidth = 2, .Font = SemiboldFont, .FadeSpeed = std::nullopt,
               .UnderLineColor = clWhite},
    TPresetRow{.Kind = cbprFluentGray, .PenWidth = 3, .Font = TPresetFont{"Segoe UI", 10}, .AltPenColors = true,
               .Engine = CButtonAnimateEngine::cbneComponent, .PressAnimation = true, .PressSteps = 2,
               .PressDelayMs = 2, .Face = {.Enter = Charcoal, .Leave = Charcoal, .Down = MidGray},
               .Caption = {clWhite, clWhite, clWhite},
               .Surround = {.Enter = MidGray, .Leave = Charcoal, .Down = MidGray}},
    ClassicRow(cbprClassic, clGray),
    ClassicRow(cbprNewClassic, clBlue),
    TPresetRow{.Kind = cbprWin32, .PenWidth = 1, .Font = TahomaFont, .AltPenColors = true,
               .Face = {.Enter = PaleBlue, .Leave = PaleGray, .Down = IceBlue},
               .Caption = WindowTextCaption,
               .Surround = {.Enter = RGB(0, 120, 215), .Leave = RGB(173, 173, 173), .Down = RGB(0, 84, 153)}},
    TPresetRow{.Kind = cbprAeroLink, .PenWidth = 1, .SubText = true, .SubTextSize = 8,
               .Icon = CButtonIcon::cicArrow, .AltPenColors = true,
               .Face = {.Enter = OffWhite, .Leave = OffWhite, .Down = LightGray},
               .Caption = {.Enter = RGB(7, 74, 229), .Leave = LinkBlue, .Down = RGB(6, 32, 115)},
               .Surround = {.Enter = LightGray, .Leave = PaleGray, .Down = clSilver}},
    TPresetRow{.Kind = cbprLink, .PenWidth = 3, .SubText = true, .Icon = CButtonIcon::cicArrow,
               .AltPenColors = true,
               .Face = {.Enter = PaleBlue, .Leave = PaleGray, .Down = IceBlue},
               .Caption = {LinkBlue, LinkBlue, LinkBlue},
               .Surround = {.Enter = RGB(180, 210, 234), .Leave = PaleGray, .Down = IceBlue}},
};

#pragma GCC diagnostic pop

// The row of a kind; none for the kinds that bring no look of their own
// (cbprCustom, cbprGlobalApplyColor).
const TPresetRow *FindPresetRow(CButtonPreset Kind)
{
    const auto row = std::find_if(PresetRows.begin(), PresetRows.end(),
                                  [Kind](const TPresetRow &Row) { return Row.Kind == Kind; });
    return row == PresetRows.end() ? nullptr : &*row;
}

void ApplyStateColors(const TStateColors &Source, CButtonColors &Target)
{
    // Only the states a row names are set; the others keep the button's colours.
    if (Source.Enter)
        Target.SetEnter(*Source.Enter);
    if (Source.Leave)
        Target.SetLeave(*Source.Leave);
    if (Source.Down)
        Target.SetDown(*Source.Down);
}

} // namespace

void CButton::ApplyPreset()
{
    const CButtonPreset kind = FPreset.Kind();
    // cbprCustom leaves every property as it was set.
    if (kind == cbprCustom)
        return;
    // A button excepted from the global preset still takes the global colour kind.
    if (FPen.GlobalPresetExcept() && kind != cbprGlobalApplyColor)
        return;
    if (kind == cbprGlobalApplyColor)
        FPreset.SetColor(ButtonGlobalColor);
    // The accent colours, where the button uses them, stand over the preset's.
    if (FAccent == CAccentColor::acNone)
        ApplyPresetColors();
    // Fields, not setters: a preset applied while painting must not paint.
    FEnableCaption = true;
    // Reset before each look, so a row that leaves these off does not keep them from an earlier
    // look.
    FFlatComplete = false;
    FParentColor = false;
    FPen.SetEnableAlternativeColors(false);
    ApplyPresetKind();
    // After one application the kind becomes cbprCustom, so later paints keep any changes made
    // afterwards.
    if (FPreset.ApplyOnce())
        FPreset.SetKind(cbprCustom);
}

void CButton::ApplyPresetColors()
{
    const TColor color = FPreset.Color();
    // Any colour but white gives a white caption on a face of that colour, shifted lighter on
    // hover and darker on press and underline. The Down caption is taken from Leave before Leave
    // is overwritten.
    if (color != clWhite) {
        FTextColors.SetEnter(clWhite);
        FTextColors.SetDown(ShiftColorLight(FTextColors.Leave(), -5));
        FTextColors.SetLeave(clWhite);
        if (FPreset.PenColorAuto())
            FPen.SetColor(clWhite);
        FColors.SetLeave(color);
        FColors.SetEnter(ShiftColorLight(color, 40));
        FColors.SetDown(ShiftColorLight(color, -40));
        FColors.SetBLine(ShiftColorLight(color, -40));
    } else {
        // White gives a black caption on a white face, which turns to a white caption on a black
        // face when pressed.
        FTextColors.SetEnter(clBlack);
        FTextColors.SetDown(clWhite);
        FTextColors.SetLeave(clBlack);
        if (FPreset.PenColorAuto())
            FPen.SetColor(clBlack);
        FColors.SetLeave(clWhite);
        FColors.SetEnter(ShiftColorLight(clWhite, -25));
        FColors.SetDown(clBlack);
        FColors.SetBLine(clBlack);
    }
}

void CButton::ApplyPresetKind()
{
    const TPresetRow *row = FindPresetRow(FPreset.Kind());
    // Kinds without a row change nothing here.
    if (!row)
        return;
    // Row values come after ApplyPresetColors, so they overwrite what it set.
    FPen.SetWidth(row->PenWidth);
    FRoundAmount = row->Corner;
    FTransparent = row->RoundTransparent;
    FFlatBT = row->Flat;
    if (row->Font) {
        FFont.SetName(QString::fromLatin1(row->Font->Name));
        FFont.SetSize(row->Font->Size);
        FFont.SetStyle(row->Font->Bold ? TFontStyles{fsBold} : TFontStyles{});
    }
    FEnableSubText = row->SubText;
    if (row->SubTextSize)
        FSubTextFont.SetSize(*row->SubTextSize);
    if (row->Icon)
        FCIcon = *row->Icon;
    // Only rows with a round underline keep the underline on; all other rows turn it off.
    FUnderLine.FUnderLn = row->RoundUnderLine.has_value();
    if (row->RoundUnderLine) {
        FUnderLine.FUnderLnRound = true;
        FUnderLine.FUnderThick = *row->RoundUnderLine;
    }
    FParentColor = row->ParentColor;
    FPen.SetFormSyncedColor(row->FormSyncedPen);
    FPen.SetEnableAlternativeColors(row->AltPenColors);
    FAnimations.SetPAAnimateEngine(row->Engine);
    FAnimations.SetPressAnimation(row->PressAnimation);
    if (row->PressSteps)
        FAnimations.SetPAShrinkAmount(*row->PressSteps);
    if (row->PressDelayMs)
        FAnimations.SetPADelay(*row->PressDelayMs);
    FAnimations.SetFadeAnimation(row->Fade);
    if (row->FadeSpeed)
        FAnimations.SetFASpeed(*row->FadeSpeed);

    ApplyStateColors(row->Face, FColors);
    if (row->UnderLineColor)
        FColors.SetBLine(*row->UnderLineColor);
    ApplyStateColors(row->Caption, FTextColors);
    // The Leave surround is the pen colour itself.
    if (row->Surround.Leave)
        FPen.SetColor(*row->Surround.Leave);
    if (row->Surround.Enter)
        FPen.SetAltHoverColor(*row->Surround.Enter);
    if (row->Surround.Down)
        FPen.SetAltPressColor(*row->Surround.Down);
    // Checked after the surround is set, so it sees the final pen colour: a white pen gives a
    // white pressed face with a black caption.
    if (row->DownAgainstSurround) {
        const bool white = FPen.Color() == clWhite;
        FColors.SetDown(white ? clWhite : clBlack);
        FTextColors.SetDown(white ? clBlack : clWhite);
    }
}

bool CButton::ApplyGlobalSync()
{
    // Returns whether the global kind and colour were taken. Without sync, or when set to ignore
    // it, the button keeps its own.
    if (FPreset.IgnoreGlobalSync() || !ButtonGlobalSync)
        return false;
    FPreset.SetKind(ButtonGlobalPreset);
    FPreset.SetColor(ButtonGlobalColor);
    return true;
}

} // namespace Ferrow
