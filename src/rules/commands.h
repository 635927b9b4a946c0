// The orders the battle screen gives the rules. Each checks that the order may be given now and returns
// whether it was carried out; while fire mode waits for the player's shot only FireOrder is taken.
#pragma once

#include <cstdint>

namespace rules {

// Fire mode: the rules wait inside a scan for the player's shot.
bool IsFireModeActive();
// The right click on a reach-marked cell: the selected unit moves there (or as far as it gets).
bool OrderMove(int column, int row);
// STAND: the selected unit stays, scans and counts as having acted.
bool OrderStand();
// The fire click on cell value v (a visible computer unit or object in range of the waiting unit).
bool FireOrder(uint16_t v);
// REPAIR: the selected unit repairs instead of moving.
bool OrderRepair();
// The right click while a group is selected (GroupMode 1): the group moves toward the cell.
bool OrderGroupMove(int column, int row);

}  // namespace rules
