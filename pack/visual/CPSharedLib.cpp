#include "pack/visual/CPSharedLib.h"

#include <algorithm>

namespace Ferrow {

const std::vector<std::string> PlainStyleNames{"Windows", "Mountain_Mist"};

bool StringInList(const std::string &S, const std::vector<std::string> &List, int LastIndex)
{
    // Never read past the list, whatever index the caller passes.
    const int last = std::min(LastIndex, static_cast<int>(List.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        if (S == List[static_cast<size_t>(i)])
            return true;
    }
    return false;
}

} // namespace Ferrow
