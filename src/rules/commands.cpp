#include "rules/commands.h"

#include "rules/battle_view.h"
#include "rules/fire.h"
#include "rules/group_moves.h"
#include "rules/order_scope.h"
#include "rules/repair.h"
#include "rules/rules_common.h"
#include "rules/turn_cycle.h"
#include "rules/unit_moves.h"

namespace rules {
namespace {

// The selected unit may take an order: an own unit on the map that has not acted, no mission over.
bool SelectedCanAct() {
    if (BattleStopped() || GMARKobj == 0 || !IsPlayerUnit(GMARKobj) || DeploymentActive != 0) return false;
    return IsSelectionCandidate(GMARKobj);
}

}  // namespace

bool IsFireModeActive() {
    return OrderMode == 2;
}

bool OrderMove(int column, int row) {
    if (IsFireModeActive() || !SelectedCanAct() || !OnMap(column, row)) return false;
    const uint16_t v = MapGrid[column][row];
    if (DecodeMapCell(column, row).ReachMark != 1) return false;
    if (!(v < EnemyUnitBase || (v > EnemyUnitBase && Unit(v).VID == 0))) return false;
    OrderScope scope;
    UnitRecord& u = Unit(GMARKobj);
    u.X2 = static_cast<uint8_t>(column);
    u.Y2 = static_cast<uint8_t>(row);
    ExecuteUnitMove(GMARKobj);
    return true;
}

bool OrderStand() {
    if (OrderMode != 1 || GroupMode == 1 || !SelectedCanAct()) return false;
    OrderScope scope;
    UnitRecord& u = Unit(GMARKobj);
    u.X2 = u.X;
    u.Y2 = u.Y;
    ExecuteUnitMove(GMARKobj);
    return true;
}

bool FireOrder(uint16_t v) {
    if (!IsFireModeActive()) return false;
    const uint16_t observer = Session().fireObserver != 0 ? Session().fireObserver : GMARKobj;
    if (observer == 0) return false;
    if (!(v > EnemyUnitBase || InBand(v, 60091, 60099))) return false;
    // A ship is seen as a whole: a click on its second cell fires when the ship is in sight, whatever
    // the second cell's own record says.
    const uint16_t ship = v > EnemyUnitBase ? HeadId(v) : v;
    if (Unit(ship).VID != 1 || !IsInRadarRange(observer, v)) return false;
    if (Unit(HeadId(v)).oklop == 0) return false;  // nothing left to hit: the shot would spend nothing
    OrderScope scope;
    FireAtUnit(observer, v);
    OrderMode = 1;
    View().SetHqEnabled(true);
    return true;
}

bool OrderGroupMove(int column, int row) {
    if (IsFireModeActive() || BattleStopped() || GroupMode != 1 || DeploymentActive != 0) return false;
    if (!OnMap(column, row) || GroupSelection[0] == 0) return false;
    OrderScope scope;
    DeselectUnit();
    MoveGroup(column, row);
    return true;
}

bool OrderRepair() {
    if (IsFireModeActive() || GroupMode == 1 || !SelectedCanAct()) return false;
    OrderScope scope;
    RepairUnit(GMARKobj);
    return true;
}

}  // namespace rules
