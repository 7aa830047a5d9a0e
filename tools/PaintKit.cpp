/*
 * Implements the shared painting helpers: canvases, a three-pass separable box blur, glow and
 * soft-spot drawing, colour mixing, mean-colour measuring and tuning, and the xorshift-based Dice.
 * BlurImage works on premultiplied ARGB bytes and calls BoxLine on every row, then every column,
 * three times over; DrawGlow builds on it. TuneMeanColor repeatedly measures with MeanColor (alpha
 * threshold 128) and rescales the channels. All randomness comes from Dice's state, so one seed
 * always yields the same sequence.
 */
#include "tools/PaintKit.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace AssetGen {

QImage NewCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are undefined, hence the fill.
    image.fill(Qt::transparent);
    return image;
}

namespace {

// One box pass along a line of `count` pixels `stride` apart, 4 channels each.
void BoxLine(std::uint8_t *first, int count, int stride, int radius, std::vector<std::uint32_t> &sums,
             std::vector<std::uint8_t> &copy)
{
    // The pixels are written in place while the running sum still needs their old values, so a
    // copy of the line is read instead.
    copy.resize(static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i)
        std::copy_n(first + static_cast<ptrdiff_t>(i) * stride, 4, &copy[static_cast<size_t>(i) * 4]);
    sums.assign(4, 0);
    const int window = 2 * radius + 1;
    // Seeds the window for pixel 0 with pixels 0..radius; the part left of the line counts as
    // zero. With radius 2 and values 10, 20, 30, the sum is 60, so the output is (60 + 2) / 5 =
    // 12.
    for (int i = 0; i <= std::min(radius, count - 1); ++i)
        for (int c = 0; c < 4; ++c) sums[c] += copy[static_cast<size_t>(i) * 4 + c];
    for (int i = 0; i < count; ++i) {
        std::uint8_t *out = first + static_cast<ptrdiff_t>(i) * stride;
        // Dividing by the full window even at the ends is what makes out-of-image pixels count as
        // transparent; adding window / 2 rounds to nearest.
        for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sums[c] + window / 2) / window);
        // Slides the window: the pixel at i + radius + 1 enters and the one at i - radius leaves.
        const int enter = i + radius + 1;
        const int leave = i - radius;
        for (int c = 0; c < 4; ++c) {
            if (enter < count) sums[c] += copy[static_cast<size_t>(enter) * 4 + c];
            if (leave >= 0) sums[c] -= copy[static_cast<size_t>(leave) * 4 + c];
        }
    }
}

} // namespace

void BlurImage(QImage &image, int radius)
{
    if (radius <= 0 || image.isNull()) return;
    // Premultiplied bytes let colour and alpha be averaged alike, without transparent pixels'
    // colour bleeding in; the four bytes are treated the same whatever their order.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<std::uint32_t> sums;
    std::vector<std::uint8_t> copy;
    const int w = image.width();
    const int h = image.height();
    // bytesPerLine is used because rows can be padded beyond width * 4.
    const int stride = static_cast<int>(image.bytesPerLine());
    std::uint8_t *bits = image.bits();
    // Each pass reaches radius pixels, so three rounds spread a pixel up to 3 * radius away.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) BoxLine(bits + static_cast<ptrdiff_t>(y) * stride, w, 4, radius, sums, copy);
        for (int x = 0; x < w; ++x) BoxLine(bits + static_cast<ptrdiff_t>(x) * 4, h, stride, radius, sums, copy);
    }
}

void DrawGlow(QImage &target, const QImage &layer, int radius, qreal strength)
{
    QImage halo = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    BlurImage(halo, radius);
    QPainter p(&target);
    // Strength above 1 draws the halo more than once: 2.5 draws it at opacity 1, 1 and 0.5. Zero
    // or less draws nothing.
    while (strength > 0) {
        p.setOpacity(std::min<qreal>(strength, 1.0));
        p.drawImage(0, 0, halo);
        strength -= 1.0;
    }
}

QColor Mix(const QColor &a, const QColor &b, qreal t)
{
    auto lerp = [t](qreal x, qreal y) { return x + (y - x) * t; };
    return QColor::fromRgbF(static_cast<float>(lerp(a.redF(), b.redF())),
                            static_cast<float>(lerp(a.greenF(), b.greenF())),
                            static_cast<float>(lerp(a.blueF(), b.blueF())),
                            static_cast<float>(lerp(a.alphaF(), b.alphaF())));
}

void DrawSoftSpot(QImage &target, QPointF centre, qreal radius, const QColor &color, qreal hardness)
{
    QRadialGradient g(centre, radius);
    QColor clear = color;
    clear.setAlpha(0);
    g.setColorAt(0.0, color);
    // Stops: full colour at 0 and at hardness, 35 % alpha at hardness plus 55 % of the rest, clear
    // at 1. Hardness 0.6 gives full colour up to 0.6, 35 % at 0.82 and clear at 1.
    if (hardness > 0) g.setColorAt(std::clamp(hardness, 0.0, 0.98), color);
    QColor half = color;
    half.setAlphaF(color.alphaF() * 0.35f);
    g.setColorAt(std::clamp(hardness + (1.0 - hardness) * 0.55, 0.0, 0.99), half);
    g.setColorAt(1.0, clear);
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

QColor MeanColor(const QImage &image, int minAlpha)
{
    // The conversion un-premultiplies, so the mean colour is not darkened by alpha; each counted
    // pixel weighs the same.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    long long n = 0;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            if (qAlpha(line[x]) < minAlpha) continue;
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
            ++n;
        }
    }
    // When no pixel passes the threshold, the result is transparent black; TuneMeanColor then sees
    // zero channels and uses gain 1.
    if (n == 0) return QColor(0, 0, 0, 0);
    return QColor(static_cast<int>(std::lround(r / n)), static_cast<int>(std::lround(g / n)),
                  static_cast<int>(std::lround(b / n)));
}

void TuneMeanColor(QImage &image, const QColor &target)
{
    const QImage::Format original = image.format();
    QImage work = image.convertToFormat(QImage::Format_ARGB32);
    // Scaling alone cannot lift a channel that is zero everywhere, so a few
    // rounds of scale-then-measure settle the clamped pixels as well.
    for (int round = 0; round < 4; ++round) {
        // Only pixels at least half opaque are measured, but every pixel is scaled.
        const QColor mean = MeanColor(work, 128);
        const double goal[3] = {double(target.red()), double(target.green()), double(target.blue())};
        const double have[3] = {double(mean.red()), double(mean.green()), double(mean.blue())};
        double gain[3];
        // A channel whose mean rounds to 0 keeps gain 1. Example: goal 56 over a mean of 40 gives
        // 1.4; a pixel of 200 clamps at 255, so the mean stays below 56 and the next round lifts
        // it again.
        for (int c = 0; c < 3; ++c) gain[c] = have[c] > 0.5 ? goal[c] / have[c] : 1.0;
        for (int y = 0; y < work.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(work.scanLine(y));
            for (int x = 0; x < work.width(); ++x) {
                const QRgb px = line[x];
                auto scale = [](int v, double k) { return std::clamp(static_cast<int>(std::lround(v * k)), 0, 255); };
                line[x] = qRgba(scale(qRed(px), gain[0]), scale(qGreen(px), gain[1]), scale(qBlue(px), gain[2]),
                                qAlpha(px));
            }
        }
    }
    // The picture returns to its first format; the RGB888 background stays without alpha.
    image = work.convertToFormat(original);
}

double Dice::Next()
{
    // xorshift64*: small, fast and identical everywhere.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // The 64-bit product is the output; the top 53 bits divided by 2^53 give a double in [0, 1).
    const std::uint64_t v = state_ * 2685821657736338717ULL;
    return static_cast<double>(v >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace AssetGen
