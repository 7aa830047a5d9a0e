#pragma once
// What a top-level window without a system caption needs of the window
// system to behave as any desktop window does: it moves with the pointer
// from a part the program draws as its caption, and it keeps a sizable
// frame, a few pixels along its edges and corners that resize it.
//
// Both are handed to the window system first (QWindow::startSystemMove and
// startSystemResize), so that the desktop's own snapping and limits apply.
// Where the window system cannot take them over (no window manager, the
// offscreen platform), the window follows the pointer itself until the
// button is released; the minimum and maximum sizes hold either way.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>

// Border styles a form switches between at run time.
enum class TFormBorderStyle { bsNone, bsSizeable };

// Starts moving the top-level window with the pointer, from the press being
// handled at globalPress (screen coordinates). Returns true when the window
// system took the move over.
bool BeginWindowMove(QWidget &window, QPoint globalPress);

// Starts resizing the top-level window from the given edges (one edge, or two
// for a corner), from the press being handled at globalPress.
bool BeginWindowResize(QWidget &window, Qt::Edges edges, QPoint globalPress);

// The window's geometry after the pointer moved by delta while dragging the
// given edges of start: the dragged edges move, the others stay, and the size
// stays within minimum and maximum (an edge stops where the limit is reached).
QRect ResizedGeometry(const QRect &start, Qt::Edges edges, QPoint delta, QSize minimum, QSize maximum);

// The cursor a user expects over an edge or a corner.
Qt::CursorShape ResizeCursor(Qt::Edges edges);

// The sizable frame of a window that has no system frame: eight grips (four
// edges, four corners) lying over the window's own parts along its border.
// They draw nothing; they show the resize cursors and start a resize.
class TSizeFrame {
public:
    // The width of the border zone, and how far a corner's grip reaches
    // along each side.
    static constexpr int BorderWidth = 5;
    static constexpr int CornerLength = 12;

    // The grips are children of window, which owns them.
    explicit TSizeFrame(QWidget &window);

    // bsSizeable shows the grips, bsNone hides them.
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);

    // Lays the grips along the window's border and above its other parts;
    // call after every resize.
    void Place();

    // The grip for one edge or corner (for tests and cursor checks).
    QWidget *Grip(Qt::Edges edges) const;

private:
    QWidget &FWindow;
    std::array<QWidget *, 8> FGrips{};
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
};
