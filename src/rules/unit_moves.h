// Unit moves: the one action routine of every unit of either side, from the ordered destination to the
// step target, the route walked cell by cell, and everything that follows a move (scan and fire, port
// capture, convoy arrival, the mission check and the choice of the next unit).
#pragma once

#include <cstdint>

namespace rules {

// The whole action of one unit; its order is in X2, Y2 (X2, Y2 = X, Y: stand and scan). id 0 and units
// that are not on the map do nothing.
void ExecuteUnitMove(uint16_t id);

// Replaces X2, Y2 by this turn's step target inside the unit's reach (0, 0 when there is none).
void PlanMoveStep(uint16_t id);

struct ReachableCell {
    int column = 0;
    int row = 0;
    int ring = 0;
};
// The reachable cell nearest the aim that PlanMoveStep takes; ReachGrid must hold the unit's reach.
ReachableCell FindNearestReachableCell(uint16_t id, int aimX, int aimY);

// Moves one cell of a unit (the head, or the second cell of a two-cell ship) by one step.
void MoveUnitOneStep(uint16_t id, int oldX, int oldY, int newX, int newY, int heading, bool secondCell);

}  // namespace rules
