#pragma once
// What the tests of the desktop's wishes share: short names for the three
// answers, for tables of cases, and a readable print of a pair of wishes.

#include "platform/DesktopWishes.h"

#include <ostream>

namespace Wishes {
inline constexpr TWish NA = TWish::NoAnswer;
inline constexpr TWish No = TWish::No;
inline constexpr TWish Yes = TWish::Yes;
} // namespace Wishes

inline void PrintTo(const TDesktopWishes &Wishes, std::ostream *Out)
{
    *Out << "{reduced motion: " << WishName(Wishes.ReducedMotion) << ", high contrast: " << WishName(Wishes.HighContrast)
         << "}";
}
