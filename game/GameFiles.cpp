#include "game/Game.h"

// The player's save and load keys: TGame's side of game/SaveGame.h, which
// reads and writes the file without knowing the game.

#include "game/SaveGame.h"

void TGame::SaveGame()
{
    TSavedGame saved;
    for (std::size_t i = 0; i < saved.Cells.size() && i < Board.size(); ++i)
        saved.Cells[i] = static_cast<uint8_t>(Board[i].Content);
    saved.CurrentTurn = static_cast<uint8_t>(CurrentTurn);
    Report(SaveGameToDataFolder(saved));
}

void TGame::LoadGame()
{
    TSavedGame loaded;
    const TGameFileReport report = LoadGameFromDataFolder(loaded);
    if (!report.IsError) {
        if (Board.size() < CellCount)
            SetBoardLength(CellCount);
        for (std::size_t i = 0; i < loaded.Cells.size(); ++i)
            Board[i].Content = static_cast<TContent>(loaded.Cells[i]);
        CurrentTurn = static_cast<TContent>(loaded.CurrentTurn);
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
