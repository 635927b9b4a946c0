// The game reset (everything of one battle) and the mission reset (what a whole game keeps beyond one
// battle: difficulty, points, result, the player's nation and the campaign record).
#pragma once

void ResetGameState();
void ResetMissionState();
