#pragma once
// The main window: a borderless, slightly translucent window that draws
// itself. It is composed of parts that each own their state, timer and
// handlers: the background picture over the whole client area, the board
// view with the notification banner, the button bar along the bottom and the
// title strip across the top. The window wires them, runs the layout pass,
// starts up (settings, textures, command line, first game), answers keys,
// and keeps what is truly window-wide: the settings record (the sound and
// animation options, the textures folder, full-screen mode, where the window
// stood) and the textures' pictures.
//
// The window owns the game core and is the services object it calls back
// through, and the host the settings dialog changes the options through.

#include "app/BoardView.h"
#include "app/ButtonBar.h"
#include "app/KeyboardUse.h"
#include "app/SettingsTransfer.h"
#include "app/TextureSet.h"
#include "app/TitleStrip.h"
#include "dialogs/SettingsHost.h"
#include "game/Game.h"
#include "game/GameServices.h"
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

class TVelkaForm : public QWidget,
                   public TGameServices,
                   public TSettingsHost,
                   private TButtonBarActions,
                   private TTitleStripActions {
    Q_DECLARE_TR_FUNCTIONS(TVelkaForm)

public:
    explicit TVelkaForm(QWidget *parent = nullptr);
    ~TVelkaForm() override;

    // --- public methods of the window ---
    void LoadAssets(const QString &Dir) override;
    void RedrawAll() override;
    void MakeError(const TGameText &Title, const TGameText &Text) override;
    void MakeError(const QString &Title, const QString &Text) override;
    // The options the settings dialog changes: the sound and animation
    // flags and the textures folder of the settings record, the hint and
    // calculation flags of the game core.
    TSettingsVariables SettingsVariables() override;
    std::string DefaultTexturesFolder() const override;

    // --- services the game core calls ---
    void ShowNotification(const TGameText &Text) override;
    void ShowNotification(const QString &Text);
    void PlaySoundEffect(const std::string &FileName) override;
    void PlaySoundEffect(const QString &FileName) override;
    void RenderBoard() override;
    void InvalidateBoard() override;
    int ShowEndGameDialog(const TGameEnd &End) override;
    void BoardNews(const TBoardNews &News) override;
    void CloseMainWindow() override;

    // --- start-up, size, close, keys ---
    // A new client size: the sizes that follow its height, the parts placed
    // and laid out, and, once shown, the board redrawn.
    void FormResize();
    // Writes the settings. The window then closes, also when the file could
    // not be written (that is reported first).
    void FormCloseQuery();
    void FormKeyPress(QChar Key);
    // True when start-up failed for good: the window must not be shown and
    // the program ends.
    bool Terminated() const { return FTerminated; }

    // --- settings and saved game (the file formats live in their own units) ---
    void TransferSettings(bool Load);
    void LoadGame();
    void SaveGame();

    // --- what the bar's buttons and the keys do ---
    // The settings and credits dialogs, shown modally; "close_menu.wav" once
    // they have closed.
    void OpenSettings() override;
    void OpenCredits() override;
    // Marks for a moment the cell the strongest level would choose.
    void GiveHint() override;
    // Switches between windowed and full-screen mode.
    void ToggleFullscreen() override;
    // Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z).
    void TakeBack();
    void PutBack();
    // The keys card, shown modally; "close_menu.wav" once it has closed.
    void OpenKeys();

    // --- the parts ---
    TGame &Game() { return *FGame; }
    const TGame &Game() const { return *FGame; }
    TBoardView &DrawBox() { return *FDrawBox; }
    TButtonBar &ButtonBox() { return *FButtonBox; }
    TTitleStrip &MenuBar() { return *FMenuBar; }
    Ferrow::CImage &Background() { return *FBackground; }
    TSizeFrame &Frame() { return *FFrame; }
    const TKeyboardUse &KeyboardUse() const { return *FKeyboardUse; }
    const TTextureSet &Textures() const { return FTextures; }
    TSoundPlayer &SoundPlayer() { return *FSoundPlayer; }
    TResizeSettle &ResizeSettle() { return *FResizeSettle; }

    // --- window-wide state ---
    // Every option as it stands, the game core's part included, with the
    // windowed bounds the window would remember if it closed now.
    TSettings Settings() const;
    bool EnableAnimations() const { return FSettings.EnableAnimations; }
    bool EnableSoundEffects() const { return FSettings.EnableSoundEffects; }
    QString TexturesFolder() const { return QString::fromStdString(FSettings.TexturesFolder); }
    bool Fullscreen() const { return FSettings.Fullscreen; }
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
    // Shows whose turn it is and who plays it.
    void ShowTurn();
    void BackgroundMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void ShowUnexpectedError(const std::exception &Error);

    // TButtonBarActions
    bool AnimationsEnabled() const override { return FSettings.EnableAnimations; }
    void NewGame() override;
    void SwitchOpponent() override;
    void ComputerMove() override;
    void StepDifficulty() override;
    const TGameRecord &Record() const override;
    // TTitleStripActions
    void MinimiseMainWindow() override;

    std::unique_ptr<TGame> FGame;
    TTextureSet FTextures;
    // Says when the parts show their focus mark.
    TKeyboardUse *FKeyboardUse = nullptr;
    // The options; the player options in it are handed to the game core at
    // start-up and taken back when the settings are written.
    TSettings FSettings;
    TRect FWindowedBounds;
    int FFontSize = 10;

    // Children of the window, which owns them.
    Ferrow::CImage *FBackground = nullptr;
    TBoardView *FDrawBox = nullptr;
    TButtonBar *FButtonBox = nullptr;
    TTitleStrip *FMenuBar = nullptr;
    TSoundPlayer *FSoundPlayer = nullptr;
    // The sizable frame of windowed mode: edges and corners that resize.
    std::unique_ptr<TSizeFrame> FFrame;
    // Holds decoding while the size changes, and draws the window exactly
    // once it has settled.
    std::unique_ptr<TResizeSettle> FResizeSettle;
    bool FTerminated = false;
    // The window has been shown; until then a message waits in FStartupNotice.
    bool FShown = false;
    QString FStartupNotice;
};
