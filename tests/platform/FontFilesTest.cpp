#include "platform/FontFiles.h"

#include <gtest/gtest.h>

namespace {

// Only a compressed copy whose family also has a plain file is left out:
// a family that exists only as a web font keeps it.
TEST(FontFiles, LeavesOutOnlyCompressedCopiesOfPlainFamilies)
{
    const std::vector<TFontFile> files = {
        {"Material Icons", "/fonts/woff/MaterialIcons-Regular.woff2"},
        {"Material Icons", "/fonts/truetype/MaterialIcons-Regular.ttf"},
        {"Material Icons", "/fonts/woff/MaterialIcons-Regular.woff"},
        {"Web Only", "/fonts/woff/WebOnly.woff2"},
        {"Noto Sans", "/fonts/truetype/NotoSans-Regular.ttf"},
        {"Noto Sans", "/fonts/opentype/NotoSans-Bold.otf"},
        {"Odd Name", "/fonts/truetype/woff2-lookalike.ttf"},
    };
    EXPECT_EQ(PackedCopiesOfPlainFonts(files),
              (std::vector<std::string>{"/fonts/woff/MaterialIcons-Regular.woff2",
                                        "/fonts/woff/MaterialIcons-Regular.woff"}));
    EXPECT_TRUE(PackedCopiesOfPlainFonts({}).empty());
}

} // namespace
