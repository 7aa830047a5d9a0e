#pragma once
// The board view (DrawBox): the paint box between the title strip and the
// button bar. It lays out the board square and the nine cells, keeps the
// board picture (the board texture, a picture per cell, the hint mark, the
// mark on the computer's last move) and rebuilds it only when it changes,
// composes it with the notification banner (and, in full screen, whose turn
// it is) on every paint, tracks the pointer over cells and banner, and turns
// a release over a cell into the player's move.
//
// The view owns where the cells are and which one the pointer is over; the
// game knows cells by index only. A release over a cell plays that cell.
//
// The keyboard reaches the cells too: the view is one stop of the Tab
// order, the arrows move among the cells (starting at the centre), and
// Return or Space plays the focused cell.
// Screen readers know the cells as focusable buttons and hear of every cell
// whose mark changes. What happens on the board, and every banner, is also
// told in words through a notification that is not drawn: what one event
// brings (the player's mark, the computer's reply, its reason) is told as
// one utterance once the event is done, so that no part cuts off another.

#include "app/KeyboardUse.h"
#include "app/NotificationBanner.h"
#include "app/TextureSet.h"
#include "game/Game.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class TCanvas;
class TGameReview;
class TOutcomeLetters;

// The colour of the board picture that is left out when it is drawn, so the
// window's background shows through: RGB(125, 173, 228).
inline constexpr TColor BoardKeyColor = RGB(125, 173, 228);

// The mark on the computer's last move: a small dot in the corner of its
// cell, this colour ringed with black, so that it shows on light and dark
// pictures of every texture set and is neither the hint's green fill nor
// the focus mark's ring.
inline constexpr TColor LastMoveMarkColor = RGB(255, 255, 255);

// The square of a cell around its centre, used both to draw it and to
// hit-test it.
TRect CellRect(TPoint Centre, int32_t CellWidth, int32_t CellHeight);

// The debug line under the board: "Scale ", the view's height / width, ", Turn: "
// and the side to move as a number.
QString DebugOverlayText(int Width, int Height, TContent Turn);

// A cell as a screen reader names it: its place and what it holds, such as
// "Top left, X" or "Centre, empty".
QString CellAccessibleName(int Cell, TContent Content);

class TBoardView : public TPaintBox {
    Q_DECLARE_TR_FUNCTIONS(TBoardView)

public:
    // Shows Game's board with Textures; both outlive the view, as does the
    // window's KeyboardUse, which says when the focus mark shows.
    // PointerMoved is told of every pointer move over the view before the
    // view looks at it (the window hides the title strip in full screen).
    TBoardView(QWidget *Parent, TGame &Game, const TTextureSet &Textures, const TKeyboardUse &KeyboardUse,
               std::function<void()> PointerMoved);

    // The cell the keyboard is on; the centre until the keyboard or the
    // pointer chooses another.
    static constexpr int32_t FirstFocusedCell = 4;
    int32_t FocusedCell() const { return FFocusedCell; }

    // Places the board square and the cells in the view as it is now sized.
    // Draws nothing.
    void ComputeLayout();
    // The centre of a cell in the view, as the last layout placed it.
    TPoint CellCentre(int32_t Cell) const { return FCellCentres[static_cast<std::size_t>(Cell)]; }
    TRect CellBounds(int32_t Cell) const { return CellRect(CellCentre(Cell), FCellWidth, FCellHeight); }
    // The cell under the pointer, -1 for none.
    int32_t HoveredCell() const { return FHoveredCell; }
    // Rebuilds the board picture from the board, the hovered and the
    // highlighted cell.
    void RenderBoard();
    // Rebuilds the board picture and schedules a repaint.
    void RedrawAll();

    // Posts a message in the banner and tells screen readers.
    void ShowNotification(const QString &Text);
    // Tells screen readers what happened on the board, in a short phrase;
    // the phrases of one event come before its banners.
    void Announce(const QString &Phrase);
    // Tells at once what has been gathered (before a modal dialog takes
    // over); otherwise it is told once the current event is done.
    void SpeakNow();
    // What screen readers were last told.
    const QString &Spoken() const { return FSpoken; }
    // Marks Cell for a moment (a hint): the mark goes with ClearHighlightTimer,
    // 1.5 s after the first of hints in a row, or later while the banner the
    // hint has just posted (WithBanner) is still fully opaque, so the mark
    // is there while its explanation is read.
    void ShowHighlight(int32_t Cell, bool WithBanner = false);
    void ClearHighlightTimer();
    // The hint's mark goes at once (a move was made), its timers stopped.
    // The caller redraws.
    void EndHighlight();
    // The cell the mark on the computer's last move is on: the last mark
    // placed, if the computer placed it; -1 for none.
    int32_t LastMoveMarkCell() const;
    // Whose turn it is, shown on the board's own surface (in full screen,
    // where the title strip is hidden); empty shows nothing.
    void ShowTurnText(const QString &Text);
    const QString &TurnText() const { return FTurnText; }
    // Where that text was last drawn; empty when it was not.
    const TRect &TurnTextRect() const { return FTurnTextRect; }

    // "-debug": outlines of the board and the cells and a line of figures.
    void SetDebugMode(bool Value);
    bool DebugMode() const { return FDebugMode; }

    // Plays Cell, as a release over it does.
    void PressCell(int32_t Cell);

    // What the player learns from on the board: the review, which the board
    // shows instead of the game while it is open, and the outcome letters.
    // Both outlive the view.
    void ShowLearning(TGameReview &Review, TOutcomeLetters &Outcomes);
    bool Reviewing() const;

    // --- the handlers of the paint box ---
    void DrawBoxPaint(TCanvas &Canvas);
    void DrawBoxMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void DrawBoxMouseDown(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void DrawBoxMouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void DrawBoxClick();
    void DrawBoxDragOver(int X, int Y, bool &Accept);

    TNotificationBanner &Banner() { return FBanner; }
    const TNotificationBanner &Banner() const { return FBanner; }
    const TRect &BoardRect() const { return FBoardRect; }
    int32_t CellWidth() const { return FCellWidth; }
    int32_t CellHeight() const { return FCellHeight; }
    const TBitmap &BoardBitmap() const { return FBoardBitmap; }
    // How often the board picture has been rebuilt (a pointer move inside one
    // cell must not rebuild it).
    int BoardRenders() const { return FBoardRenders; }
    TTimer &ClearHighlight() { return *FClearHighlight; }
    // Keeps the hint's mark while its banner stays opaque, once the 1.5 s
    // are over.
    TTimer &HintBannerWatch() { return *FHintBannerWatch; }

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

private:
    // Moves the keyboard's cell by whole columns and rows, staying on the board.
    void MoveFocus(int Columns, int Rows);
    void SetFocusedCell(int32_t Cell);
    // Tells screen readers, once the current event is done, which cell has
    // the focus (after the toolkit has told them the view has it).
    void AnnounceFocusedCell();
    // Tells screen readers of every cell whose mark changed since the last
    // time.
    void AnnounceChangedCells();
    // The line that won, over its cells on the board picture.
    void DrawWinningLine(TCanvas &Canvas) const;
    // The dot on the computer's last move, in its cell's square R on the
    // board picture.
    void DrawLastMoveMark(TCanvas &Canvas, const TRect &R) const;
    // Whose turn, small, in the banner's strip at the view's bottom right,
    // where no cell ever lies.
    void DrawTurnText(TCanvas &Canvas);

    // The cells as the board shows them: the reviewed position while a
    // review is open, else the game's.
    TContents ShownContents() const;
    // The cell marked as a hint marks it: the better cell of the reviewed
    // move, else the hint's.
    int32_t ShownHighlight() const;
    // What each empty cell shown gives, while the outcome letters show.
    TCellOutcomes ShownOutcomes();
    // On the board picture: the reviewed move's cell framed, and the
    // outcome letters.
    void DrawLearningMarks(TCanvas &Canvas, const TCellOutcomes &Outcomes) const;
    // The review's line in the strip under the board.
    void DrawReviewLine(TCanvas &Canvas, int ViewWidth, int ViewHeight) const;
    // A cell's item as the review and the outcome letters add to it.
    void DescribeLearning(TAccessibleItem &Cell, int32_t Index, const TCellOutcomes &Outcomes) const;
    // The nine cells row by row, then the banner, as screen readers know them.
    std::vector<TAccessibleItem> BoardItems();
    int BannerItemIndex() const;
    int SpokenItemIndex() const { return BannerItemIndex() + 1; }
    void MarkFirstPaint();

    TGame &FGame;
    const TTextureSet &FTextures;
    const TKeyboardUse &FKeyboardUse;
    std::function<void()> FPointerMoved;
    TNotificationBanner FBanner;
    TRect FBoardRect;
    std::array<TPoint, CellCount> FCellCentres{};
    int32_t FHoveredCell = -1;
    int32_t FCellWidth = 0;
    int32_t FCellHeight = 0;
    TBitmap FBoardBitmap;
    int FBoardRenders = 0;
    bool FDebugMode = false;
    bool FFirstPaintMarked = false;
    int32_t FFocusedCell = FirstFocusedCell;
    // The marks screen readers were last told of.
    std::array<TContent, CellCount> FAnnouncedContents{};
    // What is to be told once the event is done, and what was told last.
    QStringList FPendingPhrases;
    QStringList FPendingMessages;
    bool FSpeechQueued = false;
    QString FSpoken;
    TTimer *FClearHighlight = nullptr;
    TTimer *FHintBannerWatch = nullptr;
    // The banner message the hint's mark goes with; 0 for none.
    int FHintBanner = 0;
    QString FTurnText;
    TRect FTurnTextRect;
    TGameReview *FReview = nullptr;
    TOutcomeLetters *FOutcomes = nullptr;
};
