// The game reset (everything of one battle) and the mission reset (what a whole game keeps beyond one
// battle: difficulty, points, result, the player's nation and the campaign record), and the reset of
// all shared state to its program-load values for tests.
#pragma once

void ResetGameState();
void ResetMissionState();

// Everything shared back as at program load: State, Types, ScenarioTable, Hooks and the random seed.
// For tests; the game itself never needs it.
void ResetSharedState();
