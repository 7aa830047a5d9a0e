#include "app/TriskUI.h"

#include "app/ResizeSettle.h"
#include "app/SettingsTransfer.h"
#include "dialogs/AttributionUI.h"
#include "dialogs/Error.h"
#include "dialogs/SettingsUI.h"
#include "dialogs/WinUI.h"
#include "pack/SysUtils.h"
#include "pack/visual/Image.h"
#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/Sleep.h"
#include "platform/Sound.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <exception>
#include <stdexcept>

namespace {

// Sizes of the window as designed.
constexpr int DesignClientWidth = 1019;
constexpr int DesignClientHeight = 738;
constexpr int MinimumSize = 300;
// The board view lies between y = 80 and the button bar; the bar stops 40
// pixels short of the right edge and is 50 high until the first resize.
constexpr int DrawBoxTopMargin = 80;
constexpr int ButtonBoxRightMargin = 40;
constexpr int DesignButtonBoxHeight = 50;
// Alpha of the windowed mode; full screen is opaque.
constexpr int Translucency = 235;
// How long the finished board shows before the end-of-game dialog covers it.
constexpr int EndOfGamePauseMs = 600;

QString FromStd(const std::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

bool DebugSwitchGiven()
{
    bool debug = false;
    for (int i = 1; i <= Ferrow::ParamCount(); ++i)
        if (Ferrow::CommandParam(i) == "-debug")
            debug = true;
    return debug;
}

// ---------------------------------------------------------------------------
// Creation

TVelkaForm::TVelkaForm(QWidget *parent)
    : QWidget(parent), FGame(std::make_unique<TGame>(*this)), FSoundPlayer(new TSoundPlayer(this))
{
    CreateParts();
    FormCreate();
}

TVelkaForm::~TVelkaForm() = default;

void TVelkaForm::CreateParts()
{
    setWindowTitle(QStringLiteral("Velka"));
    setMinimumSize(MinimumSize, MinimumSize);
    resize(DesignClientWidth, DesignClientHeight);
    // No system caption: the title strip is the caption, and the sizable
    // frame of windowed mode is the window's own.
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowOpacity(Translucency / 255.0);
    // The window takes the keys its parts leave: the letter keys, F11 and
    // Escape. It holds the focus until the first Tab brings it to the board,
    // and a click beside the parts brings it back; Tab itself passes it by.
    setFocusPolicy(Qt::ClickFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);
    // The caption stays the one the task bar has always shown; a screen
    // reader hears the name the title strip shows.
    SetAccessibleRole(*this, QAccessible::Window);
    setAccessibleName(QStringLiteral("Trisk"));

    FKeyboardUse = new TKeyboardUse(*this, [this] {
        // Only the part the keyboard is on shows the mark.
        FDrawBox->update();
        FButtonBox->update();
        FMenuBar->ShowFocusMark();
    });

    // Later siblings lie above earlier ones; the Tab order is theirs too:
    // the board, the bar, the strip's buttons.
    FBackground = new Ferrow::CImage(this);
    FBackground->setObjectName(QStringLiteral("Background"));
    FBackground->setFocusPolicy(Qt::NoFocus);
    FBackground->SetDrawMode(Ferrow::TDrawMode::dmCenterFill);
    FBackground->SetDrawCache(true);
    FBackground->OnMouseMove = [this](Ferrow::CImage &, Qt::KeyboardModifiers s, int x, int y) {
        BackgroundMouseMove(s, x, y);
    };

    FDrawBox = new TBoardView(this, *FGame, FTextures, *FKeyboardUse, [this] {
        // In full screen the strip goes as soon as the pointer is over the board.
        if (FFullscreen && FMenuBar->isVisible())
            FMenuBar->hide();
    });

    FButtonBox = new TButtonBar(this, FGame->Options, FTextures, *this, *FKeyboardUse);
    FButtonBox->resize(DesignClientWidth - ButtonBoxRightMargin, DesignButtonBoxHeight);

    FMenuBar = new TTitleStrip(*this, *this, *FBackground, *FKeyboardUse);

    FFrame = std::make_unique<TSizeFrame>(*this);
    // Settled, every part is drawn again: an update of the window alone
    // would not reach the parts covering it.
    FResizeSettle = std::make_unique<TResizeSettle>([this] {
        RedrawAll();
        for (QWidget *part : findChildren<QWidget *>())
            part->update();
    });
    PlaceParts();
    // Shown, the window keeps the focus itself: the first Tab lands on the
    // board.
    setFocus();
}

void TVelkaForm::FormCreate()
{
    // What was read before a failure keeps its new value.
    try {
        TransferSettings(true);
    } catch (const std::exception &) {
        MakeError(QStringLiteral("Settings error"), QStringLiteral("The app settings could not be loaded."));
    }

    // Textures, falling back to the default folder once.
    try {
        LoadAssets(FTexturesFolder);
    } catch (const std::exception &) {
        try {
            MakeError(QStringLiteral("Texture error"),
                      QStringLiteral("The textures could not be loaded. The defaults have been restores"));
            FTexturesFolder = DefaultTexturesFolder;
            LoadAssets(FTexturesFolder);
        } catch (const std::exception &) {
            MakeError(QStringLiteral("Texture error"),
                      QStringLiteral("Something went wrong. The textures could not be loaded."));
            FTerminated = true;
            return;
        }
    }

    if (DebugSwitchGiven())
        FDrawBox->SetDebugMode(true);

    // Nothing hovered; the board gets its cells at the first resize.
    FGame->HoveredCell = -1;
    FGame->NewGame();
}

// ---------------------------------------------------------------------------
// Textures and sounds

void TVelkaForm::LoadAssets(const QString &Dir)
{
    TPngImage background;
    FTextures.LoadAssets(Dir, background);
    FBackground->Picture().SetGraphic(&background);
}

void TVelkaForm::PlaySoundEffect(const QString &FileName)
{
    if (!FEnableSoundEffects)
        return;
    FSoundPlayer->PlayAsync(TextureFilePath(FTexturesFolder, FileName));
}

void TVelkaForm::PlaySoundEffect(const std::string &FileName)
{
    PlaySoundEffect(FromStd(FileName));
}

// ---------------------------------------------------------------------------
// Services

void TVelkaForm::RedrawAll()
{
    FDrawBox->RedrawAll();
}

void TVelkaForm::RenderBoard()
{
    FDrawBox->RenderBoard();
}

void TVelkaForm::InvalidateBoard()
{
    FDrawBox->update();
}

void TVelkaForm::ShowNotification(const QString &Text)
{
    PlaySoundEffect(QStringLiteral("notif.wav"));
    FDrawBox->ShowNotification(Text);
}

void TVelkaForm::ShowNotification(const std::string &Text)
{
    ShowNotification(FromStd(Text));
}

// A fresh dialog for each report, freed however the call ends; the closing
// sound only once it has closed. It may open over another modal dialog (the
// settings dialog reports its texture failures so).
void TVelkaForm::MakeError(const QString &Title, const QString &Text)
{
    const auto form = std::make_unique<TErrorForm>(this);
    form->OpenError(Title, Text);
    PlaySoundEffect(QStringLiteral("close_menu.wav"));
}

void TVelkaForm::MakeError(const std::string &Title, const std::string &Text)
{
    MakeError(FromStd(Title), FromStd(Text));
}

// The answer is the dialog's modal result: 1 "Play again", 8 "Close", and
// for a dialog closed any other way a result the game takes as "Close".
// With animations on, the board with its winning line is shown for a moment
// first: the dialog covers most of it.
int TVelkaForm::ShowEndGameDialog(const std::string &Title)
{
    if (FEnableAnimations) {
        FDrawBox->repaint();
        BlockingSleep(EndOfGamePauseMs);
    }
    const auto form = std::make_unique<TWinForm>(this);
    form->WinTitle->SetCaption(FromStd(Title));
    return form->ShowModal();
}

void TVelkaForm::CloseMainWindow()
{
    close();
}

void TVelkaForm::MinimiseMainWindow()
{
    showMinimized();
}

TSettingsVariables TVelkaForm::SettingsVariables()
{
    return {FEnableSoundEffects, FEnableAnimations, FGame->Options.EnableHints, FGame->Options.ShowCalculations,
            FTexturesFolder};
}

// ---------------------------------------------------------------------------
// What the bar's buttons and the keys do

// The dialogs are made afresh for each opening and gone once they close,
// whichever way that happens. The settings show the options as they stand;
// a change has taken effect by the time the dialog closes, so with sound
// just switched off the closing sound stays silent.
void TVelkaForm::OpenSettings()
{
    const auto form = std::make_unique<TSettingsForm>(this, *this);
    form->LoadSettings();
    form->ShowModal();
    PlaySoundEffect(QStringLiteral("close_menu.wav"));
}

void TVelkaForm::OpenCredits()
{
    const auto form = std::make_unique<TAboutForm>(this);
    form->ShowModal();
    PlaySoundEffect(QStringLiteral("close_menu.wav"));
}

void TVelkaForm::NewGame()
{
    FGame->NewGame();
}

void TVelkaForm::SwitchOpponent()
{
    FGame->Options.PlayWithPC = !FGame->Options.PlayWithPC;
}

void TVelkaForm::ComputerMove()
{
    FGame->ComputerMove();
    RedrawAll();
}

void TVelkaForm::StepDifficulty()
{
    TPlayerOptions &options = FGame->Options;
    options.Difficulty = NextDifficulty(options.Difficulty);
    ShowNotification(QStringLiteral("Set difficulty to ") + DifficultyName(options.Difficulty));
}

void TVelkaForm::GiveHint()
{
    if (!FGame->Options.EnableHints) {
        ShowNotification(QStringLiteral("Hints are disabled."));
        return;
    }
    FDrawBox->ShowHighlight(FGame->CalculateBestMove(FGame->CurrentTurn, TGame::HardestLevel));
}

// ---------------------------------------------------------------------------
// Size and layout

void TVelkaForm::resizeEvent(QResizeEvent *)
{
    FormResize();
}

void TVelkaForm::FormResize()
{
    // Shown, the window is drawn from the pictures as they are kept until
    // the size settles.
    if (isVisible())
        FResizeSettle->Resized();
    ScaleInterface();
    PlaceParts();
    ComputeLayout();
    // Also on the resize that comes as the window is being shown, so that
    // its first paint has the board.
    if (!isHidden())
        RedrawAll();
}

void TVelkaForm::ScaleInterface()
{
    const int h = height();
    FFontSize = h / 40;
    FButtonBox->resize(FButtonBox->width(), h / 14);
    FDrawBox->Banner().ScaleInterface(h, FFontSize);
}

// The parts follow the client area: the background covers it, the button bar
// hugs the bottom (40 pixels short of the right edge), the board view fills
// what lies between y = 80 and the bar, the title strip spans the top.
void TVelkaForm::PlaceParts()
{
    const int w = width();
    const int h = height();
    const int barHeight = std::min(FButtonBox->height(), h);
    FBackground->setGeometry(0, 0, w, h);
    FButtonBox->setGeometry(0, h - barHeight, std::max(0, w - ButtonBoxRightMargin), barHeight);
    FDrawBox->setGeometry(0, DrawBoxTopMargin, w, std::max(0, h - DrawBoxTopMargin - barHeight));
    FMenuBar->PlaceTitleStrip();
    FFrame->Place();
}

// The board's square and cells, and the bar's buttons, in the parts as now
// placed.
void TVelkaForm::ComputeLayout()
{
    FDrawBox->ComputeLayout();
    FButtonBox->ComputeLayout();
}

// ---------------------------------------------------------------------------
// Close and keys

void TVelkaForm::closeEvent(QCloseEvent *event)
{
    FormCloseQuery();
    event->accept();
}

void TVelkaForm::FormCloseQuery()
{
    // Every close request writes the settings. One that cannot be written
    // is told once and the window closes all the same: refusing would leave
    // a player whose data folder is not writable with no way to quit.
    try {
        TransferSettings(false);
    } catch (const std::exception &) {
        MakeError(QStringLiteral("Settings error"), QStringLiteral("The app settings could not be saved."));
    }
}

void TVelkaForm::keyPressEvent(QKeyEvent *event)
{
    // Full screen as on any desktop: F11 switches, Escape leaves. Neither
    // key types a character, so the game's keys are not touched.
    if (event->key() == Qt::Key_F11 && !event->isAutoRepeat())
        ToggleFullscreen();
    else if (event->key() == Qt::Key_Escape && FFullscreen)
        ToggleFullscreen();
    const QString text = event->text();
    if (text.size() == 1)
        FormKeyPress(text[0]);
    QWidget::keyPressEvent(event);
}

void TVelkaForm::FormKeyPress(QChar Key)
{
    switch (Key.unicode()) {
    case 'a': ComputerMove(); break;
    case 'h': GiveHint(); break;
    case 'l':
        LoadGame();
        RedrawAll();
        break;
    case 'n':
    case 'r': FGame->NewGame(); break;
    case 's': SaveGame(); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Settings and saved game

void TVelkaForm::TransferSettings(bool Load)
{
    TPlayerOptions &options = FGame->Options;
    TSettings settings;
    settings.Fullscreen = FFullscreen;
    settings.EnableAnimations = FEnableAnimations;
    settings.EnableSoundEffects = FEnableSoundEffects;
    settings.TexturesFolder = FTexturesFolder.toStdString();
    settings.PlayWithPC = options.PlayWithPC;
    settings.EnableHints = options.EnableHints;
    settings.ShowCalculations = options.ShowCalculations;
    settings.Difficulty = options.Difficulty;

    const auto takeOver = [&] {
        FEnableAnimations = settings.EnableAnimations;
        FEnableSoundEffects = settings.EnableSoundEffects;
        FTexturesFolder = FromStd(settings.TexturesFolder);
        options.PlayWithPC = settings.PlayWithPC;
        options.EnableHints = settings.EnableHints;
        options.ShowCalculations = settings.ShowCalculations;
        options.Difficulty = settings.Difficulty;
    };
    const auto toggle = [&] {
        ToggleFullscreen();
        settings.Fullscreen = FFullscreen;
    };
    try {
        ::TransferSettings(Load, settings, toggle);
    } catch (...) {
        // What was read before the failure keeps its new value.
        if (Load)
            takeOver();
        throw;
    }
    if (Load)
        takeOver();
}

// The game core reads and writes the file and tells the player how it went;
// what it does not expect (a data folder that cannot be made, a file locked
// by another program) comes here.
void TVelkaForm::SaveGame()
{
    try {
        FGame->SaveGame();
    } catch (const std::exception &e) {
        ShowUnexpectedError(e);
    }
}

void TVelkaForm::LoadGame()
{
    try {
        FGame->LoadGame();
    } catch (const std::exception &e) {
        ShowUnexpectedError(e);
    }
}

// What no part of the window expects is shown with its own text in the
// platform's error report; the game goes on unchanged.
void TVelkaForm::ShowUnexpectedError(const std::exception &Error)
{
    ShowException(Error);
}

// ---------------------------------------------------------------------------
// Window modes

void TVelkaForm::ToggleFullscreen()
{
    if (FFullscreen) {
        FFrame->SetBorderStyle(TFormBorderStyle::bsSizeable);
        setGeometry(FWindowedBounds.Left, FWindowedBounds.Top, FWindowedBounds.Width(), FWindowedBounds.Height());
    } else {
        const QRect bounds = geometry();
        FWindowedBounds = Bounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize size = screen != nullptr ? screen->size() : bounds.size();
        setGeometry(0, 0, size.width(), size.height());
        FFrame->SetBorderStyle(TFormBorderStyle::bsNone);
    }
    FFullscreen = !FFullscreen;
    FMenuBar->SetFullscreen(FFullscreen);
    setWindowOpacity(FFullscreen ? 1.0 : Translucency / 255.0);
    FMenuBar->setVisible(!FFullscreen);
    // The strip is drawn again from the background as newly laid out.
    FMenuBar->FixUI().SetEnabled(true);
}

// In full screen the strip shows while the pointer is over the background
// within the strip's height of the top; the background starts at the
// window's top, so Y is the window's.
void TVelkaForm::BackgroundMouseMove(Qt::KeyboardModifiers, int, int Y)
{
    if (FFullscreen)
        FMenuBar->setVisible(Y <= FMenuBar->height());
}

bool TVelkaForm::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}
