/*
 * Rebuilds the computer's group table from its unit slots: each ship with a valid GRUPA raises its
 * group's count, gives the group a starting zone and takes the first empty ship slot. Counts are
 * added to what is there, so running it on a filled table would count ships twice.
 */
#include "rules/enemy_groups.h"

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/unit_creation.h"

namespace rules {

void BuildEnemyGroups() {
    const std::uint8_t sideGroup = NationSideGroup(EnemyNation);
    for (int i = 1; i <= EnemyUnitCount; ++i) {
        const auto id = static_cast<std::uint16_t>(EnemyUnitBase + i);
        const UnitRecord& u = Units[id];
        if (IsPortDefenceType(u.TIP)) continue;
        // A unit outside the group table (a bought unit has group 0) belongs to no group.
        if (!EnemyGroupTable::InRange(u.GRUPA)) continue;
        EnemyGroupRecord& g = EnemyGroups[u.GRUPA];
        g.ShipCount = static_cast<std::uint8_t>(g.ShipCount + 1);
        // The loop has no break, so of several zones with this side group the highest number
        // stays; with none, the zone is left unchanged.
        for (int z = 1; z <= 4; ++z) {
            if (Zones[z].SideGroup == sideGroup) {
                g.Zone = static_cast<std::uint8_t>(z);
                g.PreviousZone = static_cast<std::uint8_t>(z);
            }
        }
        for (int s = 1; s <= 4; ++s) {
            if (g.Ships[s] == 0) {
                g.Ships[s] = id;
                break;
            }
        }
    }
}

void InstallEnemyGroupsHook() {
    Hooks.BuildEnemyGroups = BuildEnemyGroups;
}

}  // namespace rules
