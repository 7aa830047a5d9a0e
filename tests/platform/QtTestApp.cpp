/*
 * Provides helpers shared by the picture tests. These include solid and seeded-noise images, an
 * exact area-average reference for shrunk drawings, and a per-channel distance. It also builds PNG
 * files chunk by chunk with their CRCs and zlib data, a two-frame GIF from fixed bytes, and a file
 * writer that reports failures to the running test.
 */
#include "QtTestApp.h"

#include "platform/QtColor.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

QImage FilledImage(int width, int height, TColor color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ToQColor(color));
    return image;
}

TColor PixelColor(const QImage &image, int x, int y)
{
    return FromQRgb(image.pixel(x, y));
}

QImage NoiseImage(int width, int height, QImage::Format format, quint32 seed)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A 1×1 image of the target format shows whether it carries alpha; without alpha every pixel
    // gets 255.
    const bool alpha = QImage(1, 1, format).hasAlphaChannel();
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int a = alpha ? random.bounded(256) : 255;
            // Colour channels are drawn in 0..a, so each value is valid premultiplied data.
            // Converting to a straight format afterwards unpremultiplies them.
            image.setPixel(x, y, qRgba(random.bounded(a + 1), random.bounded(a + 1), random.bounded(a + 1), a));
        }
    return image.convertToFormat(format);
}

QRgb AreaAverage(const QImage &source, QRect from, QSize to, int tx, int ty)
{
    // sx is source pixels per target pixel. For example, 37 shrunk to 16 gives sx = 2.3125, so
    // target column 1 spans source x from 2.3125 to 4.625.
    const double sx = double(from.width()) / to.width();
    const double sy = double(from.height()) / to.height();
    double sum[4] = {0, 0, 0, 0};
    for (int y = 0; y < from.height(); ++y) {
        const double wy = std::max(0.0, std::min(y + 1.0, (ty + 1) * sy) - std::max(double(y), ty * sy));
        if (wy <= 0)
            continue;
        for (int x = 0; x < from.width(); ++x) {
            // The weight is the overlap of source column [x, x+1) with the target span. For target
            // column 1: x=2 gives 0.6875, x=3 gives 1, x=4 gives 0.625, summing to 2.3125.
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
    // The weights of one target pixel sum to sx × sy, so dividing by it yields the mean.
    const double area = sx * sy;
    const auto c = [&](int i) { return int(std::lround(sum[i] / area)); };
    return qRgba(c(0), c(1), c(2), c(3));
}

int ChannelDistance(QRgb a, QRgb b)
{
    // Alpha counts like the colour channels, so a pixel differing only in transparency is still
    // caught.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

#include <QFile>
#include <QtEndian>

namespace {

uint32_t Crc32(const QByteArray &data)
{
    // This is the CRC-32 that PNG chunks carry: start from all ones, process bits low first, and
    // invert at the end.
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= static_cast<uint8_t>(ch);
        // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is XORed in only then.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray BigEndian32(uint32_t v)
{
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

} // namespace

QByteArray PngChunk(const char *type, const QByteArray &body)
{
    const QByteArray typed = QByteArray(type, 4) + body;
    // The length counts the body alone, while the checksum covers type and body, as PNG lays out a
    // chunk.
    return BigEndian32(static_cast<uint32_t>(body.size())) + typed + BigEndian32(Crc32(typed));
}

QByteArray BuildPng(int width, int height, int bitDepth, int colorType, const QByteArray &rows,
                    const QByteArray &palette, const QByteArray &transparency)
{
    QByteArray header = BigEndian32(width) + BigEndian32(height);
    header += char(bitDepth);
    header += char(colorType);
    // Compression, filter and interlace bytes, all zero: no interlacing.
    header += QByteArray(3, '\0');
    // Every row must have the same length. For example, 2 RGB pixels × 1 row gives 6 bytes per
    // row.
    const int rowBytes = static_cast<int>(rows.size() / height);
    QByteArray filtered;
    // Each scan line is prefixed with filter type 0, so the raw bytes pass through unfiltered.
    for (int y = 0; y < height; ++y) filtered += '\0' + rows.mid(y * rowBytes, rowBytes);
    const QByteArray zlib = qCompress(filtered).mid(4); // qCompress puts the length first
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += PngChunk("IHDR", header);
    // PLTE and tRNS are added only when given, and always before IDAT as PNG orders them.
    if (!palette.isEmpty()) png += PngChunk("PLTE", palette);
    if (!transparency.isEmpty()) png += PngChunk("tRNS", transparency);
    png += PngChunk("IDAT", zlib);
    png += PngChunk("IEND", {});
    return png;
}

QByteArray BuildAnimatedGif()
{
    QByteArray gif("GIF89a");
    gif += QByteArray("\x02\x00\x01\x00\x81\x00\x00", 7);                 // 2 x 1, 4-colour table
    gif += QByteArray("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\x00\x00", 12); // red green blue black
    gif += QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);   // loop forever
    for (int frame = 0; frame < 2; ++frame) {
        gif += QByteArray("\x21\xF9\x04\x00\x01\x00\x00\x00", 8); // 10 ms
        gif += QByteArray("\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x00", 10);
        // LZW, minimum code size 2: clear (4), two indices, end (5); 3-bit codes.
        const int a = frame * 2, b = frame * 2 + 1;
        // Codes are packed three bits each from the low end. For frame 1 (a=2, b=3): 4 | 16 | 192
        // | 2560 = 0xAD4, written as 0xD4 then 0x0A.
        const int bits = 4 | (a << 3) | (b << 6) | (5 << 9);
        // LZW minimum code size, then a two-byte sub-block holding the codes, then a zero-length
        // block ending the data.
        gif += char(2);
        gif += char(0x02);
        gif += char(bits & 0xFF);
        gif += char(bits >> 8);
        gif += char(0);
    }
    gif += char(0x3B);
    return gif;
}

void WriteFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // A short write also counts as failure. ADD_FAILURE records it but lets the test go on.
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) ADD_FAILURE() << "cannot write " << path.toStdString();
}
