// A watcher of the computer's phase: called after every action of a computer unit (its move, scan and
// fire), so that a headless game can check the game's invariants after each one. None by default.
#pragma once

#include <cstdint>
#include <functional>

namespace rules {

using EnemyActionObserver = std::function<void(std::uint16_t id)>;
// Installs the watcher (an empty function removes it).
void SetEnemyActionObserver(EnemyActionObserver observer);
void NotifyEnemyAction(std::uint16_t id);

}  // namespace rules
