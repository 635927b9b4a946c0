// Route search: the cells a unit walks through this turn, a breadth-first search over the eight
// neighbours limited to the unit's speed and to the cells of the reach table.
#pragma once

#include <array>
#include <cstdint>

namespace rules {

struct RouteStep {
    uint8_t column = 0;  // 0 = no step
    uint8_t row = 0;
    uint8_t heading = 0;  // 0 east, 1 south-east, ... 7 north-east
    bool operator==(const RouteStep&) const = default;
};

// Entry 0 is the start with the heading of the first step; entries 1..10 are the steps.
using RoutePath = std::array<RouteStep, 11>;

// The number of steps of a route: the highest entry 1..10 with a column, 0 when none.
int RouteLength(const RoutePath& path);

// Fills path with a shortest route from the start to the target within range levels (at most 10)
// through cells that ReachGrid marks; an unreachable target leaves the path empty.
void FindRoute(int startX, int startY, int targetX, int targetY, int range, RoutePath& path);

int ClampColumn(int x);
int ClampRow(int y);

}  // namespace rules
