#include "app/GameSession.h"

#include "app/BoardView.h"
#include "app/GameNarrator.h"
#include "app/GameReview.h"
#include "app/GameTexts.h"
#include "app/OutcomeLetters.h"
#include "app/SettingsTransfer.h"
#include "app/TextureSet.h"
#include "dialogs/Error.h"
#include "dialogs/WinUI.h"
#include "game/SaveGame.h"
#include "game/Transcript.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "platform/TextFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <utility>

TGameSession::TGameSession(QWidget &Window, TSettings &Settings)
    : FWindow(Window), FSettings(Settings), FGame(std::make_unique<TGame>(*this, Settings.Player)),
      FSoundPlayer(new TSoundPlayer(&Window))
{
}

TGameSession::~TGameSession() = default;

void TGameSession::Attach(TBoardView &Board, TGameNarrator &Narrator)
{
    FBoard = &Board;
    FNarrator = &Narrator;
}

void TGameSession::AttachLearning(TGameReview &Review, TOutcomeLetters &Outcomes)
{
    FReview = &Review;
    FOutcomes = &Outcomes;
}

void TGameSession::WindowShown()
{
    FShown = true;
    FNarrator->WindowShown();
    if (!FStartupNotice.isEmpty())
        ShowNotification(std::exchange(FStartupNotice, QString()));
}

// ---------------------------------------------------------------------------
// Services

void TGameSession::ShowNotification(const QString &Text)
{
    if (!FShown) {
        FStartupNotice = Text;
        return;
    }
    PlaySoundEffect(QStringLiteral("notif.wav"));
    FBoard->ShowNotification(Text);
}

void TGameSession::ShowNotification(const TGameText &Text)
{
    ShowNotification(Translated(Text));
}

void TGameSession::PlaySoundEffect(const QString &FileName)
{
    if (!FSettings.EnableSoundEffects)
        return;
    FSoundPlayer->PlayAsync(TextureFilePath(QString::fromStdString(FSettings.TexturesFolder), FileName));
}

void TGameSession::PlaySoundEffect(const std::string &FileName)
{
    PlaySoundEffect(QString::fromStdString(FileName));
}

void TGameSession::RedrawAll()
{
    FBoard->RedrawAll();
    FNarrator->ShowTurn();
}

void TGameSession::RenderBoard()
{
    FBoard->RenderBoard();
    FNarrator->ShowTurn();
}

void TGameSession::InvalidateBoard()
{
    FBoard->update();
}

// A fresh dialog for each report, freed however the call ends; the closing
// sound only once it has closed. It may open over another modal dialog (the
// settings dialog reports its texture failures so).
void TGameSession::MakeError(const QString &Title, const QString &Text)
{
    const auto form = std::make_unique<TErrorForm>(&FWindow);
    form->OpenError(Title, Text);
    PlaySoundEffect(QStringLiteral("close_menu.wav"));
}

void TGameSession::MakeError(const TGameText &Title, const TGameText &Text)
{
    MakeError(Translated(Title), Translated(Text));
}

void TGameSession::BoardNews(const TBoardNews &News)
{
    // A move, or moves taken back or put back, end the hint's mark: it
    // advised on a board that is no longer there.
    if (News.Kind == TBoardNewsKind::bnPlaced || News.Kind == TBoardNewsKind::bnTakenBack ||
        News.Kind == TBoardNewsKind::bnPutBack)
        FBoard->EndHighlight();
    FNarrator->BoardNews(News);
}

// The answer is the dialog's modal result: 1 "Play again", 8 "Close",
// Ctrl+Z's take-back, and for a dialog closed any other way a result the
// game takes as "Close". With animations on, the board with its winning
// line is shown for a moment first: the dialog covers most of it.
// "Review" is not an answer: the review runs until it is left, then the
// dialog asks again as it was. The window closed meanwhile is "Close".
int TGameSession::ShowEndGameDialog(const TGameEnd &End)
{
    FNarrator->GameEnded(End);
    if (FSettings.EnableAnimations) {
        FBoard->repaint();
        ModalPause(EndOfGamePauseMs);
    }
    for (bool reviewed = false;; reviewed = true) {
        const int result = RunEndGameDialog(End, reviewed);
        if (result != mrReview)
            return result;
        FReview->Open(End.Review, TReviewFrom::rfDialog);
        if (FReview->RunUntilLeft()) {
            FClosedInReview = true;
            return CloseResult;
        }
    }
}

int TGameSession::RunEndGameDialog(const TGameEnd &End, bool FocusReview)
{
    const auto form = std::make_unique<TWinForm>(&FWindow);
    // A task switcher shows the window's title: the heading, as the dialog
    // is named.
    const QString heading = Translated(EndGameTitle(End.Result.Winner));
    form->WinTitle->SetCaption(heading);
    form->SetCaption(heading);
    const QString summary = ReviewSummaryLine(SummariseReview(End.Review, End.Result), End.Result.AgainstComputer);
    form->ReviewLine->SetCaption(summary);
    form->ReviewLine->setAccessibleName(SpokenReviewSummary(summary));
    form->RecordLine->SetCaption(::RecordLine(End.Record, End.Result));
    form->RecordLine->setAccessibleName(SpokenRecordLine(End.Record, End.Result));
    form->TurningLine->SetCaption(::TurningLine(End.Turn));
    if (FocusReview) {
        // Once shown, after the dialog has put the focus on its first button.
        QTimer::singleShot(0, form.get(), [button = form->CButton3] { button->setFocus(); });
    }
    return form->ShowModal();
}

void TGameSession::CloseMainWindow()
{
    if (std::exchange(FClosedInReview, false))
        return;
    FWindow.close();
}

// ---------------------------------------------------------------------------
// The player's actions

void TGameSession::NewGame()
{
    FGame->NewGame();
}

// Against the computer, a move asked of it on the player's own turn is
// made for the player, who then plays the other side: the player is told.
void TGameSession::ComputerMove()
{
    if (!FGame->GameActive) {
        ShowNotification(tr("This game is over: n starts a new one."));
        return;
    }
    const TContent side = FGame->CurrentTurn;
    const std::size_t placed = FGame->Moves().size();
    const bool forPlayer = FGame->Options.PlayWithPC && side != ComputerSide();
    FGame->ComputerMove();
    RedrawAll();
    if (!forPlayer || FGame->Moves().size() == placed)
        return;
    // In the banner, unless it holds the computer's explanation, which the
    // player reads there; a screen reader hears it either way.
    if (FGame->Options.ShowCalculations)
        FNarrator->PlayedForPlayer(side);
    else
        ShowNotification(PlayedForYouPhrase(side));
}

TContent TGameSession::ComputerSide() const
{
    // Until the computer has moved in this game, the player has begun
    // with X.
    const TGameResult players = FGame->ResultOf(TContent::Empty);
    return players.AgainstComputer ? players.ComputerSide : TContent::O;
}

void TGameSession::GiveHint()
{
    if (!FGame->Options.EnableHints) {
        ShowNotification(tr("Hints are disabled."));
        return;
    }
    const int posted = FBoard->Banner().Posted();
    const int32_t cell = FGame->CalculateBestMove(FGame->CurrentTurn, TGame::HardestLevel, TChoicePurpose::cpHint);
    // With the computer's calculations shown the hint comes with its
    // explanation, and the mark stays while that is read.
    FBoard->ShowHighlight(cell, FBoard->Banner().Posted() != posted);
    FNarrator->HintGiven(cell);
}

void TGameSession::TakeBack()
{
    FGame->TakeBack();
}

void TGameSession::PutBack()
{
    FGame->PutBack();
}

// The game core reads and writes the file and tells the player how it went;
// what it does not expect (a data folder that cannot be made, a file locked
// by another program) is shown with its own text in the platform's error
// report, and the game goes on unchanged.
void TGameSession::SaveGame()
{
    try {
        FGame->SaveGame();
    } catch (const std::exception &e) {
        ShowException(e);
    }
}

void TGameSession::LoadGame()
{
    try {
        FGame->LoadGame();
    } catch (const std::exception &e) {
        ShowException(e);
    }
    RedrawAll();
}

void TGameSession::SwitchOpponent()
{
    FGame->Options.PlayWithPC = !FGame->Options.PlayWithPC;
    FNarrator->ShowTurn();
}

void TGameSession::StepDifficulty()
{
    TPlayerOptions &options = FGame->Options;
    options.Difficulty = NextDifficulty(options.Difficulty);
    ShowNotification(tr("Set difficulty to %1").arg(DifficultyName(options.Difficulty)));
}

bool TGameSession::AnimationsEnabled() const
{
    return FSettings.EnableAnimations;
}

const TGameRecord &TGameSession::Record() const
{
    return FGame->Record;
}

// ---------------------------------------------------------------------------
// Learning from the game

void TGameSession::OpenReview()
{
    FReview->Open(FGame->Review(), TReviewFrom::rfGame);
}

void TGameSession::ToggleOutcomes()
{
    if (!FGame->Options.EnableHints) {
        ShowNotification(tr("Hints are disabled."));
        return;
    }
    FOutcomes->Toggle();
    RedrawAll();
    FBoard->Announce(FOutcomes->On() ? tr("Outcomes shown") : tr("Outcomes hidden"));
}

void TGameSession::CopyGame()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(FGame->Transcript()));
    ShowNotification(tr("Game copied."));
}

void TGameSession::PasteGame()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Every character takes a byte at least: a longer text is no game, and
    // is not copied again to find that out.
    TPasteResult pasted = TPasteResult::prNoGame;
    if (static_cast<std::size_t>(text.size()) <= MaxTranscriptBytes)
        pasted = FGame->PasteGame(text.toStdString());
    switch (pasted) {
    case TPasteResult::prNoGame: ShowNotification(tr("The clipboard holds no Trisk game.")); break;
    case TPasteResult::prPlaying: ShowNotification(tr("Game pasted.")); break;
    case TPasteResult::prFinished: FReview->Open(FGame->Review(), TReviewFrom::rfGame); break;
    }
}

bool TGameSession::ClearRecord()
{
    try {
        FGame->ClearRecord();
        return true;
    } catch (const EFileError &e) {
        MakeError(tr("Record error"), tr("Could not clear the record in %1. %2.")
                                          .arg(QString::fromStdString(GameDataFolderName()),
                                               Translated(FileProblemText(e.Code()))));
        return false;
    }
}
