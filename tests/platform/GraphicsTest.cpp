#ifdef _WIN32
// The system's header first: its colour macros must give way to ours.
#include <windows.h>
#endif

#include "platform/Graphics.h"

#include <gtest/gtest.h>

namespace {

struct ColorCase {
    const char *name;
    TColor input;
    TColor expected;
};

// System colours resolve to the fixed default table; everything that is not
// negative passes through untouched, including clNone and clDefault.
const ColorCase ColorCases[] = {
    {"BtnFace", clBtnFace, RGB(240, 240, 240)},
    {"Window", clWindow, RGB(255, 255, 255)},
    {"WindowText", clWindowText, RGB(0, 0, 0)},
    {"BtnShadow", clBtnShadow, RGB(160, 160, 160)},
    {"BtnHighlight", clBtnHighlight, RGB(255, 255, 255)},
    {"Highlight", clHighlight, RGB(0, 120, 215)},
    {"HighlightText", clHighlightText, RGB(255, 255, 255)},
    {"GrayText", clGrayText, RGB(109, 109, 109)},
    {"BtnText", clBtnText, RGB(0, 0, 0)},
    {"InfoBk", clInfoBk, RGB(255, 255, 225)},
    {"MenuBar", clMenuBar, RGB(240, 240, 240)},
    {"PastTable", SystemColor(200), clBlack},
    {"PlainRed", clRed, 0x0000FF},
    {"PlainWheat", RGB(245, 222, 179), 0xB3DEF5},
    {"None", clNone, clNone},
    {"Default", clDefault, clDefault},
};

class ColorToRGBTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorToRGBTest, ResolvesThroughFixedTable)
{
    const ColorCase &c = GetParam();
    EXPECT_EQ(ColorToRGB(c.input), c.expected);
    // The style in force answers the same colours.
    EXPECT_EQ(StyleServices().GetSystemColor(c.input), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ColorToRGBTest, ::testing::ValuesIn(ColorCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GraphicsTest, ColourBytesAndStyleName)
{
    const TColor c = RGB(1, 2, 3);
    EXPECT_EQ(c, 0x030201);
    EXPECT_EQ(GetRValue(c), 1);
    EXPECT_EQ(GetGValue(c), 2);
    EXPECT_EQ(GetBValue(c), 3);
    EXPECT_LT(clBtnFace, 0);
    EXPECT_EQ(StyleServices().Name(), "Windows");
}

TEST(GraphicsTest, SetOfEnumerationValues)
{
    enum class E { a, b, c };
    TSet<E> s{E::a, E::c};
    EXPECT_TRUE(s.Contains(E::a));
    EXPECT_FALSE(s.Contains(E::b));
    s.Exclude(E::a).Include(E::b);
    EXPECT_EQ(s, (TSet<E>{E::b, E::c}));
    EXPECT_EQ(s.Bits(), 6u);
}

} // namespace
