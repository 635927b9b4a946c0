// Charts, steel panels, the blueprint, the emblem, the logo and the level pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

namespace artgen {

// Rows of a chart kept in the dark night palette, where a screen prints light texts.
struct ChartBand {
    int y0 = 0, y1 = 0;
};
// Where a chart leaves room for the screen that prints over it: its night bands, and the centre of
// its compass rose as parts of the width and the height.
struct ChartLayout {
    std::vector<ChartBand> night;
    double rose_x = 0.14, rose_y = 0.8;
    double rose_size = 0.12;  // the rose's radius, a share of the chart's shorter side
};
// A sea chart: pale paper, grid, coastlines, a compass rose.
Image PaintChart(int width, int height, std::uint32_t seed, double darken, const ChartLayout& layout = {});
// A steel plate with rivets along its edges; with `textAtTopLeft` none along the top and the left,
// where a panel's lines of text begin.
Image PaintSteel(int width, int height, std::uint32_t seed, bool textAtTopLeft = false);
// A light steel plate for dark labels to stand on: rivets only along its foot, under the text.
Image PaintLabelPlate(int width, int height, std::uint32_t seed);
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
