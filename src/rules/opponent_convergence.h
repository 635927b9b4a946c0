// The computer opponent closing in on the player units it has seen: every computer unit that can reach
// a seen unit this turn takes a free cell near it, aircraft first, then ships, then the rest, and acts
// from there at once.
#pragma once

#include <cstdint>

namespace rules {

// Sends every computer unit that can reach the player unit `target` this turn to a cell near it.
void ConvergeOnUnit(std::uint16_t target);
// The rounded distance from the unit to the cell when the unit can reach it this turn, else 0.
int ReachDistance(std::uint16_t id, int x, int y);

struct ApproachCell {
    int column = 0;
    int row = 0;
    bool found() const { return column != 0; }
};
// The approach cell for the unit around the target cell; (0, 0) when there is none.
ApproachCell FindApproachCell(std::uint16_t id, int x, int y);
// How many rings of cells around a target a unit of this type searches (0..5).
int ApproachRings(int type);

}  // namespace rules
