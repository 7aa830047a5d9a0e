/*
 * Index-based wrappers over std::vector for cell lists: positions are int32_t, and -1 means not
 * found from IntListIndexOf and nothing to remove in IntListDelete.
 */
#include "pack/VarHelpers.h"

#include <algorithm>
#include <stdexcept>

namespace Ferrow {

void IntListSetLength(TIntList &list, std::size_t newLength)
{
    list.resize(newLength, 0);
}

int32_t IntListAdd(TIntList &list, int32_t value)
{
    const auto index = static_cast<int32_t>(list.size());
    list.push_back(value);
    return index;
}

void IntListDelete(TIntList &list, int32_t index)
{
    if (index == -1)
        return;
    // The sign test comes first, so only a non-negative index is cast to size_t.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw std::out_of_range("IntListDelete: index outside the list");
    list.erase(list.begin() + index);
}

int32_t IntListIndexOf(const TIntList &list, int32_t value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

} // namespace Ferrow
