// The computer opponent's port attacks: every few turns (the scenario's period) a group is sent against
// a major port of the player that no computer group guards; and when the player takes one of the
// computer's major ports in a mission about ports, the group of that zone turns to retake it.
#pragma once

#include <cstdint>

namespace rules {

// One attempt at a port attack; the enemy phase makes two at its end.
void LaunchPortAttack();
// The group to send into tactical zone zt: the nearest group within 24 cells of the zone's top-left cell
// that works in a zone without port linked to zt; 0 when there is none.
std::uint8_t FindGroupForPortAttack(std::uint8_t zt);

}  // namespace rules
