// Unit creation: every unit of either side, bought or listed in the starting forces, comes into being
// through CreateUnit, which fills its record from its type and the technology levels, counts a
// computer unit's price into EnemyForceValue, puts a new ship at its side's edge of the map and names
// it. Aircraft, port artillery and radars are created off the map.
#pragma once

#include <cstdint>

// The side group 1..4 whose edge zone a nation enters by: nations 1..4 themselves, 5 -> 1, 6 and 7 -> 3,
// 8 -> 2; 0 (no side group) for any other value.
std::uint8_t NationSideGroup(std::uint8_t nation);

// Creates unit `id` of type `type` in group `group` (the starting-forces base, 0 for a purchase).
// When the ship finds no free cell at its side's edge, or its name cannot be drawn, SetupError (or the
// name file's error) is raised and the unit's record, its map cells and EnemyForceValue are as before.
void CreateUnit(std::uint16_t id, std::uint8_t type, std::uint8_t group);

// Puts a new ship on a free sea cell of its side's edge zone; SetupError when the edge is full.
void PlaceNewUnit(std::uint16_t id);

// Writes one unit cell onto the map at (x, y) with `heading`; `zone` is not used.
void PutUnitOnMap(std::uint16_t id, long x, long y, std::uint8_t zone, std::uint8_t heading);

// A cell a ship may take: on the loaded map, holding no unit, and sea (not land or shore).
bool IsFreeSeaCell(long x, long y);

// Types that stand on two cells (head and second cell id + 100).
inline bool IsTwoCellType(std::uint8_t type) {
    return type >= 50 && type <= 79;
}
inline bool IsAircraftType(std::uint8_t type) {
    return type >= 80 && type <= 89;
}
inline bool IsPortDefenceType(std::uint8_t type) {
    return type >= 100 && type <= 109;
}
