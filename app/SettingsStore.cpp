#include "app/SettingsStore.h"

#include "app/GameTexts.h"
#include "game/SaveGame.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace {

// What the system said of a file or folder that could not be used, when the
// failure was one.
std::optional<std::error_code> FileErrorCode(const std::exception &Error)
{
    if (const auto *folder = dynamic_cast<const std::filesystem::filesystem_error *>(&Error))
        return folder->code();
    if (const auto *ini = dynamic_cast<const EIniFileException *>(&Error); ini != nullptr && ini->Code())
        return ini->Code();
    if (const auto *file = dynamic_cast<const EFileError *>(&Error); file != nullptr && file->Code())
        return file->Code();
    return std::nullopt;
}

QString FromStd(const std::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

TSettingsStore::TSettingsStore(TReport MakeError) : FMakeError(std::move(MakeError)) {}

void TSettingsStore::TransferSettings(bool Load, const std::function<void()> &ToggleFullscreen)
{
    ::TransferSettings(Load, FSettings, ToggleFullscreen);
}

void TSettingsStore::Load(const std::function<void()> &ToggleFullscreen)
{
    try {
        TransferSettings(true, ToggleFullscreen);
    } catch (const std::exception &Error) {
        // The folder and the reason, when the data folder is what failed.
        const std::optional<std::error_code> code = FileErrorCode(Error);
        FMakeError(tr("Settings error"), code ? tr("The app settings could not be loaded from %1. %2.")
                                                    .arg(FromStd(GameDataFolderName()), Translated(FileProblemText(*code)))
                                              : tr("The app settings could not be loaded."));
    }
}

// A close request whose settings cannot be written is told once and goes
// on all the same: refusing would leave a player whose data folder is not
// writable with no way to quit.
void TSettingsStore::Save()
{
    try {
        TransferSettings(false);
    } catch (const std::exception &Error) {
        const std::optional<std::error_code> code = FileErrorCode(Error);
        FMakeError(tr("Settings error"), code ? tr("The app settings could not be saved into %1. %2.")
                                                    .arg(FromStd(GameDataFolderName()), Translated(FileProblemText(*code)))
                                              : tr("The app settings could not be saved."));
    }
}

void TSettingsStore::FollowMotionWish(TWish ReducedMotion)
{
    if (!FSettings.AnimationsChosen)
        FSettings.EnableAnimations = ReducedMotion != TWish::Yes;
}
