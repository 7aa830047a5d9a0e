/*
 * Checks DecodeOpaqueRgbPng against PNG files that libpng writes into memory. Noise makes a
 * fixed-seed BGR picture, and Encoded writes it through libpng, which passes each block to
 * AppendToBytes. ReadByQt decodes the same bytes with Qt's reader to give the reference. For plain
 * and Adam7-interlaced RGB files, the decoder must return BGR888 pixels equal to both the
 * reference and the source. For anything else, it must return a null image so the general reader
 * takes over.
 */
#include "platform/PngDecode.h"

#include "QtTestApp.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>

#include <png.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage Noise(int w, int h)
{
    QImage image(w, h, QImage::Format_BGR888);
    // A fixed seed makes every run draw the same picture, so failures repeat.
    QRandomGenerator random(9);
    // Only the w × 3 pixel bytes of each row are filled. QImage pads rows to four bytes, so a
    // 37-pixel row holds 111 bytes inside 112.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x)
            image.scanLine(y)[x] = static_cast<uchar>(random.bounded(256));
    return image;
}

void AppendToBytes(png_structp png, png_bytep data, png_size_t length)
{
    // libpng hands back the QByteArray given to png_set_write_fn, so each written block is
    // appended to the caller's bytes.
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

// A PNG of the picture's R, G, B bytes as libpng writes it, optionally
// interlaced, with an alpha channel or a transparent colour.
QByteArray Encoded(const QImage &picture, int interlace, int colourType = PNG_COLOR_TYPE_RGB, bool keyed = false)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, AppendToBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8, colourType, interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The tRNS chunk marks one colour as transparent, which makes an RGB file not opaque even
    // without an alpha channel.
    if (keyed) {
        png_color_16 key{};
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    // Three bytes per pixel only for the RGB type; otherwise rows are four-byte RGBA to match an
    // alpha colour type.
    const QImage rgb = picture.convertToFormat(colourType == PNG_COLOR_TYPE_RGB ? QImage::Format_RGB888
                                                                                 : QImage::Format_RGBA8888);
    std::vector<png_bytep> rows(size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        rows[size_t(y)] = const_cast<png_bytep>(rgb.constScanLine(y));
    png_write_image(png, rows.data());
    // Writes the closing chunk; without it the file would stop after the image data.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

QImage ReadByQt(QByteArray bytes)
{
    // QBuffer needs a modifiable array, which is why the bytes arrive by value.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Converted to BGR888 so it compares with the decoder's result on the same format.
    return QImageReader(&buffer, "png").read().convertToFormat(QImage::Format_BGR888);
}

// Straight or interlaced, the pixels are exactly the general reader's.
TEST(PngDecode, GivesTheGeneralReadersPixelsAsBgrRows)
{
    EnsureQtApp();
    // With 37 by 23, row byte counts are not a multiple of four, and the interlace passes do not
    // divide evenly.
    const QImage picture = Noise(37, 23);
    for (int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
        const QByteArray file = Encoded(picture, interlace);
        const QImage decoded = DecodeOpaqueRgbPng(file);
        ASSERT_EQ(decoded.format(), QImage::Format_BGR888) << interlace;
        EXPECT_EQ(decoded, ReadByQt(file)) << interlace;
        // Eight-bit RGB is lossless, so the decoded pixels must equal the noise exactly.
        EXPECT_EQ(decoded, picture) << interlace;
    }
}

// Everything but an opaque 8-bit RGB picture, and any damage, is left to the
// general reader.
TEST(PngDecode, LeavesOtherAndDamagedPicturesToTheGeneralReader)
{
    EnsureQtApp();
    const QImage picture = Noise(16, 16);
    const QByteArray good = Encoded(picture, PNG_INTERLACE_NONE);
    EXPECT_TRUE(DecodeOpaqueRgbPng(Encoded(picture, PNG_INTERLACE_NONE, PNG_COLOR_TYPE_RGBA)).isNull());
    EXPECT_TRUE(DecodeOpaqueRgbPng(Encoded(picture, PNG_INTERLACE_NONE, PNG_COLOR_TYPE_RGB, true)).isNull());
    // Dropping 30 bytes removes the 12-byte end chunk and the tail of the image data.
    EXPECT_TRUE(DecodeOpaqueRgbPng(good.left(good.size() - 30)).isNull());
    QByteArray flipped = good;
    // Inverting a byte mid-file breaks the checksum of the chunk that holds it.
    flipped[flipped.size() / 2] = char(~flipped[flipped.size() / 2]);
    EXPECT_TRUE(DecodeOpaqueRgbPng(flipped).isNull());
    EXPECT_TRUE(DecodeOpaqueRgbPng(QByteArray("not a picture")).isNull());
}

} // namespace
