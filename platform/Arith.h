#pragma once
// The number conversions the whole program agrees on. Real values become
// pixels with Round (halves to even, so 0.5 -> 0 and 1.5 -> 2) unless a rule
// says Trunc (toward zero). Never use std::round for Round: it rounds halves
// away from zero. Integer division is plain C++ '/', which truncates too.

#include <cmath>
#include <cstdint>

// Nearest integer, halves to even (banker's rounding).
inline int64_t Round(double value)
{
    return static_cast<int64_t>(std::nearbyint(value)); // default FE_TONEAREST mode
}

// Cuts the fraction off, toward zero.
inline int64_t Trunc(double value)
{
    return static_cast<int64_t>(std::trunc(value));
}
