// Probe picture sets for drawing tests: every picture of every list a flat colour of its own, and the
// masked ones opaque only in a region known per list, so that the colour at a pixel tells which
// picture lies on top there and whether transparency held. Independent of the game's art.
#pragma once

#include "platform/Types.h"
#include "screens/map/graphics_sheets.h"

namespace probe {

// Numbers of the lists in ProbeColour.
enum class List {
    Terrain = 1,
    Symbol,
    Corner,
    Land,
    Emblem,
    ActedEmblem,
    EnemyEmblem,
    Units,
    EnemyUnits,
    TwoCell,
    EnemyTwoCell,
    Pattern,
    Explosion,
    SmallFlag,
    Texture,
};

// The flat colour of picture `index` of a list; never a colour the map drawing uses itself.
platform::Colour ProbeColour(List list, int index);

// The opaque region of a masked list's pictures inside the 42 x 42 cell (right and bottom exclusive).
// Corner pieces: the quadrant of the crossed corner (piece = index % 4 + 1: 1 top-left, 2 top-right,
// 3 bottom-right, 4 bottom-left). Unit pictures: odd rows (10..31, 10..27), even rows (6..35, 12..23).
platform::Rect OpaqueRegion(List list, int index);

// Fills every list of Sheets (counts as the game's sheets give them), CellBitmap and ViewBuffer.
void InstallProbeImages();

}  // namespace probe
