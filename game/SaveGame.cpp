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

constexpr std::size_t GameLineCount = 10;

} // namespace

std::string FormatSavedGame(const TSavedGame &game)
{
    std::string text;
    for (const uint8_t cell : game.Cells)
        text += std::to_string(cell) + "\r\n";
    text += std::to_string(game.CurrentTurn) + "\r\n";
    return text;
}

TLoadResult ParseSavedGame(std::string_view bytes)
{
    const std::vector<std::string> lines = SplitTextLines(DecodeText(bytes, DetectTextEncoding(bytes)));
    if (lines.size() != GameLineCount)
        return {TLoadStatus::lsInvalidSize, {}};
    std::array<uint8_t, GameLineCount> values{};
    for (std::size_t i = 0; i < GameLineCount; ++i) {
        const std::optional<int32_t> value = TryStrToInt(lines[i], TIntNotation::inDecimal);
        if (!value)
            return {TLoadStatus::lsInvalid, {}};
        values[i] = static_cast<uint8_t>(*value); // the low byte, as the board stores it
    }
    TLoadResult result{TLoadStatus::lsLoaded, {}};
    std::copy(values.begin(), values.begin() + 9, result.Game.Cells.begin());
    result.Game.CurrentTurn = values[9];
    return result;
}

std::string GameDataFolder()
{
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
    const bool exists = std::filesystem::exists(FsPath(path), error);
    if (error)
        throw EFileError("Cannot access file \"" + NativePath(path) + "\". " + error.message());
    if (!exists)
        return {TLoadStatus::lsInvalidSize, {}};
    try {
        return ParseSavedGame(ReadFileBytes(path, MaxGameFileBytes));
    } catch (const EFileTooLarge &) {
        return {TLoadStatus::lsInvalidSize, {}};
    }
}

TGameFileReport SaveGameToDataFolder(const TSavedGame &game)
{
    const std::string folder = GameDataFolder();
    try {
        SaveGameFile(folder, game);
    } catch (const EFileError &) {
        return {true, std::string(SaveGameText::SaveErrorTitle), std::string(SaveGameText::SaveError)};
    }
    return {false, {}, std::string(SaveGameText::Saved)};
}

TGameFileReport LoadGameFromDataFolder(TSavedGame &game)
{
    const TLoadResult result = LoadGameFile(GameDataFolder());
    switch (result.Status) {
    case TLoadStatus::lsInvalidSize:
        return {true, std::string(SaveGameText::LoadErrorTitle), std::string(SaveGameText::InvalidSize)};
    case TLoadStatus::lsInvalid:
        return {true, std::string(SaveGameText::LoadErrorTitle), std::string(SaveGameText::Invalid)};
    case TLoadStatus::lsLoaded:
        break;
    }
    game = result.Game;
    return {false, {}, std::string(SaveGameText::Loaded)};
}

