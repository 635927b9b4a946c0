// A made-up stretch of sea drawn with the game's own tiles, the way the map shows them, for a person to
// judge at a glance whether the pieces join and the units read well.
#pragma once

#include "raster.h"
#include "screens/map/sheet_layout.h"

namespace artgen {

// With the land of a climate.
Image SampleMap(screens::sheets::LandClimate climate);
// Every unit type of both sides on the sea, heading east and north-east, labelled with its class code,
// so that the classes of one family can be compared side by side.
Image UnitGallery();

}  // namespace artgen
