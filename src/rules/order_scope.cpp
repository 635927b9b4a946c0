#include "rules/order_scope.h"

#include <exception>

#include "rules/battle_view.h"
#include "rules/rules_common.h"

namespace rules {
namespace {
int depth = 0;
}  // namespace

OrderScope::OrderScope() : outermost_(depth == 0), uncaught_(std::uncaught_exceptions()) {
    ++depth;
}

OrderScope::~OrderScope() {
    --depth;
    if (outermost_ && std::uncaught_exceptions() > uncaught_) RecoverFromBrokenOrder();
}

void RecoverFromBrokenOrder() {
    EnemyTurnActive = 0;
    OrderMode = 1;
    Session().fireObserver = 0;
    if (GroupMode != 0) {
        // The members that had not moved yet keep their destinations and can be ordered one by one.
        for (int i = 1; i <= GroupSelection[0] && i <= 49; ++i) {
            if (GroupSelection[i] != 0) Unit(GroupSelection[i]).Selected = 0;
        }
        GroupSelection.Fill(0);
        GroupMode = 0;
    }
    BlinkEnabled = 1;
    View().SetHqEnabled(DeploymentActive == 0);
}

}  // namespace rules
