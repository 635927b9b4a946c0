// The computer's port defences: at the start of a new game each computer port gets port artillery
// (and, with a wide enough choice of kinds, radars) on land cells close to it.
#pragma once

#include <cstdint>

struct MapCell {
    std::int32_t X = 0;  // (0, 0): no cell
    std::int32_t Y = 0;
    bool operator==(const MapCell&) const = default;
};

// Places the defences of every computer port (value div 100 per port, one more with a chance of
// value mod 100 in 101; types 100, 103, 106, 109 for kinds 0..4) and raises EnemyUnitCount by the
// number placed. Defences take the computer slots after its forces; when the computer's id band
// (60201..60299) is full, the remaining defences are not placed.
void PlaceEnemyPortDefences(std::uint16_t value, std::uint16_t kinds);

// Makes the record of `id` a live, stationary unit of `type` at `cell` and writes the id into MapGrid.
void SpawnUnitAt(std::uint16_t id, std::uint8_t type, MapCell cell);

// A random land or shore cell within `radius` of (x, y) that holds no unit and is not an object or
// port cell; nearer cells are more likely. (0, 0) when there is none.
MapCell FindRandomCellNear(std::uint8_t x, std::uint8_t y, std::uint8_t radius);
