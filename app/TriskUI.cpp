#include "app/TriskUI.h"

#include "app/GameTexts.h"
#include "app/ResizeSettle.h"
#include "app/WindowPlacement.h"
#include "dialogs/AttributionUI.h"
#include "dialogs/KeysUI.h"
#include "dialogs/SettingsUI.h"
#include "game/SaveGame.h"
#include "pack/Palette.h"
#include "pack/SysUtils.h"
#include "pack/visual/Image.h"
#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/QtColor.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <exception>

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

TVelkaForm::TVelkaForm(QWidget *parent, TWishSources WishSources)
    : QWidget(parent), FDesktopWishes(std::make_unique<TDesktopWishesMonitor>(std::move(WishSources))),
      FSettings([this](const QString &Title, const QString &Text) { MakeError(Title, Text); }),
      FSession(std::make_unique<TGameSession>(*this, FSettings.Settings())), FOutcomes(FSettings.Settings().Player)
{
    // The parts are made in the look the desktop asks for.
    UseHighContrastPalette(FDesktopWishes->Wishes().HighContrast == TWish::Yes);
    CreateParts();
    BindActions();
    FormCreate();
    connect(FDesktopWishes.get(), &TDesktopWishesMonitor::WishesChanged, this,
            [this](const TDesktopWishes &Wishes) { FollowDesktopWishes(Wishes); });
}

// The look is the program's: a window made after this one starts from the
// designed look again.
TVelkaForm::~TVelkaForm()
{
    UseHighContrastPalette(false);
}

void TVelkaForm::CreateParts()
{
    setWindowTitle(QStringLiteral("Velka"));
    setMinimumSize(MinimumSize, MinimumSize);
    resize(DesignClientWidth, DesignClientHeight);
    // No system caption: the title strip is the caption, and the sizable
    // frame of windowed mode is the window's own.
    setWindowFlag(Qt::FramelessWindowHint);
    // The window takes the keys its parts leave: the letter keys, F11 and
    // Escape. It holds the focus until the first Tab brings it to the board,
    // and a click beside the parts brings it back; Tab itself passes it by.
    setFocusPolicy(Qt::ClickFocus);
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

    // Later siblings lie above earlier ones.
    FBackground = new Ferrow::CImage(this);
    FBackground->setObjectName(QStringLiteral("Background"));
    FBackground->setFocusPolicy(Qt::NoFocus);
    FBackground->SetDrawMode(Ferrow::TDrawMode::dmCenterFill);
    FBackground->SetDrawCache(true);
    FBackground->OnMouseMove = [this](Ferrow::CImage &, Qt::KeyboardModifiers s, int x, int y) {
        BackgroundMouseMove(s, x, y);
    };

    FDrawBox = new TBoardView(this, Game(), FTextures, *FKeyboardUse, [this] {
        // In full screen the strip goes as soon as the pointer is over the board.
        if (Fullscreen() && FMenuBar->isVisible())
            FMenuBar->hide();
    });

    FButtonBox = new TButtonBar(this, Game().Options, FTextures, *FSession, FActions, *FKeyboardUse);
    FButtonBox->resize(DesignClientWidth - ButtonBoxRightMargin, DesignButtonBoxHeight);

    FMenuBar = new TTitleStrip(*this, *this, *FBackground, *FKeyboardUse);
    // Tab goes from the board to the strip's buttons, then along the bar's
    // buttons in sight, and from the last of them back to the board.
    QWidget::setTabOrder(FDrawBox, FMenuBar->CPanel5);
    QWidget::setTabOrder(FMenuBar->CPanel5, FMenuBar->CPanel4);
    QWidget::setTabOrder(FMenuBar->CPanel4, FMenuBar->CPanel1);
    QWidget::setTabOrder(FMenuBar->CPanel1, FButtonBox);

    FNarrator = std::make_unique<TGameNarrator>(Game(), FSettings.Settings(), *FDrawBox, *FMenuBar);
    FSession->Attach(*FDrawBox, *FNarrator);
    FReview = std::make_unique<TGameReview>(*this, *FDrawBox, [this](const QString &Text) { ShowNotification(Text); });
    FDrawBox->ShowLearning(*FReview, FOutcomes);
    FSession->AttachLearning(*FReview, FOutcomes);

    FFrame = std::make_unique<TSizeFrame>(*this);
    // Settled, every part is drawn again: an update of the window alone
    // would not reach the parts covering it.
    FResizeSettle = std::make_unique<TResizeSettle>([this] {
        RedrawAll();
        for (QWidget *part : findChildren<QWidget *>())
            part->update();
    });
    PlaceParts();
    ApplyPalette();
    // Shown, the window keeps the focus itself: the first Tab lands on the
    // board.
    setFocus();
}

void TVelkaForm::ApplyPalette()
{
    const TPalette &look = Palette();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(look.WindowColor));
    setPalette(pal);
    // Translucent in windowed mode, unless the look wants nothing behind
    // the window to show through.
    setWindowOpacity(Fullscreen() ? 1.0 : look.WindowAlpha / 255.0);
    FMenuBar->ApplyPalette();
    if (FDrawBox->Banner().Shown())
        FDrawBox->Banner().RenderNotification();
    for (QWidget *part : findChildren<QWidget *>())
        part->update();
}

// Less motion follows at once; high contrast brings the look and, in the
// default folder, its pictures. A dialog already open keeps the look it was
// made in.
void TVelkaForm::FollowDesktopWishes(const TDesktopWishes &Wishes)
{
    FSettings.FollowMotionWish(Wishes.ReducedMotion);
    const bool highContrast = Wishes.HighContrast == TWish::Yes;
    if (highContrast == Palette().HighContrast)
        return;
    UseHighContrastPalette(highContrast);
    if (IsDefaultTexturesFolder(TexturesFolder())) {
        try {
            LoadAssets(TexturesFolder());
        } catch (const std::exception &) {
            // The pictures stay as far as the load got; the default folder
            // loaded at start, so this is a folder that went away since.
        }
    }
    ApplyPalette();
    RedrawAll();
    FMenuBar->FixUI().SetEnabled(true);
}

// Who does what: every key and button of the window, by the action table.
void TVelkaForm::BindActions()
{
    using enum TActionId;
    TGameSession &game = *FSession;
    FActions.Bind(aiMenu, [this] { FButtonBox->ToggleMenu(); });
    FActions.Bind(aiNewGame, [&game] { game.NewGame(); });
    FActions.Bind(aiSettings, [this] { OpenSettings(); });
    FActions.Bind(aiCredits, [this] { OpenCredits(); });
    FActions.Bind(aiOpponent, [&game] { game.SwitchOpponent(); });
    FActions.Bind(aiHint, [&game] { game.GiveHint(); });
    FActions.Bind(aiComputerMove, [&game] { game.ComputerMove(); });
    FActions.Bind(aiDifficulty, [&game] { game.StepDifficulty(); });
    FActions.Bind(aiSaveGame, [&game] { game.SaveGame(); });
    FActions.Bind(aiLoadGame, [&game] { game.LoadGame(); });
    FActions.Bind(aiTakeBack, [&game] { game.TakeBack(); });
    FActions.Bind(aiPutBack, [&game] { game.PutBack(); });
    FActions.Bind(aiFullscreen, [this] { ToggleFullscreen(); });
    FActions.Bind(aiLeaveFullscreen, [this] {
        if (Fullscreen())
            ToggleFullscreen();
    });
    FActions.Bind(aiKeys, [this] { OpenKeys(); });
    FActions.Bind(aiReview, [&game] { game.OpenReview(); });
    FActions.Bind(aiOutcomes, [&game] { game.ToggleOutcomes(); });
    FActions.Bind(aiCopyGame, [&game] { game.CopyGame(); });
    FActions.Bind(aiPasteGame, [&game] { game.PasteGame(); });
    // While a review is open, what would change the game waits.
    for (const TAction &action : FActions.Rows())
        FActions.Bind(action.Id, FReview->Guard(action.Id, action.Handler));
}

void TVelkaForm::FormCreate()
{
    FSettings.Load([this] { ToggleFullscreen(); });
    FSettings.FollowMotionWish(FDesktopWishes->Wishes().ReducedMotion);
    ApplyWindowBounds();
    // What writers killed before their rename left in the data folder.
    RemoveStaleTemporaryFiles(GameDataFolderName());

    // Textures, falling back to the default folder once.
    FTerminated = !LoadStartupTextures(
        FSettings.Settings().TexturesFolder, [this](const QString &Dir) { LoadAssets(Dir); },
        [this](const QString &Title, const QString &Text) { MakeError(Title, Text); });
    if (FTerminated)
        return;

    if (DebugSwitchGiven())
        FDrawBox->SetDebugMode(true);

    // The record of past games; a damaged one is told of once the window shows.
    Game().LoadRecord();
    Game().NewGame();
}

// ---------------------------------------------------------------------------
// Services of the window

// In the high-contrast look the default folder gives its high-contrast
// pictures; where it has none, its own, without a word: the set is an extra.
void TVelkaForm::LoadAssets(const QString &Dir)
{
    TPngImage background;
    if (Palette().HighContrast && IsDefaultTexturesFolder(Dir)) {
        try {
            FTextures.LoadAssets(Dir, background, TPictureSet::HighContrast);
            FBackground->Picture().SetGraphic(&background);
            return;
        } catch (const std::exception &) {
        }
    }
    FTextures.LoadAssets(Dir, background);
    FBackground->Picture().SetGraphic(&background);
}

void TVelkaForm::RedrawAll()
{
    FSession->RedrawAll();
}

void TVelkaForm::MakeError(const QString &Title, const QString &Text)
{
    FSession->MakeError(Title, Text);
}

TSettingsVariables TVelkaForm::SettingsVariables()
{
    TSettings &s = FSettings.Settings();
    return {s.EnableSoundEffects, s.EnableAnimations, s.AnimationsChosen, s.Player.EnableHints,
            s.Player.ShowCalculations, s.TexturesFolder};
}

std::string TVelkaForm::DefaultTexturesFolder() const
{
    return std::string(TSettings::DefaultTexturesFolder);
}

QString TVelkaForm::RecordSummary() const
{
    return LevelRecordLine(Game().Record, Game().Options.Difficulty);
}

bool TVelkaForm::ClearRecord()
{
    return FSession->ClearRecord();
}

// ---------------------------------------------------------------------------
// The window's own dialogs

// The dialogs are made afresh for each opening and gone once they close,
// whichever way that happens. The settings show the options as they stand;
// a change has taken effect by the time the dialog closes, so with sound
// just switched off the closing sound stays silent.
void TVelkaForm::OpenSettings()
{
    const auto form = std::make_unique<TSettingsForm>(this, *this);
    form->LoadSettings();
    form->ShowModal();
    // Hints switched off hide the outcome letters.
    RedrawAll();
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
    const auto form = std::make_unique<TKeysForm>(this, FActions.KeysCard());
    form->ShowModal();
    PlaySoundEffect(QStringLiteral("close_menu.wav"));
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
    // With the window's place as it stands now.
    FSettings.Settings() = Settings();
    FSettings.Save();
}

void TVelkaForm::keyPressEvent(QKeyEvent *event)
{
    if (const TAction *action = FActions.ForKey(*event); action != nullptr && action->Handler)
        action->Handler();
    QWidget::keyPressEvent(event);
}

void TVelkaForm::FormKeyPress(QChar Key)
{
    if (const TAction *action = FActions.ForLetter(Key); action != nullptr && action->Handler)
        action->Handler();
}

TSettings TVelkaForm::Settings() const
{
    TSettings settings = FSettings.Settings();
    if (const auto bounds = WindowedBoundsToKeep())
        settings.WindowBounds = bounds;
    return settings;
}

// ---------------------------------------------------------------------------
// Window modes

void TVelkaForm::ToggleFullscreen()
{
    bool &fullscreen = FSettings.Settings().Fullscreen;
    if (fullscreen) {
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
    fullscreen = !fullscreen;
    FNarrator->ShowTurn();
    FMenuBar->SetFullscreen(fullscreen);
    setWindowOpacity(fullscreen ? 1.0 : Palette().WindowAlpha / 255.0);
    // A keyboard on the strip's button goes on on the board once the strip
    // hides.
    const bool stripHadFocus = FMenuBar->isAncestorOf(QApplication::focusWidget());
    FMenuBar->setVisible(!fullscreen);
    if (fullscreen && stripHadFocus)
        FDrawBox->setFocus(Qt::TabFocusReason);
    // The strip is drawn again from the background as newly laid out.
    FMenuBar->FixUI().SetEnabled(true);
}

// In full screen the strip shows while the pointer is over the background
// within the strip's height of the top; the background starts at the
// window's top, so Y is the window's.
void TVelkaForm::BackgroundMouseMove(Qt::KeyboardModifiers, int, int Y)
{
    if (Fullscreen())
        FMenuBar->setVisible(Y <= FMenuBar->height());
}

// ---------------------------------------------------------------------------
// Where the window stands

void TVelkaForm::ApplyWindowBounds()
{
    const TSettings &settings = FSettings.Settings();
    if (!settings.WindowBounds)
        return;
    const auto bounds = RestorableBounds(*settings.WindowBounds, ScreenGeometries(), minimumSize());
    if (!bounds)
        return;
    if (settings.Fullscreen)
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
    if (Fullscreen())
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
    FSession->WindowShown();
}
