// Small pictures of the panels and screens: emblems, flags, side silhouettes, hit marks, technology
// icons, medals, rank insignia and the radar cell of the sight pattern.
#pragma once

#include <string>

#include "raster.h"

namespace artgen {

enum class EmblemLook { Normal, Acted, Enemy };
// A 14 x 10 class plate with the two-letter class code (empty: a blank plate).
Image EmblemPicture(const std::string& code, EmblemLook look);
// The flag of nation 1..8 at any size.
Image FlagPicture(int nation, int width, int height);
// A 120 x 33 side view of silhouette `index` (0..41) on the panels' silver.
Image SilhouettePicture(int index);
Image DamageMark(int index);
Image TechKindIcon(int kind);
Image MedalPicture(int index);
Image InsigniaPicture(int index);
Image BrushPicture();

}  // namespace artgen
