#include "app/TriskUI.h"

#include "app/SimpleDialogs.h"
#include "platform/Arith.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFont>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include <cstdio>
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

// Sizes of the window as designed.
constexpr int DesignClientWidth = 1019;
constexpr int DesignClientHeight = 738;
constexpr int MinimumSize = 300;
constexpr int Translucency = 235;
constexpr int TitleStripHeight = 31;
constexpr int DrawBoxTopMargin = 80;
constexpr int ButtonBoxRightMargin = 40;

// Notification banner.
constexpr int NotificationStartLife = 1000;
constexpr int NotificationNormalFade = 10;
constexpr int NotificationFastFade = 40;
constexpr QRgb NotificationWheat = qRgb(245, 222, 179);
constexpr QRgb NotificationWheatHovered = qRgb(221, 225, 186); // wheat mixed 25 % towards aqua

QRect ToQRect(const TRect &r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

QString FromStd(const std::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Paths are kept with backslashes, as they are written to the settings file;
// the file system here wants slashes.
QString ToNativePath(const QString &path)
{
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return native;
}

// Font sizes are points at 96 pixels per inch, so layout does not follow the
// screen's resolution.
QFont UiFont(int points)
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(Round(points * 96.0 / 72.0))));
    return font;
}

QFont IconFont(int points)
{
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(std::max(1, static_cast<int>(Round(points * 96.0 / 72.0))));
    return font;
}

// The close cross of the banner (the cross glyph of the icon font).
const QChar CloseGlyph(0xE5CD);

void LoadPng(TTexture &texture, const QString &nativePath)
{
    QImage image;
    if (!image.load(nativePath, "PNG"))
        throw std::runtime_error("Cannot load the picture \"" + nativePath.toStdString() + "\"");
    texture.Image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void StretchDraw(QPainter &canvas, const TRect &r, const TTexture *texture)
{
    if (texture == nullptr || texture->Empty() || r.IsEmpty())
        return;
    canvas.drawImage(ToQRect(r), texture->Image);
}

// Leaves out every pixel of the picture that still has exactly the key
// colour, done once when the picture is built so that a paint is one copy.
void ApplyColorKey(QImage &image, QRgb key)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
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

bool DebugSwitchGiven(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString param = arguments[i];
        if (param.startsWith(QLatin1Char('/')))
            param[0] = QLatin1Char('-');
        if (param == QLatin1String("-debug"))
            return true;
    }
    return false;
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
    // No system caption: the window draws its own title strip.
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowOpacity(Translucency / 255.0);
    setMinimumSize(MinimumSize, MinimumSize);
    resize(DesignClientWidth, DesignClientHeight);
    // The window itself takes the keys: none of its parts takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);

    // Later siblings lie above earlier ones.
    Background = new TPaintBox(this);
    Background->setAttribute(Qt::WA_OpaquePaintEvent);
    Background->OnPaint = [this](QPainter &c) {
        if (BackgroundPicture.isNull())
            return;
        // Centred and scaled to cover the whole client area.
        const QSize size = BackgroundPicture.size().scaled(Background->size(), Qt::KeepAspectRatioByExpanding);
        const QRect target((Background->width() - size.width()) / 2, (Background->height() - size.height()) / 2,
                           size.width(), size.height());
        c.setRenderHint(QPainter::SmoothPixmapTransform);
        c.drawImage(target, BackgroundPicture);
    };
    Background->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { BackgroundMouseMove(s, x, y); };

    DrawBox = new TPaintBox(this);
    DrawBox->OnPaint = [this](QPainter &c) { DrawBoxPaint(c); };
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
    ButtonBox->OnPaint = [this](QPainter &c) { ButtonBoxPaint(c); };
    ButtonBox->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { ButtonBoxMouseMove(s, x, y); };
    ButtonBox->OnMouseDown = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        ButtonBoxMouseDown(b, s, x, y);
    };
    ButtonBox->OnMouseUp = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        ButtonBoxMouseUp(b, s, x, y);
    };

    MenuBar = new TPaintBox(this);
    MenuBar->OnPaint = [this](QPainter &c) { TopMenuDrawPaint(c); };
    MenuBar->OnMouseDown = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) { MoveOnDown(b, s, x, y); };

    for (QWidget *part : {static_cast<QWidget *>(Background), static_cast<QWidget *>(DrawBox),
                          static_cast<QWidget *>(ButtonBox), static_cast<QWidget *>(MenuBar)})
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
    MenuBar->setGeometry(0, 0, w, TitleStripHeight);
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
    if (DebugSwitchGiven(QCoreApplication::arguments()))
        DebugMode = true;

    // 6. Fresh pictures, nothing hovered.
    BoardBitmap = QImage();
    Game->HoveredCell = -1;
    HoveredButton = -1;
    NotificationBitmap = QImage();

    // 7. The first game (the board gets its cells at the first resize).
    Game->NewGame();
}

// ---------------------------------------------------------------------------
// Textures and sounds

void TVelkaForm::LoadAssets(const QString &Dir)
{
    for (const TTextureFile &file : TextureFiles)
        LoadPng(*(Textures.*file.Field), ToNativePath(Dir + QLatin1String(file.FileName)));

    const QString path = ToNativePath(Dir + QLatin1String(BackgroundFileName));
    QImage background;
    if (!background.load(path, "PNG"))
        throw std::runtime_error("Cannot load the picture \"" + path.toStdString() + "\"");
    BackgroundPicture = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Background->update();
}

QString TVelkaForm::NativeTexturePath(const QString &fileName) const
{
    return ToNativePath(TexturesFolder + QLatin1Char('\\') + fileName);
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

void TVelkaForm::MakeError(const QString &Title, const QString &Text)
{
    ShowErrorStandIn(this, Title, Text);
    PlaySoundEffect(QStringLiteral("close_menu.wav"));
}

void TVelkaForm::MakeError(const std::string &Title, const std::string &Text)
{
    MakeError(FromStd(Title), FromStd(Text));
}

int TVelkaForm::ShowEndGameDialog(const std::string &Title)
{
    return ShowEndGameStandIn(this, FromStd(Title));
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
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TVelkaForm::FormCloseQuery()
{
    // A settings file that cannot be written keeps the window open and says
    // why, rather than losing the settings silently.
    try {
        TransferSettings(false);
    } catch (const std::exception &e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TVelkaForm::keyPressEvent(QKeyEvent *event)
{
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
        break; // hints arrive with the hint unit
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

void TVelkaForm::FixUITimer()
{
    MenuBar->repaint();
    FixUI->SetEnabled(false);
}

// The settings file and the saved game are read and written by their own
// units; until they are wired in, the window runs on its defaults.
void TVelkaForm::TransferSettings(bool) {}
void TVelkaForm::LoadGame() {}
void TVelkaForm::SaveGame() {}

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
    const int side = std::max(0, BoardRect.Height());
    const int width = std::max(0, BoardRect.Width());
    if (side == 0 || width == 0) {
        // A client area smaller than the margins: nothing to show.
        BoardBitmap = QImage();
        return;
    }
    if (BoardBitmap.width() != width || BoardBitmap.height() != side)
        BoardBitmap = QImage(width, side, QImage::Format_ARGB32_Premultiplied);
    BoardBitmap.fill(BoardKeyColor);

    QPainter canvas(&BoardBitmap);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    StretchDraw(canvas, TRect(0, 0, side, side), Textures.GameBoard.get());

    const TGame &game = *Game;
    if (DebugMode) {
        canvas.setPen(QPen(QColor(0, 255, 0), 1));
        canvas.setBrush(Qt::NoBrush);
        for (const TCell &cell : game.Board) {
            TRect r = CellRect(cell, CellWidth, CellHeight);
            r.Offset(-BoardRect.Left, -BoardRect.Top);
            if (!r.IsEmpty())
                canvas.drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
        }
    }

    for (std::size_t i = 0; i < game.Board.size(); ++i) {
        TRect r = CellRect(game.Board[i], CellWidth, CellHeight);
        r.Offset(-BoardRect.Left, -BoardRect.Top);
        switch (game.Board[i].Content) {
        case TContent::Empty:
            StretchDraw(canvas, r,
                        static_cast<int32_t>(i) == game.HoveredCell ? Textures.HoloSphereActive.get()
                                                                    : Textures.HoloSphere.get());
            break;
        case TContent::X: StretchDraw(canvas, r, Textures.BlockX.get()); break;
        case TContent::O: StretchDraw(canvas, r, Textures.BlockO.get()); break;
        default: break; // a byte from a hand-edited saved game: no picture
        }
        if (static_cast<int32_t>(i) == game.HighlightedCell && !r.IsEmpty())
            canvas.fillRect(ToQRect(r), QColor(50, 205, 50, 125));
    }
    canvas.end();
    ApplyColorKey(BoardBitmap, BoardKeyColor);
}

void TVelkaForm::DrawBoxPaint(QPainter &Canvas)
{
    const int w = DrawBox->width();
    const int h = DrawBox->height();

    if (DebugMode) {
        Canvas.setPen(QPen(QColor(255, 0, 0), 1));
        Canvas.setBrush(Qt::NoBrush);
        if (!BoardRect.IsEmpty())
            Canvas.drawRect(QRect(BoardRect.Left, BoardRect.Top, BoardRect.Width() - 1, BoardRect.Height() - 1));

        QFont font = UiFont(14);
        Canvas.setFont(font);
        const QFontMetrics metrics(font);
        const QString text = DebugOverlayText(w, h, Game->CurrentTurn);
        const int y = h - metrics.height();
        const QRect textRect(20, y, metrics.horizontalAdvance(text), metrics.height());
        Canvas.fillRect(textRect, QColor(255, 0, 0));
        Canvas.setPen(Qt::white);
        Canvas.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
    }

    if (!BoardBitmap.isNull())
        Canvas.drawImage(QPoint(BoardRect.Left, BoardRect.Top), BoardBitmap);

    if (NotificationLife > 0 && !NotificationBitmap.isNull()) {
        NotificationRect = Bounds(20, h - NotificationBitmap.height() - 20, NotificationBitmap.width(),
                                  NotificationBitmap.height());
        Canvas.setOpacity(std::min(NotificationLife, 255) / 255.0);
        Canvas.drawImage(QPoint(NotificationRect.Left, NotificationRect.Top), NotificationBitmap);
        Canvas.setOpacity(1.0);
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
}

void TVelkaForm::ShowNotification(const std::string &Text)
{
    ShowNotification(FromStd(Text));
}

void TVelkaForm::RenderNotification()
{
    const int w = std::max(1, NotificationWidth);
    const QFont textFont = UiFont(FontSize);
    const QFontMetrics metrics(textFont);

    // The banner is exactly as tall as the wrapped text plus 40 pixels.
    const QRect textArea(8, 18, std::max(0, w - 16), std::max(0, NotificationHeight - 26));
    const QRect measured =
        metrics.boundingRect(textArea, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, NotificationText);
    const int height = std::max(1, measured.height() + 40);

    NotificationBitmap = QImage(w, height, QImage::Format_ARGB32_Premultiplied);
    NotificationBitmap.fill(Qt::transparent);
    QPainter canvas(&NotificationBitmap);

    const QRgb fill = NotificationHovered ? NotificationWheatHovered : NotificationWheat;
    canvas.fillRect(QRect(0, 0, w, height), QColor(fill));
    canvas.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(QRectF(0.5, 0.5, w - 1, height - 1));

    canvas.setFont(textFont);
    canvas.setPen(Qt::black);
    canvas.drawText(QRect(8, 18, w - 16, height - 26), Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop,
                    NotificationText);

    const bool crossHovered = NotificationCloseRect.Contains(BoardMousePos);
    NotificationCloseRect = TRect(w - 20, 0, w, 20);
    canvas.setFont(IconFont(12));
    canvas.setPen(crossHovered ? QColor(255, 0, 0) : QColor(0, 0, 0));
    canvas.drawText(ToQRect(NotificationCloseRect), Qt::AlignCenter, QString(CloseGlyph));
    canvas.end();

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

// ---------------------------------------------------------------------------
// Button bar

void TVelkaForm::ButtonBoxPaint(QPainter &Canvas)
{
    if (ButtonRects.empty())
        return;
    const TTextureSet &t = Textures;
    const TPlayerOptions &options = Game->Options;
    const TTexture *ai[] = {t.ButtonAI0.get(), t.ButtonAI1.get(), t.ButtonAI2.get(), t.ButtonAI3.get()};
    const TTexture *pictures[8] = {
        t.ButtonMore.get(),
        t.ButtonReload.get(),
        t.ButtonSettings.get(),
        t.ButtonAbout.get(),
        options.PlayWithPC ? t.ButtonRobot.get() : t.ButtonHuman.get(),
        t.ButtonHint.get(),
        t.ButtonAuto.get(),
        options.Difficulty <= 3 ? ai[options.Difficulty] : nullptr,
    };
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 8; ++i) {
        TRect r = ButtonRects[static_cast<std::size_t>(i)];
        if (ButtonPressed && i == HoveredButton)
            r.Inflate(-3, -3);
        if (i >= 1) {
            const int a = std::max(0, MenuProgress - 14 * (7 - i));
            const double f = std::min(1.0, a / 14.0);
            r.Offset(0, static_cast<int32_t>(Round(f * (r.Height() + 5))));
        }
        StretchDraw(Canvas, r, pictures[i]);
        if (i == 0 && !t.ButtonLess->Empty()) {
            const int hidden = static_cast<int>(Round(MenuProgress / 100.0 * 255));
            Canvas.setOpacity((255 - hidden) / 255.0);
            StretchDraw(Canvas, r, t.ButtonLess.get());
            Canvas.setOpacity(1.0);
        }
        if (i == HoveredButton)
            Canvas.fillRect(ToQRect(r), QColor(127, 255, 212, 75));
    }
}

// The bar's pointer handling and the menu animation arrive with the button
// bar's own unit.
void TVelkaForm::ButtonBoxMouseMove(Qt::KeyboardModifiers, int, int) {}
void TVelkaForm::ButtonBoxMouseDown(TMouseButton, Qt::KeyboardModifiers, int, int) {}
void TVelkaForm::ButtonBoxMouseUp(TMouseButton, Qt::KeyboardModifiers, int, int) {}
void TVelkaForm::MenuAnimTimer() {}

// ---------------------------------------------------------------------------
// Hints

void TVelkaForm::ClearHighlightTimer()
{
    Game->HighlightedCell = -1;
    RedrawAll();
    ClearHighlight->SetEnabled(false);
}

// ---------------------------------------------------------------------------
// Title strip and window modes (drawn and wired by the title strip's unit)

void TVelkaForm::TopMenuDrawPaint(QPainter &Canvas)
{
    Canvas.fillRect(MenuBar->rect(), QColor(0, 0, 0, 200));
}

void TVelkaForm::MoveOnDown(TMouseButton, Qt::KeyboardModifiers, int, int) {}
void TVelkaForm::BackgroundMouseMove(Qt::KeyboardModifiers, int, int) {}
void TVelkaForm::CPanel1Click() {}
void TVelkaForm::CPanel4Click() {}
void TVelkaForm::CPanel5Click() {}
void TVelkaForm::CPanel1MouseDown() {}
void TVelkaForm::CPanel1MouseUp() {}
void TVelkaForm::CPanel1MouseEnter() {}
void TVelkaForm::CPanel1MouseLeave() {}
