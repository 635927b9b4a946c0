// Small battles laid out by hand for the rules tests, the headless battles and the benchmarks: a unit
// made from its type, the second cell of a two-cell ship, a port, a zone and a computer group, each
// written straight into the shared state.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "state/game_state.h"
#include "state/unit_types.h"

namespace battle_setup {

// One cell forward in each heading (0 east, clockwise); a second cell lies one step behind its head.
inline constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
inline constexpr int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// A fresh record of `type` in slot `id` with the type's speed, sight, armour and shots, in play; on the map
// at (x, y) over what the cell held unless x is 0.
inline UnitRecord& PutUnit(std::uint16_t id, int type, int x, int y) {
    const UnitTypeRecord& t = UnitTypes[type];
    UnitRecord& u = Units[id];
    u = UnitRecord{};
    u.TIP = static_cast<std::uint8_t>(type);
    u.Speed = t.Speed;
    u.RadarRange = t.RadarRange;
    u.oklop = t.Armor;
    u.PALJBA = t.Fire;
    u.Active = 1;
    if (x != 0) {
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.POZADINA = MapGrid[x][y];
        MapGrid[x][y] = id;
    }
    return u;
}

// The second cell of the two-cell ship `id`, one step behind its head, as the game's own placement
// writes it; returns its id.
inline std::uint16_t PutSecondCell(std::uint16_t id) {
    const UnitRecord& u = Units[id];
    const auto tailId = static_cast<std::uint16_t>(id + TailIdOffset);
    UnitRecord& tail = Units[tailId];
    tail = UnitRecord{};
    tail.TIP = u.TIP;
    tail.X = static_cast<std::uint8_t>(u.X - kDx[u.Heading]);
    tail.Y = static_cast<std::uint8_t>(u.Y - kDy[u.Heading]);
    tail.Heading = u.Heading;
    tail.VID = u.VID;
    tail.BMP = static_cast<std::uint16_t>(u.BMP + 1);
    tail.POZADINA = MapGrid[tail.X][tail.Y];
    MapGrid[tail.X][tail.Y] = tailId;
    return tailId;
}

// A port appended to the port list and drawn on its cell, captured already when it is the player's
// major port, as the land loader leaves it; returns its index.
inline int AddPort(int x, int y, int owner, int kind, int zone) {
    const int p = PortList[0].X + 1;
    PortList[p] = PortRecord{static_cast<std::uint8_t>(x),
                             static_cast<std::uint8_t>(y),
                             static_cast<std::uint8_t>(owner),
                             static_cast<std::uint8_t>(owner),
                             static_cast<std::uint8_t>(zone),
                             static_cast<std::uint8_t>(kind),
                             static_cast<std::uint8_t>(owner == 1 && kind == 1 ? 1 : 0)};
    PortList[0].X = static_cast<std::uint8_t>(p);
    const int code = kind == 1 ? (owner == 1 ? 37 : 38) : (owner == 1 ? 39 : 40);
    MapGrid[x][y] = static_cast<std::uint16_t>(code * 100);
    return p;
}

// Zone z: its size (or edge code), top-left cell, links and port.
inline void SetZone(int z, int size, int x, int y, std::initializer_list<int> links, int port = 0) {
    ZoneRecord& zone = Zones[z];
    zone.Size = static_cast<std::uint8_t>(size);
    zone.X = static_cast<std::uint8_t>(x);
    zone.Y = static_cast<std::uint8_t>(y);
    zone.Port = static_cast<std::uint8_t>(port);
    zone.Links.Fill(0);
    int k = 1;
    for (int l : links)
        zone.Links[k++] = static_cast<std::uint8_t>(l);
}

// Puts the computer unit `id` into group g's next free ship slot and counts the group in.
inline void JoinGroup(std::uint16_t id, int g) {
    EnemyGroupRecord& group = EnemyGroups[g];
    for (int j = 1; j <= 4; ++j) {
        if (group.Ships[j] == 0) {
            group.Ships[j] = id;
            break;
        }
    }
    ++group.ShipCount;
    if (g > EnemyGroupCount) EnemyGroupCount = static_cast<std::uint8_t>(g);
}

}  // namespace battle_setup
