#pragma once
// What the push button's units share beyond Button.h: the paint's icon
// cache, which the button owns.

#include <QString>
#include <memory>

#include "pack/visual/Button.h"
#include "platform/Bitmap.h"

namespace Ferrow {

struct CButton::TIconCache {
    // What the size and extent were found for.
    QString Text;
    QString FontName;
    int BoxW = -1;
    int BoxH = -1;
    int Size = 0;
    TSize Extent;
    // The symbol drawn at that size in GlyphColor on transparent pixels, its
    // cell Margin pixels in from each side (ink may reach past the cell).
    std::unique_ptr<TBitmap> Glyph;
    TColor GlyphColor = clNone;
    int Margin = 0;
};

} // namespace Ferrow
