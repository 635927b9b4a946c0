// The game reset (everything of one battle) and the mission reset (what a whole game keeps beyond one
// battle: difficulty, points, result, the player's nation and the campaign record), and the reset of
// all shared state to its program-load values for tests.
#pragma once

void ResetGameState();
void ResetMissionState();

// Every global of the game state back as at program load: State, Types, ScenarioTable, Hooks, the
// random generator, the clock (the system clock again) and the land loader's last error. For tests;
// the game itself never needs it. A test installs its fake clock after this. The rules and the
// screens extend it with their own globals (rules::ResetAllGlobals, screens::ResetAllGlobals).
void ResetSharedState();
