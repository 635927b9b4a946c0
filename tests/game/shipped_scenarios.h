// The scenarios the game ships with, read from the game folder's scenario file, and the set-up of one
// of them as the menu, the side selection and the briefing make it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/scenario_record.h"

namespace game_test {

struct ShippedScenario {
    std::uint16_t number = 0;  // record number in the scenario file, from 1
    ScenarioRecord record;
};

// The death matches and missions of the game folder's scenario file; empty when the folder holds no
// scenario file. `error` names what went wrong reading it.
std::vector<ShippedScenario> ShippedBattles(std::string& error);

// The campaigns of the game folder's scenario file.
std::vector<ShippedScenario> ShippedCampaigns(std::string& error);

// A new game of the scenario (difficulty CAPTAIN), set up by the game's own new-game path.
void SetUpShippedScenario(const ShippedScenario& scenario);
// Stage `stage` of a campaign, as the menu, the side selection and the briefing start it.
void SetUpCampaignStage(const ShippedScenario& campaign, int stage);

}  // namespace game_test
