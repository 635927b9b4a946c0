// One cell of the battle map into CellBitmap: terrain, symbols, markers, reach mark, corner pieces, and
// units with their emblems, aircraft markings, armour bars and selection box. Every picture goes to
// (0, 0) of the cell unless a spot is given; masked pictures let the ones below show through, and the
// first picture of every cell (a sea or strategic tile) is opaque and covers it whole.
#include <algorithm>
#include <iterator>

#include "screens/map/graphics_sheets.h"
#include "screens/map/land_climate.h"
#include "screens/map/land_look.h"
#include "screens/map/object_pictures.h"
#include "screens/map/renderer.h"
#include "screens/map/sheet_layout.h"
#include "screens/map/unit_pictures.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/unit_types.h"

namespace screens {

int SeaTextureIndex(int column, int row) {
    return 11 + 3 * ((row + 2) % 3) + ((column + 2) % 3);
}

namespace {

// Marker code 44 + i: the type whose contact left the marker.
constexpr int MarkerTypes[] = {2,  3,  6,  10, 13, 16, 20, 30, 40, 43, 46, 50, 53, 56, 60, 63, 66,
                               70, 73, 76, 71, 72, 78, 51, 52, 23, 26, 18, 68, 58, 54, 48, 74};
constexpr int FirstMarkerCode = 44;
constexpr int LastMarkerCode = FirstMarkerCode + int(std::size(MarkerTypes)) - 1;

int MarkerClassRow(int type) {
    if (type < 10) return 8;
    if (type < 20) return 9;
    if (type < 50) return 10;
    if (type < 70) return 11;
    return 12;
}

// Tiles of TerrainImages.
constexpr int StrategicSonarTile = 3;
constexpr int StrategicRadarTile = 4;
constexpr int StrategicSeaTile = 5;
// Pictures of SymbolImages.
constexpr int RadarTint = 14;
constexpr int SonarTint = 15;

bool InBand(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool IsUnitId(long v) {
    return v >= FirstUnitId && v <= LastUnitId;
}

bool IsSecondCell(uint16_t id) {
    return InBand(id, 60101, 60199) || InBand(id, 60301, 60399);
}

bool OnMap(int column, int row) {
    return column >= 1 && row >= 1 && column <= MapWidth && row <= MapHeight && column <= MapSizeMax &&
           row <= MapSizeMax;
}

}  // namespace

unsigned LandBeside(int column, int row) {
    static constexpr sheets::TileOrigin Step[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // N, E, S, W
    unsigned land = 0;
    for (int edge = 0; edge < 4; ++edge) {
        const int x = column + Step[edge].X, y = row + Step[edge].Y;
        if (!OnMap(x, y)) continue;
        uint16_t v = MapGrid[x][y];
        // A port's guns stand on the land: what lies under a unit counts.
        if (v >= PlayerUnitBase) v = IsUnitId(v) ? Units[v].POZADINA : 0;
        if (v != 0 && v < PlayerUnitBase && DecodeMapValue(v).Land == 1) land |= 1u << edge;
    }
    return land;
}

MarkerSprite MarkerSpriteOf(int code) {
    if (code < FirstMarkerCode || code > LastMarkerCode) return {};
    const int type = MarkerTypes[code - FirstMarkerCode];
    return {MarkerClassRow(type), type};
}

int PictureTypeOf(int type) {
    const int group = UnitTypes[type].PictureGroup;
    for (int t = 1; t <= 109; ++t) {
        if (!UnitTypes[t].Code.Empty() && UnitTypes[t].PictureGroup == group && !TwoCellTypes.Contains(t))
            return t;
    }
    return type;
}

bool IsMainUnitId(uint16_t id) {
    return InBand(id, 60001, 60099) || InBand(id, 60201, 60299);
}

// A picture of a list at a spot of the cell; an index the list does not hold draws nothing, so a short
// list or a stray code never ends the drawing of a view half way.
void MapRenderer::Put(const platform::ImageList& list, int index, int x, int y) {
    if (index < 0 || index >= list.Count()) return;
    list.Draw(Target(), targetX_ + x, targetY_ + y, index);
}

// A solid box with pen and brush set for it alone: the reach mark, bars, the sonar bar, the selection.
void MapRenderer::Box(int x1, int y1, int x2, int y2, platform::Colour pen, platform::Colour brush) {
    platform::Canvas& c = Target();
    c.Pen.Color = pen;
    c.Pen.Mode = platform::PenMode::Copy;
    c.Pen.Style = platform::PenStyle::Solid;
    c.Pen.Width = 1;
    c.Brush.Color = brush;
    c.Brush.Style = platform::BrushStyle::Solid;
    c.Rectangle(targetX_ + x1, targetY_ + y1, targetX_ + x2, targetY_ + y2);
}

platform::Canvas& MapRenderer::Target() {
    return target_ ? *target_ : CellBitmap.GetCanvas();
}

MapRenderer::CellTarget::CellTarget(MapRenderer& r, platform::Canvas& canvas, int x, int y)
    : renderer_(r), saved_(canvas.ClipRect()), canvas_(canvas) {
    r.target_ = &canvas;
    r.targetX_ = x;
    r.targetY_ = y;
    canvas.SetClipRect(platform::Bounds(x, y, CellSize, CellSize).Intersect(saved_));
}

MapRenderer::CellTarget::~CellTarget() {
    canvas_.SetClipRect(saved_);
    renderer_.target_ = nullptr;
    renderer_.targetX_ = renderer_.targetY_ = 0;
}

// The reach mark: the navy square in the middle of the cell, on a pale disc ringed in navy so that it
// reads at a glance on the blue of the sea, which the square alone hardly stands out from.
void MapRenderer::DrawReachMark() {
    platform::Canvas& c = Target();
    c.Pen.Color = platform::clNavy;
    c.Pen.Mode = platform::PenMode::Copy;
    c.Pen.Style = platform::PenStyle::Solid;
    c.Pen.Width = 1;
    c.Brush.Color = ReachDiscColour;
    c.Brush.Style = platform::BrushStyle::Solid;
    c.Ellipse(targetX_ + 14, targetY_ + 14, targetX_ + 28, targetY_ + 28);
    Box(19, 19, 22, 22, platform::clNavy, platform::clNavy);
}

// Yellow brackets on the selected unit's cell corners, outlined in black, so that the selection shows
// on sea, land and ships alike; the small box of the top-left corner lies over them.
void MapRenderer::DrawSelectionFrame() {
    constexpr int kArm = 13, kWide = 4;
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner == 1 || corner == 2, bottom = corner >= 2;
        const int x0 = right ? CellSize - kArm : 0, x1 = right ? CellSize - kWide : 0;
        const int y0 = bottom ? CellSize - kWide : 0, y1 = bottom ? CellSize - kArm : 0;
        Box(x0, y0, x0 + kArm, y0 + kWide, platform::clBlack, platform::clBlack);
        Box(x1, y1, x1 + kWide, y1 + kArm, platform::clBlack, platform::clBlack);
        Box(x0 + 1, y0 + 1, x0 + kArm - 1, y0 + kWide - 1, platform::clYellow, platform::clYellow);
        Box(x1 + 1, y1 + 1, x1 + kWide - 1, y1 + kArm - 1, platform::clYellow, platform::clYellow);
    }
}

void MapRenderer::RenderTerrainCell(uint16_t value, int column, int row) {
    platform::Canvas& c = Target();
    const platform::Canvas::State saved = c.Save();
    const bool tactical = look_ == MapLook::Tactical;
    const int sea = tactical ? SeaTextureIndex(column, row) : StrategicSeaTile;
    if (value == 0 || value >= PlayerUnitBase) {
        Put(TerrainImages, sea);
        c.Restore(saved);
        return;
    }
    const CellInfo info = DecodeMapValue(value);
    const int sight = info.SightState;
    // Background and sight tint.
    if (tactical) {
        Put(TerrainImages, sea);
        if (sight == 1 || sight == 3) Put(SymbolImages, RadarTint);
        if (sight == 2 || sight == 4) Put(SymbolImages, SonarTint);
    } else {
        Put(TerrainImages, sight == 0                   ? StrategicSeaTile
                           : (sight == 1 || sight == 3) ? StrategicRadarTile
                                                        : StrategicSonarTile);
    }
    // Foreground by code group.
    const int code = info.Code;
    const int group = info.CodeGroup;
    if (group == 0) {
        if (code >= 1) Put(TextureImages, ObjectPicture(code, LandBeside(column, row)));
    } else if (group <= 9) {
        if (InBand(code, 37, 43)) {
            Put(SymbolImages, code - 37);
            if (code == 37 || code == 39) Put(SmallFlagImages, PlayerNation - 1);
            if (code == 38 || code == 40) Put(SmallFlagImages, EnemyNation - 1);
        } else {
            const MarkerSprite marker = MarkerSpriteOf(code);
            if (marker.Row > 0) {
                Put(SymbolImages, marker.Row - 1);
                Put(EnemyEmblemImages, UnitTypes[marker.Type].Emblem, 15, 26);
            }
        }
    } else if (group <= 14) {
        DrawLand(group - 10, column, row);
    } else if (group <= 16) {
        DrawLand(code - 550, column, row);
    }
    if (info.Land && (sight == 3 || sight == 4)) Put(PatternImages, tactical ? 0 : 2);
    // Reach mark, corner pieces, and the mark again on top of them. A corner count above 4 cannot come
    // from the overlay's two slots: the cell is drawn without pieces rather than left as it was.
    if (info.ReachMark == 1) DrawReachMark();
    if (info.CornerCount > 0 && info.CornerCount < 5) DrawCornerPieces(column, row);
    if (info.ReachMark == 1) DrawReachMark();
    c.Restore(saved);
}

sheets::LandClimate MapRenderer::ClimateAt(int column, int row) {
    const int width = std::min<int>(MapWidth, MapSizeMax), height = std::min<int>(MapHeight, MapSizeMax);
    if (width < 1 || height < 1) return Sheets.LandSet;
    ClimateMemo& m = climates_;
    if (m.Map != MapNumber || m.Width != width || m.Height != height || m.Sea != Sheets.LandSet) {
        m = {MapNumber, width, height, Sheets.LandSet, {}};
        m.Cells.resize(std::size_t(width) * std::size_t(height), Sheets.LandSet);
        if (const SeaBounds* b = SeaBoundsOf(MapNumber)) {
            for (int y = 1; y <= height; ++y)
                for (int x = 1; x <= width; ++x)
                    m.Cells[std::size_t((y - 1) * width + (x - 1))] = ClimateOfCell(*b, width, height, x, y);
        }
    }
    column = std::clamp(column, 1, width);
    row = std::clamp(row, 1, height);
    return m.Cells[std::size_t((row - 1) * width + (column - 1))];
}

LandLook MapRenderer::LandLookAt(int column, int row, int index) {
    auto kind = [](int x, int y) {
        x = std::clamp(x, 1, std::min<int>(MapWidth, MapSizeMax));
        y = std::clamp(y, 1, std::min<int>(MapHeight, MapSizeMax));
        uint16_t v = MapGrid[x][y];
        // What lies under a unit (a port's guns stand on land) counts.
        if (v >= PlayerUnitBase) v = IsUnitId(v) ? Units[v].POZADINA : 0;
        const int group = v / 100 / 37;
        if (v == 0 || group < 10 || group > 16) return LandKind::Water;
        return group <= 14 ? static_cast<LandKind>(group - 10) : LandKind::Shore;
    };
    return LandLookOf(column, row, index, kind, [this](int x, int y) { return ClimateAt(x, y); });
}

void MapRenderer::DrawLand(int index, int column, int row) {
    for (const platform::ImageList& l : Sheets.ClimateLandImages) {
        if (l.Count() < sheets::kLandSheet.Count()) {
            Put(LandImages, index);
            return;
        }
    }
    const LandLook look = LandLookAt(column, row, index);
    for (int i = 0; i < look.Count; ++i) {
        const LandPicture& p = look.Pictures[std::size_t(i)];
        const auto c = std::size_t(p.Climate);
        if (p.Within >= 0)
            Put(shapedLand_.Pictures, LandWithinShape(p));
        else
            Put(p.IsLayer ? Sheets.LandLayerImages[c][std::size_t(p.Layer)] : Sheets.ClimateLandImages[c],
                p.Index);
    }
}

int MapRenderer::LandWithinShape(const LandPicture& p) {
    ShapedLand& s = shapedLand_;
    std::array<uint64_t, 2 * sheets::kLandClimates> now{};
    for (std::size_t c = 0; c < sheets::kLandClimates; ++c) {
        now[2 * c] = Sheets.ClimateLandImages[c].Stamp();
        now[2 * c + 1] = Sheets.LandLayerImages[c][std::size_t(sheets::LandLayer::Ground)].Stamp();
    }
    if (now != s.From) {
        s.From = now;
        s.Pictures.Clear();
        s.Index.clear();
    }
    const auto c = std::size_t(p.Climate);
    const uint32_t what = uint32_t(c) << 16 | uint32_t(p.IsLayer) << 15 | uint32_t(p.Layer) << 13 |
                          uint32_t(p.Index & 63) << 7 | uint32_t(p.Within & 63) << 1 | uint32_t(p.Inside);
    for (const auto& [key, at] : s.Index)
        if (key == what) return at;
    const platform::ImageList& pictures =
        p.IsLayer ? Sheets.LandLayerImages[c][std::size_t(p.Layer)] : Sheets.ClimateLandImages[c];
    const platform::ImageList& shapes = Sheets.LandLayerImages[c][std::size_t(sheets::LandLayer::Ground)];
    if (p.Index < 0 || p.Index >= pictures.Count() || p.Within >= shapes.Count() ||
        pictures.Width() != CellSize || pictures.Height() != CellSize || shapes.Width() != CellSize ||
        shapes.Height() != CellSize)
        return -1;
    platform::Bitmap picture, shape;
    pictures.GetBitmap(p.Index, picture);
    shapes.GetBitmap(p.Within, shape);
    for (int y = 0; y < CellSize; ++y)
        for (int x = 0; x < CellSize; ++x)
            if ((shape.Pixel(x, y) != shapes.MaskKey) != p.Inside || picture.Pixel(x, y) == pictures.MaskKey)
                picture.SetPixel(x, y, platform::kMaskColour);
    const int at = s.Pictures.AddMasked(picture, platform::kMaskColour);
    s.Index.emplace_back(what, at);
    return at;
}

void MapRenderer::DrawCornerPieces(int column, int row) {
    if (!OnMap(column, row)) return;
    const auto slots = DecodeOverlayValue(OverlayGrid[column][row]);
    for (int s = 1; s <= 2; ++s) {
        const OverlaySlot& slot = slots[s];
        if (slot.Raw == 0 || slot.Hidden != 0 || slot.Piece < 1 || slot.Piece > 4) continue;
        if (!DrawCornerPiece(column, row, slot.Piece, slot.Enemy))
            Put(CornerImages, slot.Variant * 4 + slot.Piece - 1);
    }
}

bool MapRenderer::DrawCornerPiece(int column, int row, int piece, int enemy) {
    using Spot = sheets::TileOrigin;  // a neighbour's offset
    static constexpr Spot First[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    static constexpr Spot Second[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    if (piece < 1 || piece > 4) return false;
    auto unitAt = [](int x, int y) -> uint16_t {
        if (!OnMap(x, y)) return 0;
        const uint16_t v = MapGrid[x][y];
        return IsUnitId(v) ? v : 0;
    };
    const Spot a = First[piece - 1];
    uint16_t id = unitAt(column + a.X, row + a.Y);
    if (id == 0) {
        const Spot b = Second[piece - 1];
        id = unitAt(column + b.X, row + b.Y);
    }
    if (id == 0) return false;
    const UnitRecord& u = Units[id];
    if (!TwoCellTypes.Contains(u.TIP)) return false;
    const int offset = IsMainUnitId(id) ? 4 : 0;
    const int index = (UnitTypes[u.TIP].TwoCellRow - 100) * 8 + offset + piece - 1;
    Put(enemy == 1 ? EnemyTwoCellImages : TwoCellImages, index);
    return true;
}

void MapRenderer::RenderUnitCell(uint16_t id) {
    if (!IsUnitId(id)) return;
    const UnitRecord& u = Units[id];
    RenderTerrainCell(u.POZADINA, u.X, u.Y);
    RenderUnitLayers(id);
}

void MapRenderer::RenderUnitLayers(uint16_t id) {
    const UnitRecord& u = Units[id];
    if (u.VID != 1) return;
    if (id < EnemyUnitBase && InBand(u.TIP, 80, 89) && IsUnitId(u.ISPOD)) {
        const UnitRecord& below = Units[u.ISPOD];
        if (below.VID == 1) Put(UnitIcons, below.BMP * 8 + below.Heading);
    }
    if (IsMainUnitId(id) && !InBand(u.TIP, 100, 106)) DrawUnitEmblem(id, u.Heading);
    const platform::ImageList& pictures = id > EnemyUnitBase ? EnemyUnitIcons : UnitIcons;
    const int frame = InBand(u.TIP, 107, 109) ? u.TIP - 102 : u.Heading;
    Put(pictures, u.BMP * 8 + frame);
    DrawNationMarkings(id);
    DrawArmourBars(id);
    if (u.Selected == 1) {
        DrawSelectionFrame();
        Box(0, 0, 6, 6, platform::clYellow, platform::clNavy);
    }
}

void MapRenderer::DrawUnitEmblem(uint16_t id, int heading) {
    if (!IsUnitId(id)) return;
    const UnitRecord& u = Units[id];
    const sheets::TileOrigin spot = sheets::EmblemSpot(u.TIP, heading);
    const bool enemyList = id > EnemyUnitBase || InBand(id, 60091, 60098);
    const platform::ImageList& list = enemyList ? EnemyEmblemImages
                                      : u.Acted ? ActedEmblemImages
                                                : EmblemImages;
    Put(list, UnitTypes[u.TIP].Emblem, spot.X, spot.Y);
    if (SonarTypes.Contains(u.TIP))
        Box(spot.X + 1, spot.Y + 10, spot.X + 7, spot.Y + 12, platform::clYellow, platform::clYellow);
}

// The sheets hold one set of pictures per side, whatever nation it plays: the markings come from the
// nation, painted onto the plain patches the pictures leave on the wings.
void MapRenderer::DrawNationMarkings(uint16_t id) {
    if (!IsUnitId(id)) return;
    const UnitRecord& u = Units[id];
    if (!InBand(u.TIP, 80, 89)) return;
    const int nation = id > EnemyUnitBase ? EnemyNation : PlayerNation;
    PaintNationMarkings(Target(), targetX_, targetY_, PictureTypeOf(u.TIP), u.Heading, nation);
}

void MapRenderer::DrawArmourBars(uint16_t id) {
    if (!IsUnitId(id)) return;
    const UnitRecord& u = Units[id];
    const bool aircraft = InBand(u.TIP, 80, 89);
    int width = aircraft ? 2 : 3;
    int pitch = aircraft ? 3 : 4;
    const bool second = IsSecondCell(id);
    const UnitRecord& head = second ? Units[id - TailIdOffset] : u;
    const int armour = head.oklop;
    int y0 = 0;
    if (second) {
        if (u.Heading == 2)
            y0 = 1;
        else if (u.Heading == 1 || u.Heading == 3)
            y0 = 5;
        else
            return;
    } else if (InBand(u.TIP, 50, 79)) {
        if (InBand(u.Heading, 1, 3)) return;
        if (u.Heading == 5 || u.Heading == 7) y0 = 3;
    }
    // The row is centred for the type's armour, so a damaged unit shows fewer bars from the left and
    // armour that technology added shows to the right. A unit whose full armour could not stand in the
    // cell at this pitch gets closer bars, and a row that would run past the cell's right edge moves
    // left just enough: every bar stays inside the cell.
    const int full = std::max<int>(armour, UnitTypes[u.TIP].Armor + head.TechArmor);
    if (full * pitch - (pitch - width) > CellSize) {
        pitch = std::max(1, CellSize / std::max(full, 1));
        width = std::max(1, pitch - 1);
    }
    int x0 = (CellSize - UnitTypes[u.TIP].Armor * pitch) / 2;
    const int row = armour * pitch - (pitch - width);
    if (x0 + row > CellSize) x0 = CellSize - row;
    x0 = std::max(0, x0);
    const platform::Colour colour = IsPlayerUnit(id) ? platform::clNavy : platform::clRed;
    platform::Canvas& c = Target();
    const platform::Canvas::State saved = c.Save();
    for (int i = 1; i <= armour; ++i) {
        const int x = x0 + (i - 1) * pitch;
        if (x + width > CellSize) break;
        Box(x, y0, x + width, y0 + 2, colour, colour);
    }
    c.Restore(saved);
}

bool MapRenderer::RenderMapCell(int column, int row) {
    if (!OnMap(column, row)) {
        platform::Canvas& c = Target();
        const platform::Colour saved = c.Brush.Color;
        c.Brush.Color = OffMapColour;
        c.FillRect(platform::Bounds(targetX_, targetY_, CellSize, CellSize));
        c.Brush.Color = saved;
        return true;
    }
    const uint16_t v = MapGrid[column][row];
    if (v < PlayerUnitBase) {
        RenderTerrainCell(v, column, row);
        return true;
    }
    if (!IsUnitId(v)) return false;
    const UnitRecord& u = Units[v];
    if (u.VID > 0)
        RenderUnitCell(v);
    else
        RenderTerrainCell(u.POZADINA, column, row);
    return true;
}

}  // namespace screens
