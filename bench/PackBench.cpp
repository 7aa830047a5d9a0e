// Speed of the drawing helpers at the sizes the program uses them: a board
// cell highlight and a button face of 146 x 146, a texture of 512 x 512
// drawn into a button, a notification message, a check box of 25 x 25.

#include "pack/ColorUtils.h"
#include "pack/GDI.h"
#include "pack/Graphics.h"
#include "platform/Bitmap.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Ferrow;

namespace {

// Fonts need the application object; made once for the whole run.
void EnsureApp()
{
    static int argc = 1;
    static char name[] = "pack_bench";
    static char *argv[] = {name, nullptr};
    static const auto app = std::make_unique<QGuiApplication>(argc, argv);
}

std::unique_ptr<TBitmap> OpaqueBitmap(int32_t width, int32_t height, TColor color)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf32bit);
    bitmap->Canvas().Brush.SetColor(color);
    bitmap->SetSize(width, height);
    return bitmap;
}

// A 512 x 512 premultiplied picture with varying colour and alpha, as a
// texture converted by GraphicToBitmap.
std::unique_ptr<TBitmap> TexturePicture()
{
    auto picture = std::make_unique<TBitmap>();
    PrepareAlphaBitmap(*picture, 512, 512);
    for (int y = 0; y < 512; ++y) {
        uint8_t *row = picture->ScanLine(y);
        for (int x = 0; x < 512; ++x) {
            const int a = (x + y) % 256;
            row[4 * x + 0] = uint8_t((x % 256) * a / 255);
            row[4 * x + 1] = uint8_t((y % 256) * a / 255);
            row[4 * x + 2] = uint8_t(128 * a / 255);
            row[4 * x + 3] = uint8_t(a);
        }
    }
    return picture;
}

void BM_FillRectRGBA(benchmark::State &state)
{
    EnsureApp();
    auto canvas = OpaqueBitmap(146, 146, clWhite);
    for (auto _ : state)
        FillRectRGBA(canvas->Canvas(), TRect(0, 0, 146, 146), RGB(127, 255, 212), 75);
}
BENCHMARK(BM_FillRectRGBA);

void BM_DrawBitmapAlpha(benchmark::State &state)
{
    EnsureApp();
    const auto picture = TexturePicture();
    auto canvas = OpaqueBitmap(146, 146, clWhite);
    const auto opacity = static_cast<uint8_t>(state.range(0));
    for (auto _ : state)
        DrawBitmapAlpha(canvas->Canvas(), TRect(0, 0, 146, 146), *picture, opacity, false);
}
BENCHMARK(BM_DrawBitmapAlpha)->Arg(255)->Arg(128);

void BM_WrapTextToWidth(benchmark::State &state)
{
    EnsureApp();
    auto canvas = OpaqueBitmap(8, 8, clWhite);
    canvas->Canvas().Font.SetName(QStringLiteral("Segoe UI"));
    canvas->Canvas().Font.SetSize(12);
    QStringList words;
    const QStringList pool{"the", "computer", "took", "the", "centre", "because", "it", "blocks", "two", "lines"};
    for (int i = 0; i < 200; ++i)
        words << pool[i % pool.size()];
    const QString text = words.join(QLatin1Char(' '));
    for (auto _ : state)
        benchmark::DoNotOptimize(WrapTextToWidth(canvas->Canvas(), text, TRect(0, 0, 400, 600)));
}
BENCHMARK(BM_WrapTextToWidth);

void BM_CopyRoundedRect(benchmark::State &state)
{
    EnsureApp();
    auto work = OpaqueBitmap(120, 30, RGB(0, 120, 215));
    auto control = OpaqueBitmap(120, 30, clWhite);
    const TRoundedRect box = TRoundedRect::Create(TRect(2, 2, 27, 27), 8);
    for (auto _ : state)
        CopyRoundedRect(work->Canvas(), box, control->Canvas(), box.Rect, 0);
}
BENCHMARK(BM_CopyRoundedRect);

} // namespace
