// Campaign progression and bookkeeping: a campaign is a chain of up to 16 scenarios played in a row
// with one nation. The shared `Campaign` record carries it from stage to stage: the current stage, the
// points carried into the next one, the total score and every won stage's result.
#pragma once

#include <cstdint>

#include "state/scenario_record.h"

// After a won stage: carried points := the points left (0 when negative), the total score grows by
// the mission score, and the stage's result, score and maximum score (from the hook) are recorded.
void RecordCampaignStageResult();

// Choosing a campaign record: its number, key and name, stage 1, the player's nation and ScenarioKey
// := the first stage's key.
void StartCampaign(const ScenarioRecord& campaign);

// The briefing of a stage: ScenarioNumber := the record of ScenarioKey, loaded with its objectives;
// the map number and both nations from it; ProductionPoints := its start points + the carried points;
// the map laid out. ScenarioFileError when the stage's key names no scenario.
void PrepareCampaignStage();

// The end of a campaign mission: a defeat or an abort finishes the campaign; a victory looks up the
// next stage (finishing the campaign when there is none) and records the stage. Outside a campaign
// nothing happens.
void CloseCampaignStage();

// Leaving the end of a mission: the game reset; a lost or aborted campaign goes on as a mission; a
// death match or mission resets the mission state; a won campaign stage moves on to the next stage,
// and a finished campaign resets the mission state. Returns the key of the stage whose briefing
// follows, 0 when the game goes back to the menu.
std::uint16_t LeaveMission();
