// Assembles every bitmap sheet of the BMP folder from the pictures, in the layouts the sheet loader
// cuts them by (screens/map/sheet_layout.h).
#pragma once

#include <string>
#include <vector>

#include "raster.h"

namespace artgen {

struct NamedImage {
    std::string file;  // name inside BMP/
    Image image;
    int contact_scale;  // enlargement of its contact sheet; 0 for none
};

// All sheets and the small bitmaps beside them (0.BMP, BRUSH2.BMP, bmPOM1.BMP, medals, insignia).
// Needs the unit types to be initialised.
std::vector<NamedImage> BuildSheets();

}  // namespace artgen
