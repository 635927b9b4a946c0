// Repair: the armour points one repair restores, the rule that enables the REPAIR button, and the repair
// itself.
#pragma once

#include <cstdint>

namespace rules {

// 0, 2 or 3.
int RepairRate(uint16_t id);
void UpdateRepairButton(uint16_t id);
// The repair of the selected unit (the REPAIR button): raises its armour and ends its action.
void RepairUnit(uint16_t id);

}  // namespace rules
