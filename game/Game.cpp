#include "game/Game.h"

#include <algorithm>

#include "game/Transcript.h"
#include "platform/Sleep.h"

namespace {

// The side to move after Side has moved: X and O alternate; any other value
// (from a hand-edited saved game) stays as it is.
TContent NextTurn(TContent side)
{
    if (side == TContent::X)
        return TContent::O;
    if (side == TContent::O)
        return TContent::X;
    return side;
}

} // namespace

TGame::TGame(TGameServices &services) : FServices(services) {}

TGame::TGame(TGameServices &services, uint32_t seed) : FServices(services), FRandom(seed) {}

TGame::TGame(TGameServices &services, TPlayerOptions &options) : Options(options), FServices(services) {}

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
    StartHistory();
    FServices.BoardNews({TBoardNewsKind::bnNewGame, {}});
    FServices.RedrawAll();
}

void TGame::PlayerMove(int32_t Cell)
{
    if (!GameActive)
        return; // nothing changed, so nothing is repainted

    if (IsCell(Cell)) {
        if (ContentAt(Cell) != TContent::Empty) {
            FServices.ShowNotification(TrText("TGame", "You cannot place on that cell!"));
        } else {
            Place(Cell, CurrentTurn, false);
            FServices.PlaySoundEffect("click.wav");
            EndTurn();
            // GameFinished is on when this move ended the game, also when
            // "Play again" has already emptied the board, or a take-back in
            // the end-of-game dialog has given the player the move again:
            // the computer must not answer the old game's last move.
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
    Place(cell, side, true);
    EndTurn();
}

void TGame::EndTurn()
{
    CurrentTurn = NextTurn(CurrentTurn);
    GameFinished = false;
    if (BoardFinished()) {
        FServices.RedrawAll(); // the last mark must be on the picture behind the dialog
        EndGame(CheckWinner());
    }
    FServices.InvalidateBoard();
}

TContent TGame::CheckWinner() const
{
    return WinnerOf(ContentsOf(Board));
}

int32_t TGame::WinningLine() const
{
    return WinningLineOf(ContentsOf(Board));
}

TGameText EndGameTitle(TContent winner)
{
    switch (winner) {
    case TContent::X:
        return TrText("TGame", "X has won!");
    case TContent::O:
        return TrText("TGame", "O has won!");
    default:
        return TrText("TGame", "It's a Draw!");
    }
}

void TGame::EndGame(TContent winner)
{
    FServices.PlaySoundEffect("win.wav"); // also for a draw
    GameActive = false;
    GameFinished = true;

    TGameEnd end;
    end.Result = ResultOf(winner);
    end.Record = Record;
    if (FCountable)
        end.Record.Count(end.Result);
    end.Review = Review();
    end.Turn = FindTurningMove(end.Review, end.Result);
    const int result = FServices.ShowEndGameDialog(end);

    // Taken back, the game goes on and is not counted. GameFinished stays
    // on: the computer must not answer the move the player has just had
    // taken back.
    if (result == TGameServices::TakeBackResult) {
        TakeBack();
        return;
    }
    if (FCountable)
        CountGame(end.Result);
    if (result == TGameServices::PlayAgainResult)
        NewGame();
    else
        FServices.CloseMainWindow();
}

// ---------------------------------------------------------------------------
// Moves of this game

void TGame::Place(int32_t cell, TContent side, bool byComputer)
{
    Board[static_cast<std::size_t>(cell)].Content = SideOf(side);
    FMoves.resize(FPlaced);
    FMoves.push_back(TMove{side, cell, byComputer, byComputer ? Options.Difficulty : uint8_t{0}});
    FPlaced = FMoves.size();
    FTakeBacks.clear();
    FServices.BoardNews({TBoardNewsKind::bnPlaced, {FMoves.back()}});
}

void TGame::StartHistory()
{
    FStart = ContentsOf(Board);
    FMoves.clear();
    FPlaced = 0;
    FTakeBacks.clear();
    FCountable = true;
}

std::vector<TMove> TGame::Moves() const
{
    return {FMoves.begin(), FMoves.begin() + static_cast<std::ptrdiff_t>(FPlaced)};
}

void TGame::TakeBack()
{
    if (!CanTakeBack()) {
        FServices.ShowNotification(TrText("TGame", "Nothing to take back."));
        return;
    }
    // Against the computer its reply goes, and the player's move with it.
    std::size_t from = FPlaced - 1;
    if (Options.PlayWithPC) {
        from = FPlaced;
        while (from > 0 && FMoves[from - 1].ByComputer)
            --from;
        if (from > 0)
            --from;
    }
    FTakeBacks.push_back(FPlaced - from);
    TBoardNews news{TBoardNewsKind::bnTakenBack, {}};
    while (FPlaced > from) {
        const TMove &move = FMoves[--FPlaced];
        Board[static_cast<std::size_t>(move.Cell)].Content = TContent::Empty;
        CurrentTurn = move.Side;
        news.Moves.push_back(move);
    }
    GameActive = true;
    HighlightedCell = -1;
    FServices.BoardNews(news);
    FServices.RedrawAll();
}

void TGame::PutBack()
{
    if (!CanPutBack()) {
        FServices.ShowNotification(TrText("TGame", "Nothing to put back."));
        return;
    }
    const std::size_t count = FTakeBacks.back();
    FTakeBacks.pop_back();
    TBoardNews news{TBoardNewsKind::bnPutBack, {}};
    for (std::size_t i = 0; i < count; ++i) {
        const TMove &move = FMoves[FPlaced++];
        Board[static_cast<std::size_t>(move.Cell)].Content = SideOf(move.Side);
        CurrentTurn = NextTurn(move.Side);
        news.Moves.push_back(move);
    }
    GameActive = true;
    GameFinished = false;
    HighlightedCell = -1;
    FServices.BoardNews(news);
    FServices.RedrawAll();
    // The moves put back may be the ones that ended the game.
    if (BoardFinished())
        EndGame(CheckWinner());
}

// ---------------------------------------------------------------------------
// The end of a game

TGameResult TGame::ResultOf(TContent winner) const
{
    TGameResult result;
    result.Winner = winner;
    for (std::size_t i = FPlaced; i > 0; --i) {
        const TMove &move = FMoves[i - 1];
        if (move.ByComputer && SideOf(move.Side) != TContent::Empty) {
            result.AgainstComputer = true;
            result.ComputerSide = move.Side;
            result.Level = std::min(move.Level, HardestLevel);
            break;
        }
    }
    return result;
}

bool TGame::BoardFinished() const
{
    return CheckWinner() != TContent::Empty || BoardFull();
}

// ---------------------------------------------------------------------------
// Learning from the game

TReview TGame::Review()
{
    return ReviewGame(FEvaluator, FStart, Moves());
}

TCellOutcomes TGame::CellOutcomes()
{
    return ::CellOutcomes(FEvaluator, ContentsOf(Board), CurrentTurn);
}

// ---------------------------------------------------------------------------
// The game as text

std::string TGame::Transcript() const
{
    return FormatTranscript(FStart, Moves(), CurrentTurn);
}

TPasteResult TGame::PasteGame(std::string_view text)
{
    const std::optional<std::vector<TMove>> moves = ParseTranscript(text);
    if (!moves)
        return TPasteResult::prNoGame;
    for (TCell &cell : Board)
        cell.Content = TContent::Empty;
    StartHistory();
    FCountable = false;
    CurrentTurn = TContent::X;
    for (const TMove &move : *moves) {
        Board[static_cast<std::size_t>(move.Cell)].Content = move.Side;
        CurrentTurn = NextTurn(move.Side);
    }
    FMoves = *moves;
    FPlaced = FMoves.size();
    // A finished game stands as its end-of-game dialog would find it, but
    // no dialog opens: it was not played here.
    const bool finished = BoardFinished();
    GameActive = !finished;
    GameFinished = finished;
    FServices.BoardNews({TBoardNewsKind::bnLoaded, {}});
    FServices.RedrawAll();
    return finished ? TPasteResult::prFinished : TPasteResult::prPlaying;
}
