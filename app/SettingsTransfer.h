#pragma once
// The settings kept between runs in settings.ini, in the data folder: one
// record with every option and its default, read once at start-up and written
// at every close request. The window holds the record; the game core owns
// its part (the player options) while the program runs and hands it back for
// writing; the settings dialog changes its options in the record through the
// window. Standard library only, so the settings format builds and is tested
// without Qt.

#include "game/Game.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the window stood, in windowed mode, when it was last closed: its
// client area's left, top, width and height in desktop pixels.
struct TWindowBounds {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    friend bool operator==(const TWindowBounds &, const TWindowBounds &) = default;
};

// Every option, with its value at start-up, which is also the default for a
// key that is missing from the file.
struct TSettings {
    // The textures folder the program starts with and the settings dialog's
    // reset goes back to, as it is stored (relative to the current folder).
    static constexpr std::string_view DefaultTexturesFolder = ".\\Assets";

    bool Fullscreen = false;
    // Whatever moves or changes size moves (the menu's fold, a pressed
    // button's shrink, a check box's tick, the pause on the winning line).
    bool EnableAnimations = true;
    bool EnableSoundEffects = true;
    std::string TexturesFolder{DefaultTexturesFolder};
    // The game core's part: opponent, hints, calculations, difficulty (the
    // low byte of what the file holds; not range-checked).
    TPlayerOptions Player;
    // Absent until a window has been closed, or when the file holds anything
    // but four integers. Whether the bounds still fit the screens is the
    // window's to judge.
    std::optional<TWindowBounds> WindowBounds;
    // The player set EnableAnimations in the settings dialog: their choice
    // holds, and the desktop's wish for less motion no longer sets it.
    bool AnimationsChosen = false;

    friend bool operator==(const TSettings &, const TSettings &) = default;
};

inline constexpr std::string_view SettingsFileName = "settings.ini";

// The settings file's path: the data folder (created when missing) and
// "settings.ini".
std::string SettingsFilePath();

// One key of the file, as the table of keys lists it.
struct TSettingsKey {
    std::string_view Section;
    std::string_view Name;
};

// Every key of the file, in the order they are read and written: "Fullscreen"
// of "Application", the seven keys of "Options", then the window's bounds,
// again in "Application" ("Window Left", "Window Top", "Window Width",
// "Window Height"), which a new file gets right after "Fullscreen", and
// "Animations Chosen" of "Options", which a file gets after "Difficulty".
std::vector<TSettingsKey> SettingsKeys();

// Load = true reads the file into settings; Load = false writes settings into
// the file, keeping every other line of it. Both visit the one table of keys.
// A key that is missing, or not an integer where one is expected, leaves its
// option as it is; the four bounds count only together. Bounds that are
// absent are not written, so a file keeps what it had. The file is read
// once and written once, in one atomic step.
//
// "Animations Chosen" is 1 once the player has set "Enable Animations". A
// file that lacks it was written before it existed, where an off could only
// be the player's: it reads as chosen exactly when "Enable Animations" is 0.
// So it is written whenever that rule would read the file wrong: when
// chosen, and when an off that merely follows the desktop is written.
//
// Fullscreen is not assigned when reading: once the whole file has been
// read, a "1" calls toggleFullscreen, which switches the window's mode and
// with it settings.Fullscreen.
//
// Raises what finding the folder or reading and writing the file raises
// (EIniFileException, std::filesystem::filesystem_error); a failure leaves
// settings as they were.
void TransferSettings(bool Load, TSettings &settings, const std::function<void()> &toggleFullscreen);

// The same on a given file, for callers that keep it elsewhere.
void TransferSettings(bool Load, TSettings &settings, const std::function<void()> &toggleFullscreen,
                      const std::string &fileName);
