#include "state/map_grid.h"

#include <algorithm>

CellInfo DecodeMapValue(std::uint16_t v) {
    CellInfo info;
    if (v == 0) return info;
    info.Code = v / 100;
    const int r = v % 100;
    const int t = r / 10;
    info.SightState = static_cast<std::uint8_t>(t % 5);
    info.ReachMark = static_cast<std::uint8_t>(t / 5);
    info.CornerCount = static_cast<std::uint8_t>(r % 10);
    const std::int32_t g = info.Code / 37;
    info.CodeGroup = g;
    if (g == 0) {
        info.Tile = static_cast<std::uint8_t>(info.Code);
    } else if (g >= 1 && g <= 9) {
        info.Symbol = static_cast<std::uint8_t>(info.Code);
    } else if (g >= 10 && g <= 14) {
        info.Tile = static_cast<std::uint8_t>(info.Code - 37 * g);
        info.ShoreKind = static_cast<std::uint8_t>(g + 1);
    } else if (g >= 15 && g <= 16) {
        info.ShoreKind = static_cast<std::uint8_t>(info.Code - 37 * g);
    }
    if (g >= 10 && g <= 16) info.Land = 1;
    if (info.Symbol >= 37 && info.Symbol <= 40) info.PortKind = static_cast<std::uint8_t>(info.Symbol - 36);
    return info;
}

RangedArray<OverlaySlot, 1, 2> DecodeOverlayValue(std::uint16_t v) {
    RangedArray<OverlaySlot, 1, 2> slots;
    slots[1].Raw = static_cast<std::uint8_t>(v / 100);
    slots[2].Raw = static_cast<std::uint8_t>(v % 100);
    if (slots[1].Raw == 0 && slots[2].Raw == 0) return slots;
    // An empty slot beside a filled one is decoded too (Hidden 1).
    for (OverlaySlot& s : slots) {
        s.Variant = s.Raw / 10;
        s.Piece = s.Raw % 10;
        s.Hidden = 1;
        if (s.Piece >= 5) {
            s.Hidden = 0;
            s.Piece -= 4;
        }
        if (s.Variant >= 5) {
            s.Enemy = 1;
            s.Variant -= 5;
        }
    }
    return slots;
}

CellInfo DecodeMapCell(long x, long y) {
    std::uint16_t v = MapGrid[x][y];
    // The cell of a unit shows what lies under it. A POZADINA that itself holds an id would decode as
    // garbage; the writers never store one.
    if (v >= PlayerUnitBase) v = Units[v].POZADINA;
    MapCellInfo = DecodeMapValue(v);
    return MapCellInfo;
}

void DecodeOverlayCell(long x, long y) {
    OverlayCellInfo = DecodeOverlayValue(OverlayGrid[x][y]);
}

void InitSeaGrid() {
    ScrollX = 0;
    ScrollY = 0;
    // Both grids are cleared whole, not only the current map size, so nothing of an earlier, larger
    // map survives outside the new one.
    for (auto& column : MapGrid)
        column.Fill(0);
    for (auto& column : OverlayGrid)
        column.Fill(0);
    const long w = std::min<long>(MapWidth, MapSizeMax);
    const long h = std::min<long>(MapHeight, MapSizeMax);
    for (long y = 1; y <= h; ++y) {
        for (long x = 8; x <= w; x += 8)
            MapGrid[x][y] = ValueColumnLine;
    }
    for (long x = 1; x <= w; ++x) {
        for (long y = 8; y <= h; y += 8)
            MapGrid[x][y] = ValueRowLine;
    }
    for (long x = 8; x <= w; x += 8) {
        for (long y = 8; y <= h; y += 8)
            MapGrid[x][y] = ValueLineCrossing;
    }
}
