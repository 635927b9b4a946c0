// The minimap: the whole map at 2 to 4 pixels a cell, and the frame of the part the map box shows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "screens/map/renderer.h"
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

// A whole minimap writes its pixels straight: the cells' terrain colours in one pass, then the few
// cells the ports' rings and the units change, through the single-cell routine.
void MapRenderer::DrawMiniMap() {
    const int s = MiniMapScale;
    const int width = std::min(MapWidth, MapSizeMax), height = std::min(MapHeight, MapSizeMax);
    // The navy ground around the minimap area; under the box itself the box covers it.
    platform::Canvas& screen = ScreenCanvas();
    const platform::Brush brush = screen.Brush;
    screen.Brush = {platform::clNavy, platform::BrushStyle::Solid};
    const platform::Rect ground{759, 2, 963, 203};
    const platform::Rect box = platform::Bounds(MiniMapAreaLeft + MiniMapOffsetX,
                                                MiniMapAreaTop + MiniMapOffsetY, s * width, s * height)
                                   .Intersect(ground);
    if (s == 0 || box.Empty()) {
        screen.FillRect(ground);
    } else {
        screen.FillRect({ground.Left, ground.Top, ground.Right, box.Top});
        screen.FillRect({ground.Left, box.Bottom, ground.Right, ground.Bottom});
        screen.FillRect({ground.Left, box.Top, box.Left, box.Bottom});
        screen.FillRect({box.Right, box.Top, ground.Right, box.Bottom});
    }
    screen.Brush = brush;
    if (s == 0) return;

    platform::Bitmap& pixels = MiniMapBox().Target();
    MiniMapMemo& memo = miniMapMemo_;
    const bool same = memo.Matches(s, width, height) && memo.Pixels.Width() == pixels.Width() &&
                      memo.Pixels.Height() == pixels.Height();
    if (same && memo.Box == &pixels && memo.BoxGeneration == pixels.Generation() && memo.FrameX == ScrollX &&
        memo.FrameY == ScrollY && memo.FrameLook == look_)
        return;
    if (same) {
        MiniMapBox().Draw(0, 0, memo.Pixels);
    } else {
        DrawMiniMapCells(width, height);
        memo.Keep(s, width, height, pixels);
    }
    DrawMiniMapFrame(ScrollX, ScrollY);
    memo.Box = &pixels;
    memo.BoxGeneration = pixels.Generation();
    memo.FrameX = ScrollX;
    memo.FrameY = ScrollY;
    memo.FrameLook = look_;
}

bool MapRenderer::MiniMapMemo::Matches(int scale, int width, int height) const {
    if (!Valid || scale != Scale || width != Width || height != Height || !(Map == MapGrid) ||
        !(Ports == PortList))
        return false;
    std::size_t i = 0;
    for (const UnitRecord& u : Units)
        if (Under[i++] != u.POZADINA) return false;
    return true;
}

void MapRenderer::MiniMapMemo::Keep(int scale, int width, int height, const platform::Bitmap& pixels) {
    Valid = true;
    Scale = scale;
    Width = width;
    Height = height;
    Map = MapGrid;
    Ports = PortList;
    Under.clear();
    for (const UnitRecord& u : Units)
        Under.push_back(u.POZADINA);
    Pixels = pixels;
    Pixels.Transparent = false;
}

// The cells of a whole minimap, the ports' outlines or rings and the units, without the frame.
void MapRenderer::DrawMiniMapCells(int width, int height) {
    const int s = MiniMapScale;
    platform::Bitmap& pixels = MiniMapBox().Target();
    // One pass over the grid, column by column as it lies in memory: each cell's terrain colour by its
    // code (a unit's cell by the value under it), noting the ports and the units for the passes after.
    static const std::vector<platform::Colour> fillOfCode = [] {
        std::vector<platform::Colour> t(PlayerUnitBase / 100, platform::clBlue);
        for (std::size_t code = 0; code < t.size(); ++code) {
            const std::size_t group = code / 37;
            if (group >= 10 && group <= 16) t[code] = platform::clGreen;
        }
        t[CodePlayerMajorPort] = t[CodePlayerPort] = platform::clNavy;
        t[CodeEnemyMajorPort] = t[CodeEnemyPort] = platform::clRed;
        return t;
    }();
    const int columns = std::min(width, pixels.Width() / s), rows = std::min(height, pixels.Height() / s);
    struct Spot {
        int X, Y;
    };
    std::vector<Spot> ports, units;
    std::uint32_t* const origin = pixels.Data();
    const std::size_t pitch = std::size_t(pixels.Width());
    for (int x = 1; x <= columns; ++x) {
        const uint16_t* column = &MapGrid[x][1];
        std::uint32_t* cellTop = origin + std::size_t(s * (x - 1));
        for (int y = 1; y <= rows; ++y, cellTop += pitch * std::size_t(s)) {
            uint16_t v = column[y - 1];
            if (v >= PlayerUnitBase) {
                // 60000 and values past the unit table name no unit: no unit is looked up for them, as
                // the views pass them over, and the cell shows the sea the whole minimap starts from.
                if (v >= FirstUnitId && v <= LastUnitId) {
                    units.push_back({x, y});
                    v = Units[v].POZADINA;
                }
                if (v >= PlayerUnitBase) v = 0;
            }
            const int code = v / 100;
            if (code >= CodePlayerMajorPort && code <= CodeEnemyPort) ports.push_back({x, y});
            const platform::Colour fill = fillOfCode[std::size_t(code)];
            std::uint32_t* p = cellTop;
            for (int r = 0; r < s; ++r, p += pitch)
                for (int c = 0; c < s; ++c)
                    p[c] = fill;
        }
    }
    pixels.Touch();
    // Port outlines (at scale 4) and rings (at the smaller scales) through the single-cell routine.
    for (const Spot& p : ports) {
        if (s == 4) {
            UpdateMiniMapCells(p.X, p.Y, 0, 0);
            continue;
        }
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (OnMap(p.X + dx, p.Y + dy) && MapGrid[p.X + dx][p.Y + dy] != 0)
                    UpdateMiniMapCells(p.X + dx, p.Y + dy, 0, 0);
    }
    if (s != 4) {
        const int count = std::min<int>(PortList[0].X, int(PortListTable::kHigh));
        for (int p = 1; p <= count; ++p)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    UpdateMiniMapCells(PortList[p].X + dx, PortList[p].Y + dy, 0, 0);
    }
    // The player's units and their second cells navy, objects yellow; the computer's are not shown.
    for (const Spot& u : units) {
        const uint16_t v = MapGrid[u.X][u.Y];
        if ((v >= 60001 && v <= 60090) || (v >= 60100 && v <= 60200))
            FillMiniMapCell(u.X, u.Y, platform::clNavy, platform::clNavy);
        else if (v >= 60091 && v <= 60099)
            FillMiniMapCell(u.X, u.Y, platform::clYellow, platform::clYellow);
    }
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
