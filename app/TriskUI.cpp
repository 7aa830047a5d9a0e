#include "app/TriskUI.h"

#include "app/GameTexts.h"
#include "app/ResizeSettle.h"
#include "app/SettingsTransfer.h"
#include "app/WindowPlacement.h"
#include "dialogs/AttributionUI.h"
#include "dialogs/Error.h"
#include "dialogs/KeysUI.h"
#include "dialogs/SettingsUI.h"
#include "dialogs/WinUI.h"
#include "game/SaveGame.h"
#include "pack/SysUtils.h"
#include "pack/visual/Image.h"
#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/IniFile.h"
#include "platform/Sleep.h"
#include "platform/Sound.h"
#include "platform/TextFile.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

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

// What the system said of a file or folder that could not be used, when the
// failure was one.
std::optional<std::error_code> FileErrorCode(const std::exception &Error)
{
    if (const auto *folder = dynamic_cast<const std::filesystem::filesystem_error *>(&Error))
        return folder->code();
    if (const auto *ini = dynamic_cast<const EIniFileException *>(&Error); ini != nullptr && ini->Code())
        return ini->Code();
    if (const auto *file = dynamic_cast<const EFileError *>(&Error); file != nullptr && file->Code())
        return file->Code();
    return std::nullopt;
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
        if (FSettings.Fullscreen && FMenuBar->isVisible())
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
    } catch (const std::exception &Error) {
        // The folder and the reason, when the data folder is what failed.
        const std::optional<std::error_code> code = FileErrorCode(Error);
        MakeError(tr("Settings error"), code ? tr("The app settings could not be loaded from %1. %2.")
                                                   .arg(FromStd(GameDataFolderName()), Translated(FileProblemText(*code)))
                                             : tr("The app settings could not be loaded."));
    }
    ApplyWindowBounds();

    // Textures, falling back to the default folder once.
    try {
        LoadAssets(TexturesFolder());
    } catch (const std::exception &) {
        try {
            MakeError(tr("Texture error"), tr("The textures could not be loaded. The defaults have been restores"));
            FSettings.TexturesFolder = TSettings::DefaultTexturesFolder;
            LoadAssets(TexturesFolder());
        } catch (const std::exception &) {
            MakeError(tr("Texture error"), tr("Something went wrong. The textures could not be loaded."));
            FTerminated = true;
            return;
        }
    }

    if (DebugSwitchGiven())
        FDrawBox->SetDebugMode(true);

    // The record of past games; a damaged one is told of once the window shows.
    FGame->LoadRecord();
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
    if (!FSettings.EnableSoundEffects)
        return;
    FSoundPlayer->PlayAsync(TextureFilePath(TexturesFolder(), FileName));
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
    ShowTurn();
}

void TVelkaForm::RenderBoard()
{
    FDrawBox->RenderBoard();
    ShowTurn();
}

void TVelkaForm::BoardNews(const TBoardNews &News)
{
    // The first game begins as the window comes up, which says enough.
    if (!FShown)
        return;
    switch (News.Kind) {
    case TBoardNewsKind::bnPlaced:
        for (const TMove &move : News.Moves)
            FDrawBox->Announce(MovePhrase(move));
        break;
    case TBoardNewsKind::bnTakenBack: FDrawBox->Announce(TakenBackPhrase(News.Moves)); break;
    case TBoardNewsKind::bnPutBack: FDrawBox->Announce(PutBackPhrase(News.Moves)); break;
    case TBoardNewsKind::bnNewGame: FDrawBox->Announce(NewGamePhrase(FGame->CurrentTurn)); break;
    case TBoardNewsKind::bnLoaded:
        FDrawBox->Announce(LoadedPhrase(ContentsOf(FGame->Board), FGame->CurrentTurn));
        break;
    }
}

// Whose turn, after the name in the title strip; in full screen, where the
// strip is mostly hidden, the board's description says it to screen readers.
void TVelkaForm::ShowTurn()
{
    const TGameResult players = FGame->ResultOf(TContent::Empty);
    const bool computerToMove = FGame->Options.PlayWithPC && players.AgainstComputer &&
                                players.ComputerSide == FGame->CurrentTurn;
    const QString turn = TurnText(FGame->CurrentTurn, computerToMove);
    FMenuBar->SetTurnText(turn);
    FDrawBox->setAccessibleDescription(FSettings.Fullscreen ? turn : QString());
}

void TVelkaForm::InvalidateBoard()
{
    FDrawBox->update();
}

void TVelkaForm::ShowNotification(const QString &Text)
{
    // Before the window first shows, the banner has not been sized for it
    // yet: a message from the start-up waits for the show.
    if (!FShown) {
        FStartupNotice = Text;
        return;
    }
    PlaySoundEffect(QStringLiteral("notif.wav"));
    FDrawBox->ShowNotification(Text);
}

void TVelkaForm::ShowNotification(const TGameText &Text)
{
    ShowNotification(Translated(Text));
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

void TVelkaForm::MakeError(const TGameText &Title, const TGameText &Text)
{
    MakeError(Translated(Title), Translated(Text));
}

// The answer is the dialog's modal result: 1 "Play again", 8 "Close",
// Ctrl+Z's take-back, and for a dialog closed any other way a result the
// game takes as "Close". With animations on, the board with its winning
// line is shown for a moment first: the dialog covers most of it.
int TVelkaForm::ShowEndGameDialog(const TGameEnd &End)
{
    // The last mark and the line it made are told before the dialog comes.
    FDrawBox->Announce(EndPhrase(End.Result.Winner, FGame->WinningLine()));
    FDrawBox->SpeakNow();
    if (FSettings.EnableAnimations) {
        FDrawBox->repaint();
        BlockingSleep(EndOfGamePauseMs);
    }
    const auto form = std::make_unique<TWinForm>(this);
    form->WinTitle->SetCaption(Translated(EndGameTitle(End.Result.Winner)));
    form->RecordLine->SetCaption(::RecordLine(End.Record, End.Result));
    form->RecordLine->setAccessibleName(SpokenRecordLine(End.Record, End.Result));
    form->TurningLine->SetCaption(::TurningLine(End.Turn));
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
    return {FSettings.EnableSoundEffects, FSettings.EnableAnimations, FGame->Options.EnableHints,
            FGame->Options.ShowCalculations, FSettings.TexturesFolder};
}

std::string TVelkaForm::DefaultTexturesFolder() const
{
    return std::string(TSettings::DefaultTexturesFolder);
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

void TVelkaForm::OpenKeys()
{
    const auto form = std::make_unique<TKeysForm>(this);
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
    ShowTurn();
}

void TVelkaForm::ComputerMove()
{
    FGame->ComputerMove();
    RedrawAll();
}

void TVelkaForm::TakeBack()
{
    FGame->TakeBack();
}

void TVelkaForm::PutBack()
{
    FGame->PutBack();
}

const TGameRecord &TVelkaForm::Record() const
{
    return FGame->Record;
}

void TVelkaForm::StepDifficulty()
{
    TPlayerOptions &options = FGame->Options;
    options.Difficulty = NextDifficulty(options.Difficulty);
    ShowNotification(tr("Set difficulty to %1").arg(DifficultyName(options.Difficulty)));
}

void TVelkaForm::GiveHint()
{
    if (!FGame->Options.EnableHints) {
        ShowNotification(tr("Hints are disabled."));
        return;
    }
    const int32_t cell = FGame->CalculateBestMove(FGame->CurrentTurn, TGame::HardestLevel);
    FDrawBox->ShowHighlight(cell);
    FDrawBox->Announce(HintPhrase(cell));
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
    } catch (const std::exception &Error) {
        const std::optional<std::error_code> code = FileErrorCode(Error);
        MakeError(tr("Settings error"), code ? tr("The app settings could not be saved into %1. %2.")
                                                   .arg(FromStd(GameDataFolderName()), Translated(FileProblemText(*code)))
                                             : tr("The app settings could not be saved."));
    }
}

void TVelkaForm::keyPressEvent(QKeyEvent *event)
{
    // Full screen as on any desktop: F11 switches, Escape leaves; F1 lists
    // the keys. None of them types a character, so the game's keys are not
    // touched.
    if (event->key() == Qt::Key_F11 && !event->isAutoRepeat())
        ToggleFullscreen();
    else if (event->key() == Qt::Key_Escape && FSettings.Fullscreen)
        ToggleFullscreen();
    // Take back and put back as in any editor: Ctrl+Z, then Ctrl+Shift+Z or
    // Ctrl+Y. With Ctrl held a key types no character.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
        TakeBack();
    else if ((event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
             (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier))
        PutBack();
    if (event->key() == Qt::Key_F1 && !event->isAutoRepeat())
        OpenKeys();
    const QString text = event->text();
    if (text.size() == 1)
        FormKeyPress(text[0]);
    QWidget::keyPressEvent(event);
}

void TVelkaForm::FormKeyPress(QChar Key)
{
    // With Shift or Caps Lock the keys act the same: N is n.
    switch (Key.toLower().unicode()) {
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
    // The core owns the player options while the game runs: the record
    // takes them, with the window's place, and hands what was read back to
    // the core.
    FSettings = Settings();
    const auto handBack = [this] { FGame->Options = FSettings.Player; };
    try {
        // The toggle sets FSettings.Fullscreen itself.
        ::TransferSettings(Load, FSettings, [this] { ToggleFullscreen(); });
    } catch (...) {
        // What was read before the failure keeps its new value.
        if (Load)
            handBack();
        throw;
    }
    if (Load)
        handBack();
}

TSettings TVelkaForm::Settings() const
{
    TSettings settings = FSettings;
    settings.Player = FGame->Options;
    if (const auto bounds = WindowedBoundsToKeep())
        settings.WindowBounds = bounds;
    return settings;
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
    if (FSettings.Fullscreen) {
        FFrame->SetBorderStyle(TFormBorderStyle::bsSizeable);
        setGeometry(FWindowedBounds.Left, FWindowedBounds.Top, FWindowedBounds.Width(), FWindowedBounds.Height());
    } else {
        // A window not yet shown has no place of its own (its geometry
        // says 0, 0): it would have opened where the system puts a new
        // window, so that is where leaving full screen brings it.
        const QRect bounds = Placed() ? geometry() : DefaultWindowBounds(size(), PrimaryAvailableGeometry());
        FWindowedBounds = Bounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize size = screen != nullptr ? screen->size() : bounds.size();
        setGeometry(0, 0, size.width(), size.height());
        FFrame->SetBorderStyle(TFormBorderStyle::bsNone);
    }
    FSettings.Fullscreen = !FSettings.Fullscreen;
    ShowTurn();
    FMenuBar->SetFullscreen(FSettings.Fullscreen);
    setWindowOpacity(FSettings.Fullscreen ? 1.0 : Translucency / 255.0);
    FMenuBar->setVisible(!FSettings.Fullscreen);
    // The strip is drawn again from the background as newly laid out.
    FMenuBar->FixUI().SetEnabled(true);
}

// In full screen the strip shows while the pointer is over the background
// within the strip's height of the top; the background starts at the
// window's top, so Y is the window's.
void TVelkaForm::BackgroundMouseMove(Qt::KeyboardModifiers, int, int Y)
{
    if (FSettings.Fullscreen)
        FMenuBar->setVisible(Y <= FMenuBar->height());
}

// ---------------------------------------------------------------------------
// Where the window stands

void TVelkaForm::ApplyWindowBounds()
{
    if (!FSettings.WindowBounds)
        return;
    const auto bounds = RestorableBounds(*FSettings.WindowBounds, ScreenGeometries(), minimumSize());
    if (!bounds)
        return;
    if (FSettings.Fullscreen)
        FWindowedBounds = Bounds(bounds->x(), bounds->y(), bounds->width(), bounds->height());
    else
        setGeometry(*bounds);
}

bool TVelkaForm::Placed() const
{
    return windowHandle() != nullptr || testAttribute(Qt::WA_Moved);
}

std::optional<TWindowBounds> TVelkaForm::WindowedBoundsToKeep() const
{
    if (FSettings.Fullscreen)
        return TWindowBounds{FWindowedBounds.Left, FWindowedBounds.Top, FWindowedBounds.Width(),
                             FWindowedBounds.Height()};
    if (!Placed())
        return std::nullopt;
    const QRect bounds = geometry();
    return TWindowBounds{bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

bool TVelkaForm::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}

void TVelkaForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    if (!FStartupNotice.isEmpty())
        ShowNotification(std::exchange(FStartupNotice, QString()));
}
