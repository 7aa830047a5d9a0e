/*
 * Turns the game's events into phrases the board view announces, and puts the turn text on the
 * title strip and, in full screen, on the board too. Board news is told only after WindowShown;
 * GameEnded, HintGiven and PlayedForPlayer announce at any time.
 */
#include "app/GameNarrator.h"

#include "app/BoardView.h"
#include "app/GameTexts.h"
#include "app/SettingsTransfer.h"
#include "app/TitleStrip.h"

TGameNarrator::TGameNarrator(const TGame &Game, const TSettings &Settings, TBoardView &Board, TTitleStrip &Strip)
    : FGame(Game), FSettings(Settings), FBoard(Board), FStrip(Strip)
{
}

void TGameNarrator::WindowShown()
{
    FShown = true;
    FBoard.Announce(NewGamePhrase(FGame.CurrentTurn));
    FBoard.Announce(SidesPhrase(FGame.Options.PlayWithPC));
}

void TGameNarrator::BoardNews(const TBoardNews &News)
{
    // News before the window shows is dropped; WindowShown then tells the new game and the sides
    // instead.
    if (!FShown)
        return;
    switch (News.Kind) {
    case TBoardNewsKind::bnPlaced:
        // Every move in the news is told in turn, the computer's worded apart from the player's.
        for (const TMove &move : News.Moves)
            FBoard.Announce(move.ByComputer ? ComputerMovePhrase(move) : MovePhrase(move));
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
    // Spoken at once rather than queued, so it is heard before the dialog that follows.
    FBoard.SpeakNow();
}

void TGameNarrator::HintGiven(int32_t Cell)
{
    FBoard.Announce(HintPhrase(Cell));
}

void TGameNarrator::PlayedForPlayer(TContent Side)
{
    FBoard.Announce(PlayedForYouPhrase(Side));
}

QString TGameNarrator::TurnNow() const
{
    // A finished board is over until the next game or load, whatever side
    // the turn has passed to.
    const TContent winner = FGame.CheckWinner();
    if (winner != TContent::Empty || FGame.BoardFull())
        return GameOverText(winner);
    // Asked with no winner, only to learn whether the computer plays and which side it has.
    const TGameResult players = FGame.ResultOf(TContent::Empty);
    const bool computerToMove =
        FGame.Options.PlayWithPC && players.AgainstComputer && players.ComputerSide == FGame.CurrentTurn;
    return TurnText(FGame.CurrentTurn, computerToMove);
}

void TGameNarrator::ShowTurn()
{
    const QString turn = TurnNow();
    FStrip.SetTurnText(turn);
    // In full screen the strip is mostly hidden: the board shows it.
    const QString onBoard = FSettings.Fullscreen ? turn : QString();
    FBoard.setAccessibleDescription(onBoard);
    FBoard.ShowTurnText(onBoard);
}
