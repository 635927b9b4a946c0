// The minimap: the whole map at 2 to 4 pixels a cell, and the frame of the part the map box shows.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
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
    const bool kept = MiniMapMemoHolds();
    if (oldColumn != 0 && oldRow != 0 && OnMap(oldColumn, oldRow)) {
        if (kept) miniMapMemo_.Painted.push_back({oldColumn, oldRow});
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
        if (kept) miniMapMemo_.Painted.push_back({newColumn, newRow});
        const platform::Colour side =
            MapGrid[newColumn][newRow] < EnemyUnitBase ? platform::clNavy : platform::clRed;
        FillMiniMapCell(newColumn, newRow, side, side);
    }
    if (kept) KeepMiniMapMemo();
}

// A whole minimap: where the box still holds the last one, with the frames and single cells drawn on it
// since, only the cells that changed are painted again; otherwise it writes its pixels straight, row by
// row as they lie in memory.
void MapRenderer::DrawMiniMap() {
    const int s = MiniMapScale;
    const int width = std::min(MapWidth, MapSizeMax), height = std::min(MapHeight, MapSizeMax);
    // The navy ground around the minimap area; under the box itself the box covers it. Written row by
    // row straight into the form's pixels: most of its rows are two short pieces beside the box.
    platform::Canvas& screen = ScreenCanvas();
    const platform::Rect ground{759, 2, 963, 203};
    const platform::Rect box = platform::Bounds(MiniMapAreaLeft + MiniMapOffsetX,
                                                MiniMapAreaTop + MiniMapOffsetY, s * width, s * height)
                                   .Intersect(ground);
    const platform::Rect drawn = ground.Intersect(screen.ClipRect());
    if (!drawn.Empty()) {
        platform::Bitmap& form = screen.Target();
        const platform::Bitmap::Writing writing(form, drawn);
        std::uint32_t* const origin = form.Data();
        const std::size_t pitch = std::size_t(form.Width());
        const platform::Colour navy = platform::clNavy & 0xFFFFFF;
        auto fill = [&](std::uint32_t* row, int left, int right) {
            left = std::max(left, drawn.Left);
            right = std::min(right, drawn.Right);
            if (left < right) std::fill(row + left, row + right, navy);
        };
        for (int y = drawn.Top; y < drawn.Bottom; ++y) {
            std::uint32_t* const row = origin + std::size_t(y) * pitch;
            if (s == 0 || box.Empty() || y < box.Top || y >= box.Bottom) {
                fill(row, drawn.Left, drawn.Right);
            } else {
                fill(row, drawn.Left, box.Left);
                fill(row, box.Right, drawn.Right);
            }
        }
    }
    if (s == 0) return;
    if (!RedrawChangedMiniMapCells(width, height)) DrawMiniMapCells(width, height);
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

namespace {

// What a map value shows at a glance: its terrain colour, or that it is a port or a unit's cell and
// needs a second look. One byte per value, so that the common values stay in the cache.
enum : uint8_t { Sea, Land, PlayerPort, EnemyPort, UnitCell, OtherValue };

const std::vector<uint8_t>& KindOfValue() {
    static const std::vector<uint8_t> kinds = [] {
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
    return kinds;
}

constexpr platform::Colour ColourOfKind[] = {platform::clBlue, platform::clGreen, platform::clNavy,
                                             platform::clRed};

// The player's units and their second cells navy, objects yellow; the computer's are not shown.
platform::Colour UnitColour(uint16_t v) {
    if ((v >= 60001 && v <= 60090) || (v >= 60100 && v <= 60200)) return platform::clNavy;
    if (v >= 60091 && v <= 60099) return platform::clYellow;
    return platform::kInvalidColour;
}

int CodeAt(int x, int y) {
    return TerrainValue(MapGrid[x][y]) / 100;
}

constexpr std::size_t MemoFrames = 64;
constexpr std::size_t MemoPainted = 512;

}  // namespace

// One cell as the whole minimap shows it: the cell routine's colours over what is not open sea and
// over the blocks around the listed ports (at the smaller scales), the player's units and objects on
// top. A cell beside a port thus takes the ring's colour when it is not open sea or lies in such a
// block; of the ports around a cell the last in the order the cell routine looks at them decides.
void MapRenderer::PaintMiniMapCell(int x, int y) {
    const int s = MiniMapScale;
    platform::Bitmap& pixels = MiniMapBox().Target();
    const std::size_t pitch = std::size_t(pixels.Width());
    std::uint32_t* p =
        pixels.Data() + std::size_t(y - 1) * std::size_t(s) * pitch + std::size_t(x - 1) * std::size_t(s);
    const uint16_t v = MapGrid[x][y];
    platform::Colour fill = UnitColour(v), outline = fill;
    if (fill == platform::kInvalidColour) {
        const int code = CodeAt(x, y);
        fill = outline = ColourOfKind[std::min<int>(KindOfValue()[TerrainValue(v)], EnemyPort)];
        if (IsPortCode(code)) {
            if (s == 4) outline = RingColour(code);
        } else if (s != 4) {
            bool inBlock = v != 0;
            const int listed = std::min<int>(PortList[0].X, int(PortListTable::kHigh));
            for (int k = 1; k <= listed && !inBlock; ++k)
                inBlock = std::abs(PortList[k].X - x) <= 1 && std::abs(PortList[k].Y - y) <= 1;
            for (int dx = -1; dx <= 1 && inBlock; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((dx != 0 || dy != 0) && OnMap(x + dx, y + dy) && IsPortCode(CodeAt(x + dx, y + dy)))
                        fill = outline = RingColour(CodeAt(x + dx, y + dy));
        }
    }
    for (int r = 0; r < s; ++r, p += pitch) {
        if (r == 0 || r == s - 1) {
            std::fill(p, p + s, outline);
        } else {
            p[0] = p[s - 1] = outline;
            std::fill(p + 1, p + s - 1, fill);
        }
    }
}

void MapRenderer::DrawMiniMapCells(int width, int height) {
    const int s = MiniMapScale;
    platform::Bitmap& pixels = MiniMapBox().Target();
    const int columns = std::min(width, pixels.Width() / s), rows = std::min(height, pixels.Height() / s);
    miniMapMemo_.Valid = false;
    if (columns <= 0 || rows <= 0) return;
    const uint8_t* const kinds = KindOfValue().data();
    std::uint32_t* const origin = pixels.Data();
    const std::size_t pitch = std::size_t(pixels.Width());
    const std::size_t rowPixels = std::size_t(columns) * std::size_t(s);
    // The terrain colours, row by row of pixels as they lie in memory: each row of cells written once
    // and copied to the rows of pixels under it. The ports and units are noted for the pass after.
    std::vector<MapSpot>& ports = miniMapPorts_;
    MiniMapMemo& memo = miniMapMemo_;
    ports.clear();
    memo.Units.clear();
    for (int y = 1; y <= rows; ++y) {
        std::uint32_t* const top = origin + std::size_t(y - 1) * std::size_t(s) * pitch;
        std::uint32_t* p = top;
        for (int x = 1; x <= columns; ++x, p += s) {
            const uint16_t v = MapGrid[x][y];
            int kind = kinds[v];
            if (kind >= PlayerPort) {
                if (kind == UnitCell) {
                    memo.Units.push_back({x, y, TerrainValue(v)});
                    kind = kinds[TerrainValue(v)];
                }
                if (kind == OtherValue) kind = Sea;
                if (kind == PlayerPort || kind == EnemyPort) ports.push_back({x, y});
            }
            const platform::Colour c = ColourOfKind[kind];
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
    // The few cells that differ from their terrain colour: ports (their outline at scale 4), the cells
    // beside them (their ring at the smaller scales), units.
    for (const MapSpot& port : ports) {
        if (s == 4) {
            PaintMiniMapCell(port.X, port.Y);
            continue;
        }
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = port.X + dx, y = port.Y + dy;
                if ((dx != 0 || dy != 0) && x >= 1 && y >= 1 && x <= columns && y <= rows)
                    PaintMiniMapCell(x, y);
            }
    }
    for (const MemoUnit& u : memo.Units)
        PaintMiniMapCell(u.X, u.Y);
    pixels.Touch();
    memo.Valid = true;
    memo.Box = &pixels;
    memo.Scale = s;
    memo.Columns = columns;
    memo.Rows = rows;
    memo.BoxWidth = pixels.Width();
    memo.BoxHeight = pixels.Height();
    memo.Map = MapGrid;
    memo.Ports = PortList;
    memo.Frames.clear();
    memo.Painted.clear();
    KeepMiniMapMemo();
}

bool MapRenderer::MiniMapMemoHolds() {
    MiniMapMemo& memo = miniMapMemo_;
    if (!memo.Valid) return false;
    const platform::Bitmap& pixels = MiniMapBox().Target();
    memo.Valid = memo.Box == &pixels && memo.Generation == pixels.Generation() &&
                 memo.Scale == MiniMapScale && memo.BoxWidth == pixels.Width() &&
                 memo.BoxHeight == pixels.Height() && memo.Frames.size() < MemoFrames &&
                 memo.Painted.size() < MemoPainted;
    return memo.Valid;
}

void MapRenderer::KeepMiniMapMemo() {
    miniMapMemo_.Generation = MiniMapBox().Target().Generation();
}

bool MapRenderer::RedrawChangedMiniMapCells(int width, int height) {
    MiniMapMemo& memo = miniMapMemo_;
    if (!MiniMapMemoHolds()) return false;
    const platform::Bitmap& pixels = MiniMapBox().Target();
    const int columns = std::min(width, pixels.Width() / MiniMapScale);
    const int rows = std::min(height, pixels.Height() / MiniMapScale);
    if (columns != memo.Columns || rows != memo.Rows || !(memo.Ports == PortList)) return false;
    // The cells whose value or whose unit's ground changed; where a port came, went or changed hands
    // the ring around it is painted again too. More changes than a share of the map: the whole map.
    std::vector<MapSpot>& changed = miniMapPorts_;
    changed.clear();
    const std::size_t most = MemoPainted - std::min(memo.Painted.size(), MemoPainted);
    auto underDrawn = [&](int x, int y) -> uint16_t {
        for (const MemoUnit& u : memo.Units)
            if (u.X == x && u.Y == y) return u.Under;
        return 0;
    };
    auto note = [&](int x, int y, uint16_t before, uint16_t now) {
        changed.push_back({x, y});
        if (IsPortCode(before / 100) || IsPortCode(now / 100))
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int nx = x + dx, ny = y + dy;
                    if ((dx != 0 || dy != 0) && nx >= 1 && ny >= 1 && nx <= columns && ny <= rows)
                        changed.push_back({nx, ny});
                }
        return changed.size() <= most;
    };
    // Eight columns at a time (the grid's columns lie one after the other, the rows below the map's
    // compared with them): most of the map is as it was.
    static_assert(sizeof(Grid) == Grid::kSize * sizeof(GridColumn) &&
                  sizeof(GridColumn) == GridColumn::kSize * sizeof(uint16_t));
    constexpr int Band = 8;
    for (int x = 1; x <= columns; ++x) {
        if ((x - 1) % Band == 0) {
            const int last = std::min(x + Band - 1, columns);
            const std::size_t bytes =
                std::size_t(last - x) * sizeof(GridColumn) + std::size_t(rows) * sizeof(uint16_t);
            if (std::memcmp(&MapGrid[x], &memo.Map[x], bytes) == 0) {
                x = last;
                continue;
            }
        }
        const uint16_t* now = &MapGrid[x][1];
        const uint16_t* before = &memo.Map[x][1];
        if (std::equal(now, now + rows, before)) continue;
        for (int y = 1; y <= rows; ++y) {
            const uint16_t was = before[y - 1];
            if (now[y - 1] == was) continue;
            const uint16_t wasUnder = was >= FirstUnitId && was <= LastUnitId ? underDrawn(x, y)
                                      : was < PlayerUnitBase                  ? was
                                                                              : 0;
            if (!note(x, y, wasUnder, TerrainValue(now[y - 1]))) return false;
        }
    }
    // A unit that stayed while the ground under it changed.
    for (const MemoUnit& u : memo.Units) {
        const uint16_t v = MapGrid[u.X][u.Y];
        if (v != memo.Map[u.X][u.Y]) continue;
        const uint16_t now = TerrainValue(v);
        if (now != u.Under && !note(u.X, u.Y, u.Under, now)) return false;
    }
    if (changed.size() + memo.Painted.size() > MemoPainted) return false;
    // The frames drawn since go first (not-XOR undoes itself), then every cell painted or changed is
    // painted whole as the whole map shows it, which also mends what a frame left on it.
    for (const platform::Rect& r : memo.Frames)
        DrawFrameRect(r);
    for (const MapSpot& c : changed)
        PaintMiniMapCell(c.X, c.Y);
    for (const MapSpot& c : memo.Painted)
        PaintMiniMapCell(c.X, c.Y);
    MiniMapBox().Target().Touch();
    // The memo follows the map.
    for (const MapSpot& c : changed) {
        const uint16_t v = MapGrid[c.X][c.Y];
        memo.Map[c.X][c.Y] = v;
        memo.Units.erase(std::remove_if(memo.Units.begin(), memo.Units.end(),
                                        [&](const MemoUnit& u) { return u.X == c.X && u.Y == c.Y; }),
                         memo.Units.end());
        if (v >= FirstUnitId && v <= LastUnitId) memo.Units.push_back({c.X, c.Y, TerrainValue(v)});
    }
    memo.Frames.clear();
    memo.Painted.clear();
    KeepMiniMapMemo();
    return true;
}

// A red one-pixel outline in not-XOR, written straight into the box's pixels (clipped as the canvas
// clips): drawn twice it leaves them as they were.
void MapRenderer::DrawFrameRect(const platform::Rect& r) {
    platform::Canvas& c = MiniMapBox();
    const platform::Rect clip = c.ClipRect();
    const platform::Rect drawn = r.Intersect(clip);
    if (drawn.Empty()) return;
    platform::Bitmap& pixels = c.Target();
    const platform::Bitmap::Writing writing(
        pixels, platform::Rect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}.Intersect(clip));
    std::uint32_t* const origin = pixels.Data();
    const std::size_t pitch = std::size_t(pixels.Width());
    auto flip = [](std::uint32_t& p) { p = ~(platform::clRed ^ p) & 0xFFFFFF; };
    const bool hollow = r.Width() > 2 && r.Height() > 2;
    for (int y = drawn.Top; y < drawn.Bottom; ++y) {
        std::uint32_t* const row = origin + std::size_t(y) * pitch;
        if (!hollow || y == r.Top || y == r.Bottom - 1) {
            for (int x = drawn.Left; x < drawn.Right; ++x)
                flip(row[x]);
        } else {
            if (r.Left >= drawn.Left) flip(row[r.Left]);
            if (r.Right - 1 < drawn.Right) flip(row[r.Right - 1]);
        }
    }
}

void MapRenderer::DrawMiniMapFrame(int originColumn, int originRow) {
    const bool kept = MiniMapMemoHolds();
    const int s = MiniMapScale;
    const double f = look_ == MapLook::Tactical ? 1.0 : 2.0;
    const int d = static_cast<int>(std::lround(f * s * TacticalCells));
    const platform::Rect frame{s * originColumn, s * originRow, s * originColumn + d, s * originRow + d};
    DrawFrameRect(frame);
    if (kept) {
        miniMapMemo_.Frames.push_back(frame);
        KeepMiniMapMemo();
    }
}

}  // namespace screens
