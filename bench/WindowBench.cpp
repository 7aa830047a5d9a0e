// The board view's costs: rebuilding the cached board picture, one paint of
// the view, and a pointer move that stays inside one cell (which must cost
// next to nothing); one paint of the button bar, which the menu animation
// repeats every 5 ms; and a change of the window's size, a step of a drag and
// the drawing once the size has settled. Run with the generated textures
// folder of the build.

#include "app/ResizeSettle.h"
#include "app/TriskUI.h"
#include "platform/Canvas.h"
#include "platform/PngImage.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

TVelkaForm &Window(int width, int height)
{
    static TVelkaForm *form = [] {
        auto *f = new TVelkaForm();
        f->Game().ComputerDelayMs = 0;
        return f;
    }();
    // The window stays hidden (a hidden window gets its resize event only
    // when shown), so the layout is asked for directly.
    if (form->width() != width || form->height() != height || form->Game().Board.empty()) {
        form->setMinimumSize(0, 0);
        form->resize(width, height);
        form->FormResize();
        form->Session().RenderBoard();
    }
    return *form;
}

void BoardPictureRebuild(benchmark::State &state)
{
    TVelkaForm &form = Window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    form.Game().Board[4].Content = TContent::X;
    form.Game().Board[0].Content = TContent::O;
    for (auto _ : state)
        form.Session().RenderBoard();
    state.counters["side"] = form.DrawBox().BoardRect().Height();
}

void BoardViewPaint(benchmark::State &state)
{
    TVelkaForm &form = Window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    form.ShowNotification(QStringLiteral("You cannot place on that cell!"));
    form.DrawBox().Banner().AnimateNotification().SetEnabled(false);
    QImage target(form.DrawBox().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        TCanvas canvas;
        canvas.Attach(&painter);
        form.DrawBox().DrawBoxPaint(canvas);
        canvas.Detach();
    }
    // Faded out, for the next benchmark.
    while (form.DrawBox().Banner().Shown())
        form.DrawBox().Banner().AnimateNotificationTimer();
}

void PointerMoveInsideACell(benchmark::State &state)
{
    TVelkaForm &form = Window(1019, 738);
    const TPoint centre = form.DrawBox().CellCentre(4);
    form.DrawBox().DrawBoxMouseMove(Qt::NoModifier, centre.X, centre.Y);
    int d = 0;
    for (auto _ : state) {
        d = (d + 1) % 20;
        form.DrawBox().DrawBoxMouseMove(Qt::NoModifier, centre.X + d, centre.Y - d);
    }
}

// The bar half-way through the menu animation, one button hovered: eight
// pictures scaled with opacity, the "less" picture and the hover tint.
void ButtonBarPaint(benchmark::State &state)
{
    TVelkaForm &form = Window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TButtonBar &bar = form.ButtonBox();
    // Opening: ten of the animation's twenty ticks; the pointer on the menu
    // button.
    bar.ButtonAction(0);
    for (int tick = 0; tick < 10; ++tick)
        bar.MenuAnimTimer();
    bar.MenuAnim().SetEnabled(false);
    const TRect menu = bar.ButtonRects()[0];
    bar.ButtonBoxMouseMove(Qt::NoModifier, menu.Left + 1, menu.Top + 1);
    QImage target(bar.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        TCanvas canvas;
        canvas.Attach(&painter);
        bar.ButtonBoxPaint(canvas);
        canvas.Detach();
    }
    // Closed again, the pointer gone, for the next benchmark.
    bar.ButtonBoxMouseLeave();
    bar.ButtonAction(0);
    while (bar.MenuProgress() != 100)
        bar.MenuAnimTimer();
    bar.MenuAnim().SetEnabled(false);
    state.counters["button"] = menu.Height();
}

// What reaches the screen when the pointer moves onto another cell: the
// board picture rebuilt and the board view's area of the window repainted,
// the background beneath it included (the view is a child over it).
void HoveredCellChangeRepaint(benchmark::State &state)
{
    TVelkaForm &form = Window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QRect area = form.DrawBox().geometry();
    QImage target(form.size(), QImage::Format_ARGB32_Premultiplied);
    form.render(&target); // the first paint, which scales the background
    const TPoint cells[] = {form.DrawBox().CellCentre(3), form.DrawBox().CellCentre(5)};
    int turn = 0;
    for (auto _ : state) {
        const TPoint at = cells[turn ^= 1];
        form.DrawBox().DrawBoxMouseMove(Qt::NoModifier, at.X, at.Y);
        form.render(&target, area.topLeft(), QRegion(area));
    }
}

// A step of a drag of the window's edge, between two sizes a few pixels
// apart, and the whole window rendered at the new size: the background's
// last exact drawing scaled into its cache, the board texture and the other
// pictures scaled from what they keep, the board picture rebuilt. Nothing is
// decoded: the window holds decoding from the drag's first size on.
void WindowDragStep(benchmark::State &state)
{
    const QSize design(1019, 738);
    const QSize a(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QSize sizes[] = {a, a + QSize(6, 4)};
    QImage target(sizes[1].expandedTo(design), QImage::Format_ARGB32_Premultiplied);
    Window(design.width(), design.height()).render(&target); // drawn exactly before the drag
    const TDecodingHold hold;
    const int decodings = TPngImage::Decodings();
    int turn = 0;
    for (auto _ : state) {
        const QSize size = sizes[turn ^= 1];
        Window(size.width(), size.height()).render(&target);
    }
    state.counters["decodings"] = TPngImage::Decodings() - decodings;
}

// The drag over: the size has held long enough, and the settle timer's
// handler ends the hold and draws the window again, each picture shown
// decoded from its file at W x H, the whole window rendered. Before each
// iteration, untimed: the window drawn exactly at the design size, then one
// step of a drag to W x H.
void WindowSettle(benchmark::State &state)
{
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage target(size.expandedTo({1019, 738}), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        Window(1019, 738).render(&target);
        TVelkaForm &form = Window(1019, 738);
        form.ResizeSettle().Resized();
        Window(size.width(), size.height()).render(&target);
        state.ResumeTiming();
        form.ResizeSettle().SettleTimer();
        form.render(&target);
    }
    Window(1019, 738); // the design size for the next benchmark
}

} // namespace

BENCHMARK(WindowDragStep)->Args({1000, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(WindowSettle)->Args({1000, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(HoveredCellChangeRepaint)->Args({1019, 738})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BoardPictureRebuild)->Args({1019, 738})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BoardViewPaint)->Args({1019, 738})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(PointerMoveInsideACell)->Unit(benchmark::kNanosecond);
BENCHMARK(ButtonBarPaint)->Args({1019, 738})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The textures folder ".\Assets" is the one the build generated.
    QDir::setCurrent(QStringLiteral(TRISK_BUILD_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
