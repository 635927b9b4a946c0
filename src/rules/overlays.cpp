/*
 * Keeps the map in step with the two cells beside a diagonal ship, where corners of its picture
 * lie. The heading gives those cells and their pieces, and both the hit test and the update work
 * from that one table. An update changes two records together: the piece codes packed in
 * OverlayGrid, and the count in the last digit of the cell's terrain value. It then redraws the
 * cell.
 */
#include "rules/overlays.h"

#include "rules/battle_view.h"
#include "rules/rules_common.h"

namespace rules {
namespace {

struct SideCell {
    int dx, dy, piece;
};

// The two side cells of a diagonal ship, by its heading, as offsets from the head with the piece that
// lies in each (1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left).
bool SideCellsOf(int heading, SideCell (&cells)[2]) {
    // With the head at (10, 10), heading 1 gives (9, 10) with piece 2 and (10, 9) with piece 4.
    // Other headings return false and leave the array unset, so callers must test the result
    // first.
    switch (heading) {
        case 1:
            cells[0] = {-1, 0, 2};
            cells[1] = {0, -1, 4};
            return true;
        case 3:
            cells[0] = {0, -1, 3};
            cells[1] = {1, 0, 1};
            return true;
        case 5:
            cells[0] = {0, 1, 2};
            cells[1] = {1, 0, 4};
            return true;
        case 7:
            cells[0] = {-1, 0, 3};
            cells[1] = {0, 1, 1};
            return true;
        default:
            return false;
    }
}

}  // namespace

bool IsSideCellOf(uint16_t id, int x, int y) {
    const UnitRecord& ship = Unit(id);
    SideCell cells[2];
    if (!IsTwoCellType(ship.TIP) || !SideCellsOf(ship.Heading, cells)) return false;
    for (const SideCell& side : cells)
        if (ship.X + side.dx == x && ship.Y + side.dy == y) return true;
    return false;
}

// The cells come from the ship's current position and heading, so erase before changing either,
// and draw afterwards.
void UpdateDiagonalOverlays(uint16_t id, bool erase) {
    const UnitRecord& ship = Unit(id);
    SideCell cells[2];
    if (!SideCellsOf(ship.Heading, cells)) return;
    for (const SideCell& side : cells) {
        const int c = ship.X + side.dx;
        const int r = ship.Y + side.dy;
        // A side cell beyond the map edge has no corner to carry.
        if (!OnMap(c, r)) continue;
        const uint16_t cellValue = MapGrid[c][r];
        const bool unitThere = cellValue >= PlayerUnitBase;
        // Under a unit the grid holds the unit's id, so the terrain value with its count is taken
        // from that unit's POZADINA.
        int v = unitThere ? Unit(cellValue).POZADINA : cellValue;
        const uint16_t overlay = OverlayGrid[c][r];
        int slot1 = overlay / 100;
        int slot2 = overlay % 100;
        DecodeOverlayCell(c, r);
        const OverlaySlot s1 = OverlayCellInfo[1];
        const OverlaySlot s2 = OverlayCellInfo[2];
        if (erase) {
            // A lone piece is cleared without comparing its number; only when both slots are
            // filled does the piece decide.
            if (slot1 != 0 && slot2 == 0) {
                slot1 = 0;
            } else if (slot1 == 0 && slot2 != 0) {
                slot2 = 0;
            } else if (slot1 != 0 && slot2 != 0) {
                if (s1.Piece == side.piece) slot1 = 0;
                if (s2.Piece == side.piece) slot2 = 0;
            }
            OverlayGrid[c][r] = static_cast<uint16_t>(slot1 * 100 + slot2);
            // The count never goes below zero: a lower digit would borrow from the sight digit.
            if (v % 10 > 0) v -= 1;
        } else {
            int slot = slot1 == 0 ? 1 : 2;
            int delta = 0;
            // Drawing a piece already present overwrites its slot, and delta cancels the increment
            // so it isn't counted twice.
            if (slot1 != 0 && s1.Piece == side.piece) {
                slot = 1;
                delta = -1;
            } else if (slot2 != 0 && s2.Piece == side.piece) {
                slot = 2;
                delta = -1;
            }
            const bool enemy = !IsPlayerUnit(id);
            // An enemy with Variant 2, piece 3 and VID 1 gives (2 + 5) * 10 + 3 + 4 = 77, stored
            // as 7700 in an empty cell's first slot.
            const int value = (ship.Variant + (enemy ? 5 : 0)) * 10 + side.piece + (ship.VID == 1 ? 4 : 0);
            if (slot == 1) {
                slot1 = value;
            } else {
                slot2 = value;
            }
            OverlayGrid[c][r] = static_cast<uint16_t>(slot1 * 100 + slot2);
            // Two slots hold at most two pieces, so the digit stays within 0..9.
            if (v % 10 + 1 + delta <= 9) v += 1 + delta;
        }
        if (unitThere) {
            Unit(cellValue).POZADINA = static_cast<uint16_t>(v);
            View().DrawUnitCell(cellValue);
        } else {
            MapGrid[c][r] = static_cast<uint16_t>(v);
            View().DrawTerrainCell(static_cast<uint16_t>(v), c, r);
        }
    }
}

// Both bounds are inclusive: ScrollX 10 with ViewRows 5 accepts columns 10 to 15.
bool IsCellInView(int column, int row) {
    return column >= ScrollX && column <= ScrollX + ViewRows && row >= ScrollY &&
           row <= ScrollY + ViewColumns;
}

}  // namespace rules
