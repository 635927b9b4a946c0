// The peak resident memory of the game while a player plays the largest shipped battle, headless: a
// process of its own, this program started afresh (so that nothing the benchmark did before counts),
// starts as the game does (every screen created, the sheets loaded), goes from the main menu through
// the difficulty, the side selection, the briefing and the scenario picture to the battle by clicks,
// and plays whole turns there with the real pictures. The figure is that process's high-water mark
// (VmHWM), reported as peak_rss_MB; build in Release for the figure that a player's machine sees (the
// sanitizers' shadow memory makes a sanitized build's figure meaningless). The headless back end has
// no window, no renderer and no display connection: the real program in its window needs more, see
// tests/whole/largest_battle_window_memory.sh.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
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
    long peakKb = 0;
};

// The process's own high-water mark of resident memory.
long PeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// In the fresh process: the program's start, then the player on the road and in the battle.
Played PlayAsTheProgram(const game_test::ShippedScenario& scenario, int row, int turns) {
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
    choice.kind = static_cast<soak::Kind>(scenario.record.Kind);
    choice.row = row;
    choice.turns = turns;
    choice.orders = choice.inputs = 1000 * turns;  // the turns bound the game
    soak::SoakPlayer player(queue);
    const soak::GameRecord g = player.Play(choice);
    for (const std::string& f : g.failures)
        std::fprintf(stderr, "%s\n", f.c_str());
    Played out;
    out.ok = g.failures.empty() && g.scenarioKey == scenario.record.Key ? 1 : 0;
    out.mapCells = MapWidth * MapHeight;
    out.units = GNOBROD + EnemyUnitCount;
    out.turns = g.turns;
    out.peakKb = PeakKb();
    return out;
}

constexpr const char* kPlayFlag = "--play-largest-battle";

// The fresh process: plays the scenario of the given record number and writes what it played to the
// pipe's end it was given.
int PlayInFreshProcess(int argc, char** argv) {
    if (argc != 6) return 2;
    const int number = std::atoi(argv[2]), row = std::atoi(argv[3]), turns = std::atoi(argv[4]);
    const int out = std::atoi(argv[5]);
    Played p;
    try {
        std::string error;
        for (const game_test::ShippedScenario& s : game_test::ShippedBattles(error))
            if (s.number == number) p = PlayAsTheProgram(s, row, turns);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the game stopped: %s\n", e.what());
    }
    const bool written = write(out, &p, sizeof p) == static_cast<ssize_t>(sizeof p);
    return written ? 0 : 1;
}

void BM_LargestBattlePeakMemory(benchmark::State& state) {
    const Largest largest = LargestBattle();
    Played played;
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe to the game's process");
            return;
        }
        const std::string number = std::to_string(largest.scenario.number), row = std::to_string(largest.row),
                          turns = std::to_string(state.range(0)), out = std::to_string(pipeEnds[1]);
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeEnds[0]);
            char self[] = "/proc/self/exe";
            char* const args[] = {self,
                                  const_cast<char*>(kPlayFlag),
                                  const_cast<char*>(number.c_str()),
                                  const_cast<char*>(row.c_str()),
                                  const_cast<char*>(turns.c_str()),
                                  const_cast<char*>(out.c_str()),
                                  nullptr};
            execv(self, args);
            _exit(127);
        }
        close(pipeEnds[1]);
        const bool read_ =
            pid > 0 && read(pipeEnds[0], &played, sizeof played) == static_cast<ssize_t>(sizeof played);
        close(pipeEnds[0]);
        int status = 0;
        if (pid > 0) waitpid(pid, &status, 0);
        if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || played.ok == 0) {
            state.SkipWithError("the game's process did not play the largest battle to its turns");
            return;
        }
    }
    state.counters["scenario_key"] = largest.scenario.record.Key;
    state.counters["map_cells"] = played.mapCells;
    state.counters["units"] = played.units;
    state.counters["turns"] = played.turns;
    state.counters["peak_rss_MB"] = double(played.peakKb) / 1024.0;
}
BENCHMARK(BM_LargestBattlePeakMemory)->Arg(5)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark's own main: the same program, started with kPlayFlag, is the game's fresh process.
int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == kPlayFlag) return PlayInFreshProcess(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
