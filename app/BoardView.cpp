#include "app/BoardView.h"

#include "app/GameTexts.h"
#include "pack/GDI.h"
#include "platform/Accessibility.h"
#include "platform/Arith.h"
#include "platform/Canvas.h"
#include "platform/GdiPlus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The hint's mark stays this long.
constexpr int HighlightMs = 1500;
// The bottom of the view stays free for the banner.
constexpr int BannerStrip = 100;
// A cell is 13/45 of the board's side.
constexpr double CellShare = 0.28888888888888886;

void StretchDraw(TCanvas &Canvas, const TRect &R, const TGraphic *Picture)
{
    // An empty picture, or a cell squeezed to nothing, draws nothing.
    if (Picture == nullptr || Picture->Empty() || R.IsEmpty())
        return;
    Canvas.StretchDraw(R, *Picture);
}

} // namespace

TRect CellRect(TPoint Centre, int32_t CellWidth, int32_t CellHeight)
{
    TRect r(Centre.X, Centre.Y, Centre.X, Centre.Y);
    r.Inflate(CellWidth / 2, CellHeight / 2);
    return r;
}

QString DebugOverlayText(int Width, int Height, TContent Turn)
{
    // Up to 15 significant digits with the user's decimal separator.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("Scale ") + locale.toString(static_cast<double>(Height) / Width, 'g', 15) +
           QStringLiteral(", Turn: ") + QString::number(static_cast<int>(Turn));
}

QString CellAccessibleName(int Cell, TContent Content)
{
    return CellPlaceName(Cell) + QStringLiteral(", ") + ContentName(Content);
}

TBoardView::TBoardView(QWidget *Parent, TGame &Game, const TTextureSet &Textures, const TKeyboardUse &KeyboardUse,
                       std::function<void()> PointerMoved)
    : TPaintBox(Parent), FGame(Game), FTextures(Textures), FKeyboardUse(KeyboardUse),
      FPointerMoved(std::move(PointerMoved)), FBanner(*this), FClearHighlight(new TTimer(HighlightMs, false, this))
{
    setObjectName(QStringLiteral("DrawBox"));
    setFocusPolicy(Qt::StrongFocus);
    OnPaint = [this](QPainter &p) {
        TCanvas canvas;
        canvas.Attach(&p);
        DrawBoxPaint(canvas);
        canvas.Detach();
    };
    OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { DrawBoxMouseMove(s, x, y); };
    OnMouseDown = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) { DrawBoxMouseDown(b, s, x, y); };
    OnMouseUp = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) { DrawBoxMouseUp(b, s, x, y); };
    OnClick = [this] { DrawBoxClick(); };
    OnDragOver = [this](int x, int y, bool &accept) { DrawBoxDragOver(x, y, accept); };
    FClearHighlight->OnTimer = [this] { ClearHighlightTimer(); };

    SetAccessibleRole(*this, QAccessible::Grouping);
    setAccessibleName(tr("Board"));
    AccessibleItems = [this] { return BoardItems(); };
}

void TBoardView::SetDebugMode(bool Value)
{
    FDebugMode = Value;
}

// ---------------------------------------------------------------------------
// Layout and the board picture

void TBoardView::ComputeLayout()
{
    const int w = width();
    const int h = height();

    // The board takes the view less the strip kept for the banner: in a wide
    // view its side is that height, in a tall one the width less 40.
    const TRect reserved(0, 0, w, h - BannerStrip);
    FBoardRect = TRect(20, 0, reserved.Width() - 20, reserved.Height());
    if ((h - BannerStrip) + 20 > w)
        FBoardRect.Bottom = FBoardRect.Top + FBoardRect.Width();
    else
        FBoardRect.Right = FBoardRect.Left + FBoardRect.Height();
    FBoardRect.Offset((w - FBoardRect.Right) / 2, 0);

    const int32_t side = FBoardRect.Height();
    FCellWidth = static_cast<int32_t>(Round(side * CellShare));
    FCellHeight = FCellWidth;

    // The cells' centres lie at one sixth, one half and five sixths of the
    // square each way.
    for (int i = 0; i < static_cast<int>(CellCount); ++i) {
        const int c = i % 3;
        const int r = i / 3;
        TPoint &centre = FCellCentres[static_cast<std::size_t>(i)];
        centre.X = FBoardRect.Left + FBoardRect.Width() / 6 + static_cast<int32_t>(Round(FBoardRect.Width() / 3.0 * c));
        centre.Y = FBoardRect.Top + FBoardRect.Width() / 6 + static_cast<int32_t>(Round(FBoardRect.Height() / 3.0 * r));
    }
}

void TBoardView::RenderBoard()
{
    ++FBoardRenders;
    // Every change of a mark comes here: screen readers hear of it.
    AnnounceChangedCells();
    const int32_t width = std::max(0, FBoardRect.Width());
    const int32_t side = std::max(0, FBoardRect.Height());
    FBoardBitmap.SetSize(width, side);
    if (FBoardBitmap.Empty()) {
        // A client area smaller than the margins: nothing to show.
        return;
    }

    TCanvas &canvas = FBoardBitmap.Canvas();
    canvas.Brush.SetColor(BoardKeyColor);
    canvas.FillRect(TRect(0, 0, width, side));
    FBoardBitmap.SetTransparentColor(BoardKeyColor);
    FBoardBitmap.SetTransparent(true);
    StretchDraw(canvas, TRect(0, 0, side, side), &FTextures[TTextureName::GameBoard]);

    const auto cellOnBitmap = [&](std::size_t cell) {
        TRect r = CellBounds(static_cast<int32_t>(cell));
        r.Offset(-FBoardRect.Left, -FBoardRect.Top);
        return r;
    };
    if (FDebugMode) {
        canvas.Pen.SetColor(RGB(0, 255, 0));
        canvas.Pen.SetStyle(psSolid);
        canvas.Pen.SetWidth(1);
        canvas.Brush.SetStyle(bsClear);
        for (std::size_t i = 0; i < CellCount; ++i)
            canvas.Rectangle(cellOnBitmap(i));
    }

    for (std::size_t i = 0; i < CellCount; ++i) {
        const TRect r = cellOnBitmap(i);
        const bool hovered = static_cast<int32_t>(i) == FHoveredCell;
        switch (FGame.Board[i].Content) {
        case TContent::Empty:
            StretchDraw(canvas, r, &FTextures[hovered ? TTextureName::HoloSphereActive : TTextureName::HoloSphere]);
            break;
        case TContent::X: StretchDraw(canvas, r, &FTextures[TTextureName::BlockX]); break;
        case TContent::O: StretchDraw(canvas, r, &FTextures[TTextureName::BlockO]); break;
        default: break; // a byte from a hand-edited saved game: no picture
        }
        if (static_cast<int32_t>(i) == FGame.HighlightedCell && !r.IsEmpty())
            DrawMark(canvas, r, Palette().HintMark);
    }
    DrawWinningLine(canvas);
}

// A stroke through the centres of the line's three cells, a little past the
// outer two, in the look's strokes: as designed a glow, wide and faint, then
// narrower and brighter, then a bright core.
void TBoardView::DrawWinningLine(TCanvas &Canvas) const
{
    const int32_t line = FGame.WinningLine();
    if (line == -1 || FCellWidth <= 0)
        return;
    const auto &cells = WinLines[static_cast<std::size_t>(line)];
    const TPoint first = CellCentre(cells[0]);
    const TPoint last = CellCentre(cells[2]);
    const double length = std::hypot(last.X - first.X, last.Y - first.Y);
    const double reach = FCellWidth / 4.0 / std::max(length, 1.0);
    const int32_t dx = static_cast<int32_t>(Round((last.X - first.X) * reach));
    const int32_t dy = static_cast<int32_t>(Round((last.Y - first.Y) * reach));
    const TPoint from(first.X - dx - FBoardRect.Left, first.Y - dy - FBoardRect.Top);
    const TPoint to(last.X + dx - FBoardRect.Left, last.Y + dy - FBoardRect.Top);
    for (const TStrokeStyle &stroke : Palette().WinningLine) {
        TGPPen pen(MakeColor(stroke.Alpha, GetRValue(stroke.Color), GetGValue(stroke.Color), GetBValue(stroke.Color)),
                   static_cast<float>(FCellWidth * stroke.Width));
        pen.SetLineCap(LineCap::Round);
        Ferrow::GdiplusLine(Canvas, from, to, pen);
    }
}

void TBoardView::RedrawAll()
{
    RenderBoard();
    update();
}

// ---------------------------------------------------------------------------
// Painting

void TBoardView::DrawBoxPaint(TCanvas &Canvas)
{
    const int w = width();
    const int h = height();

    if (FDebugMode) {
        Canvas.Brush.SetStyle(bsClear);
        Canvas.Pen.SetColor(RGB(255, 0, 0));
        Canvas.Pen.SetStyle(psSolid);
        Canvas.Pen.SetWidth(1);
        Canvas.Rectangle(FBoardRect);

        // The window's font, white "Segoe Fluent Icons", at 14 points on a
        // solid red.
        Canvas.Brush.SetColor(RGB(255, 0, 0));
        Canvas.Font.SetName(QStringLiteral("Segoe Fluent Icons"));
        Canvas.Font.SetColor(clWhite);
        Canvas.Font.SetSize(14);
        const int y = h - Canvas.TextHeight(QStringLiteral("A"));
        Canvas.TextOut(20, y, DebugOverlayText(w, h, FGame.CurrentTurn));
    }

    // One copy of the cached picture, its key colour left out.
    if (!FBoardBitmap.Empty())
        Canvas.Draw(FBoardRect.Left, FBoardRect.Top, FBoardBitmap);

    // The keyboard's cell, while the keyboard is in use.
    if (hasFocus() && FKeyboardUse.InUse())
        DrawFocusMark(Canvas, CellBounds(FFocusedCell));

    FBanner.Draw(Canvas, h);
    MarkFirstPaint();
}

// The start-up measurement asks the program to report its first painted
// frame and leave (docs/measuring.md).
void TBoardView::MarkFirstPaint()
{
    if (FFirstPaintMarked)
        return;
    FFirstPaintMarked = true;
    if (qEnvironmentVariableIsSet("TRISK_EXIT_AFTER_FIRST_PAINT")) {
        QTimer::singleShot(0, qApp, [] {
            std::printf("first-paint %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
}

// ---------------------------------------------------------------------------
// Pointer

void TBoardView::DrawBoxMouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    const int32_t oldCell = FHoveredCell;
    const bool oldBannerHovered = FBanner.Hovered();
    const TPoint at(X, Y);

    if (FPointerMoved)
        FPointerMoved();

    FHoveredCell = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(CellCount); ++i) {
        if (CellBounds(i).Contains(at)) {
            FHoveredCell = i;
            break;
        }
    }
    // Over the banner's last rectangle its fill and close cross follow the
    // pointer.
    const bool bannerChanged = FBanner.PointerMoved(at);

    if (FHoveredCell != -1)
        SetCursor(TCursor::crDrag);
    else if (FBanner.Hovered())
        SetCursor(TCursor::crHandPoint);
    else
        SetCursor(TCursor::crDefault);

    if (FHoveredCell != oldCell)
        RenderBoard();
    if (FHoveredCell != oldCell || FBanner.Hovered() != oldBannerHovered || bannerChanged)
        update();
}

void TBoardView::DrawBoxMouseDown(TMouseButton, Qt::KeyboardModifiers, int, int) {}

void TBoardView::DrawBoxMouseUp(TMouseButton, Qt::KeyboardModifiers, int, int)
{
    // The keyboard goes on from the cell the pointer chose.
    if (FHoveredCell != -1)
        SetFocusedCell(FHoveredCell);
    // Any button: the cell is the one found by the last pointer move.
    FGame.PlayerMove(FHoveredCell);
}

void TBoardView::DrawBoxClick()
{
    FBanner.Click();
}

void TBoardView::DrawBoxDragOver(int, int, bool &Accept)
{
    Accept = true;
}

// ---------------------------------------------------------------------------
// Keyboard

void TBoardView::keyPressEvent(QKeyEvent *Event)
{
    switch (Event->key()) {
    case Qt::Key_Left: MoveFocus(-1, 0); break;
    case Qt::Key_Right: MoveFocus(1, 0); break;
    case Qt::Key_Up: MoveFocus(0, -1); break;
    case Qt::Key_Down: MoveFocus(0, 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        PressCell(FFocusedCell);
        break;
    default:
        // The letter keys and the window's own keys go on to the window.
        TPaintBox::keyPressEvent(Event);
        return;
    }
    Event->accept();
}

void TBoardView::MoveFocus(int Columns, int Rows)
{
    const int column = std::clamp(FFocusedCell % 3 + Columns, 0, 2);
    const int row = std::clamp(FFocusedCell / 3 + Rows, 0, 2);
    SetFocusedCell(row * 3 + column);
}

void TBoardView::SetFocusedCell(int32_t Cell)
{
    if (Cell == FFocusedCell)
        return;
    FFocusedCell = Cell;
    update();
    if (hasFocus())
        AnnounceFocusedCell();
}

void TBoardView::focusInEvent(QFocusEvent *Event)
{
    TPaintBox::focusInEvent(Event);
    update();
    AnnounceFocusedCell();
}

void TBoardView::focusOutEvent(QFocusEvent *Event)
{
    TPaintBox::focusOutEvent(Event);
    update();
}

void TBoardView::AnnounceFocusedCell()
{
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            NotifyAccessibleItem(*this, FFocusedCell, QAccessible::Focus);
    });
}

void TBoardView::AnnounceChangedCells()
{
    for (std::size_t i = 0; i < CellCount; ++i) {
        const TContent content = FGame.Board[i].Content;
        if (content == FAnnouncedContents[i])
            continue;
        FAnnouncedContents[i] = content;
        NotifyAccessibleItem(*this, static_cast<int>(i), QAccessible::NameChanged);
    }
}

void TBoardView::PressCell(int32_t Cell)
{
    FGame.PlayerMove(Cell);
    RedrawAll();
}

// ---------------------------------------------------------------------------
// Banner and hint

void TBoardView::ShowNotification(const QString &Text)
{
    FBanner.ShowNotification(Text);
    // Readers that follow names hear of the banner's new text; speaking
    // readers hear it with the rest of the event.
    NotifyAccessibleItem(*this, BannerItemIndex(), QAccessible::NameChanged);
    FPendingMessages << Text;
    Announce(QString());
}

void TBoardView::Announce(const QString &Phrase)
{
    if (!Phrase.isEmpty())
        FPendingPhrases << Phrase;
    if (FSpeechQueued)
        return;
    FSpeechQueued = true;
    QTimer::singleShot(0, this, [this] { SpeakNow(); });
}

// Orca speaks a notification as it comes into sight, and a new one cuts off
// the one still sounding: one event's news goes out as one notification,
// the board first, then the messages.
void TBoardView::SpeakNow()
{
    FSpeechQueued = false;
    if (FPendingPhrases.isEmpty() && FPendingMessages.isEmpty())
        return;
    QStringList parts;
    if (!FPendingPhrases.isEmpty())
        parts << FPendingPhrases.join(QStringLiteral(". ")) + QLatin1Char('.');
    parts << FPendingMessages;
    FPendingPhrases.clear();
    FPendingMessages.clear();
    FSpoken = parts.join(QLatin1Char(' '));
    NotifyAccessibleItem(*this, SpokenItemIndex(), QAccessible::NameChanged);
    NotifyAccessibleItem(*this, SpokenItemIndex(), QAccessible::ObjectShow);
}

void TBoardView::ShowHighlight(int32_t Cell)
{
    FGame.HighlightedCell = Cell;
    RedrawAll();
    // A second hint within the period moves the mark but keeps the period:
    // enabling a running timer does not restart it.
    FClearHighlight->SetEnabled(true);
}

void TBoardView::ClearHighlightTimer()
{
    FGame.HighlightedCell = -1;
    RedrawAll();
    FClearHighlight->SetEnabled(false);
}

// ---------------------------------------------------------------------------
// Screen readers: the painted cells and the banner are the view's items.

std::vector<TAccessibleItem> TBoardView::BoardItems()
{
    std::vector<TAccessibleItem> items;
    for (std::size_t i = 0; i < CellCount; ++i) {
        TAccessibleItem cell;
        cell.Name = CellAccessibleName(static_cast<int>(i), FGame.Board[i].Content);
        if (static_cast<int32_t>(i) == FGame.HighlightedCell)
            cell.Description = tr("Hint");
        cell.Bounds = CellBounds(static_cast<int32_t>(i));
        cell.Focusable = true;
        cell.Focused = static_cast<int32_t>(i) == FFocusedCell;
        cell.Press = [this, i] { PressCell(static_cast<int32_t>(i)); };
        items.push_back(std::move(cell));
    }
    // Of the parts that come into sight, a screen reader reads out a
    // notification.
    TAccessibleItem banner;
    banner.Role = QAccessible::Notification;
    banner.Name = FBanner.Text();
    banner.Bounds = FBanner.Rect();
    banner.Visible = FBanner.Shown();
    items.push_back(std::move(banner));
    // What was last told, in words; nothing of it is drawn.
    TAccessibleItem spoken;
    spoken.Role = QAccessible::Notification;
    spoken.Name = FSpoken;
    spoken.Bounds = FBoardRect;
    spoken.Visible = !FSpoken.isEmpty();
    items.push_back(std::move(spoken));
    return items;
}

int TBoardView::BannerItemIndex() const
{
    return static_cast<int>(CellCount);
}
