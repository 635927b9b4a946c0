// A new game's set-up: the map, both sides' starting forces from BAZE/TAKT.TXT, the computer's groups,
// the placement of every unit and the scenario's named ships; then, in the briefing, the computer's
// port defences and the scenario's starting technology. A set-up that fails leaves the game as it was
// before it began.
#pragma once

#include <cstdint>
#include <filesystem>

#include "state/ranged_array.h"

// One entry of the starting-forces file: the 81 body integers w0..w80 (w0 unused; base p = 1..20 is
// w(4p-3)..w(4p): first type, its count, second type, its count).
struct ForcesEntry {
    bool Found = false;
    int KeyLine = 0;  // line of the key line in the file, for messages
    RangedArray<std::uint16_t, 0, 80> W;
};

// RootPath + "/BAZE/TAKT.TXT", found whatever the case of its names on disk.
std::filesystem::path StartingForcesPath();

// Searches the file for `key`: every line's first integer is a candidate key, the lines of other
// entries' bodies included; the first match's body is read. TextFormatError for a file that cannot be
// opened or holds text where an integer is read.
ForcesEntry ReadForcesEntry(const std::filesystem::path& path, std::uint16_t key);

// Creates one side's starting forces (side 0 player, 1 computer) of scenario `key`: ids from the side's
// base in file order, group = base number; for the computer EnemyGroupCount := the bases in use. An
// entry whose units do not fit the side's id band, name no unit type, or (computer) put more than four
// ships in one group raises SetupError before any unit is created.
void CreateStartingForces(std::uint16_t key, std::uint8_t side);

// The scenario's starting technology for both sides, applied to their live units.
void ApplyScenarioTechnology();
// The scenario's two named ships: the first unit of each named type gets the name.
void NameScenarioShips();

// The new game of CurrentScenario (GameType 1..3; otherwise nothing): sea, land file, cleared
// technology, both sides' forces, the computer's groups (through the hook), placement, named ships,
// the region's textures. All or nothing: on any error the state is restored and the error raised.
void SetUpNewGame();

// The briefing's set-up of a new game before its first turn: for a campaign the stage's scenario
// (by ScenarioKey), its map, nations and points; the scenario record (ScenarioNumber) with its
// objectives; SetUpNewGame while the player's first unit is not on the map; the computer's port
// defences; the starting technology. SetupDone is set only when all of it succeeded; on any error the
// game state is as it was and the error is raised for the caller to show.
void RunNewGameSetup();
