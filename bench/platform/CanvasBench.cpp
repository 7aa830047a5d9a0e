// Costs of the canvas operations the board view and the controls repeat on
// every paint. Run: build/bench/platform_canvas_bench (see docs/measuring.md).

#include "platform/Bitmap.h"
#include "platform/GdiPlus.h"
#include "platform/PngImage.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void EnsureApp()
{
    // Lives until the program ends: fonts need it for every text benchmark.
    static int argc = 1;
    static char name[] = "platform_canvas_bench";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

void BM_FillRect(benchmark::State &state)
{
    EnsureApp();
    TBitmap b(512, 512);
    b.Canvas().Brush.SetColor(clRed);
    for (auto _ : state) b.Canvas().FillRect(TRect(10, 10, 60, 60));
}
BENCHMARK(BM_FillRect);

void BM_TextOut(benchmark::State &state)
{
    EnsureApp();
    TBitmap b(400, 60);
    b.Canvas().Font.SetName("Segoe UI");
    b.Canvas().Font.SetSize(12);
    b.Canvas().Brush.SetStyle(bsClear);
    for (auto _ : state) b.Canvas().TextOut(4, 4, "Calculated best move at 4.");
}
BENCHMARK(BM_TextOut);

// The board picture drawn with its colour key onto the board view, at the
// design size; Arg(1) changes one pixel of the picture before every draw.
void BM_DrawKeyedBoard(benchmark::State &state)
{
    EnsureApp();
    TBitmap board(506, 506);
    board.Canvas().Brush.SetColor(RGB(125, 173, 228));
    board.Canvas().FillRect(TRect(0, 0, 506, 506));
    board.Canvas().Brush.SetColor(clGray);
    board.Canvas().FillRect(TRect(50, 50, 450, 450));
    board.SetTransparent(true);
    board.SetTransparentColor(RGB(125, 173, 228));
    TBitmap view(1019, 606);
    const bool changing = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        if (changing) board.Canvas().SetPixels(100, 100, (++i & 1) ? clRed : clGray);
        view.Canvas().Draw(266, 0, board);
    }
}
BENCHMARK(BM_DrawKeyedBoard)->Arg(0)->Arg(1);

// A 512 x 512 texture with alpha shrunk into one board cell.
void BM_StretchDrawPng(benchmark::State &state)
{
    EnsureApp();
    QTemporaryDir dir;
    QImage texture(512, 512, QImage::Format_ARGB32);
    texture.fill(QColor(200, 100, 50, 128));
    texture.save(dir.filePath("t.png"));
    TPngImage png;
    png.LoadFromFile(dir.filePath("t.png"));
    TBitmap board(506, 506);
    for (auto _ : state) board.Canvas().StretchDraw(TRect(10, 10, 156, 156), png);
}
BENCHMARK(BM_StretchDrawPng);

// The controls' picture path: a premultiplied bitmap through the GDI+
// surface at opacity 128, shrunk to a 42-pixel button.
void BM_GdiPlusDrawImageOpacity(benchmark::State &state)
{
    EnsureApp();
    TBitmap source;
    source.SetPixelFormat(pf32bit);
    source.SetAlphaFormat(afPremultiplied);
    source.SetSize(512, 512);
    source.Image().fill(qRgba(100, 50, 25, 128));
    TBitmap target(100, 100);
    TColorMatrix m = TColorMatrix::Identity();
    m.M[3][3] = 128 / 255.0f;
    TGPImageAttributes attributes;
    attributes.SetColorMatrix(m);
    for (auto _ : state) {
        TGPGraphics g(target.Canvas());
        g.SetPixelOffsetMode(PixelOffsetMode::Half);
        g.SetInterpolationMode(InterpolationMode::HighQualityBilinear);
        TGPBitmap image(512, 512, source.BytesPerScanLine(), PixelFormat32bppPARGB, source.ScanLine(0));
        g.DrawImage(image, TGPRect{5, 5, 42, 42}, 0, 0, 512, 512, Unit::Pixel, &attributes);
    }
}
BENCHMARK(BM_GdiPlusDrawImageOpacity);

} // namespace
