// PNG output for the contact sheets that people look at (the game itself reads BMP and JPEG).
#pragma once

#include <string>

#include "raster.h"

namespace artgen {

// Writes the picture; key-coloured pixels show as a grey checker so that transparency is visible.
void WritePng(const std::string& path, const Image& img);

}  // namespace artgen
