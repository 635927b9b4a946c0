// Fire and destruction: one shot of one unit at another, and the removal of a destroyed unit from the
// map, the lists and the computer's groups.
#pragma once

#include <cstdint>

namespace rules {

// One shot; target may be a second cell, the shot then goes to its ship.
void FireAtUnit(uint16_t attacker, uint16_t target);
// Removes a unit whose armour reached 0; id is the main cell's id.
void DestroyUnit(uint16_t id);
void RecordAttackKind(uint16_t attacker, uint16_t target);
// Whether the observer may engage the target and the target's cell lies in its sight pattern.
bool IsInRadarRange(uint16_t observer, uint16_t target);
// The two event-list lines of a computer attack on a player unit.
void LogAttack(uint16_t attacker, uint16_t target);
// Turns a port gun step by step towards a cell.
void TurnTurretTowards(uint16_t id, int fromX, int fromY, int toX, int toY);

// The pause after a hit on a player unit by an attacker of this type, in the release build.
int PauseAfterHit(int attackerType, bool destroyed);

}  // namespace rules
