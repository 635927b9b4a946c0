// The strike cell of a computer aircraft: a sea cell at its full or half flying range straight east,
// west, north, south or diagonally from its base.
#pragma once

#include <cstdint>

namespace rules {

// Chooses the aircraft's strike cell into X3, Y3.
void PickAircraftTarget(std::uint16_t id);

}  // namespace rules
