// The climate of a sea's land: snow and rock on the Norwegian coast, jungle on the tropical islands,
// dry scrub around Italy and along the American west coast, green fields on the Channel and the
// Atlantic. The map decides it, since one region's textures and place names serve seas as far apart
// as the Atlantic and Norway; a map the table does not know takes the climate of its region.
#pragma once

#include "screens/map/sheet_layout.h"

namespace screens {

constexpr sheets::LandClimate LandClimateOfRegion(int region) {
    using enum sheets::LandClimate;
    switch (region) {
        case 6:   // Italy
        case 15:  // the west coast
            return Mediterranean;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 16:
            return Tropical;
        default:
            return Temperate;
    }
}

constexpr sheets::LandClimate LandClimateOfSea(int map_number, int region) {
    using enum sheets::LandClimate;
    struct Sea {
        int map;
        sheets::LandClimate climate;
    };
    constexpr Sea kSeas[] = {
        {40, Tropical},       {41, Tropical},   {120, Tropical},  {160, Tropical},
        {161, Tropical},      {200, Tropical},  {230, Temperate}, {231, Temperate},
        {250, Tropical},      {270, Tropical},  {271, Tropical},  {300, Mediterranean},
        {301, Mediterranean}, {330, Tropical},  {331, Tropical},  {360, Tropical},
        {361, Tropical},      {400, Temperate}, {401, Temperate}, {440, Mediterranean},
        {441, Mediterranean}, {480, Temperate}, {481, Temperate}, {520, Arctic},
        {561, Arctic},
    };
    for (const Sea& s : kSeas)
        if (s.map == map_number) return s.climate;
    return LandClimateOfRegion(region);
}

}  // namespace screens
