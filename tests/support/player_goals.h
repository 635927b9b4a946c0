// Where the tests' scripted players send a unit, and the cell of its reach they order it to: the
// headless game driver and the player that plays a battle by clicks on the battle screen share it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "rules/rules_common.h"
#include "state/game_state.h"
#include "state/map_grid.h"

namespace test_player {

inline long Distance2(int x0, int y0, int x1, int y1) {
    const long dx = x0 - x1;
    const long dy = y0 - y1;
    return dx * dx + dy * dy;
}

// Convoys go to their destination port; everything else to the nearest computer unit in sight, else
// the nearest computer port, else the middle of the map.
inline void GoalOf(const UnitRecord& u, int& gx, int& gy) {
    const Objective& o = Objectives[1];
    if (o.Kind == 4 && o.UnitType == u.TIP && o.Port >= 1 && o.Port <= PortList[0].X) {
        gx = PortList[o.Port].X;
        gy = PortList[o.Port].Y;
        return;
    }
    long best = -1;
    for (std::uint16_t v = FirstEnemyUnitId; v <= rules::LastEnemySlot(); ++v) {
        const UnitRecord& t = Units[v];
        if (t.Active == 0 || t.X == 0 || t.VID != 1) continue;
        const long d = Distance2(u.X, u.Y, t.X, t.Y);
        if (best < 0 || d < best) {
            best = d;
            gx = t.X;
            gy = t.Y;
        }
    }
    for (int p = 1; best < 0 && p <= PortList[0].X && p <= 25; ++p) {
        if (PortList[p].Owner != 2) continue;
        best = Distance2(u.X, u.Y, PortList[p].X, PortList[p].Y);
        gx = PortList[p].X;
        gy = PortList[p].Y;
    }
    if (best < 0) {
        gx = MapWidth / 2;
        gy = MapHeight / 2;
    }
}

// The free reach-marked cell within ten cells of the unit that lies nearest (gx, gy) and nearer than the
// unit itself, among the cells `allowed` takes (the clicking player sees only the view); false when
// there is none.
template <class Allowed>
bool NearestReachableCell(const UnitRecord& u, int gx, int gy, Allowed allowed, int& bx, int& by) {
    long best = Distance2(u.X, u.Y, gx, gy);
    bx = 0;
    by = 0;
    for (int x = std::max(1, u.X - 10); x <= std::min<int>(MapWidth, u.X + 10); ++x) {
        for (int y = std::max(1, u.Y - 10); y <= std::min<int>(MapHeight, u.Y + 10); ++y) {
            if (!allowed(x, y) || MapGrid[x][y] >= PlayerUnitBase || DecodeMapCell(x, y).ReachMark != 1)
                continue;
            const long d = Distance2(x, y, gx, gy);
            if (d < best) {
                best = d;
                bx = x;
                by = y;
            }
        }
    }
    return bx != 0;
}

}  // namespace test_player
