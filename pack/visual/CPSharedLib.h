#pragma once
// Small shared pieces of the control pack.

#include <string>
#include <vector>

namespace Ferrow {

// The visual styles under which a button takes its surround colour from its form.
extern const std::vector<std::string> PlainStyleNames;

// True when S equals one of List[0..LastIndex] exactly (case and length).
// A LastIndex below 0 gives False; one past the list's end is cut to its end.
bool StringInList(const std::string &S, const std::vector<std::string> &List, int LastIndex);

} // namespace Ferrow
