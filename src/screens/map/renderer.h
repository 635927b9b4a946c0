// The battle map's pictures: one cell at a time into CellBitmap, the tactical view (18 x 18 cells of 42
// pixels), the strategic view (36 x 36 cells of 21 pixels, built in ViewBuffer) and the minimap (the whole
// map at 2 to 4 pixels a cell). The battle form holds one renderer, gives it its surfaces and forwards the
// rules' drawing calls to it; until it does, the renderer draws into bitmaps of its own, which is what the
// tests and the benchmarks look at.
//
// The renderer reads the game state (map grids, units, view origin) and the picture lists of
// graphics_sheets.h; it changes no game state except the minimap scale and offsets (SetMiniMapScale).
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/ImageList.h"
#include "platform/Types.h"
#include "screens/map/land_look.h"
#include "screens/map/sheet_layout.h"
#include "state/game_state.h"

namespace screens {

// Which look the map box shows; the form derives the caption of its view switch from it.
enum class MapLook { Tactical, Strategic };

// Pixels of the map box and of the whole minimap area.
inline constexpr int MapBoxSize = 756;
inline constexpr int TacticalCells = 18;
inline constexpr int StrategicCells = 36;
inline constexpr int StrategicCellSize = 21;
inline constexpr int MiniMapArea = 200;
inline constexpr int MiniMapAreaLeft = 760;  // on the battle form
inline constexpr int MiniMapAreaTop = 3;

// Colour of cells outside the map in a view or on the minimap: nothing of the map is there to show.
inline constexpr platform::Colour OffMapColour = 0x202020;
// The pale disc under the reach mark's navy square.
inline constexpr platform::Colour ReachDiscColour = 0xD8F0F8;

// The sea tile of the tactical look, 11..19: a 3 x 3 pattern fixed to the map, so the sea moves with it.
int SeaTextureIndex(int column, int row);

// The edges of a cell with land beside them (the bits of object_pictures.h): a breakwater, jetty or
// pier in the cell is drawn joined to that land.
unsigned LandBeside(int column, int row);

// What a last-known-position marker shows: its class picture row (8..12) and the type that left it.
// Codes outside 44..76 give row 0 and type 0.
struct MarkerSprite {
    int Row = 0;
    int Type = 0;
};
MarkerSprite MarkerSpriteOf(int code);

// The type whose design a one-cell type's picture row shows: the lowest type drawn in that row (the two
// naval aircraft share one). Its wings carry an aircraft's markings.
int PictureTypeOf(int type);

// A unit or a head cell (60001..60099, 60201..60299), not a second cell.
bool IsMainUnitId(uint16_t id);

// Minimap pixels per cell for a larger map side m: 4 up to 50, 3 up to 66, 2 beyond.
int MiniMapScaleFor(int largerSide);

class MapRenderer {
  public:
    MapRenderer();
    MapRenderer(const MapRenderer&) = delete;
    MapRenderer& operator=(const MapRenderer&) = delete;

    // ---- surfaces ----
    // The form's surfaces: the canvas of the map paint box EKR (756 x 756), of the minimap paint box
    // SMPBox (sized by SetMiniMapScale) and of the form itself (the minimap's navy ground lies on it).
    // A null pointer puts the renderer's own bitmap back. The form keeps its canvases alive while set.
    void SetMapBox(platform::Canvas* canvas);
    void SetMiniMapBox(platform::Canvas* canvas);
    void SetScreen(platform::Canvas* canvas);
    // The canvases in use (the form's, or the renderer's own bitmaps).
    platform::Canvas& MapBox();
    platform::Canvas& MiniMapBox();
    platform::Canvas& ScreenCanvas();

    // The look the map box shows; the cell renderer draws the tiles of that look.
    void SetLook(MapLook look) { look_ = look; }
    MapLook Look() const { return look_; }

    // ---- one cell into CellBitmap, nothing copied ----
    // A terrain value (anything below 60000) at a cell.
    void RenderTerrainCell(uint16_t value, int column, int row);
    // A unit's cell: the terrain under it, then the unit when it is visible.
    void RenderUnitCell(uint16_t id);
    // Whatever the map holds at the cell; false when the cell is left as it was (a value that is
    // neither terrain nor a unit) and CellBitmap was not drawn.
    bool RenderMapCell(int column, int row);
    // The unit's class emblem at its spot for the heading.
    void DrawUnitEmblem(uint16_t id, int heading);
    // An aircraft's nation markings on its wings, for the nation its side plays; nothing for other units.
    void DrawNationMarkings(uint16_t id);
    // One bar per armour point along the unit's edge, in its side's colour.
    void DrawArmourBars(uint16_t id);
    // How the land cell (column, row) whose land-sheet picture is `index` (0..49) is drawn, by the land
    // around it and the climate of its place (screens/land_look.h).
    LandLook LandLookAt(int column, int row, int index);
    // The neighbouring two-cell ship's own corner piece; false when no two-cell ship is beside it.
    bool DrawCornerPiece(int column, int row, int piece, int enemy);

    // ---- the rules' cell calls: render, then show the cell where it lies in the map box ----
    void DrawTerrainCell(uint16_t value, int column, int row);
    void DrawUnitCell(uint16_t id);
    // The unit's cell shown at the given cell (selection draws it where it was clicked).
    void DrawUnitCellAt(uint16_t id, int column, int row);
    // The unit's cell with explosion frame 0..8 over it.
    void DrawExplosionCell(uint16_t id, int frame);
    // Copies CellBitmap to the cell's place in the look shown (stretched to 21 pixels in the strategic
    // look); nothing when the cell is outside the view.
    void ShowCell(int column, int row);
    // For the strip scroll: renders the map cell and copies CellBitmap into ViewBuffer with its top-left
    // corner at pixel (x, y); false (ViewBuffer unchanged) when the cell's value is not drawn.
    bool DrawCellIntoViewBuffer(int column, int row, int x, int y);

    // ---- whole views ----
    // The 18 x 18 cells at the view origin into the map box. The range circle is the form's: it draws it
    // after this when RangeCircleShown is set.
    void RedrawTacticalView();
    // The 36 x 36 cells at the view origin, each halved to 21 pixels, into the map box (on the blue ground
    // where a value is neither terrain nor a unit). ViewBuffer is left to the strip scroll.
    void DrawStrategicView();

    // ---- minimap ----
    // Sets MiniMapScale and the offsets for the map size; returns where SMPBox goes on the form.
    platform::Rect SetMiniMapScale();
    // Repaints the old cell in its terrain colour (when both are non-zero) and the new one in its
    // unit's side colour (when either is non-zero).
    void UpdateMiniMapCells(int oldColumn, int oldRow, int newColumn, int newRow);
    // The navy ground, every cell, the port rings, the player's units and objects, then the frame.
    void DrawMiniMap();
    // The view frame in not-XOR: a second call at the same origin erases it.
    void DrawMiniMapFrame(int originColumn, int originRow);

  private:
    // Where the cell routines draw: CellBitmap, or for the whole views a cell's place in another canvas
    // (clipped to the cell while it lasts).
    class CellTarget {
      public:
        CellTarget(MapRenderer& r, platform::Canvas& canvas, int x, int y);
        ~CellTarget();
        CellTarget(const CellTarget&) = delete;
        CellTarget& operator=(const CellTarget&) = delete;

      private:
        MapRenderer& renderer_;
        platform::Rect saved_;
        platform::Canvas& canvas_;
    };
    // Terrain cells drawn once and copied for every cell of the same look (same value, same sea tile),
    // kept from view to view while the pictures they were drawn from stay the same.
    struct CellCache {
        struct Slot {
            uint64_t Key = 0;
            platform::Bitmap Picture;
            platform::Bitmap Half;  // the strategic look's 21-pixel picture, made for that look only
        };
        // What a terrain cell's picture is drawn from: the lists' stamps and masks (the land of every
        // climate and its layers among them), the ports' nations.
        using Source = std::array<uint64_t, 7 + 4 * (1 + 4) + 2>;
        std::vector<Slot> Slots;
        int Used = 0;
        std::vector<int32_t> Table;  // hash of the key to a slot, -1 for none
        Source DrawnFrom{};
        void Clear();
        // Empties the cache when the pictures changed since it was filled, or when it is too full to
        // take a whole view's new cells.
        void Check();
        // The slot for a key, and whether it still has to be drawn; null when the cache is full.
        Slot* Find(uint64_t key, bool& fresh);
    };

    // The cells of a whole minimap, the ports' outlines or rings and the units, without the frame.
    void DrawMiniMapCells(int width, int height);
    // One cell of the minimap as a whole minimap shows it.
    void PaintMiniMapCell(int column, int row);
    // Where the box still holds the last whole minimap (and what was drawn on it since through the
    // renderer), repaints the cells that changed and takes the frames off; false when the whole minimap
    // must be drawn.
    bool RedrawChangedMiniMapCells(int width, int height);
    // Whether the box is as the renderer left it (the memo still describes it), and noting that it is.
    bool MiniMapMemoHolds();
    void KeepMiniMapMemo();
    void DrawFrameRect(const platform::Rect& frame);

    static platform::Canvas& OwnBox(platform::Bitmap& box, int width, int height);
    platform::Canvas& Target();
    void Put(const platform::ImageList& list, int index, int x = 0, int y = 0);
    void Box(int x1, int y1, int x2, int y2, platform::Colour pen, platform::Colour brush);
    void DrawReachMark();
    void DrawSelectionFrame();
    // What a visible unit adds over its terrain: the unit beneath an aircraft, emblem, picture, bars and
    // selection box.
    void RenderUnitLayers(uint16_t id);
    // A whole view's cell whose picture comes from the cache: copied later with the rest of its row of
    // cells, then the unit (if any) drawn over it in place.
    struct CachedCell {
        int32_t Slot = -1;  // in cache_.Slots, which may still grow while the view is drawn
        uint16_t Unit = 0;
    };
    // One map cell of a whole view: from the cache when its look repeats, else drawn in place. With
    // `later`, a cached cell is only noted there for DrawViewCells to copy.
    bool DrawViewCell(int column, int row, platform::Canvas& box, int x, int y, CachedCell* later = nullptr);
    // The view's cells x cells cells of `size` pixels at the view origin into the map box.
    void DrawViewCells(int cells, int size);
    void DrawCornerPieces(int column, int row);
    // Land-sheet picture `index` of a land cell: with every climate's sheets loaded, in the look of its
    // place; else LandImages alone.
    void DrawLand(int index, int column, int row);
    // The climate of the land of a cell of the map loaded (beyond the map, of the nearest cell on it),
    // from a table worked out again whenever the map changes.
    sheets::LandClimate ClimateAt(int column, int row);
    // A land picture drawn within a shape (LandPicture::Within): cut out once from the climate's
    // sheets and kept in a list of its own while those sheets stay the same; -1 when the sheets do
    // not hold the pictures.
    int LandWithinShape(const LandPicture& p);
    void FillMiniMapCell(int column, int row, platform::Colour fill, platform::Colour outline);
    bool InView(int column, int row) const;

    MapLook look_ = MapLook::Tactical;
    platform::Bitmap ownMapBox_;
    platform::Bitmap ownMiniMap_;
    platform::Bitmap ownScreen_;
    platform::Canvas* mapBox_ = nullptr;
    platform::Canvas* miniMapBox_ = nullptr;
    platform::Canvas* screen_ = nullptr;
    platform::Canvas* target_ = nullptr;
    int targetX_ = 0;
    int targetY_ = 0;
    CellCache cache_;
    struct ClimateMemo {
        int Map = -1, Width = 0, Height = 0;
        sheets::LandClimate Sea = sheets::LandClimate::Temperate;
        std::vector<sheets::LandClimate> Cells;  // row-major, x fastest
    };
    ClimateMemo climates_;
    struct ShapedLand {
        std::array<uint64_t, 2 * sheets::kLandClimates> From{};  // the stamps of the lands and grounds
        platform::ImageList Pictures{CellSize, CellSize, true};
        std::vector<std::pair<uint32_t, int>> Index;  // what a picture shows, and where it is
    };
    ShapedLand shapedLand_;
    std::vector<CachedCell> viewCells_;
    struct MapSpot {
        int X, Y;
    };
    // What the minimap box holds since the last whole minimap: the map it was drawn from, the frames
    // drawn on it and the cells painted one by one since. Valid only while nobody else drew on the box.
    struct MemoUnit {
        int X, Y;
        uint16_t Under;  // the terrain under the unit when drawn
    };
    struct MiniMapMemo {
        bool Valid = false;
        const platform::Bitmap* Box = nullptr;
        uint64_t Generation = 0;  // of the box after the renderer last drew on it
        int Scale = 0, Columns = 0, Rows = 0, BoxWidth = 0, BoxHeight = 0;
        Grid Map;
        PortListTable Ports;
        std::vector<MemoUnit> Units;
        std::vector<platform::Rect> Frames;
        std::vector<MapSpot> Painted;
    };
    MiniMapMemo miniMapMemo_;
    std::vector<MapSpot> miniMapPorts_;  // a whole minimap's ports, or the cells that changed
};

}  // namespace screens
