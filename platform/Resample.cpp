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
};

TLayout LayoutOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_ARGB32_Premultiplied: return {4, 0, 1, 2, true};
    case QImage::Format_RGB32: return {4, 0, 1, 2, false};
    case QImage::Format_BGR888: return {3, 0, 1, 2, false};
    case QImage::Format_RGB888: return {3, 2, 1, 0, false};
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
    bool OutOpaque = false; // RGB32: alpha is always 255
};

// Target rows [rowBegin, rowEnd) of the part: the source rows of each are
// first summed, byte by byte, into one row of weighted totals, which the
// columns then average. The totals are whole numbers below 2^24 (255 times
// the source height), which single floats hold exactly and the processor
// multiplies four at a time.
template <int Bpp>
void ShrinkRowsOf(const TJob &job, int rowBegin, int rowEnd)
{
    const TAxis &cols = *job.Columns;
    const std::size_t bytes = static_cast<std::size_t>(cols.UsedEnd - cols.UsedFirst) * Bpp;
    std::vector<float> totals(bytes);
    const int blue = job.Layout.Blue;
    const int green = job.Layout.Green;
    const int red = job.Layout.Red;
    const bool alpha = job.Layout.HasAlpha && !job.OutOpaque;
    const auto scale = static_cast<float>(job.Scale);

    for (int r = rowBegin; r < rowEnd; ++r) {
        std::fill(totals.begin(), totals.end(), 0.0f);
        const TAxis::TSpan &span = job.Rows->Spans[static_cast<std::size_t>(r)];
        for (int k = 0; k < span.Count; ++k) {
            const auto w = static_cast<float>(job.Rows->Weight[static_cast<std::size_t>(span.Weights + k)]);
            const uchar *in = job.Source->constScanLine(job.SourceRect.top() + span.First + k) +
                              static_cast<qsizetype>(job.SourceRect.left() + cols.UsedFirst) * Bpp;
            float *acc = totals.data();
            for (std::size_t b = 0; b < bytes; ++b)
                acc[b] += static_cast<float>(in[b]) * w;
        }

        auto *out = reinterpret_cast<uint32_t *>(job.Out + static_cast<qsizetype>(r) * job.OutStride);
        for (std::size_t c = 0; c < cols.Spans.size(); ++c) {
            const TAxis::TSpan &cs = cols.Spans[c];
            float sb = 0, sg = 0, sr = 0, sa = 0;
            const float *acc = totals.data() + static_cast<std::size_t>(cs.First - cols.UsedFirst) * Bpp;
            const uint32_t *w = cols.Weight.data() + cs.Weights;
            for (int k = 0; k < cs.Count; ++k, acc += Bpp) {
                const auto wk = static_cast<float>(w[k]);
                sb += acc[blue] * wk;
                sg += acc[green] * wk;
                sr += acc[red] * wk;
                if constexpr (Bpp == 4)
                    sa += acc[3] * wk;
            }
            const auto mean = [scale](float sum) { return static_cast<uint32_t>(sum * scale + 0.5f); };
            out[c] = (alpha ? mean(sa) << 24 : 0xFF000000u) | (mean(sr) << 16) | (mean(sg) << 8) | mean(sb);
        }
    }
}

void ShrinkRows(const TJob &job, int rowBegin, int rowEnd)
{
    if (job.Layout.BytesPerPixel == 4)
        ShrinkRowsOf<4>(job, rowBegin, rowEnd);
    else
        ShrinkRowsOf<3>(job, rowBegin, rowEnd);
}

} // namespace

bool ReadsFormat(QImage::Format format)
{
    return format == QImage::Format_ARGB32_Premultiplied || IsOpaqueFormat(format);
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
    if (Out.format() != QImage::Format_ARGB32_Premultiplied && Out.format() != QImage::Format_RGB32)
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
    job.Out = Out.bits() + static_cast<qsizetype>(toOut.y() + part.top()) * job.OutStride +
              static_cast<qsizetype>(toOut.x() + part.left()) * 4;
    job.OutOpaque = Out.format() == QImage::Format_RGB32;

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

// The part of Dest that can show on the painter's device: its bounds, and
// the clip when one is set. Under a transform beyond a whole-pixel shift all
// of Dest counts.
QRect VisiblePart(const QPainter &p, const QRect &dest)
{
    const QTransform &t = p.transform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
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
    if ((image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32) ||
        !image->isDetached() || image->devicePixelRatio() != 1.0)
        return nullptr;
    const QTransform &t = p.transform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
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
