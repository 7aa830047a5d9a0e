#pragma once
// Colour helpers the pixel tests share.

#include <QColor>
#include <cstdlib>

#include "platform/Graphics.h"

// A colour as the controls' properties hold it: red in the low byte.
constexpr TColor Rgb(int r, int g, int b)
{
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}

// Whether two pixels on screen match within a few steps a channel, as
// smoothing and rounding leave them.
inline bool Near(QRgb a, QRgb b, int tolerance = 2)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}
