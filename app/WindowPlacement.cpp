/*
 * Judges window bounds remembered in the settings against the current screens, and works out a
 * default centred place for a new window. ScreenGeometries and PrimaryAvailableGeometry read the
 * live screens from QGuiApplication; their results are passed to RestorableBounds and
 * DefaultWindowBounds. Edges are widened to 64 bits so that hand-edited values compare without
 * overflow.
 */
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdint>

namespace {

// A rectangle with 64-bit edges, right and bottom exclusive: sums of two
// hand-edited 32-bit values cannot overflow it.
struct TWideRect {
    int64_t Left, Top, Right, Bottom;
};

TWideRect Wide(const TWindowBounds &b)
{
    // Example: Left 2147483000 and Width 1000 give Right 2147484000, which is past the int range
    // but exact here.
    return {b.Left, b.Top, int64_t{b.Left} + b.Width, int64_t{b.Top} + b.Height};
}

TWideRect Wide(const QRect &r)
{
    return {r.left(), r.top(), int64_t{r.left()} + r.width(), int64_t{r.top()} + r.height()};
}

bool Overlap(const TWideRect &a, const TWideRect &b)
{
    // Right and bottom edges are exclusive, so rectangles that only touch (a.Right == b.Left) do
    // not overlap.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

} // namespace

std::optional<QRect> RestorableBounds(const TWindowBounds &Bounds, const QList<QRect> &Screens, QSize MinimumSize)
{
    if (Bounds.Width < MinimumSize.width() || Bounds.Height < MinimumSize.height())
        return std::nullopt;
    QRect desktop;
    for (const QRect &screen : Screens)
        desktop |= screen;
    if (Bounds.Width > desktop.width() || Bounds.Height > desktop.height())
        return std::nullopt;
    const TWideRect window = Wide(Bounds);
    const bool onAScreen =
        std::any_of(Screens.begin(), Screens.end(), [&](const QRect &s) { return Overlap(window, Wide(s)); });
    if (!onAScreen)
        return std::nullopt;
    // On a screen and no larger than the desktop: every edge fits an int.
    return QRect(Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height);
}

QRect DefaultWindowBounds(QSize Size, const QRect &Available)
{
    // Example: an area 1920 wide and a window 800 wide give an offset of 560; a window 2000 wide
    // clamps the offset to 0.
    const int left = Available.left() + std::max(0, (Available.width() - Size.width()) / 2);
    const int top = Available.top() + std::max(0, (Available.height() - Size.height()) / 2);
    return QRect(QPoint(left, top), Size);
}

QList<QRect> ScreenGeometries()
{
    QList<QRect> geometries;
    for (const QScreen *screen : QGuiApplication::screens())
        geometries << screen->geometry();
    return geometries;
}

QRect PrimaryAvailableGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}
