/*
 * Tests an id against two inclusive bands, stricter than SideOfUnit, which takes 60090 as the
 * player's.
 */
#include "state/game_state.h"

bool IsPlayerUnit(std::uint16_t id) {
    return (id >= FirstPlayerUnitId && id <= LastPlayerUnitId) ||
           (id >= FirstPlayerTailId && id <= LastPlayerTailId);
}
