// Corner pieces of diagonal two-cell ships and the view origin: game state that the cell drawing shows
// but the rules read (route search refuses steps across a diagonal ship; the choice of the next unit
// depends on what the view shows).
#pragma once

#include <cstdint>

namespace rules {

// Puts (erase false) or removes (erase true) the corner pieces of an active two-cell ship on a diagonal
// heading in the two cells beside its diagonal, keeps the corner count of those cells, and redraws them.
void UpdateDiagonalOverlays(uint16_t id, bool erase);

// Whether (x, y) is one of the two cells beside the diagonal of two-cell ship `id`, where its corner
// pieces lie; false for a ship on a straight heading.
bool IsSideCellOf(uint16_t id, int x, int y);

// The cells the tactical view shows, including the column ScrollX and row ScrollY just outside it.
bool IsCellInView(int column, int row);

}  // namespace rules
