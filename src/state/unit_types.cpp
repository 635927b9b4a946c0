/*
 * Copies constant tables into the shared type tables and computes the sight masks. InitUnitTypes
 * clears the unit types before filling them, then adds the two-cell picture rows and the spiral,
 * so the order of its steps matters. InitRadarMasks depends on none of that and can run before or
 * after it. Code that reads base values, such as CreateUnit, needs InitUnitTypes to have run.
 */
#include "state/unit_types.h"

#include <cstdlib>

namespace {

// One line of the fleet table. The rows are filled by position, so the order of the fields is part
// of the data: the row for type 53 reads speed 3, radar 2, armor 7, fire 3, price 80.
struct TypeRow {
    std::uint8_t type;
    const char* code;
    // Copied into a ShortString<20>; the longest names, such as "Light Port Artillery", use
    // exactly 20 characters.
    const char* name;
    // All are single bytes, so a price can be at most 255; the highest in the table is 165.
    std::uint8_t speed, radar, armor, fire, price, cornerSet, pictureGroup, emblem;
    float rangeCircle;
};

// The fleet: every type's base values, prices and pictures. Types 76 and 78 have no corner-piece set
// (76 not even a picture group or emblem): a quirk of their drawing that the pictures rely on.
constexpr TypeRow kTypes[] = {
    {2, "TL", "Light Transporter", 3, 0, 3, 0, 25, 0, 29, 23, 0.0f},
    {3, "TR", "Transporter", 3, 0, 4, 0, 25, 0, 29, 22, 0.0f},
    {6, "TH", "Heavy Transporter", 2, 0, 5, 0, 25, 0, 29, 21, 0.0f},
    {10, "SL", "Light Submarine", 3, 1, 3, 2, 50, 0, 28, 14, 1.0f},
    {13, "SU", "Submarine", 2, 1, 4, 3, 55, 0, 11, 13, 1.0f},
    {16, "SH", "Heavy Submarine", 2, 1, 5, 3, 60, 0, 11, 12, 1.0f},
    {18, "SF", "Fleet Submarine", 3, 1, 5, 3, 70, 0, 37, 17, 1.0f},
    {20, "CO", "Corvette", 2, 0, 3, 2, 30, 0, 10, 16, 0.6f},
    {23, "PB", "Patrol Boat", 2, 0, 3, 1, 20, 0, 30, 32, 0.6f},
    {26, "TB", "Torpedo Boat", 3, 0, 3, 2, 25, 0, 30, 29, 0.6f},
    {30, "FR", "Frigate", 2, 0, 4, 2, 35, 0, 10, 15, 0.6f},
    {40, "DL", "Light Destroyer", 4, 1, 4, 2, 45, 0, 4, 11, 1.0f},
    {43, "DE", "Destroyer", 3, 1, 5, 2, 50, 0, 4, 10, 1.0f},
    {46, "DH", "Heavy Destroyer", 3, 1, 6, 3, 55, 0, 4, 9, 1.0f},
    {48, "DF", "Fleet Destroyer", 4, 1, 5, 3, 62, 0, 34, 36, 1.0f},
    {50, "CL", "Light Cruiser", 4, 2, 6, 2, 75, 2, 16, 8, 1.6f},
    {51, "CE", "Escort Cruiser", 2, 2, 5, 2, 55, 2, 47, 27, 1.6f},
    {52, "CA", "AntiSub Cruiser", 3, 2, 6, 2, 65, 2, 49, 28, 1.6f},
    {53, "CR", "Cruiser", 3, 2, 7, 3, 80, 2, 14, 7, 1.6f},
    {54, "CS", "Hvy AntiSub Cruiser", 3, 2, 7, 3, 85, 2, 21, 42, 1.6f},
    {56, "CH", "Heavy Cruiser", 3, 2, 8, 4, 90, 2, 5, 6, 1.6f},
    {58, "CF", "Fleet Cruiser", 4, 2, 6, 5, 100, 2, 45, 37, 1.6f},
    {60, "BC", "BattleCruiser", 4, 3, 8, 3, 105, 1, 12, 5, 2.0f},
    {63, "BB", "Battleship", 3, 3, 10, 4, 105, 1, 2, 4, 2.0f},
    {66, "BH", "Heavy Battleship", 3, 3, 10, 5, 120, 1, 23, 3, 2.0f},
    {68, "BF", "Fleet Battleship", 4, 3, 9, 5, 135, 1, 38, 38, 2.0f},
    {70, "AL", "Light Air. Carrier", 4, 5, 6, 2, 125, 3, 26, 2, 3.0f},
    {71, "AE", "Escort Air.Carrier", 2, 5, 5, 2, 95, 3, 53, 25, 3.0f},
    {72, "AA", "AntiSub Air.Carrier", 3, 5, 6, 2, 118, 3, 31, 26, 3.0f},
    {73, "AC", "Air. Carrier", 3, 5, 8, 3, 140, 3, 18, 1, 3.0f},
    {74, "AV", "Fast Air. Carrier", 5, 5, 6, 2, 130, 3, 51, 43, 3.0f},
    {76, "AH", "Heavy Air.Carrier", 3, 5, 8, 4, 150, 0, 0, 0, 3.0f},
    {78, "AF", "Fleet Air.Carrier", 3, 5, 7, 5, 165, 0, 0, 24, 3.0f},
    {80, "FT", "Fighter", 5, 1, 5, 2, 75, 0, 7, 20, 1.0f},
    {81, "FL", "Long Range Fighter", 7, 1, 5, 2, 82, 0, 35, 40, 1.0f},
    {82, "NA", "AntiSub Naval", 5, 1, 5, 2, 80, 0, 9, 31, 1.0f},
    {83, "NV", "Naval", 6, 1, 6, 3, 85, 0, 9, 19, 1.0f},
    {84, "NL", "Long Range Naval", 7, 1, 6, 3, 90, 0, 36, 39, 1.0f},
    {86, "BO", "Bomber", 7, 2, 8, 3, 95, 0, 20, 18, 1.6f},
    {87, "BH", "Heavy Bomber", 7, 2, 7, 4, 105, 0, 40, 41, 1.6f},
    {88, "BS", "Strategic Bomber", 7, 3, 8, 4, 113, 0, 8, 30, 2.0f},
    {90, "XL", "Light Auxiliary", 4, 0, 4, 0, 70, 0, 33, 35, 0.0f},
    {93, "XS", "Auxiliary ship", 3, 0, 6, 0, 90, 0, 33, 34, 0.0f},
    {96, "XH", "Heavy Auxiliary", 3, 0, 8, 0, 110, 0, 33, 33, 0.0f},
    {100, "PL", "Light Port Artillery", 0, 3, 3, 2, 25, 0, 41, 0, 1.0f},
    {103, "PA", "Port Artillery", 0, 4, 4, 3, 30, 0, 42, 0, 2.0f},
    {106, "PH", "Heavy Port Artillery", 0, 5, 5, 3, 35, 0, 43, 0, 3.0f},
    {107, "RS", "Short-Range Radar", 0, 2, 4, 0, 28, 0, 44, 45, 2.0f},
    {108, "RA", "AntiSub Radar", 0, 2, 4, 0, 32, 0, 44, 46, 2.0f},
    {109, "RL", "Long-Range Radar", 0, 3, 4, 0, 32, 0, 44, 47, 3.0f},
};

// Ties a two-cell type to its picture row. Rows are numbered from 100, so 100..117 stand for the
// 18 types.
struct TwoCellRowEntry {
    std::uint8_t type;
    std::uint8_t row;
    bool extra;  // the sheet has an extra row after this one
};

// Listed in row order, not type order. It must name the same 18 types as TwoCellTypes in
// InitUnitTypes: a type missing here would keep TwoCellRow 0.
constexpr TwoCellRowEntry kTwoCellRows[] = {
    {68, 100, false}, {66, 101, false}, {63, 102, false}, {60, 103, false}, {78, 104, true},  {58, 105, true},
    {56, 106, false}, {53, 107, false}, {50, 108, false}, {54, 109, false}, {52, 110, true},  {51, 111, true},
    {76, 112, false}, {73, 113, false}, {72, 114, false}, {74, 115, true},  {70, 116, false}, {71, 117, true},
};

// Nearest cells first: the centre, the four edges, the diagonals, then rings further out.
constexpr SpiralOffset kSpiral[] = {
    {0, 0},   {0, -1},  {1, 0},  {0, 1},   {-1, 0},  {-1, -1}, {1, -1}, {1, 1},  {-1, 1}, {0, -2},
    {2, 0},   {0, 2},   {-2, 0}, {-1, -2}, {1, -2},  {2, -1},  {2, 1},  {1, 2},  {-1, 2}, {-2, 1},
    {-2, -1}, {-2, -2}, {2, -2}, {2, 2},   {-2, 2},  {-1, -3}, {0, -3}, {1, -3}, {3, -1}, {3, 0},
    {3, 1},   {-1, 3},  {0, 3},  {1, 3},   {-3, -1}, {-3, 0},  {-3, 1},
};

}  // namespace

void InitUnitTypes() {
    // The sets are assigned whole, so a repeated call replaces them instead of adding to them. No
    // type is in both of these two.
    SonarTypes = TypeSet{20, 30, 40, 43, 46, 48, 52, 54, 72, 82, 108};
    AirSearchTypes = TypeSet{70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88, 107, 109};

    // Every slot empty first, so a second call gives the same table.
    for (auto& t : UnitTypes)
        t = UnitTypeRecord{};
    for (const TypeRow& row : kTypes) {
        // The type code is itself the index, so codes without a row keep the empty record,
        // recognisable by its empty Code.
        UnitTypeRecord& t = UnitTypes[row.type];
        t.Name = row.name;
        t.Code = row.code;
        t.Speed = row.speed;
        t.RadarRange = row.radar;
        t.Armor = row.armor;
        t.Fire = row.fire;
        t.Price = row.price;
        t.CornerSet = row.cornerSet;
        t.PictureGroup = row.pictureGroup;
        t.Emblem = row.emblem;
        t.RangeCircle = row.rangeCircle;
        // With a base of 0, the Energy that ApplyTechToUnit computes is simply the unit's range
        // level.
        t.Energy = 0;
    }

    TwoCellTypes = TypeSet{50, 51, 52, 53, 54, 56, 58, 60, 63, 66, 68, 70, 71, 72, 73, 74, 76, 78};
    // Reset here because the loop only counts upwards; without it a second call would give 12
    // instead of 6.
    ExtraTwoCellRows = 0;
    for (const TwoCellRowEntry& e : kTwoCellRows) {
        // Has to follow the clearing loop above, which would otherwise wipe the row again.
        UnitTypes[e.type].TwoCellRow = e.row;
        if (e.extra) ++ExtraTwoCellRows;
    }
    // A fixed number that must be kept equal to the number of entries in kTwoCellRows.
    TwoCellPictureCount = 18;

    // The table has 40 slots and kSpiral only 37 entries, so slots 38..40 stay at (0, 0), the same
    // offset as the centre.
    SpiralOffsets.Fill(SpiralOffset{});
    // The table counts from 1, which puts the centre cell in slot 1.
    long i = 1;
    for (const SpiralOffset& s : kSpiral)
        SpiralOffsets[i++] = s;
}

// Writes a 0 or 1 into each cell of the 7 x 7 square for each pattern, so nothing needs clearing
// first. Each pattern contains the one before it, with 5, 9, 13, 21, 25 and 37 cells. These sizes
// match the spiral: its first 5 offsets are the cells of pattern 0, its first 9 those of pattern
// 1, and so on up to all 37 for pattern 5.
void InitRadarMasks() {
    for (long p = 0; p <= 5; ++p) {
        for (long dx = -3; dx <= 3; ++dx) {
            for (long dy = -3; dy <= 3; ++dy) {
                // Working with absolute distances makes each mask symmetric around the unit's
                // cell.
                const long ax = std::labs(dx), ay = std::labs(dy), sum = ax + ay;
                bool in = false;
                switch (p) {
                    // A plus sign: the centre and its four edge neighbours.
                    case 0:
                        in = sum <= 1;
                        break;
                    // The full 3 x 3 block, which adds the diagonals.
                    case 1:
                        in = ax <= 1 && ay <= 1;
                        break;
                    // A diamond: (2, 0) is in, (2, 1) is out.
                    case 2:
                        in = sum <= 2;
                        break;
                    // The 5 x 5 block without its corners: (2, 1) has sum 3 and is in, (2, 2) has
                    // sum 4 and is out.
                    case 3:
                        in = ax <= 2 && ay <= 2 && sum <= 3;
                        break;
                    // The full 5 x 5 block, corners included.
                    case 4:
                        in = ax <= 2 && ay <= 2;
                        break;
                    // Adds three cells on each side of the 5 x 5 block: (3, 1) is in, (3, 2) is
                    // out.
                    case 5:
                        in = sum <= 4;
                        break;  // |dx|, |dy| <= 3 holds on the 7 x 7 anyway
                }
                RadarMasks[p][dx][dy] = in ? 1 : 0;
            }
        }
    }
}

// Codes 103..109 map to the code minus 102, so 106 gives 4. Type 100 does not fit that rule and
// takes slot 0.
std::uint8_t PortDefenceSlot(std::uint8_t type) {
    switch (type) {
        case 100:
            return 0;
        case 103:
            return 1;
        case 104:
            return 2;
        case 105:
            return 3;
        case 106:
            return 4;
        case 107:
            return 5;
        case 108:
            return 6;
        case 109:
            return 7;
        // An unlisted code shares slot 0 with type 100, so the result alone does not tell whether
        // the type was recognised.
        default:
            return 0;
    }
}
