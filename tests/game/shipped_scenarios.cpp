/*
 * Reads the scenario file of the game folder and turns its records into games ready to play. The
 * listing functions filter the records by kind and report trouble through the error string, while
 * the set-up functions write the global game settings, install the rules' hooks and then run the
 * new-game set-up, which therefore comes last.
 */
#include "shipped_scenarios.h"

#include <exception>
#include <filesystem>

#include "rules/enemy_groups.h"
#include "rules/rules_hooks.h"
#include "state/campaign.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/new_game.h"
#include "state/scenario.h"
#include "support/choose_scenario.h"

namespace game_test {

namespace {

std::vector<ShippedScenario> ShippedOfKinds(std::string& error, int kindA, int kindB) {
    std::vector<ShippedScenario> battles;
    RootPath = GAME_DIR;
    const std::filesystem::path path = ScenarioFilePath();
    if (!std::filesystem::exists(path)) {
        error = "no scenario file at " + path.string();
        return battles;
    }
    try {
        // The whole file is read before the first record is added, so a file that cannot be read
        // leaves the list empty and only sets the error.
        const std::vector<ScenarioRecord> records = ReadScenarioFile(path);
        for (std::size_t i = 0; i < records.size(); ++i) {
            // The number is the place in the file counted from 1, skipped records included: kinds
            // 1, 3, 2 give battles numbered 1 and 3.
            const auto kind = records[i].Kind;
            if (kind == kindA || kind == kindB)
                battles.push_back({static_cast<std::uint16_t>(i + 1), records[i]});
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    return battles;
}

void InstallRulesAnswers() {
    rules::InstallEnemyGroupsHook();
    rules::InstallRulesHooks();
}

}  // namespace

std::vector<ShippedScenario> ShippedBattles(std::string& error) {
    return ShippedOfKinds(error, 1, 2);
}

std::vector<ShippedScenario> ShippedCampaigns(std::string& error) {
    return ShippedOfKinds(error, 3, 3);
}

void SetUpShippedScenario(const ShippedScenario& scenario) {
    const ScenarioRecord& r = scenario.record;
    RootPath = GAME_DIR;
    ChooseScenario(r, scenario.number, 2);
    FogOfWar = 1;
    InstallRulesAnswers();
    RunNewGameSetup();
}

void SetUpCampaignStage(const ShippedScenario& campaign, int stage) {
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
