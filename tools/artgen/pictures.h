// The full-screen pictures, panels and scenario pictures, all painted in one style: a sea under a
// sky at some hour, ships and aircraft in silhouette, steel panels, and charts.
#pragma once

#include <cstdint>
#include <string>

#include "raster.h"

namespace artgen {

enum class Hour { Day, Dusk, Night, Dawn, Storm };

struct Scene {
    int width = 800;
    int height = 600;
    std::uint32_t seed = 1;
    Hour hour = Hour::Day;
    int ships = 3;          // silhouettes on the sea
    int aircraft = 0;       // silhouettes in the sky
    bool coast = false;     // hills on the horizon
    bool fire = false;      // a burning ship and smoke
    double horizon = 0.55;  // of the height
    double darken = 0.0;    // 0..1 towards black, for pictures under text
};

Image PaintScene(const Scene& s);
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

// The scene a scenario picture shows, from its name.
Scene ScenarioScene(const std::string& name, int width, int height);

}  // namespace artgen
