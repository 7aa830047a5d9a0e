#include "tools/HighContrastTextures.h"

#include "tools/PaintKit.h"

// Every picture is flat and drawn with smooth edges only: its colours are
// the ground, the ink and the blends along their edges.

#include <QPainter>
#include <QPainterPath>

namespace AssetGen {

namespace {

// An opaque black tile with rounded corners, the ground of a mark or a
// button, so that it stands on black whatever the window draws below.
void FillTile(QPainter &p, const QRectF &tile, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(HighContrastGround);
    p.drawRoundedRect(tile, radius, radius);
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
    QImage img = NewCanvas(side, side);
    const qreal s = side;
    const QPointF c(s / 2, s / 2);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(active ? HighContrastInk : HighContrastDot);
    p.drawEllipse(c, s * (active ? 0.05 : 0.04), s * (active ? 0.05 : 0.04));
    if (active) {
        // The cell under the pointer is framed, in a shape no mark has.
        const qreal pen = s * 0.04;
        p.setPen(QPen(HighContrastInk, pen));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88), s * 0.1, s * 0.1);
    }
    return img;
}

QImage PaintHighContrastBlock(int side, Mark mark)
{
    QImage img = NewCanvas(side, side);
    const qreal s = side;
    const QPointF c(s / 2, s / 2);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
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
    return img;
}

QImage PaintHighContrastButton(int side, ButtonIcon icon)
{
    QImage img = NewCanvas(side, side);
    const qreal k = side / 128.0;
    const QRectF tile(3 * k, 3 * k, side - 6 * k, side - 6 * k);
    const qreal radius = 26 * k;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    FillTile(p, tile, radius);
    p.setPen(QPen(HighContrastInk, 4 * k));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tile.adjusted(2 * k, 2 * k, -2 * k, -2 * k), radius - 2 * k, radius - 2 * k);
    p.translate(side / 2.0, side / 2.0);
    p.scale(k, k);
    DrawIcon(p, icon, HighContrastIconPalette());
    return img;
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
