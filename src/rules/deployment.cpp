/*
 * Runs the phase in which the player puts aircraft and port defence units on the map by hand.
 * NumberDeployList builds the list, ChooseDeployUnit turns a row into DeployUnit, and
 * PlaceDeployUnit sets that unit down; ReturnWaitingUnit gives a unit up for its price instead.
 * Placing and returning both lower DeployRowsLeft and go through FinishIfNoneLeft, which ends the
 * phase once nothing is left. Meanwhile a waiting unit's Y2 holds its row number, and Variant 1
 * marks a unit as listed.
 */
#include "rules/deployment.h"

#include "rules/battle_view.h"
#include "rules/ports.h"
#include "rules/rules_common.h"

namespace rules {
namespace {

bool IsHandPlacedType(int t) {
    return IsAircraftType(t) || IsPortDefenceType(t);
}

// One range of slots for the count, the list and the click alike, so that the rows left always reach
// 0 with the last placement and every listed row can be clicked.
uint16_t LastListSlot() {
    return LastPlayerSlot() < LastPlayerUnitId ? LastPlayerSlot() : LastPlayerUnitId;
}

int CountWaiting() {
    int n = 0;
    for (uint16_t id = FirstPlayerUnitId; id <= LastListSlot(); ++id)
        n += IsWaitingForDeployment(id) ? 1 : 0;
    return n;
}

void FinishIfNoneLeft(PlacementResult* result) {
    // Either sign of an empty list ends the phase: a spent counter or no unit still waiting.
    if (DeployRowsLeft > 0 && CountWaiting() > 0) return;
    EndDeployment();
    if (result) result->finished = true;
}

}  // namespace

bool IsWaitingForDeployment(uint16_t id) {
    const UnitRecord& u = Unit(id);
    return IsHandPlacedType(u.TIP) && u.X == 0 && u.Active != 0;
}

int NumberDeployList() {
    DeployRowsLeft = static_cast<uint8_t>(CountWaiting());
    // Numbers are given only when no waiting unit has one yet, so a repeated call midway keeps the
    // old rows.
    bool fresh = true;
    for (uint16_t id = FirstPlayerUnitId; id <= LastListSlot(); ++id) {
        if (IsWaitingForDeployment(id) && Unit(id).Y2 > 0) fresh = false;
    }
    int n = 0;
    for (uint16_t id = FirstPlayerUnitId; id <= LastListSlot(); ++id) {
        UnitRecord& u = Unit(id);
        if (!IsWaitingForDeployment(id)) continue;
        ++n;
        if (fresh) u.Y2 = static_cast<uint8_t>(n);
        u.Variant = 1;
    }
    int rows = 0;
    while (DeployListUnit(rows + 1) != 0)
        ++rows;
    return rows;
}

// Placed and returned units keep Variant 1 and still count, so rows do not shift: with three
// listed and the first placed, row 2 still finds the second unit.
uint16_t DeployListUnit(int row) {
    if (row < 1) return 0;
    int n = 0;
    for (uint16_t id = FirstPlayerUnitId; id <= LastListSlot(); ++id) {
        const UnitRecord& u = Unit(id);
        if (!IsHandPlacedType(u.TIP) || u.Variant != 1) continue;
        if (++n == row) return id;
    }
    return 0;
}

bool ChooseDeployUnit(int row) {
    if (DeploymentActive == 0) return false;
    const uint16_t id = DeployListUnit(row);
    if (id == 0 || !IsWaitingForDeployment(id)) return false;
    DeployUnit = id;
    return true;
}

PlacementResult PlaceDeployUnit(int column, int row) {
    PlacementResult out;
    if (DeploymentActive == 0 || DeployUnit == 0 || !IsWaitingForDeployment(DeployUnit)) return out;
    if (!CanPlaceAirUnit(column, row, 1)) {
        // DeployUnit stays set, so another cell can be tried for the same unit.
        out.result = Placement::Refused;
        MessageCode = 54;
        View().ShowMessageScreen(MessageCode);
        return out;
    }
    const uint16_t id = DeployUnit;
    UnitRecord& u = Unit(id);
    u.X = static_cast<uint8_t>(column);
    u.Y = static_cast<uint8_t>(row);
    // The cell's old value has to be saved before the id overwrites it.
    u.POZADINA = MapGrid[column][row];
    // Port artillery and radars set up this turn cannot act in it; aircraft can.
    if (IsPortDefenceType(u.TIP)) u.Acted = 1;
    MapGrid[column][row] = id;
    View().UpdateMiniMapCells(column, row, column, row);
    View().DrawUnitCell(id);
    out.result = Placement::Placed;
    // Read before Y2 is cleared, so that the caller learns which row was placed.
    out.row = u.Y2;
    u.Y2 = 0;
    DeployUnit = 0;
    if (DeployRowsLeft > 0) --DeployRowsLeft;
    FinishIfNoneLeft(&out);
    return out;
}

bool ReturnWaitingUnit(uint16_t id) {
    if (DeploymentActive == 0 || !IsWaitingForDeployment(id)) return false;
    UnitRecord& u = Unit(id);
    ProductionPoints += UnitTypes[u.TIP].Price;
    u.Active = 0;
    u.Y2 = 0;
    if (DeployUnit == id) DeployUnit = 0;
    if (DeployRowsLeft > 0) --DeployRowsLeft;
    FinishIfNoneLeft(nullptr);
    return true;
}

int ReturnUnplaceableUnits() {
    if (DeploymentActive == 0 || HasAirUnitSite()) return 0;
    int n = 0;
    // Returning the last waiting unit ends the deployment, which also stops this loop.
    for (uint16_t id = FirstPlayerUnitId; id <= LastListSlot() && DeploymentActive != 0; ++id) {
        if (ReturnWaitingUnit(id)) ++n;
    }
    return n;
}

void AnnounceEndOfDeployment() {
    MessageCode = 51;
    View().ShowMessageScreen(MessageCode);
}

void AnnounceDeployment() {
    MessageCode = 52;
    View().ShowMessageScreen(MessageCode);
}

void EndDeployment() {
    DeploymentActive = 0;
    DeployUnit = 0;
    DeployRowsLeft = 0;
    View().SetHqEnabled(true);
    for (uint16_t id = FirstPlayerUnitId; id <= LastListSlot(); ++id) {
        UnitRecord& u = Unit(id);
        if (!IsHandPlacedType(u.TIP)) continue;
        // Cleared for placed units as well, so that the next NumberDeployList starts from fresh
        // numbers.
        u.Y2 = 0;
        u.Variant = 0;
    }
}

}  // namespace rules
