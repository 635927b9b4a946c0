/*
 * Hands a port to the other side when a ship stands on its cell, tests where aircraft and port
 * defences may go, and takes arrived convoy ships off the map. A capture runs from
 * CheckPortCapture through TryCapturePort, which matches the unit's cell against the port list, to
 * CapturePort, which flips the owner; the computer's group in that zone may then get new orders.
 * The owner is kept in PortList and also shows in the terrain value of the port's cell, so both
 * must change together.
 */
#include "rules/ports.h"

#include <algorithm>
#include <cstdlib>

#include "rules/battle_view.h"
#include "rules/enemy_phase.h"
#include "rules/mission.h"
#include "rules/overlays.h"
#include "rules/rules_common.h"
#include "rules/scoring.h"

namespace rules {
namespace {

// Element 0 of PortList carries the number of ports in its X. The cap keeps the loops, which start
// at 1, inside the table.
int PortCount() {
    return std::min<int>(PortList[0].X, static_cast<int>(PortListTable::kHigh));
}

}  // namespace

void CheckPortCapture(uint16_t id, int owner) {
    const UnitRecord& u = Unit(id);
    const int type = u.TIP;
    // The tail of a two-cell ship has its own unit record at id + TailIdOffset, so the port may
    // lie under either cell.
    const uint16_t cells[2] = {id, static_cast<uint16_t>(id + TailIdOffset)};
    const int n = IsTwoCellType(type) ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        if (TryCapturePort(cells[i], owner) && owner == 2 && FirstObjectiveKind() == 1)
            CheckMissionAfterMove();
    }
}

bool TryCapturePort(uint16_t id, int owner) {
    const UnitRecord& u = Unit(id);
    const int type = u.TIP;
    if (InBand(type, 1, 19) || InBand(type, 80, 99)) return false;
    // An X of 0 marks a unit that is off the map.
    if (u.X == 0) return false;
    bool captured = false;
    const int kind = FirstObjectiveKind();
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord& port = PortList[p];
        if (port.Owner != owner || port.X != u.X || port.Y != u.Y) continue;
        CapturePort(p);
        captured = true;
        // The ship holds the port even when its second cell took it: the computer's phase reads the head.
        if (owner == 1 && (kind == 1 || kind == 2)) GarrisonCapturedPort(p, HeadId(id));
        if (owner == 2 && PortList[p].Kind == 1 && (kind == 1 || kind == 2))
            OrderPortAssault(static_cast<uint8_t>(p));
    }
    return captured;
}

void CapturePort(int p) {
    PortRecord& port = PortList[p];
    // The port's cell holds the id of the unit standing on it, so its terrain value sits in that
    // unit's POZADINA. The owner shift of 100 goes there: a value of 212 becomes 312 when the
    // player loses the port and 212 again when it is retaken.
    const uint16_t holder = MapGrid[port.X][port.Y];
    if (holder < PlayerUnitBase) return;  // nobody stands on the port
    UnitRecord& u = Unit(holder);
    int w = u.POZADINA;
    if (port.Owner == 1) {
        w += 100;
        port.Owner = 2;
        MessageCode = static_cast<uint8_t>(130 + p);
    } else {
        // Points are given for the first capture only; Captured stays 1 when the port is lost, so
        // retaking it earns nothing.
        if (port.Captured == 0) AddPointsAndScore(port.Kind == 1 ? PointsMajorPortTaken : PointsPortTaken, 0);
        w -= 100;
        port.Owner = 1;
        port.Captured = 1;
        MessageCode = static_cast<uint8_t>(100 + p);
    }
    u.POZADINA = static_cast<uint16_t>(w);
    View().DrawUnitCell(holder);
    View().ShowMessageScreen(MessageCode);
}

void GarrisonCapturedPort(int p, uint16_t id) {
    const int z = PortList[p].Zone;
    for (int g = 1; g <= EnemyGroupCount && g <= static_cast<int>(EnemyGroupTable::kHigh); ++g) {
        EnemyGroupRecord& group = EnemyGroups[g];
        if (group.Zone != z) continue;
        for (uint16_t ship : group.Ships) {
            // The capturing ship may belong to this group, so its StateHolding is set after the
            // loop; set earlier, it would be overwritten. If no group works in the zone, the ship
            // keeps its state.
            if (ship != 0) Unit(ship).STANJE = StateChoosingSector;
        }
        Unit(id).STANJE = StateHolding;
        return;
    }
}

void CheckObjectivePortReached(uint16_t id) {
    const UnitRecord& u = Unit(id);
    int found = 0;
    for (int p = 1; p <= PortCount(); ++p) {
        // When a zone has several ports of kind 1, the one latest in the list counts.
        if (PortList[p].Kind == 1 && PortList[p].Zone == u.ZONA) found = p;
    }
    const int kind = FirstObjectiveKind();
    if (found != 0 && PortList[found].X == u.X && PortList[found].Y == u.Y && (kind == 1 || kind == 2)) {
        GarrisonCapturedPort(found, id);
    }
}

// An aircraft's target is kept in X3, Y3, so a cell is refused once an aircraft that has acted is
// bound for it. Otherwise the cell must be unoccupied land at most 3 columns and 3 rows from a
// port of the given side: for a port at 10, 10 the cell 13, 7 is in reach, 14, 10 is not.
bool CanPlaceAirUnit(int x, int y, int side) {
    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        const UnitRecord& a = Unit(id);
        if (IsAircraftType(a.TIP) && a.Active != 0 && a.Acted != 0 && a.X3 == x && a.Y3 == y) {
            View().ShowMessageBox("You have already placed air unit here.");
            return false;
        }
    }
    if (!OnMap(x, y)) return false;
    if (MapGrid[x][y] >= PlayerUnitBase || DecodeMapCell(x, y).Land == 0) return false;
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord& port = PortList[p];
        if (port.Owner == side && std::abs(port.X - x) <= 3 && std::abs(port.Y - y) <= 3) return true;
    }
    return false;
}

bool HasAirUnitSite() {
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord& port = PortList[p];
        if (port.Owner != 1) continue;
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                const int x = port.X + dx;
                const int y = port.Y + dy;
                if (!OnMap(x, y)) continue;
                if (MapGrid[x][y] < PlayerUnitBase && DecodeMapCell(x, y).Land != 0) return true;
            }
        }
    }
    return false;
}

bool IsConvoyAtDestination(uint16_t id) {
    const Objective& o = FirstObjective();
    const UnitRecord& u = Unit(id);
    // Without a valid destination port no ship can arrive.
    if (!IsPlayerUnit(id) || o.Port == 0 || o.Port > PortCount()) return false;
    return u.TIP == o.UnitType && u.X == PortList[o.Port].X && u.Y == PortList[o.Port].Y;
}

void ConvoyShipArrived(uint16_t id) {
    UnitRecord& u = Unit(id);
    AddPointsAndScore(PointsConvoyArrived, 0);
    FirstObjective().Arrived = static_cast<uint8_t>(FirstObjective().Arrived + 1);
    View().DrawUnitInfo(id, false);
    const bool twoCell = IsTwoCellType(u.TIP);
    // The corner pieces are located from the ship's position and heading, so they are removed
    // before its cells leave the map.
    if (twoCell && IsDiagonal(u.Heading)) UpdateDiagonalOverlays(id, true);
    TakeUnitCellOffMap(id);
    if (twoCell) {
        const auto tail = static_cast<uint16_t>(id + TailIdOffset);
        if (Unit(tail).X != 0) TakeUnitCellOffMap(tail);
    }
}

}  // namespace rules
