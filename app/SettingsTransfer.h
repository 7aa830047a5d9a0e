#pragma once
// The eight settings kept between runs in settings.ini, in the data folder.
// They are read once at start-up and written at every close request; in
// between they live in the window's variables. Standard library only, so the
// settings format builds and is tested without Qt.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The variables the file fills, with their values at start-up, which are
// also the defaults for keys that are missing.
struct TSettings {
    bool Fullscreen = false;
    bool EnableAnimations = true;
    bool EnableSoundEffects = true;
    std::string TexturesFolder = ".\\Assets";
    bool PlayWithPC = true;
    bool EnableHints = true;
    bool ShowCalculations = false;
    uint8_t Difficulty = 3; // the low byte of what the file holds; not range-checked

    friend bool operator==(const TSettings &, const TSettings &) = default;
};

inline constexpr std::string_view SettingsFileName = "settings.ini";

// What the window shows when reading fails.
namespace SettingsText {
inline constexpr std::string_view LoadErrorTitle = "Settings error";
inline constexpr std::string_view LoadError = "The app settings could not be loaded.";
} // namespace SettingsText

// The settings file's path: the data folder (created when missing) and
// "settings.ini".
std::string SettingsFilePath();

// Load = true reads the file into settings; Load = false writes settings into
// the file, keeping every other line of it. Both use the same keys in the
// same order. A key that is missing, or not an integer where one is expected,
// leaves its variable as it is.
//
// Fullscreen is not assigned when reading: a "1" calls toggleFullscreen,
// which switches the window's mode and with it settings.Fullscreen.
//
// Raises what finding the folder or reading and writing the file raises
// (EIniFileException, std::filesystem::filesystem_error); settings read
// before a failure keep their new values.
void TransferSettings(bool Load, TSettings &settings, const std::function<void()> &toggleFullscreen);

// The same on a given file, for callers that keep it elsewhere.
void TransferSettings(bool Load, TSettings &settings, const std::function<void()> &toggleFullscreen,
                      const std::string &fileName);
