/*
 * Drives computer units towards one target in three passes by type. After each action the search
 * starts again from the first enemy slot, so the next unit is judged on the map as the last action
 * left it. A unit qualifies when ReachDistance puts the target within speed plus radar range and
 * FindApproachCell offers a cell within speed alone; that cell becomes its waypoint for
 * ExecuteUnitMove. The work ends early when the target is gone or the battle stops.
 */
#include "rules/opponent_convergence.h"

#include <cmath>

#include "rules/opponent_observer.h"
#include "rules/rules_common.h"
#include "rules/unit_moves.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/unit_types.h"

namespace rules {

namespace {

// The last SpiralOffsets entry of each ring (entry 1, the centre, is never tried).
constexpr int kRingEnd[6] = {1, 5, 9, 13, 21, 37};

struct TypeRings {
    int first, last, rings;
};

// Big ships keep further off than small ones. Types the table leaves open: the other escorts search
// one ring like the listed ones, the other aircraft two like the fighters; transporters, auxiliaries,
// port artillery and radars never close in.
constexpr TypeRings kRings[] = {
    {10, 19, 2}, {20, 39, 1}, {40, 49, 2}, {50, 59, 3}, {60, 69, 4}, {70, 79, 5}, {80, 85, 2}, {86, 89, 3},
};

bool InPass(int pass, int type) {
    switch (pass) {
        case 1:
            return IsAircraftType(type);
        case 2:
            return InBand(type, 10, 79);
        default:
            return !IsAircraftType(type) && !InBand(type, 10, 79);
    }
}

bool TargetStands(std::uint16_t target) {
    return Units[target].X != 0 && Units[target].Active != 0;
}

// The cell is filled in only after the cheaper tests pass, so its value counts only when the
// result is true.
bool Qualifies(std::uint16_t id, int pass, std::uint16_t target, ApproachCell& cell) {
    const UnitRecord& u = Units[id];
    if (!InPass(pass, u.TIP) || u.STANJE == StateToZonePort || !IsOnMap(u) || u.Acted != 0) return false;
    const UnitRecord& t = Units[target];
    if (ReachDistance(id, t.X, t.Y) == 0) return false;
    cell = FindApproachCell(id, t.X, t.Y);
    return cell.found();
}

}  // namespace

int ApproachRings(int type) {
    for (const TypeRings& r : kRings) {
        if (type >= r.first && type <= r.last) return r.rings;
    }
    // With 0 rings kRingEnd gives 1, so the search from entry 2 does not run and no cell is found.
    return 0;
}

int ReachDistance(std::uint16_t id, int x, int y) {
    const UnitRecord& u = Units[id];
    const int dx = u.X - x;
    const int dy = u.Y - y;
    const int d = static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
    // An offset of (3,4) gives 5, accepted when speed and radar range add up to 6 or more. A unit
    // on the cell itself also gets 0.
    return u.Speed + u.RadarRange >= d + 1 ? d : 0;
}

ApproachCell FindApproachCell(std::uint16_t id, int x, int y) {
    const UnitRecord& u = Units[id];
    const int rings = ApproachRings(u.TIP);
    const bool aircraft = IsAircraftType(u.TIP);
    // The first cell that passes wins, so the order of SpiralOffsets sets the preference. Three
    // rings try entries 2 to 13.
    for (int entry = 2; entry <= kRingEnd[rings]; ++entry) {
        const int cx = x + SpiralOffsets[entry].dx;
        const int cy = y + SpiralOffsets[entry].dy;
        if (!OnMap(cx, cy) || MapGrid[cx][cy] >= PlayerUnitBase) continue;
        if (!aircraft && DecodeMapCell(cx, cy).Land != 0) continue;
        const int dx = cx - u.X;
        const int dy = cy - u.Y;
        // Comparing squares avoids rounding: with Speed 5 an offset of (3,4) passes, 25 against
        // 25, and (3,5) fails with 34.
        if (dx * dx + dy * dy > u.Speed * u.Speed) continue;
        return ApproachCell{cx, cy};
    }
    return ApproachCell{};
}

void ConvergeOnUnit(std::uint16_t target) {
    if (target < FirstUnitId || target > LastUnitId || !TargetStands(target)) return;
    for (int pass = 1; pass <= 3; ++pass) {
        bool moved = true;
        while (moved) {
            moved = false;
            for (std::uint16_t id = FirstEnemyUnitId; id <= LastEnemySlot(); ++id) {
                // Once the target is gone nobody aims at the cell it stood on.
                if (!TargetStands(target) || BattleStopped()) return;
                ApproachCell cell;
                if (!Qualifies(id, pass, target, cell)) continue;
                UnitRecord& u = Units[id];
                u.X2 = static_cast<std::uint8_t>(cell.column);
                u.Y2 = static_cast<std::uint8_t>(cell.row);
                if (IsAircraftType(u.TIP)) {
                    u.X3 = static_cast<std::uint8_t>(cell.column);
                    u.Y3 = static_cast<std::uint16_t>(cell.row);
                }
                ExecuteUnitMove(id);
                NotifyEnemyAction(id);
                // The restart relies on Qualifies turning down a unit that has acted; otherwise
                // the same unit would be picked again and the loop would not end.
                moved = true;
                break;
            }
        }
        if (!TargetStands(target)) return;
    }
}

}  // namespace rules
