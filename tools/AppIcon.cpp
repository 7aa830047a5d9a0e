#include "tools/AppIcon.h"

#include "tools/PaintKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace AssetGen {

namespace {

const QColor XAccent(255, 72, 168);
const QColor OAccent(56, 214, 255);

enum class IconMark { X, O };

// A mark as a neon tube, centred on c with half-size r.
void DrawMark(QPainter &p, IconMark mark, QPointF c, qreal r, qreal width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(p.pen().color(), width, Qt::SolidLine, Qt::RoundCap));
    if (mark == IconMark::X) {
        p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        p.drawLine(c + QPointF(r, -r), c + QPointF(-r, r));
    } else {
        p.drawEllipse(c, r, r);
    }
}

} // namespace

QImage PaintAppIcon(int side)
{
    QImage img = NewCanvas(side, side);
    const qreal s = side;
    // Small sizes keep a margin of one pixel; large ones breathe a little more.
    const qreal margin = std::max<qreal>(1.0, s * 0.04);
    const QRectF tile(margin, margin, s - 2 * margin, s - 2 * margin);
    const qreal radius = s * 0.18;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient body(0, tile.top(), 0, tile.bottom());
        body.setColorAt(0, QColor(54, 47, 108));
        body.setColorAt(1, QColor(20, 17, 44));
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawRoundedRect(tile, radius, radius);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(110, 200, 255, 200), std::max<qreal>(1.0, s * 0.02)));
        p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

    // The grid: two lines each way through the tile's inner square; left out
    // where the icon is too small for it to read.
    const QRectF board = tile.adjusted(tile.width() * 0.14, tile.height() * 0.14, -tile.width() * 0.14,
                                       -tile.height() * 0.14);
    const qreal third = board.width() / 3;
    if (side >= 32) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 196, 255, 150), std::max<qreal>(1.0, s * 0.018), Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i <= 2; ++i) {
            p.drawLine(QPointF(board.left() + third * i, board.top()), QPointF(board.left() + third * i, board.bottom()));
            p.drawLine(QPointF(board.left(), board.top() + third * i), QPointF(board.right(), board.top() + third * i));
        }
    }

    // X in a corner, O in the centre, X in the opposite corner: below 32
    // pixels only one X and one O, large enough to tell apart.
    struct Placed {
        IconMark mark;
        QPointF centre;
        qreal half;
    };
    const auto cell = [&](int col, int row) {
        return QPointF(board.left() + third * (col + 0.5), board.top() + third * (row + 0.5));
    };
    std::vector<Placed> marks;
    if (side >= 32) {
        marks = {{IconMark::X, cell(0, 0), third * 0.28},
                 {IconMark::O, cell(1, 1), third * 0.3},
                 {IconMark::X, cell(2, 2), third * 0.28}};
    } else {
        const QPointF c = tile.center();
        const qreal half = tile.width() * 0.2;
        marks = {{IconMark::X, c - QPointF(tile.width() * 0.22, 0), half * 0.8},
                 {IconMark::O, c + QPointF(tile.width() * 0.22, 0), half * 0.85}};
    }

    const qreal tube = std::max<qreal>(1.5, s * (side >= 32 ? 0.05 : 0.09));
    QImage glow = NewCanvas(side, side);
    {
        QPainter p(&glow);
        p.setRenderHint(QPainter::Antialiasing);
        for (const Placed &m : marks) {
            p.setPen(m.mark == IconMark::X ? XAccent : OAccent);
            DrawMark(p, m.mark, m.centre, m.half, tube);
        }
    }
    DrawGlow(img, glow, std::max(1, static_cast<int>(std::lround(s * 0.02))), 1.2);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, glow);
    if (side >= 32) {
        for (const Placed &m : marks) {
            p.setPen(Mix(m.mark == IconMark::X ? XAccent : OAccent, Qt::white, 0.65));
            DrawMark(p, m.mark, m.centre, m.half, tube * 0.35);
        }
    }
    return img;
}

} // namespace AssetGen
