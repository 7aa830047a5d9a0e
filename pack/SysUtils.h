#pragma once
// System facts the program asks for: the system drive, the system's version,
// the user's name and the command line. Standard library only.

#include <string>
#include <string_view>
#include <vector>

namespace Ferrow {

// ExpandEnvironmentNames("%SYSTEMDRIVE%"): a drive such as "C:" on Windows;
// where the variable is not set the token comes back as written.
std::string SystemDriveName();

// The operating system's major version plus its minor version / 10 (6.1,
// 10.0). Elsewhere than on Windows, the kernel's version read the same way.
float WindowsVersion();

// The signed-in user's account name. Raises std::system_error when the
// system cannot tell.
std::string CurrentUserName();

// Hands the process's arguments to CommandParam; main() calls it first thing.
void SetCommandLine(int argc, const char *const *argv);

// The number of parameters after the program's path.
int ParamCount();

// Parameter Index of the command line, 0 being the program's path (given as
// it is), with a leading "/" turned into "-" so that "/debug" and "-debug"
// mean the same. The case of the letters is kept. An index out of range
// gives "".
std::string CommandParam(int Index);

} // namespace Ferrow
