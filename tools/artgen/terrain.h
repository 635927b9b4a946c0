// Map pictures: the sea, the strategic tiles, the sight tints, land and shore pieces, the air-sweep
// patterns, ports, sector lines, last-known-position markers, generic corner pieces, the objects of
// each region and the explosion frames.
#pragma once

#include <cstdint>

#include "raster.h"
#include "screens/map/sheet_layout.h"

namespace artgen {

// The 42 x 42 background tiles in list order (0..19): 3..5 the strategic sea, 11..19 a seamless
// 3 x 3 block of tactical sea (tile 11 + 3 * row + column), the rest plain sea. All opaque.
Image BackgroundTile(int index);
Image SymbolTile(int index, bool player_flagged);
// The land of a climate: interior kinds 0..4 (codes 8..12: the ground, its second look, woods, hills,
// heights) and shore pieces by neighbour mask, whose land is the ground of kind 0.
Image LandKindTile(screens::sheets::LandClimate climate, int kind);
Image ShoreTile(screens::sheets::LandClimate climate, std::uint8_t mask);
// Picture `index` 0..49 of a climate's land sheet: the interior kinds, then the shore codes 13..57.
Image LandTile(screens::sheets::LandClimate climate, int index);
// Picture `index` 0..49 of a climate's sheet of one land layer: the whole cell, then the shape of each
// shore piece.
Image LandLayerTile(screens::sheets::LandClimate climate, screens::sheets::LandLayer layer, int index);
Image PatternTile(int index);
Image CornerTile(int set, int piece);
// Object picture `index` (0..33) of region 1..17: one sea-cell feature beside a port.
Image TextureTile(int region, int index);
Image ExplosionFrame(int index);

}  // namespace artgen
