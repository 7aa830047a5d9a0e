#include "app/TitleStrip.h"

#include "pack/ColorUtils.h"
#include "pack/Palette.h"
#include "pack/visual/Image.h"
#include "platform/Accessibility.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/WindowFrame.h"

#include <QKeyEvent>
#include <QPainter>

#include <initializer_list>
#include <memory>

namespace {

constexpr int TitleButtonWidth = 57;
constexpr int NameLeftMargin = 10;
// Between the name and whose turn it is.
constexpr int TurnGap = 24;

// A pointer over a button shows a colour of its own (the look's: red for
// closing, grey for the others as designed); a press darkens it, the
// release lightens it again.
constexpr int32_t PressShade = 40;
constexpr intptr_t CloseButtonTag = 1;

// Glyphs of the desktop's symbol font; the font layer maps them to the
// installed icon font.
constexpr char16_t GlyphFullscreen = 0xE1D9;
constexpr char16_t GlyphBackToWindow = 0xE1D8;
constexpr char16_t GlyphMinimise = 0xE70D;
constexpr char16_t GlyphClose = 0xE10A;

QString Glyph(char16_t Code)
{
    return QString(QChar(Code));
}

void SetIconFont(TFont &Font, int Height)
{
    Font.SetName(QStringLiteral("Segoe Fluent Icons"));
    Font.SetHeight(Height);
    Font.SetColor(Palette().TitleGlyph);
}

void SetPlain(Ferrow::CPanel &Panel)
{
    Panel.SetBevelInner(Ferrow::TBevelCut::bvNone);
    Panel.SetBevelOuter(Ferrow::TBevelCut::bvNone);
}

// 10 x 10 black at the look's alpha (200 as designed), stretched over the
// strip.
std::unique_ptr<TGraphic> DarkeningPicture()
{
    auto picture = std::make_unique<TBitmap>(10, 10);
    picture->SetPixelFormat(pf32bit);
    picture->SetAlphaFormat(afDefined);
    picture->Image().fill(qRgba(0, 0, 0, Palette().TitleDarkening));
    return picture;
}

} // namespace

TTitleStrip::TTitleStrip(QWidget &Window, TTitleStripActions &Actions, Ferrow::CImage &Background,
                         const TKeyboardUse &KeyboardUse)
    : Ferrow::CPanel(&Window), FWindow(Window), FActions(Actions), FBackground(Background), FKeyboardUse(KeyboardUse), FFixUI(new TTimer(1, true, this))
{
    setObjectName(QStringLiteral("MenuBar"));
    SetColor(clBlack);
    SetPlain(*this);
    SetCaption(QString());
    SetParentBackground(false);
    FFixUI->OnTimer = [this] { FixUITimer(); };

    TopMenuDraw = new TPaintBox(this);
    TopMenuDraw->OnPaint = [this](QPainter &p) {
        TCanvas canvas;
        canvas.Attach(&p);
        TopMenuDrawPaint(canvas);
        canvas.Detach();
    };

    Image1 = new TImage(this);
    Image1->SetStretch(true);
    Image1->SetPicture(DarkeningPicture());

    CPanel3 = new Ferrow::CPanel(this);
    SetPlain(*CPanel3);
    CPanel3->SetCaption(QString());
    SetIconFont(CPanel3->Font, -19);
    CPanel3->OnMouseDown = [this](Ferrow::CPanel &sender, TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        MoveOnDown(sender, b, s, x, y);
    };

    Label1 = new TLabel(CPanel3);
    Label1->Font.SetName(QStringLiteral("Segoe UI"));
    Label1->Font.SetHeight(-13);
    Label1->Font.SetColor(Palette().TitleText);
    Label1->SetLayout(TTextLayout::tlCenter);
    Label1->SetCaption(QStringLiteral("Trisk"));
    Label1->OnMouseDown = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        MoveOnDown(*Label1, b, s, x, y);
    };

    TurnLabel = new TLabel(CPanel3);
    TurnLabel->setObjectName(QStringLiteral("TurnLabel"));
    TurnLabel->Font = Label1->Font;
    TurnLabel->Font.SetColor(Palette().TitleTurnText);
    TurnLabel->SetLayout(TTextLayout::tlCenter);
    TurnLabel->OnMouseDown = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        MoveOnDown(*TurnLabel, b, s, x, y);
    };

    // The buttons take the strip's font, the full-screen one a smaller size.
    const auto makeButton = [this](char16_t glyph) {
        auto *button = new Ferrow::CPanel(CPanel3);
        SetPlain(*button);
        button->SetCaption(Glyph(glyph));
        button->OnMouseEnter = [this](Ferrow::CPanel &sender) { CPanel1MouseEnter(sender); };
        button->OnMouseLeave = [this](Ferrow::CPanel &sender) { CPanel1MouseLeave(sender); };
        button->OnMouseDown = [this](Ferrow::CPanel &sender, TMouseButton, Qt::KeyboardModifiers, int, int) {
            CPanel1MouseDown(sender);
        };
        button->OnMouseUp = [this](Ferrow::CPanel &sender, TMouseButton, Qt::KeyboardModifiers, int, int) {
            CPanel1MouseUp(sender);
        };
        SetAccessibleRole(*button, QAccessible::Button);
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

    for (QWidget *part : std::initializer_list<QWidget *>{this, TopMenuDraw, Image1, CPanel3, Label1, TurnLabel})
        part->setFocusPolicy(Qt::NoFocus);
    // The keyboard reaches the buttons by Tab; a click acts without taking
    // the focus from the board or the bar.
    for (Ferrow::CPanel *button : {CPanel5, CPanel4, CPanel1}) {
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
    }
    CPanel4->setToolTip(tr("Minimise"));
    CPanel1->setToolTip(tr("Close"));

    // A screen reader hears the name the strip shows and the buttons' names.
    SetAccessibleRole(*Label1, QAccessible::StaticText);
    Label1->setAccessibleName(Label1->Caption());
    CPanel1->setAccessibleName(tr("Close"));
    CPanel4->setAccessibleName(tr("Minimise"));
    NameFullscreenButton();
}

void TTitleStrip::ApplyPalette()
{
    const TPalette &look = Palette();
    Image1->SetPicture(DarkeningPicture());
    Label1->Font.SetColor(look.TitleText);
    TurnLabel->Font.SetColor(look.TitleTurnText);
    for (Ferrow::CPanel *button : {CPanel5, CPanel4, CPanel1})
        button->Font.SetColor(look.TitleGlyph);
    ShowFocusMark();
}

void TTitleStrip::PlaceTitleStrip()
{
    const int w = FWindow.width();
    const int h = StripHeight;
    setGeometry(0, 0, w, h);
    TopMenuDraw->setGeometry(0, 0, w, h);
    Image1->setGeometry(0, 0, w, h);
    CPanel3->setGeometry(0, 0, w, h);
    Label1->setGeometry(NameLeftMargin, 0, Label1->width(), h);
    PlaceTurnLabel();
    CPanel1->setGeometry(w - TitleButtonWidth, 0, TitleButtonWidth, h);
    CPanel4->setGeometry(w - 2 * TitleButtonWidth, 0, TitleButtonWidth, h);
    CPanel5->setGeometry(w - 3 * TitleButtonWidth, 0, TitleButtonWidth, h);
}

void TTitleStrip::SetTurnText(const QString &Text)
{
    if (Text == TurnLabel->Caption())
        return;
    TurnLabel->SetCaption(Text);
    PlaceTurnLabel();
}

// After the name, as wide as its text, as high as the strip.
void TTitleStrip::PlaceTurnLabel()
{
    TurnLabel->setGeometry(Label1->geometry().right() + 1 + TurnGap, 0, TurnLabel->width(), StripHeight);
}

void TTitleStrip::SetFullscreen(bool Value)
{
    FFullscreen = Value;
    CPanel5->SetCaption(Glyph(Value ? GlyphBackToWindow : GlyphFullscreen));
    NameFullscreenButton();
}

void TTitleStrip::NameFullscreenButton()
{
    CPanel5->setAccessibleName(FFullscreen ? tr("Leave full screen") : tr("Full screen"));
    CPanel5->setToolTip(FFullscreen ? tr("Leave full screen (F11 or Escape)") : tr("Full screen (F11)"));
}

// ---------------------------------------------------------------------------
// Drawing

void TTitleStrip::TopMenuDrawPaint(TCanvas &Canvas)
{
    // Strip and background both start at the window's top-left corner, so
    // the same rectangle of the background's cached drawing is what lies
    // beneath; Image1 darkens it. Before the background has ever drawn, the
    // strip's own black shows.
    const TRect r = Canvas.ClipRect();
    if (FBackground.Cached() != nullptr)
        Canvas.CopyRect(r, FBackground.CachedCanvas(), r);
}

void TTitleStrip::FixUITimer()
{
    // At once: the strip shows the background as it is drawn now.
    repaint();
    FFixUI->SetEnabled(false);
}

// ---------------------------------------------------------------------------
// Buttons

void TTitleStrip::CPanel1MouseEnter(Ferrow::CPanel &Sender)
{
    const TPalette &look = Palette();
    Sender.SetParentBackground(false);
    Sender.Font.SetColor(look.TitleHoverGlyph);
    Sender.SetColor(Sender.Tag == CloseButtonTag ? look.TitleCloseHover : look.TitleButtonHover);
}

void TTitleStrip::CPanel1MouseLeave(Ferrow::CPanel &Sender)
{
    // The colour stays set, hidden under the strip's background.
    Sender.SetParentBackground(true);
    Sender.Font.SetColor(Palette().TitleGlyph);
}

void TTitleStrip::CPanel1MouseDown(Ferrow::CPanel &Sender)
{
    Sender.SetColor(Ferrow::ShiftColorLight(Sender.Color(), -PressShade));
}

void TTitleStrip::CPanel1MouseUp(Ferrow::CPanel &Sender)
{
    Sender.SetColor(Ferrow::ShiftColorLight(Sender.Color(), PressShade));
}

void TTitleStrip::CPanel1Click()
{
    FActions.CloseMainWindow();
}

void TTitleStrip::CPanel4Click()
{
    FActions.MinimiseMainWindow();
}

void TTitleStrip::CPanel5Click()
{
    FActions.ToggleFullscreen();
}

// ---------------------------------------------------------------------------
// Keyboard

bool TTitleStrip::IsButton(const QObject *Object) const
{
    return Object == CPanel1 || Object == CPanel4 || Object == CPanel5;
}

bool TTitleStrip::eventFilter(QObject *Watched, QEvent *Event)
{
    if (!IsButton(Watched))
        return CPanel::eventFilter(Watched, Event);
    auto &button = *static_cast<Ferrow::CPanel *>(Watched);
    switch (Event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
            return false; // the letter keys go on to the window
        if (button.OnClick)
            button.OnClick(button);
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: ShowFocusMark(); break;
    default: break;
    }
    return false;
}

void TTitleStrip::ShowFocusMark()
{
    // The mark is the look the button has under the pointer; a button the
    // pointer rests on keeps that look anyway.
    for (Ferrow::CPanel *button : {CPanel5, CPanel4, CPanel1}) {
        if (button->hasFocus() && FKeyboardUse.InUse())
            CPanel1MouseEnter(*button);
        else if (!button->underMouse())
            CPanel1MouseLeave(*button);
    }
}

// ---------------------------------------------------------------------------
// Moving the window

void TTitleStrip::MoveOnDown(QWidget &Sender, TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // A full-screen window stays where it is.
    if (FFullscreen)
        return;
    // The press goes to the window system as a press on a caption.
    BeginWindowMove(FWindow, Sender.mapToGlobal(QPoint(X, Y)));
}
