// The scenario file SCENARIO.FLS (records of 246 bytes, see scenario_record.h): loading a record into
// `CurrentScenario` and `Objectives` with the difficulty adjustment, the search by key, the campaign
// stage look-up, and the writer of the file from the built-in table `ScenarioTable`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/ranged_array.h"
#include "state/scenario_record.h"

// A scenario file that is missing, unreadable, shorter than the record asked for, or not a whole
// number of records. The message names the file and what was wrong.
class ScenarioFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using ScenarioTableType = RangedArray<ScenarioRecord, 1, MaxScenarios>;

// The built-in scenario table, filled by DefineBuiltInScenarios; the entries up to the first with
// Number 0 are the file's records.
inline ScenarioTableType ScenarioTable;

// Fills ScenarioTable with the game's scenarios (the table lives in builtin_scenarios.cpp).
void DefineBuiltInScenarios();

// RootPath + "/BAZE/SCEN/SCENARIO.FLS", found whatever the case of its names on disk.
std::filesystem::path ScenarioFilePath();

// Every record of a scenario file, in file order. An empty file gives no records.
std::vector<ScenarioRecord> ReadScenarioFile(const std::filesystem::path& path);
// Writes the records of `table` from 1 up to, not including, the first whose Number is 0.
void WriteScenarioFile(const std::filesystem::path& path, const ScenarioTableType& table);

// The difficulty adjustment of an objective (the first objective of a loaded scenario).
void AdjustObjectiveForDifficulty(Objective& objective, std::uint8_t difficulty);

// Reads record n (from 1) into CurrentScenario and Objectives and adjusts Objectives[1] for
// Difficulty. n = 0 or beyond the end raises ScenarioFileError; the state is then left as it was.
void LoadScenario(std::uint16_t n);
// The Number of the first record whose Key is `key`, 0 when none.
std::uint16_t FindScenarioByKey(std::uint16_t key);
// The key of stage `stage` (1..17; 17 is always 0) of the campaign records with that key, the last
// such record winning; 0 when none, and then Campaign.Finished := 1.
std::uint16_t NextCampaignStage(std::uint8_t campaignKey, std::uint8_t stage);

// Start-up: runs WriteScenarioDatabase.
void BuildScenarioDatabase();
// Development build only (GFINALE false): fills ScenarioTable and writes the scenario file.
void WriteScenarioDatabase();
