// What the check box costs: one paint of the settings dialog's option (a
// 393 x 57 control with a 25-pixel box, the caption written straight onto
// the control), and a whole check animation (the click's paints and the 25
// ticks that each paint the control again).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "pack/visual/CheckBox.h"

using namespace Ferrow;

namespace {

// The values the settings dialog gives its options that differ from a new
// check box's.
void ConfigureAsSettingsOption(CCheckBox &Box)
{
    Box.setGeometry(0, 0, 393, 57);
    Box.SetColor(clWhite);
    Box.Font.SetName("Segoe UI");
    Box.Font.SetHeight(-19);
    Box.Font.SetColor(clWhite);
    Box.SetAccentColor(CAccentColor::acNone);
    Box.Options().SetDrawStyle(CCheckBoxDrawMode::cdmDetalied);
    Box.Options().SetRoundness(0);
    Box.BoxSize().SetHorizontal(25);
    Box.BoxSize().SetVertical(25);
    Box.Colors().SetChecked(12940567);
    Box.ColorsBorder().SetChecked(12940567);
    Box.SetText("Show computer calculations");
}

// arg: the state shown (0 unchecked, 1 checked).
void BM_CheckBoxPaintSettingsOption(benchmark::State &state)
{
    CCheckBox box;
    ConfigureAsSettingsOption(box);
    box.SetChecked(state.range(0) != 0);
    for (auto _ : state) {
        box.SelfRedraw();
        benchmark::DoNotOptimize(box.Face().constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckBoxPaintSettingsOption)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One change by the Enter key, animated to rest in 25 ticks (step 4).
void BM_CheckBoxCheckAnimation(benchmark::State &state)
{
    CCheckBox box;
    ConfigureAsSettingsOption(box);
    int ticks = 0;
    for (auto _ : state) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(&box, &enter);
        while (box.AnimationRunning()) {
            box.AnimationTick();
            ++ticks;
        }
        benchmark::DoNotOptimize(box.Face().constBits());
    }
    state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CheckBoxCheckAnimation)->Unit(benchmark::kMillisecond);

} // namespace
