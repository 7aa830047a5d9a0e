#pragma once
// Shared helpers of the drawing-helper tests: a GUI application for fonts,
// bitmaps to draw on, pixel comparisons and a writer of small PNG files in
// any colour type (Qt's own writer cannot make every one of them).

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"

namespace PackTest {

// An opaque 32-bit bitmap of one colour.
std::unique_ptr<TBitmap> NewFilledBitmap(int32_t width, int32_t height, TColor color);

// Every pixel as B, G, R, A bytes (the bitmap's own memory).
struct TPixel {
    uint8_t B = 0, G = 0, R = 0, A = 0;
    friend bool operator==(const TPixel &, const TPixel &) = default;
};
TPixel PixelAt(const TBitmap &bitmap, int32_t x, int32_t y);

// Count of pixels outside rect that differ between two bitmaps of one size.
int DifferencesOutside(const TBitmap &a, const TBitmap &b, const TRect &rect);

// A PNG file's bytes: 8- or 16-bit samples of the given colour type, rows of
// raw sample bytes (without filter bytes), an optional palette (RGB triples)
// and transparency chunk.
QByteArray EncodePng(int32_t width, int32_t height, uint8_t bitDepth, uint8_t colorType,
                     const std::vector<std::vector<uint8_t>> &rows, const QByteArray &palette = {},
                     const QByteArray &transparency = {});

// Writes bytes to a file in a temporary folder that lives as long as the test
// program; returns its path.
QString WriteTempFile(const QString &name, const QByteArray &bytes);

} // namespace PackTest
