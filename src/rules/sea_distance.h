// Distances by sea: how many steps a ship needs from a cell to a destination when it may only sail over
// sea cells (eight neighbours, as a move steps). Ships in the way do not count, they move on; port
// artillery and radars do, they stand where they are for good. The computer's ships use the distances
// to find their way round land (see PlanMoveStep): a move step sees only the cells of one turn's reach,
// the distance sees the whole map.
//
// The distances to one destination are worked out once over the whole map and kept for the battle; a
// few dozen fields serve every waypoint of a phase. They follow the land and the port defences only,
// which change during a battle only when a defence is placed or destroyed, so they are dropped when a
// new battle begins and whenever the sea they were worked out on is no longer the map's.
#pragma once

#include <cstdint>

namespace rules {

// No way by sea from the cell to the destination (another sea, or land).
inline constexpr int kNoSeaWay = 0xFFFF;

// The distances by sea to one destination. A destination on land counts from the sea cells nearest it
// (a ring around it), each as far as the ring is from the destination.
class SeaDistances {
  public:
    // Steps by sea from (x, y); kNoSeaWay when there is none or the cell is off the map.
    int From(int x, int y) const;

  private:
    friend SeaDistances SeaDistancesTo(int toX, int toY);
    const std::uint16_t* steps_ = nullptr;  // none: no distances (a destination off the map)
};
// The distances to (toX, toY), worked out now or kept from before. They hold until the next call.
SeaDistances SeaDistancesTo(int toX, int toY);
// Steps by sea from (x, y) to (toX, toY).
int SeaDistance(int x, int y, int toX, int toY);

// Keeps the distances worked out so far when the map's land is the one they were worked out on, and
// drops them otherwise. The computer's phase asks this once at its start.
void CheckSeaDistancesAgainstMap();
// Drops every distance kept (a new battle).
void ForgetSeaDistances();

}  // namespace rules
