/*
 * Paints the default textures with QPainter: the opaque board, the empty-cell hologram in two
 * states, the X and O blocks, the button tiles with their symbols, and the window background. Most
 * glowing parts are drawn on a separate transparent canvas from NewCanvas, passed with the target
 * to DrawGlow, and then drawn over the target, so the sharp shape sits on its own glow. Each
 * painter stacks its layers in a fixed order, with later layers covering earlier ones.
 * TextureFiles binds a file name and the header's sizes to each painter, and
 * DefaultTexturePainters supplies this file's functions.
 */
#include "tools/Textures.h"

#include "tools/PaintKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace AssetGen {

namespace {

// The window copies the board picture through a colour key: a board pixel of
// exactly this colour would become a hole. See RemoveKeyColor.
constexpr QRgb BoardKeyColor = 0xFF7DADE4; // RGB(125, 173, 228)

// The symbol colour of the default icon palette.
const QColor Ink(240, 238, 255);
// The colour PaintButton tints a copy of the symbol with before passing it to DrawGlow.
const QColor InkGlow(110, 200, 255);
// The accent colours of the X and O blocks: rim, tube and, mixed with white, border and core.
const QColor XAccent(255, 72, 168);
const QColor OAccent(56, 214, 255);

// The window's board key colour must never occur in the board picture.
void RemoveKeyColor(QImage &image)
{
    // Requires a 32-bit-per-pixel image, since each scan line is read as QRgb. The match is exact,
    // including alpha FF, so it is run after conversion to RGB32.
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == BoardKeyColor) line[x] = qRgb(126, 173, 228);
    }
}

// A copy of `layer` with every pixel recoloured to `color`, alpha kept.
QImage Tinted(const QImage &layer, const QColor &color)
{
    // SourceIn keeps the destination's alpha and takes the fill's colour, so the shape and its
    // antialiased edges survive while every pixel turns `color`.
    QImage out = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), color);
    return out;
}

QPainterPath RoundedSquare(QRectF r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Centre of cell `index` (0..8, row by row) on a board of `side` pixels: the
// window places cells at one sixth, one half and five sixths of the square.
QPointF CellCentre(qreal side, int index)
{
    // For example, side 768 and index 5 is column 2, row 1: x = 128 + 256·2 = 640 and y = 128 +
    // 256 = 384.
    return {side / 6 + side / 3 * (index % 3), side / 6 + side / 3 * (index / 3)};
}

// ---- board ----

void PaintBoardBase(QPainter &p, qreal s)
{
    QLinearGradient base(0, 0, 0, s);
    base.setColorAt(0, QColor(27, 24, 58));
    base.setColorAt(1, QColor(14, 12, 33));
    // Fills every pixel, so PaintGameBoard needs no separate clear of its uninitialised image.
    p.fillRect(QRectF(0, 0, s, s), base);
}

void PaintBoardFrame(QImage &img, qreal s)
{
    QImage glow = NewCanvas(img.width(), img.height());
    // Inset 0.8% on each side, with width and height of 98.4%, so the margin is the same on the
    // right and bottom.
    const QRectF frame(s * 0.008, s * 0.008, s * 0.984, s * 0.984);
    {
        QPainter g(&glow);
        g.setRenderHint(QPainter::Antialiasing);
        QLinearGradient edge(0, 0, s, s);
        edge.setColorAt(0, QColor(150, 110, 255));
        edge.setColorAt(1, QColor(70, 200, 255));
        g.setPen(QPen(QBrush(edge), s * 0.004));
        g.drawRoundedRect(frame, s * 0.016, s * 0.016);
    }
    // The glow goes onto the board first, and the line itself is laid over it at 85% opacity.
    DrawGlow(img, glow, static_cast<int>(s * 0.008), 1.2);
    QPainter p(&img);
    p.setOpacity(0.85);
    p.drawImage(0, 0, glow);
}

void PaintGridLines(QImage &img, qreal s)
{
    QImage lines = NewCanvas(img.width(), img.height());
    {
        QPainter g(&lines);
        g.setRenderHint(QPainter::Antialiasing);
        // The lines stop 6% short of each edge, and their gradient fades alpha to 0 at both ends,
        // so they melt into the frame.
        const qreal from = s * 0.06, to = s * 0.94, width = s * 0.0045;
        for (int k = 1; k <= 2; ++k) {
            // With k of 1 and 2, the lines fall at one and two thirds of the side, between the
            // cell centres of CellCentre.
            const qreal at = s / 3 * k;
            QLinearGradient along(from, 0, to, 0);
            along.setColorAt(0.0, QColor(120, 110, 255, 0));
            along.setColorAt(0.2, QColor(130, 120, 255, 220));
            along.setColorAt(0.5, QColor(110, 210, 255, 255));
            along.setColorAt(0.8, QColor(130, 120, 255, 220));
            along.setColorAt(1.0, QColor(120, 110, 255, 0));
            g.setPen(QPen(QBrush(along), width, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(from, at), QPointF(to, at));
            QLinearGradient down(0, from, 0, to);
            // The vertical line reuses the same colour stops along the y axis.
            down.setStops(along.stops());
            g.setPen(QPen(QBrush(down), width, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(at, from), QPointF(at, to));
        }
    }
    DrawGlow(img, lines, static_cast<int>(s * 0.01), 1.6);
    QPainter p(&img);
    p.drawImage(0, 0, lines);
}

// Each cell sits in a shallow well, so the nine places read clearly even
// before any sphere or block is drawn on them.
void PaintCellWells(QImage &img, qreal s)
{
    // A well is 13/45 of the side, against a cell pitch of 15/45. At 768 that is about 222 of 256
    // pixels, and the rectangle is inset a further 0.6% of the side on each edge.
    const qreal cell = s * 13 / 45;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 9; ++i) {
        const QPointF c = CellCentre(s, i);
        const QRectF r(c.x() - cell / 2 + s * 0.006, c.y() - cell / 2 + s * 0.006, cell - s * 0.012,
                       cell - s * 0.012);
        const qreal radius = cell * 0.14;
        QRadialGradient well(c, cell * 0.75);
        well.setColorAt(0, QColor(34, 30, 74, 235));
        well.setColorAt(1, QColor(10, 9, 26, 235));
        p.setPen(Qt::NoPen);
        p.setBrush(well);
        p.drawRoundedRect(r, radius, radius);
        // Light falls from above: dark upper rim, lit lower rim.
        QLinearGradient rim(0, r.top(), 0, r.bottom());
        rim.setColorAt(0, QColor(0, 0, 0, 140));
        rim.setColorAt(0.5, QColor(120, 110, 230, 40));
        rim.setColorAt(1, QColor(150, 170, 255, 130));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(rim), s * 0.0025));
        p.drawRoundedRect(r, radius, radius);
    }
}

// ---- cells ----

void PaintSphereBody(QImage &img, QPointF c, qreal r, bool active)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A hologram is see-through in the middle and bright at its rim, where the
    // eye looks through more of the glowing shell.
    const qreal a = active ? 1.0 : 0.72;
    // Scales only alpha by `a`. When inactive, an alpha of 210 becomes 151, so the idle sphere is
    // dimmer but keeps its hue.
    auto tone = [a](int r, int g, int b, int alpha) { return QColor(r, g, b, static_cast<int>(alpha * a)); };
    // The focal point is shifted up and left, so the bright centre sits where light would strike.
    QRadialGradient body(c, r, c - QPointF(r * 0.3, r * 0.35));
    body.setColorAt(0.0, tone(200, 250, 255, 210));
    body.setColorAt(0.3, tone(70, 200, 255, 120));
    body.setColorAt(0.75, tone(40, 140, 240, 130));
    body.setColorAt(0.93, tone(90, 215, 255, 215));
    body.setColorAt(1.0, tone(190, 245, 255, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    // Scan lines and two orbit rings, clipped to the ball.
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    p.setClipPath(ball);
    p.setBrush(Qt::NoBrush);
    // The line width never drops below one pixel on small spheres.
    const qreal lw = std::max<qreal>(1.0, r * 0.022);
    // Thirteen lines at multiples of r/7, from −6/7 r to 6/7 r, so none lies on the ball's top or
    // bottom edge.
    for (int k = -6; k <= 6; ++k) {
        const qreal y = c.y() + r * k / 7.0;
        p.setPen(QPen(tone(210, 250, 255, 60), lw));
        p.drawLine(QPointF(c.x() - r, y), QPointF(c.x() + r, y));
    }
    p.setPen(QPen(tone(220, 252, 255, 170), lw * 1.6));
    // A flat horizontal orbit and a narrow upright one cross the ball. The clip path keeps both
    // inside it.
    p.drawEllipse(c, r, r * 0.3);
    p.setPen(QPen(tone(220, 252, 255, 110), lw * 1.3));
    p.drawEllipse(c, r * 0.42, r);
    p.setClipping(false);
}

void PaintSphereEmitter(QImage &img, QPointF c, qreal r, bool active)
{
    // A flat glowing disc under the ball, as if it were projected from the board.
    QImage disc = NewCanvas(img.width(), img.height());
    {
        QPainter p(&disc);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 220, 255, active ? 230 : 140));
        // The disc is centred 1.22 r below the ball's centre and flattened to 0.72 r by 0.13 r, so
        // it lies just under the ball.
        p.drawEllipse(QPointF(c.x(), c.y() + r * 1.22), r * 0.72, r * 0.13);
    }
    DrawGlow(img, disc, static_cast<int>(r * 0.12), 1.0);
    QPainter p(&img);
    p.drawImage(0, 0, disc);
}

// ---- buttons ----

QPen IconPen(const QColor &ink, qreal width)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath GearPath()
{
    QPainterPath gear;
    // Eight teeth, each made of four outline points. The tip spans ±0.17 of a tooth step at radius
    // 31, and the base spans ±0.30 at radius 23, so the flanks slope.
    const int teeth = 8;
    const qreal outer = 31, root = 23;
    QPolygonF outline;
    for (int i = 0; i < teeth; ++i) {
        const qreal a0 = 2 * M_PI * i / teeth;
        const qreal step = 2 * M_PI / teeth;
        auto at = [](qreal radius, qreal a) { return QPointF(radius * std::cos(a), radius * std::sin(a)); };
        outline << at(root, a0 - step * 0.30) << at(outer, a0 - step * 0.17) << at(outer, a0 + step * 0.17)
                << at(root, a0 + step * 0.30);
    }
    gear.addPolygon(outline);
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 10, 10);
    // Subtracting the radius-10 circle leaves a hole through which the tile shows.
    return gear.subtracted(hole);
}

QColor ButtonBorder(ButtonIcon icon)
{
    // The four AI borders use the meter colours of DefaultIconPalette with alpha 210. Every other
    // icon gets the lavender default.
    switch (icon) {
    case ButtonIcon::AI0: return {96, 232, 128, 210};
    case ButtonIcon::AI1: return {250, 220, 70, 210};
    case ButtonIcon::AI2: return {255, 150, 50, 210};
    case ButtonIcon::AI3: return {255, 72, 96, 210};
    default: return {165, 155, 255, 200};
    }
}

} // namespace

IconPalette DefaultIconPalette()
{
    // Fields in order: ink, hint glow, the four meter levels, unlit bars and unlit outline width.
    // A width of 0 makes the unlit bars filled.
    return {Ink, QColor(255, 214, 90, 200), {{96, 232, 128}, {250, 220, 70}, {255, 150, 50}, {255, 72, 96}},
            QColor(255, 255, 255, 50), 0};
}

void DrawIcon(QPainter &p, ButtonIcon icon, const IconPalette &palette)
{
    const QColor &ink = palette.ink;
    switch (icon) {
    case ButtonIcon::More:
        p.setPen(IconPen(ink, 9));
        for (int y : {-19, 0, 19}) p.drawLine(QPointF(-25, y), QPointF(25, y));
        break;
    case ButtonIcon::Less: {
        p.setPen(IconPen(ink, 10));
        const QPointF chevron[] = {{-25, -11}, {0, 14}, {25, -11}};
        p.drawPolyline(chevron, 3);
        break;
    }
    case ButtonIcon::Reload: {
        p.setPen(IconPen(ink, 9));
        const qreal r = 25;
        QPainterPath arc;
        // The arc starts at the top, 90°, and sweeps −290° clockwise, leaving a 70° gap.
        arc.arcMoveTo(-r, -r, 2 * r, 2 * r, 90);
        arc.arcTo(-r, -r, 2 * r, 2 * r, 90, -290);
        p.drawPath(arc);
        // Arrow head at the end of the arc, pointing along its clockwise run.
        const qreal a = (90 - 290) * M_PI / 180;
        const QPointF end(r * std::cos(a), -r * std::sin(a));
        // The clockwise tangent at that angle is (0.34, −0.94), pointing up and slightly right, so
        // the head points along the arc's run.
        const QPointF dir(std::sin(a), std::cos(a));
        const QPointF side(-dir.y(), dir.x());
        const QPointF head[] = {end + dir * 15, end + side * 14 - dir * 3, end - side * 14 - dir * 3};
        p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink);
        p.drawPolygon(head, 3);
        break;
    }
    case ButtonIcon::Settings:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(GearPath());
        break;
    case ButtonIcon::About:
        p.setPen(IconPen(ink, 7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 30, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(0, -14), 5.5, 5.5);
        p.drawRoundedRect(QRectF(-4.5, -4, 9, 23), 4, 4);
        break;
    case ButtonIcon::Human: {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(0, -15), 13, 13);
        QPainterPath shoulders;
        shoulders.addEllipse(QRectF(-28, 4, 56, 52));
        QPainterPath cut;
        // The rectangle cuts the shoulder ellipse at y = 31, leaving a flat-bottomed bust under
        // the head.
        cut.addRect(QRectF(-40, 31, 80, 40));
        p.drawPath(shoulders.subtracted(cut));
        break;
    }
    case ButtonIcon::Robot: {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        QPainterPath head;
        head.addRoundedRect(QRectF(-25, -14, 50, 40), 10, 10);
        QPainterPath holes;
        holes.addEllipse(QPointF(-11, 3), 6.5, 6.5);
        holes.addEllipse(QPointF(11, 3), 6.5, 6.5);
        holes.addRoundedRect(QRectF(-10, 14, 20, 5), 2.5, 2.5);
        // Eyes and mouth are subtracted from the head, so they show the tile through the symbol.
        p.drawPath(head.subtracted(holes));
        p.drawRoundedRect(QRectF(-33, -4, 6, 18), 3, 3);
        p.drawRoundedRect(QRectF(27, -4, 6, 18), 3, 3);
        p.drawEllipse(QPointF(0, -28), 5.5, 5.5);
        p.setPen(IconPen(ink, 5));
        p.drawLine(QPointF(0, -24), QPointF(0, -14));
        break;
    }
    case ButtonIcon::Hint: {
        // A palette with transparent hintGlow skips this layer entirely.
        if (palette.hintGlow.alpha() > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(palette.hintGlow);
            p.drawEllipse(QPointF(0, -9), 18, 18);
        }
        p.setPen(IconPen(ink, 7));
        p.setBrush(Qt::NoBrush);
        QPainterPath bulb;
        bulb.moveTo(-8, 15);
        bulb.cubicTo(-8, 6, -21, 2, -21, -9);
        // The upper half of a 42-unit circle joins the two curved sides into the bulb's dome.
        bulb.arcTo(-21, -30, 42, 42, 180, -180);
        bulb.cubicTo(21, 2, 8, 6, 8, 15);
        p.drawPath(bulb);
        p.setPen(IconPen(ink, 6));
        p.drawLine(QPointF(-8, 22), QPointF(8, 22));
        p.drawLine(QPointF(-5, 30), QPointF(5, 30));
        break;
    }
    case ButtonIcon::Auto: {
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink);
        const QPointF bolt[] = {{9, -34}, {-20, 5}, {-2, 5}, {-9, 34}, {21, -7}, {3, -7}};
        p.drawPolygon(bolt, 6);
        break;
    }
    case ButtonIcon::AI0:
    case ButtonIcon::AI1:
    case ButtonIcon::AI2:
    case ButtonIcon::AI3: {
        // A signal meter: one more bar lit per level, green through red.
        const int level = static_cast<int>(icon) - static_cast<int>(ButtonIcon::AI0);
        for (int b = 0; b < 4; ++b) {
            // Heights are 16, 28, 40 and 52, all with their bottom at y = 28, stepping 15.5 to the
            // right with width 11.
            const qreal h = 16 + 12 * b;
            QRectF bar(-29 + 15.5 * b, 28 - h, 11, h);
            if (b <= level) {
                p.setPen(Qt::NoPen);
                p.setBrush(palette.levels[level]);
            } else if (palette.unlitOutline > 0) {
                // Drawn inside the lit bar's outline, so that both read as
                // bars of the same size.
                const qreal w = palette.unlitOutline;
                // Moves the outline inward by half the pen width, so the stroke's outer edge
                // matches a filled bar.
                bar.adjust(w / 2, w / 2, -w / 2, -w / 2);
                p.setPen(QPen(palette.unlit, w));
                p.setBrush(Qt::NoBrush);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(palette.unlit);
            }
            p.drawRoundedRect(bar, 3, 3);
        }
        break;
    }
    }
}

QImage PaintGameBoard(int side)
{
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    const qreal s = side;
    {
        QPainter p(&img);
        PaintBoardBase(p, s);
    }
    DrawSoftSpot(img, QPointF(s / 2, s / 2), s * 0.75, QColor(90, 70, 210, 45));
    PaintBoardFrame(img, s);
    PaintGridLines(img, s);
    PaintCellWells(img, s);
    // RGB32 makes every pixel opaque. RemoveKeyColor runs after this so that its exact comparison
    // includes alpha FF.
    QImage out = img.convertToFormat(QImage::Format_RGB32);
    RemoveKeyColor(out);
    return out;
}

QImage PaintHoloSphere(int side, bool active)
{
    QImage img = NewCanvas(side, side);
    // The centre is lifted by 3% of the side to leave room for the emitter disc below the ball.
    const QPointF c(side / 2.0, side / 2.0 - side * 0.03);
    // At 292 pixels the radius is about 84.7 when active and 73 when idle, so the hovered sphere
    // grows.
    const qreal r = side * (active ? 0.29 : 0.25);
    DrawSoftSpot(img, c, r * (active ? 1.75 : 1.55), QColor(50, 180, 255, active ? 170 : 90));
    PaintSphereEmitter(img, c, r, active);
    PaintSphereBody(img, c, r, active);
    // A small white spot up and left of centre acts as a specular highlight, painted after the
    // body so it lies on top.
    DrawSoftSpot(img, c - QPointF(r * 0.36, r * 0.42), r * 0.34, QColor(255, 255, 255, active ? 235 : 160), 0.25);
    if (active) {
        // The hovered cell also gets a bright orbit around the ball.
        QImage ring = NewCanvas(side, side);
        {
            QPainter p(&ring);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(160, 250, 255), side * 0.012));
            p.drawEllipse(c, r * 1.24, r * 1.24);
        }
        // Integer division: 292 / 50 gives a glow argument of 5.
        DrawGlow(img, ring, side / 50, 1.8);
        QPainter p(&img);
        p.drawImage(0, 0, ring);
    }
    return img;
}

QImage PaintBlock(int side, Mark mark)
{
    QImage img = NewCanvas(side, side);
    const qreal s = side;
    const QColor accent = mark == Mark::X ? XAccent : OAccent;
    // The tile sits 1% higher than it is inset from the left, and the shadow below is shifted 3%
    // down, so it shows mostly under the tile.
    const QRectF tile(s * 0.08, s * 0.07, s * 0.84, s * 0.84);
    const qreal radius = s * 0.13;
    const QPainterPath tilePath = RoundedSquare(tile, radius);

    QImage shadow = NewCanvas(side, side);
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(tilePath.translated(0, s * 0.03), QColor(0, 0, 0, 200));
    }
    // Layers in order: shadow, rim glow, body, gloss, border, tube glow, tube and core. Changing
    // the order hides some of them.
    DrawGlow(img, shadow, static_cast<int>(s * 0.025), 1.0);

    QImage rim = NewCanvas(side, side);
    {
        QPainter p(&rim);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(accent, s * 0.02));
        p.drawPath(tilePath);
    }
    DrawGlow(img, rim, static_cast<int>(s * 0.03), 0.9);

    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient body(0, tile.top(), 0, tile.bottom());
        body.setColorAt(0, QColor(52, 45, 98));
        body.setColorAt(1, QColor(22, 19, 46));
        p.fillPath(tilePath, body);
        QLinearGradient gloss(0, tile.top(), 0, tile.top() + tile.height() * 0.45);
        gloss.setColorAt(0, QColor(255, 255, 255, 46));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        // The gloss is inset by a fixed 3 pixels at any picture size.
        p.fillPath(RoundedSquare(tile.adjusted(3, 3, -3, -3), radius - 3), gloss);
        p.setPen(QPen(Mix(accent, Qt::white, 0.35), s * 0.012));
        p.drawPath(tilePath);
    }

    // The mark is a neon tube: a wide glow, the coloured tube and a pale core.
    auto drawMark = [&](QPainter &p, qreal width) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        // Keeps the colour of the caller's current pen, so each caller sets the pen before calling
        // drawMark.
        p.setPen(QPen(p.pen().color(), width, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = tile.center();
        if (mark == Mark::X) {
            const qreal d = s * 0.2;
            p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
            p.drawLine(c + QPointF(d, -d), c + QPointF(-d, d));
        } else {
            p.drawEllipse(c, s * 0.205, s * 0.205);
        }
    };
    QImage tube = NewCanvas(side, side);
    {
        QPainter p(&tube);
        p.setPen(accent);
        drawMark(p, s * 0.105);
    }
    DrawGlow(img, tube, static_cast<int>(s * 0.035), 1.4);
    {
        QPainter p(&img);
        p.drawImage(0, 0, tube);
        p.setPen(Mix(accent, Qt::white, 0.65));
        drawMark(p, s * 0.035);
    }
    return img;
}

ButtonTile ButtonTileFor(int side)
{
    // One unit of the 128-unit design is k pixels. At 256 that gives k = 2, a tile from (6, 6)
    // sized 244 and a radius of 52.
    const qreal k = side / 128.0;
    return {k, QRectF(3 * k, 3 * k, side - 6 * k, side - 6 * k), 26 * k};
}

QImage PaintButton(int side, ButtonIcon icon)
{
    QImage img = NewCanvas(side, side);
    const auto [k, tile, radius] = ButtonTileFor(side);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient body(0, tile.top(), 0, tile.bottom());
        body.setColorAt(0, QColor(54, 47, 108));
        body.setColorAt(1, QColor(26, 22, 54));
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawRoundedRect(tile, radius, radius);
        QLinearGradient gloss(0, tile.top(), 0, tile.center().y());
        gloss.setColorAt(0, QColor(255, 255, 255, 40));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(gloss);
        // The gloss inset and radius both shrink by 2k, so its corners stay concentric with the
        // tile.
        p.drawRoundedRect(tile.adjusted(2 * k, 2 * k, -2 * k, -2 * k), radius - 2 * k, radius - 2 * k);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ButtonBorder(icon), 3 * k));
        // A half-width inset keeps the 3k border stroke inside the tile.
        p.drawRoundedRect(tile.adjusted(1.5 * k, 1.5 * k, -1.5 * k, -1.5 * k), radius, radius);
    }
    QImage glyph = NewCanvas(side, side);
    {
        QPainter p(&glyph);
        p.setRenderHint(QPainter::Antialiasing);
        // Moving to the centre and scaling by k lets DrawIcon use its 128-unit coordinates around
        // the origin at any size.
        p.translate(side / 2.0, side / 2.0);
        p.scale(k, k);
        DrawIcon(p, icon, DefaultIconPalette());
    }
    // The glow is made from a tinted copy, and the untinted symbol is drawn over it afterwards.
    DrawGlow(img, Tinted(glyph, InkGlow), static_cast<int>(5 * k), 1.3);
    QPainter p(&img);
    p.drawImage(0, 0, glyph);
    return img;
}

QImage PaintWindowBackground(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    const qreal w = width, h = height;
    {
        QPainter p(&img);
        QLinearGradient base(0, 0, 0, h);
        base.setColorAt(0, QColor(18, 15, 40));
        base.setColorAt(1, QColor(7, 6, 16));
        p.fillRect(img.rect(), base);
    }
    DrawSoftSpot(img, {w * 0.22, h * 0.18}, h * 0.95, QColor(86, 44, 170, 70));
    DrawSoftSpot(img, {w * 0.84, h * 0.92}, h * 0.85, QColor(20, 96, 150, 60));
    DrawSoftSpot(img, {w * 0.5, h * 0.45}, h * 0.6, QColor(60, 50, 150, 40));
    // Forty-six small spots cycle through the three tones. Their alpha, centre and radius come
    // from successive dice.Range calls on a Dice built with 19.
    Dice dice(19);
    const QColor tones[] = {{140, 110, 255}, {80, 200, 255}, {220, 110, 230}};
    for (int i = 0; i < 46; ++i) {
        QColor tone = tones[i % 3];
        tone.setAlpha(static_cast<int>(dice.Range(10, 34)));
        DrawSoftSpot(img, {dice.Range(0, w), dice.Range(0, h)}, dice.Range(h * 0.01, h * 0.06), tone, 0.5);
    }
    {
        // Darker corners keep the eye on the board in the middle.
        QPainter p(&img);
        // The radius is half the diagonal, so the corners reach the 1.0 stop. The middle 45% stays
        // clear.
        QRadialGradient vignette(QPointF(w / 2, h / 2), std::hypot(w, h) / 2);
        vignette.setColorAt(0.45, QColor(0, 0, 0, 0));
        vignette.setColorAt(1.0, QColor(0, 0, 0, 150));
        p.fillRect(img.rect(), vignette);
    }
    // RGB888 drops alpha, which the opaque fill makes redundant.
    return img.convertToFormat(QImage::Format_RGB888);
}

std::vector<TextureFile> TextureFiles(const TexturePainters &painters)
{
    auto button = [&painters](ButtonIcon icon) {
        // Each closure holds its own copy of the button function. The outer lambda's reference to
        // `painters` is used only here, so the returned files may outlive it.
        return [paint = painters.button, icon] { return paint(ButtonSide, icon); };
    };
    return {
        {"game_board.png", [paint = painters.board] { return paint(BoardSide); }},
        {"holo_sphere.png", [paint = painters.cell] { return paint(CellSide, false); }},
        {"holo_sphere_active.png", [paint = painters.cell] { return paint(CellSide, true); }},
        {"block_X.png", [paint = painters.block] { return paint(CellSide, Mark::X); }},
        {"block_O.png", [paint = painters.block] { return paint(CellSide, Mark::O); }},
        {"button_more.png", button(ButtonIcon::More)},
        {"button_less.png", button(ButtonIcon::Less)},
        {"button_about.png", button(ButtonIcon::About)},
        {"button_settings.png", button(ButtonIcon::Settings)},
        {"button_reload.png", button(ButtonIcon::Reload)},
        {"button_human.png", button(ButtonIcon::Human)},
        {"button_robot.png", button(ButtonIcon::Robot)},
        {"button_hint.png", button(ButtonIcon::Hint)},
        {"button_auto.png", button(ButtonIcon::Auto)},
        {"button_ai0.png", button(ButtonIcon::AI0)},
        {"button_ai1.png", button(ButtonIcon::AI1)},
        {"button_ai2.png", button(ButtonIcon::AI2)},
        {"button_ai3.png", button(ButtonIcon::AI3)},
        {"background.png", [paint = painters.background] { return paint(BackgroundWidth, BackgroundHeight); }},
    };
}

TexturePainters DefaultTexturePainters()
{
    // Listed in the field order of TexturePainters: board, cell, block, button and background.
    return {PaintGameBoard, PaintHoloSphere, PaintBlock, PaintButton, PaintWindowBackground};
}

std::vector<TextureFile> TextureFiles()
{
    return TextureFiles(DefaultTexturePainters());
}

} // namespace AssetGen
