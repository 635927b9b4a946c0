// Unit placement at the start of a new game, after the starting forces stand at their sides' edges:
// fixed cells for named player ships, computer groups into the tactical zones and to the computer's
// ports, and both sides' aircraft next to their own ports. Every random search is bounded: when a
// side's units cannot be placed, SetupError names the scenario and the side.
#pragma once

#include <cstdint>

// The range of unit types a zone type-range code selects (0 none; 1..100 the code; 101..200 code - 100
// .. code - 91; 210 the types 10..49; any other code itself).
struct ZoneTypeRange {
    int First = 0;
    int Last = -1;  // empty when Last < First
    bool Contains(int type) const { return type >= First && type <= Last; }
};
ZoneTypeRange DecodeZoneTypeRange(std::uint8_t code);

void PlaceFixedUnits();
void DeployInZones();
void DeployGroupsAtPorts();
void BerthUnits();

// Steps of the above.
void DeployGroupNearBase(std::uint8_t group);
void PlaceUnit(std::uint16_t id, long x, long y);
void BerthAircraft(std::uint16_t id, std::uint8_t ordinal);
void PutAircraftOnCell(std::uint16_t id, long x, long y);
