// The two loss tables of the end of a mission and of the forces screen's second page: a grid of
// 12 rows of four type codes with their counts beside rows of small pictures of the units lost, the
// player's on the left and the computer's on the right.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace platform {
class Canvas;
}

namespace screens {

inline constexpr int LossRows = 12;
inline constexpr int LossCellsPerRow = 4;
// Pictures that fit a table's row before the next table (or the screen's edge); a longer row shows
// one picture less and the number of those left out.
inline constexpr int LossPicturesPerRow = 14;

struct LossCellPlace {
    int Row = 0;   // 1..12, 0 when the type has no cell
    int Cell = 0;  // 1..4
};

// The grid cell a lost type counts in; {0, 0} for a type without one (port artillery, radars, codes
// no unit has), which the tables then leave out.
LossCellPlace LossCell(std::uint8_t type);
// The two-letter code of a grid cell, "" where the grid shows a dash.
const char* LossCellCode(int row, int cell);
// The picture row of a lost type, 0 for none; rows 2, 4 and 6 take the lower halves of rows 1, 3, 5.
int LossRow(std::uint8_t type);

// The counts of one side's losses (1 player, 2 computer) from DestroyedUnitsLog.
struct LossGrid {
    std::array<std::array<int, LossCellsPerRow + 1>, LossRows + 1> Counts{};  // [row][cell], from 1
    std::array<int, LossRows + 1> Pictures{};                                 // per picture row
};
LossGrid CountLosses(std::uint8_t side);

// One small picture of a loss, or the "+n" of a row that ran out of room.
struct LossPicture {
    platform::Rect Square;  // 21 x 21
    int IconIndex = -1;     // UnitIcons index, -1 for the "+n" mark
    int MoreCount = 0;      // the number left out, for the mark
};
// The pictures of one side's table with its origin x0, in log order, clipped to the row's room.
std::vector<LossPicture> LossPictures(std::uint8_t side, int x0);

// How the two screens differ in drawing the same tables.
struct LossTableLook {
    int PlayerX0 = 1;            // the end of a mission 1, the forces screen 2
    bool LineUnderRow11 = true;  // the forces screen leaves it out
    bool ZeroCounts = false;     // show cells with a count of 0 too
};
// Draws both tables. A cell shows "code:count"; the end of a mission shows only the cells that
// count a loss, the forces screen every cell that has a code.
void DrawLossTable(platform::Canvas& canvas, const LossTableLook& look);

}  // namespace screens
