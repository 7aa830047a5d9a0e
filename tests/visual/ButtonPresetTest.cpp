// The push button's presets and the global preset synchronisation.

#include "ButtonFixture.h"
#include "pack/ColorUtils.h"

using namespace Ferrow;
using namespace ButtonTesting;

namespace {

using enum CButtonPreset;

// Wraps the three preset settings in a CButtonPresets and hands it to SetPreset; the default
// colour is the same value GlobalSyncScope writes back into ButtonGlobalColor.
void SetKind(CButton &b, CButtonPreset kind, TColor color = 16711680, bool applyOnce = false)
{
    CButtonPresets preset;
    preset.SetKind(kind);
    preset.SetColor(color);
    preset.SetApplyOnce(applyOnce);
    b.SetPreset(preset);
}

// Restores the unit's global synchronisation after a test.
class GlobalSyncScope {
public:
    // Turns global synchronisation on with the given kind and colour for the life of the object.
    GlobalSyncScope(CButtonPreset kind, TColor color)
    {
        ButtonGlobalSync = true;
        ButtonGlobalPreset = kind;
        ButtonGlobalColor = color;
    }
    // Writes fixed values (sync off, cbprFluent, 16711680) rather than what was there before, so a
    // test that changed these globals beforehand does not get its values back.
    ~GlobalSyncScope()
    {
        ButtonGlobalSync = false;
        ButtonGlobalPreset = cbprFluent;
        ButtonGlobalColor = 16711680;
    }
};

} // namespace

TEST_F(ButtonTest, EveryPresetPaintsItsColoursOnAKnownAccent)
{
    // Face is sampled three pixels inside the pen and Edge at column 0, both on row 24, the middle
    // of the 49 rows.
    struct Case {
        CButtonPreset Kind;
        int PenWidth;
        TColor Face; // the face in mbsLeave, left of caption and icon
        TColor Edge; // the middle of the left edge
    };
    const TColor accentFace = Rgb(115, 135, 155); // the accent shifted by +15: the accent colours stand
    // Before the preset the button followed the form's colour, and its
    // paints wrote that colour into Pen.Color; kinds that neither sync nor
    // set the surround keep it.
    const TColor form = FormColor;
    // One row per kind, 15 in all; the kinds that keep the form colour at the edge are the ones
    // whose paint writes the form colour into Pen.Color before the preset applies.
    const Case cases[] = {
        {cbprCustom, 0, accentFace, form},                   // surround = parent colour, corner frame
        {cbprFluent, 0, accentFace, form},                   // surround synced with the form
        {cbprFluentFlat, 0, ShiftColorLight(form, -3), form}, // face = surround shifted
        {cbprFluentRound, 0, accentFace, form},
        {cbprMetro, 2, accentFace, form},
        {cbprMetroLink, 2, accentFace, form},
        {cbprMetroSimple, 0, accentFace, accentFace},
        {cbprMetroFade, 2, accentFace, form},
        {cbprFluentGray, 3, Rgb(78, 78, 78), Rgb(78, 78, 78)},
        {cbprClassic, 1, Rgb(240, 240, 240), Rgb(128, 128, 128)},
        {cbprNewClassic, 1, Rgb(240, 240, 240), Rgb(0, 0, 255)},
        {cbprGlobalApplyColor, 0, accentFace, form},
        {cbprWin32, 1, Rgb(225, 225, 225), Rgb(173, 173, 173)},
        {cbprAeroLink, 1, Rgb(240, 240, 240), Rgb(225, 225, 225)},
        {cbprLink, 3, Rgb(225, 225, 225), Rgb(225, 225, 225)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        // A fresh button for each case, so no earlier preset's values carry over.
        CButton &b = NewButton(177, 49);
        b.SetText("OK");
        SetKind(b, c.Kind);
        // The paint is forced before Pen().Width() is read, because some values, such as the pen
        // colour, are only written while painting.
        b.Invalidate();
        EXPECT_EQ(b.Pen().Width(), c.PenWidth);
        const QImage shot = Shot(b);
        // Adding the pen width keeps the sample off the frame: for cbprFluentGray the pen is 3
        // wide, so x = 6.
        EXPECT_EQ(PixelAt(shot, c.PenWidth + 3, 24), c.Face);
        EXPECT_EQ(PixelAt(shot, 0, 24), c.Edge);
    }
}

TEST_F(ButtonTest, CustomPresetChangesNothing)
{
    // The accent is switched off first, so the accent colours cannot overwrite the face colour set
    // by hand.
    CButton &b = NewButton();
    b.SetUseAccentColor(CAccentColor::acNone);
    b.Colors().SetLeave(Rgb(1, 2, 3));
    b.Pen().SetWidth(4);
    SetKind(b, cbprCustom, clWhite);
    b.Invalidate();
    // The hand-set face colour and pen width must survive both SetPreset and a paint.
    EXPECT_EQ(b.Colors().Leave(), Rgb(1, 2, 3));
    EXPECT_EQ(b.TextColors().Leave(), clWhite);
    EXPECT_EQ(b.Pen().Width(), 4);
    EXPECT_TRUE(b.ParentColor());
}

TEST_F(ButtonTest, AWhitePresetColourGivesBlackCaptionsOnWhite)
{
    CButton &b = NewButton();
    b.SetUseAccentColor(CAccentColor::acNone);
    // With no accent, SetPreset writes the colours at once, so these checks need no paint.
    SetKind(b, cbprFluent, clWhite); // applied at once, no paint
    EXPECT_EQ(b.TextColors().Enter(), clBlack);
    EXPECT_EQ(b.TextColors().Leave(), clBlack);
    EXPECT_EQ(b.TextColors().Down(), clWhite);
    EXPECT_EQ(b.Colors().Leave(), clWhite);
    EXPECT_EQ(b.Colors().Enter(), Rgb(230, 230, 230));
    EXPECT_EQ(b.Colors().Down(), clBlack);
    EXPECT_EQ(b.Colors().BLine(), clBlack);
    EXPECT_EQ(b.Pen().Color(), clBlack);
    EXPECT_EQ(b.RoundAmount(), 10);
    // The paint puts the form's colour around the face.
    b.Invalidate();
    EXPECT_EQ(b.Pen().Color(), FormColor);
}

TEST_F(ButtonTest, AColouredPresetShadesItsColour)
{
    CButton &b = NewButton();
    // No accent, so the preset colour itself is shaded rather than the accent.
    b.SetUseAccentColor(CAccentColor::acNone);
    b.TextColors().SetLeave(Rgb(100, 100, 100));
    SetKind(b, cbprMetroFade, Rgb(0, 100, 200));
    EXPECT_EQ(b.Colors().Leave(), Rgb(0, 100, 200));
    // Enter adds 40 to each channel: (0, 100, 200) gives (40, 140, 240); Down subtracts 40 and
    // stops at 0, giving (0, 60, 160).
    EXPECT_EQ(b.Colors().Enter(), Rgb(40, 140, 240));
    EXPECT_EQ(b.Colors().Down(), Rgb(0, 60, 160));
    EXPECT_EQ(b.Colors().BLine(), clWhite); // MetroFade's own underline colour
    EXPECT_EQ(b.TextColors().Down(), Rgb(95, 95, 95)); // the old Leave shifted by -5
    EXPECT_EQ(b.TextColors().Leave(), clWhite);
    EXPECT_EQ(b.Pen().Color(), clWhite);
}

TEST_F(ButtonTest, AccentColoursStandOverThePresetColour)
{
    // The accent stays at its default here, so after the paint the face is SystemAccent (100, 120,
    // 140) shifted by +15, whatever colour the preset carried.
    CButton &b = NewButton();
    SetKind(b, cbprFluent, Rgb(0, 100, 200));
    b.Invalidate();
    EXPECT_EQ(b.Colors().Leave(), Rgb(115, 135, 155));
    EXPECT_EQ(b.TextColors().Leave(), clWhite);
}

TEST_F(ButtonTest, GlobalPresetExceptBlocksAllButGlobalApplyColor)
{
    CButton &blocked = NewButton();
    // GlobalPresetExcept on the pen stops cbprMetro from taking effect: Metro would set pen width
    // 2 and RoundAmount 0, but the defaults 0 and 10 stay.
    blocked.Pen().SetGlobalPresetExcept(true);
    SetKind(blocked, cbprMetro);
    blocked.Invalidate();
    EXPECT_EQ(blocked.Pen().Width(), 0);
    EXPECT_EQ(blocked.RoundAmount(), 10);

    CButton &global = NewButton();
    global.SetUseAccentColor(CAccentColor::acNone);
    global.Pen().SetGlobalPresetExcept(true);
    // cbprGlobalApplyColor takes ButtonGlobalColor, not the colour passed in; the global is set
    // back right after SetKind, yet the preset still reports (0, 100, 200), so the colour is read
    // during SetPreset.
    ButtonGlobalColor = Rgb(0, 100, 200);
    SetKind(global, cbprGlobalApplyColor, Rgb(9, 9, 9));
    // No scope object guards this global, so it is restored by hand for the tests that follow.
    ButtonGlobalColor = 16711680;
    EXPECT_EQ(global.Preset().Color(), Rgb(0, 100, 200));
    EXPECT_EQ(global.Colors().Leave(), Rgb(0, 100, 200));
    EXPECT_FALSE(global.ParentColor());
}

TEST_F(ButtonTest, ApplyOnceLeavesTheValuesAndReturnsToCustom)
{
    CButton &once = NewButton();
    // With apply-once the preset's values are written, and the kind falls back to cbprCustom
    // straight away.
    SetKind(once, cbprMetro, 16711680, true);
    EXPECT_EQ(once.Preset().Kind(), cbprCustom);
    EXPECT_EQ(once.RoundAmount(), 0);
    EXPECT_EQ(once.Pen().Width(), 2);
    // As the kind is now Custom, a later paint leaves a hand-set RoundAmount alone.
    once.SetRoundAmount(7);
    once.Invalidate();
    EXPECT_EQ(once.RoundAmount(), 7);

    // Without it every paint applies the preset again.
    CButton &always = NewButton();
    SetKind(always, cbprMetro);
    always.SetRoundAmount(7);
    // The check reads 0 straight after the setter, with no Invalidate, so the Metro values are
    // written back along the setter's own path.
    EXPECT_EQ(always.RoundAmount(), 0);
    EXPECT_EQ(always.Preset().Kind(), cbprMetro);
}

TEST_F(ButtonTest, GlobalSyncOverridesThePresetUnlessIgnored)
{
    CButton &follows = NewButton();
    CButton &ignores = NewButton();
    // Only IgnoreGlobalSync is set, so this preset keeps the default kind, cbprCustom.
    CButtonPresets own;
    own.SetIgnoreGlobalSync(true);
    ignores.SetPreset(own);

    // Sync is switched on after both buttons exist, and it takes effect at the next paint, which
    // Invalidate forces below; the scope ends with the test body, before the fixture's TearDown.
    GlobalSyncScope sync(cbprMetro, Rgb(0, 100, 200));
    follows.Invalidate();
    ignores.Invalidate();
    EXPECT_EQ(follows.Preset().Kind(), cbprMetro);
    EXPECT_EQ(follows.Preset().Color(), Rgb(0, 100, 200));
    EXPECT_EQ(follows.Pen().Width(), 2);
    EXPECT_EQ(ignores.Preset().Kind(), cbprCustom);
    EXPECT_EQ(ignores.Pen().Width(), 0);
}
