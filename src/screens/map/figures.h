// What the battle form draws on the map box itself, over the renderer's cells: the figures drawn in
// not-XOR (the range circle, a group's plan, the rubber band), which a second drawing erases, and the
// one-cell scroll step that shifts the picture in the box and draws only the new strip.
#pragma once

#include <cstdint>

#include "platform/Canvas.h"
#include "platform/Types.h"
#include "screens/map/renderer.h"

namespace screens {

// The map cell a pixel of the map box lies in along one axis: the cell drawn under it, so pixels
// 0..size-1 give the first cell and pixel size the second. Pixels below 0 (a drag past the box's edge)
// count as 0.
int CellOfPixel(int origin, int pixel, int cellSize);

// The weapon range circle of an own unit whose type has one, in not-XOR (a second call erases it), with
// the view origin at (originX, originY). Nothing for other units.
void DrawRangeCircleAt(platform::Canvas& c, uint16_t id, int originX, int originY);
// The same for a unit standing at (unitX, unitY).
void DrawRangeCircleOf(platform::Canvas& c, uint16_t id, int unitX, int unitY, int originX, int originY);
// Whether a unit's type draws a range circle at all (own ships 60001..60089).
bool HasRangeCircle(uint16_t id);
// A group move's plan in not-XOR: the 7 x 7 cell square about the target and a line from every member
// to its destination.
void DrawGroupPlanOn(platform::Canvas& c, int tx, int ty);
// The rubber band between two pixels, in not-XOR.
void DrawRubberBand(platform::Canvas& c, platform::Point a, platform::Point b);

// The view index of the new strip along one axis: 0 for -1 and 0, 17 for 18.
int NewStripIndex(int d);
// One scroll step of the tactical view: (dx, dy) is (-1, 0), (18, 0), (0, -1) or (0, 18), given with
// the origin before it changes. The picture in the map box moves one cell; with `withCircle` the selected
// unit's range circle moves with it and runs through the new strip too.
void ScrollViewStrip(MapRenderer& renderer, platform::Canvas& mapBox, int ox, int oy, int dx, int dy,
                     bool withCircle);

// The view origin along one axis after a click on minimap cell `cell` (0-based, as the click gives
// it), zoom 1 in the tactical and 2 in the strategic view; never below 0, also on a map narrower than
// the view.
int MiniMapClickOrigin(int cell, int zoom, int mapSide);
// The origin along one axis when the view switches: to the strategic view it moves 9 cells back, to
// the tactical view 9 forward, each kept inside the map for the view it goes to.
int StrategicOrigin(int tacticalOrigin, int mapSide);
int TacticalOrigin(int strategicOrigin, int mapSide);

}  // namespace screens
