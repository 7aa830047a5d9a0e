#include "platform/Resample.h"

#include "QtTestApp.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Resample::ShrinkAreaAverage;

QImage Noise(int w, int h, QImage::Format format, quint32 seed)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool alpha = format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32;
            const int a = alpha ? random.bounded(256) : 255;
            image.setPixel(x, y, qRgba(random.bounded(a + 1), random.bounded(a + 1), random.bounded(a + 1), a));
        }
    return image.convertToFormat(format);
}

// The exact area average of one target pixel, channel by channel on
// premultiplied values, from first principles: the overlap of each source
// pixel with the target pixel's area, in floating point.
QRgb ReferencePixel(const QImage &source, QRect from, QSize to, int tx, int ty)
{
    const double sx = double(from.width()) / to.width();
    const double sy = double(from.height()) / to.height();
    double sum[4] = {0, 0, 0, 0};
    for (int y = 0; y < from.height(); ++y) {
        const double wy = std::max(0.0, std::min(y + 1.0, (ty + 1) * sy) - std::max(double(y), ty * sy));
        if (wy <= 0)
            continue;
        for (int x = 0; x < from.width(); ++x) {
            const double wx = std::max(0.0, std::min(x + 1.0, (tx + 1) * sx) - std::max(double(x), tx * sx));
            if (wx <= 0)
                continue;
            // Premultiplied pictures as stored; straight alpha premultiplied.
            const QRgb pm = source.format() == QImage::Format_ARGB32_Premultiplied
                                ? reinterpret_cast<const QRgb *>(source.constScanLine(from.top() + y))[from.left() + x]
                                : qPremultiply(source.pixel(from.left() + x, from.top() + y));
            sum[0] += qRed(pm) * wx * wy;
            sum[1] += qGreen(pm) * wx * wy;
            sum[2] += qBlue(pm) * wx * wy;
            sum[3] += qAlpha(pm) * wx * wy;
        }
    }
    const double area = sx * sy;
    const auto c = [&](int i) { return int(std::lround(sum[i] / area)); };
    return qRgba(c(0), c(1), c(2), c(3));
}

QRgb RawPixel(const QImage &image, int x, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

struct ShrinkCase {
    const char *name;
    QImage::Format format;
    QSize source;
    QRect from;
    QSize to;
};

const ShrinkCase ShrinkCases[] = {
    {"HalvedBgr", QImage::Format_BGR888, {8, 6}, {0, 0, 8, 6}, {4, 3}},
    {"ThirdsRgb888", QImage::Format_RGB888, {9, 7}, {0, 0, 9, 7}, {4, 5}},
    {"OddRatioRgb32", QImage::Format_RGB32, {23, 17}, {0, 0, 23, 17}, {10, 13}},
    {"SubRectPremultiplied", QImage::Format_ARGB32_Premultiplied, {20, 20}, {3, 5, 13, 11}, {7, 4}},
    {"OneAxisOnlyPremultiplied", QImage::Format_ARGB32_Premultiplied, {12, 9}, {0, 0, 12, 9}, {12, 2}},
    {"StraightAlpha", QImage::Format_ARGB32, {19, 14}, {0, 0, 19, 14}, {8, 9}},
    {"ToOnePixel", QImage::Format_BGR888, {15, 11}, {0, 0, 15, 11}, {1, 1}},
};

class ShrinkTest : public ::testing::TestWithParam<ShrinkCase> {
protected:
    void SetUp() override { EnsureQtApp(); }
};

// Every target pixel is the area average of what it covers, to the nearest
// value; alpha stays 255 for opaque sources.
TEST_P(ShrinkTest, EachPixelIsTheAverageOfTheAreaItCovers)
{
    const ShrinkCase &c = GetParam();
    const QImage source = Noise(c.source.width(), c.source.height(), c.format, 7);
    QImage out(c.to, QImage::Format_ARGB32_Premultiplied);
    out.fill(0x12345678);
    ShrinkAreaAverage(source, c.from, c.to, QRect(QPoint(0, 0), c.to), out, QPoint(0, 0));
    for (int y = 0; y < c.to.height(); ++y)
        for (int x = 0; x < c.to.width(); ++x)
            ASSERT_LE(ChannelDistance(RawPixel(out, x, y), ReferencePixel(source, c.from, c.to, x, y)), 1)
                << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShrinkTest, ::testing::ValuesIn(ShrinkCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Shrink, HalvingGivesThePlainMeanOfEachBlock)
{
    QImage source(4, 2, QImage::Format_RGB32);
    const QRgb block[] = {qRgb(0, 0, 0), qRgb(100, 200, 40), qRgb(50, 0, 255), qRgb(10, 10, 10)};
    for (int i = 0; i < 4; ++i) {
        source.setPixel(i % 2, i / 2, block[i]);
        source.setPixel(2 + i % 2, i / 2, qRgb(255, 255, 255));
    }
    QImage out(2, 1, QImage::Format_RGB32);
    ShrinkAreaAverage(source, source.rect(), QSize(2, 1), QRect(0, 0, 2, 1), out, QPoint(0, 0));
    EXPECT_EQ(out.pixel(0, 0), qRgb(40, 53, 76)); // 160/4, 210/4 rounded, 305/4 rounded
    EXPECT_EQ(out.pixel(1, 0), qRgb(255, 255, 255));
    // The same into three bytes a pixel.
    QImage bytes(2, 1, QImage::Format_BGR888);
    ShrinkAreaAverage(source, source.rect(), QSize(2, 1), QRect(0, 0, 2, 1), bytes, QPoint(0, 0));
    EXPECT_EQ(bytes.pixel(0, 0), qRgb(40, 53, 76));
    EXPECT_EQ(bytes.pixel(1, 0), qRgb(255, 255, 255));
}

// A part is exactly the same pixels as that part of the whole, written at
// the given place; nothing else in the picture changes, and a part reaching
// past the picture's edges is cut there.
TEST(Shrink, PartIsThatPartOfTheWholeWrittenInPlace)
{
    EnsureQtApp();
    const QImage source = Noise(300, 200, QImage::Format_BGR888, 3);
    const QSize to(131, 87);
    QImage whole(to, QImage::Format_ARGB32_Premultiplied);
    ShrinkAreaAverage(source, source.rect(), to, QRect(QPoint(0, 0), to), whole, QPoint(0, 0));

    const QRect part(40, 10, 60, 50);
    QImage out(80, 40, QImage::Format_ARGB32_Premultiplied);
    out.fill(0xFF0000FF);
    const QPoint at(30, -5); // the part's top rows and right columns fall outside
    ShrinkAreaAverage(source, source.rect(), to, part, out, at);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QPoint t = QPoint(x, y) - at + part.topLeft();
            const QRgb expected = part.contains(t) ? RawPixel(whole, t.x(), t.y()) : 0xFF0000FF;
            ASSERT_EQ(RawPixel(out, x, y), expected) << x << "," << y;
        }
}

// Large parts are shared between threads: the rows meet without a seam.
TEST(Shrink, LargePartMatchesTheSameWorkDoneInSmallPieces)
{
    EnsureQtApp();
    const QImage source = Noise(700, 640, QImage::Format_ARGB32_Premultiplied, 11);
    const QSize to(450, 410); // over the size that is shared between threads
    QImage large(to, QImage::Format_ARGB32_Premultiplied);
    ShrinkAreaAverage(source, source.rect(), to, QRect(QPoint(0, 0), to), large, QPoint(0, 0));
    QImage pieces(to, QImage::Format_ARGB32_Premultiplied);
    for (int top = 0; top < to.height(); top += 50) {
        const QRect piece(0, top, to.width(), std::min(50, to.height() - top));
        ShrinkAreaAverage(source, source.rect(), to, piece, pieces, piece.topLeft());
    }
    EXPECT_EQ(large, pieces);
}

// Drawing through a painter: an opaque picture written straight into the
// image gives the same pixels as the painter blending a shrunk copy (forced
// here by a clip that is not one rectangle), and half opacity blends.
TEST(Shrink, DrawnStraightOrBlendedTheResultIsTheSame)
{
    EnsureQtApp();
    const QImage picture = Noise(160, 90, QImage::Format_BGR888, 5);
    const QRect dest(-10, 4, 131, 74); // the left columns fall off the picture
    const auto draw = [&](bool notchedClip, qreal opacity) {
        QImage out(100, 80, QImage::Format_ARGB32_Premultiplied);
        out.fill(qRgb(0, 0, 0));
        QPainter p(&out);
        if (notchedClip) // a notch above Dest, where nothing is drawn anyway
            p.setClipRegion(QRegion(0, 0, 100, 80) - QRegion(99, 0, 1, 1));
        Resample::DrawShrunk(p, picture, picture.rect(), dest, opacity);
        p.end();
        return out;
    };
    const QImage straight = draw(false, 1.0);
    EXPECT_EQ(straight, draw(true, 1.0));
    EXPECT_EQ(straight.pixel(0, 0), qRgb(0, 0, 0)); // above Dest
    const QImage half = draw(false, 0.5);
    const QRgb full = straight.pixel(50, 40);
    EXPECT_NEAR(qRed(half.pixel(50, 40)), qRed(full) / 2, 1);
}

} // namespace
