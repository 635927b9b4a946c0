// The scenarios the game ships with, read from the game folder's scenario file, and the set-up of one
// of them as the menu, the side selection and the briefing make it.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/enemy_groups.h"
#include "rules/rules_hooks.h"
#include "state/campaign.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/new_game.h"
#include "state/scenario.h"
#include "state/scenario_record.h"
#include "support/choose_scenario.h"

// Needs GAME_DIR, the build's game folder.
namespace game_test {

struct ShippedScenario {
    std::uint16_t number = 0;  // record number in the scenario file, from 1
    ScenarioRecord record;
};

inline std::vector<ShippedScenario> ShippedOfKinds(std::string& error, int kindA, int kindB) {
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
            if (kind == kindA || kind == kindB)
                battles.push_back({static_cast<std::uint16_t>(i + 1), records[i]});
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    return battles;
}

inline void InstallRulesAnswers() {
    rules::InstallEnemyGroupsHook();
    rules::InstallRulesHooks();
}

inline std::vector<ShippedScenario> ShippedBattles(std::string& error) {
    return ShippedOfKinds(error, 1, 2);
}

inline std::vector<ShippedScenario> ShippedCampaigns(std::string& error) {
    return ShippedOfKinds(error, 3, 3);
}

inline void SetUpShippedScenario(const ShippedScenario& scenario) {
    const ScenarioRecord& r = scenario.record;
    RootPath = GAME_DIR;
    ChooseScenario(r, scenario.number, 2);
    FogOfWar = 1;
    InstallRulesAnswers();
    RunNewGameSetup();
}

inline void SetUpCampaignStage(const ShippedScenario& campaign, int stage) {
    RootPath = GAME_DIR;
    Difficulty = 2;
    GameType = 3;
    FogOfWar = 1;
    StartCampaign(campaign.record);
    Campaign.Stage = static_cast<std::uint8_t>(stage);
    ScenarioKey = campaign.record.CampaignStages[stage];
    InstallRulesAnswers();
    RunNewGameSetup();
}

}  // namespace game_test
