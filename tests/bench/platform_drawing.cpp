// Drawing costs of the platform layer, each against a plain copy of the same number of pixels
// measured in the same run (the counter "ratio_to_copy"):
//  - composing and presenting a 1024 x 768 frame of a battle-like form after a turn changed some of it,
//    and the same frame composed whole;
//  - drawing the 756 x 756 view from 324 cells of 42 x 42 the way the map is drawn: each cell
//    rendered into one 42 x 42 bitmap (opaque terrain, masked unit) and copied into the view.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Headless.h"
#include "platform/ImageList.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;

double Ns(Clock::time_point a, Clock::time_point b) {
    return double(std::chrono::nanoseconds(b - a).count());
}

// Copies n pixels from one buffer to another and returns the nanoseconds it took.
double PlainCopy(std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to) {
    auto t0 = Clock::now();
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    return Ns(t0, Clock::now());
}

class BattleLikeForm : public Form {
  public:
    BattleLikeForm() {
        WindowState = WindowState::Maximized;
        Color = clBlack;
        map.SetBounds(0, 0, 756, 756);
        mini.SetBounds(800, 20, 200, 200);
        panel.SetBounds(760, 240, 264, 300);
        panel.Color = clNavy;
        for (int i = 0; i < 8; ++i) {
            labels[i].SetBounds(10, 10 + 30 * i, 240, 24);
            labels[i].Caption = "Label number " + std::to_string(i);
            labels[i].Font.Color = clYellow;
            labels[i].Transparent = true;
        }
        events.SetBounds(760, 560, 264, 200);
        for (int i = 0; i < 14; ++i)
            events.Items.Add("Turn " + std::to_string(i) + ": event text");
    }
    PaintBox map{this};
    PaintBox mini{this};
    Panel panel{this};
    Label labels[8] = {Label(&panel), Label(&panel), Label(&panel), Label(&panel),
                       Label(&panel), Label(&panel), Label(&panel), Label(&panel)};
    ListBox events{this};
};

// What the screen costs after a turn: the map box drawn anew (as after a scroll or a whole redraw of
// the view), the turn and points labels given new captions and a line added to the events list, then
// the frame composed and presented. Only the compose and present are timed; what lies elsewhere on the
// screen is as the last frame left it.
void BM_ComposeAndPresentFrame(benchmark::State& state) {
    App().Reset();
    App().UseHeadless();
    BattleLikeForm form;
    form.Show();
    App().PresentNow();
    std::vector<std::uint32_t> from(1024 * 768, 1), to(1024 * 768);
    double drawNs = 0, copyNs = 0;
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        Canvas& box = form.map.GetCanvas();
        box.Brush.Color = turn % 2 ? clBlue : clNavy;
        box.FillRect({0, 0, 756, 756});
        form.labels[0].Caption = "Turn " + std::to_string(turn);
        form.labels[3].Caption = "Points " + std::to_string(7 * turn);
        form.events.Items.Delete(0);
        form.events.Items.Add("Turn " + std::to_string(turn) + ": event text");
        auto t0 = Clock::now();
        App().PresentNow();
        drawNs += Ns(t0, Clock::now());
        copyNs += PlainCopy(from, to);
    }
    state.counters["ratio_to_copy"] = drawNs / copyNs;
    form.Hide();
    App().Reset();
}
BENCHMARK(BM_ComposeAndPresentFrame)->Unit(benchmark::kMicrosecond);

// The same screen composed whole in every frame, as when a form has just been shown or drawn on.
void BM_ComposeWholeFrame(benchmark::State& state) {
    App().Reset();
    App().UseHeadless();
    BattleLikeForm form;
    form.Show();
    form.map.GetCanvas().Brush.Color = clBlue;
    form.map.GetCanvas().FillRect({0, 0, 756, 756});
    App().PresentNow();
    std::vector<std::uint32_t> from(1024 * 768, 1), to(1024 * 768);
    double drawNs = 0, copyNs = 0;
    for (auto _ : state) {
        App().ComposeWholeScreenNext();
        auto t0 = Clock::now();
        App().PresentNow();
        drawNs += Ns(t0, Clock::now());
        copyNs += PlainCopy(from, to);
    }
    state.counters["ratio_to_copy"] = drawNs / copyNs;
    form.Hide();
    App().Reset();
}
BENCHMARK(BM_ComposeWholeFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawViewFrom324Tiles(benchmark::State& state) {
    ImageList terrain(42, 42, false);
    ImageList units(42, 42, true);
    for (int i = 0; i < 20; ++i) {
        Bitmap t(42, 42, RGB(0, std::uint8_t(10 * i), 200));
        terrain.Add(t);
        Bitmap u(42, 42, kMaskColour);
        u.GetCanvas().Brush.Color = clSilver;
        u.GetCanvas().FillRect({8, 16, 34, 26});
        units.Add(u, &u);
    }
    Bitmap cell(42, 42, clRed);
    Bitmap view(756, 756, clBlue);
    std::vector<std::uint32_t> from(756 * 756, 1), to(756 * 756);
    double drawNs = 0, copyNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int j = 0; j < 18; ++j) {
            for (int i = 0; i < 18; ++i) {
                terrain.Draw(cell.GetCanvas(), 0, 0, (i + j) % 20);
                if ((i * 7 + j) % 5 == 0) units.Draw(cell.GetCanvas(), 0, 0, (i * j) % 20);
                view.GetCanvas().Draw(42 * i, 42 * j, cell);
            }
        }
        benchmark::DoNotOptimize(view.Data());
        drawNs += Ns(t0, Clock::now());
        copyNs += PlainCopy(from, to);
    }
    state.counters["ratio_to_copy"] = drawNs / copyNs;
}
BENCHMARK(BM_DrawViewFrom324Tiles)->Unit(benchmark::kMicrosecond);

}  // namespace
