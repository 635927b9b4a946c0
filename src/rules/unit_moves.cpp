#include "rules/unit_moves.h"

#include <cstdlib>

#include "rules/battle_view.h"
#include "rules/mission.h"
#include "rules/move_range.h"
#include "rules/overlays.h"
#include "rules/ports.h"
#include "rules/radar.h"
#include "rules/route_search.h"
#include "rules/rules_common.h"
#include "rules/sea_distance.h"
#include "rules/turn_cycle.h"

namespace rules {
namespace {

// The spacing rule of computer ships: they keep one free cell between each other. The computer's own
// port artillery and radars are no ships to keep clear of: they stand on the shore of straits and
// harbour mouths, and a ship that kept a cell off them could never pass a strait one cell wide.
bool IsCellClearOfFriends(uint16_t id, int x, int y) {
    const UnitRecord& u = Unit(id);
    if (!IsEnemyId(id) || u.STANJE == StateToZonePort || u.TIP == 20 || u.TIP == 30) return true;
    for (int cx = x - 1; cx <= x + 1; ++cx) {
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            if (!OnMap(cx, cy)) continue;
            const uint16_t v = MapGrid[cx][cy];
            if (v > EnemyUnitBase && v != id && v != id + TailIdOffset && !IsPortDefenceType(Unit(v).TIP))
                return false;
        }
    }
    return true;
}

// A member of a group the player moves keeps clear of the other ships' hulls. The group keeps its
// formation cell for cell, and ships side by side that turn onto a diagonal would each lay the corners
// of its hull across its neighbour's cells, the one ship drawn over the other: so a one-cell member
// does not end on a cell that a diagonal hull crosses, and a two-cell member ends with no other unit
// and no other hull's corner in the cells round its head, which hold both its cells and its own corners.
bool IsCellClearOfHulls(uint16_t id, int x, int y) {
    if (GroupMode != 2) return true;
    const UnitRecord& u = Unit(id);
    if (!IsTwoCellType(u.TIP)) return OverlayGrid[x][y] == 0 || IsSideCellOf(id, x, y);
    const auto tail = static_cast<uint16_t>(id + TailIdOffset);
    for (int cx = x - 1; cx <= x + 1; ++cx) {
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            if (!OnMap(cx, cy)) continue;
            const uint16_t v = MapGrid[cx][cy];
            if (v >= PlayerUnitBase && v != id && v != tail) return false;
            if (OverlayGrid[cx][cy] != 0 && !IsSideCellOf(id, cx, cy)) return false;
        }
    }
    return true;
}

bool Qualifies(uint16_t id, int x, int y, bool clearOfHulls) {
    const UnitRecord& u = Unit(id);
    const int ox = x - u.X;
    const int oy = y - u.Y;
    if (ox < -MaxReach || ox > MaxReach || oy < -MaxReach || oy > MaxReach) return false;
    return ReachGrid[ox][oy] == 1 && IsCellClearOfFriends(id, x, y) &&
           (!clearOfHulls || IsCellClearOfHulls(id, x, y));
}

ReachableCell NearestQualifyingCell(uint16_t id, int aimX, int aimY, bool clearOfHulls) {
    const UnitRecord& u = Unit(id);
    if (Qualifies(id, aimX, aimY, clearOfHulls)) return {aimX, aimY, 0};
    const int rx = aimX - u.X;
    const int ry = aimY - u.Y;
    const int s = ReachOf(id);
    for (int r = 1; r <= 2 * s + 1; ++r) {
        // A side of the square that would pass the unit's reach collapses onto the aim's column or row.
        const int xa = std::abs(rx - r) > s ? 0 : -r;
        const int xb = std::abs(rx + r) > s ? 0 : r;
        const int ya = std::abs(ry - r) > s ? 0 : -r;
        const int yb = std::abs(ry + r) > s ? 0 : r;
        for (int i = xa; i <= xb; ++i) {
            for (int j = ya; j <= yb; ++j) {
                if (Qualifies(id, aimX + i, aimY + j, clearOfHulls)) return {aimX + i, aimY + j, r};
            }
        }
    }
    return {};
}

// One axis is enough. With an origin of 10 and a size of 18, the values 10 to 12 and 26 to 30
// count as near.
bool NearViewEdge(int x, int y) {
    const auto near = [](int v, int origin, int size) {
        return (v >= origin && v <= origin + 2) || (v >= origin + size - 2 && v <= origin + size + 2);
    };
    // Columns are measured with ViewRows and rows with ViewColumns; both are 18.
    return near(x, ScrollX, ViewRows) || near(y, ScrollY, ViewColumns);
}

// The cell of the reach table nearest the destination by sea, for a computer ship whose step would not
// bring it nearer by sea: the step aims along the straight line, and behind land that closes towards
// the destination the nearest reachable cell to that aim can lie deeper in a bay whose way out leads
// away, so that the ship goes back and forth between two cells of the bay turn after turn. The cell
// must be nearer by sea than where the ship stands; otherwise the step stays as it was. Among cells as
// near by sea the one nearer in a straight line wins, then the first in column order.
ReachableCell StepRoundLand(uint16_t id, int toX, int toY, const ReachableCell& step) {
    const UnitRecord& u = Unit(id);
    if (step.column == toX && step.row == toY) return step;
    const SeaDistances sea = SeaDistancesTo(toX, toY);
    const int here = sea.From(u.X, u.Y);
    if (here == kNoSeaWay) return step;
    if (step.column != 0 && sea.From(step.column, step.row) < here) return step;
    const int s = ReachOf(id);
    ReachableCell best{};
    int bestSteps = here;
    long bestLine = 0;
    for (int ox = -s; ox <= s; ++ox) {
        for (int oy = -s; oy <= s; ++oy) {
            const int x = u.X + ox, y = u.Y + oy;
            if (!OnMap(x, y) || !Qualifies(id, x, y, false)) continue;
            const int steps = sea.From(x, y);
            const long line = long(x - toX) * (x - toX) + long(y - toY) * (y - toY);
            if (steps < bestSteps || (steps == bestSteps && best.column != 0 && line < bestLine)) {
                best = {x, y, 0};
                bestSteps = steps;
                bestLine = line;
            }
        }
    }
    return best.column != 0 ? best : step;
}

}  // namespace

ReachableCell FindNearestReachableCell(uint16_t id, int aimX, int aimY) {
    // A group member that finds no cell clear of the others' hulls within its reach takes the nearest.
    const ReachableCell clear = NearestQualifyingCell(id, aimX, aimY, true);
    return clear.column != 0 ? clear : NearestQualifyingCell(id, aimX, aimY, false);
}

void PlanMoveStep(uint16_t id) {
    UnitRecord& u = Unit(id);
    const int sx = u.X, sy = u.Y;
    const int dx = u.X2, dy = u.Y2;
    // The flood leaves the table alone for a unit without speed; every plan starts from an empty one,
    // so no table left from another unit's plan outlives this one.
    for (auto& column : ReachGrid)
        column.Fill(0);
    FloodMoveRange(id, true);
    const int speed = ReachOf(id);
    const int c0 = ClampColumn(sx - speed), c1 = ClampColumn(sx + speed);
    const int r0 = ClampRow(sy - speed), r1 = ClampRow(sy + speed);
    int aimX = dx, aimY = dy;
    if (!(dx >= c0 && dx <= c1 && dy >= r0 && dy <= r1)) {
        const auto nearerEdge = [](int dest, int lo, int hi) {
            return std::abs(dest - lo) <= std::abs(dest - hi) ? lo : hi;
        };
        if (std::abs(dx - sx) >= std::abs(dy - sy)) {
            aimX = nearerEdge(dx, c0, c1);
            aimY = std::clamp(sy + (dy - sy) / 2, r0, r1);
        } else {
            aimY = nearerEdge(dy, r0, r1);
            aimX = std::clamp(sx + (dx - sx) / 2, c0, c1);
        }
    }
    ReachableCell cell = FindNearestReachableCell(id, aimX, aimY);
    if (IsEnemyId(id) && !IsAircraftType(u.TIP) && OnMap(dx, dy)) cell = StepRoundLand(id, dx, dy, cell);
    u.X2 = static_cast<uint8_t>(cell.column);
    u.Y2 = static_cast<uint8_t>(cell.row);
}

void MoveUnitOneStep(uint16_t id, int oldX, int oldY, int newX, int newY, int heading, bool secondCell) {
    if (newX == 0 || newY == 0) return;
    UnitRecord& u = Unit(id);
    const bool playerSide = id < EnemyUnitBase;
    const bool frameErased = playerSide && NearViewEdge(oldX, oldY);
    if (frameErased) View().DrawMiniMapFrame(ScrollX, ScrollY);
    if (playerSide || FogOfWar == 0 || u.VID != 0) View().UpdateMiniMapCells(oldX, oldY, newX, newY);
    const bool head = !secondCell && IsTwoCellType(u.TIP);
    // This call needs the old heading and cell, so it comes before they change; its counterpart at
    // the end uses the new ones.
    if (head && IsDiagonal(u.Heading)) UpdateDiagonalOverlays(id, true);

    u.Heading = static_cast<uint8_t>(heading);
    const uint16_t nv = MapGrid[newX][newY];
    MapGrid[oldX][oldY] = u.POZADINA;
    // The unit may have been standing over another unit; that id goes back into the grid and the
    // unit is drawn instead of terrain.
    if (u.POZADINA > PlayerUnitBase) {
        View().DrawUnitCell(u.POZADINA);
    } else {
        View().DrawTerrainCell(u.POZADINA, oldX, oldY);
    }
    MapGrid[newX][newY] = id;
    u.POZADINA = nv;
    u.X = static_cast<uint8_t>(newX);
    u.Y = static_cast<uint8_t>(newY);
    if (IsCellInView(newX, newY) && u.VID > 0) View().DrawUnitCell(id);

    if (frameErased) View().DrawMiniMapFrame(ScrollX, ScrollY);
    if (head && IsDiagonal(u.Heading)) UpdateDiagonalOverlays(id, false);
}

void ExecuteUnitMove(uint16_t id) {
    if (id == 0 || BattleStopped()) return;
    UnitRecord& u = Unit(id);
    // A unit that is not on the map (waiting for deployment, destroyed, arrived) never acts.
    if (!IsOnMap(u)) return;
    const bool player = IsPlayerUnit(id);
    const bool enemy = IsEnemyId(id);

    // Set before anything else, so SelectNextUnit at the end does not choose this unit again.
    u.Acted = 1;
    View().SetRepairEnabled(false);
    if (player) View().DrawUnitRoster();
    if (enemy) HoverUnit = 0;
    if (player && IsAircraftType(u.TIP)) {
        // ReturnAircraft brings the aircraft back to this cell at the end of the player phase.
        u.X3 = u.X;
        u.Y3 = u.Y;
    }

    if (enemy && IsAircraftType(u.TIP)) {
        // A computer aircraft strikes around its strike cell without leaving its own.
        const bool wasVisible = u.VID == 1;
        if (wasVisible) {
            Pause(200);
            // The aircraft disappears from the screen alone; its id stays in MapGrid during the
            // scan.
            u.VID = 0;
            View().DrawTerrainCell(u.POZADINA, u.X, u.Y);
            Pause(900);
        }
        RadarScan(id, true);
        if (wasVisible && u.Active != 0) {
            u.VID = 1;
            View().DrawUnitCell(id);
        }
        // This path skips the port and mission checks and leaves X2, Y2 as they are.
        return;
    }

    const bool escort = FirstObjectiveKind() == 4;
    if (u.X == u.X2 && u.Y == u.Y2) {
        ShowMoveRange(id, false);
    } else if (!IsPortDefenceType(u.TIP) && u.STANJE != StateHolding) {
        if (player && GroupMode == 0) ShowMoveRange(id, false);
        PlanMoveStep(id);
        // PlanMoveStep leaves 0, 0 when no cell can be reached; the unit then stays put but still
        // goes through the steps after the move.
        if (u.X2 != 0 && u.Y2 != 0) {
            RoutePath path;
            FindRoute(u.X, u.Y, u.X2, u.Y2, ReachOf(id), path);
            const int n = RouteLength(path);
            if (n > 0) {
                if (player) {
                    View().PlaySoundByCode(u.TIP);
                    if (id == GMARKobj) View().DrawUnitInfo(id, true);
                }
                for (int i = 1; i <= n; ++i) {
                    const RouteStep& step = path[static_cast<std::size_t>(i)];
                    // The head has to step first. It puts back what its old cell held, and the
                    // second cell then enters that cell; the other way round, the second cell
                    // would save the head's id as its POZADINA.
                    MoveUnitOneStep(id, u.X, u.Y, step.column, step.row, step.heading, false);
                    if (IsTwoCellType(u.TIP)) {
                        const uint16_t tail = static_cast<uint16_t>(id + TailIdOffset);
                        // The second cell trails one step behind: while the head enters path[3],
                        // it enters path[2].
                        const RouteStep& behind = path[static_cast<std::size_t>(i - 1)];
                        MoveUnitOneStep(tail, Unit(tail).X, Unit(tail).Y, behind.column, behind.row,
                                        step.heading, true);
                    }
                    if (player && !IsAircraftType(u.TIP) && i < n && GFINALE) Pause(18);
                }
            }
        }
    }

    bool scanned = false;
    if (!IsTransporterType(u.TIP) && !IsAuxiliaryType(u.TIP)) {
        // A convoy ship that has reached its destination does not scan; its arrival is handled
        // below.
        if (!(escort && player && IsConvoyAtDestination(id))) {
            RadarScan(id, true);
            scanned = true;
        }
    }
    // The window may have been closed during the scan, so nothing more is drawn or counted.
    if (Session().closing) return;
    if (player) {
        Pause(200);
        RangeCircleShown = 0;
    }
    if (scanned) View().DrawRangeCircle(id);
    CheckPortCapture(id, player ? 2 : 1);
    if (enemy && u.STANJE != StateHolding && FirstObjectiveKind() == 1 && GVREME < 4)
        CheckObjectivePortReached(id);
    if (escort && player && IsConvoyAtDestination(id)) ConvoyShipArrived(id);
    u.X2 = 0;
    u.Y2 = 0;
    // The mission is checked here after player moves, but GameOver is tested for both sides
    // because earlier steps may have set it.
    if (player) CheckMissionAfterMove();
    if (GameOver != 0) {
        EndMission();
        return;
    }
    // Must stay last: the call can run the whole enemy phase and start the next turn before it
    // returns. Port defences are left out because StartPlayerTurn loops over them itself.
    if (GroupMode == 0 && IsPlayerMainUnit(id) && !IsPortDefenceType(u.TIP)) SelectNextUnit();
}

}  // namespace rules
