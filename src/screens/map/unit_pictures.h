// Unit pictures as every screen shows them: the sheets hold one set per side, whatever nation it plays,
// so an aircraft's wings are left plain and the nation's marking is painted on wherever it is drawn.
#pragma once

#include "platform/Canvas.h"
#include "platform/ImageList.h"

namespace screens {

// The aircraft type (80..89) whose design a picture row shows, or 0 when the row holds no aircraft.
int AircraftTypeOfPictureRow(int row);

// Paints the marking of `nation` (1..8; others paint nothing) on both wings of an aircraft of picture
// type `type` at `heading`, whose 42 x 42 tile has its top-left corner at (x, y).
void PaintNationMarkings(platform::Canvas& c, int x, int y, int type, int heading, int nation);

// Draws picture `index` of a unit picture list at (x, y), with the marking of `nation` on its wings when
// it shows an aircraft. An index the list does not hold draws nothing.
void DrawUnitPicture(platform::Canvas& c, const platform::ImageList& list, int x, int y, int index,
                     int nation);

}  // namespace screens
