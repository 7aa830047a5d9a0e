// What the custom controls cost per paint: a dialog-sized picture
// centre-filled over the control, with the draw cache off (the picture keeps
// its pixels at the drawn size, which a paint copies) or on (a repaint copies
// the cache), and the accent lookup every control makes while it paints.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "pack/visual/Components.h"
#include "pack/visual/Image.h"
#include "platform/Picture.h"

using namespace Ferrow;

namespace {

// A 1620 x 1080 opaque PNG, the size of the program's background pictures.
QString BackgroundFile(const QTemporaryDir &dir)
{
    QImage picture(1620, 1080, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1620, 1080);
    gradient.setColorAt(0, QColor(200, 0, 200));
    gradient.setColorAt(1, QColor(20, 0, 60));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    const QString path = dir.filePath("background.png");
    picture.save(path, "PNG");
    return path;
}

// args: window width, height, draw cache on.
void BM_BackgroundPaint(benchmark::State &state)
{
    QTemporaryDir dir;
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    CImage image;
    image.resize(w, h);
    image.SetDrawMode(TDrawMode::dmCenterFill);
    image.Picture().LoadFromFile(BackgroundFile(dir));
    image.SetDrawCache(state.range(2) != 0);
    QImage target(w, h, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BackgroundPaint)
    ->Args({800, 600, 0})
    ->Args({800, 600, 1})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

void BM_GetAccentColorCached(benchmark::State &state)
{
    GetAccentColor(CAccentColor::acAccent); // fill the cache
    for (auto _ : state)
        benchmark::DoNotOptimize(GetAccentColor(CAccentColor::acAccentAdjust));
}
BENCHMARK(BM_GetAccentColorCached);

} // namespace
