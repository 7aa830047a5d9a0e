/*
 * Create copies the rectangle and sets all four corners through SetCorners; CornerAverage reduces
 * the four sizes to one mean.
 */
#include "pack/Types.h"

#include "platform/Arith.h"

namespace Ferrow {

TRoundedRect TRoundedRect::Create(const TRect &ARect, int32_t Corner)
{
    TRoundedRect result;
    result.Rect = ARect;
    result.SetCorners(Corner);
    return result;
}

void TRoundedRect::SetCorners(int32_t Value)
{
    CornerTopLeft = Value;
    CornerTopRight = Value;
    CornerBottomLeft = Value;
    CornerBottomRight = Value;
}

int32_t TRoundedRect::CornerAverage() const
{
    // Summed in floating point: four large corners must not overflow.
    const double sum = double(CornerTopLeft) + CornerTopRight + CornerBottomLeft + CornerBottomRight;
    // For corners 10, 10, 10 and 11 the sum is 41, and 41 / 4 = 10.25 gives 10.
    return static_cast<int32_t>(Round(sum / 4));
}

} // namespace Ferrow
