// The computer's phase and the computer's reply to a lost major port. Their rules are the computer
// opponent's; the turn cycle and the port rules only call them.
#pragma once

#include <cstdint>

namespace rules {

// The computer's phase, run by EndPlayerPhase between the player's phases.
void RunEnemyTurn();
// Sends the computer's ships of port p's zone against the major port the player has just taken.
void OrderPortAssault(uint8_t p);

}  // namespace rules
