/*
 * Carries the choices made before a battle into global game state. LoadedGame links the steps:
 * loading sets it, the briefing queries read it, and leaving for battle clears it. GameType must
 * be set before a listed game is chosen, since it picks the campaign branch.
 */
#include "rules/game_road.h"

#include "rules/enemy_groups.h"
#include "state/campaign.h"
#include "state/game_state.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/saved_games.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace rules {

void BeginNewGame(std::uint8_t gameType) {
    GameOver = 0;
    GameType = gameType;
    if (gameType == 1 || gameType == 2) ScenarioNumber = 1;
}

bool ChooseDifficulty(std::uint8_t level) {
    if (level < 1 || level > 3) return false;
    Difficulty = level;
    return true;
}

void PresetSides() {
    PlayerNation = 1;
    EnemyNation = 2;
}

void ChooseListedGame(const ScenarioRecord& record) {
    if (GameType == 3) {
        StartCampaign(record);
        return;
    }
    ScenarioKey = record.Key;
    ScenarioNumber = record.Number;
    MapNumber = record.MapNumber;
    PlayerNation = record.PlayerNation;
    EnemyNation = record.EnemyNation;
    ProductionPoints = record.StartPoints;
    InitSeaGrid();
    LoadLandFile(MapNumber);
    LoadScenario(FindScenarioByKey(record.Key));
}

void LoadSavedGame(const std::filesystem::path& path) {
    // Only once a file has been chosen: a cancelled LOAD GAME changes nothing.
    InitUnitTypes();
    LoadGame(path);
    // An exception from LoadGame skips everything from here on, so no loaded-game mark is set.
    GameOver = 0;
    NeedBattleInit = 1;
    LoadedGame = 1;
    // Comes after LoadGame because the groups are formed from the loaded units' GRUPA.
    BuildEnemyGroups();
}

void MarkGameInPlay() {
    GameOver = 0;
}

bool IsLoadedGameBriefing() {
    return LoadedGame != 0;
}

bool BattleNotYetOpened() {
    return GVREME == 0 || LoadedGame != 0;
}

BriefingExit LeaveBriefing() {
    BriefingExit exit;
    exit.Battle = GVREME != 0 || SetupDone != 0 || LoadedGame != 0;
    if (!exit.Battle) return exit;
    // A loaded game at GVREME 0 reports both FirstTurn and Loaded.
    exit.FirstTurn = GVREME == 0;
    exit.Loaded = LoadedGame != 0;
    // Cleared only after exit.Loaded has taken its value.
    LoadedGame = 0;
    return exit;
}

void TurnOffQuickHelp() {
    QuickHelpOn = 0;
}

}  // namespace rules
