// Mission victory rules and the end of the mission.
#pragma once

namespace rules {

// After each player action; sets GameOver and MissionResult when the mission has ended.
void CheckMissionAfterMove();
// After the computer's phase.
void CheckMissionEndOfTurn();
// End bonus, campaign bookkeeping, and the switch to the end-of-mission screen; runs once per mission.
void EndMission();
// END in the headquarters: the mission ends aborted (result 100), with the end of a mission.
void AbandonMission();
// The player leaves the program in the middle of a battle (EXIT GAME in the headquarters, the window
// closed): the battle stops where it is, without the end of a mission.
void StopBattleForExit();

// Grades by turn (kinds 1, 3, 5: fewer turns is better) and by count (kinds 2, 4: more is better).
int GradeByTurn(int turn, int major, int victory, int minor);
int GradeByCount(int n, int major, int victory, int minor);

}  // namespace rules
