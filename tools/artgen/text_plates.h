// The plates that a screen's texts stand on, painted into the screen's picture where the texts lie:
// a near-black enamel plate for red, yellow and white texts, a pale ivory one for blue, navy and black
// texts. Each has a fine grain and a thin bevel, so that it reads as part of the picture; a text on it
// stands out at least 4.5 : 1 from what lies under its letters, whatever the picture round it.
#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

namespace artgen {

enum class PlateTone { Dark, Light };

struct Plate {
    int x = 0, y = 0, w = 0, h = 0;
    PlateTone tone = PlateTone::Dark;
};

void PaintPlates(Image& img, const std::vector<Plate>& plates, std::uint32_t seed);

// Where the main menu and the start screen write their texts: the title block at the top right (pale
// above its red line, dark below), the version at the top left, and the menu's buttons down the left
// (pale under the blue ones, dark under the red EXIT GAME) or the start screen's loading lines.
std::vector<Plate> MenuPlates();
std::vector<Plate> StartScreenPlates();
// The briefing's: a dark slate under the mission's red and yellow lines, with pale tabs under its black
// headings and a pale card under the blue names of the victory grades; the campaign's name, score and
// turn at the left and the red buttons at the right on dark plates.
std::vector<Plate> BriefingPlates();

}  // namespace artgen
