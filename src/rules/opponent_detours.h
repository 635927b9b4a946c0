// A computer ship whose waypoint lies behind land can end up going back and forth between a few cells
// on its side of the land, turn after turn, for the whole battle. One that comes back to a cell it
// stood on after one of its last moves, twice in a row, gives that waypoint up the way the patrol
// gives up one it has reached: a lane end for the other end, a zone centre for the zone itself, a
// port it cannot reach for a sector of its zone.
#pragma once

#include <cstdint>

namespace rules {

// Records where the ship stands after a move towards its waypoint that started at (fromX, fromY) and
// gives the waypoint up when the ship is circling.
void NoteWaypointMove(std::uint16_t id, int fromX, int fromY);
// What a circling ship does instead of heading on for its waypoint.
void GiveUpWaypoint(std::uint16_t id);

}  // namespace rules
