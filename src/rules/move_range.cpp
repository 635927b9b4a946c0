/*
 * Finds the cells a unit can enter within its speed by growing rings of neighbours from where it
 * stands, one step in eight directions per round. The same flood has two outputs: it adds reach
 * marks to the map and redraws the cells, or it sets ones in ReachGrid at offsets from the unit.
 * The record of a reached cell also keeps the flood from entering it twice. ClearMoveRange finds
 * the marks again from the unit's cell and speed, so it has to run before either changes.
 */
#include "rules/move_range.h"

#include <algorithm>
#include <array>

#include "rules/battle_view.h"
#include "rules/rules_common.h"

namespace rules {
namespace {

struct Cell {
    int x, y;
};

// A ring of a flood holds at most 8 x 10 cells.
struct Frontier {
    std::array<Cell, 400> cells;
    int count = 0;
};

// Which corner piece of the cell a diagonal step leaves through: (-1,-1) the top-left piece 1, (+1,-1)
// piece 2, (+1,+1) piece 3, (-1,+1) piece 4.
int LeavingPiece(int dx, int dy) {
    if (dx < 0 && dy < 0) return 1;
    if (dx > 0 && dy < 0) return 2;
    if (dx > 0 && dy > 0) return 3;
    return 4;
}

// The planning flood enters only values below the unit band. The display flood also passes the
// 60091 to 60099 band and enemy units whose VID is 0, and marks the value stored under them.
bool AdmitsValue(uint16_t v, bool tableOnly) {
    if (v < PlayerUnitBase) return true;
    if (InBand(v, 60091, 60099)) return !tableOnly;
    if (v > EnemyUnitBase) return !tableOnly && Unit(v).VID == 0;
    return false;  // player units and their second cells
}

void ExpandMoveRangeCell(const UnitRecord& u, bool tableOnly, const Cell& from, Frontier& next) {
    const bool aircraft = IsAircraftType(u.TIP);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const int nx = from.x + dx;
            const int ny = from.y + dy;
            if (!OnMap(nx, ny)) continue;
            const uint16_t v = MapGrid[nx][ny];
            if (!AdmitsValue(v, tableOnly)) continue;
            if (tableOnly && ReachGrid[nx - u.X][ny - u.Y] != 0) continue;
            // A unit's cell is judged by what lies under it.
            const uint16_t under = v >= PlayerUnitBase ? Unit(v).POZADINA : v;
            // A mark already present counts as visited, so marks left over from another range
            // would hold this flood back.
            if (!tableOnly && HasReachMark(under)) continue;
            if (IsLandValue(under) && !aircraft) continue;
            // Only the cell being left is looked up, in both of its overlay slots. A step by
            // (1,-1) is stopped by piece 2 there; planning counts hidden pieces too, the display
            // does not.
            if (dx != 0 && dy != 0 && OverlayGrid[from.x][from.y] != 0) {
                DecodeOverlayCell(from.x, from.y);
                const int piece = LeavingPiece(dx, dy);
                bool blocked = false;
                for (int s = 1; s <= 2; ++s) {
                    const OverlaySlot& slot = OverlayCellInfo[s];
                    if (slot.Raw != 0 && slot.Piece == piece && (tableOnly || slot.Hidden == 0))
                        blocked = true;
                }
                if (blocked) continue;
            }
            next.cells[static_cast<std::size_t>(next.count++)] = {nx, ny};
            if (tableOnly) {
                ReachGrid[nx - u.X][ny - u.Y] = 1;
                continue;
            }
            // Adding 50 turns 12304 into 12354, which HasReachMark recognises by the tens digit 5.
            const auto marked = static_cast<uint16_t>(under + 50);  // an unmarked tens digit is 0..4
            if (v >= PlayerUnitBase) {
                Unit(v).POZADINA = marked;
                View().DrawUnitCell(v);
            } else {
                MapGrid[nx][ny] = marked;
                View().DrawTerrainCell(marked, nx, ny);
            }
        }
    }
}

}  // namespace

// The cap keeps the offsets inside ReachGrid: with Speed 14 the flood runs 10 steps and ends at
// most 10 cells away.
int ReachOf(uint16_t id) {
    return std::min<int>(Unit(id).Speed, MaxReach);
}

void ShowMoveRange(uint16_t id, bool show) {
    if (show) {
        FloodMoveRange(id, false);
    } else {
        ClearMoveRange(id);
    }
}

void FloodMoveRange(uint16_t id, bool tableOnly) {
    const UnitRecord& u = Unit(id);
    const int speed = ReachOf(id);
    if (speed == 0 || u.X == 0 || u.Y == 0) return;
    // The table is emptied in display mode too, so an earlier planning result does not survive the
    // call.
    for (auto& column : ReachGrid)
        column.Fill(0);
    static Frontier rings[2];
    int last = 0;
    rings[last].count = 0;
    rings[last].cells[0] = {u.X, u.Y};
    rings[last].count = 1;
    for (int step = 0; step < speed; ++step) {
        Frontier& next = rings[1 - last];
        next.count = 0;
        for (int i = 0; i < rings[last].count; ++i) {
            ExpandMoveRangeCell(u, tableOnly, rings[last].cells[static_cast<std::size_t>(i)], next);
        }
        last = 1 - last;
    }
}

void ClearMoveRange(uint16_t id) {
    const UnitRecord& u = Unit(id);
    if (u.X == 0 || u.Y == 0) return;
    const int s = ReachOf(id);
    for (int dx = -s; dx <= s; ++dx) {
        for (int dy = -s; dy <= s; ++dy) {
            const int x = u.X + dx;
            const int y = u.Y + dy;
            if (!OnMap(x, y)) continue;
            const uint16_t v = MapGrid[x][y];
            const CellInfo info = DecodeMapCell(x, y);
            if (info.ReachMark != 1) continue;
            const auto unmarked =
                static_cast<uint16_t>(info.Code * 100 + info.SightState * 10 + info.CornerCount);
            // Player units fall through both branches, because the flood never marks the value
            // under them.
            if (v < PlayerUnitBase) {
                MapGrid[x][y] = unmarked;
                View().DrawTerrainCell(unmarked, x, y);
            } else if (v > EnemyUnitBase || InBand(v, 60091, 60099)) {
                Unit(v).POZADINA = unmarked;
                View().DrawUnitCell(v);
            }
        }
    }
}

}  // namespace rules
