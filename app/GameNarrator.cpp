#include "app/GameNarrator.h"

#include "app/BoardView.h"
#include "app/GameTexts.h"
#include "app/SettingsTransfer.h"
#include "app/TitleStrip.h"

TGameNarrator::TGameNarrator(const TGame &Game, const TSettings &Settings, TBoardView &Board, TTitleStrip &Strip)
    : FGame(Game), FSettings(Settings), FBoard(Board), FStrip(Strip)
{
}

void TGameNarrator::BoardNews(const TBoardNews &News)
{
    if (!FShown)
        return;
    switch (News.Kind) {
    case TBoardNewsKind::bnPlaced:
        for (const TMove &move : News.Moves)
            FBoard.Announce(MovePhrase(move));
        break;
    case TBoardNewsKind::bnTakenBack: FBoard.Announce(TakenBackPhrase(News.Moves)); break;
    case TBoardNewsKind::bnPutBack: FBoard.Announce(PutBackPhrase(News.Moves)); break;
    case TBoardNewsKind::bnNewGame: FBoard.Announce(NewGamePhrase(FGame.CurrentTurn)); break;
    case TBoardNewsKind::bnLoaded: FBoard.Announce(LoadedPhrase(ContentsOf(FGame.Board), FGame.CurrentTurn)); break;
    }
}

void TGameNarrator::GameEnded(const TGameEnd &End)
{
    FBoard.Announce(EndPhrase(End.Result.Winner, FGame.WinningLine()));
    FBoard.SpeakNow();
}

void TGameNarrator::HintGiven(int32_t Cell)
{
    FBoard.Announce(HintPhrase(Cell));
}

void TGameNarrator::ShowTurn()
{
    const TGameResult players = FGame.ResultOf(TContent::Empty);
    const bool computerToMove =
        FGame.Options.PlayWithPC && players.AgainstComputer && players.ComputerSide == FGame.CurrentTurn;
    const QString turn = TurnText(FGame.CurrentTurn, computerToMove);
    FStrip.SetTurnText(turn);
    FBoard.setAccessibleDescription(FSettings.Fullscreen ? turn : QString());
}
