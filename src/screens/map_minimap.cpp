// The minimap: the whole map at 2 to 4 pixels a cell, and the frame of the part the map box shows.
#include <algorithm>
#include <cmath>

#include "screens/map_renderer.h"
#include "state/game_state.h"
#include "state/map_grid.h"

namespace screens {

namespace {

bool OnMap(int column, int row) {
    return column >= 1 && row >= 1 && column <= std::min(MapWidth, MapSizeMax) &&
           row <= std::min(MapHeight, MapSizeMax);
}

// The terrain of a cell: for a unit's cell the value under the unit; a value that is neither reads as sea.
CellInfo TerrainAt(int column, int row) {
    uint16_t v = MapGrid[column][row];
    if (v >= FirstUnitId && v <= LastUnitId) v = Units[v].POZADINA;
    if (v >= PlayerUnitBase) return {};
    return DecodeMapValue(v);
}

bool IsPort(const CellInfo& c) {
    return c.PortKind >= 1 && c.PortKind <= 4;
}

}  // namespace

int MiniMapScaleFor(int largerSide) {
    return std::clamp(MiniMapArea / std::max(largerSide, 1), 2, 4);
}

platform::Rect MapRenderer::SetMiniMapScale() {
    const int scale = MiniMapScaleFor(std::max(MapWidth, MapHeight));
    MiniMapScale = static_cast<uint8_t>(scale);
    MiniMapOffsetX = static_cast<uint8_t>(std::max(0, (MiniMapArea - scale * MapWidth) / 2));
    MiniMapOffsetY = static_cast<uint8_t>(std::max(0, (MiniMapArea - scale * MapHeight) / 2));
    const int width = scale * MapWidth, height = scale * MapHeight;
    if (!miniMapBox_) ownMiniMap_.SetSize(width, height);
    return platform::Bounds(TacticalCells * CellSize + 4 + MiniMapOffsetX, MiniMapAreaTop + MiniMapOffsetY,
                            width, height);
}

void MapRenderer::FillMiniMapCell(int column, int row, platform::Colour fill, platform::Colour outline) {
    const int s = MiniMapScale;
    platform::Canvas& c = MiniMapBox();
    c.Pen.Color = outline;
    c.Pen.Mode = platform::PenMode::Copy;
    c.Pen.Style = platform::PenStyle::Solid;
    c.Pen.Width = 1;
    c.Brush.Color = fill;
    c.Brush.Style = platform::BrushStyle::Solid;
    c.Rectangle(s * (column - 1), s * (row - 1), s * column, s * row);
}

void MapRenderer::UpdateMiniMapCells(int oldColumn, int oldRow, int newColumn, int newRow) {
    if (oldColumn != 0 && oldRow != 0 && OnMap(oldColumn, oldRow)) {
        const CellInfo cell = TerrainAt(oldColumn, oldRow);
        platform::Colour fill = cell.Land ? platform::clGreen : platform::clBlue;
        if (cell.PortKind == 1 || cell.PortKind == 3) fill = platform::clNavy;
        if (cell.PortKind == 2 || cell.PortKind == 4) fill = platform::clRed;
        platform::Colour outline = fill;
        if (MiniMapScale == 4) {
            if (cell.PortKind == 1 || cell.PortKind == 2) outline = platform::clYellow;
            if (cell.PortKind == 3 || cell.PortKind == 4) outline = platform::clSilver;
        } else if (!IsPort(cell)) {
            // At the small scales a port is one or two pixels: the ring of cells around it shows it.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    if ((dx == 0 && dy == 0) || !OnMap(oldColumn + dx, oldRow + dy)) continue;
                    const CellInfo near = TerrainAt(oldColumn + dx, oldRow + dy);
                    if (!IsPort(near)) continue;
                    fill = outline = near.PortKind <= 2 ? platform::clYellow : platform::clSilver;
                }
        }
        FillMiniMapCell(oldColumn, oldRow, fill, outline);
    }
    if ((newColumn != 0 || newRow != 0) && OnMap(newColumn, newRow)) {
        const platform::Colour side =
            MapGrid[newColumn][newRow] < EnemyUnitBase ? platform::clNavy : platform::clRed;
        FillMiniMapCell(newColumn, newRow, side, side);
    }
}

void MapRenderer::DrawMiniMap() {
    platform::Canvas& screen = ScreenCanvas();
    screen.Pen = {platform::clNavy, 1, platform::PenMode::Copy, platform::PenStyle::Solid};
    screen.Brush = {platform::clNavy, platform::BrushStyle::Solid};
    screen.Rectangle(759, 2, 963, 203);
    const int s = MiniMapScale;
    if (s == 0) return;
    const int width = std::min(MapWidth, MapSizeMax), height = std::min(MapHeight, MapSizeMax);
    platform::Canvas& c = MiniMapBox();
    c.Pen = {platform::clBlue, 1, platform::PenMode::Copy, platform::PenStyle::Solid};
    c.Brush = {platform::clBlue, platform::BrushStyle::Solid};
    c.Rectangle(0, 0, width * s, height * s);
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y)
            if (MapGrid[x][y] != 0) UpdateMiniMapCells(x, y, 0, 0);
    if (s != 4) {
        const int ports = std::min<int>(PortList[0].X, int(PortListTable::kHigh));
        for (int p = 1; p <= ports; ++p)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    UpdateMiniMapCells(PortList[p].X + dx, PortList[p].Y + dy, 0, 0);
    }
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            const uint16_t v = MapGrid[x][y];
            if ((v >= 60001 && v <= 60090) || (v >= 60100 && v <= 60200))
                FillMiniMapCell(x, y, platform::clNavy, platform::clNavy);
            else if (v >= 60091 && v <= 60099)
                FillMiniMapCell(x, y, platform::clYellow, platform::clYellow);
        }
    DrawMiniMapFrame(ScrollX, ScrollY);
}

void MapRenderer::DrawMiniMapFrame(int originColumn, int originRow) {
    platform::Canvas& c = MiniMapBox();
    const platform::Canvas::State saved = c.Save();
    const int s = MiniMapScale;
    const double f = look_ == MapLook::Tactical ? 1.0 : 2.0;
    const int d = static_cast<int>(std::lround(f * s * TacticalCells));
    c.Pen = {platform::clRed, 1, platform::PenMode::NotXor, platform::PenStyle::Solid};
    c.Brush.Style = platform::BrushStyle::Clear;
    c.Rectangle(s * originColumn, s * originRow, s * originColumn + d, s * originRow + d);
    c.Restore(saved);
}

}  // namespace screens
