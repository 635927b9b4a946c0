// The peak resident memory of the game while a player plays the largest shipped battle: a process of
// its own starts as the program does (every screen created, the sheets loaded), goes from the main
// menu through the difficulty, the side selection, the briefing and the scenario picture to the
// battle by clicks, and plays whole turns there with the real pictures. The figure is that process's
// high-water mark (its rusage), reported as peak_rss_MB; build in Release for the figure that a
// player's machine sees (the sanitizers' shadow memory makes a sanitized build's figure meaningless).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "screens/form_registry.h"
#include "screens/globals_reset.h"
#include "screens/map/graphics_sheets.h"
#include "screens/program.h"
#include "screens/start_screen.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/startup.h"
#include "support/shipped_scenarios.h"
#include "whole/soak_player.h"

namespace {

struct Largest {
    game_test::ShippedScenario scenario;
    int row = 0;  // in the side selection of its kind
};

// The shipped battle with the largest map, then the most units.
Largest LargestBattle() {
    std::string error;
    Largest best;
    long bestSize = -1;
    int rows[3] = {0, 0, 0};
    for (const game_test::ShippedScenario& s : game_test::ShippedBattles(error)) {
        const int row = ++rows[s.record.Kind];
        screens::ResetAllGlobals();
        InitializeAtStartUp();
        try {
            game_test::SetUpShippedScenario(s);
        } catch (const std::exception&) {
            continue;  // a game whose forces do not set up is no candidate
        }
        const long size = long(MapWidth) * MapHeight * 1000 + GNOBROD + EnemyUnitCount;
        if (size > bestSize) {
            bestSize = size;
            best = {s, row};
        }
    }
    return best;
}

struct Played {
    int ok = 0;
    int mapCells = 0;
    int units = 0;
    int turns = 0;
};

// In the child: the program's start, then the player on the road and in the battle.
Played PlayAsTheProgram(const Largest& largest, int turns) {
    platform::App().Reset();
    screens::ResetAllGlobals();  // puts the system clock back: the fake one goes in after it
    platform::HeadlessBackend& queue = platform::App().UseHeadless();
    FakeClock clock{100000, 3};
    InstallClock(&clock);
    platform::SetTimeSource([] { return ClockMs(); });
    InitializeAtStartUp();
    RootPath = GAME_DIR;
    SetRandomSeed(7);
    LoadGameBitmaps();
    screens::InstallScreenHooks();
    screens::CreateForms();
    StartScreenShown = true;
    DatabasesLoaded = true;
    screens::UseWindowedForms();
    screens::MainMenuForm->Show();
    platform::App().ProcessMessages();
    soak::GameChoice choice;
    choice.seed = 3;
    choice.kind = static_cast<soak::Kind>(largest.scenario.record.Kind);
    choice.row = largest.row;
    choice.turns = turns;
    choice.orders = choice.inputs = 1000 * turns;  // the turns bound the game
    soak::SoakPlayer player(queue);
    const soak::GameRecord g = player.Play(choice);
    for (const std::string& f : g.failures)
        std::fprintf(stderr, "%s\n", f.c_str());
    Played out;
    out.ok = g.failures.empty() && g.scenarioKey == largest.scenario.record.Key ? 1 : 0;
    out.mapCells = MapWidth * MapHeight;
    out.units = GNOBROD + EnemyUnitCount;
    out.turns = g.turns;
    return out;
}

void BM_LargestBattlePeakMemory(benchmark::State& state) {
    const Largest largest = LargestBattle();
    Played played;
    rusage usage{};
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe to the game's process");
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeEnds[0]);
            Played p;
            try {
                p = PlayAsTheProgram(largest, static_cast<int>(state.range(0)));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "the game stopped: %s\n", e.what());
            }
            const bool written = write(pipeEnds[1], &p, sizeof p) == static_cast<ssize_t>(sizeof p);
            _exit(written ? 0 : 1);
        }
        close(pipeEnds[1]);
        const bool read_ =
            pid > 0 && read(pipeEnds[0], &played, sizeof played) == static_cast<ssize_t>(sizeof played);
        close(pipeEnds[0]);
        int status = 0;
        if (pid > 0) wait4(pid, &status, 0, &usage);
        if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || played.ok == 0) {
            state.SkipWithError("the game's process did not play the largest battle to its turns");
            return;
        }
    }
    state.counters["scenario_key"] = largest.scenario.record.Key;
    state.counters["map_cells"] = played.mapCells;
    state.counters["units"] = played.units;
    state.counters["turns"] = played.turns;
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
BENCHMARK(BM_LargestBattlePeakMemory)->Arg(5)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
