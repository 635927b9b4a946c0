#include "rules/opponent_port_attacks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rules/enemy_phase.h"
#include "rules/opponent_patrols.h"
#include "rules/opponent_sectors.h"
#include "rules/zones.h"
#include "state/game_state.h"
#include "state/random.h"

namespace rules {

namespace {

constexpr int kMaxCandidateGroups = 10;
constexpr int kAttackReach = 24;

int PortCount() {
    return std::min<int>(PortList[0].X, 25);
}

bool SlotHoldsActiveUnit(const EnemyGroupRecord& group, int slot) {
    return SlotHoldsUnit(group, slot) && Units[group.Ships[slot]].Active != 0;
}

bool IsGuarded(int zone) {
    for (int g = 1; g <= EnemyGroupCount && g <= 20; ++g) {
        const EnemyGroupRecord& group = EnemyGroups[g];
        if (group.ShipCount == 0 || group.Zone != zone) continue;
        for (int j = 1; j <= 4; ++j) {
            if (SlotHoldsActiveUnit(group, j)) return true;
        }
    }
    return false;
}

bool ZoneLinksTo(int zone, int target) {
    for (int k = 1; k <= 5; ++k) {
        if (Zones[zone].Links[k] == target) return true;
    }
    return false;
}

// Where a group stands: its last filled slot that holds a ship still on the map. A group whose every
// ship is gone stands nowhere (a destroyed ship's cell 0, 0 would make it look near the top-left).
bool GroupPosition(const EnemyGroupRecord& group, int& x, int& y) {
    for (int j = 4; j >= 1; --j) {
        if (!SlotHoldsUnit(group, j)) continue;
        const UnitRecord& u = Units[group.Ships[j]];
        if (u.Active != 0 && u.X != 0) {
            x = u.X;
            y = u.Y;
            return true;
        }
    }
    return false;
}

// A zone change gives up the sector held in the zone the group leaves.
void MoveGroupToZone(std::uint8_t g, std::uint8_t zone) {
    EnemyGroupRecord& group = EnemyGroups[g];
    ReleaseGroupSector(g);
    group.PreviousZone = group.Zone;
    group.Zone = zone;
    group.TurnsInZone = 0;
    SendGroupToZoneCentre(g);
}

}  // namespace

void LaunchPortAttack() {
    const int period = CurrentScenario.PortAttackPeriod;
    if (period == 0 || GVREME == 0 || GVREME % period != 0) return;
    OpponentDebugMessage("MZ300:NAPAD NA LUKU");
    const int ports = PortCount();
    if (ports == 0) return;
    // The untried candidates: the player's major ports in a tactical zone that no group guards. One
    // draw among them is what a draw over every port, repeated until it hits an untried one, comes to.
    std::vector<int> untried;
    for (int p = 1; p <= ports; ++p) {
        const PortRecord& port = PortList[p];
        if (port.Owner == 1 && port.Kind == 1 && IsTacticalZone(port.Zone) && !IsGuarded(port.Zone)) {
            untried.push_back(p);
        }
    }
    if (untried.empty()) return;
    Randomize();
    while (!untried.empty()) {
        const auto pick = static_cast<std::size_t>(Random(static_cast<std::int32_t>(untried.size())));
        const int p = untried[pick];
        untried.erase(untried.begin() + static_cast<std::ptrdiff_t>(pick));
        const std::uint8_t zone = PortList[p].Zone;
        const std::uint8_t g = FindGroupForPortAttack(zone);
        if (g == 0) continue;
        MoveGroupToZone(g, zone);
        return;
    }
}

std::uint8_t FindGroupForPortAttack(std::uint8_t zt) {
    if (!IsZoneNumber(zt)) return 0;
    std::uint8_t result = 0;
    int best = kAttackReach;
    int candidates = 0;
    for (int g = 1; g <= EnemyGroupCount && g <= 20 && candidates < kMaxCandidateGroups; ++g) {
        const EnemyGroupRecord& group = EnemyGroups[g];
        if (group.ShipCount == 0 || !IsZoneNumber(group.Zone)) continue;
        if (Zones[group.Zone].Port != 0 || !ZoneLinksTo(group.Zone, zt)) continue;
        int x = 0;
        int y = 0;
        if (!GroupPosition(group, x, y)) continue;
        ++candidates;
        const int dx = x - Zones[zt].X;
        const int dy = y - Zones[zt].Y;
        const int d = static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
        if (d < best) {
            best = d;
            result = static_cast<std::uint8_t>(g);
        }
    }
    return result;
}

void OrderPortAssault(std::uint8_t p) {
    if (p < 1 || p > PortCount()) return;
    const int zone = PortList[p].Zone;
    if (!IsZoneNumber(zone)) return;
    for (int g = 1; g <= EnemyGroupCount && g <= 20; ++g) {
        EnemyGroupRecord& group = EnemyGroups[g];
        if (group.Zone != zone) continue;
        // Every ship of the group still afloat turns, whatever slot it fills: a group that lost its
        // first ship still sends the one in its last slot.
        for (int j = 1; j <= 4; ++j) {
            if (!SlotHoldsActiveUnit(group, j)) continue;
            UnitRecord& u = Units[group.Ships[j]];
            if (u.STANJE != StateHolding) u.STANJE = StateToZonePort;
        }
        return;
    }
}

}  // namespace rules
