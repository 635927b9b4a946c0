#include "rules/map_orders.h"

#include <algorithm>

#include "rules/battle_view.h"
#include "rules/commands.h"
#include "rules/order_scope.h"
#include "rules/overlays.h"
#include "rules/repair.h"
#include "rules/rules_common.h"
#include "rules/turn_cycle.h"
#include "rules/zones.h"

namespace rules {
namespace {

bool MapTakesClicks() {
    return !IsFireModeActive() && !BattleStopped() && DeploymentActive == 0 && EnemyTurnActive == 0;
}

// Slots that are inactive or off the map are passed over, as are ships lying straight, which have
// no corner pieces.
void RestoreCornerPieces(uint16_t first, uint16_t last) {
    for (uint16_t id = first; id <= last; ++id) {
        const UnitRecord& u = Unit(id);
        if (u.Active != 0 && u.X != 0 && IsTwoCellType(u.TIP) && IsDiagonal(u.Heading)) {
            UpdateDiagonalOverlays(id, false);
        }
    }
}

}  // namespace

uint16_t OwnUnitOfValue(uint16_t v) {
    const uint16_t id = HeadId(v);
    return IsPlayerMainUnit(id) ? id : 0;
}

void DissolveGroup() {
    const int n = std::clamp<int>(GroupSelection[0], 0, 49);
    for (int i = 1; i <= n; ++i) {
        const uint16_t id = GroupSelection[i];
        if (id == 0) continue;
        Unit(id).Selected = 0;
        if (Unit(id).X != 0) View().DrawUnitCell(id);
    }
    GroupSelection.Fill(0);
    GroupMode = 0;
}

bool SelectClickedUnit(int column, int row) {
    if (!MapTakesClicks() || !OnMap(column, row)) return false;
    // The cell is checked before the old selection is dropped, so a click on sea or on a computer
    // unit keeps the current selection.
    const uint16_t id = OwnUnitOfValue(MapGrid[column][row]);
    if (id == 0 || !IsOnMap(Unit(id))) return false;
    OrderScope scope;
    if (GroupSelection[0] > 0) {
        DissolveGroup();
    } else {
        DeselectUnit();
    }
    GMARKobj = id;
    UpdateRepairButton(GMARKobj);
    SelectUnitAt(Unit(id).X, Unit(id).Y);
    return true;
}

bool BeginRubberBand() {
    if (!MapTakesClicks()) return false;
    OrderScope scope;
    DeselectUnit();
    if (GroupSelection[0] > 0) DissolveGroup();
    return true;
}

int FormGroupFromCells(int c1, int r1, int c2, int r2) {
    if (!MapTakesClicks()) return 0;
    OrderScope scope;
    // The band covers what the view shows and no more, never cells off the map.
    const int left = std::max(1, std::min(c1, c2));
    const int top = std::max(1, std::min(r1, r2));
    const int right = std::min({std::max(c1, c2), ScrollX + ViewColumns, static_cast<int>(MapWidth)});
    const int bottom = std::min({std::max(r1, r2), ScrollY + ViewRows, static_cast<int>(MapHeight)});
    GroupSelection.Fill(0);
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right && count < 49; ++x) {
            const uint16_t v = MapGrid[x][y];
            // The raw map value is tested without HeadId, so a second cell does not count: a long
            // ship joins only when its head cell lies in the band, and it cannot be listed twice.
            if (!IsPlayerMainUnit(v)) continue;
            UnitRecord& u = Unit(v);
            if (u.Acted != 0 || IsAircraftType(u.TIP) || !IsOnMap(u)) continue;
            ++count;
            GroupSelection[count] = v;
            u.Selected = 1;
            GroupMode = 1;
            View().DrawUnitCell(v);
        }
    }
    if (count > 0) {
        // The size is written last; until then entry 0 stays 0 from the Fill, which is what other
        // code reads as no group.
        GroupSelection[0] = static_cast<uint16_t>(count);
        View().DrawGroupList();
        return count;
    }
    GroupMode = 0;
    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        UnitRecord& u = Unit(id);
        if (u.Active == 0 || u.Selected == 0) continue;
        u.Selected = 0;
        if (u.X != 0) View().DrawUnitCell(id);
    }
    SelectNextUnit();
    return 0;
}

bool BattleAwaitsStart() {
    return GVREME == 0 || NeedBattleInit != 0;
}

void StartBattle() {
    if (!BattleAwaitsStart()) return;
    // A battle of its own: nothing of the last one's session (an ended mission, the sea of its map)
    // carries over. Within the battle the session lives from turn to turn.
    ResetRulesSession();
    OrderScope scope;
    GroupSelection.Fill(0);
    SetupZoneSectors();
    EnemyTurnActive = 0;
    GMARKobj = 0;
    OrderMode = 1;
    View().SetHqEnabled(DeploymentActive == 0);
    GroupMode = 0;
    BlinkEnabled = 1;
    // Without the sight patterns no unit would see, and so none would fire.
    InitRadarMasks();
    if (NeedBattleInit != 0) {
        // A saved game holds no corner pieces; route search needs them before the first move.
        RestoreCornerPieces(FirstPlayerUnitId, LastPlayerSlot());
        RestoreCornerPieces(FirstEnemyUnitId, LastEnemySlot());
        NeedBattleInit = 0;
    }
    StartPlayerTurn();
}

}  // namespace rules
