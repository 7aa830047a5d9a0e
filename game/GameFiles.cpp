#include "game/Game.h"

// The game's files in the data folder: the player's save and load keys
// (game/SaveGame.h reads and writes the file without knowing the game) and
// the record of results (game/GameRecord.h).

#include "game/SaveGame.h"
#include "platform/TextFile.h"

#include <filesystem>

void TGame::SaveGame()
{
    TSavedGame saved;
    for (std::size_t i = 0; i < saved.Cells.size(); ++i)
        saved.Cells[i] = static_cast<uint8_t>(Board[i].Content);
    saved.CurrentTurn = static_cast<uint8_t>(CurrentTurn);
    Report(SaveGameToDataFolder(saved));
}

void TGame::LoadGame()
{
    TSavedGame loaded;
    const TGameFileReport report = LoadGameFromDataFolder(loaded);
    if (!report.IsError) {
        for (std::size_t i = 0; i < loaded.Cells.size(); ++i)
            Board[i].Content = static_cast<TContent>(loaded.Cells[i]);
        CurrentTurn = static_cast<TContent>(loaded.CurrentTurn);
        // The loaded position is where the moves to take back begin.
        StartHistory();
        FServices.BoardNews({TBoardNewsKind::bnLoaded, {}});
    }
    Report(report);
}

void TGame::Report(const TGameFileReport &report)
{
    if (report.IsError)
        FServices.MakeError(report.Title, report.Text);
    else
        FServices.ShowNotification(report.Text);
}

void TGame::LoadRecord()
{
    TRecordLoad load;
    try {
        load = LoadRecordFile(GameDataFolder());
    } catch (const std::exception &) {
        // No data folder: the record starts empty, and the first count
        // tells the player if it cannot be written either.
        return;
    }
    Record = load.Read.Record;
    FRecordWritable = load.Writable;
    if (!load.Writable)
        FServices.ShowNotification(
            TrText("TGame", "The record could not be read. Results will not be kept this time."));
    else if (load.Read.Status == TRecordStatus::rsPartlyRead)
        FServices.ShowNotification(
            TrText("TGame", "Part of the record could not be read and starts afresh. The old file was kept beside it."));
    else if (load.Read.Status == TRecordStatus::rsUnreadable)
        FServices.ShowNotification(TrText(
            "TGame", "The record could not be read and starts afresh. The old file was kept beside it."));
}

void TGame::CountGame(const TGameResult &result)
{
    Record.Count(result);
    if (!FRecordWritable)
        return;
    try {
        SaveRecordFile(GameDataFolder(), Record);
    } catch (const std::exception &) {
        FServices.ShowNotification(TrText("TGame", "The record could not be saved."));
    }
}

void TGame::ClearRecord()
{
    std::string folder;
    try {
        folder = GameDataFolder();
    } catch (const std::filesystem::filesystem_error &e) {
        // Told as the record's writer tells its failures.
        throw EFileError(e.what(), e.code());
    }
    const TGameRecord cleared;
    SaveRecordFile(folder, cleared);
    Record = cleared;
    // Now a file of ours: counts may be written over it again.
    FRecordWritable = true;
}
