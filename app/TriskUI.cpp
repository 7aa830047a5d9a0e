#include "app/TriskUI.h"

#include "app/SettingsTransfer.h"
#include "dialogs/Error.h"
#include "dialogs/WinUI.h"
#include "pack/ColorUtils.h"
#include "pack/GDI.h"
#include "pack/Graphics.h"
#include "pack/SysUtils.h"
#include "pack/visual/Image.h"
#include "pack/visual/Panels.h"
#include "platform/Application.h"
#include "platform/Arith.h"
#include "platform/Canvas.h"
#include "platform/GdiPlus.h"
#include "platform/Paths.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

TVelkaForm *VelkaForm = nullptr;

const std::array<TTextureFile, 18> TextureFiles{{
    {&TTextureSet::GameBoard, "\\game_board.png"},
    {&TTextureSet::HoloSphere, "\\holo_sphere.png"},
    {&TTextureSet::HoloSphereActive, "\\holo_sphere_active.png"},
    {&TTextureSet::BlockX, "\\block_X.png"},
    {&TTextureSet::BlockO, "\\block_O.png"},
    {&TTextureSet::ButtonMore, "\\button_more.png"},
    {&TTextureSet::ButtonLess, "\\button_less.png"},
    {&TTextureSet::ButtonAbout, "\\button_about.png"},
    {&TTextureSet::ButtonSettings, "\\button_settings.png"},
    {&TTextureSet::ButtonReload, "\\button_reload.png"},
    {&TTextureSet::ButtonHuman, "\\button_human.png"},
    {&TTextureSet::ButtonRobot, "\\button_robot.png"},
    {&TTextureSet::ButtonHint, "\\button_hint.png"},
    {&TTextureSet::ButtonAuto, "\\button_auto.png"},
    {&TTextureSet::ButtonAI0, "\\button_ai0.png"},
    {&TTextureSet::ButtonAI1, "\\button_ai1.png"},
    {&TTextureSet::ButtonAI2, "\\button_ai2.png"},
    {&TTextureSet::ButtonAI3, "\\button_ai3.png"},
}};

namespace {

// The textures a new game shows at once: the board, its empty cells and the
// closed menu's button (indices into TextureFiles).
constexpr std::array<std::size_t, 3> ShownAtStart{0, 1, 5};

// Sizes of the window as designed.
constexpr int DesignClientWidth = 1019;
constexpr int DesignClientHeight = 738;
constexpr int MinimumSize = 300;
constexpr int DrawBoxTopMargin = 80;
constexpr int ButtonBoxRightMargin = 40;

// Notification banner.
constexpr int NotificationStartLife = 1000;
constexpr int NotificationNormalFade = 10;
constexpr int NotificationFastFade = 40;
constexpr TColor NotificationWheat = RGB(245, 222, 179);
constexpr TColor NotificationAqua = RGB(0, 255, 255);
// The cross glyph of the desktop's symbol fonts; the font layer maps it.
constexpr char16_t CloseGlyph = 0xE10A;

QString FromStd(const std::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Paths are kept with backslashes, as they are written to the settings file;
// they become native right before the file system sees them.
QString ToNativePath(const QString &path)
{
    return QString::fromStdString(NativePath(path.toStdString()));
}

// The default folder ".\Assets" is the program's own textures. Relative as
// it is, it means the current folder's "Assets" where there is one; where
// there is none (a program started from a launcher or a home folder), the
// "Assets" beside the program (the build folder), else the one installed with
// it. Any other folder is taken as the player stored it.
QString TexturesFolderPath(const QString &Dir)
{
    const QString stored = ToNativePath(Dir);
    if (Dir != QLatin1String(DefaultTexturesFolder) || QFileInfo(stored).isDir())
        return stored;
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString &own : {programDir.filePath(QStringLiteral("Assets")),
                               programDir.filePath(QStringLiteral(TRISK_INSTALLED_ASSETS))})
        if (QFileInfo(own).isDir())
            return QDir::cleanPath(own);
    return stored;
}

// The path of a file of a textures folder: the folder followed directly by
// the stored name, which starts with a backslash.
QString TextureFilePath(const QString &Dir, const QString &StoredName)
{
    return TexturesFolderPath(Dir) + ToNativePath(StoredName);
}

void StretchDraw(TCanvas &canvas, const TRect &r, const TGraphic *picture)
{
    // An empty picture, or a cell squeezed to nothing, draws nothing.
    if (picture == nullptr || picture->Empty() || r.IsEmpty())
        return;
    canvas.StretchDraw(r, *picture);
}

} // namespace

void CreateTextures(TTextureSet &set)
{
    for (const TTextureFile &file : TextureFiles)
        set.*file.Field = std::make_unique<TTexture>();
}

TRect CellRect(const TCell &cell, int32_t cellWidth, int32_t cellHeight)
{
    TRect r(cell.Position.X, cell.Position.Y, cell.Position.X, cell.Position.Y);
    r.Inflate(cellWidth / 2, cellHeight / 2);
    return r;
}

QString DebugOverlayText(int width, int height, TContent turn)
{
    // Up to 15 significant digits with the user's decimal separator.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("Scale ") + locale.toString(static_cast<double>(height) / width, 'g', 15) +
           QStringLiteral(", Turn: ") + QString::number(static_cast<int>(turn));
}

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

TVelkaForm::TVelkaForm(QWidget *parent) : QWidget(parent)
{
    VelkaForm = this;
    Game = std::make_unique<TGame>(*this);
    FSoundPlayer = new TSoundPlayer(this);
    CreateParts();
    FormCreate();
}

TVelkaForm::~TVelkaForm()
{
    if (VelkaForm == this)
        VelkaForm = nullptr;
}

void TVelkaForm::CreateParts()
{
    setWindowTitle(QStringLiteral("Velka"));
    setMinimumSize(MinimumSize, MinimumSize);
    resize(DesignClientWidth, DesignClientHeight);
    // The window itself takes the keys: none of its parts takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);

    // Later siblings lie above earlier ones.
    Background = new Ferrow::CImage(this);
    Background->SetDrawMode(Ferrow::TDrawMode::dmCenterFill);
    Background->SetDrawCache(true);
    Background->OnMouseMove = [this](Ferrow::CImage &, Qt::KeyboardModifiers s, int x, int y) {
        BackgroundMouseMove(s, x, y);
    };

    DrawBox = new TPaintBox(this);
    DrawBox->OnPaint = [this](QPainter &p) {
        TCanvas canvas;
        canvas.Attach(&p);
        DrawBoxPaint(canvas);
        canvas.Detach();
    };
    DrawBox->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { DrawBoxMouseMove(s, x, y); };
    DrawBox->OnMouseDown = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        DrawBoxMouseDown(b, s, x, y);
    };
    DrawBox->OnMouseUp = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        DrawBoxMouseUp(b, s, x, y);
    };
    DrawBox->OnClick = [this] { DrawBoxClick(); };
    DrawBox->OnDragOver = [this](int x, int y, bool &accept) { DrawBoxDragOver(x, y, accept); };

    ButtonBox = new TPaintBox(this);
    ButtonBox->resize(DesignClientWidth - ButtonBoxRightMargin, 50);
    ButtonBox->OnPaint = [this](QPainter &p) {
        TCanvas canvas;
        canvas.Attach(&p);
        ButtonBoxPaint(canvas);
        canvas.Detach();
    };
    ButtonBox->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { ButtonBoxMouseMove(s, x, y); };
    ButtonBox->OnMouseDown = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        ButtonBoxMouseDown(b, s, x, y);
    };
    ButtonBox->OnMouseUp = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        ButtonBoxMouseUp(b, s, x, y);
    };
    ButtonBox->OnMouseLeave = [this] { ButtonBoxMouseLeave(); };

    CreateTitleStrip();
    DescribeForScreenReaders();

    for (QWidget *part : {static_cast<QWidget *>(Background), static_cast<QWidget *>(DrawBox),
                          static_cast<QWidget *>(ButtonBox)})
        part->setFocusPolicy(Qt::NoFocus);

    FixUI = new TTimer(1, true, this);
    FixUI->OnTimer = [this] { FixUITimer(); };
    AnimateNotification = new TTimer(5, false, this);
    AnimateNotification->OnTimer = [this] { AnimateNotificationTimer(); };
    MenuAnim = new TTimer(5, false, this);
    MenuAnim->OnTimer = [this] { MenuAnimTimer(); };
    ClearHighlight = new TTimer(1500, false, this);
    ClearHighlight->OnTimer = [this] { ClearHighlightTimer(); };

    PlaceParts();
}

// The parts follow the client area: the background covers it, the button bar
// hugs the bottom (40 pixels short of the right edge), the board view fills
// what lies between y = 80 and the bar, the title strip spans the top.
void TVelkaForm::PlaceParts()
{
    const int w = width();
    const int h = height();
    const int barHeight = std::min(ButtonBox->height(), h);
    Background->setGeometry(0, 0, w, h);
    ButtonBox->setGeometry(0, h - barHeight, std::max(0, w - ButtonBoxRightMargin), barHeight);
    DrawBox->setGeometry(0, DrawBoxTopMargin, w, std::max(0, h - DrawBoxTopMargin - barHeight));
    PlaceTitleStrip();
}

void TVelkaForm::FormCreate()
{
    // 1. Settings: what was read before a failure keeps its new value.
    try {
        TransferSettings(true);
    } catch (const std::exception &) {
        MakeError(QStringLiteral("Settings error"), QStringLiteral("The app settings could not be loaded."));
    }

    // 2.-4. Textures, falling back to the default folder once.
    CreateTextures(Textures);
    try {
        LoadAssets(TexturesFolder);
    } catch (const std::exception &) {
        try {
            MakeError(QStringLiteral("Texture error"),
                      QStringLiteral("The textures could not be loaded. The defaults have been restores"));
            TexturesFolder = DefaultTexturesFolder;
            LoadAssets(TexturesFolder);
        } catch (const std::exception &) {
            MakeError(QStringLiteral("Texture error"),
                      QStringLiteral("Something went wrong. The textures could not be loaded."));
            FTerminated = true;
            return;
        }
    }

    // 5. Command line.
    if (DebugSwitchGiven())
        DebugMode = true;

    // 6. Fresh pictures, nothing hovered.
    BoardBitmap = std::make_unique<TBitmap>();
    Game->HoveredCell = -1;
    HoveredButton = -1;
    NotificationBitmap = std::make_unique<TBitmap>();

    // 7. The first game (the board gets its cells at the first resize).
    Game->NewGame();
}

// ---------------------------------------------------------------------------
// Textures and sounds

void TVelkaForm::LoadAssets(const QString &Dir)
{
    // Each file is read whole and checked, in file order; its pixels are
    // decoded when first drawn, so the pictures that are not on screen yet
    // cost neither time nor memory at start. The ones a new game shows are
    // decoded here, the background on a second thread beside the others, as
    // decoding is most of the start-up time. The pictures are taken over
    // strictly in file order, so a failure leaves exactly the files before it
    // replaced and the rest as they were.
    constexpr std::size_t Count = std::tuple_size_v<decltype(TextureFiles)>;
    std::array<TTexture, Count> textures;
    TPngImage background; // the picture loader's own type for a ".png" file
    std::array<std::exception_ptr, Count + 1> errors; // the background's last
    const auto attempt = [&errors](std::size_t file, const auto &step) {
        if (errors[file])
            return;
        try {
            step();
        } catch (...) {
            errors[file] = std::current_exception();
        }
    };
    for (std::size_t i = 0; i < Count; ++i)
        attempt(i, [&] { textures[i].LoadFromFile(TextureFilePath(Dir, QLatin1String(TextureFiles[i].FileName))); });
    attempt(Count, [&] { background.LoadFromFile(TextureFilePath(Dir, QLatin1String(BackgroundFileName))); });
    {
        QThreadPool pool; // its thread ends with this block
        pool.start([&] { attempt(Count, [&] { background.Decode(); }); });
        for (std::size_t i : ShownAtStart)
            attempt(i, [&] { textures[i].Decode(); });
        pool.waitForDone();
    }

    for (std::size_t i = 0; i < Count; ++i) {
        if (errors[i])
            std::rethrow_exception(errors[i]);
        *(Textures.*TextureFiles[i].Field) = textures[i];
    }
    if (errors[Count])
        std::rethrow_exception(errors[Count]);
    Background->Picture().SetGraphic(&background);
}

QString TVelkaForm::NativeTexturePath(const QString &fileName) const
{
    return TextureFilePath(TexturesFolder, QLatin1Char('\\') + fileName);
}

void TVelkaForm::PlaySoundEffect(const QString &FileName)
{
    if (!EnableSoundEffects)
        return;
    FSoundPlayer->PlayAsync(NativeTexturePath(FileName));
}

void TVelkaForm::PlaySoundEffect(const std::string &FileName)
{
    PlaySoundEffect(FromStd(FileName));
}

// ---------------------------------------------------------------------------
// Services

void TVelkaForm::RedrawAll()
{
    RenderBoard();
    DrawBox->update();
}

void TVelkaForm::InvalidateBoard()
{
    DrawBox->update();
}

// A fresh dialog for each report, freed however the call ends; the closing
// sound only once it has closed. It may open over another modal dialog (the
// settings dialog reports its texture failures so).
void TVelkaForm::MakeError(const QString &Title, const QString &Text)
{
    const auto form = std::make_unique<TErrorForm>(this);
    ErrorForm = form.get();
    form->OpenError(Title, Text);
    PlaySoundEffect(QStringLiteral("close_menu.wav"));
}

void TVelkaForm::MakeError(const std::string &Title, const std::string &Text)
{
    MakeError(FromStd(Title), FromStd(Text));
}

// The answer is the dialog's modal result: 1 "Play again", 8 "Close", and
// for a dialog closed any other way a result the game takes as "Close".
int TVelkaForm::ShowEndGameDialog(const std::string &Title)
{
    const auto form = std::make_unique<TWinForm>(this);
    WinForm = form.get();
    form->WinTitle->SetCaption(FromStd(Title));
    return form->ShowModal();
}

void TVelkaForm::CloseMainWindow()
{
    close();
}

// ---------------------------------------------------------------------------
// Size, close, keys

void TVelkaForm::resizeEvent(QResizeEvent *)
{
    FormResize();
}

void TVelkaForm::FormResize()
{
    ScaleInterface();
    PlaceParts();
    ComputeLayout();
    // Also on the resize that comes as the window is being shown, so that
    // its first paint has the board.
    if (!isHidden())
        RedrawAll();
}

TFont TVelkaForm::WindowFont() const
{
    TFont font;
    font.SetName(QStringLiteral("Segoe Fluent Icons"));
    font.SetColor(clWhite);
    font.SetSize(FontSize);
    return font;
}

void TVelkaForm::ScaleInterface()
{
    const int h = height();
    FontSize = h / 40;
    ButtonBox->resize(ButtonBox->width(), h / 14);
    NotificationHeight = h / 12;
    NotificationWidth = static_cast<int>(Round(NotificationHeight * 3.75));
}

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
    else if (event->key() == Qt::Key_Escape && Fullscreen)
        ToggleFullscreen();
    const QString text = event->text();
    if (text.size() == 1)
        FormKeyPress(text[0]);
    QWidget::keyPressEvent(event);
}

void TVelkaForm::FormKeyPress(QChar Key)
{
    switch (Key.unicode()) {
    case 'a':
        Game->ComputerMove();
        RedrawAll();
        break;
    case 'h':
        GiveHint();
        break;
    case 'l':
        LoadGame();
        RedrawAll();
        break;
    case 'n':
    case 'r':
        Game->NewGame();
        break;
    case 's':
        SaveGame();
        break;
    default:
        break;
    }
}

void TVelkaForm::TransferSettings(bool Load)
{
    TPlayerOptions &options = Game->Options;
    TSettings settings;
    settings.Fullscreen = Fullscreen;
    settings.EnableAnimations = EnableAnimations;
    settings.EnableSoundEffects = EnableSoundEffects;
    settings.TexturesFolder = TexturesFolder.toStdString();
    settings.PlayWithPC = options.PlayWithPC;
    settings.EnableHints = options.EnableHints;
    settings.ShowCalculations = options.ShowCalculations;
    settings.Difficulty = options.Difficulty;

    const auto takeOver = [&] {
        EnableAnimations = settings.EnableAnimations;
        EnableSoundEffects = settings.EnableSoundEffects;
        TexturesFolder = FromStd(settings.TexturesFolder);
        options.PlayWithPC = settings.PlayWithPC;
        options.EnableHints = settings.EnableHints;
        options.ShowCalculations = settings.ShowCalculations;
        options.Difficulty = settings.Difficulty;
    };
    const auto toggle = [&] {
        ToggleFullscreen();
        settings.Fullscreen = Fullscreen;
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
        Game->SaveGame();
    } catch (const std::exception &e) {
        ShowUnexpectedError(e);
    }
}

void TVelkaForm::LoadGame()
{
    try {
        Game->LoadGame();
    } catch (const std::exception &e) {
        ShowUnexpectedError(e);
    }
}

// What no part of the window expects (a data folder that cannot be made, a
// file locked by another program) is shown with its own text in the
// platform's error report; the game goes on unchanged.
void TVelkaForm::ShowUnexpectedError(const std::exception &error)
{
    ShowException(error);
}

// ---------------------------------------------------------------------------
// Board view

void TVelkaForm::ComputeLayout()
{
    const int w = DrawBox->width();
    const int h = DrawBox->height();

    // The bottom 100 pixels stay free for the banner.
    const TRect reserved(0, 0, w, h - 100);
    BoardRect = TRect(20, 0, reserved.Width() - 20, reserved.Height());
    if ((h - 100) + 20 > w)
        BoardRect.Bottom = BoardRect.Top + BoardRect.Width(); // tall view: side W - 40
    else
        BoardRect.Right = BoardRect.Left + BoardRect.Height(); // wide view: side H - 100
    BoardRect.Offset((w - BoardRect.Right) / 2, 0);

    const int32_t side = BoardRect.Height();
    CellWidth = static_cast<int32_t>(Round(side * 0.28888888888888886));
    CellHeight = CellWidth;

    Game->SetBoardLength(CellCount);
    for (int i = 0; i < static_cast<int>(CellCount); ++i) {
        const int c = i % 3;
        const int r = i / 3;
        TCell &cell = Game->Board[static_cast<std::size_t>(i)];
        cell.Position.X = BoardRect.Left + BoardRect.Width() / 6 +
                          static_cast<int32_t>(Round(BoardRect.Width() / 3.0 * c));
        cell.Position.Y = BoardRect.Top + BoardRect.Width() / 6 +
                          static_cast<int32_t>(Round(BoardRect.Height() / 3.0 * r));
    }

    // Button squares: button 0 stands apart by 30 pixels, the rest by 10.
    const TRect bar(25, 5, ButtonBox->width() - 25, ButtonBox->height() - 5);
    TRect square = Bounds(bar.Left, bar.Top, bar.Height(), bar.Height());
    ButtonRects.assign(8, TRect());
    for (int j = 0; j < 8; ++j) {
        ButtonRects[static_cast<std::size_t>(j)] = square;
        square.Offset(square.Width() + (j == 0 ? 30 : 10), 0);
    }
}

void TVelkaForm::RenderBoard()
{
    ++BoardRenders;
    TBitmap &bitmap = *BoardBitmap;
    const int32_t width = std::max(0, BoardRect.Width());
    const int32_t side = std::max(0, BoardRect.Height());
    bitmap.SetSize(width, side);
    if (bitmap.Empty()) {
        // A client area smaller than the margins: nothing to show.
        return;
    }

    TCanvas &canvas = bitmap.Canvas();
    canvas.Brush.SetColor(BoardKeyColor);
    canvas.FillRect(TRect(0, 0, width, side));
    bitmap.SetTransparentColor(BoardKeyColor);
    bitmap.SetTransparent(true);
    StretchDraw(canvas, TRect(0, 0, side, side), Textures.GameBoard.get());

    const TGame &game = *Game;
    const auto cellOnBitmap = [&](const TCell &cell) {
        TRect r = CellRect(cell, CellWidth, CellHeight);
        r.Offset(-BoardRect.Left, -BoardRect.Top);
        return r;
    };
    if (DebugMode) {
        canvas.Pen.SetColor(RGB(0, 255, 0));
        canvas.Pen.SetStyle(psSolid);
        canvas.Pen.SetWidth(1);
        canvas.Brush.SetStyle(bsClear);
        for (const TCell &cell : game.Board)
            canvas.Rectangle(cellOnBitmap(cell));
    }

    for (std::size_t i = 0; i < game.Board.size(); ++i) {
        const TRect r = cellOnBitmap(game.Board[i]);
        const bool hovered = static_cast<int32_t>(i) == game.HoveredCell;
        switch (game.Board[i].Content) {
        case TContent::Empty:
            StretchDraw(canvas, r, hovered ? Textures.HoloSphereActive.get() : Textures.HoloSphere.get());
            break;
        case TContent::X: StretchDraw(canvas, r, Textures.BlockX.get()); break;
        case TContent::O: StretchDraw(canvas, r, Textures.BlockO.get()); break;
        default: break; // a byte from a hand-edited saved game: no picture
        }
        if (static_cast<int32_t>(i) == game.HighlightedCell && !r.IsEmpty()) {
            const auto highlight = Ferrow::RGBAToSolidBrush(Ferrow::MakeRGBA(RGB(50, 205, 50), 125));
            Ferrow::GdiplusRectangle(canvas, r, highlight.get(), nullptr);
        }
    }
}

void TVelkaForm::DrawBoxPaint(TCanvas &Canvas)
{
    const int w = DrawBox->width();
    const int h = DrawBox->height();

    if (DebugMode) {
        Canvas.Brush.SetStyle(bsClear);
        Canvas.Pen.SetColor(RGB(255, 0, 0));
        Canvas.Pen.SetStyle(psSolid);
        Canvas.Pen.SetWidth(1);
        Canvas.Rectangle(BoardRect);

        Canvas.Brush.SetColor(RGB(255, 0, 0)); // a solid red behind the text
        Canvas.Font.Assign(WindowFont());
        Canvas.Font.SetSize(14);
        const int y = h - Canvas.TextHeight(QStringLiteral("A"));
        Canvas.TextOut(20, y, DebugOverlayText(w, h, Game->CurrentTurn));
    }

    // One copy of the cached picture, its key colour left out.
    if (!BoardBitmap->Empty())
        Canvas.Draw(BoardRect.Left, BoardRect.Top, *BoardBitmap);

    if (NotificationLife > 0 && !NotificationBitmap->Empty()) {
        NotificationRect = Bounds(20, h - NotificationBitmap->Height() - 20, NotificationBitmap->Width(),
                                  NotificationBitmap->Height());
        Canvas.Draw(NotificationRect.Left, NotificationRect.Top, *NotificationBitmap,
                    static_cast<uint8_t>(std::min(NotificationLife, 255)));
    }

    if (!FFirstPaintMarked) {
        FFirstPaintMarked = true;
        // The start-up measurement asks the program to report its first
        // painted frame and leave (see docs/measuring.md).
        if (qEnvironmentVariableIsSet("TRISK_EXIT_AFTER_FIRST_PAINT")) {
            QTimer::singleShot(0, qApp, [] {
                std::printf("first-paint %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
    }
}

void TVelkaForm::DrawBoxMouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    TGame &game = *Game;
    const int32_t oldCell = game.HoveredCell;
    const bool oldBannerHovered = NotificationHovered;
    BoardMousePos = TPoint(X, Y);

    if (Fullscreen && MenuBar->isVisible())
        MenuBar->hide();

    game.HoveredCell = -1;
    for (std::size_t i = 0; i < game.Board.size(); ++i) {
        if (CellRect(game.Board[i], CellWidth, CellHeight).Contains(BoardMousePos)) {
            game.HoveredCell = static_cast<int32_t>(i);
            break;
        }
    }
    NotificationHovered = NotificationLife > 0 && NotificationRect.Contains(BoardMousePos);

    if (game.HoveredCell != -1)
        DrawBox->SetCursor(TCursor::crDrag);
    else if (NotificationHovered)
        DrawBox->SetCursor(TCursor::crHandPoint);
    else
        DrawBox->SetCursor(TCursor::crDefault);

    if (game.HoveredCell != oldCell)
        RenderBoard();
    bool changed = game.HoveredCell != oldCell || NotificationHovered != oldBannerHovered;
    // Over the banner's last rectangle the close cross follows the pointer.
    if (NotificationHovered != oldBannerHovered || NotificationRect.Contains(BoardMousePos)) {
        RenderNotification();
        changed = true;
    }
    if (changed)
        DrawBox->update();
}

void TVelkaForm::DrawBoxMouseDown(TMouseButton, Qt::KeyboardModifiers, int, int) {}

void TVelkaForm::DrawBoxMouseUp(TMouseButton, Qt::KeyboardModifiers, int, int)
{
    // Any button: the cell is the one found by the last pointer move.
    Game->PlayerMove();
}

void TVelkaForm::DrawBoxClick()
{
    if (NotificationHovered && NotificationLife > 255) {
        NotificationLife = 255;
        NotificationFadeStep = NotificationFastFade;
    }
}

void TVelkaForm::DrawBoxDragOver(int, int, bool &Accept)
{
    Accept = true;
}

// ---------------------------------------------------------------------------
// Notification banner

void TVelkaForm::ShowNotification(const QString &Text)
{
    PlaySoundEffect(QStringLiteral("notif.wav"));
    NotificationLife = NotificationStartLife;
    NotificationText = Text;
    NotificationFadeStep = NotificationNormalFade;
    RenderNotification();
    AnimateNotification->SetEnabled(true);
    // On screen before the caller goes on (the computer's reason shows
    // during its thinking pause).
    DrawBox->repaint();
    AnnounceNotification();
}

void TVelkaForm::ShowNotification(const std::string &Text)
{
    ShowNotification(FromStd(Text));
}

void TVelkaForm::RenderNotification()
{
    using Ferrow::TTextFlag;
    TBitmap &bitmap = *NotificationBitmap;
    const int32_t w = NotificationWidth;
    bitmap.SetSize(w, NotificationHeight);
    TCanvas &canvas = bitmap.Canvas();

    canvas.Pen.SetColor(clBlack);
    canvas.Brush.SetColor(NotificationHovered ? Ferrow::MixColors(NotificationWheat, NotificationAqua, 25)
                                              : NotificationWheat);
    canvas.Pen.SetWidth(3);
    canvas.Font.SetColor(clBlack);
    canvas.Font.SetSize(FontSize);
    canvas.Font.SetName(QStringLiteral("Segoe UI"));

    // The banner is exactly as tall as the wrapped text plus 40 pixels.
    const Ferrow::TTextFlags textFlags = TTextFlag::txWordWrap | TTextFlag::txCenter;
    const TRect measured =
        Ferrow::MeasureTextInRect(canvas, TRect(8, 18, w - 8, NotificationHeight - 8), NotificationText, textFlags, 0);
    const int32_t height = measured.Height() + 40;
    bitmap.SetHeight(height);

    canvas.Rectangle(0, 0, w, height);
    Ferrow::DrawTextInRect(canvas, TRect(8, 18, w - 8, height - 8), NotificationText, textFlags, 0);

    // The cross is red while the pointer rests in the box it had last time.
    canvas.Font.SetColor(NotificationCloseRect.Contains(BoardMousePos) ? clRed : clBlack);
    NotificationCloseRect = TRect(w - 20, 0, w, 20);
    canvas.Font.SetSize(12);
    canvas.Font.SetName(QStringLiteral("Segoe UI"));
    canvas.Brush.SetStyle(bsClear);
    Ferrow::DrawTextInRect(canvas, NotificationCloseRect, QString(QChar(CloseGlyph)),
                           TTextFlag::txVCenter | TTextFlag::txCenter, 0);

    NotificationCloseRect.Offset(NotificationRect.Left, NotificationRect.Top);
}

void TVelkaForm::AnimateNotificationTimer()
{
    NotificationLife -= NotificationFadeStep;
    if (NotificationLife <= 0) {
        NotificationLife = 0;
        AnimateNotification->SetEnabled(false);
    }
    // While fully opaque there is nothing new to show.
    if (NotificationLife < 255)
        DrawBox->update();
}

bool TVelkaForm::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}
