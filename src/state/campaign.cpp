/*
 * Moves the player through a campaign by means of the shared Campaign record and ScenarioKey.
 * StartCampaign sets the first key, PrepareCampaignStage turns the key into a loaded scenario and
 * map, CloseCampaignStage books the result, and LeaveMission advances the stage and returns the
 * next key, which PrepareCampaignStage takes up again.
 */
#include "state/campaign.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/resets.h"
#include "state/scenario.h"

void RecordCampaignStageResult() {
    const std::uint8_t s = Campaign.Stage;
    // The record holds 16 bits: more points than that are carried as the most it holds, not wrapped.
    Campaign.CarriedPoints = static_cast<std::uint16_t>(std::clamp<std::int32_t>(ProductionPoints, 0, 65535));
    Campaign.TotalScore = static_cast<std::uint16_t>(Campaign.TotalScore + MissionScore);
    CampaignStage& stage = Campaign.Stages[s];
    stage.Result = MissionResult;
    stage.MaxScore = Hooks.MaxMissionScore();
    stage.Score = MissionScore;
}

void StartCampaign(const ScenarioRecord& campaign) {
    Campaign.Number = static_cast<std::uint8_t>(campaign.Number);
    Campaign.Key = campaign.Key;
    Campaign.Name = campaign.Name.Str();
    Campaign.Stage = 1;
    PlayerNation = campaign.PlayerNation;
    ScenarioKey = campaign.CampaignStages[1];
}

void PrepareCampaignStage() {
    const std::uint16_t number = FindScenarioByKey(ScenarioKey);
    if (number == 0) {
        throw ScenarioFileError("SCENARIO.FLS: no scenario has the key " + std::to_string(ScenarioKey) +
                                " of stage " + std::to_string(Campaign.Stage) + " of the campaign \"" +
                                Campaign.Name.Str() + "\"");
    }
    // LoadScenario has to come before the lines below, which read the map, nations and points from
    // CurrentScenario.
    ScenarioNumber = number;
    LoadScenario(ScenarioNumber);
    MapNumber = CurrentScenario.MapNumber;
    PlayerNation = CurrentScenario.PlayerNation;
    EnemyNation = CurrentScenario.EnemyNation;
    ProductionPoints = CurrentScenario.StartPoints + Campaign.CarriedPoints;
    InitSeaGrid();
    LoadLandFile(MapNumber);
}

void CloseCampaignStage() {
    if (GameType != 3) return;
    if (MissionResult == 0 || MissionResult == 100) {
        Campaign.Finished = 1;
        return;
    }
    if (MissionResult >= 1 && MissionResult <= 3) {
        // Asks for the following stage without changing Campaign.Stage, so
        // RecordCampaignStageResult still files the result under the stage just won.
        NextCampaignStage(static_cast<std::uint8_t>(Campaign.Key),
                          static_cast<std::uint8_t>(Campaign.Stage + 1));
        RecordCampaignStageResult();
    }
}

std::uint16_t LeaveMission() {
    // GameType, MissionResult and Campaign are read after this reset, so it has to leave them
    // alone.
    ResetGameState();
    // Turning a lost campaign into type 2 sends it through the next branch, which returns 0.
    if (GameType == 3 && (MissionResult == 0 || MissionResult == 100)) GameType = 2;
    if (GameType == 1 || GameType == 2) {
        ResetMissionState();
        return 0;
    }
    if (GameType != 3) return 0;
    Campaign.Stage = static_cast<std::uint8_t>(Campaign.Stage + 1);
    ScenarioKey = NextCampaignStage(static_cast<std::uint8_t>(Campaign.Key), Campaign.Stage);
    if (Campaign.Finished != 0) {
        ResetMissionState();
        return 0;
    }
    return ScenarioKey;
}
