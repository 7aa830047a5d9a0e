#include "game/Game.h"

#include <algorithm>

#include "platform/Sleep.h"

TGame::TGame(TGameServices &services) : FServices(services) {}

TGame::TGame(TGameServices &services, uint32_t seed) : FServices(services), FRandom(seed) {}

void TGame::SetBoardLength(std::size_t length)
{
    Board.resize(length); // new cells are value-initialised: Empty at (0, 0)
}

bool TGame::BoardEmpty() const
{
    return std::all_of(Board.begin(), Board.end(),
                       [](const TCell &cell) { return cell.Content == TContent::Empty; });
}

bool TGame::BoardFull() const
{
    return std::none_of(Board.begin(), Board.end(),
                        [](const TCell &cell) { return cell.Content == TContent::Empty; });
}

void TGame::NewGame()
{
    CurrentTurn = TContent::X;
    GameActive = true;
    for (TCell &cell : Board)
        cell.Content = TContent::Empty;
    FServices.RedrawAll();
}

void TGame::PlayerMove()
{
    if (!GameActive)
        return; // nothing changed, so nothing is repainted

    // The hovered cell comes from the last pointer move; the layout may not
    // have made the cells yet, and a stale index must not reach past them.
    if (IsCellHovered() && HoveredCell >= 0 && static_cast<std::size_t>(HoveredCell) < Board.size()) {
        TCell &cell = Board[static_cast<std::size_t>(HoveredCell)];
        if (cell.Content != TContent::Empty) {
            FServices.ShowNotification("You cannot place on that cell!");
        } else {
            cell.Content = SideOf(CurrentTurn);
            FServices.PlaySoundEffect("click.wav");
            EndTurn();
            // GameFinished is on when this move ended the game, also when
            // "Play again" has already emptied the board: the computer must
            // not open the new game in answer to the old game's last click.
            if (Options.PlayWithPC && !GameFinished)
                ComputerMove();
            // Rebuilt only now, so the player's mark and the answer appear together.
            FServices.RenderBoard();
        }
    }
    FServices.InvalidateBoard();
}

void TGame::ComputerMove()
{
    const TContent side = CurrentTurn;
    const int32_t cell = CalculateBestMove(side, Options.Difficulty);
    if (cell == -1)
        return; // no empty cell: nothing placed, the turn stays
    BlockingSleep(ComputerDelayMs);
    Board[static_cast<std::size_t>(cell)].Content = SideOf(side);
    EndTurn();
}

void TGame::EndTurn()
{
    if (CurrentTurn == TContent::X)
        CurrentTurn = TContent::O;
    else if (CurrentTurn == TContent::O)
        CurrentTurn = TContent::X;
    // Any other value (from a hand-edited saved game) is left as it is.

    GameFinished = false;
    const TContent winner = CheckWinner();
    if (winner != TContent::Empty || BoardFull()) {
        FServices.RedrawAll(); // the last mark must be on the picture behind the dialog
        EndGame(winner);
    }
    FServices.InvalidateBoard();
}

TContent TGame::CheckWinner() const
{
    const int32_t line = WinningLine();
    return line == -1 ? TContent::Empty : ContentAt(WinLines[static_cast<std::size_t>(line)][0]);
}

int32_t TGame::WinningLine() const
{
    if (!HasAllCells())
        return -1;
    for (std::size_t i = 0; i < WinLines.size(); ++i) {
        const auto &line = WinLines[i];
        const TContent first = ContentAt(line[0]);
        if (first != TContent::Empty && ContentAt(line[1]) == first && ContentAt(line[2]) == first) {
            // A line of some other byte (hand-edited save) wins for nobody.
            if (first == TContent::X || first == TContent::O)
                return static_cast<int32_t>(i);
        }
    }
    return -1;
}

std::string EndGameTitle(TContent winner)
{
    switch (winner) {
    case TContent::X:
        return "X has won!";
    case TContent::O:
        return "O has won!";
    default:
        return "It's a Draw!";
    }
}

void TGame::EndGame(TContent winner)
{
    FServices.PlaySoundEffect("win.wav"); // also for a draw
    GameActive = false;
    GameFinished = true;
    const int result = FServices.ShowEndGameDialog(EndGameTitle(winner));
    if (result == TGameServices::PlayAgainResult)
        NewGame();
    else
        FServices.CloseMainWindow();
}
