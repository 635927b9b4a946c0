// Charts, steel panels, the blueprint, the emblem, the logo and the level pictures.
#pragma once

#include <cstdint>
#include <string>

#include "raster.h"

namespace artgen {

// A sea chart: blue paper, grid, coastlines, a compass rose.
Image PaintChart(int width, int height, std::uint32_t seed, double darken);
// A steel plate with rivets along its edges.
Image PaintSteel(int width, int height, std::uint32_t seed);
// A technical drawing of a ship on dark blue.
Image PaintBlueprint(int width, int height, std::uint32_t seed);
// The game's emblem and title logo on the key colour.
Image PaintEmblem(int width, int height);
Image PaintLogo(int width, int height, const std::string& title);
// A small picture of a difficulty level 1..3.
Image PaintLevel(int level);
// Draws the 3 x 5 font enlarged `scale` times with a dark rim.
void DrawBigText(Image& img, int x, int y, const std::string& text, int scale, Rgb colour, Rgb rim);
int BigTextWidth(const std::string& text, int scale);

}  // namespace artgen
