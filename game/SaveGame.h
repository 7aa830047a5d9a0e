#pragma once
// The one saved game, "game.dat" in the data folder: ten lines, each a
// decimal number ended by CR LF: the contents of cells 0 to 8 (0 empty, 1 X,
// 2 O), then the side to move. A new game with X to move is 30 bytes.
//
// A save replaces the old file in one step (temporary file, then rename), so
// a failed or interrupted save leaves the previous game whole. A load checks
// all ten lines before it hands anything back, so a bad file changes nothing.
// Standard library only.

#include <array>
#include <cstddef>
#include <cstdint>
#include "game/GameText.h"

#include <string>
#include <string_view>
#include <system_error>

// What game.dat holds: the cells' contents and the side to move, each one
// byte as the board stores them (a file may hold other values than 0, 1, 2;
// they are loaded as they are).
struct TSavedGame {
    std::array<uint8_t, 9> Cells{};
    uint8_t CurrentTurn = 1;

    friend bool operator==(const TSavedGame &, const TSavedGame &) = default;
};

enum class TLoadStatus {
    lsLoaded,      // Game holds the file's position
    lsInvalidSize, // no file, not ten lines, or far too big to be a saved game
    lsInvalid      // ten lines, but one is not an integer
};

struct TLoadResult {
    TLoadStatus Status = TLoadStatus::lsInvalidSize;
    TSavedGame Game; // meaningful only when Status is lsLoaded
};

inline constexpr std::string_view GameFileName = "game.dat";

// A saved game is about 30 bytes; a file many times that size is refused as
// being of invalid size without being read into memory.
inline constexpr std::size_t MaxGameFileBytes = 64 * 1024;

// The file's bytes for a position.
std::string FormatSavedGame(const TSavedGame &game);

// A position from a file's bytes (byte-order mark honoured; CR LF, CR or LF
// end a line). Each line is an optional sign and decimal digits within 32
// bits, of which the low byte is kept.
TLoadResult ParseSavedGame(std::string_view bytes);

// The data folder both files live in, created when missing:
// AppDataFolder("Trisk", true, true, adkLocal). Raises what that raises.
std::string GameDataFolder();

// The same folder as the system names it, without making it: what an error
// dialog names when the folder cannot be made or written.
std::string GameDataFolderName();

// Why a file or folder could not be used, in plain words: "A file is in the
// way", "Permission denied", ...
TGameText FileProblemText(const std::error_code &Code);

// Writes folder + "game.dat" atomically. Raises EFileError when it cannot.
void SaveGameFile(const std::string &folder, const TSavedGame &game);

// Reads folder + "game.dat". A missing or oversized file is lsInvalidSize.
// Raises EFileError when an existing file cannot be opened or read.
TLoadResult LoadGameFile(const std::string &folder);

// The outcome of the player's save or load key, as the window shows it: a
// banner for success, the error dialog otherwise.
struct TGameFileReport {
    bool IsError = false;
    TGameText Title; // the error dialog's title; empty for a banner
    TGameText Text;
};

// Saves the position to the data folder. A data folder that cannot be made
// or written, or a file that cannot be written, is reported with the folder
// and the reason; the old file stays as it was.
TGameFileReport SaveGameToDataFolder(const TSavedGame &game);

// Loads the data folder's game into game only when the whole file is valid.
// A data folder that cannot be made, or a file that cannot be read, is
// reported with the folder and the reason.
TGameFileReport LoadGameFromDataFolder(TSavedGame &game);
