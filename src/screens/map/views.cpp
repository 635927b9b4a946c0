// The tactical and strategic views of the map box, and the rules' cell calls that show one cell in it.
//
// A whole view draws most cells straight into the map box at their place. A terrain cell without corner
// pieces looks the same wherever its value recurs (in the tactical look, wherever its sea tile recurs
// too), so it is drawn once a view and copied for the others: open sea, sector lines and land make
// most of any map.
#include <algorithm>
#include <vector>

#include "platform/PixelCopy.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/renderer.h"
#include "state/game_state.h"

namespace screens {

namespace {

constexpr int CacheTableSize = 4096;
constexpr int CacheSlotLimit = 512;
// A view starts with an empty cache beyond this, so that it finds room for its new cells.
constexpr int CacheRefill = CacheSlotLimit * 3 / 4;

// CellBitmap and ViewBuffer come from the battle's start (CreateViewBuffers); a view drawn before it,
// as in a test or a panel, gets them here.
void EnsureBuffers() {
    if (CellBitmap.Width() != CellSize || CellBitmap.Height() != CellSize)
        CellBitmap.SetSize(CellSize, CellSize);
    if (ViewBuffer.Width() != MapBoxSize || ViewBuffer.Height() != MapBoxSize)
        ViewBuffer.SetSize(MapBoxSize, MapBoxSize);
}

// A 42-pixel cell picture halved into a 21-pixel square of `target` at (x, y): every second pixel of
// every second row, the picture a 2:1 stretch to the nearest pixel gives.
void PutHalfCell(const platform::Bitmap& cell, platform::Bitmap& target, int x, int y) {
    const int n = StrategicCellSize;
    const int x1 = std::max(x, 0), y1 = std::max(y, 0);
    const int x2 = std::min(x + n, target.Width()), y2 = std::min(y + n, target.Height());
    for (int ty = y1; ty < y2; ++ty) {
        const std::uint32_t* src = cell.ScanLine(2 * (ty - y)) + 2 * (x1 - x);
        std::uint32_t* dst = target.ScanLine(ty) + x1;
        for (int tx = x1; tx < x2; ++tx, src += 2)
            *dst++ = *src;
    }
    target.Touch();
}

void FillCell(platform::Bitmap& target, int x, int y, int size, platform::Colour colour) {
    const int x1 = std::max(x, 0), y1 = std::max(y, 0);
    const int x2 = std::min(x + size, target.Width()), y2 = std::min(y + size, target.Height());
    for (int ty = y1; ty < y2; ++ty)
        std::fill(target.ScanLine(ty) + x1, target.ScanLine(ty) + x2, colour);
    target.Touch();
}

bool OnMap(int column, int row) {
    return column >= 1 && row >= 1 && column <= std::min(MapWidth, MapSizeMax) &&
           row <= std::min(MapHeight, MapSizeMax);
}

}  // namespace

void MapRenderer::CellCache::Clear() {
    Used = 0;
    Table.assign(CacheTableSize, -1);
}

void MapRenderer::CellCache::Check() {
    std::vector<const platform::ImageList*> lists = {&TerrainImages,     &SymbolImages,  &SmallFlagImages,
                                                     &EnemyEmblemImages, &TextureImages, &LandImages,
                                                     &PatternImages};
    // The land of every climate and its layers, which land cells are drawn from.
    for (const platform::ImageList& land : Sheets.ClimateLandImages)
        lists.push_back(&land);
    for (const auto& climate : Sheets.LandLayerImages)
        for (const platform::ImageList& layer : climate)
            lists.push_back(&layer);
    Source now{};
    std::size_t n = 0;
    uint64_t masks = 0;
    for (const platform::ImageList* list : lists) {
        masks = masks * 2 + (list->Masked ? 1 : 0);
        now[n++] = list->Stamp();
    }
    now[n++] = masks;
    now[n++] = uint64_t(PlayerNation) << 8 | EnemyNation;
    if (Table.empty() || now != DrawnFrom || Used > CacheRefill) Clear();
    DrawnFrom = now;
}

MapRenderer::CellCache::Slot* MapRenderer::CellCache::Find(uint64_t key, bool& fresh) {
    std::size_t h = std::size_t(((key ^ (key >> 29)) * 0x9E3779B97F4A7C15ull) >> 52);
    for (;; ++h) {
        int32_t& entry = Table[h % CacheTableSize];
        if (entry >= 0) {
            if (Slots[std::size_t(entry)].Key == key) {
                fresh = false;
                return &Slots[std::size_t(entry)];
            }
            continue;
        }
        if (Used >= CacheSlotLimit) return nullptr;
        if (Used == int(Slots.size())) Slots.push_back({0, platform::Bitmap(CellSize, CellSize), {}});
        entry = Used++;
        Slot& slot = Slots[std::size_t(entry)];
        slot.Key = key;
        fresh = true;
        return &slot;
    }
}

MapRenderer::MapRenderer() : ownMiniMap_(MiniMapArea, MiniMapArea, platform::clBlack) {}

// The renderer's own map box and screen stand in only while no screen lends it its own (a view drawn
// alone, as in a test); the battle screen lends both, so they are made on first use, never there.
platform::Canvas& MapRenderer::OwnBox(platform::Bitmap& box, int width, int height) {
    if (box.Width() == 0) box = platform::Bitmap(width, height, platform::clBlack);
    return box.GetCanvas();
}

void MapRenderer::SetMapBox(platform::Canvas* canvas) {
    mapBox_ = canvas;
}
void MapRenderer::SetMiniMapBox(platform::Canvas* canvas) {
    miniMapBox_ = canvas;
}
void MapRenderer::SetScreen(platform::Canvas* canvas) {
    screen_ = canvas;
}
platform::Canvas& MapRenderer::MapBox() {
    return mapBox_ ? *mapBox_ : OwnBox(ownMapBox_, MapBoxSize, MapBoxSize);
}
platform::Canvas& MapRenderer::MiniMapBox() {
    return miniMapBox_ ? *miniMapBox_ : ownMiniMap_.GetCanvas();
}
platform::Canvas& MapRenderer::ScreenCanvas() {
    return screen_ ? *screen_ : OwnBox(ownScreen_, 1024, 768);
}

bool MapRenderer::InView(int column, int row) const {
    const int n = look_ == MapLook::Tactical ? TacticalCells : StrategicCells;
    return column > ScrollX && column <= ScrollX + n && row > ScrollY && row <= ScrollY + n;
}

void MapRenderer::ShowCell(int column, int row) {
    if (!InView(column, row)) return;
    platform::Canvas& box = MapBox();
    if (look_ == MapLook::Tactical) {
        box.Draw((column - ScrollX - 1) * CellSize, (row - ScrollY - 1) * CellSize, CellBitmap);
    } else {
        PutHalfCell(CellBitmap, box.Target(), (column - ScrollX - 1) * StrategicCellSize,
                    (row - ScrollY - 1) * StrategicCellSize);
    }
}

void MapRenderer::DrawTerrainCell(uint16_t value, int column, int row) {
    EnsureBuffers();
    RenderTerrainCell(value, column, row);
    ShowCell(column, row);
}

void MapRenderer::DrawUnitCell(uint16_t id) {
    if (id < FirstUnitId || id > LastUnitId) return;
    EnsureBuffers();
    RenderUnitCell(id);
    ShowCell(Units[id].X, Units[id].Y);
}

void MapRenderer::DrawUnitCellAt(uint16_t id, int column, int row) {
    if (id < FirstUnitId || id > LastUnitId) return;
    EnsureBuffers();
    RenderUnitCell(id);
    ShowCell(column, row);
}

void MapRenderer::DrawExplosionCell(uint16_t id, int frame) {
    if (id < FirstUnitId || id > LastUnitId) return;
    EnsureBuffers();
    RenderUnitCell(id);
    if (frame >= 0 && frame < ExplosionImages.Count())
        ExplosionImages.Draw(CellBitmap.GetCanvas(), 0, 0, frame);
    ShowCell(Units[id].X, Units[id].Y);
}

bool MapRenderer::DrawCellIntoViewBuffer(int column, int row, int x, int y) {
    EnsureBuffers();
    if (!RenderMapCell(column, row)) return false;
    ViewBuffer.GetCanvas().Draw(x, y, CellBitmap);
    return true;
}

bool MapRenderer::DrawViewCell(int column, int row, platform::Canvas& box, int x, int y, CachedCell* later) {
    const bool tactical = look_ == MapLook::Tactical;
    const int size = tactical ? CellSize : StrategicCellSize;
    if (!OnMap(column, row)) {
        FillCell(box.Target(), x, y, size, OffMapColour);
        return true;
    }
    const uint16_t v = MapGrid[column][row];
    uint16_t terrain = v, unit = 0;
    if (v >= PlayerUnitBase) {
        if (v < FirstUnitId || v > LastUnitId) return false;
        terrain = Units[v].POZADINA;
        if (Units[v].VID > 0) unit = v;
    }
    const int corners = terrain % 10;
    // The strategic look halves the whole cell, so a unit's cell is drawn whole first.
    if (terrain < PlayerUnitBase && (corners == 0 || corners >= 5) && (tactical || unit == 0)) {
        uint64_t key = uint64_t(terrain) * 16 + uint64_t(tactical ? SeaTextureIndex(column, row) - 10 : 0);
        // An object's picture may join the land beside it, so the same object looks different by place.
        if (terrain >= 100 && terrain < 3700) key |= uint64_t(LandBeside(column, row)) << 20;
        // Land takes its shape from the land around it and its colours from the climate of its place.
        if (terrain >= 37000 && terrain < 60000) {
            const int code = terrain / 100, group = code / 37;
            key |= uint64_t(LandLookAt(column, row, group <= 14 ? group - 10 : code - 550).Key) << 24;
        }
        bool fresh = false;
        if (CellCache::Slot* slot = cache_.Find(key, fresh)) {
            if (fresh) {
                {
                    CellTarget in(*this, slot->Picture.GetCanvas(), 0, 0);
                    RenderTerrainCell(terrain, column, row);
                }
                if (!tactical) {
                    if (slot->Half.Width() != StrategicCellSize)
                        slot->Half = platform::Bitmap(StrategicCellSize, StrategicCellSize);
                    PutHalfCell(slot->Picture, slot->Half, 0, 0);
                }
            }
            if (later) {
                *later = {int32_t(slot - cache_.Slots.data()), unit};
                return true;
            }
            box.Draw(x, y, tactical ? slot->Picture : slot->Half);
            if (unit != 0) {
                CellTarget in(*this, box, x, y);
                RenderUnitLayers(unit);
            }
            return true;
        }
    }
    if (tactical) {
        CellTarget in(*this, box, x, y);
        return RenderMapCell(column, row);
    }
    if (!RenderMapCell(column, row)) return false;
    PutHalfCell(CellBitmap, box.Target(), x, y);
    return true;
}

void MapRenderer::DrawViewCells(int cells, int size) {
    EnsureBuffers();
    cache_.Check();
    platform::Canvas& box = MapBox();
    viewCells_.assign(std::size_t(cells) * std::size_t(cells), {});
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const int x = size * i, y = size * j;
            // A value that is neither terrain nor a unit shows the blue ground in the strategic look and
            // leaves the tactical cell as it was.
            if (!DrawViewCell(ScrollX + i + 1, ScrollY + j + 1, box, x, y,
                              &viewCells_[std::size_t(j * cells + i)]) &&
                size == StrategicCellSize)
                FillCell(box.Target(), x, y, size, platform::clBlue);
        }
    // The cached pictures go in row by row of pixels, so that the box is written in the order it lies in
    // memory; a cell the box's clipping cuts goes through the canvas instead.
    platform::Bitmap& target = box.Target();
    const platform::Rect clip = box.ClipRect();
    // The cache holds the pictures of the look shown; only when they are `size` pixels wide can they be
    // copied row by row.
    const bool tactical = look_ == MapLook::Tactical;
    const bool fitting = tactical == (size == CellSize);
    auto picture = [&](const CachedCell& cell) -> const platform::Bitmap& {
        const CellCache::Slot& slot = cache_.Slots[std::size_t(cell.Slot)];
        return tactical ? slot.Picture : slot.Half;
    };
    std::vector<const std::uint32_t*> strip(std::size_t(cells), nullptr);
    for (int j = 0; j < cells; ++j) {
        const CachedCell* row = viewCells_.data() + std::size_t(j * cells);
        const int y = size * j;
        const bool rowInside = fitting && y >= clip.Top && y + size <= clip.Bottom;
        for (int i = 0; i < cells; ++i) {
            const int x = size * i;
            const bool inside = rowInside && x >= clip.Left && x + size <= clip.Right;
            strip[std::size_t(i)] = row[i].Slot >= 0 && inside ? picture(row[i]).ScanLine(0) : nullptr;
        }
        if (rowInside)
            platform::detail::CopyTileStrip(target.ScanLine(y), std::size_t(target.Width()), strip.data(),
                                            cells, size, size);
        for (int i = 0; i < cells; ++i) {
            const int x = size * i;
            if (row[i].Slot < 0) continue;
            if (!rowInside || x < clip.Left || x + size > clip.Right) box.Draw(x, y, picture(row[i]));
            if (row[i].Unit != 0) {
                CellTarget in(*this, box, x, y);
                RenderUnitLayers(row[i].Unit);
            }
        }
    }
    target.Touch();
}

void MapRenderer::RedrawTacticalView() {
    DrawViewCells(TacticalCells, CellSize);
}

void MapRenderer::DrawStrategicView() {
    DrawViewCells(StrategicCells, StrategicCellSize);
}

}  // namespace screens
