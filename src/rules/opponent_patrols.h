// The computer opponent's patrols and changes of zone: the arrival at a lane, the turns at the lane
// ends, the decision to leave a zone, the choice of the next zone and the move to a zone's centre.
#pragma once

#include <cstdint>

namespace rules {

// State 1 -> 2 once the ship has reached its lane.
void CheckLaneReached(std::uint16_t id);
// Turns the ship at the ends of its lane and counts the legs.
void PatrolLane(std::uint16_t id);
// Negative values become 0.
int ClampToZero(int value);
// Whether the unit's group leaves its zone this turn.
bool WantsZoneChange(std::uint16_t id);
// Whether some zone linked to the group's zone has room for the unit's group.
bool LinkedZoneHasRoom(std::uint16_t id);
// Picks the next zone of the unit's group (or keeps it in its zone).
void ChooseNewZone(std::uint16_t id);
// Sends the active ships of group g to the centre of the group's zone (state 10).
void SendGroupToZoneCentre(std::uint8_t g);
// State 10 -> 11 (or 12 when the zone's port is the player's) once the ship has reached its zone.
void CheckZoneReached(std::uint16_t id);

// The number of groups 1..EnemyGroupCount working in zone z.
int GroupsInZone(int zone);

}  // namespace rules
