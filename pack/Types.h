#pragma once
// Small value types of the control pack that do not draw by themselves.

#include "platform/SystemTypes.h"

namespace Ferrow {

// A rectangle with its own size for each corner. A corner size is the full
// width (and height) of the ellipse that rounds that corner, as the canvas's
// RoundRect takes it; the radius is half of it.
struct TRoundedRect {
    TRect Rect;
    int32_t CornerTopLeft = 0;
    int32_t CornerTopRight = 0;
    int32_t CornerBottomLeft = 0;
    int32_t CornerBottomRight = 0;

    // The rectangle with all four corners set to Corner.
    static TRoundedRect Create(const TRect &ARect, int32_t Corner);

    void SetCorners(int32_t Value);

    int32_t Left() const { return Rect.Left; }
    int32_t Top() const { return Rect.Top; }
    int32_t Right() const { return Rect.Right; }
    int32_t Bottom() const { return Rect.Bottom; }
    int32_t Width() const { return Rect.Width(); }
    int32_t Height() const { return Rect.Height(); }

    // The mean corner size, rounded halves to even. Drawing with one ellipse
    // size for all corners (RoundRect) uses it for both axes.
    int32_t CornerAverage() const;
    int32_t RoundX() const { return CornerAverage(); }
    int32_t RoundY() const { return CornerAverage(); }

    friend bool operator==(const TRoundedRect &, const TRoundedRect &) = default;
};

} // namespace Ferrow
