// The computer opponent's sector and lane assignment: a group takes a free sector of its zone that fits
// it, each of its ships a lane of that sector, and the ships sail for the far ends of their lanes.
#pragma once

#include <cstdint>
#include <string>

#include "state/game_state.h"

namespace rules {

// The group numbered g (1..20), or nullptr for any other number.
EnemyGroupRecord* FindGroup(int g);
// The group of a computer unit (its GRUPA), or nullptr.
EnemyGroupRecord* GroupOfUnit(std::uint16_t id);
// The zone a group works in: its Zone, or when that is 0 the ZONA of the ship in its first slot.
int ZoneOfGroup(int g);
// Whether slot `slot` of the group holds a unit id of the computer's table.
bool SlotHoldsUnit(const EnemyGroupRecord& group, int slot);

// Gives group g a free fitting sector of its zone and its ships their lanes, or puts the group on hold
// (STANJE 20) when its zone has none.
void AssignSectorToGroup(std::uint8_t g);
// The lane step of AssignSectorToGroup.
void AssignLanesInGroup(std::uint8_t g);
// Sends every ship of group g towards the far end of its lane in the group's sector.
void SendGroupToLanes(std::uint8_t g);

// Frees every sector that group g occupies, in whatever zone it lies, and clears the group's Sector.
void ReleaseGroupSector(std::uint8_t g);
// Whether a ship of the group is still in play.
bool GroupHasShipAfloat(const EnemyGroupRecord& group);
// Frees the sectors still marked with a group that has no ship afloat or names no group at all.
void FreeSectorsOfEmptiedGroups();
// Whether group g occupies sector s of its zone (the sector exists and is marked with g).
bool GroupHoldsSector(int g, int s);

// The development build shows the opponent's debug notes in a message box; the release build none.
void OpponentDebugMessage(const std::string& text);

}  // namespace rules
