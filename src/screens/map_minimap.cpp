// The minimap: the whole map at 2 to 4 pixels a cell, and the frame of the part the map box shows.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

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

// A whole minimap writes its pixels straight: every cell's colour first, then the pixels row by row
// as they lie in memory.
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
    DrawMiniMapCells(width, height);
    DrawMiniMapFrame(ScrollX, ScrollY);
}

namespace {

// The value whose terrain a cell shows: for a unit's cell the value under the unit; a value that is
// neither reads as open sea.
uint16_t TerrainValue(uint16_t v) {
    if (v < PlayerUnitBase) return v;
    if (v < FirstUnitId || v > LastUnitId) return 0;
    v = Units[v].POZADINA;
    return v < PlayerUnitBase ? v : 0;
}

bool IsPortCode(int code) {
    return code >= CodePlayerMajorPort && code <= CodeEnemyPort;
}

// The colour of a port's ring: yellow beside a major port, silver beside an ordinary one.
platform::Colour RingColour(int code) {
    return code == CodePlayerMajorPort || code == CodeEnemyMajorPort ? platform::clYellow
                                                                     : platform::clSilver;
}

}  // namespace

// The picture is the one the cells' own routine gives when it paints every cell that is not open sea,
// then the 3 x 3 block around every port of the port list (at the smaller scales), then the player's
// units and objects: a cell beside a port takes the ring's colour when it is not open sea or lies in
// such a block.
void MapRenderer::DrawMiniMapCells(int width, int height) {
    const int s = MiniMapScale;
    platform::Bitmap& pixels = MiniMapBox().Target();
    const int columns = std::min(width, pixels.Width() / s), rows = std::min(height, pixels.Height() / s);
    if (columns <= 0 || rows <= 0) return;
    // What a map value shows at a glance: its terrain colour, or that it is a port or a unit's cell and
    // needs a second look. One byte per value, so that the common values stay in the cache.
    enum : uint8_t { Sea, Land, PlayerPort, EnemyPort, UnitCell, OtherValue };
    static const std::vector<uint8_t> kindOfValue = [] {
        std::vector<uint8_t> t(65536, OtherValue);
        for (std::size_t v = 0; v < PlayerUnitBase; ++v) {
            const std::size_t code = v / 100, group = code / 37;
            t[v] = group >= 10 && group <= 16 ? Land : Sea;
            if (code == std::size_t(CodePlayerMajorPort) || code == std::size_t(CodePlayerPort))
                t[v] = PlayerPort;
            if (code == std::size_t(CodeEnemyMajorPort) || code == std::size_t(CodeEnemyPort))
                t[v] = EnemyPort;
        }
        for (std::size_t v = FirstUnitId; v <= LastUnitId; ++v)
            t[v] = UnitCell;
        return t;
    }();
    static constexpr platform::Colour colourOfKind[] = {platform::clBlue, platform::clGreen, platform::clNavy,
                                                        platform::clRed};
    const uint8_t* const kinds = kindOfValue.data();
    std::uint32_t* const origin = pixels.Data();
    const std::size_t pitch = std::size_t(pixels.Width());
    const std::size_t rowPixels = std::size_t(columns) * std::size_t(s);
    auto block = [&](int x, int y) {
        return origin + std::size_t(y - 1) * std::size_t(s) * pitch + std::size_t(x - 1) * std::size_t(s);
    };
    auto paint = [&](int x, int y, platform::Colour c) {
        std::uint32_t* p = block(x, y);
        for (int r = 0; r < s; ++r, p += pitch)
            std::fill(p, p + s, c);
    };
    // The terrain colours, row by row of pixels as they lie in memory: each row of cells written once
    // and copied to the rows of pixels under it. The ports and units are noted for the passes after.
    miniMapPorts_.clear();
    miniMapUnits_.clear();
    for (int y = 1; y <= rows; ++y) {
        std::uint32_t* const top = block(1, y);
        std::uint32_t* p = top;
        for (int x = 1; x <= columns; ++x, p += s) {
            const uint16_t v = MapGrid[x][y];
            int kind = kinds[v];
            if (kind >= PlayerPort) {
                if (kind == UnitCell) {
                    miniMapUnits_.push_back({x, y});
                    kind = kinds[TerrainValue(v)];
                }
                if (kind == OtherValue) kind = Sea;
                if (kind == PlayerPort || kind == EnemyPort) miniMapPorts_.push_back({x, y});
            }
            const platform::Colour c = colourOfKind[kind];
            if (s == 2) {
                p[0] = p[1] = c;
            } else {
                for (int k = 0; k < s; ++k)
                    p[k] = c;
            }
        }
        for (int r = 1; r < s; ++r)
            std::copy(top, top + rowPixels, top + std::size_t(r) * pitch);
    }
    auto codeAt = [](int x, int y) { return TerrainValue(MapGrid[x][y]) / 100; };
    auto inBox = [&](int x, int y) { return x >= 1 && y >= 1 && x <= columns && y <= rows; };
    // The rings, at the scales where a port is too small to see: only the cells beside a port can
    // take one, and of the ports around a cell the last in the order the single-cell routine looks at
    // them decides.
    if (s != 4) {
        const int listed = std::min<int>(PortList[0].X, int(PortListTable::kHigh));
        auto nearListedPort = [&](int x, int y) {
            for (int p = 1; p <= listed; ++p)
                if (std::abs(PortList[p].X - x) <= 1 && std::abs(PortList[p].Y - y) <= 1) return true;
            return false;
        };
        for (const MapSpot& port : miniMapPorts_)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int x = port.X + dx, y = port.Y + dy;
                    if (!inBox(x, y) || !OnMap(x, y) || IsPortCode(codeAt(x, y))) continue;
                    if (MapGrid[x][y] == 0 && !nearListedPort(x, y)) continue;
                    int ring = 0;
                    for (int ex = -1; ex <= 1; ++ex)
                        for (int ey = -1; ey <= 1; ++ey)
                            if ((ex != 0 || ey != 0) && OnMap(x + ex, y + ey) &&
                                IsPortCode(codeAt(x + ex, y + ey)))
                                ring = codeAt(x + ex, y + ey);
                    paint(x, y, RingColour(ring));
                }
    }
    // The player's units and their second cells navy, objects yellow; the computer's are not shown.
    auto unitColour = [](uint16_t v) {
        if ((v >= 60001 && v <= 60090) || (v >= 60100 && v <= 60200)) return platform::clNavy;
        if (v >= 60091 && v <= 60099) return platform::clYellow;
        return platform::kInvalidColour;
    };
    // At scale 4 a port shows its kind in its outline, under a unit shown there.
    if (s == 4) {
        for (const MapSpot& port : miniMapPorts_) {
            const platform::Colour outline = RingColour(codeAt(port.X, port.Y));
            std::uint32_t* p = block(port.X, port.Y);
            for (int r = 0; r < 4; ++r, p += pitch) {
                if (r == 0 || r == 3)
                    std::fill(p, p + 4, outline);
                else
                    p[0] = p[3] = outline;
            }
        }
    }
    for (const MapSpot& u : miniMapUnits_) {
        const platform::Colour c = unitColour(MapGrid[u.X][u.Y]);
        if (c != platform::kInvalidColour) paint(u.X, u.Y, c);
    }
    pixels.Touch();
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
