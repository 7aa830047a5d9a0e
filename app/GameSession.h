#pragma once
// The game as the window plays it: the game core, and the services it calls
// back through (the banner, the sounds, the board's picture, the error
// dialog, the end of a game), and what the player's actions ask of it.
//
// The end of a game shows the finished board with its winning line for a
// moment, then the end-of-game dialog. The moment is a pause of the message
// loop, not of the program: the window repaints and answers screen readers
// while the player's input waits, as it would behind a blocking wait.

#include "app/ButtonBar.h"
#include "game/Game.h"
#include "game/GameServices.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <string>

class QWidget;
class TBoardView;
class TGameNarrator;
class TGameReview;
class TOutcomeLetters;
class TWinForm;
class TSoundPlayer;
struct TSettings;

class TGameSession : public TGameServices, public TButtonBarHost {
    Q_DECLARE_TR_FUNCTIONS(TGameSession)

public:
    // How long the finished board shows before the end-of-game dialog
    // covers it, with animations on.
    static constexpr int EndOfGamePauseMs = 600;

    // Window owns the dialogs and is closed when the game asks; Settings
    // holds the options the game plays by. Both outlive the session.
    TGameSession(QWidget &Window, TSettings &Settings);
    ~TGameSession() override;

    // The parts the game is shown and told through, made after the game
    // because they show it; they outlive the session.
    void Attach(TBoardView &Board, TGameNarrator &Narrator);
    // The parts the player learns from, made after the board view.
    void AttachLearning(TGameReview &Review, TOutcomeLetters &Outcomes);
    // The window has shown: a message of the start-up comes now.
    void WindowShown();

    TGame &Game() { return *FGame; }
    const TGame &Game() const { return *FGame; }
    TSoundPlayer &SoundPlayer() { return *FSoundPlayer; }

    // --- services the game core calls ---
    void ShowNotification(const TGameText &Text) override;
    void ShowNotification(const QString &Text);
    void PlaySoundEffect(const std::string &FileName) override;
    void PlaySoundEffect(const QString &FileName) override;
    void RedrawAll() override;
    void RenderBoard() override;
    void InvalidateBoard() override;
    void MakeError(const TGameText &Title, const TGameText &Text) override;
    // A fresh error dialog over the window; "close_menu.wav" once it closed.
    void MakeError(const QString &Title, const QString &Text);
    void BoardNews(const TBoardNews &News) override;
    int ShowEndGameDialog(const TGameEnd &End) override;
    void CloseMainWindow() override;

    // --- what the player's actions ask of the game ---
    void NewGame();
    // One move by the computer for the side to move; refused on a board
    // whose game is over (a finished game pasted), where it would add a
    // mark after the end.
    void ComputerMove();
    // The side the computer plays in this game: that of its last move, O
    // before it has moved.
    TContent ComputerSide() const;
    // Marks for a moment the cell the strongest level would choose.
    void GiveHint();
    void TakeBack();
    void PutBack();
    void SaveGame();
    void LoadGame();
    // The opponent between a person and the computer.
    void SwitchOpponent();
    // The next difficulty, told in the banner.
    void StepDifficulty();
    // The review of the game so far (v).
    void OpenReview();
    // The outcome letters on and off (t), while hints are enabled.
    void ToggleOutcomes();
    // The game as text to the clipboard, and a game's text from it played
    // onto the board; a finished one opens in the review.
    void CopyGame();
    void PasteGame();
    // Sets every count of the record to zero; a failure is told in the
    // error dialog and changes nothing. True when the record was cleared.
    bool ClearRecord();

    // --- what the bar needs ---
    bool AnimationsEnabled() const override;
    const TGameRecord &Record() const override;

private:
    // The end-of-game dialog, filled from End; with FocusReview the focus
    // starts on its "Review", where the player left it.
    int RunEndGameDialog(const TGameEnd &End, bool FocusReview);

    QWidget &FWindow;
    TSettings &FSettings;
    std::unique_ptr<TGame> FGame;
    TSoundPlayer *FSoundPlayer = nullptr; // a child of the window
    TBoardView *FBoard = nullptr;
    TGameNarrator *FNarrator = nullptr;
    TGameReview *FReview = nullptr;
    TOutcomeLetters *FOutcomes = nullptr;
    // The window was closed during a review opened from the end-of-game
    // dialog: the game's close request that follows finds it closed.
    bool FClosedInReview = false;
    // Until the window shows, the banner has not been sized for it: a
    // message of the start-up waits here.
    bool FShown = false;
    QString FStartupNotice;
};
