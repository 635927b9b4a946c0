#include "rules/mission.h"

#include <algorithm>
#include <exception>

#include "rules/battle_view.h"
#include "rules/rules_common.h"
#include "rules/scoring.h"
#include "state/campaign.h"

namespace rules {
namespace {

bool AnyPlayerUnitActive() {
    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        if (Unit(id).Active != 0) return true;
    }
    return false;
}

bool AnyEnemyUnitActive() {
    for (uint16_t id = FirstEnemyUnitId; id <= LastEnemySlot(); ++id) {
        if (Unit(id).Active != 0) return true;
    }
    return false;
}

int PortsOf(int owner, int kind) {
    int n = 0;
    for (int p = 1; p <= PortList[0].X && p <= static_cast<int>(PortListTable::kHigh); ++p) {
        if (PortList[p].Owner == owner && PortList[p].Kind == kind) ++n;
    }
    return n;
}

int EnemyLossesOfType(int type) {
    int n = 0;
    for (int i = 1; i <= DestroyedUnitsLog[0].Type; ++i) {
        if (DestroyedUnitsLog[i].Side == 2 && DestroyedUnitsLog[i].Type == type) ++n;
    }
    return n;
}

// Every own unit on the map has acted (units waiting for deployment never act, so they do not count).
bool AllPlayerUnitsActed() {
    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        const UnitRecord& u = Unit(id);
        if (IsOnMap(u) && u.Acted == 0) return false;
    }
    return true;
}

bool EscortedTypeLeft(int type) {
    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        const UnitRecord& u = Unit(id);
        if (u.Active != 0 && u.TIP == type) return true;
    }
    return false;
}

void EndWith(int result) {
    GameOver = 1;
    MissionResult = static_cast<uint8_t>(result);
}

int GradeOfTurn() {
    const Objective& o = FirstObjective();
    return GradeByTurn(GVREME, o.MajorVictory, o.Victory, o.MinorVictory);
}

int GradeOfCount(int n) {
    const Objective& o = FirstObjective();
    return GradeByCount(n, o.MajorVictory, o.Victory, o.MinorVictory);
}

}  // namespace

int GradeByTurn(int turn, int major, int victory, int minor) {
    int result = 0;
    if (turn <= minor) result = 1;
    if (turn <= victory) result = 2;
    if (turn <= major) result = 3;
    return result;
}

int GradeByCount(int n, int major, int victory, int minor) {
    int result = 0;
    if (n >= minor) result = 1;
    if (n >= victory) result = 2;
    if (n >= major) result = 3;
    return result;
}

void CheckMissionAfterMove() {
    // A mission that has ended stays ended.
    if (Session().missionEnded) return;
    GameOver = 0;
    if (MissionResult == 100) {
        GameOver = 1;
        return;
    }
    if (!AnyPlayerUnitActive()) EndWith(0);
    const Objective& o = FirstObjective();
    switch (o.Kind) {
        case 1:
            if (PortsOf(2, 1) == 0) EndWith(GradeOfTurn());
            break;
        case 3:
            if (EnemyLossesOfType(o.UnitType) >= o.Count) EndWith(GradeOfTurn());
            break;
        case 4:
            // A turn past the limit ends the mission as well as the limit itself.
            if ((GVREME >= o.Turns && AllPlayerUnitsActed()) || !EscortedTypeLeft(o.UnitType)) {
                EndWith(GradeOfCount(o.Arrived));
            }
            break;
        case 5:
            if (!AnyEnemyUnitActive()) EndWith(GradeOfTurn());
            break;
        default:
            break;
    }
}

void CheckMissionEndOfTurn() {
    if (Session().missionEnded) return;
    GameOver = 0;
    if (!AnyPlayerUnitActive()) {
        EndWith(0);
        return;
    }
    const Objective& o = FirstObjective();
    // Every threshold is tested as "reached or passed": a turn beyond it (a threshold lowered below the
    // turn, or a test that could not fire in its turn) ends the mission too. The computer's phase has
    // just run, so every computer unit has had its chance to act.
    switch (o.Kind) {
        case 1:
        case 3:
            if (GVREME >= o.MinorVictory) EndWith(0);
            break;
        case 2:
            if (GVREME >= o.Turns) EndWith(GradeOfCount(PortsOf(1, 1)));
            break;
        case 4:
            if (GVREME >= o.Turns || !EscortedTypeLeft(o.UnitType)) EndWith(GradeOfCount(o.Arrived));
            break;
        case 5:
            if (GVREME >= o.MinorVictory) EndWith(AnyEnemyUnitActive() ? 0 : 1);
            break;
        default:
            break;
    }
}

void EndMission() {
    if (Session().missionEnded) return;
    Session().missionEnded = true;
    GameOver = 1;
    AddPointsAndScore(PointsEndOfMission, 0);
    // A scenario file that cannot be read has no further stage: the campaign ends there, the player is
    // told why, and a won stage is still recorded.
    try {
        CloseCampaignStage();
    } catch (const std::exception& error) {
        Campaign.Finished = 1;
        View().ShowMessageBox(error.what());
        if (GameType == 3 && MissionResult >= 1 && MissionResult <= 3) RecordCampaignStageResult();
    }
    View().ClearEventList();
    View().MissionEnded();
}

void AbandonMission() {
    GameOver = 1;
    MissionResult = 100;
    EndMission();
}

void StopBattleForExit() {
    GameOver = 1;
}

}  // namespace rules
