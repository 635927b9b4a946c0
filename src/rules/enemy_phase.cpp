// A holding computer side: until the computer opponent plays its phase here, the computer's units hold
// their positions and the turn goes straight on.
#include "rules/enemy_phase.h"

namespace rules {

void RunEnemyTurn() {}

void OrderPortAssault(uint8_t) {}

}  // namespace rules
