// The dialogs' pictures as a program linking trisk_resources sees them.

#include "PngHeader.h"
#include "ResourceConsumer.h"
#include "tools/EmbeddedPictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cmath>

namespace {

// Returns an empty array when the path cannot be opened.
QByteArray ReadResource(const char *path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Colour sums that MeanOf divides into means, plus how many pixels were counted.
struct Mean {
    double r = 0, g = 0, b = 0;
    long long count = 0;
};

// Mean colour of the pixels at least half opaque inside `area`.
Mean MeanOf(const QImage &img, QRect area)
{
    Mean m;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Pixels less than half opaque are skipped, so transparent surroundings do not pull
            // the mean towards black.
            if (qAlpha(p) < 128) continue;
            m.r += qRed(p);
            m.g += qGreen(p);
            m.b += qBlue(p);
            ++m.count;
        }
    // If no pixel was counted, the means stay 0 and nothing is divided by zero.
    if (m.count) {
        m.r /= m.count;
        m.g /= m.count;
        m.b /= m.count;
    }
    return m;
}

TEST(EmbeddedPictures, ReachAProgramThroughAStaticLibraryWithoutRegistering)
{
    // Nothing has called Register(): the resource objects must have come
    // along with the static libraries and registered themselves at start-up.
    EXPECT_TRUE(QFile::exists(EmbeddedPictures::DialogBackground));
    EXPECT_TRUE(QFile::exists(EmbeddedPictures::Crown));
    EXPECT_TRUE(QFile::exists(EmbeddedPictures::Emblem));
    // Loads the picture through a function in another static library, before Register has been
    // called.
    EXPECT_EQ(LoadCrownThroughStaticLibrary().size(), QSize(512, 512));
    // The pictures were already registered at start-up, so this second registration must leave
    // them reachable.
    EmbeddedPictures::Register();
    EXPECT_TRUE(QFile::exists(EmbeddedPictures::Crown)) << "registering again is harmless";
}

struct EmbeddedCase {
    const char *path;
    int side_w, side_h;
    int colorType; // 2 = RGB, 6 = RGBA
};

void PrintTo(const EmbeddedCase &c, std::ostream *os)
{
    *os << c.path;
}

class EmbeddedPicture : public testing::TestWithParam<EmbeddedCase> {};

// The raw bytes give the stored size, depth and colour type; decoding with QImage then confirms
// that the picture also reads back as an image.
TEST_P(EmbeddedPicture, HasItsSizeAndStoredFormat)
{
    const EmbeddedCase c = GetParam();
    const PngHeader h = ReadPngHeader(ReadResource(c.path));
    ASSERT_TRUE(h.valid) << c.path;
    EXPECT_EQ(h.width, c.side_w);
    EXPECT_EQ(h.height, c.side_h);
    EXPECT_EQ(h.bitDepth, 8);
    EXPECT_EQ(h.colorType, c.colorType);
    EXPECT_FALSE(QImage(c.path).isNull());
}

// The background is opaque RGB; the crown and the emblem carry alpha.
INSTANTIATE_TEST_SUITE_P(Dialogs, EmbeddedPicture,
                         testing::Values(EmbeddedCase{EmbeddedPictures::DialogBackground, 1620, 1080, 2},
                                         EmbeddedCase{EmbeddedPictures::Crown, 512, 512, 6},
                                         EmbeddedCase{EmbeddedPictures::Emblem, 65, 65, 6}));

TEST(EmbeddedPictures, BackgroundIsDarkVioletWithAMagentaGlowAtTheTopCentre)
{
    // Converting to RGB32 makes every pixel opaque, so MeanOf counts the whole picture.
    const QImage img = QImage(EmbeddedPictures::DialogBackground).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull());
    const Mean all = MeanOf(img, img.rect());
    EXPECT_NEAR(all.r, 56, 6);
    EXPECT_NEAR(all.g, 1, 3);
    EXPECT_NEAR(all.b, 102, 6);
    // At 1620 by 1080, the top-centre area spans x 660 to 959 and y 0 to 149; the bottom-left area
    // spans x 0 to 299 and y 930 to 1079.
    const Mean topCentre = MeanOf(img, QRect(img.width() / 2 - 150, 0, 300, 150));
    const Mean bottomLeft = MeanOf(img, QRect(0, img.height() - 150, 300, 150));
    // For example, a bottom-left red mean of 50 requires a top-centre red mean above 140.
    EXPECT_GT(topCentre.r, 2 * bottomLeft.r + 40) << "glow at the top centre";
    EXPECT_GT(topCentre.r, 0.8 * topCentre.b) << "magenta, not blue";
}

TEST(EmbeddedPictures, CrownIsOneSolidGoldOnTransparent)
{
    const QImage img = QImage(EmbeddedPictures::Crown).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull());
    long long clear = 0, solid = 0, offColour = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) == 0) {
                ++clear;
                continue;
            }
            solid += qAlpha(p) == 255;
            // Alpha is masked off, so half-transparent edge pixels must share the gold exactly and
            // may differ only in alpha.
            offColour += (p & 0xFFFFFF) != 0xFFB743;
        }
    EXPECT_EQ(offColour, 0) << "every visible pixel is red 255, green 183, blue 67";
    // For 512 by 512, that means more than 52428 fully opaque pixels and more than 87381 fully
    // clear ones.
    EXPECT_GT(solid, img.width() * img.height() / 5);
    EXPECT_GT(clear, img.width() * img.height() / 3);
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
}

TEST(EmbeddedPictures, EmblemIsPinkToVioletOnTransparent)
{
    const QImage img = QImage(EmbeddedPictures::Emblem).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull());
    // Only the pixels that are at least half opaque are averaged, so the mean describes the marks
    // and not the transparent ground.
    const Mean m = MeanOf(img, img.rect());
    EXPECT_NEAR(m.r, 211, 8);
    EXPECT_NEAR(m.g, 148, 8);
    EXPECT_NEAR(m.b, 250, 5);
    // At least 300 of the 4225 pixels must be at least half opaque.
    EXPECT_GT(m.count, 300) << "the marks are solid, not a faint haze";
    EXPECT_EQ(qAlpha(img.pixel(0, img.height() - 1)), 0) << "transparent around the marks";
}

} // namespace
