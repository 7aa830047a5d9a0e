#pragma once
// The per-user data folder in which the game keeps settings.ini and game.dat,
// and the expansion of %NAME% and "shell:" names in paths. Standard library
// only (the game core uses it). Paths are in the program's stored form, with
// backslashes; platform/Paths.h makes them native.

#include <string>
#include <string_view>

namespace Ferrow {

// The root of the data folder.
enum class TAppDataKind {
    adkLocal,    // Windows: %LOCALAPPDATA%;  elsewhere: $XDG_DATA_HOME or ~/.local/share
    adkRoaming,  // Windows: %APPDATA%;       elsewhere: $XDG_CONFIG_HOME or ~/.config
    adkLocalLow  // Windows: ...\AppData\LocalLow; elsewhere: as adkLocal
};

// The maker's folder, which holds one folder per program.
inline constexpr std::string_view MakerFolderName = "FerrowSoftware\\";

// Root + ("FerrowSoftware\" when InMakerFolder) + SubFolder + "\". With
// CreateFolders, each folder that is missing is created with its parents.
// Folder creation failures raise std::filesystem::filesystem_error.
std::string AppDataFolder(std::string_view SubFolder, bool InMakerFolder, bool CreateFolders, TAppDataKind Kind);

// ExpandEnvironmentNames(ExpandShellFolders(Text)).
std::string ExpandPathVariables(std::string_view Text);

// Each %NAME% whose environment variable is set and not empty is replaced by
// its value; other tokens stay as written.
std::string ExpandEnvironmentNames(std::string_view Text);

// Each "shell:" folder name replaced by the folder the system registers for
// it. Only Windows keeps such a list; elsewhere the text comes back unchanged.
std::string ExpandShellFolders(std::string_view Text);

} // namespace Ferrow
