/*
 * Puts port artillery and radars on land cells around the computer's ports. PlaceEnemyPortDefences
 * decides how many each port gets, asks FindRandomCellNear for a free cell and hands it to
 * SpawnUnitAt, which fills the unit slot and writes the id into the map. That map write is what
 * keeps the next search off the same cell, so each defence must be spawned before the next cell is
 * drawn.
 */
#include "state/port_defences.h"

#include <algorithm>
#include <vector>

#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/random.h"
#include "state/unit_types.h"

void SpawnUnitAt(std::uint16_t id, std::uint8_t type, MapCell cell) {
    UnitRecord& u = Units[id];
    const UnitTypeRecord& t = UnitTypes[type];
    u.Active = 1;
    u.TIP = type;
    u.Speed = 0;
    u.Heading = 0;
    u.RadarRange = t.RadarRange;
    u.oklop = t.Armor;
    u.PALJBA = t.Fire;
    u.Acted = 0;
    u.X = static_cast<std::uint8_t>(cell.X);
    u.Y = static_cast<std::uint8_t>(cell.Y);
    u.Selected = 0;
    u.BMP = t.PictureGroup;
    u.VID = id <= EnemyUnitBase ? 1 : 0;  // a computer defence starts hidden
    u.X2 = 0;
    u.Y2 = 0;
    u.spare26 = 0;
    u.spare27 = 0;
    // The map value goes into POZADINA before the id overwrites it; the other way round the unit
    // would record itself as its own background.
    u.POZADINA = MapGrid[cell.X][cell.Y];
    MapGrid[cell.X][cell.Y] = id;
}

MapCell FindRandomCellNear(std::uint8_t x, std::uint8_t y, std::uint8_t radius) {
    // The squares of smaller radius are visited again for every larger one, so a cell at distance d
    // is listed radius - d + 1 times.
    std::vector<MapCell> candidates;
    for (long r = 1; r <= radius; ++r) {
        for (long dx = -r; dx <= r; ++dx) {
            for (long dy = -r; dy <= r; ++dy) {
                const long cx = x + dx;
                const long cy = y + dy;
                if (cx < 1 || cy < 1 || cx > MapWidth || cy > MapHeight) continue;
                const std::uint16_t value = MapGrid[cx][cy];
                if (value == 0 || value >= PlayerUnitBase) continue;
                if (DecodeMapValue(value).Land != 1) continue;
                candidates.push_back({static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cy)});
            }
        }
    }
    Randomize();
    // An empty list must not reach the index below: Random(0) returns 0, which would read past the
    // empty vector.
    if (candidates.empty()) return {};
    return candidates[static_cast<std::size_t>(Random(static_cast<std::int32_t>(candidates.size())))];
}

void PlaceEnemyPortDefences(std::uint16_t value, std::uint16_t kinds) {
    if (value == 0 || PortList[0].X == 0) return;
    // Kinds above 4 would draw type codes past the radars (112, ...), which hold no unit type.
    const std::int32_t drawKinds = std::min<std::int32_t>(kinds, 4);
    const int base = EnemyUnitCount;
    int added = 0;
    bool bandFull = false;
    for (int p = 1; p <= PortList[0].X && !bandFull; ++p) {
        const PortRecord port = PortList[p];
        if (port.Owner != 2) continue;
        // A value of 250 gives two defences, and a third when the draw from 0..100 is 50 or less.
        int n = value / 100;
        const int r = value % 100;
        Randomize();
        if (Random(101) <= r) ++n;
        for (int i = 0; i < n; ++i) {
            const auto type = static_cast<std::uint8_t>(100 + 3 * Random(drawKinds));
            // A defence that finds no cell leaves added alone, so the next one reuses this id and
            // the computer's slots stay contiguous.
            const long id = EnemyUnitBase + base + added + 1;
            if (id > LastEnemyUnitId) {
                bandFull = true;
                break;
            }
            const MapCell cell = FindRandomCellNear(port.X, port.Y, 3);
            if (cell.X > 0) {
                ++added;
                SpawnUnitAt(static_cast<std::uint16_t>(id), type, cell);
            }
        }
    }
    EnemyUnitCount = static_cast<std::uint8_t>(EnemyUnitCount + added);
}
