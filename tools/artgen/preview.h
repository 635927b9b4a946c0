// A made-up stretch of sea drawn with the game's own tiles, the way the map shows them, for a person to
// judge at a glance whether the pieces join and the units read well.
#pragma once

#include "raster.h"

namespace artgen {

Image SampleMap();

}  // namespace artgen
