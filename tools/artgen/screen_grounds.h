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
// The deployment messages (AVIO.JPG), yellow from the title down to the fourth line: a dark title
// plate and a dark board under the three lines below the flag.
void PaintDeploymentMessagePlates(Image& picture, std::uint32_t seed);

// The headquarters' picture (HQ.BMP), painted over its chart: a smoked slate board under the unit
// list, with plates on it (pale under the black "HQ", the mission's line and the black and navy column
// heads, near-black under the red ones); over the button column a card, near-black above, pale below
// for the first button; a near-black plate under the red exit button.
void PaintHeadquartersBoard(Image& chart, std::uint32_t seed);
// The score mail's picture (screens::ScoreMailPicture), painted over the same chart: the slate under
// its yellow captions and fields only, and at the top right a card, near-black under its red title
// and "to the", pale under the navy page address.
void PaintScoreMailBoard(Image& chart, std::uint32_t seed);

// The difficulty screen's level buttons, whose chosen one turns red (14 points bold, large text, which
// reads from 3 : 1) where the others are navy: a near-white enamel under each, on which navy reads
// 13 : 1 and red 3.5 : 1, the most red can have on any pale ground. The message box's second line is
// navy in every box that shares PORUKA.JPG (the about box, whose line is red, has ABOUT.JPG): a bank
// of bright mist under it.
void PaintLevelButtonPlates(Image& picture, std::uint32_t seed);
void PaintMessageRibbon(Image& picture, std::uint32_t seed);

}  // namespace artgen
