#pragma once
// Small painting helpers shared by the picture generators: transparent
// canvases, soft glows, colour mixing and a deterministic random source, so
// that every build draws the very same pixels.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>

namespace AssetGen {

// A transparent ARGB32 premultiplied canvas of the given size.
QImage NewCanvas(int width, int height);

// Separable box blur repeated three times (close to a Gaussian). Pixels
// outside the image count as transparent, so glows fade out at the borders
// instead of smearing the edge colour.
void BlurImage(QImage &image, int radius);

// Draws `layer` blurred by `radius` onto `target` at `strength` opacity; the
// sharp layer is not drawn. Used to put a soft halo behind marks and icons.
void DrawGlow(QImage &target, const QImage &layer, int radius, qreal strength);

// Linear mix of two colours including alpha; t = 0 gives a, t = 1 gives b.
QColor Mix(const QColor &a, const QColor &b, qreal t);

// A soft round spot: `color` at the centre fading to transparent at `radius`;
// `hardness` (0..1) is the part of the radius that keeps the full colour, so
// 0 gives a glow and 0.7 an out-of-focus disc of light.
void DrawSoftSpot(QImage &target, QPointF centre, qreal radius, const QColor &color,
                  qreal hardness = 0.0);

// Scales the red, green and blue channels of an opaque-ish picture so that
// the alpha-weighted mean colour becomes `target` (within rounding). The look
// is fixed by the drawing; this only pins the overall tone.
void TuneMeanColor(QImage &image, const QColor &target);

// Mean colour of the pixels whose alpha is at least `minAlpha`, un-premultiplied.
QColor MeanColor(const QImage &image, int minAlpha = 1);

// Deterministic random numbers (the standard distributions differ between
// library versions; this does not).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
    double Next();                            // [0, 1)
    double Range(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint64_t state_;
};

} // namespace AssetGen
