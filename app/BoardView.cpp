#include "app/BoardView.h"

#include "app/GameReview.h"
#include "app/GameTexts.h"
#include "app/OutcomeLetters.h"
#include "pack/ColorUtils.h"
#include "pack/GDI.h"
#include "pack/Graphics.h"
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

// The hint's mark stays this long, and longer while its banner is opaque;
// that is looked at every tick of the banner's fade.
constexpr int HighlightMs = 1500;
constexpr int HintBannerWatchMs = TTimer::ClassicResolutionMs;
// The dot on the computer's last move: a share of the cell, ringed in black.
constexpr double LastMoveDotShare = 0.11;
constexpr int LastMoveDotRing = 2;
// Whose turn on the board: white on a translucent black plate, at the
// bottom right, 20 pixels from the edges as the banner is at the left.
constexpr int TurnTextMargin = 20;
constexpr int TurnTextPadding = 6;
constexpr uint8_t TurnPlateAlpha = 170;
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
      FPointerMoved(std::move(PointerMoved)), FBanner(*this), FClearHighlight(new TTimer(HighlightMs, false, this)),
      FHintBannerWatch(new TTimer(HintBannerWatchMs, false, this))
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
    FHintBannerWatch->OnTimer = [this] { ClearHighlightTimer(); };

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

    const TContents shown = ShownContents();
    // A review shows its own position: the game's last move is not on it.
    const int32_t lastMove = Reviewing() ? -1 : LastMoveMarkCell();
    for (std::size_t i = 0; i < CellCount; ++i) {
        const TRect r = cellOnBitmap(i);
        const bool hovered = static_cast<int32_t>(i) == FHoveredCell && !Reviewing();
        switch (shown[i]) {
        case TContent::Empty:
            StretchDraw(canvas, r, &FTextures[hovered ? TTextureName::HoloSphereActive : TTextureName::HoloSphere]);
            break;
        case TContent::X: StretchDraw(canvas, r, &FTextures[TTextureName::BlockX]); break;
        case TContent::O: StretchDraw(canvas, r, &FTextures[TTextureName::BlockO]); break;
        default: break; // a byte from a hand-edited saved game: no picture
        }
        if (static_cast<int32_t>(i) == lastMove)
            DrawLastMoveMark(canvas, r);
        if (static_cast<int32_t>(i) == ShownHighlight() && !r.IsEmpty())
            DrawMark(canvas, r, Palette().HintMark);
    }
    DrawLearningMarks(canvas, ShownOutcomes());
    DrawWinningLine(canvas);
}

int32_t TBoardView::LastMoveMarkCell() const
{
    const std::vector<TMove> moves = FGame.Moves();
    return !moves.empty() && moves.back().ByComputer ? moves.back().Cell : -1;
}

// A dot inset in the bottom right corner of the cell, clear of the middle
// where the mark's picture lies: black, then the colour within.
void TBoardView::DrawLastMoveMark(TCanvas &Canvas, const TRect &R) const
{
    const int32_t dot = static_cast<int32_t>(Round(R.Width() * LastMoveDotShare));
    if (dot <= 0)
        return;
    const TPoint at(R.Right - dot - LastMoveDotRing, R.Bottom - dot - LastMoveDotRing);
    const TPoint to(at.X + 1, at.Y);
    const std::pair<TColor, int32_t> strokes[] = {{clBlack, dot + 2 * LastMoveDotRing}, {LastMoveMarkColor, dot}};
    for (const auto &[color, width] : strokes) {
        TGPPen pen(MakeColor(255, GetRValue(color), GetGValue(color), GetBValue(color)), static_cast<float>(width));
        pen.SetLineCap(LineCap::Round);
        Ferrow::GdiplusLine(Canvas, at, to, pen);
    }
}

// A stroke through the centres of the line's three cells, a little past the
// outer two, in the look's strokes: as designed a glow, wide and faint, then
// narrower and brighter, then a bright core.
void TBoardView::DrawWinningLine(TCanvas &Canvas) const
{
    const int32_t line = WinningLineOf(ShownContents());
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
        Ferrow::DrawFocusMark(Canvas, CellBounds(FFocusedCell));

    // The review's line takes the strip under the board while it is open.
    if (Reviewing())
        DrawReviewLine(Canvas, w, h);
    else
        DrawTurnText(Canvas);
    FBanner.Draw(Canvas, h);
    MarkFirstPaint();
}

void TBoardView::ShowTurnText(const QString &Text)
{
    if (Text == FTurnText)
        return;
    FTurnText = Text;
    update();
}

void TBoardView::DrawTurnText(TCanvas &Canvas)
{
    FTurnTextRect = TRect();
    if (FTurnText.isEmpty())
        return;
    Canvas.Font.SetName(QStringLiteral("Segoe UI"));
    Canvas.Font.SetHeight(-std::max(13, height() / 45));
    Canvas.Font.SetColor(clWhite);
    const TSize text = Canvas.TextExtent(FTurnText);
    const int32_t w = text.cx + 2 * TurnTextPadding;
    const int32_t h = text.cy + 2 * TurnTextPadding;
    FTurnTextRect = Bounds(width() - TurnTextMargin - w, height() - TurnTextMargin - h, w, h);
    Ferrow::FillRectRGBA(Canvas, FTurnTextRect, clBlack, TurnPlateAlpha);
    Canvas.Brush.SetStyle(bsClear);
    Canvas.TextOut(FTurnTextRect.Left + TurnTextPadding, FTurnTextRect.Top + TurnTextPadding, FTurnText);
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
    if (Reviewing()) {
        if (FHoveredCell != -1)
            FReview->Refuse();
        return;
    }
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
    const TContents shown = ShownContents();
    for (std::size_t i = 0; i < CellCount; ++i) {
        const TContent content = shown[i];
        if (content == FAnnouncedContents[i])
            continue;
        FAnnouncedContents[i] = content;
        NotifyAccessibleItem(*this, static_cast<int>(i), QAccessible::NameChanged);
    }
}

void TBoardView::PressCell(int32_t Cell)
{
    if (Reviewing()) {
        FReview->Refuse();
        return;
    }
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

void TBoardView::ShowHighlight(int32_t Cell, bool WithBanner)
{
    FGame.HighlightedCell = Cell;
    FHintBanner = WithBanner ? FBanner.Posted() : 0;
    RedrawAll();
    // A second hint within the period moves the mark but keeps the period:
    // enabling a running timer does not restart it. One after the period
    // has its own.
    FHintBannerWatch->SetEnabled(false);
    FClearHighlight->SetEnabled(true);
}

void TBoardView::ClearHighlightTimer()
{
    FClearHighlight->SetEnabled(false);
    // The mark and its explanation go together: while the hint's banner is
    // still fully opaque, the mark stays and the banner is watched.
    if (FHintBanner != 0 && FHintBanner == FBanner.Posted() && FBanner.FullyOpaque()) {
        FHintBannerWatch->SetEnabled(true);
        return;
    }
    EndHighlight();
    RedrawAll();
}

void TBoardView::EndHighlight()
{
    FGame.HighlightedCell = -1;
    FHintBanner = 0;
    FClearHighlight->SetEnabled(false);
    FHintBannerWatch->SetEnabled(false);
}

// ---------------------------------------------------------------------------
// Screen readers: the painted cells and the banner are the view's items.

std::vector<TAccessibleItem> TBoardView::BoardItems()
{
    std::vector<TAccessibleItem> items;
    const TContents shown = ShownContents();
    const TCellOutcomes outcomes = ShownOutcomes();
    for (std::size_t i = 0; i < CellCount; ++i) {
        TAccessibleItem cell;
        cell.Name = CellAccessibleName(static_cast<int>(i), shown[i]);
        if (static_cast<int32_t>(i) == FGame.HighlightedCell)
            cell.Description = tr("Hint");
        DescribeLearning(cell, static_cast<int32_t>(i), outcomes);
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

// ---------------------------------------------------------------------------
// The review and the outcome letters

void TBoardView::ShowLearning(TGameReview &Review, TOutcomeLetters &Outcomes)
{
    FReview = &Review;
    FOutcomes = &Outcomes;
}

bool TBoardView::Reviewing() const
{
    return FReview != nullptr && FReview->Active();
}

TContents TBoardView::ShownContents() const
{
    return Reviewing() ? FReview->Position() : ContentsOf(FGame.Board);
}

int32_t TBoardView::ShownHighlight() const
{
    return Reviewing() ? FReview->BetterCell() : FGame.HighlightedCell;
}

TCellOutcomes TBoardView::ShownOutcomes()
{
    if (FOutcomes == nullptr)
        return {};
    return FOutcomes->Outcomes(ShownContents(), Reviewing() ? FReview->ToMove() : FGame.CurrentTurn);
}

namespace {

// The frame of the reviewed move's cell: white for a move that kept what
// its side could get, amber for a mistake, red for a blunder.
TColor VerdictColor(TVerdict Verdict)
{
    switch (Verdict) {
    case TVerdict::vdMistake: return RGB(255, 176, 0);
    case TVerdict::vdBlunder: return RGB(235, 40, 40);
    case TVerdict::vdBest:
    case TVerdict::vdNone: break;
    }
    return RGB(255, 255, 255);
}

} // namespace

void TBoardView::DrawLearningMarks(TCanvas &Canvas, const TCellOutcomes &Outcomes) const
{
    const auto onBitmap = [this](int32_t cell) {
        TRect r = CellBounds(cell);
        r.Offset(-FBoardRect.Left, -FBoardRect.Top);
        return r;
    };
    if (Reviewing() && IsCell(FReview->MovedCell())) {
        const TColor color = VerdictColor(FReview->Verdict());
        TRect r = onBitmap(FReview->MovedCell());
        const int inset = std::max(2, FCellWidth / 24);
        r.Inflate(-inset, -inset);
        const TGPPen pen(MakeColor(255, GetRValue(color), GetGValue(color), GetBValue(color)),
                         static_cast<float>(std::max(2, FCellWidth / 16)));
        if (!r.IsEmpty())
            Ferrow::GdiplusRectangle(Canvas, r, nullptr, &pen);
    }
    for (int32_t cell = 0; cell < static_cast<int32_t>(CellCount); ++cell)
        if (const auto value = Outcomes[static_cast<std::size_t>(cell)])
            DrawOutcomeLetter(Canvas, onBitmap(cell), *value);
}

void TBoardView::DrawReviewLine(TCanvas &Canvas, int ViewWidth, int ViewHeight) const
{
    if (!Reviewing())
        return;
    // Under the board, in the strip kept free for the banner: in a tall
    // view, at the foot of the space the board leaves.
    constexpr int Margin = 6;
    const int top = std::max(std::max(0, FBoardRect.Bottom), ViewHeight - BannerStrip) + Margin;
    const TRect panel(20, top, ViewWidth - 20, ViewHeight - Margin);
    if (panel.Height() < 24 || panel.Width() < 40)
        return;
    Ferrow::FillRectRGBA(Canvas, panel, RGB(0, 0, 0), 200);

    // The move's line over most of the panel, the keys in a smaller line
    // at its foot.
    using Ferrow::TTextFlag;
    Canvas.Brush.SetStyle(bsClear);
    Canvas.Font.SetName(QStringLiteral("Segoe UI"));
    Canvas.Font.SetHeight(-std::max(10, panel.Height() / 7));
    const QString keys = tr("Left, Right, Home, End: step · Escape: leave");
    const int keysTop = panel.Bottom - Canvas.TextHeight(keys) - 4;
    Canvas.Font.SetColor(RGB(220, 220, 220));
    Ferrow::DrawTextInRect(Canvas, TRect(panel.Left, keysTop, panel.Right, panel.Bottom), keys, TTextFlag::txCenter, 0);
    Canvas.Font.SetHeight(-std::max(11, panel.Height() / 4));
    Canvas.Font.SetColor(clWhite);
    Ferrow::DrawTextInRect(Canvas, TRect(panel.Left, panel.Top, panel.Right, keysTop), FReview->Line(),
                           TTextFlag::txWordWrap | TTextFlag::txCenter | TTextFlag::txVCenter, 6);
}

void TBoardView::DescribeLearning(TAccessibleItem &Cell, int32_t Index, const TCellOutcomes &Outcomes) const
{
    if (const auto value = Outcomes[static_cast<std::size_t>(Index)])
        Cell.Name += QStringLiteral(", ") + OutcomeWord(*value);
    if (!Reviewing())
        return;
    if (Index == FReview->MovedCell())
        Cell.Description = tr("The move shown");
    else if (Index == FReview->BetterCell())
        Cell.Description = tr("A better move");
    else
        Cell.Description.clear();
}
