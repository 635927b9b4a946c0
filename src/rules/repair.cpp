/*
 * Restores armour to a player unit that stands next to a repairing auxiliary or in a port of its
 * own side. The button check and the repair both take the rate from RepairRate, so they follow the
 * same search. A repair uses up the unit's action, and the mission check that follows decides
 * between ending the mission and going on to the next unit.
 */
#include "rules/repair.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "rules/battle_view.h"
#include "rules/mission.h"
#include "rules/move_range.h"
#include "rules/rules_common.h"
#include "rules/turn_cycle.h"

namespace rules {
namespace {

// The eight surrounding cells count, the cell itself does not.
bool Adjacent(const UnitRecord& a, int x, int y) {
    const int dx = std::abs(a.X - x);
    const int dy = std::abs(a.Y - y);
    return dx <= 1 && dy <= 1 && !(dx == 0 && dy == 0);
}

// PortList[0].X holds the number of ports, and x 0 stands for a unit off the map.
bool InOwnPort(int x, int y) {
    if (x == 0) return false;
    for (int p = 1; p <= PortList[0].X && p <= static_cast<int>(PortListTable::kHigh); ++p) {
        if (PortList[p].Owner == 1 && PortList[p].X == x && PortList[p].Y == y) return true;
    }
    return false;
}

}  // namespace

// The first neighbouring auxiliary in slot order settles the rate alone; ports are looked at only
// when no auxiliary is adjacent.
int RepairRate(uint16_t id) {
    const UnitRecord& u = Unit(id);
    const bool twoCell = IsTwoCellType(u.TIP);
    const UnitRecord& tail = Unit(static_cast<uint16_t>(twoCell ? id + TailIdOffset : id));
    for (uint16_t a = FirstPlayerUnitId; a <= LastPlayerSlot(); ++a) {
        const UnitRecord& aux = Unit(a);
        // An auxiliary that is not on the map repairs nobody.
        if (a == id || !IsOnMap(aux) || !IsAuxiliaryType(aux.TIP)) continue;
        const bool near =
            Adjacent(aux, u.X, u.Y) || (twoCell && tail.X != 0 && Adjacent(aux, tail.X, tail.Y));
        if (!near) continue;
        if (aux.TIP == 90 || aux.TIP == 93) return 2;
        if (aux.TIP == 96) return 3;
        return 0;
    }
    if (InOwnPort(u.X, u.Y) || (twoCell && InOwnPort(tail.X, tail.Y))) return 2;
    return 0;
}

void UpdateRepairButton(uint16_t id) {
    View().SetRepairEnabled(false);
    if (id == 0) return;
    const UnitRecord& u = Unit(id);
    if (IsOnMap(u) && u.Acted == 0 && !IsAircraftType(u.TIP) && u.oklop < TypeOf(u).Armor &&
        RepairRate(id) > 0) {
        View().SetRepairEnabled(true);
    }
}

void RepairUnit(uint16_t id) {
    if (GroupMode == 1 || id == 0 || BattleStopped() || OrderMode == 2) return;
    UnitRecord& u = Unit(id);
    if (!IsPlayerUnit(id) || !IsOnMap(u) || u.Acted != 0) return;
    const int armor = TypeOf(u).Armor;
    // Armour never passes the type's full value: at 9 of 10 with rate 3 the unit gains 1 point.
    int points = std::min(RepairRate(id), armor - u.oklop);
    if (u.oklop >= armor) points = 0;
    u.oklop = static_cast<uint8_t>(u.oklop + points);
    View().InsertEventLine(0, "           repaired for " + std::to_string(points) + " armor");
    View().InsertEventLine(0, TypeOf(u).Code.Str() + " " + TrimmedName(u));
    View().DrawUnitInfo(id, true);
    View().SetRepairEnabled(false);
    ShowMoveRange(id, false);
    u.Acted = 1;
    View().DrawUnitRoster();
    CheckMissionAfterMove();
    if (GameOver != 0) {
        EndMission();
    } else if (GroupMode != 1 && id < FirstPlayerUnitId + 89) {
        SelectNextUnit();
    }
}

}  // namespace rules
