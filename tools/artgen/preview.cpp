/*
 * Composes two sheets for looking at from the tile painters of the other modules: a small map and
 * a catalogue of units. SampleMap works in layers, with sea and symbol tiles first, then land,
 * ports and units, so later blits cover earlier ones. It reads the land codes again to find free
 * water. UnitGallery lists the types that have a class code, so UnitTypes must have been filled
 * before it runs.
 */
#include "preview.h"

#include <vector>

#include "icons.h"
#include "state/shore_catalogue.h"
#include "state/unit_types.h"
#include "terrain.h"
#include "units.h"

namespace artgen {

Image SampleMap(screens::sheets::LandClimate climate) {
    constexpr int kW = 20, kH = 14;
    std::vector<bool> land(kW * kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // The seed is fixed, so every climate shows the same coastline and the sheets can be
            // compared. The bias pushes land towards the left edge and the lower right corner.
            const double n = Fbm(x / 6.0, y / 6.0, 4242, 3, 1 << 20);
            const double bias = (x < 6 ? 0.18 : 0.0) + (y > 10 && x > 12 ? 0.15 : 0.0);
            land[y * kW + x] = n + bias > 0.62;
        }
    }
    const std::vector<std::uint8_t> codes = ChooseLandCodes(kW, kH, land);
    std::vector<Image> sea, land_tiles(50);
    for (int i = 0; i < 9; ++i)
        sea.push_back(BackgroundTile(11 + i));
    for (int i = 0; i < 50; ++i)
        land_tiles[i] = LandTile(climate, i);
    Image map(kW * 42, kH * 42);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // The sea pattern is fixed to map coordinates (columns and rows count from 1).
            const int c = x + 1, r = y + 1;
            // The nine sea tiles form a 3 x 3 pattern. Cell (0, 0) has c = r = 1 and takes tile 0,
            // cell (4, 1) takes 3 * 1 + 1 = 4.
            map.Blit(sea[3 * ((r + 2) % 3) + (c + 2) % 3], x * 42, y * 42);
            if (x % 8 == 7 || y % 8 == 7) {
                map.Blit(SymbolTile(x % 8 == 7 && y % 8 == 7 ? 6 : (x % 8 == 7 ? 4 : 5), true), x * 42,
                         y * 42, true);
            }
            // Code 0 is water. Land codes start at 8, so code 8 is the first of the 50 tiles.
            if (codes[y * kW + x]) map.Blit(land_tiles[codes[y * kW + x] - 8], x * 42, y * 42, true);
        }
    }
    // Ports on the first sea cells beside the coast, with their owners' flags and an object beside each.
    int ports = 0;
    for (int y = 2; y < kH - 2 && ports < 4; ++y) {
        for (int x = 2; x < kW - 2 && ports < 4; ++x) {
            // The bounds of the loops keep x - 1 and x + 1 inside the row, which the tests here
            // rely on.
            const bool open_sea = !codes[y * kW + x] && !codes[y * kW + x + 1];
            if (!open_sea || !codes[y * kW + x - 1] || (x + y) % 4 != 0) continue;
            map.Blit(SymbolTile(ports, true), x * 42, y * 42, true);
            map.Blit(FlagPicture(ports % 2 ? 2 : 3, 17, 12), x * 42, y * 42);
            map.Blit(TextureTile(9, ports * 3), (x + 1) * 42, y * 42, true);
            ++ports;
            // Together with the loop's own step this moves four cells on, past the object just
            // drawn on the right.
            x += 3;
        }
    }
    // A few units of both sides on open water.
    auto put = [&](const Image& tile, int x, int y) { map.Blit(tile, x * 42, y * 42, true); };
    int placed = 0;
    for (int y = 1; y < kH - 1; ++y) {
        for (int x = 1; x < kW - 2; ++x) {
            // Asks for a free 2 x 2 square, as some units need more than one cell.
            if (codes[y * kW + x] || codes[y * kW + x + 1] || codes[(y + 1) * kW + x] ||
                codes[(y + 1) * kW + x + 1])
                continue;
            // This holds where x and y leave the same remainder by 5, so the units stand on
            // diagonals, five columns apart within a row.
            if ((x * 7 + y * 3) % 5 != 0) continue;
            // k takes the count before the increment; side and heading use the count after it. The
            // first unit is therefore type 43 with heading 1 for the player, and every third one
            // goes to the computer.
            const int k = placed++ % 8;
            const Side side = placed % 3 == 0 ? Side::Computer : Side::Player;
            static const int kTypes[8] = {43, 13, 80, 2, 63, 73, 86, 56};
            const int type = kTypes[k];
            if (type >= 50 && type < 80) {
                const int heading = (placed * 3) % 8;
                Image block = TwoCellBlockPicture(type, heading, side);
                map.Blit(block, x * 42, y * 42, true);
            } else {
                put(type >= 80 ? AircraftPicture(type, placed % 8, side)
                               : OneCellShip(type, placed % 8, side),
                    x, y);
                // Painted onto the map after the aircraft, with the same position and heading, or
                // the markings would miss the picture.
                if (type >= 80)
                    PaintNationMarkings(map, x * 42, y * 42, type, placed % 8, side == Side::Player ? 1 : 2);
            }
        }
    }
    return map;
}

Image UnitGallery() {
    std::vector<int> types;
    for (int t = 1; t <= 109; ++t)
        if (!UnitTypes[t].Code.Empty()) types.push_back(t);
    constexpr int kCellW = 4 * 42 + 6, kCellH = 2 * 42 + 10, kColumns = 6;
    // Rounds up: 13 types need (13 + 5) / 6 = 3 rows per side. The player's rows fill the upper
    // half of the sheet and the computer's the lower.
    const int rows = int(types.size() + kColumns - 1) / kColumns;
    Image sheet(kColumns * kCellW, rows * kCellH * 2, 0x202020);
    std::vector<Image> sea;
    for (int i = 0; i < 9; ++i)
        sea.push_back(BackgroundTile(11 + i));
    for (int side = 0; side < 2; ++side) {
        for (size_t i = 0; i < types.size(); ++i) {
            const int t = types[i];
            const Side s = side ? Side::Computer : Side::Player;
            // With 3 rows per side, entry 7 of the computer stands at x = 174 and y = (3 + 1) * 94
            // = 376.
            const int x0 = int(i % kColumns) * kCellW, y0 = (side * rows + int(i / kColumns)) * kCellH;
            for (int y = 0; y < 84; ++y)
                for (int x = 0; x < kCellW - 6; ++x)
                    sheet.Set(x0 + x, y0 + y, sea[size_t((y / 42) * 3 + (x / 42) % 3)].Get(x % 42, y % 42));
            if (t >= 50 && t < 80) {
                // The first block is set 21 pixels down to sit in the middle of the 84-pixel
                // strip, while the turned one starts at its top.
                sheet.Blit(TwoCellBlockPicture(t, 0, s), x0, y0 + 21, true);
                sheet.Blit(TwoCellBlockPicture(t, 7, s), x0 + 84, y0, true);
            } else {
                auto picture = [&](int heading) {
                    if (IsAircraft(t)) return AircraftPicture(t, heading, s);
                    if (IsPortArtillery(t)) return PortArtilleryPicture(t, heading, s);
                    if (IsRadar(t)) return RadarPicture(t, s);
                    return OneCellShip(t, heading, s);
                };
                // A 42-pixel tile is centred in its 84-pixel half by an offset of 21. Radars take
                // no heading, so both of their pictures are alike.
                sheet.Blit(picture(0), x0 + 21, y0 + 21, true);
                sheet.Blit(picture(7), x0 + 105, y0 + 21, true);
                if (IsAircraft(t)) {
                    // The markings the map paints, of one nation for each side.
                    const int nation = side ? 2 : 1;
                    PaintNationMarkings(sheet, x0 + 21, y0 + 21, t, 0, nation);
                    PaintNationMarkings(sheet, x0 + 105, y0 + 21, t, 7, nation);
                }
            }
            DrawTinyText(sheet, x0 + 2, y0 + 86, UnitTypes[t].Code.Str() + " " + std::to_string(t), 0xFFFFFF);
        }
    }
    return sheet;
}

}  // namespace artgen
