/*
 * Draws a unit picture and, if its row belongs to an aircraft type, then paints the nation's
 * marking over both wings.
 */
#include "screens/map/unit_pictures.h"

#include "screens/map/nation_markings.h"
#include "screens/map/renderer.h"
#include "screens/map/sheet_layout.h"
#include "state/unit_types.h"

namespace screens {

int AircraftTypeOfPictureRow(int row) {
    for (int t = 80; t <= 89; ++t) {
        if (!UnitTypes[t].Code.Empty() && UnitTypes[t].PictureGroup == row) {
            // The first coded type with this row decides; a design outside 80..89 counts as no
            // aircraft.
            const int design = PictureTypeOf(t);
            return design >= 80 && design <= 89 ? design : 0;
        }
    }
    return 0;
}

void PaintNationMarkings(platform::Canvas& c, int x, int y, int type, int heading, int nation) {
    const sheets::WingMarks marks = sheets::AircraftWingMarks(type, heading);
    for (const sheets::TileOrigin m : {marks.Port, marks.Starboard}) {
        // Each mark's origin is the centre of a 5 x 5 square; pixels without a colour keep the
        // picture beneath.
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (const auto colour = NationMarkingAt(nation, dx, dy))
                    c.SetPixel(x + m.X + dx, y + m.Y + dy, *colour);
            }
        }
    }
}

void DrawUnitPicture(platform::Canvas& c, const platform::ImageList& list, int x, int y, int index,
                     int nation) {
    if (index < 0 || index >= list.Count()) return;
    list.Draw(c, x, y, index);
    // Rows are kHeadings pictures long: index 2 * kHeadings + 1 gives row 2, heading 1.
    const int type = AircraftTypeOfPictureRow(index / sheets::kHeadings);
    if (type != 0) PaintNationMarkings(c, x, y, type, index % sheets::kHeadings, nation);
}

}  // namespace screens
