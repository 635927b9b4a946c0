/*
 * Plugs the rules into the state's hook table: two forwarding lambdas here, while the enemy groups
 * install their own hook.
 */
#include "rules/rules_hooks.h"

#include <cstdint>

#include "rules/enemy_groups.h"
#include "rules/move_range.h"
#include "rules/scoring.h"
#include "state/hooks.h"

namespace rules {

void InstallRulesHooks() {
    Hooks.ShowMoveRange = [](std::uint16_t id, bool show) { ShowMoveRange(id, show); };
    Hooks.MaxMissionScore = [] { return MaxMissionScore(); };
    InstallEnemyGroupsHook();
}

}  // namespace rules
