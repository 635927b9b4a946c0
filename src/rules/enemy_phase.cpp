// The computer's phase: port artillery and radars fire from where they stand, holding units scan, and
// every other computer unit closes in on the player units seen so far or works its zone, sector and
// lane; then the port attacks, the shots refilled and the groups' turn counters.
#include "rules/enemy_phase.h"

#include <array>
#include <string>

#include "rules/battle_view.h"
#include "rules/opponent_aircraft.h"
#include "rules/opponent_convergence.h"
#include "rules/opponent_observer.h"
#include "rules/opponent_patrols.h"
#include "rules/opponent_port_attacks.h"
#include "rules/opponent_sectors.h"
#include "rules/rules_common.h"
#include "rules/sea_distance.h"
#include "rules/unit_moves.h"
#include "rules/zones.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/unit_types.h"

namespace rules {

namespace {

void Act(std::uint16_t id) {
    ExecuteUnitMove(id);
    NotifyEnemyAction(id);
}

void MoveToWaypoint(std::uint16_t id) {
    UnitRecord& u = Units[id];
    u.X2 = u.X3;
    u.Y2 = static_cast<std::uint8_t>(u.Y3);
    Act(id);
}

// Units that stand off the map (not yet placed, or a map without ports for their base) never act.
bool ReadyToAct(const UnitRecord& u) {
    return IsOnMap(u) && u.Acted == 0;
}

// Five legs patrolled or a hit: the group takes a new sector. When none is free the group goes on
// patrolling the lanes it has; a ship with no lane of its group's sector to patrol (hit on its way to
// a zone or while waiting at the edge) goes back to what it was doing instead of patrolling a lane it
// does not have.
void TakeNewSector(std::uint16_t id) {
    const std::uint8_t g = Units[id].GRUPA;
    EnemyGroupRecord* group = FindGroup(g);
    if (group == nullptr) return;
    std::array<std::uint8_t, 5> before{};
    for (int j = 1; j <= 4; ++j) {
        if (SlotHoldsUnit(*group, j)) before[j] = Units[group->Ships[j]].STANJE;
    }
    AssignSectorToGroup(g);
    if (Units[id].STANJE != StateHolding) {
        SendGroupToLanes(g);
        return;
    }
    const int zone = ZoneOfGroup(g);
    for (int j = 1; j <= 4; ++j) {
        if (!SlotHoldsUnit(*group, j)) continue;
        UnitRecord& u = Units[group->Ships[j]];
        const bool hasLane = GroupHoldsSector(g, u.SEKTOR) && FindLane(zone, u.SEKTOR, u.SINA) != nullptr;
        u.STANJE = hasLane ? StatePatrolling : before[j];
        u.PatrolLegs = 0;
    }
}

void WorkZone(std::uint16_t id) {
    UnitRecord& u = Units[id];
    const std::uint8_t g = u.GRUPA;
    if (u.STANJE < StateToZoneCentre && WantsZoneChange(id)) {
        ChooseNewZone(id);
        // A group that stays in an edge zone waits there: an edge zone has no centre to gather at.
        if (IsTacticalZone(ZoneOfGroup(g))) SendGroupToZoneCentre(g);
    }
    if (u.PatrolLegs > 4 && u.STANJE != StateChoosingSector && u.STANJE != StateToZonePort &&
        u.STANJE != StateHolding) {
        TakeNewSector(id);
    }
    if (u.STANJE == StateToZonePort) {
        // A zone without port has no port cell to head for: the unit looks for a sector instead.
        const int port = IsZoneNumber(u.ZONA) ? Zones[u.ZONA].Port : 0;
        if (port >= 1 && port <= PortList[0].X && port <= 25) {
            u.X3 = PortList[port].X;
            u.Y3 = PortList[port].Y;
            MoveToWaypoint(id);
            return;
        }
        u.STANJE = StateChoosingSector;
    }
    switch (u.STANJE) {
        case StateToLaneEnd:
            MoveToWaypoint(id);
            CheckLaneReached(id);
            break;
        case StatePatrolling:
            PatrolLane(id);
            MoveToWaypoint(id);
            break;
        case StateToZoneCentre:
            MoveToWaypoint(id);
            CheckZoneReached(id);
            break;
        case StateChoosingSector:
            AssignSectorToGroup(g);
            if (u.STANJE != StateHolding) {
                SendGroupToLanes(g);
                u.X2 = u.X3;
                u.Y2 = static_cast<std::uint8_t>(u.Y3);
            }
            Act(id);
            break;
        default:
            break;
    }
}

}  // namespace

void RunEnemyTurn() {
    WaitMs(300);
    EnemyTurnActive = 1;
    CheckSeaDistancesAgainstMap();
    View().InsertEventLine(0, "--------------------------End of " + std::to_string(GVREME) + ". turn");
    AGONIC.Fill(0);
    for (std::uint16_t id = FirstEnemyUnitId; id <= LastEnemySlot(); ++id)
        Units[id].Acted = 0;
    FreeSectorsOfEmptiedGroups();

    // Port artillery and radars, then the holding units: they stand, scan and fire.
    for (std::uint16_t id = FirstEnemyUnitId; id <= LastEnemySlot() && !BattleStopped(); ++id) {
        if (ReadyToAct(Units[id]) && IsPortDefenceType(Units[id].TIP)) Act(id);
    }
    for (std::uint16_t id = FirstEnemyUnitId; id <= LastEnemySlot() && !BattleStopped(); ++id) {
        if (ReadyToAct(Units[id]) && Units[id].STANJE == StateHolding) Act(id);
    }

    for (std::uint16_t id = FirstEnemyUnitId; id <= LastEnemySlot() && !BattleStopped(); ++id) {
        if (!ReadyToAct(Units[id])) continue;
        // Every listed unit, whatever slot it holds: a loss empties a slot in the middle of the list.
        for (int k = 1; k <= static_cast<int>(AgonicTable::kHigh) && !BattleStopped(); ++k) {
            if (AGONIC[k] != 0) ConvergeOnUnit(AGONIC[k]);
        }
        UnitRecord& u = Units[id];
        if (u.Acted != 0 || BattleStopped()) continue;
        if (IsAircraftType(u.TIP)) {
            PickAircraftTarget(id);
            Act(id);
            continue;
        }
        WorkZone(id);
    }

    if (!BattleStopped()) {
        LaunchPortAttack();
        LaunchPortAttack();
    }
    for (std::uint16_t id = FirstEnemyUnitId; id <= LastEnemySlot(); ++id) {
        UnitRecord& u = Units[id];
        if (u.X != 0) u.PALJBA = UnitTypes[u.TIP].Fire;
    }
    for (int g = 1; g <= EnemyGroupCount && g <= 20; ++g) {
        EnemyGroupRecord& group = EnemyGroups[g];
        ++group.TurnsInSector;
        if (group.TurnsInZone < 255) ++group.TurnsInZone;
    }
    EnemyTurnActive = 0;
}

}  // namespace rules
