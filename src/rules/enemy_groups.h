// The computer's groups: its ships act in groups of up to four, formed from the bases of its starting
// forces (a unit's GRUPA) at a new game and again after a saved game is loaded.
#pragma once

namespace rules {

// Forms the groups from the computer's units 1..EnemyUnitCount (port artillery and radars excluded):
// each unit joins group GRUPA, the group counts it and starts at the computer's edge zone. Expects the
// group table as the game reset leaves it.
void BuildEnemyGroups();

// Installs BuildEnemyGroups as the state's hook, for the set-up and LOAD GAME to call.
void InstallEnemyGroupsHook();

}  // namespace rules
