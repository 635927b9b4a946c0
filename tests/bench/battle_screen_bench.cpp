// The battle screen's answer to the player, each reported against one 60 Hz frame (16.7 ms, the
// counter "frames"):
//  - from a left click on an own unit to the frame presented (selection, move range, unit panel);
//  - from a right click on a reach-marked cell to the frame after the move (route, steps, scan), with
//    the game's pauses left out (a fake clock that jumps over them).
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Headless.h"
#include "rules/rules_hooks.h"
#include "rules/turn_cycle.h"
#include "screens/battle_screen.h"
#include "screens/form_registry.h"
#include "screens/globals_reset.h"
#include "screens/map/graphics_sheets.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_grid.h"
#include "state/unit_types.h"
#include "support/battle_setup.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FrameNs = 1e9 / 60.0;

struct Battle {
    platform::HeadlessBackend* queue = nullptr;
    screens::BattleScreen* form = nullptr;
    // Every read of the game clock moves it on by a second: each pause ends at its first look.
    FakeClock clock{1000, 1000};

    Battle() {
        screens::ResetAllGlobals();
        queue = &platform::App().UseHeadless();
        InstallClock(&clock);
        platform::SetTimeSource([] { return ClockMs(); });
        rules::InstallRulesHooks();
        InitUnitTypes();
        InitRadarMasks();
        RootPath = GAME_DIR;
        LoadGameBitmaps();
        LoadTextureSet(1);
        MapWidth = MapHeight = 36;
        for (auto& column : MapGrid)
            column.Fill(0);
        for (int k = 0; k < 6; ++k) {
            GNOBROD = static_cast<uint8_t>(GNOBROD + 1);
            UnitRecord& u =
                battle_setup::PutUnit(static_cast<uint16_t>(PlayerUnitBase + GNOBROD), 40, 4 + 2 * k, 6);
            u.BMP = UnitTypes[40].PictureGroup;
            u.VID = 1;
        }
        platform::Form& menu = platform::App().CreateForm<platform::Form>();
        screens::MainMenuForm = &menu;
        form = &platform::App().CreateForm<screens::BattleScreen>();
        menu.Show();
        form->Show();
        form->Tblink.Enabled = false;
        platform::App().ProcessMessages();
        platform::App().ComposeNow();
    }
    ~Battle() { screens::ResetAllGlobals(); }
    static platform::Point Centre(int column, int row) {
        return {1 + (column - ScrollX - 1) * 42 + 21, 1 + (row - ScrollY - 1) * 42 + 21};
    }
};

void BM_ClickOnUnitToFrame(benchmark::State& state) {
    Battle battle;
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        const uint16_t id = static_cast<uint16_t>(PlayerUnitBase + 1 + n % GNOBROD);
        const platform::Point p = Battle::Centre(Units[id].X, Units[id].Y);
        const auto t0 = Clock::now();
        battle.queue->Click(p.X, p.Y);
        platform::App().ProcessMessages();
        platform::App().PresentNow();
        total += double(std::chrono::nanoseconds(Clock::now() - t0).count());
        ++n;
    }
    state.counters["frames"] = total / n / FrameNs;
}
BENCHMARK(BM_ClickOnUnitToFrame)->Unit(benchmark::kMillisecond);

void BM_MoveOrderToFrame(benchmark::State& state) {
    Battle battle;
    const uint16_t id = PlayerUnitBase + 1;
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The unit stands at its start again, selected, with its move range shown.
        UnitRecord& u = Units[id];
        MapGrid[u.X][u.Y] = u.POZADINA;
        u.X = 4;
        u.Y = 6;
        u.POZADINA = MapGrid[4][6];
        MapGrid[4][6] = id;
        for (uint16_t k = FirstPlayerUnitId; k <= PlayerUnitBase + GNOBROD; ++k)
            Units[k].Acted = 0;
        GMARKobj = id;
        rules::SelectUnitAt(4, 6);
        const platform::Point target = Battle::Centre(4, 9);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        battle.queue->Click(target.X, target.Y, platform::MouseButton::Right);
        platform::App().ProcessMessages();
        platform::App().PresentNow();
        total += double(std::chrono::nanoseconds(Clock::now() - t0).count());
        ++n;
    }
    state.counters["frames"] = total / n / FrameNs;
}
BENCHMARK(BM_MoveOrderToFrame)->Unit(benchmark::kMillisecond);

}  // namespace
