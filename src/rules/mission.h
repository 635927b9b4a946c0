// Mission victory rules and the end of the mission.
#pragma once

namespace rules {

// After each player action; sets GameOver and MissionResult when the mission has ended.
void CheckMissionAfterMove();
// After the computer's phase.
void CheckMissionEndOfTurn();
// End bonus, campaign bookkeeping, and the switch to the end-of-mission screen; runs once per mission.
void EndMission();

// Grades by turn (kinds 1, 3, 5: fewer turns is better) and by count (kinds 2, 4: more is better).
int GradeByTurn(int turn, int major, int victory, int minor);
int GradeByCount(int n, int major, int victory, int minor);

}  // namespace rules
