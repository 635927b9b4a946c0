#include "preview.h"

#include <vector>

#include "icons.h"
#include "state/shore_catalogue.h"
#include "terrain.h"
#include "units.h"

namespace artgen {

Image SampleMap() {
    constexpr int kW = 20, kH = 14;
    std::vector<bool> land(kW * kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const double n = Fbm(x / 6.0, y / 6.0, 4242, 3, 1 << 20);
            const double bias = (x < 6 ? 0.18 : 0.0) + (y > 10 && x > 12 ? 0.15 : 0.0);
            land[y * kW + x] = n + bias > 0.62;
        }
    }
    const std::vector<std::uint8_t> codes = ChooseLandCodes(kW, kH, land);
    std::vector<Image> sea, land_tiles(50);
    for (int i = 0; i < 9; ++i)
        sea.push_back(BackgroundTile(11 + i));
    for (int i = 0; i < 50; ++i) {
        land_tiles[i] =
            i < 5 ? LandKindTile(i) : ShoreTile(ShoreMaskForCode(std::uint8_t(kFirstShoreCode + i - 5)));
    }
    Image map(kW * 42, kH * 42);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // The sea pattern is fixed to map coordinates (columns and rows count from 1).
            const int c = x + 1, r = y + 1;
            map.Blit(sea[3 * ((r + 2) % 3) + (c + 2) % 3], x * 42, y * 42);
            if (x % 8 == 7 || y % 8 == 7) {
                map.Blit(SymbolTile(x % 8 == 7 && y % 8 == 7 ? 6 : (x % 8 == 7 ? 4 : 5), true), x * 42,
                         y * 42, true);
            }
            if (codes[y * kW + x]) map.Blit(land_tiles[codes[y * kW + x] - 8], x * 42, y * 42, true);
        }
    }
    // Ports on the first sea cells beside the coast, with their owners' flags and an object beside each.
    int ports = 0;
    for (int y = 2; y < kH - 2 && ports < 4; ++y) {
        for (int x = 2; x < kW - 2 && ports < 4; ++x) {
            const bool open_sea = !codes[y * kW + x] && !codes[y * kW + x + 1];
            if (!open_sea || !codes[y * kW + x - 1] || (x + y) % 4 != 0) continue;
            map.Blit(SymbolTile(ports, true), x * 42, y * 42, true);
            map.Blit(FlagPicture(ports % 2 ? 2 : 3, 17, 12), x * 42, y * 42);
            map.Blit(TextureTile(9, ports * 3), (x + 1) * 42, y * 42, true);
            ++ports;
            x += 3;
        }
    }
    // A few units of both sides on open water.
    auto put = [&](const Image& tile, int x, int y) { map.Blit(tile, x * 42, y * 42, true); };
    int placed = 0;
    for (int y = 1; y < kH - 1; ++y) {
        for (int x = 1; x < kW - 2; ++x) {
            if (codes[y * kW + x] || codes[y * kW + x + 1] || codes[(y + 1) * kW + x] ||
                codes[(y + 1) * kW + x + 1])
                continue;
            if ((x * 7 + y * 3) % 5 != 0) continue;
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
            }
        }
    }
    return map;
}

}  // namespace artgen
