#pragma once
// Conversions between our TColor and Qt's colour types. System colours are
// resolved first, so a QColor is always a plain RGB colour.

#include "platform/Graphics.h"

#include <QColor>
#include <QRgb>

// Opaque RGB of a colour (system colours resolved); clNone and clDefault
// have no RGB of their own and come out as their low three bytes.
inline QRgb ToQRgb(TColor color)
{
    const TColor c = ColorToRGB(color);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

inline QColor ToQColor(TColor color, int alpha = 255)
{
    const TColor c = ColorToRGB(color);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c), alpha);
}

// The colour part of a Qt pixel; alpha is dropped.
inline TColor FromQRgb(QRgb rgb)
{
    return RGB(static_cast<uint8_t>(qRed(rgb)), static_cast<uint8_t>(qGreen(rgb)), static_cast<uint8_t>(qBlue(rgb)));
}

inline TColor FromQColor(const QColor &color)
{
    return FromQRgb(color.rgb());
}
