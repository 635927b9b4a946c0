// The game-state steps of the road from the main menu to a battle: starting a new game of a kind,
// the difficulty chosen, a listed game chosen on the side selection, and a saved game loaded from the
// menu. The screens call these; the briefing's set-up itself is RunNewGameSetup (state/new_game.h).
#pragma once

#include <cstdint>
#include <filesystem>

#include "state/scenario_record.h"

namespace rules {

// A new game of type 1 death match, 2 mission, 3 campaign: not over; a death match or a mission
// starts from the first record (a campaign's record comes from its stage key).
void BeginNewGame(std::uint8_t gameType);

// Difficulty 1 CADET, 2 CAPTAIN, 3 ADMIRAL; another value is refused (false).
bool ChooseDifficulty(std::uint8_t level);

// The side selection opens with the first two nations until a game is chosen.
void PresetSides();

// A listed game chosen: a death match or mission takes the record's key, number, map, nations and
// start points, lays out its map and loads its record with its objectives; a campaign record starts
// the campaign at its first stage.
void ChooseListedGame(const ScenarioRecord& record);

// LOAD GAME: the unit types made fresh, the file read (SavedGameError or ScenarioFileError with the
// game as it was), then a battle to be set up again, the loaded-game mark and the computer's groups.
void LoadSavedGame(const std::filesystem::path& path);

// The briefing is up: the game is not over.
void MarkGameInPlay();

// A loaded game is on its way to its battle (LOAD GAME until the briefing is left): its briefing runs
// no set-up and sells nothing.
bool IsLoadedGameBriefing();
// The game has not reached its battle yet: a new game before its first turn, or a loaded game's
// briefing. The purchase screen goes back to the briefing then, not to the headquarters.
bool BattleNotYetOpened();

// Leaving the briefing with OK: whether a battle follows (not when a new game's set-up failed),
// whether it opens at its first turn (the scenario picture comes first), and whether it is a loaded
// game's, whose mark is cleared here. The battle screen's activation then starts the battle
// (StartBattle, map_orders.h).
struct BriefingExit {
    bool Battle = false;
    bool FirstTurn = false;
    bool Loaded = false;
};
BriefingExit LeaveBriefing();

// The briefing's quick help closed: later briefings start without it.
void TurnOffQuickHelp();

}  // namespace rules
