/*
 * Stores the single saved game as ten decimal lines and turns file-system failures into messages
 * for the window. Saving goes through GameDataFolder and SaveGameFile, which writes atomically.
 * Loading goes through LoadGameFile, which checks that the file exists and is small enough before
 * ParseSavedGame reads it. Both top-level calls catch filesystem_error and EFileError and build
 * their report through SaveFailed or LoadFailed. These name the folder as the system gives it,
 * without creating it, and name the reason through GameFileProblem. A loaded game reaches the
 * caller only when its status is lsLoaded.
 */
#include "game/SaveGame.h"

#include "pack/Files.h"
#include "platform/Paths.h"
#include "platform/StrToInt.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// Nine cells, then the side to move.
constexpr std::size_t GameLineCount = 10;

} // namespace

std::string FormatSavedGame(const TSavedGame &game)
{
    std::string text;
    // Each byte is written in decimal: a new game is nine "0" lines and one "1" line, each three
    // bytes with CR LF, 30 in all.
    for (const uint8_t cell : game.Cells)
        text += std::to_string(cell) + "\r\n";
    text += std::to_string(game.CurrentTurn) + "\r\n";
    return text;
}

TLoadResult ParseSavedGame(std::string_view bytes)
{
    const std::vector<std::string> lines = SplitTextLines(DecodeText(bytes, DetectTextEncoding(bytes)));
    // A wrong number of lines is reported as an invalid size, not as invalid content.
    if (lines.size() != GameLineCount)
        return {TLoadStatus::lsInvalidSize, {}};
    std::array<uint8_t, GameLineCount> values{};
    for (std::size_t i = 0; i < GameLineCount; ++i) {
        // The whole parse fails at the first line that is not an integer, before any result is
        // built.
        const std::optional<int32_t> value = TryStrToInt(lines[i], TIntNotation::inDecimal);
        if (!value)
            return {TLoadStatus::lsInvalid, {}};
        // The cast keeps the value modulo 256: 258 loads as 2, and -1 as 255.
        values[i] = static_cast<uint8_t>(*value); // the low byte, as the board stores it
    }
    TLoadResult result{TLoadStatus::lsLoaded, {}};
    std::copy(values.begin(), values.begin() + 9, result.Game.Cells.begin());
    result.Game.CurrentTurn = values[9];
    return result;
}

std::string GameDataFolder()
{
    // Differs from UnmadeDataFolder only in its third argument; this call creates the folder when
    // it is missing.
    return Ferrow::AppDataFolder("Trisk", true, true, Ferrow::TAppDataKind::adkLocal);
}

void SaveGameFile(const std::string &folder, const TSavedGame &game)
{
    WriteFileAtomic(folder + std::string(GameFileName), FormatSavedGame(game));
}

TLoadResult LoadGameFile(const std::string &folder)
{
    const std::string path = folder + std::string(GameFileName);
    std::error_code error;
    // The error_code form keeps an unreachable path from being read as "no file"; such a path is
    // raised as EFileError instead.
    const bool exists = std::filesystem::exists(FsPath(path), error);
    if (error)
        throw EFileError("Cannot access file \"" + NativePath(path) + "\". " + error.message(), error);
    // A missing file gives the same status as a file of the wrong size.
    if (!exists)
        return {TLoadStatus::lsInvalidSize, {}};
    try {
        return ParseSavedGame(ReadFileBytes(path, MaxGameFileBytes));
    } catch (const EFileTooLarge &) {
        return {TLoadStatus::lsInvalidSize, {}};
    }
}

namespace {

// The data folder's stored path, whether or not it can be made.
std::string UnmadeDataFolder()
{
    return Ferrow::AppDataFolder("Trisk", true, false, Ferrow::TAppDataKind::adkLocal);
}

} // namespace

std::string GameDataFolderName()
{
    std::string name = NativePath(UnmadeDataFolder());
    // Named in a sentence, the folder reads better without its last separator.
    if (name.size() > 1 && (name.back() == '/' || name.back() == '\\'))
        name.pop_back();
    return name;
}

TGameText FileProblemText(const std::error_code &Code)
{
    // Mapping to the portable condition lets one errc comparison match the code each system
    // reports.
    const std::error_condition condition = Code.default_error_condition();
    if (condition == std::errc::not_a_directory || condition == std::errc::file_exists)
        return TrText("GameFiles", "A file is in the way");
    if (condition == std::errc::is_a_directory)
        return TrText("GameFiles", "A folder is in the way");
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
        return TrText("GameFiles", "Permission denied");
    if (condition == std::errc::read_only_file_system)
        return TrText("GameFiles", "The disk is read-only");
    if (condition == std::errc::no_space_on_device)
        return TrText("GameFiles", "The disk is full");
    // Any other condition gets this general wording.
    return TrText("GameFiles", "The system refused it");
}

namespace {

// A folder where game.dat should be is named as such: some systems call it
// no more than a refusal.
TGameText GameFileProblem(const std::error_code &code)
{
    std::error_code ignored;
    // Errors from this check are ignored: a failed check counts as "not a folder" and falls back
    // to the code's own text.
    if (std::filesystem::is_directory(FsPath(UnmadeDataFolder() + std::string(GameFileName)), ignored))
        return TrText("GameFiles", "A folder is in the way");
    return FileProblemText(code);
}

TGameFileReport SaveFailed(const std::error_code &code)
{
    // %1 takes the folder name and %2 the reason, giving for example "Could not save the game into
    // <folder>. Permission denied.".
    return {true, TrText("GameFiles", "Save error"),
            TrText("GameFiles", "Could not save the game into %1. %2.")
                .With(PlainText(GameDataFolderName()))
                .With(GameFileProblem(code))};
}

TGameFileReport LoadFailed(const std::error_code &code)
{
    return {true, TrText("GameFiles", "Load error"),
            TrText("GameFiles", "Could not load the game from %1. %2.")
                .With(PlainText(GameDataFolderName()))
                .With(GameFileProblem(code))};
}

} // namespace

TGameFileReport SaveGameToDataFolder(const TSavedGame &game)
{
    // Only these two exception types become reports; any other propagates to the caller.
    try {
        SaveGameFile(GameDataFolder(), game);
    } catch (const std::filesystem::filesystem_error &e) {
        return SaveFailed(e.code());
    } catch (const EFileError &e) {
        return SaveFailed(e.Code());
    }
    return {false, {}, TrText("GameFiles", "Game saved!")};
}

TGameFileReport LoadGameFromDataFolder(TSavedGame &game)
{
    TLoadResult result;
    try {
        result = LoadGameFile(GameDataFolder());
    } catch (const std::filesystem::filesystem_error &e) {
        return LoadFailed(e.code());
    } catch (const EFileError &e) {
        return LoadFailed(e.Code());
    }
    // Both invalid statuses return before the assignment below, so game is written only for
    // lsLoaded.
    switch (result.Status) {
    case TLoadStatus::lsInvalidSize:
        return {true, TrText("GameFiles", "Invalid game load"),
                TrText("GameFiles", "The game save file is of invalid size.")};
    case TLoadStatus::lsInvalid:
        return {true, TrText("GameFiles", "Invalid game load"), TrText("GameFiles", "The game save file is invalid.")};
    case TLoadStatus::lsLoaded:
        break;
    }
    game = result.Game;
    return {false, {}, TrText("GameFiles", "Game loaded!")};
}
