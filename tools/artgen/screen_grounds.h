// The grounds that the texts of the battle's panels, the purchase screen's strip, the port messages
// and the headquarters stand on: plates, windows and boards painted into those pictures where the
// screens write, each light under navy and black texts and near-black under red ones, so that every
// text reads at least 4.5 : 1 from what lies under its letters.
#pragma once

#include <cstdint>

#include "raster.h"

namespace artgen {

// The own unit's panel (maska.BMP): a pale brushed plate for the navy title, name and row captions
// and the black codes of a group's list; the computer unit's panel (maska2.BMP): a gunmetal plate,
// near-black, for the same lines in red.
Image PaintOwnUnitPanel(int width, int height, std::uint32_t seed);
Image PaintEnemyUnitPanel(int width, int height, std::uint32_t seed);
// The strip at the foot of the battle's button panel: a pale label plate for the black turn and
// pointer cell, with a dark counter window sunk into it where the production points stand in red.
Image PaintStatusStrip(int width, int height, std::uint32_t seed);
// The purchase screen's strip under its grid: a pale label for "PRODUCTION POINTS:" and a dark
// counter for the red figure beside it; at the right a pale tab for "RESTRICTION:" over a dark board
// for the red restriction lines.
void PaintPurchaseStripPlates(Image& strip, std::uint32_t seed);
// The port messages: a pale title plate under the black turn line and a board under the two lines
// below the flag, dark for the red lines of a port lost, pale for the navy ones of a port taken.
void PaintPortMessagePlates(Image& picture, bool lost, std::uint32_t seed);

}  // namespace artgen
