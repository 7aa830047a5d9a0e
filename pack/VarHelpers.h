#pragma once
// Ordered integer lists as the game logic passes cell sets around: values keep
// their order and may repeat (a cell on two lines is listed twice).
// Standard library only: the game core links these.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ferrow {

using TIntList = std::vector<int32_t>;

// Sets the length; elements up to the new length stay, new elements are 0.
void IntListSetLength(TIntList &list, std::size_t newLength);

// Appends the value and returns its index (the old length).
int32_t IntListAdd(TIntList &list, int32_t value);

// Removes the element at the index, moving the ones behind it forward.
// Index -1 does nothing, so IntListDelete(l, IntListIndexOf(l, v)) removes
// the first v only when there is one. Any other index outside the list throws
// std::out_of_range rather than touching memory it does not own.
void IntListDelete(TIntList &list, int32_t index);

// Index of the first element equal to the value, or -1.
int32_t IntListIndexOf(const TIntList &list, int32_t value);

} // namespace Ferrow
