#pragma once
// UTF-8 <-> UTF-16 for the system's wide-character functions (Windows only):
// the program keeps its text in UTF-8 and converts at the system's door.
// Text that is not valid UTF-8 or UTF-16 comes out with the system's
// replacement characters; nothing is raised.

#ifdef _WIN32
#include <string>
#include <string_view>

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
#endif
