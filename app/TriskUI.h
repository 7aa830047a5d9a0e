#pragma once
// The main window: a borderless, slightly translucent window that draws
// itself. It only composes and wires its parts, each of which owns its
// state, timers and handlers:
//   - the settings (TSettingsStore): every option, read at start-up and
//     written at close;
//   - the game (TGameSession): the game core and the services it calls back
//     through, the end of a game, and what the player's actions ask of it;
//   - the words (TGameNarrator): what screen readers hear of the board, and
//     whose turn it is;
//   - the actions (TActionTable): every key and button, with its handler;
//   - what is seen: the background picture over the whole client area, the
//     board view with the banner, the button bar along the bottom and the
//     title strip across the top.
// The window itself starts up (settings, textures, command line, first
// game), lays its parts out, answers its own events and keeps the textures'
// pictures and where it stood before full screen.
//
// It follows the desktop's wishes, read before anything else and followed
// while it runs: less motion switches animations off while the player has
// not chosen them, high contrast gives the window the high-contrast look
// (pack/Palette.h) and, with the default textures folder, its high-contrast
// pictures.

#include "app/Actions.h"
#include "app/BoardView.h"
#include "app/ButtonBar.h"
#include "app/GameNarrator.h"
#include "app/GameReview.h"
#include "app/GameSession.h"
#include "app/KeyboardUse.h"
#include "app/OutcomeLetters.h"
#include "app/SettingsStore.h"
#include "app/TextureSet.h"
#include "app/TitleStrip.h"
#include "dialogs/SettingsHost.h"
#include "game/Game.h"
#include "platform/DesktopWishesMonitor.h"
#include "platform/SystemTypes.h"
#include "platform/WindowFrame.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class TResizeSettle;
class TSoundPlayer;
namespace Ferrow {
class CImage;
} // namespace Ferrow

// True when a command-line parameter (after the program's own path) is the
// debug switch: "-debug" exactly, or "/debug", which the reader turns into it.
bool DebugSwitchGiven();

class TVelkaForm : public QWidget, public TSettingsHost, private TTitleStripActions {
    Q_DECLARE_TR_FUNCTIONS(TVelkaForm)

public:
    // The desktop's wishes come from WishSources: the running desktop's by
    // default.
    explicit TVelkaForm(QWidget *parent = nullptr, TWishSources WishSources = {});
    ~TVelkaForm() override;

    // --- public methods of the window ---
    void LoadAssets(const QString &Dir) override;
    void RedrawAll() override;
    void MakeError(const QString &Title, const QString &Text) override;
    // The options the settings dialog changes, where the settings keep them.
    TSettingsVariables SettingsVariables() override;
    std::string DefaultTexturesFolder() const override;
    QString RecordSummary() const override;
    bool ClearRecord() override;

    // --- start-up, size, close, keys ---
    // A new client size: the sizes that follow its height, the parts placed
    // and laid out, and, once shown, the board redrawn.
    void FormResize();
    // Writes the settings. The window then closes, also when the file could
    // not be written (that is reported first).
    void FormCloseQuery();
    // A typed character: the letter keys of the action table.
    void FormKeyPress(QChar Key);
    // True when start-up failed for good: the window must not be shown and
    // the program ends.
    bool Terminated() const { return FTerminated; }

    // --- what the keys and buttons do that is the window's own ---
    // The settings, credits and keys dialogs, shown modally;
    // "close_menu.wav" once they have closed.
    void OpenSettings();
    void OpenCredits();
    void OpenKeys();
    // Switches between windowed and full-screen mode.
    void ToggleFullscreen() override;

    // --- the parts ---
    TGameSession &Session() { return *FSession; }
    TGame &Game() { return FSession->Game(); }
    const TGame &Game() const { return FSession->Game(); }
    const TActionTable &Actions() const { return FActions; }
    TBoardView &DrawBox() { return *FDrawBox; }
    TButtonBar &ButtonBox() { return *FButtonBox; }
    TTitleStrip &MenuBar() { return *FMenuBar; }
    Ferrow::CImage &Background() { return *FBackground; }
    TSizeFrame &Frame() { return *FFrame; }
    const TKeyboardUse &KeyboardUse() const { return *FKeyboardUse; }
    const TTextureSet &Textures() const { return FTextures; }
    TSoundPlayer &SoundPlayer() { return FSession->SoundPlayer(); }
    TResizeSettle &ResizeSettle() { return *FResizeSettle; }
    TGameReview &Review() { return *FReview; }
    TOutcomeLetters &Outcomes() { return FOutcomes; }
    TDesktopWishesMonitor &DesktopWishes() { return *FDesktopWishes; }

    // --- the game's services and actions, as the parts offer them ---
    void ShowNotification(const QString &Text) { FSession->ShowNotification(Text); }
    void PlaySoundEffect(const QString &FileName) { FSession->PlaySoundEffect(FileName); }
    void GiveHint() { FSession->GiveHint(); }
    void SaveGame() { FSession->SaveGame(); }
    void LoadGame() { FSession->LoadGame(); }
    void TakeBack() { FSession->TakeBack(); }
    void PutBack() { FSession->PutBack(); }

    // --- window-wide state ---
    // Every option as it stands, with the windowed bounds the window would
    // remember if it closed now.
    TSettings Settings() const;
    bool EnableAnimations() const { return FSettings.Settings().EnableAnimations; }
    bool EnableSoundEffects() const { return FSettings.Settings().EnableSoundEffects; }
    QString TexturesFolder() const { return QString::fromStdString(FSettings.Settings().TexturesFolder); }
    bool Fullscreen() const { return FSettings.Settings().Fullscreen; }
    // Where the window was before it went full screen.
    const TRect &WindowedBounds() const { return FWindowedBounds; }
    // The window font's size in points: client height div 40.
    int FontSize() const { return FFontSize; }

protected:
    // Errors escaping a handler stop here (DeliverGuarded).
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateParts();
    // The look in use (pack/Palette.h) on the window's own colours and its
    // parts.
    void ApplyPalette();
    // A change of the desktop's wishes while the window runs.
    void FollowDesktopWishes(const TDesktopWishes &Wishes);
    void BindActions();
    void FormCreate();
    void ScaleInterface();
    // Puts the window where the settings remember it, when that still fits
    // the screens; in full screen, that is where leaving it returns to.
    void ApplyWindowBounds();
    // The bounds to remember: those before full screen, else the window's
    // own; nothing while the system has not placed it yet.
    std::optional<TWindowBounds> WindowedBoundsToKeep() const;
    // Whether the window has a place of its own yet: shown once, or moved.
    bool Placed() const;
    void PlaceParts();
    // The layout pass: each part lays out what it shows in its new size.
    void ComputeLayout();
    void BackgroundMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    // TTitleStripActions
    void CloseMainWindow() override { close(); }
    void MinimiseMainWindow() override { showMinimized(); }

    // Asked first: the settings and textures follow what it says.
    std::unique_ptr<TDesktopWishesMonitor> FDesktopWishes;
    // Made next: the game plays by their options.
    TSettingsStore FSettings;
    std::unique_ptr<TGameSession> FSession;
    TActionTable FActions;
    TTextureSet FTextures;
    TRect FWindowedBounds;
    int FFontSize = 10;

    // Children of the window, which owns them.
    TKeyboardUse *FKeyboardUse = nullptr; // says when the parts show their focus mark
    Ferrow::CImage *FBackground = nullptr;
    TBoardView *FDrawBox = nullptr;
    TButtonBar *FButtonBox = nullptr;
    TTitleStrip *FMenuBar = nullptr;
    std::unique_ptr<TGameNarrator> FNarrator;
    // What the player learns from on the board.
    TOutcomeLetters FOutcomes;
    std::unique_ptr<TGameReview> FReview;
    // The sizable frame of windowed mode: edges and corners that resize.
    std::unique_ptr<TSizeFrame> FFrame;
    // Holds decoding while the size changes, and draws the window exactly
    // once it has settled.
    std::unique_ptr<TResizeSettle> FResizeSettle;
    bool FTerminated = false;
};
