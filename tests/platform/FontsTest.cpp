#include "platform/Fonts.h"

#include "QtTestApp.h"
#include "platform/Bitmap.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct FamilyCase {
    const char *requested;
    const char *installed;
};

const FamilyCase FamilyCases[] = {
    {"Segoe UI", "Noto Sans"},
    {"Segoe UI Semibold", "Noto Sans"},
    {"Tahoma", "Noto Sans"},
    {"Segoe Fluent Icons", "Material Icons"},
    {"Segoe MDL2 Assets", "Material Icons"},
    {"Noto Sans", "Noto Sans"},
};

TEST(FontsTest, SubstitutesInstalledFamilies)
{
    for (const FamilyCase &c : FamilyCases) {
        EXPECT_EQ(SubstituteFontFamily(c.requested), c.installed) << c.requested;
        TFont font;
        font.SetName(c.requested);
        // An icon font is asked with an icon: for letters it gives way to
        // the text font (see IconFontsTakeLettersFromTheTextFont).
        const QFontInfo info(ResolveFont(font, QString(QChar(0xE10A))).Font);
        EXPECT_EQ(info.family(), c.installed) << c.requested << " is not installed as expected";
        EXPECT_TRUE(IsFontInstalled(c.requested)) << c.requested;
    }
    EXPECT_FALSE(IsFontInstalled("No Such Font Anywhere"));
    TFont semibold;
    semibold.SetName("Segoe UI Semibold");
    EXPECT_GT(ResolveFont(semibold, "A").Font.weight(), QFont::Normal);
}

TEST(FontsTest, HeightsBecomePixelSizes)
{
    EXPECT_EQ(FontPixelSize("Noto Sans", -53), 53);
    EXPECT_EQ(FontPixelSize("Noto Sans", 0), 11);
    // A positive height is the whole cell, taller than the characters.
    EXPECT_LT(FontPixelSize("Noto Sans", 20), 20);
}

struct GlyphCase {
    const char *font;
    char32_t codePoint;
    bool colour; // drawn in colour from the emoji font
};

std::string GlyphName(const ::testing::TestParamInfo<GlyphCase> &info)
{
    std::string font = info.param.font;
    std::erase(font, ' ');
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(info.param.codePoint));
    return font + "_U" + hex;
}

const GlyphCase IconGlyphs[] = {
    {"Segoe Fluent Icons", 0xE10A, false}, {"Segoe Fluent Icons", 0xE70D, false},
    {"Segoe Fluent Icons", 0xE1D9, false}, {"Segoe Fluent Icons", 0xE1D8, false},
    {"Segoe Fluent Icons", 0xE814, false}, {"Segoe Fluent Icons", 0xE713, false},
    {"Segoe Fluent Icons", 0xE197, false}, {"Segoe Fluent Icons", 0xE149, false},
    {"Segoe Fluent Icons", 0xE734, false}, {"Segoe MDL2 Assets", 0xE10A, false},
    {"Segoe MDL2 Assets", 0xE713, false},  {"Segoe UI", 0xE10A, false}, // the banner's close cross
};

const GlyphCase ButtonSymbols[] = {
    {"Tahoma", 0x2714, false},  {"Tahoma", 0x274C, true},   {"Tahoma", 0x2705, true},  {"Tahoma", 0x1F6AB, true},
    {"Tahoma", 0x2754, false},  {"Tahoma", 0x26A0, true},   {"Tahoma", 0x27A4, false}, {"Tahoma", 0x1405, false},
    {"Tahoma", 0x140A, false},  {"Tahoma", 0x1403, false},  {"Tahoma", 0x1401, false}, {"Tahoma", 0x279C, false},
    {"Tahoma", 0x27A5, false},  {"Tahoma", 0x1F501, true},  {"Tahoma", 0x25BC, false}, {"Tahoma", 0x25B2, false},
    {"Tahoma", 0x1F50E, false}, {"Tahoma", 0x1F50D, false}, // grey magnifiers  {"Segoe UI", 0x1F6AB, true},
};

class GlyphTest : public ::testing::TestWithParam<GlyphCase> {
protected:

    static QImage Render(const char *font, char32_t codePoint)
    {
        TBitmap b(64, 64);
        b.Canvas().Brush.SetStyle(bsClear);
        b.Canvas().Font.SetName(font);
        b.Canvas().Font.SetHeight(-40);
        b.Canvas().Font.SetColor(clBlack);
        b.Canvas().TextOut(4, 4, QString::fromUcs4(&codePoint, 1));
        return b.Image().convertToFormat(QImage::Format_RGB32);
    }
};

// Every symbol the program draws shows ink, and not the box of a missing
// glyph (a code point no installed font has, drawn the same way).
TEST_P(GlyphTest, RendersARealGlyph)
{
    const GlyphCase &c = GetParam();
    const QImage glyph = Render(c.font, c.codePoint);
    const QImage missing = Render(c.font, 0x10FFFD);
    int ink = 0, differs = 0, coloured = 0;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb p = glyph.pixel(x, y);
            ink += p != qRgb(255, 255, 255);
            differs += p != missing.pixel(x, y);
            coloured += std::abs(qRed(p) - qGreen(p)) > 60 || std::abs(qGreen(p) - qBlue(p)) > 60;
        }
    EXPECT_GT(ink, 40);
    EXPECT_GT(differs, 40);
    if (c.colour) {
        EXPECT_GT(coloured, 20) << "emoji should come from the colour emoji font";
    }
}

INSTANTIATE_TEST_SUITE_P(Icons, GlyphTest, ::testing::ValuesIn(IconGlyphs), GlyphName);
INSTANTIATE_TEST_SUITE_P(ButtonSymbols, GlyphTest, ::testing::ValuesIn(ButtonSymbols), GlyphName);

QImage RenderLine(const char *font, const QString &text)
{
    TBitmap b(420, 40);
    b.Canvas().Brush.SetStyle(bsClear);
    b.Canvas().Font.SetName(font);
    b.Canvas().Font.SetHeight(-20);
    b.Canvas().Font.SetColor(clBlack);
    b.Canvas().TextOut(4, 4, text);
    return b.Image().convertToFormat(QImage::Format_RGB32);
}

int Ink(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

// The icon font has blank glyphs for letters: text written in it (the main
// window's debug line) takes its letters, digits and punctuation from the
// text font and only the icons from the icon font.
TEST(FontsTest, IconFontsTakeLettersFromTheTextFont)
{
    const QString lines[] = {
        QStringLiteral("Scale 0.594700686947988, Turn: 1"),
        QStringLiteral("abc xyz") + QChar(0xE10A), // letters and an icon in one run
    };
    for (const QString &text : lines) {
        for (const char *iconFont : {"Segoe Fluent Icons", "Segoe MDL2 Assets"}) {
            const QImage drawn = RenderLine(iconFont, text);
            EXPECT_GT(Ink(drawn), 300) << iconFont << ": " << text.toStdString();
            EXPECT_EQ(drawn, RenderLine("Segoe UI", text)) << iconFont << ": " << text.toStdString();
        }
    }
    // The icon in the mixed line is drawn, not left out.
    EXPECT_GT(Ink(RenderLine("Segoe Fluent Icons", QStringLiteral("abc xyz") + QChar(0xE10A))),
              Ink(RenderLine("Segoe Fluent Icons", QStringLiteral("abc xyz"))) + 40);
}

TEST(FontsTest, IconCodePointsMapInAnyText)
{
    const QString mapped = MapIconText(QString::fromUcs4(U"x\uE10Ay\uE734"));
    EXPECT_EQ(mapped, QString::fromUcs4(U"x\uE5CDy\uE838"));
    EXPECT_EQ(MapIconText("plain"), "plain");
}

} // namespace
