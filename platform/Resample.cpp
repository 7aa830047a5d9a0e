#include "platform/Resample.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#define TRISK_RESAMPLE_SSE2 1
#include <emmintrin.h>
#else
#define TRISK_RESAMPLE_SSE2 0
#endif

namespace Resample {

namespace {

// Below this many target pixels a second thread costs more than it saves.
constexpr qsizetype SharedWorkPixels = 128 * 1024;

// Which source pixels one target pixel covers along one axis, and by how
// much. Measured in units of 1 / (source length x target length): target
// pixel t covers [t * S, (t + 1) * S), source pixel i covers
// [i * T, (i + 1) * T), so every overlap is a whole number and the weights
// of one target pixel add up to S exactly.
struct TAxis {
    struct TSpan {
        int First = 0; // first source index, relative to the source rectangle
        int Count = 0;
        int Weights = 0; // offset into Weight
    };
    std::vector<TSpan> Spans; // one per target index of the part
    std::vector<uint32_t> Weight;
    int UsedFirst = 0; // the source indices any span uses
    int UsedEnd = 0;
};

TAxis AxisWeights(int sourceLength, int targetLength, int partBegin, int partEnd)
{
    const int64_t s = sourceLength;
    const int64_t t = targetLength;
    TAxis axis;
    axis.Spans.reserve(static_cast<std::size_t>(partEnd - partBegin));
    for (int64_t target = partBegin; target < partEnd; ++target) {
        const int64_t lo = target * s;
        const int64_t hi = lo + s;
        const int first = static_cast<int>(lo / t);
        const int last = static_cast<int>((hi - 1) / t);
        axis.Spans.push_back({first, last - first + 1, static_cast<int>(axis.Weight.size())});
        for (int64_t i = first; i <= last; ++i)
            axis.Weight.push_back(static_cast<uint32_t>(std::min(hi, (i + 1) * t) - std::max(lo, i * t)));
    }
    if (!axis.Spans.empty()) {
        axis.UsedFirst = axis.Spans.front().First;
        axis.UsedEnd = axis.Spans.back().First + axis.Spans.back().Count;
    }
    return axis;
}

// How one source format's bytes give the channels, in the memory order of a
// 32-bit pixel (B, G, R, A).
struct TLayout {
    int BytesPerPixel = 4;
    int Blue = 0, Green = 1, Red = 2;
    bool HasAlpha = true;
    bool Straight = false; // colours not yet multiplied by alpha
};

TLayout LayoutOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_ARGB32_Premultiplied: return {4, 0, 1, 2, true, false};
    case QImage::Format_ARGB32: return {4, 0, 1, 2, true, true};
    case QImage::Format_RGB32: return {4, 0, 1, 2, false, false};
    case QImage::Format_BGR888: return {3, 0, 1, 2, false, false};
    case QImage::Format_RGB888: return {3, 2, 1, 0, false, false};
    default: return {};
    }
}

struct TJob {
    const QImage *Source = nullptr;
    QRect SourceRect;
    TLayout Layout;
    const TAxis *Columns = nullptr;
    const TAxis *Rows = nullptr;
    double Scale = 0; // 1 / (source width x source height)
    uchar *Out = nullptr;
    qsizetype OutStride = 0;
    bool OutOpaque = false; // no alpha in Out: written as 255, or not at all
    bool OutBytes = false;  // BGR888: three bytes a pixel
};

// Straight-alpha pixels premultiplied, rounded as the painter rounds them
// ((x + (x >> 8) + 128) >> 8 of colour times alpha), alpha kept.
void PremultiplyRow(const uchar *in, uchar *out, std::size_t pixels)
{
    std::size_t i = 0;
#if TRISK_RESAMPLE_SSE2
    // Two pixels a step, every channel in 16 bits: colour times alpha plus
    // 128 stays below 65536.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    for (; i + 2 <= pixels; i += 2) {
        const __m128i wide = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(in + i * 4)), zero);
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i x = _mm_add_epi16(_mm_mullo_epi16(wide, alpha), half);
        const __m128i colour = _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        const __m128i pixel = _mm_or_si128(_mm_andnot_si128(alphaLanes, colour), _mm_and_si128(alphaLanes, wide));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + i * 4), _mm_packus_epi16(pixel, pixel));
    }
#endif
    for (; i < pixels; ++i) {
        const uint32_t a = in[i * 4 + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            const uint32_t x = in[i * 4 + c] * a + 128;
            out[i * 4 + c] = static_cast<uchar>((x + (x >> 8)) >> 8);
        }
        out[i * 4 + 3] = static_cast<uchar>(a);
    }
}

// Target rows [rowBegin, rowEnd) of the part: the source rows of each are
// first summed, byte by byte, into one row of weighted totals, which the
// columns then average. The totals are whole numbers, below 2^24 for any
// source up to 65793 rows (255 times the rows at most), which single floats
// hold exactly and the processor handles four at a time.
template <int Bpp, bool Straight>
void ShrinkRowsOf(const TJob &job, int rowBegin, int rowEnd)
{
    const TAxis &cols = *job.Columns;
    const std::size_t pixels = static_cast<std::size_t>(cols.UsedEnd - cols.UsedFirst);
    const std::size_t bytes = pixels * Bpp;
    // One float more: a pixel's channels are read four at a time.
    std::vector<float> totals(bytes + 1);
    std::vector<uchar> premultiplied(Straight ? bytes : 0);
    const bool alpha = job.Layout.HasAlpha && !job.OutOpaque;
    const auto scale = static_cast<float>(job.Scale);

    for (int r = rowBegin; r < rowEnd; ++r) {
        std::fill(totals.begin(), totals.end(), 0.0f);
        const TAxis::TSpan &span = job.Rows->Spans[static_cast<std::size_t>(r)];
        for (int k = 0; k < span.Count; ++k) {
            const auto w = static_cast<float>(job.Rows->Weight[static_cast<std::size_t>(span.Weights + k)]);
            const uchar *in = job.Source->constScanLine(job.SourceRect.top() + span.First + k) +
                              static_cast<qsizetype>(job.SourceRect.left() + cols.UsedFirst) * Bpp;
            if constexpr (Straight) {
                // As drawing the pixel would: a transparent pixel's colour
                // counts for nothing.
                PremultiplyRow(in, premultiplied.data(), pixels);
                in = premultiplied.data();
            }
            float *acc = totals.data();
            for (std::size_t b = 0; b < bytes; ++b)
                acc[b] += static_cast<float>(in[b]) * w;
        }

        uchar *row = job.Out + static_cast<qsizetype>(r) * job.OutStride;
        auto *out = reinterpret_cast<uint32_t *>(row);
        for (std::size_t c = 0; c < cols.Spans.size(); ++c) {
            const TAxis::TSpan &cs = cols.Spans[c];
            const float *acc = totals.data() + static_cast<std::size_t>(cs.First - cols.UsedFirst) * Bpp;
            const uint32_t *w = cols.Weight.data() + cs.Weights;
            // The pixel's bytes in memory order (B, G, R, A), the fourth of
            // a 24-bit source meaningless.
            uint32_t pixel = 0;
#if TRISK_RESAMPLE_SSE2
            __m128 sum = _mm_setzero_ps();
            for (int k = 0; k < cs.Count; ++k, acc += Bpp)
                sum = _mm_add_ps(sum, _mm_mul_ps(_mm_loadu_ps(acc), _mm_set1_ps(static_cast<float>(w[k]))));
            if (job.Layout.Blue != 0) // R, G, B source bytes
                sum = _mm_shuffle_ps(sum, sum, _MM_SHUFFLE(3, 0, 1, 2));
            const __m128i means = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(sum, _mm_set1_ps(scale)), _mm_set1_ps(0.5f)));
            const __m128i words = _mm_packs_epi32(means, means);
            pixel = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
            float sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < cs.Count; ++k, acc += Bpp)
                for (int ch = 0; ch < Bpp; ++ch)
                    sum[ch] += acc[ch] * static_cast<float>(w[k]);
            const auto mean = [scale](float total) { return static_cast<uint32_t>(total * scale + 0.5f); };
            pixel = (mean(sum[3]) << 24) | (mean(sum[job.Layout.Red]) << 16) | (mean(sum[1]) << 8) |
                    mean(sum[job.Layout.Blue]);
#endif
            if (job.OutBytes) {
                row[c * 3] = static_cast<uchar>(pixel);
                row[c * 3 + 1] = static_cast<uchar>(pixel >> 8);
                row[c * 3 + 2] = static_cast<uchar>(pixel >> 16);
            } else {
                out[c] = alpha ? pixel : (pixel | 0xFF000000u);
            }
        }
    }
}

void ShrinkRows(const TJob &job, int rowBegin, int rowEnd)
{
    if (job.Layout.Straight)
        ShrinkRowsOf<4, true>(job, rowBegin, rowEnd);
    else if (job.Layout.BytesPerPixel == 4)
        ShrinkRowsOf<4, false>(job, rowBegin, rowEnd);
    else
        ShrinkRowsOf<3, false>(job, rowBegin, rowEnd);
}

} // namespace

bool ReadsFormat(QImage::Format format)
{
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32 ||
           IsOpaqueFormat(format);
}

bool WritesFormat(QImage::Format format)
{
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ||
           format == QImage::Format_BGR888;
}

bool IsOpaqueFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_BGR888 || format == QImage::Format_RGB888;
}

void ShrinkAreaAverage(const QImage &Source, const QRect &SourceRect, QSize TargetSize, const QRect &Part,
                       QImage &Out, QPoint At)
{
    if (!ReadsFormat(Source.format()) || SourceRect.isEmpty() || !Source.rect().contains(SourceRect) ||
        TargetSize.isEmpty() || TargetSize.width() > SourceRect.width() ||
        TargetSize.height() > SourceRect.height())
        return;
    if (!WritesFormat(Out.format()))
        return;

    // Target pixel t goes to At + (t - Part's corner): keep what lies inside
    // both the target and Out.
    const QPoint toOut = At - Part.topLeft();
    QRect part = Part & QRect(QPoint(0, 0), TargetSize);
    part &= Out.rect().translated(-toOut);
    if (part.isEmpty())
        return;

    const TAxis cols = AxisWeights(SourceRect.width(), TargetSize.width(), part.left(), part.right() + 1);
    const TAxis rows = AxisWeights(SourceRect.height(), TargetSize.height(), part.top(), part.bottom() + 1);

    TJob job;
    job.Source = &Source;
    job.SourceRect = SourceRect;
    job.Layout = LayoutOf(Source.format());
    job.Columns = &cols;
    job.Rows = &rows;
    job.Scale = 1.0 / (double(SourceRect.width()) * double(SourceRect.height()));
    job.OutStride = Out.bytesPerLine();
    job.OutOpaque = Out.format() != QImage::Format_ARGB32_Premultiplied;
    job.OutBytes = Out.format() == QImage::Format_BGR888;
    job.Out = Out.bits() + static_cast<qsizetype>(toOut.y() + part.top()) * job.OutStride +
              static_cast<qsizetype>(toOut.x() + part.left()) * (job.OutBytes ? 3 : 4);

    const int height = part.height();
    if (qsizetype(part.width()) * height < SharedWorkPixels || std::thread::hardware_concurrency() < 2) {
        ShrinkRows(job, 0, height);
        return;
    }
    // Two halves of the rows. A helper thread that cannot start, or cannot
    // get its memory, leaves its half to this one.
    const int middle = height / 2;
    bool lowerDone = false;
    std::jthread lower;
    try {
        lower = std::jthread([&job, &lowerDone, middle, height] {
            try {
                ShrinkRows(job, middle, height);
                lowerDone = true;
            } catch (const std::bad_alloc &) {
            }
        });
    } catch (const std::system_error &) {
    }
    ShrinkRows(job, 0, middle);
    if (lower.joinable())
        lower.join();
    if (!lowerDone)
        ShrinkRows(job, middle, height);
}

namespace {

// True when the painter's transform moves by whole pixels at most.
bool ShiftsByWholePixels(const QTransform &t)
{
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// The part of Dest that can show on the painter's device: its bounds, and
// the clip when one is set. Under a transform beyond a whole-pixel shift all
// of Dest counts.
QRect VisiblePart(const QPainter &p, const QRect &dest)
{
    const QTransform &t = p.transform();
    if (!ShiftsByWholePixels(t))
        return dest;
    QRect visible = dest;
    if (const QPaintDevice *device = p.device())
        visible &= QRect(-static_cast<int>(t.dx()), -static_cast<int>(t.dy()), device->width(), device->height());
    if (p.hasClipping())
        visible &= p.clipBoundingRect().toAlignedRect();
    return visible;
}

// The picture the painter draws on, when a shrunk opaque picture can be
// written into its pixels directly: what would be blended is exactly what
// is written. Null when anything (opacity, blending, a clip that is not one
// rectangle, a transform beyond a whole-pixel shift, shared pixels) asks for
// the painter.
QImage *DirectTarget(QPainter &p, qreal opacity, const QImage &source, QPoint &offset)
{
    if (!IsOpaqueFormat(source.format()) || p.opacity() * opacity < 1.0)
        return nullptr;
    if (p.compositionMode() != QPainter::CompositionMode_SourceOver &&
        p.compositionMode() != QPainter::CompositionMode_Source)
        return nullptr;
    QPaintDevice *device = p.device();
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    if (!WritesFormat(image->format()) || !image->isDetached() || image->devicePixelRatio() != 1.0)
        return nullptr;
    const QTransform &t = p.transform();
    if (!ShiftsByWholePixels(t))
        return nullptr;
    if (p.hasClipping() && p.clipRegion().rectCount() > 1)
        return nullptr;
    offset = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    return image;
}

} // namespace

void DrawShrunk(QPainter &p, const QImage &picture, const QRect &sourceRect, const QRect &dest, qreal opacity)
{
    const QRect visible = VisiblePart(p, dest);
    if (visible.isEmpty())
        return;
    const QImage source =
        ReadsFormat(picture.format()) ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect part = visible.translated(-dest.topLeft());
    QPoint offset;
    if (QImage *target = DirectTarget(p, opacity, source, offset)) {
        ShrinkAreaAverage(source, sourceRect, dest.size(), part, *target, visible.topLeft() + offset);
        return;
    }
    QImage shrunk(visible.size(),
                  IsOpaqueFormat(source.format()) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    ShrinkAreaAverage(source, sourceRect, dest.size(), part, shrunk, QPoint(0, 0));
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(p.opacity() * opacity);
    p.drawImage(visible.topLeft(), shrunk);
    p.restore();
}

} // namespace Resample
