/*
 * Helpers shared by the pack tests. NewFilledBitmap makes a solid 32-bit bitmap, PixelAt reads its
 * raw bytes, and DifferencesOutside compares two bitmaps while ignoring one rectangle. EncodePng
 * builds a minimal PNG in memory chunk by chunk, each chunk with its own CRC. WriteTempFile puts
 * the bytes in a temporary folder so a picture class can load them from a file.
 */
#include "tests/pack/PackTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace PackTest {

namespace {

uint32_t Crc32(const QByteArray &bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    const auto appendBigEndian = [&png](uint32_t v) {
        char buf[4];
        qToBigEndian(v, buf);
        png.append(buf, 4);
    };
    // The length counts only the data, while the CRC covers the type and the data but not the
    // length.
    appendBigEndian(uint32_t(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    png.append(typed);
    appendBigEndian(Crc32(typed));
}

} // namespace

std::unique_ptr<TBitmap> NewFilledBitmap(int32_t width, int32_t height, TColor color)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf32bit);
    bitmap->Canvas().Brush.SetColor(color);
    bitmap->SetSize(width, height);
    bitmap->Canvas().FillRect(TRect(0, 0, width, height));
    return bitmap;
}

TPixel PixelAt(const TBitmap &bitmap, int32_t x, int32_t y)
{
    // Assumes 32 bits per pixel: four bytes per pixel, returned in memory order.
    const uint8_t *p = bitmap.ScanLine(y) + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

int DifferencesOutside(const TBitmap &a, const TBitmap &b, const TRect &rect)
{
    int count = 0;
    // The loops walk a's size, so b must be at least as large.
    for (int32_t y = 0; y < a.Height(); ++y)
        for (int32_t x = 0; x < a.Width(); ++x)
            if (!rect.Contains(TPoint(x, y)) && !(PixelAt(a, x, y) == PixelAt(b, x, y)))
                ++count;
    return count;
}

QByteArray EncodePng(int32_t width, int32_t height, uint8_t bitDepth, uint8_t colorType,
                     const std::vector<std::vector<uint8_t>> &rows, const QByteArray &palette,
                     const QByteArray &transparency)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The last three IHDR bytes (compression, filter and interlace) stay zero.
    QByteArray header(13, '\0');
    qToBigEndian(uint32_t(width), header.data());
    qToBigEndian(uint32_t(height), header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colorType);
    AppendChunk(png, "IHDR", header);
    if (!palette.isEmpty())
        AppendChunk(png, "PLTE", palette);
    if (!transparency.isEmpty())
        AppendChunk(png, "tRNS", transparency);
    QByteArray raw;
    // The caller supplies rows of the right byte length for the width, colour type and depth, and
    // no check is made here.
    for (const auto &row : rows) {
        raw.append('\0'); // filter: none
        raw.append(reinterpret_cast<const char *>(row.data()), qsizetype(row.size()));
    }
    AppendChunk(png, "IDAT", qCompress(raw).mid(4)); // qCompress prefixes the length
    AppendChunk(png, "IEND", {});
    return png;
}

QString WriteTempFile(const QString &name, const QByteArray &bytes)
{
    // The folder is static, so it lasts until the program ends. A later file with the same name
    // overwrites an earlier one, as red.png is by both PNG stretch cases.
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    // A failed write is reported without stopping the test, and the path is returned anyway.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

} // namespace PackTest
