// The push button's pixels, mostly in the configuration every dialog button
// of the program has (177 x 49, a 2-pixel white frame, square corners).

#include <QApplication>
#include <memory>

#include "ButtonFixture.h"
#include "pack/ColorUtils.h"
#include "pack/Graphics.h"
#include "platform/Bitmap.h"
#include "platform/Picture.h"

using namespace Ferrow;
using namespace ButtonTesting;

namespace {

constexpr int W = 177;
constexpr int H = 49;

bool IsGray(TColor c)
{
    return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
}

std::unique_ptr<TBitmap> SolidPicture(int width, int height, TColor color)
{
    auto picture = std::make_unique<TBitmap>(width, height);
    picture->Canvas().Brush.SetColor(color);
    picture->Canvas().FillRect(TRect(0, 0, width, height));
    return picture;
}

// Every pixel of the face area (inside the 2-pixel frame).
template <typename F>
void ForEachFacePixel(const QImage &shot, F f)
{
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2; x < W - 2; ++x)
            f(x, y, PixelAt(shot, x, y));
}

} // namespace

TEST_F(ButtonTest, DialogButtonHasATwoPixelWhiteFrameAndSquareCorners)
{
    CButton &b = DialogButton();
    ASSERT_EQ(b.size(), QSize(W, H));
    const QImage shot = Shot(b);
    for (int x = 0; x < W; ++x)
        for (int y : {0, 1, H - 2, H - 1})
            ASSERT_EQ(PixelAt(shot, x, y), clWhite) << x << "," << y;
    for (int y = 0; y < H; ++y)
        for (int x : {0, 1, W - 2, W - 1})
            ASSERT_EQ(PixelAt(shot, x, y), clWhite) << x << "," << y;
    // The face reaches right into its corners.
    for (auto [x, y] : {std::pair{2, 2}, {W - 3, 2}, {2, H - 3}, {W - 3, H - 3}})
        EXPECT_EQ(PixelAt(shot, x, y), DialogLeave) << x << "," << y;
}

TEST_F(ButtonTest, CaptionWithoutIconIsCentred)
{
    CButton &b = DialogButton();
    // What the caption must look like: white text at W div 2 - TW div 2,
    // H div 2 - TH div 2 on the face.
    TBitmap expected(W, H);
    TCanvas &c = expected.Canvas();
    c.Brush.SetColor(clWhite);
    c.FillRect(TRect(0, 0, W, H));
    c.Brush.SetColor(DialogLeave);
    c.FillRect(TRect(2, 2, W - 2, H - 2));
    c.Font = b.Font();
    c.Font.SetColor(clWhite);
    c.Brush.SetStyle(bsClear);
    const TSize text = c.TextExtent("OK");
    c.TextOut(W / 2 - text.cx / 2, H / 2 - text.cy / 2, "OK");

    const QImage shot = Shot(b);
    const QImage reference = expected.Image().convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            differing += shot.pixel(x, y) != reference.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(ButtonTest, GlyphWithoutCaptionIsCentred)
{
    CButton &b = DialogButton();
    b.SetShowCaption(false);
    b.SetButtonIcon(CButtonIcon::cicSegoeFluent);
    const QImage shot = Shot(b);
    int left = W, right = -1, top = H, bottom = -1, ink = 0;
    ForEachFacePixel(shot, [&](int x, int y, TColor c) {
        if (c == DialogLeave)
            return;
        ++ink;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    ASSERT_GT(ink, 50);
    EXPECT_NEAR((left + right) / 2.0, W / 2.0, 2.0);
    EXPECT_NEAR((top + bottom) / 2.0, H / 2.0, 2.0);

    // The symbol as the canvas writes it: the size fitted to the icon box
    // of Round(H / 1.2) = 41 pixels in the plain font, drawn in the icon font
    // centred in the box at H div 2 - 41 div 2.
    TBitmap expected(W, H);
    TCanvas &c = expected.Canvas();
    c.Brush.SetColor(DialogLeave);
    c.FillRect(TRect(0, 0, W, H));
    c.Brush.SetStyle(bsClear);
    TCanvas plain;
    c.Font.SetName("Segoe Fluent Icons");
    c.Font.SetColor(clWhite);
    c.Font.SetSize(FitFontSize(plain, b.BSegoeIcon(), 41, 41));
    const TSize glyph = c.TextExtent(b.BSegoeIcon());
    c.TextOut(W / 2 - glyph.cx / 2, H / 2 - 41 / 2 + (41 - glyph.cy) / 2, b.BSegoeIcon());
    const QImage reference = expected.Image().convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    ForEachFacePixel(shot, [&](int x, int y, TColor got) {
        const TColor want = PixelAt(reference, x, y);
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(((got >> shift) & 0xFF) - ((want >> shift) & 0xFF)));
    });
    EXPECT_LE(worst, 2);

    // Another symbol, another colour: drawn anew.
    b.SetBSegoeIcon(QString(QChar(0xE713)));
    EXPECT_NE(Shot(b), shot);
    b.setEnabled(false);
    ForEachFacePixel(Shot(b), [](int x, int y, TColor c) { EXPECT_TRUE(IsGray(c)) << x << "," << y; });
}

TEST_F(ButtonTest, DisabledButtonIsGreyAndItsPictureFaint)
{
    CButton &b = DialogButton();
    b.TextColors().SetLeave(Rgb(255, 0, 0));
    b.setEnabled(false);
    const QImage shot = Shot(b);
    const TColor face = Rgb(127, 127, 127); // GrayOf the purple face
    EXPECT_EQ(PixelAt(shot, 3, 3), face);
    bool captionGrey = false; // GrayOf the red caption: 85
    ForEachFacePixel(shot, [&](int x, int y, TColor c) {
        EXPECT_TRUE(IsGray(c)) << x << "," << y;
        captionGrey |= c == Rgb(85, 85, 85);
    });
    EXPECT_TRUE(captionGrey);

    // A picture alone is centred in an icon box of Round(H / 1.2) = 41 pixels
    // and drawn at opacity 100 over the grey face.
    CButton &pictured = DialogButton();
    pictured.SetShowCaption(false);
    pictured.BPicture().SetGraphic(SolidPicture(20, 20, Rgb(0, 200, 0)));
    pictured.setEnabled(false);
    const TColor centre = PixelAt(Shot(pictured), W / 2, H / 2);
    EXPECT_NEAR(GetRValue(centre), 127 - 127 * 100 / 255.0, 2);
    EXPECT_NEAR(GetGValue(centre), 127 + 73 * 100 / 255.0, 2);
    EXPECT_NEAR(GetBValue(centre), 127 - 127 * 100 / 255.0, 2);
    pictured.setEnabled(true);
    EXPECT_EQ(PixelAt(Shot(pictured), W / 2, H / 2), Rgb(0, 200, 0));
}

TEST_F(ButtonTest, FlatCaptionTakesTheFaceColoursAndBLineWhenDisabled)
{
    CButton &b = DialogButton();
    b.SetFlatButton(true);
    bool purple = false;
    ForEachFacePixel(Shot(b), [&](int, int, TColor c) { purple |= c == DialogLeave; });
    EXPECT_TRUE(purple); // the caption shows the face colour ...
    EXPECT_EQ(PixelAt(Shot(b), 3, 3), ShiftColorLight(clWhite, -3)); // ... on the surround colour

    b.TextColors().SetBLine(Rgb(90, 90, 90));
    b.setEnabled(false);
    bool bline = false;
    ForEachFacePixel(Shot(b), [&](int x, int y, TColor c) {
        EXPECT_TRUE(IsGray(c)) << x << "," << y;
        bline |= c == Rgb(90, 90, 90);
    });
    EXPECT_TRUE(bline);
}

TEST_F(ButtonTest, FlatFaceIsTheSurroundShiftedByStateOrExactlyItWithFlatComplete)
{
    using enum CButtonState;
    struct Case {
        bool Complete;
        CButtonState State;
        TColor Face;
    };
    const TColor pen = Rgb(10, 120, 200);
    const Case cases[] = {
        {false, mbsLeave, Rgb(7, 117, 197)}, {false, mbsEnter, Rgb(5, 115, 195)}, {false, mbsDown, Rgb(0, 105, 185)},
        {true, mbsLeave, pen},               {true, mbsEnter, pen},               {true, mbsDown, pen},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.State));
        CButton &b = DialogButton();
        b.Animations().SetFadeAnimation(false);
        b.Pen().SetColor(pen);
        b.SetFlatButton(true);
        b.SetFlatComplete(c.Complete);
        b.SetState(c.State);
        const QImage shot = Shot(b);
        EXPECT_EQ(PixelAt(shot, 3, 3), c.Face);
        EXPECT_EQ(PixelAt(shot, 0, 0), pen);
    }
}

TEST_F(ButtonTest, FlatCompleteTurnsTheUnderlineOff)
{
    CButton &b = DialogButton();
    b.UnderLine().SetEnable(true);
    b.SetFlatComplete(true);
    EXPECT_FALSE(b.UnderLine().Enable());
}

TEST_F(ButtonTest, RoundTransparentWithRoundAmountZeroStillFramesThePicture)
{
    CButton &b = DialogButton();
    b.Pen().SetWidth(0);
    b.Pen().SetColor(Rgb(0, 160, 0));
    b.SetRoundTransparent(true);
    const QImage shot = Shot(b);
    for (auto [x, y] : {std::pair{0, 0}, {W / 2, 0}, {W - 1, H / 2}, {W / 2, H - 1}, {0, H - 1}})
        EXPECT_EQ(PixelAt(shot, x, y), Rgb(0, 160, 0)) << x << "," << y;
    for (auto [x, y] : {std::pair{1, 1}, {W / 2, 1}, {W - 2, H - 2}})
        EXPECT_EQ(PixelAt(shot, x, y), DialogLeave) << x << "," << y;
}

TEST_F(ButtonTest, RoundedCornersTakeTheSurroundColour)
{
    CButton &b = DialogButton();
    b.Pen().SetWidth(0);
    b.Pen().SetColor(Rgb(0, 160, 0));
    b.SetRoundTransparent(true);
    b.SetRoundAmount(20);
    const QImage shot = Shot(b);
    // Outside a corner radius of 10: surround; the middle of an edge: face.
    for (auto [x, y] : {std::pair{1, 1}, {2, 2}, {W - 3, 2}, {2, H - 3}, {W - 3, H - 3}})
        EXPECT_EQ(PixelAt(shot, x, y), Rgb(0, 160, 0)) << x << "," << y;
    EXPECT_EQ(PixelAt(shot, W / 2, 1), DialogLeave);
    EXPECT_EQ(PixelAt(shot, 1, H / 2), DialogLeave);
    EXPECT_EQ(PixelAt(shot, 8, 8), DialogLeave);
}

TEST_F(ButtonTest, AZeroHeightPictureShowsTheNoEntrySignBeforeTheCaption)
{
    CButton &b = DialogButton();
    const TBitmap flat(10, 0);
    b.BPicture().SetGraphic(&flat);
    CButton &expected = DialogButton(QString::fromUcs4(U"\U0001F6AB") + "OK");
    EXPECT_EQ(Shot(b), Shot(expected));
}

TEST_F(ButtonTest, UnderlinesRoundOrSquare)
{
    struct Case {
        const char *Name;
        bool Round, Enabled;
        TColor Line;
        int LineRows[2]; // first and last row of the line at the middle column
    };
    const TColor line = Rgb(0, 0, 200);
    const Case cases[] = {
        // Round: a 6-pixel pen along row H - PW - 1 = 46, over the white frame.
        {"round", true, true, line, {44, 48}},
        {"round, disabled", true, false, Rgb(66, 66, 66), {44, 48}},
        // Square: Trunc(49 / 50 x 6) = 5 rows up from the bottom, above the frame.
        {"square", false, true, line, {44, 46}},
        {"square, disabled", false, false, line, {44, 46}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        CButton &b = DialogButton();
        b.TextColors().SetLeave(DialogLeave); // no caption pixels in the way
        b.Colors().SetBLine(line);
        b.UnderLine().SetUnderLineRound(c.Round);
        b.UnderLine().SetEnable(true);
        b.setEnabled(c.Enabled);
        const QImage shot = Shot(b);
        const TColor face = c.Enabled ? DialogLeave : Rgb(127, 127, 127);
        EXPECT_EQ(PixelAt(shot, W / 2, c.LineRows[0] - 1), face);
        for (int y = c.LineRows[0]; y <= c.LineRows[1]; ++y)
            EXPECT_EQ(PixelAt(shot, W / 2, y), c.Line) << y;
        if (!c.Round) {
            EXPECT_EQ(PixelAt(shot, W / 2, H - 1), clWhite); // the frame stays below it
        }

        // The underline's own settings repaint at once.
        b.UnderLine().SetEnable(false);
        EXPECT_EQ(PixelAt(Shot(b), W / 2, c.LineRows[0]), face);
    }
}
