/*
 * Lets a window without a system frame be moved and resized by the pointer. BeginWindowMove and
 * BeginWindowResize first ask the window system to take over. If it cannot, they create a
 * TPointerFollower that watches every event in the application until the button is released,
 * placing the window with ResizedGeometry. TSizeFrame keeps eight grip widgets over the window's
 * border, indexed in the order GripEdges gives; a left press on one starts a resize.
 */
#include "platform/WindowFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRegion>
#include <QWindow>

#include <algorithm>

namespace {

// Moves or resizes the window after the pointer from the press until a
// button is released. Positions are absolute (the press's geometry plus the
// pointer's way since the press), so an event seen twice on its way through
// the widget tree changes nothing.
class TPointerFollower : public QObject {
public:
    // The follower is parented to the window so it dies with it, and it filters at application
    // level so moves over any widget reach it.
    TPointerFollower(QWidget &window, Qt::Edges edges, QPoint globalPress)
        : QObject(&window), FWindow(&window), FEdges(edges), FPress(globalPress), FStart(window.geometry())
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // deleteLater defers deletion, so events still arriving after Finish are ignored here.
        if (FDone)
            return false;
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() == Qt::NoButton)
                Finish(); // the release happened where we could not see it
            else
                Follow(mouse->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::WindowDeactivate:
            Finish();
            break;
        default:
            break;
        }
        // Never consumes an event; the widgets still get every press, move and release.
        return false;
    }

private:
    void Follow(QPoint global)
    {
        // If the window has been destroyed mid-drag, the follow ends instead of touching it.
        if (!FWindow) {
            Finish();
            return;
        }
        // Example: press at (100,100), pointer now at (130,90) and start (50,50,400×300) give
        // delta (30,-10), so a move puts the top-left at (80,40).
        const QPoint delta = global - FPress;
        if (FEdges == Qt::Edges())
            FWindow->move(FStart.topLeft() + delta);
        else
            FWindow->setGeometry(
                ResizedGeometry(FStart, FEdges, delta, FWindow->minimumSize(), FWindow->maximumSize()));
    }

    void Finish()
    {
        FDone = true;
        qApp->removeEventFilter(this);
        // deleteLater, not delete, because this runs inside this object's own eventFilter.
        deleteLater();
    }

    QPointer<QWidget> FWindow;
    Qt::Edges FEdges;
    QPoint FPress;
    QRect FStart;
    bool FDone = false;
};

// One grip of the sizable frame.
class TSizeGrip : public QWidget {
public:
    TSizeGrip(QWidget &window, Qt::Edges edges) : QWidget(&window), FEdges(edges)
    {
        setObjectName(QStringLiteral("SizeGrip"));
        setCursor(ResizeCursor(edges));
        setFocusPolicy(Qt::NoFocus);
        // Draws nothing: the window's own parts show through.
        setAttribute(Qt::WA_NoSystemBackground);
    }

    Qt::Edges Edges() const { return FEdges; }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            BeginWindowResize(*window(), FEdges, event->globalPosition().toPoint());
        // Accepted for every button, so the press does not pass on to the window beneath the grip.
        event->accept();
    }

private:
    Qt::Edges FEdges;
};

// FGrips is indexed in this order, and both Grip and Place rely on it to pair each grip with its
// edges.
const std::array<Qt::Edges, 8> &GripEdges()
{
    static const std::array<Qt::Edges, 8> edges{
        Qt::Edges(Qt::LeftEdge),
        Qt::Edges(Qt::TopEdge),
        Qt::Edges(Qt::RightEdge),
        Qt::Edges(Qt::BottomEdge),
        Qt::LeftEdge | Qt::TopEdge,
        Qt::RightEdge | Qt::TopEdge,
        Qt::LeftEdge | Qt::BottomEdge,
        Qt::RightEdge | Qt::BottomEdge,
    };
    return edges;
}

} // namespace

bool BeginWindowMove(QWidget &window, QPoint globalPress)
{
    QWidget &top = *window.window();
    if (QWindow *handle = top.windowHandle(); handle && handle->startSystemMove())
        return true;
    // No leak: the follower is owned by the window and deletes itself in Finish.
    new TPointerFollower(top, Qt::Edges(), globalPress);
    return false;
}

bool BeginWindowResize(QWidget &window, Qt::Edges edges, QPoint globalPress)
{
    QWidget &top = *window.window();
    if (QWindow *handle = top.windowHandle(); handle && handle->startSystemResize(edges))
        return true;
    new TPointerFollower(top, edges, globalPress);
    return false;
}

QRect ResizedGeometry(const QRect &start, Qt::Edges edges, QPoint delta, QSize minimum, QSize maximum)
{
    QRect r = start;
    // When maximum is below minimum, the upper bound is raised to the minimum, which keeps
    // std::clamp's precondition and lets the minimum win.
    const auto limit = [](int size, int lo, int hi) { return std::clamp(size, lo, std::max(lo, hi)); };
    // Left is tested before right, so edges naming both resize from the left only; the same holds
    // for top over bottom.
    if (edges.testFlag(Qt::LeftEdge)) {
        // Example: left 100, width 300, delta.x 50, minimum 200 gives w 250 and a new left of 150.
        // With delta.x 150, w clamps to 200 and the left stops at 200.
        const int w = limit(start.width() - delta.x(), minimum.width(), maximum.width());
        r.setLeft(start.left() + start.width() - w); // the right edge stays
    } else if (edges.testFlag(Qt::RightEdge)) {
        r.setWidth(limit(start.width() + delta.x(), minimum.width(), maximum.width()));
    }
    if (edges.testFlag(Qt::TopEdge)) {
        const int h = limit(start.height() - delta.y(), minimum.height(), maximum.height());
        r.setTop(start.top() + start.height() - h); // the bottom edge stays
    } else if (edges.testFlag(Qt::BottomEdge)) {
        r.setHeight(limit(start.height() + delta.y(), minimum.height(), maximum.height()));
    }
    return r;
}

Qt::CursorShape ResizeCursor(Qt::Edges edges)
{
    const bool horizontal = edges.testFlag(Qt::LeftEdge) || edges.testFlag(Qt::RightEdge);
    const bool vertical = edges.testFlag(Qt::TopEdge) || edges.testFlag(Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top-left and bottom-right share one diagonal, the others the other.
        const bool mainDiagonal = edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge);
        return mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    if (vertical)
        return Qt::SizeVerCursor;
    // An empty edge set gets the plain arrow.
    return Qt::ArrowCursor;
}

TSizeFrame::TSizeFrame(QWidget &window) : FWindow(window)
{
    for (std::size_t i = 0; i < FGrips.size(); ++i)
        FGrips[i] = new TSizeGrip(window, GripEdges()[i]);
    Place();
}

void TSizeFrame::SetBorderStyle(TFormBorderStyle Value)
{
    FBorderStyle = Value;
    for (QWidget *grip : FGrips)
        grip->setVisible(Value == TFormBorderStyle::bsSizeable);
}

QWidget *TSizeFrame::Grip(Qt::Edges edges) const
{
    for (std::size_t i = 0; i < FGrips.size(); ++i)
        if (GripEdges()[i] == edges)
            return FGrips[i];
    // Null for any combination that is not one of the eight grips, such as no edges at all.
    return nullptr;
}

void TSizeFrame::Place()
{
    const int w = FWindow.width();
    const int h = FWindow.height();
    const int b = BorderWidth;
    const int c = CornerLength;
    for (std::size_t i = 0; i < FGrips.size(); ++i) {
        QWidget *grip = FGrips[i];
        const Qt::Edges edges = GripEdges()[i];
        const bool left = edges.testFlag(Qt::LeftEdge), right = edges.testFlag(Qt::RightEdge);
        const bool top = edges.testFlag(Qt::TopEdge), bottom = edges.testFlag(Qt::BottomEdge);
        if ((left || right) && (top || bottom)) {
            // A corner: an L of the border's width, c pixels along each side.
            const int x = left ? 0 : w - c;
            const int y = top ? 0 : h - c;
            grip->setGeometry(x, y, c, c);
            QRegion mask(left ? 0 : c - b, 0, b, c);
            mask += QRegion(0, top ? 0 : c - b, c, b);
            grip->setMask(mask);
        } else if (left || right) {
            // Edge grips run between the corners. For a window shorter than two corners, the
            // length is clamped to zero.
            grip->setGeometry(left ? 0 : w - b, c, b, std::max(0, h - 2 * c));
        } else {
            grip->setGeometry(c, top ? 0 : h - b, std::max(0, w - 2 * c), b);
        }
        // Raised on every call so that children added after construction do not cover the grips.
        grip->raise();
    }
}
