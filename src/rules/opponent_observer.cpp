/*
 * Holds one shared callback that SetEnemyActionObserver replaces and NotifyEnemyAction calls with
 * the unit id, or skips while empty.
 */
#include "rules/opponent_observer.h"

#include <utility>

namespace rules {

namespace {
EnemyActionObserver& Observer() {
    static EnemyActionObserver observer;
    return observer;
}
}  // namespace

void SetEnemyActionObserver(EnemyActionObserver observer) {
    Observer() = std::move(observer);
}

void NotifyEnemyAction(std::uint16_t id) {
    if (Observer()) Observer()(id);
}

}  // namespace rules
