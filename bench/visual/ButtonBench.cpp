// What the push button costs: one paint (the whole picture drawn and put on
// the screen, which every property change, state change and fade step
// does) and a whole fade between two states.

#include <benchmark/benchmark.h>

#include "pack/visual/Button.h"
#include "platform/Forms.h"

using namespace Ferrow;

namespace {

// A dialog with one button on it, shown (on the offscreen platform when no
// display is set). Look 0: the dialogs' button (177 x 49, 2-pixel white
// frame, square corners) with a symbol and caption; look 1: a new button's
// own look (accent colours, rounded corners, rounded underline).
struct TButtonOnForm {
    explicit TButtonOnForm(int Look)
    {
        Form.resize(300, 120);
        Form.SetColor(clMaroon);
        Button = new CButton(&Form);
        Button->setGeometry(20, 20, 177, 49);
        Button->SetText("Play again");
        if (Look == 0) {
            Button->SetColor(clBtnFace);
            Button->SetUseAccentColor(CAccentColor::acNone);
            TFont font;
            font.SetName("Segoe UI Semibold");
            font.SetHeight(-21);
            font.SetColor(14123546);
            Button->SetFont(font);
            Button->Colors().SetEnter(16724889);
            Button->Colors().SetLeave(16711808);
            Button->Colors().SetDown(16751615);
            Button->UnderLine().SetEnable(false);
            Button->Pen().SetColor(clWhite);
            Button->Pen().SetWidth(2);
            Button->SetRoundTransparent(false);
            Button->SetRoundAmount(0);
            Button->SetButtonIcon(CButtonIcon::cicRetry);
        }
        Form.show();
    }

    TForm Form;
    CButton *Button; // owned by the form
};

void BM_ButtonPaint(benchmark::State &state)
{
    TButtonOnForm on(static_cast<int>(state.range(0)));
    for (auto _ : state)
        on.Button->Paint();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ButtonPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A state change and the ten fade steps after it: eleven paints.
void BM_ButtonFade(benchmark::State &state)
{
    SetApplicationActive(true);
    TButtonOnForm on(static_cast<int>(state.range(0)));
    bool over = false;
    for (auto _ : state) {
        over = !over;
        on.Button->SetState(over ? CButtonState::mbsEnter : CButtonState::mbsLeave);
        while (on.Button->FadeTimer().Enabled())
            on.Button->FadeTick();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ButtonFade)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
