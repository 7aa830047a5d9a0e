// Shrinking the window background into its draw cache: the 1920 x 1080
// picture fills a 1019 x 738 window by its height (1312 x 738, of which the
// middle 1019 columns show). Run: build/bench/platform_resample_bench
// (see docs/measuring.md).

#include "platform/Resample.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

QImage Background(QImage::Format format)
{
    QImage picture(1920, 1080, format);
    for (int y = 0; y < picture.height(); ++y) {
        uchar *row = picture.scanLine(y);
        for (qsizetype i = 0; i < picture.bytesPerLine(); ++i)
            row[i] = static_cast<uchar>((i * 7 + y * 3) & 0xFF);
    }
    return picture;
}

// The visible part only, written into the cache.
void BM_ShrinkIntoCache(benchmark::State &state)
{
    const QImage picture = Background(static_cast<QImage::Format>(state.range(0)));
    QImage cache(1019, 738, QImage::Format_ARGB32_Premultiplied);
    const QRect visible(146, 0, 1019, 738);
    for (auto _ : state) {
        Resample::ShrinkAreaAverage(picture, picture.rect(), QSize(1312, 738), visible, cache, QPoint(0, 0));
        benchmark::DoNotOptimize(cache.constBits());
    }
}
BENCHMARK(BM_ShrinkIntoCache)
    ->Arg(QImage::Format_BGR888)
    ->Arg(QImage::Format_RGB32)
    ->Arg(QImage::Format_ARGB32_Premultiplied)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// For comparison: the library's smooth scaling of the whole picture, which
// the cache used to be drawn from.
void BM_QtSmoothScaledWhole(benchmark::State &state)
{
    const QImage picture = Background(QImage::Format_RGB32);
    for (auto _ : state) {
        QImage scaled = picture.scaled(1312, 738, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
    }
}
BENCHMARK(BM_QtSmoothScaledWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

// One cell of the board: a 292 x 292 picture with straight alpha halved.
void BM_ShrinkCell(benchmark::State &state)
{
    const QImage picture = Background(QImage::Format_ARGB32).copy(0, 0, 292, 292);
    QImage cell(146, 146, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Resample::ShrinkAreaAverage(picture, picture.rect(), QSize(146, 146), cell.rect(), cell, QPoint(0, 0));
        benchmark::DoNotOptimize(cell.constBits());
    }
}
BENCHMARK(BM_ShrinkCell)->Unit(benchmark::kMicrosecond);

// A 512 x 512 premultiplied picture into a 146 x 146 button or cell: ours
// against the library's smooth scaling.
void BM_ShrinkSquare(benchmark::State &state)
{
    const QImage picture = Background(QImage::Format_ARGB32_Premultiplied).copy(0, 0, 512, 512);
    QImage out(146, 146, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (state.range(0) == 0)
            Resample::ShrinkAreaAverage(picture, picture.rect(), out.size(), out.rect(), out, QPoint(0, 0));
        else
            out = picture.scaled(146, 146, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_ShrinkSquare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
