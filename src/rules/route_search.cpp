/*
 * Numbers cells in the order they are reached: node 0 is the start, and each level appends the
 * unvisited neighbours of the level before, so a lower number never lies farther away. FindRoute
 * resets the search, calls Expand level by level, looks up the target and follows the parents back
 * to write the steps. ReachGrid must already be filled around the same start, because it is read
 * by offset from it.
 */
#include "rules/route_search.h"

#include <algorithm>

#include "rules/move_range.h"
#include "rules/rules_common.h"

namespace rules {
namespace {

struct RouteNode {
    uint8_t column, row;
    // Index of the node this cell was entered from; 0 is the start and ends the walk back.
    int32_t parent;
    uint8_t heading;
};

// Every cell of the 21 x 21 window can become a node: a unit of speed 10 over open water reaches 440.
constexpr int NodeCapacity = (2 * MaxReach + 1) * (2 * MaxReach + 1);

struct Step {
    int dx, dy;
    uint8_t heading;
};
constexpr Step OrthogonalSteps[4] = {{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}};
constexpr Step DiagonalSteps[4] = {{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}};

// The corner piece of the entered cell that a diagonal step would cut through.
int EnteringPiece(uint8_t heading) {
    switch (heading) {
        case 1:
            return 1;  // south-east enters through the north-west corner
        case 3:
            return 2;  // south-west through the north-east corner
        case 5:
            return 3;  // north-west through the south-east corner
        default:
            return 4;  // north-east through the south-west corner
    }
}

struct Search {
    std::array<RouteNode, NodeCapacity> nodes;
    int count = 0;  // number of the last node
    std::array<std::array<uint8_t, 2 * MaxReach + 1>, 2 * MaxReach + 1> visited;
    int startX = 0, startY = 0;

    // Appends the cells reachable in one step from node n. A cell is marked visited only once
    // accepted, so one refused here because of a corner piece can still be entered from another
    // side.
    void Expand(int n, bool diagonal) {
        const RouteNode from = nodes[static_cast<std::size_t>(n)];
        for (const Step& step : diagonal ? DiagonalSteps : OrthogonalSteps) {
            const int x = from.column + step.dx;
            const int y = from.row + step.dy;
            if (!OnMap(x, y)) continue;
            const int ox = x - startX;
            const int oy = y - startY;
            if (ox < -MaxReach || ox > MaxReach || oy < -MaxReach || oy > MaxReach) continue;
            // Offsets run from -MaxReach to MaxReach, so they are shifted to index from 0: offset
            // -10 becomes 0.
            uint8_t& seen =
                visited[static_cast<std::size_t>(ox + MaxReach)][static_cast<std::size_t>(oy + MaxReach)];
            if (seen != 0) continue;
            if (ReachGrid[ox][oy] != 1) continue;
            if (diagonal && OverlayGrid[x][y] != 0) {
                DecodeOverlayCell(x, y);
                const int piece = EnteringPiece(step.heading);
                if ((OverlayCellInfo[1].Raw != 0 && OverlayCellInfo[1].Piece == piece) ||
                    (OverlayCellInfo[2].Raw != 0 && OverlayCellInfo[2].Piece == piece)) {
                    continue;
                }
            }
            if (count + 1 >= NodeCapacity) return;
            ++count;
            nodes[static_cast<std::size_t>(count)] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), n,
                                                      step.heading};
            seen = 1;
        }
    }
};

}  // namespace

int RouteLength(const RoutePath& path) {
    for (int i = 10; i >= 1; --i) {
        if (path[static_cast<std::size_t>(i)].column != 0) return i;
    }
    return 0;
}

int ClampColumn(int x) {
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when the
    // bounds cross.
    return std::clamp(x, 1, std::max(1, static_cast<int>(MapWidth)));
}
int ClampRow(int y) {
    return std::clamp(y, 1, std::max(1, static_cast<int>(MapHeight)));
}

void FindRoute(int startX, int startY, int targetX, int targetY, int range, RoutePath& path) {
    path.fill(RouteStep{});
    // The object is kept between calls, so count and visited must be reset; old nodes may stay, as
    // count bounds every read.
    static Search search;
    search.count = 0;
    for (auto& column : search.visited)
        column.fill(0);
    search.startX = startX;
    search.startY = startY;
    search.nodes[0] = {static_cast<uint8_t>(startX), static_cast<uint8_t>(startY), 0, 0};
    search.visited[MaxReach][MaxReach] = 1;

    range = std::clamp(range, 0, MaxReach);
    int first = 0;
    int last = 0;
    for (int level = 1; level <= range; ++level) {
        const int before = search.count;
        // Straight steps of the whole level go first, so a cell that both kinds of step reach at
        // this level gets a straight one.
        for (int n = first; n <= last; ++n)
            search.Expand(n, false);
        for (int n = first; n <= last; ++n)
            search.Expand(n, true);
        if (search.count == before) break;
        first = before + 1;
        last = search.count;
    }

    int found = 0;
    for (int n = 1; n <= search.count; ++n) {
        const RouteNode& node = search.nodes[static_cast<std::size_t>(n)];
        if (node.column == targetX && node.row == targetY) {
            found = n;
            break;
        }
    }
    // The start is never appended again, so a target equal to the start also ends here with an
    // empty path.
    if (found == 0) return;

    std::array<int, 10> chain{};
    int k = 0;
    for (int n = found; n != 0 && k < 10; n = search.nodes[static_cast<std::size_t>(n)].parent) {
        chain[static_cast<std::size_t>(k++)] = n;
    }
    // The chain runs from target to start, so it is read backwards. In open water from (5,5) to
    // (7,6) it holds (7,6), (6,6), giving path[1] = (6,6) heading 1 and path[2] = (7,6) heading 0.
    for (int i = 0; i < k; ++i) {
        const RouteNode& node =
            search.nodes[static_cast<std::size_t>(chain[static_cast<std::size_t>(k - 1 - i)])];
        path[static_cast<std::size_t>(i + 1)] = {node.column, node.row, node.heading};
    }
    path[0] = {static_cast<uint8_t>(startX), static_cast<uint8_t>(startY), path[1].heading};
}

}  // namespace rules
