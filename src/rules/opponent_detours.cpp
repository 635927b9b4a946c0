/*
 * Keeps, for each enemy slot, a short list of cells its moves ended on and a count of successive
 * returns to them. NoteWaypointMove updates both and, at two returns, clears them and calls
 * GiveUpWaypoint, which picks a new waypoint or state according to STANJE.
 */
#include "rules/opponent_detours.h"

#include <algorithm>

#include "rules/opponent_sectors.h"
#include "rules/rules_common.h"
#include "rules/zones.h"

namespace rules {

namespace {

// Two returns in a row: a ship that only turns back once (a lane end, a contact) is not circling.
constexpr int kReturnsToGiveUp = 2;

WaypointTrack* TrackOf(std::uint16_t id) {
    const int slot = id - EnemyUnitBase;
    if (slot < 1 || slot > LastEnemyUnitId - EnemyUnitBase) return nullptr;
    return &Session().tracks[static_cast<std::size_t>(slot)];
}

}  // namespace

void NoteWaypointMove(std::uint16_t id, int fromX, int fromY) {
    WaypointTrack* track = TrackOf(id);
    if (track == nullptr) return;
    const UnitRecord& u = Units[id];
    if (!IsOnMap(u)) return;
    const std::array<uint8_t, 2> here{u.X, u.Y};
    if (u.X == fromX && u.Y == fromY) {
        // Standing still is no circling; the count starts again.
        track->returns = 0;
        return;
    }
    // The search comes before the new cell is stored, or the cell would find itself. Moves ending
    // on P, Q, P, Q count 0, 0, 1, 2.
    const bool back = std::find(track->cells.begin(), track->cells.end(), here) != track->cells.end();
    track->returns = back ? static_cast<uint8_t>(track->returns + 1) : 0;
    // Shifts the list back one place, so the oldest cell lands in front and is overwritten: A, B,
    // C becomes here, A, B.
    std::rotate(track->cells.rbegin(), track->cells.rbegin() + 1, track->cells.rend());
    track->cells[0] = here;
    if (track->returns >= kReturnsToGiveUp) {
        *track = WaypointTrack{};
        GiveUpWaypoint(id);
    }
}

void GiveUpWaypoint(std::uint16_t id) {
    UnitRecord& u = Units[id];
    switch (u.STANJE) {
        case StateToLaneEnd:
        case StatePatrolling: {
            const LaneRecord* lane = FindLane(ZoneOfGroup(u.GRUPA), u.SEKTOR, u.SINA);
            if (lane == nullptr) return;
            const auto a0 = static_cast<std::uint8_t>(lane->EKS0X),
                       b0 = static_cast<std::uint8_t>(lane->EKS0Y);
            const auto a1 = static_cast<std::uint8_t>(lane->EKS1X),
                       b1 = static_cast<std::uint8_t>(lane->EKS1Y);
            // A waypoint on neither end counts as not the second, so the ship then heads for the
            // second end.
            const bool atSecond = u.X3 == a1 && u.Y3 == b1;
            u.X3 = atSecond ? a0 : a1;
            u.Y3 = atSecond ? b0 : b1;
            if (u.PatrolLegs < 255) ++u.PatrolLegs;
            u.STANJE = StatePatrolling;
            break;
        }
        case StateToZoneCentre: {
            u.STANJE = StateChoosingSector;
            // An invalid zone number yields port 0, which fails the range test below and leaves
            // the ship choosing a sector.
            const int port = IsZoneNumber(u.ZONA) ? Zones[u.ZONA].Port : 0;
            if (port >= 1 && port <= PortList[0].X && port <= 25 && PortList[port].Owner == 1) {
                u.STANJE = StateToZonePort;
            }
            break;
        }
        case StateToZonePort:
            u.STANJE = StateChoosingSector;
            break;
        default:
            break;
    }
}

}  // namespace rules
