// What the player's clicks on the map do to the game: selecting an own unit, dissolving a group, forming
// a group from a rectangle of cells, and starting or resuming a battle. The battle screen turns pixels
// into cells and calls these; the tests' game driver calls the same ones.
#pragma once

#include <cstdint>

namespace rules {

// The own unit a map value stands for (a second cell gives its head), 0 for anything else. Hostile
// objects (60091..60099) are never the player's, whatever band their ids share.
uint16_t OwnUnitOfValue(uint16_t v);

// The left click on a map cell in order mode: selects the own unit there (dissolving a group first).
// False, with nothing changed, when the cell holds no own unit or no order may be given now.
bool SelectClickedUnit(int column, int row);
// Every member of the selected group loses its selection mark; the group is gone.
void DissolveGroup();
// The left click that starts a rubber band: the selection and any group are dropped.
bool BeginRubberBand();
// The release of a rubber band over the cells (c1, r1)-(c2, r2) of the tactical view: the own ships
// inside that have not acted (no aircraft, at most 49) form a group, drawn in the group list. With
// none inside, the marks are cleared and the next own unit is selected. Returns the group's size.
int FormGroupFromCells(int c1, int r1, int c2, int r2);

// The battle-start work of the battle screen's activation (a fresh battle before its first turn, or a
// game just loaded): the group, the computer's sectors and lanes, the order flags, the sight masks, the
// corner pieces of diagonal ships a saved game lacks, and the first player phase.
void StartBattle();
// Whether the battle screen's activation has a battle to start: before the first turn, or after a game
// was loaded (the loaded game's NeedBattleInit). Later activations leave the battle as it is.
bool BattleAwaitsStart();

}  // namespace rules
