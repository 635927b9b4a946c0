// The peak resident memory of the program while it plays the largest shipped battle on the battle
// screen with the real pictures: the battle screen shown, the sheets loaded, and whole turns of the
// computer played. The figure is the process's high-water mark (getrusage), reported as peak_rss_MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <exception>
#include <string>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "rules/turn_cycle.h"
#include "screens/U1_GLAVNI.h"
#include "screens/form_registry.h"
#include "screens/globals_reset.h"
#include "screens/graphics_sheets.h"
#include "screens/program.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/startup.h"
#include "support/shipped_scenarios.h"

namespace {

// Every global as at program load, with the fake clock as the game's and the platform's clock.
void StartAfresh(FakeClock& clock) {
    screens::ResetAllGlobals();
    InstallClock(&clock);
    platform::SetTimeSource([] { return ClockMs(); });
}

// The shipped battle with the largest map, then the most units.
game_test::ShippedScenario LargestBattle(FakeClock& clock) {
    std::string error;
    game_test::ShippedScenario best;
    long bestSize = -1;
    for (const game_test::ShippedScenario& s : game_test::ShippedBattles(error)) {
        StartAfresh(clock);
        InitializeAtStartUp();
        try {
            game_test::SetUpShippedScenario(s);
        } catch (const std::exception&) {
            continue;  // a game whose forces do not set up is no candidate
        }
        const long size = long(MapWidth) * MapHeight * 1000 + GNOBROD + EnemyUnitCount;
        if (size > bestSize) {
            bestSize = size;
            best = s;
        }
    }
    return best;
}

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_LargestBattlePeakMemory(benchmark::State& state) {
    FakeClock clock{1000, 1000};  // every pause ends at its first look at the clock
    const game_test::ShippedScenario chosen = LargestBattle(clock);
    for (auto _ : state) {
        StartAfresh(clock);
        InitializeAtStartUp();
        platform::App().UseHeadless();
        game_test::SetUpShippedScenario(chosen);
        RootPath = GAME_DIR;
        LoadGameBitmaps();
        screens::InstallScreenHooks();
        screens::F2_MENI = &platform::App().CreateForm<platform::Form>();
        auto& battle = platform::App().CreateForm<screens::TForm1>();
        screens::Form1 = &battle;
        screens::F2_MENI->Show();
        battle.Show();
        platform::App().ProcessMessages();
        for (int turn = 0; turn < state.range(0) && GameOver == 0; ++turn) {
            rules::EndPlayerPhase();
            platform::App().ProcessMessages();
            platform::App().ComposeNow();
        }
    }
    state.counters["map_cells"] = double(MapWidth) * MapHeight;
    state.counters["units"] = double(GNOBROD) + EnemyUnitCount;
    state.counters["turns"] = GVREME;
    state.counters["peak_rss_MB"] = PeakResidentMb();
    screens::ResetAllGlobals();
}
BENCHMARK(BM_LargestBattlePeakMemory)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
