#include "tools/HighContrastTextures.h"

#include "tools/PaintKit.h"

#include <QPainter>

namespace AssetGen {

// Every picture is flat and drawn with smooth edges only: its colours are
// the ground, the inks and the blends along their edges.

namespace {

// An opaque black tile with rounded corners, the ground of a mark or a
// button, so that it stands on black whatever the window draws below.
void FillTile(QPainter &p, const QRectF &tile, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(HighContrastGround);
    p.drawRoundedRect(tile, radius, radius);
}

// A transparent square picture of `side` pixels, drawn by `draw` with smooth
// edges.
template <class TDraw>
QImage PaintSquare(int side, TDraw draw)
{
    QImage img = NewCanvas(side, side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, qreal(side));
    return img;
}

IconPalette HighContrastIconPalette()
{
    const QColor &ink = HighContrastInk;
    // The difficulty shows as how many bars are filled; the empty ones are
    // outlines of the same ink.
    return {ink, Qt::transparent, {ink, ink, ink, ink}, ink, 3.5};
}

} // namespace

QImage PaintHighContrastBoard(int side)
{
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(HighContrastGround);
    const qreal s = side;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The frame shows where the board ends on a black window.
    const qreal frame = s * 0.01;
    p.setPen(QPen(HighContrastInk, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(frame / 2, frame / 2, s - frame, s - frame));
    // The grid, from frame to frame. Only neutral greys occur, so the window's
    // blue key colour never does.
    p.setPen(QPen(HighContrastInk, s * 0.018, Qt::SolidLine, Qt::FlatCap));
    for (int k = 1; k <= 2; ++k) {
        const qreal at = s / 3 * k;
        p.drawLine(QPointF(0, at), QPointF(s, at));
        p.drawLine(QPointF(at, 0), QPointF(at, s));
    }
    return img;
}

QImage PaintHighContrastCell(int side, bool active)
{
    return PaintSquare(side, [active](QPainter &p, qreal s) {
        const qreal dot = s * (active ? 0.05 : 0.04);
        p.setPen(Qt::NoPen);
        p.setBrush(active ? HighContrastInk : HighContrastDot);
        p.drawEllipse(QPointF(s / 2, s / 2), dot, dot);
        if (active) {
            // The cell under the pointer is framed, in a shape no mark has.
            p.setPen(QPen(HighContrastInk, s * 0.04));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88), s * 0.1, s * 0.1);
        }
    });
}

QImage PaintHighContrastBlock(int side, Mark mark)
{
    return PaintSquare(side, [mark](QPainter &p, qreal s) {
        const QPointF c(s / 2, s / 2);
        FillTile(p, QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.1);
        p.setBrush(Qt::NoBrush);
        if (mark == Mark::X) {
            p.setPen(QPen(HighContrastInk, s * 0.13, Qt::SolidLine, Qt::RoundCap));
            const qreal d = s * 0.27;
            p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
            p.drawLine(c + QPointF(d, -d), c + QPointF(-d, d));
        } else {
            p.setPen(QPen(HighContrastO, s * 0.12));
            p.drawEllipse(c, s * 0.27, s * 0.27);
        }
    });
}

QImage PaintHighContrastButton(int side, ButtonIcon icon)
{
    return PaintSquare(side, [icon](QPainter &p, qreal s) {
        const auto [k, tile, radius] = ButtonTileFor(static_cast<int>(s));
        FillTile(p, tile, radius);
        p.setPen(QPen(HighContrastInk, 4 * k));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(tile.adjusted(2 * k, 2 * k, -2 * k, -2 * k), radius - 2 * k, radius - 2 * k);
        p.translate(s / 2, s / 2);
        p.scale(k, k);
        DrawIcon(p, icon, HighContrastIconPalette());
    });
}

QImage PaintHighContrastBackground(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB888);
    img.fill(HighContrastGround);
    return img;
}

TexturePainters HighContrastTexturePainters()
{
    return {PaintHighContrastBoard, PaintHighContrastCell, PaintHighContrastBlock, PaintHighContrastButton,
            PaintHighContrastBackground};
}

} // namespace AssetGen
