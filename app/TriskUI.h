#pragma once
// The main window: a borderless, slightly translucent window that draws
// itself. A background picture covers the client area; below the title strip
// the board view shows the cached board picture and the notification banner;
// along the bottom the button bar shows the picture buttons.
//
// The window owns the game core and is the services object it calls back
// through. Window state that the other parts of the window (and the settings
// dialog, through VelkaForm) share lives in public fields of the one window.

#include "dialogs/SettingsHost.h"
#include "platform/Controls.h"
#include "game/Game.h"
#include "game/GameServices.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/PngImage.h"
#include "platform/SystemTypes.h"
#include "platform/WindowFrame.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class TSoundPlayer;
class TCanvas;
namespace Ferrow {
class CImage;
class CPanel;
} // namespace Ferrow

// One picture of the textures folder, kept for the life of the program:
// loading replaces its contents, never the object, so references held by the
// drawing code stay valid across loads.
using TTexture = TPngImage;

// The 18 pictures of the board and the buttons, in texture-file order.
struct TTextureSet {
    std::unique_ptr<TTexture> GameBoard, HoloSphere, HoloSphereActive, BlockX, BlockO, ButtonMore,
        ButtonLess, ButtonAbout, ButtonSettings, ButtonReload, ButtonHuman, ButtonRobot, ButtonHint,
        ButtonAuto, ButtonAI0, ButtonAI1, ButtonAI2, ButtonAI3;
};

// The 18 fields with their file names (each starting with a backslash), in
// the order LoadAssets reads them.
struct TTextureFile {
    std::unique_ptr<TTexture> TTextureSet::*Field;
    const char *FileName;
};
extern const std::array<TTextureFile, 18> TextureFiles;
inline constexpr const char *BackgroundFileName = "\\background.png";

// Creates the 18 empty pictures, in field order.
void CreateTextures(TTextureSet &set);

// The square of a cell, used both to draw it and to hit-test it.
TRect CellRect(const TCell &cell, int32_t cellWidth, int32_t cellHeight);

// True when a command-line parameter (after the program's own path) is the
// debug switch: "-debug" exactly, or "/debug", which the reader turns into it.
bool DebugSwitchGiven();

// The debug line under the board: "Scale ", the view's height / width, ", Turn: "
// and the side to move as a number.
QString DebugOverlayText(int width, int height, TContent turn);

// A cell as a screen reader names it: its place and what it holds, such as
// "Top left, X" or "Centre, empty".
QString CellAccessibleName(int Cell, TContent Content);

// The colour of the board picture that is left out when it is drawn, so the
// window's background shows through: RGB(125, 173, 228).
inline constexpr TColor BoardKeyColor = RGB(125, 173, 228);

class TVelkaForm : public QWidget, public TGameServices, public TSettingsHost {
public:
    explicit TVelkaForm(QWidget *parent = nullptr);
    ~TVelkaForm() override;

    // --- public methods of the window ---
    void LoadAssets(const QString &Dir) override;
    void RedrawAll() override;
    void MakeError(const std::string &Title, const std::string &Text) override;
    void MakeError(const QString &Title, const QString &Text) override;
    // The options the settings dialog changes: the sound and animation
    // flags here, the hint and calculation flags of the game core, and the
    // textures folder.
    TSettingsVariables SettingsVariables() override;

    // --- services the game core calls ---
    void ShowNotification(const std::string &Text) override;
    void ShowNotification(const QString &Text);
    void PlaySoundEffect(const std::string &FileName) override;
    void PlaySoundEffect(const QString &FileName);
    void RenderBoard() override;
    void InvalidateBoard() override;
    int ShowEndGameDialog(const std::string &Title) override;
    void CloseMainWindow() override;

    // --- start-up, size, close, keys ---
    void FormCreate();
    void FormResize();
    // Writes the settings. The window then closes, also when the file could
    // not be written (that is reported first).
    void FormCloseQuery();
    void FormKeyPress(QChar Key);
    void FixUITimer();
    void ScaleInterface();
    // True when start-up failed for good: the window must not be shown and
    // the program ends.
    bool Terminated() const { return FTerminated; }

    // --- settings and saved game (the file formats live in their own units) ---
    void TransferSettings(bool Load);
    void LoadGame();
    void SaveGame();

    // --- board view ---
    void ComputeLayout();
    void DrawBoxPaint(TCanvas &Canvas);
    void DrawBoxMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void DrawBoxMouseDown(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void DrawBoxMouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void DrawBoxClick();
    void DrawBoxDragOver(int X, int Y, bool &Accept);

    // --- button bar ---
    void ButtonBoxPaint(TCanvas &Canvas);
    void ButtonBoxMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void ButtonBoxMouseDown(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ButtonBoxMouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ButtonBoxMouseLeave();
    void MenuAnimTimer();
    // What a release on button Index does, the sound aside; nothing for a
    // button out of sight or for -1.
    void ButtonAction(int Index);
    // False for a button sunk entirely below the bar (and for no button).
    bool ButtonInSight(int Index) const;
    // The settings and credits dialogs, shown modally; "close_menu.wav" once
    // they have closed.
    void OpenSettings();
    void OpenCredits();

    // --- notification banner ---
    void RenderNotification();
    void AnimateNotificationTimer();

    // --- hints ---
    // Marks for a moment the cell the strongest level would choose.
    void GiveHint();
    void ShowHighlight(int32_t Cell);
    void ClearHighlightTimer();

    // --- title strip and window modes (app/TitleBar.cpp) ---
    void TopMenuDrawPaint(TCanvas &Canvas);
    // Sender: the strip's empty part or the name.
    void MoveOnDown(QWidget &Sender, TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void BackgroundMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void CPanel1Click();
    void CPanel4Click();
    void CPanel5Click();
    // Shared by the three buttons of the strip; Sender is the button.
    void CPanel1MouseDown(Ferrow::CPanel &Sender);
    void CPanel1MouseUp(Ferrow::CPanel &Sender);
    void CPanel1MouseEnter(Ferrow::CPanel &Sender);
    void CPanel1MouseLeave(Ferrow::CPanel &Sender);

    // Switches between windowed and full-screen mode.
    void ToggleFullscreen();

    // --- screen readers (app/AccessibleParts.cpp) ---
    // Names and roles of the window's parts; the painted cells, buttons and
    // banner are described on demand by the two lists below.
    void DescribeForScreenReaders();
    std::vector<TAccessibleItem> BoardItems();
    std::vector<TAccessibleItem> BarItems();
    // The index of the banner among the board view's items (after the cells).
    int BannerItemIndex() const;
    // Places the mark of the side to move on Cell, as a release over it does.
    void PressCell(int32_t Cell);
    // Reads a newly posted banner out.
    void AnnounceNotification();

    // --- parts of the window ---
    Ferrow::CImage *Background = nullptr;
    TPaintBox *DrawBox = nullptr;
    TPaintBox *ButtonBox = nullptr;
    Ferrow::CPanel *MenuBar = nullptr;
    TPaintBox *TopMenuDraw = nullptr;
    TImage *Image1 = nullptr;
    Ferrow::CPanel *CPanel3 = nullptr;
    TLabel *Label1 = nullptr;
    Ferrow::CPanel *CPanel5 = nullptr; // full screen / back to window
    Ferrow::CPanel *CPanel4 = nullptr; // minimise
    Ferrow::CPanel *CPanel1 = nullptr; // close
    // The sizable frame of windowed mode: edges and corners that resize.
    std::unique_ptr<TSizeFrame> Frame;
    TTimer *FixUI = nullptr;
    TTimer *AnimateNotification = nullptr;
    TTimer *MenuAnim = nullptr;
    TTimer *ClearHighlight = nullptr;

    // The game core: board, turn flow, options.
    std::unique_ptr<TGame> Game;

    // --- window state ---
    bool EnableAnimations = true;
    bool EnableSoundEffects = true;
    QString TexturesFolder = DefaultTexturesFolder;
    bool Fullscreen = false;
    bool DebugMode = false;
    TTextureSet Textures;
    TRect BoardRect;
    int32_t CellWidth = 0;
    int32_t CellHeight = 0;
    std::unique_ptr<TBitmap> BoardBitmap;
    TPoint BoardMousePos;
    int NotificationLife = 0;
    int NotificationFadeStep = 0;
    QString NotificationText;
    std::unique_ptr<TBitmap> NotificationBitmap;
    TRect NotificationRect;
    TRect NotificationCloseRect;
    bool NotificationHovered = false;
    int NotificationWidth = 300;
    int NotificationHeight = 80;
    TRect WindowedBounds;
    std::vector<TRect> ButtonRects;
    int HoveredButton = -1;
    bool ButtonPressed = false;
    bool MenuExpanded = false;
    int MenuProgress = 100;
    int MenuAnimStep = 0;
    // The window font's size in points, client height div 40.
    int FontSize = 10;
    // The window font: white "Segoe Fluent Icons" at FontSize points.
    TFont WindowFont() const;

    // How often the board picture has been rebuilt (it is cached, and a
    // pointer move inside one cell must not rebuild it).
    int BoardRenders = 0;

    TSoundPlayer &SoundPlayer() { return *FSoundPlayer; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateParts();
    void PlaceParts();
    void CreateTitleStrip();
    void PlaceTitleStrip();
    void NameFullscreenButton();
    QString NativeTexturePath(const QString &fileName) const;
    void FindHoveredButton();
    void ShowUnexpectedError(const std::exception &error);

    TSoundPlayer *FSoundPlayer = nullptr;
    // The pointer's last place over the button bar, while it is there.
    TPoint FButtonMousePos;
    bool FPointerOnButtonBox = false;
    bool FTerminated = false;
    bool FFirstPaintMarked = false;
};

// The one main window of the program.
extern TVelkaForm *VelkaForm;
