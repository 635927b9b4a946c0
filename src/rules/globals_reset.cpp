/*
 * Restores the shared state, then drops the installed view and observers so no later call reaches
 * them.
 */
#include "rules/globals_reset.h"

#include "rules/battle_view.h"
#include "rules/opponent_observer.h"
#include "rules/rules_common.h"
#include "state/resets.h"

namespace rules {

void ResetAllGlobals() {
    ResetSharedState();
    InstallView(nullptr);
    ResetRulesSession();
    SetPauseObserver(nullptr);
    SetEnemyActionObserver({});
}

}  // namespace rules
