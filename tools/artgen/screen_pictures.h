// The pictures of the screens (BMP/MENI/) and the scenario and level pictures (BMP/1/).
#pragma once

#include <string>
#include <vector>

#include "raster.h"
#include "scenario_scenes.h"

namespace artgen {

// Names of the scenario pictures (without ".JPG"), the fallback picture included.
const std::vector<std::string>& ScenarioPictureNames();
// The pictures of the difficulty levels, by level 1..3 (file names inside BMP/1/).
const std::vector<std::string>& LevelPictureNames();

struct ScreenPicture {
    std::string path;  // relative to the game folder
    Image image;
};

// Paints every screen, scenario and level picture; `threads` pictures at a time. The scenario
// pictures show the ships of `forces`.
std::vector<ScreenPicture> PaintScreenPictures(int threads, const Forces& forces);

}  // namespace artgen
