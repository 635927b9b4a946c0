// Shared by the fuzz harnesses that load saved games: the new-game fixture folder copied to a folder of
// their own, with a scenario file of one mission on the fixture map, and that mission set up as a new
// game starts it (the clock, the random generator and every table reset first).
#pragma once

#include <filesystem>
#include <string>

#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/new_game.h"
#include "state/random.h"
#include "state/resets.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace fuzz {

// Copies the fixture into `root`, which the game then reads, and sets up its mission there.
inline void SetUpFixtureMission(const std::filesystem::path& root) {
    static FakeClock clock(1000, 1);
    std::filesystem::copy(std::string(FIXTURE_DIR) + "/state/newgame", root,
                          std::filesystem::copy_options::recursive);
    InstallClock(&clock);
    SetRandomSeed(1);
    InitUnitTypes();
    ResetGameState();
    ResetMissionState();
    RootPath = root.string();
    Hooks.ShowMessage = [](const std::string&) {};
    ScenarioTableType table;
    ScenarioRecord& r = table[1];
    r.Number = 1;
    r.Key = 37;
    r.Kind = 2;
    r.Name = "FIXTURE MISSION";
    r.PlayerNation = 1;
    r.EnemyNation = 2;
    r.MapNumber = 901;
    r.Region = 11;
    r.FixedHeading = 6;
    WriteScenarioFile(root / "BAZE/SCEN/SCENARIO.FLS", table);
    GameType = 2;
    Difficulty = 2;
    ScenarioNumber = 1;
    MapNumber = 901;
    PlayerNation = 1;
    EnemyNation = 2;
    RunNewGameSetup();
}

}  // namespace fuzz
