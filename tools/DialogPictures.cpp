/*
 * Paints the three pictures the dialogs use. PaintDialogBackground lays a vertical violet
 * gradient, soft magenta and violet spots and 90 seeded points of light, blurs them, drops alpha
 * and pins the mean colour to DialogBackgroundMean. PaintCrown fills CrownPath into a transparent
 * coverage mask and recolours it with SolidFromCoverage, so only its alpha varies. PaintEmblem
 * strokes an X and an O at four times the target size, scales them down and tunes their mean to
 * EmblemMean. The Dice seed is fixed, so every run gives the same pixels.
 */
#include "tools/DialogPictures.h"

#include "tools/PaintKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace AssetGen {

namespace {

// Turns a coverage mask into a picture of one solid colour: the colour
// channels stay exact even where the edge is half transparent.
QImage SolidFromCoverage(const QImage &coverage, const QColor &color)
{
    // Non-premultiplied ARGB32 keeps a half-covered pixel's red, green and blue at the full
    // colour; premultiplied storage would scale them by alpha and round them.
    QImage out(coverage.size(), QImage::Format_ARGB32);
    for (int y = 0; y < coverage.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x) {
            const int a = qAlpha(in[x]);
            line[x] = a == 0 ? qRgba(0, 0, 0, 0) : qRgba(color.red(), color.green(), color.blue(), a);
        }
    }
    return out;
}

QPainterPath CrownPath(qreal s)
{
    // Laid out on a 512 grid and scaled, so any size keeps the proportions;
    // the drop centres the crown's outline (y 72..418) in the square.
    const qreal k = s / 512.0;
    const qreal drop = 11;
    // Maps 512-grid coordinates to pixels. At s = 256, k = 0.5, so grid point (256, 110) lands at
    // (128, 60.5).
    auto pt = [k, drop](qreal x, qreal y) { return QPointF(x * k, (y + drop) * k); };
    QPainterPath body;
    // Eleven points run from the band's left end up through five peaks to its right end.
    const QPointF outline[] = {pt(104, 336), pt(60, 168), pt(150, 262), pt(162, 196), pt(218, 254),
                               pt(256, 110), pt(294, 254), pt(350, 196), pt(362, 262), pt(452, 168),
                               pt(408, 336)};
    body.addPolygon(QPolygonF(QList<QPointF>(std::begin(outline), std::end(outline))));
    body.closeSubpath();
    QPainterPath tips;
    // Round tips are centred just above the five peaks of the outline.
    tips.addEllipse(pt(60, 160), 22 * k, 22 * k);
    tips.addEllipse(pt(162, 188), 15 * k, 15 * k);
    tips.addEllipse(pt(256, 98), 26 * k, 26 * k);
    tips.addEllipse(pt(350, 188), 15 * k, 15 * k);
    tips.addEllipse(pt(452, 160), 22 * k, 22 * k);
    QPainterPath band;
    band.addRoundedRect(QRectF(pt(98, 350), pt(414, 418)), 14 * k, 14 * k);
    QPainterPath jewels;
    jewels.addEllipse(pt(176, 384), 13 * k, 13 * k);
    const QPointF diamond[] = {pt(256, 366), pt(274, 384), pt(256, 402), pt(238, 384)};
    jewels.addPolygon(QPolygonF(QList<QPointF>(std::begin(diamond), std::end(diamond))));
    jewels.closeSubpath();
    jewels.addEllipse(pt(336, 384), 13 * k, 13 * k);
    // The union merges the overlapping shapes into one outline. The jewels are cut out of the band
    // only, so they become transparent holes in it while the body and tips stay whole.
    QPainterPath crown = body.united(tips).united(band.subtracted(jewels));
    return crown;
}

} // namespace

QImage PaintDialogBackground(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    const qreal w = width, h = height;
    {
        // The painter lives in its own block so it is gone before DrawSoftSpot opens another
        // painter on img; Qt allows one active painter per device.
        QPainter p(&img);
        QLinearGradient base(0, 0, 0, h);
        base.setColorAt(0, QColor(26, 0, 118));
        base.setColorAt(0.55, QColor(14, 0, 70));
        base.setColorAt(1, QColor(3, 0, 20));
        p.fillRect(img.rect(), base);
    }
    // The magenta light falls from the top centre and fades into the violet.
    DrawSoftSpot(img, {w * 0.5, -h * 0.12}, h * 1.0, QColor(255, 16, 196, 225));
    DrawSoftSpot(img, {w * 0.5, h * 0.0}, h * 0.5, QColor(255, 80, 225, 200));
    DrawSoftSpot(img, {w * 0.1, h * 0.75}, h * 0.55, QColor(50, 0, 190, 90));
    DrawSoftSpot(img, {w * 0.92, h * 0.6}, h * 0.5, QColor(60, 0, 200, 90));
    // Out-of-focus points of light: soft discs with a firmer core, denser and
    // brighter near the glow.
    Dice dice(4);
    for (int i = 0; i < 90; ++i) {
        // The power skews y toward the top: a draw of 0.5 gives y ≈ 0.38 h.
        const qreal y = h * std::pow(dice.Next(), 1.4);
        const qreal nearGlow = 1.0 - y / h;
        QColor spot = Mix(QColor(255, 100, 240), QColor(110, 40, 255), std::sqrt(dice.Next()));
        // Alpha is 30..90 plus up to 110 more near the top edge, so it never exceeds 200.
        spot.setAlpha(static_cast<int>(dice.Range(30, 90) + 110 * nearGlow * dice.Next()));
        // At height 1080 the radius spans 5.4 to 43.2 pixels.
        const qreal radius = dice.Range(h * 0.005, h * 0.04);
        DrawSoftSpot(img, {dice.Range(0, w), y}, radius, spot, dice.Range(0.45, 0.8));
    }
    BlurImage(img, 2);
    // Alpha is dropped after the blur, so the stored picture is opaque RGB.
    QImage out = img.convertToFormat(QImage::Format_RGB888);
    // The untuned mean is logged for comparison with DialogBackgroundMean.
    if (qEnvironmentVariableIsSet("TRISK_ASSETGEN_DEBUG")) {
        const QColor m = MeanColor(out);
        qInfo("dialog background mean before tuning: %d %d %d", m.red(), m.green(), m.blue());
    }
    // The tuning runs on the converted picture, so the stored pixels are the ones that meet the
    // target.
    TuneMeanColor(out, DialogBackgroundMean);
    return out;
}

QImage PaintCrown(int side)
{
    QImage coverage = NewCanvas(side, side);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        // Only the alpha of this white fill matters; SolidFromCoverage replaces the colour.
        p.fillPath(CrownPath(side), Qt::white);
    }
    return SolidFromCoverage(coverage, CrownGold);
}

QImage PaintEmblem(int side)
{
    // Drawn four times larger and scaled down: strokes this small need the
    // extra samples to look crisp.
    const int big = side * 4;
    QImage img = NewCanvas(big, big);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient tone(0, 0, big, big);
        tone.setColorAt(0, QColor(250, 128, 236));
        tone.setColorAt(1, QColor(172, 168, 255));
        // u splits the canvas into 65 units, so the geometry keeps its 65-unit design at any side.
        // The circle reaches 44 + 12 + 3.75 = 59.75 units, inside the canvas.
        const qreal u = big / 65.0;
        p.setPen(QPen(QBrush(tone), 7.5 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9 * u, 9 * u), QPointF(30 * u, 30 * u));
        p.drawLine(QPointF(30 * u, 9 * u), QPointF(9 * u, 30 * u));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(44 * u, 44 * u), 12 * u, 12 * u);
    }
    // The smooth scaling averages each 4 x 4 block of samples into one pixel.
    QImage out = img.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
    // The mean counts only pixels that are at least half opaque (alpha 128 or more).
    TuneMeanColor(out, EmblemMean);
    return out;
}

} // namespace AssetGen
