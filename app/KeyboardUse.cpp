/*
 * Tells whether the main window is being used from the keyboard, and draws the marks laid over the
 * bar and the board. An application-wide event filter sees every event before it reaches its
 * widget; it counts only events for widgets of the watched window, turns the flag on for keys that
 * move the focus or act, and off for pointer input the user made. Set calls the change callback
 * only when the flag really flips. DrawMark either blends a tint over the area or paints an opaque
 * frame of four strips.
 */
#include "app/KeyboardUse.h"

#include "pack/GDI.h"
#include "platform/Canvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace {

bool MovesOrActs(int Key)
{
    switch (Key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return true;
    default: return false;
    }
}

} // namespace

TKeyboardUse::TKeyboardUse(QWidget &Window, std::function<void()> Changed)
    : QObject(&Window), FWindow(Window), FChanged(std::move(Changed))
{
    // The filter is installed on the application, not on the window, so events sent to any child
    // widget are seen too.
    qApp->installEventFilter(this);
}

TKeyboardUse::~TKeyboardUse()
{
    qApp->removeEventFilter(this);
}

bool TKeyboardUse::eventFilter(QObject *Watched, QEvent *Event)
{
    const auto *widget = qobject_cast<const QWidget *>(Watched);
    // Widgets whose top-level window is another one, such as a dialog's, are ignored, and so is
    // every non-widget object.
    if (widget == nullptr || widget->window() != &FWindow)
        return false;
    switch (Event->type()) {
    case QEvent::KeyPress:
        if (MovesOrActs(static_cast<const QKeyEvent *>(Event)->key()))
            Set(true);
        break;
    // Only the pointer's own input: the move the program sends where the
    // pointer rests as a dialog closes is not the player reaching for it.
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        if (Event->spontaneous())
            Set(false);
        break;
    default: break;
    }
    // Always false: the filter only watches, and every event still goes on to its target.
    return false;
}

void TKeyboardUse::Set(bool Value)
{
    // Repeated key presses send the same value again; returning here keeps Changed to one call for
    // each real change.
    if (FInUse == Value)
        return;
    FInUse = Value;
    if (FChanged)
        FChanged();
}

void DrawMark(TCanvas &Canvas, const TRect &Rect, const TMarkStyle &Style)
{
    if (Style.FrameWidth <= 0) {
        Ferrow::FillRectRGBA(Canvas, Rect, Style.Color, Style.Alpha);
        return;
    }
    // No wider than half the area, so that a small one is filled, not crossed.
    const int32_t w = std::min({Style.FrameWidth, (Rect.Width() + 1) / 2, (Rect.Height() + 1) / 2});
    Canvas.Brush.SetStyle(bsSolid);
    Canvas.Brush.SetColor(Style.Color);
    Canvas.FillRect(TRect(Rect.Left, Rect.Top, Rect.Right, Rect.Top + w));
    Canvas.FillRect(TRect(Rect.Left, Rect.Bottom - w, Rect.Right, Rect.Bottom));
    // The side strips run only between the top and bottom ones, so no corner is painted twice.
    Canvas.FillRect(TRect(Rect.Left, Rect.Top + w, Rect.Left + w, Rect.Bottom - w));
    Canvas.FillRect(TRect(Rect.Right - w, Rect.Top + w, Rect.Right, Rect.Bottom - w));
}
