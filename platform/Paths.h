#pragma once
// Paths are kept in the program's own form, with backslashes (".\Assets",
// "FerrowSoftware\"), so that what lands in settings.ini reads the same on
// every system. They become native only at the last moment, right before the
// file system is touched, through NativePath. Standard library only.

#include <filesystem>
#include <string>
#include <string_view>

// The stored path as the running system spells it: on Windows unchanged, on
// other systems every backslash becomes a slash (".\Assets" -> "./Assets").
std::string NativePath(std::string_view stored);

// The reverse, for paths that come from the system (a home folder, a picked
// folder) and are kept beside the program's own: slashes become backslashes.
std::string StoredPath(std::string_view native);

// The stored path as a file-system path object (native separators, the text
// taken as UTF-8 on every system), for code that uses std::filesystem.
std::filesystem::path FsPath(std::string_view stored);
