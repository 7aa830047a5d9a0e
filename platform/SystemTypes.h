#pragma once
// Points and rectangles as the rest of the program counts them: rectangles are
// left, top, right, bottom with right and bottom exclusive, so a 10-pixel wide
// rectangle at x = 0 has Right = 10 and contains x = 0..9.
// Standard library only: the game core uses these too.

#include <cstdint>

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;

    constexpr TPoint() = default;
    constexpr TPoint(int32_t x, int32_t y) : X(x), Y(y) {}
    friend constexpr bool operator==(const TPoint &, const TPoint &) = default;
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int32_t l, int32_t t, int32_t r, int32_t b) : Left(l), Top(t), Right(r), Bottom(b) {}

    constexpr int32_t Width() const { return Right - Left; }
    constexpr int32_t Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    // Left <= x < Right and Top <= y < Bottom, as the platform's hit test.
    constexpr bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }

    // Grows the rectangle by dx, dy on every side (negative values shrink it).
    constexpr void Inflate(int32_t dx, int32_t dy) { Left -= dx; Top -= dy; Right += dx; Bottom += dy; }
    constexpr void Offset(int32_t dx, int32_t dy) { Left += dx; Top += dy; Right += dx; Bottom += dy; }

    friend constexpr bool operator==(const TRect &, const TRect &) = default;
};

// Builds a rectangle from its top-left corner and size.
constexpr TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return TRect(left, top, left + width, top + height);
}
