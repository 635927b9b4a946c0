// The computer's whole phase on the shipped battle with the most computer units, set up through the
// game's own new-game path and played from the same position every time. Pauses return at once through
// a fake clock with a huge step.
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <vector>

#include "rules/battle_view.h"
#include "rules/enemy_groups.h"
#include "rules/enemy_phase.h"
#include "rules/globals_reset.h"
#include "rules/rules_common.h"
#include "rules/rules_hooks.h"
#include "rules/turn_cycle.h"
#include "rules/zones.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/new_game.h"
#include "state/random.h"
#include "state/resets.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "support/choose_scenario.h"

namespace {

// Starts from reset globals on each call, so one candidate leaves nothing behind for the next.
// Returns false when the new-game setup throws, with the globals then only partly set up.
bool SetUpBattle(std::uint16_t number, const ScenarioRecord& r, FakeClock& clock) {
    rules::ResetAllGlobals();
    // Goes in after the reset, which puts every global, the clock included, back as at program
    // load.
    InstallClock(&clock);
    InitUnitTypes();
    InitRadarMasks();
    ResetGameState();
    ResetMissionState();
    RootPath = GAME_DIR;
    ChooseScenario(r, number, 2);
    FogOfWar = 1;
    rules::InstallEnemyGroupsHook();
    rules::InstallRulesHooks();
    try {
        RunNewGameSetup();
    } catch (const std::exception&) {
        return false;
    }
    rules::SetupZoneSectors();
    OrderMode = 1;
    GVREME = 1;
    return true;
}

// Sets up each record of kind 1 or 2 in turn to count its computer units, then times only
// RunEnemyTurn on the winner.
void BM_EnemyPhaseOfTheBiggestBattle(benchmark::State& state) {
    FakeClock clock(0, 1000000);
    rules::ResetAllGlobals();
    RootPath = GAME_DIR;
    const std::filesystem::path path = ScenarioFilePath();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("no scenario file in the game folder");
        return;
    }
    const std::vector<ScenarioRecord> records = ReadScenarioFile(path);
    std::uint16_t biggest = 0;
    int most = -1;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].Kind != 1 && records[i].Kind != 2) continue;
        // Scenario numbers count from 1, so record 0 is number 1 and a biggest of 0 means that
        // none could be set up.
        const auto number = static_cast<std::uint16_t>(i + 1);
        // The count is valid only after a successful setup; on a tie the earlier record stays.
        if (SetUpBattle(number, records[i], clock) && EnemyUnitCount > most) {
            most = EnemyUnitCount;
            biggest = number;
        }
    }
    // The search leaves its last candidate in the globals, so the winner is set up again.
    if (biggest == 0 || !SetUpBattle(biggest, records[biggest - 1u], clock)) {
        state.SkipWithError("no battle could be set up");
        rules::ResetAllGlobals();
        return;
    }
    const GameState start = State;
    for (auto _ : state) {
        state.PauseTiming();
        // The phase changes the position, so each pass restores it, the clock and the seed outside
        // the timing.
        State = start;
        rules::ResetRulesSession();
        clock.Set(0);
        SetRandomSeed(1);
        state.ResumeTiming();
        rules::RunEnemyTurn();
    }
    state.SetLabel(records[biggest - 1u].Name.Str() + ", " + std::to_string(most) + " computer units");
    // The installed clock is a local of this function, so the globals must let go of it before it
    // is destroyed.
    rules::ResetAllGlobals();
}

BENCHMARK(BM_EnemyPhaseOfTheBiggestBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
