// The title strip across the top of the main window and the switch between
// windowed and full-screen mode.
//
// The window has no system caption. The strip shows the background picture
// that lies beneath it, darkened, with the program's name and three glyph
// buttons; pressing its empty part or the name moves the window. In windowed
// mode the window keeps a sizable frame of its own and is slightly
// translucent; in full screen it covers the primary screen, is opaque, and
// the strip shows only while the pointer is at the top edge.

#include "app/TriskUI.h"

#include "pack/ColorUtils.h"
#include "pack/visual/Image.h"
#include "pack/visual/Panels.h"
#include "platform/Bitmap.h"
#include "platform/WindowFrame.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int TitleStripHeight = 31;
constexpr int TitleButtonWidth = 57;
constexpr int NameLeftMargin = 10;
// Alpha of the windowed mode; full screen is opaque.
constexpr int Translucency = 235;
// Alpha of the black laid over the copied background.
constexpr uint8_t DarkeningAlpha = 200;

// A pointer over a button shows a colour of its own: red for closing, grey
// for the others; a press darkens it, the release lightens it again.
constexpr TColor CloseHoverColor = RGB(255, 0, 0);
constexpr TColor ButtonHoverColor = RGB(128, 128, 128);
constexpr int32_t PressShade = 40;
constexpr intptr_t CloseButtonTag = 1;

// Glyphs of the desktop's symbol font; the font layer maps them to the
// installed icon font.
constexpr char16_t GlyphFullscreen = 0xE1D9;
constexpr char16_t GlyphBackToWindow = 0xE1D8;
constexpr char16_t GlyphMinimise = 0xE70D;
constexpr char16_t GlyphClose = 0xE10A;

QString Glyph(char16_t code)
{
    return QString(QChar(code));
}

void SetIconFont(TFont &font, int height)
{
    font.SetName(QStringLiteral("Segoe Fluent Icons"));
    font.SetHeight(height);
    font.SetColor(clWhite);
}

// 10 x 10 black at alpha 200, stretched over the strip.
std::unique_ptr<TGraphic> DarkeningPicture()
{
    auto picture = std::make_unique<TBitmap>(10, 10);
    picture->SetPixelFormat(pf32bit);
    picture->SetAlphaFormat(afDefined);
    picture->Image().fill(qRgba(0, 0, 0, DarkeningAlpha));
    return picture;
}

} // namespace

// ---------------------------------------------------------------------------
// Parts of the strip (bottom to top)

void TVelkaForm::CreateTitleStrip()
{
    // No system caption: the strip is the caption, and the sizable frame of
    // windowed mode is the window's own (Frame).
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowOpacity(Translucency / 255.0);

    MenuBar = new Ferrow::CPanel(this);
    MenuBar->SetColor(clBlack);
    MenuBar->SetBevelInner(Ferrow::TBevelCut::bvNone);
    MenuBar->SetBevelOuter(Ferrow::TBevelCut::bvNone);
    MenuBar->SetCaption(QString());
    MenuBar->SetParentBackground(false);

    TopMenuDraw = new TPaintBox(MenuBar);
    TopMenuDraw->OnPaint = [this](QPainter &p) {
        TCanvas canvas;
        canvas.Attach(&p);
        TopMenuDrawPaint(canvas);
        canvas.Detach();
    };

    Image1 = new TImage(MenuBar);
    Image1->SetStretch(true);
    Image1->SetPicture(DarkeningPicture());

    CPanel3 = new Ferrow::CPanel(MenuBar);
    CPanel3->SetBevelInner(Ferrow::TBevelCut::bvNone);
    CPanel3->SetBevelOuter(Ferrow::TBevelCut::bvNone);
    CPanel3->SetCaption(QString());
    SetIconFont(CPanel3->Font, -19);
    CPanel3->OnMouseDown = [this](Ferrow::CPanel &sender, TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        MoveOnDown(sender, b, s, x, y);
    };

    Label1 = new TLabel(CPanel3);
    Label1->Font.SetName(QStringLiteral("Segoe UI"));
    Label1->Font.SetHeight(-13);
    Label1->Font.SetColor(clWhite);
    Label1->SetLayout(TTextLayout::tlCenter);
    Label1->SetCaption(QStringLiteral("Trisk"));
    Label1->OnMouseDown = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        MoveOnDown(*Label1, b, s, x, y);
    };

    // The buttons take the strip's font, the full-screen one a smaller size.
    const auto makeButton = [this](char16_t glyph) {
        auto *button = new Ferrow::CPanel(CPanel3);
        button->SetBevelInner(Ferrow::TBevelCut::bvNone);
        button->SetBevelOuter(Ferrow::TBevelCut::bvNone);
        button->SetCaption(Glyph(glyph));
        button->OnMouseEnter = [this](Ferrow::CPanel &sender) { CPanel1MouseEnter(sender); };
        button->OnMouseLeave = [this](Ferrow::CPanel &sender) { CPanel1MouseLeave(sender); };
        button->OnMouseDown = [this](Ferrow::CPanel &sender, TMouseButton, Qt::KeyboardModifiers, int, int) {
            CPanel1MouseDown(sender);
        };
        button->OnMouseUp = [this](Ferrow::CPanel &sender, TMouseButton, Qt::KeyboardModifiers, int, int) {
            CPanel1MouseUp(sender);
        };
        return button;
    };
    CPanel5 = makeButton(GlyphFullscreen);
    SetIconFont(CPanel5->Font, -16);
    CPanel5->OnClick = [this](Ferrow::CPanel &) { CPanel5Click(); };
    CPanel4 = makeButton(GlyphMinimise);
    CPanel4->OnClick = [this](Ferrow::CPanel &) { CPanel4Click(); };
    CPanel1 = makeButton(GlyphClose);
    CPanel1->Tag = CloseButtonTag;
    CPanel1->OnClick = [this](Ferrow::CPanel &) { CPanel1Click(); };

    for (QWidget *part : std::initializer_list<QWidget *>{MenuBar, TopMenuDraw, Image1, CPanel3, Label1, CPanel5,
                                                           CPanel4, CPanel1})
        part->setFocusPolicy(Qt::NoFocus);

    Frame = std::make_unique<TSizeFrame>(*this);
}

// The strip spans the client width; the buttons line up from the right edge:
// close, minimise, full screen.
void TVelkaForm::PlaceTitleStrip()
{
    const int w = width();
    const int h = TitleStripHeight;
    MenuBar->setGeometry(0, 0, w, h);
    TopMenuDraw->setGeometry(0, 0, w, h);
    Image1->setGeometry(0, 0, w, h);
    CPanel3->setGeometry(0, 0, w, h);
    Label1->setGeometry(NameLeftMargin, 0, Label1->width(), h);
    CPanel1->setGeometry(w - TitleButtonWidth, 0, TitleButtonWidth, h);
    CPanel4->setGeometry(w - 2 * TitleButtonWidth, 0, TitleButtonWidth, h);
    CPanel5->setGeometry(w - 3 * TitleButtonWidth, 0, TitleButtonWidth, h);
    Frame->Place();
}

// ---------------------------------------------------------------------------
// Drawing

void TVelkaForm::TopMenuDrawPaint(TCanvas &Canvas)
{
    // Strip and background both start at the window's top-left corner, so
    // the same rectangle of the background's cached drawing is what lies
    // beneath; Image1 darkens it. Before the background has ever drawn, the
    // strip's own black shows.
    const TRect r = Canvas.ClipRect();
    if (Background->Cached() != nullptr)
        Canvas.CopyRect(r, Background->CachedCanvas(), r);
}

void TVelkaForm::FixUITimer()
{
    // At once: the strip shows the background as it is drawn now.
    MenuBar->repaint();
    FixUI->SetEnabled(false);
}

// ---------------------------------------------------------------------------
// Buttons

void TVelkaForm::CPanel1MouseEnter(Ferrow::CPanel &Sender)
{
    Sender.SetParentBackground(false);
    Sender.SetColor(Sender.Tag == CloseButtonTag ? CloseHoverColor : ButtonHoverColor);
}

void TVelkaForm::CPanel1MouseLeave(Ferrow::CPanel &Sender)
{
    // The colour stays set, hidden under the strip's background.
    Sender.SetParentBackground(true);
}

void TVelkaForm::CPanel1MouseDown(Ferrow::CPanel &Sender)
{
    Sender.SetColor(Ferrow::ShiftColorLight(Sender.Color(), -PressShade));
}

void TVelkaForm::CPanel1MouseUp(Ferrow::CPanel &Sender)
{
    Sender.SetColor(Ferrow::ShiftColorLight(Sender.Color(), PressShade));
}

void TVelkaForm::CPanel1Click()
{
    // A close request like any other: the settings are written first.
    close();
}

void TVelkaForm::CPanel4Click()
{
    showMinimized();
}

void TVelkaForm::CPanel5Click()
{
    ToggleFullscreen();
}

// ---------------------------------------------------------------------------
// Moving the window and the strip in full screen

void TVelkaForm::MoveOnDown(QWidget &Sender, TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // A full-screen window stays where it is.
    if (Fullscreen)
        return;
    // The press goes to the window system as a press on a caption.
    BeginWindowMove(*this, Sender.mapToGlobal(QPoint(X, Y)));
}

void TVelkaForm::BackgroundMouseMove(Qt::KeyboardModifiers, int, int Y)
{
    // The background starts at the window's top, so Y is the window's.
    if (Fullscreen)
        MenuBar->setVisible(Y <= MenuBar->height());
}

// ---------------------------------------------------------------------------
// Window modes

void TVelkaForm::ToggleFullscreen()
{
    if (Fullscreen) {
        Frame->SetBorderStyle(TFormBorderStyle::bsSizeable);
        setGeometry(WindowedBounds.Left, WindowedBounds.Top, WindowedBounds.Width(), WindowedBounds.Height());
        CPanel5->SetCaption(Glyph(GlyphFullscreen));
    } else {
        const QRect bounds = geometry();
        WindowedBounds = Bounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize size = screen != nullptr ? screen->size() : bounds.size();
        setGeometry(0, 0, size.width(), size.height());
        Frame->SetBorderStyle(TFormBorderStyle::bsNone);
        CPanel5->SetCaption(Glyph(GlyphBackToWindow));
    }
    Fullscreen = !Fullscreen;
    NameFullscreenButton();
    setWindowOpacity(Fullscreen ? 1.0 : Translucency / 255.0);
    MenuBar->setVisible(!Fullscreen);
    // The strip is drawn again from the background as newly laid out.
    FixUI->SetEnabled(true);
}
