// Bought aircraft, port artillery and radars wait off the map until the player places them by hand on
// land near an own port. These routines keep the waiting list; the battle screen draws it.
#pragma once

#include <cstdint>

namespace rules {

// A unit waits when it is an aircraft, port artillery or radar that is in play but not on the map.
bool IsWaitingForDeployment(uint16_t id);
// Numbers the waiting units 1.. in slot order the first time (their Y2 holds the row), marks them as
// listed and counts them into DeployRowsLeft. Returns the number of rows listed, placed ones included.
int NumberDeployList();
// The listed unit of row `row` (1-based) in slot order, placed or not; 0 when there is none.
uint16_t DeployListUnit(int row);
// The click on a row of the list: chooses its unit when it still waits.
bool ChooseDeployUnit(int row);

enum class Placement { Placed, Refused, NothingChosen };
struct PlacementResult {
    Placement result = Placement::NothingChosen;
    int row = 0;            // the list row of the placed unit
    bool finished = false;  // it was the last waiting unit: deployment is over
};
// The left click on a map cell while deploying: the chosen unit stands there when the cell is land near
// an own port; otherwise message 54 is shown and the unit stays in the list.
PlacementResult PlaceDeployUnit(int column, int row);
// A waiting unit that cannot be placed goes back: the unit leaves play and its price is refunded.
// False when the unit was not waiting.
bool ReturnWaitingUnit(uint16_t id);
// Returns every waiting unit when no own port has free land around it, so deployment never locks the
// battle. Returns how many went back.
int ReturnUnplaceableUnits();
// The end of deployment: the list's marks are cleared and HQ is enabled again.
void EndDeployment();
// Message 51 (deployment over) and 52 (how to deploy) on the message screen.
void AnnounceEndOfDeployment();
void AnnounceDeployment();

}  // namespace rules
