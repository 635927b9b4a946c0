#include "shipped_scenarios.h"

#include <exception>
#include <filesystem>

#include "rules/enemy_groups.h"
#include "rules/rules_hooks.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/new_game.h"
#include "state/scenario.h"

namespace game_test {

std::vector<ShippedScenario> ShippedBattles(std::string& error) {
    std::vector<ShippedScenario> battles;
    RootPath = GAME_DIR;
    const std::filesystem::path path = ScenarioFilePath();
    if (!std::filesystem::exists(path)) {
        error = "no scenario file at " + path.string();
        return battles;
    }
    try {
        const std::vector<ScenarioRecord> records = ReadScenarioFile(path);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto kind = records[i].Kind;
            if (kind == 1 || kind == 2) battles.push_back({static_cast<std::uint16_t>(i + 1), records[i]});
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    return battles;
}

void SetUpShippedScenario(const ShippedScenario& scenario) {
    const ScenarioRecord& r = scenario.record;
    RootPath = GAME_DIR;
    Difficulty = 2;
    GameType = r.Kind;
    ScenarioNumber = scenario.number;
    ScenarioKey = r.Key;
    MapNumber = r.MapNumber;
    PlayerNation = r.PlayerNation;
    EnemyNation = r.EnemyNation;
    ProductionPoints = r.StartPoints;
    FogOfWar = 1;
    rules::InstallEnemyGroupsHook();
    rules::InstallRulesHooks();
    RunNewGameSetup();
}

}  // namespace game_test
