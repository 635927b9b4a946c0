// The graphics sheets: the bitmap sheets under BMP/ cut into the image lists that the map drawing and
// the screens draw from by index, the texture list of the scenario's region, the terrain list and the
// two view bitmaps of a battle. The tile layouts are in screens/map/sheet_layout.h.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/ImageList.h"
#include "screens/map/sheet_layout.h"

struct GraphicsSheets {
    template <std::size_t N>
    static std::array<platform::ImageList, N> MakeLists() {
        std::array<platform::ImageList, N> lists;
        for (platform::ImageList& l : lists)
            l = platform::ImageList(42, 42, true);
        return lists;
    }

    platform::Bitmap BrushBitmap;
    platform::ImageList BackgroundImages{42, 42, true};
    platform::ImageList SymbolImages{42, 42, true};
    platform::ImageList CornerImages{42, 42, true};
    // The land of LandSet's climate: temperate from start-up, then the land of each game's sea.
    platform::ImageList LandImages{42, 42, true};
    screens::sheets::LandClimate LandSet = screens::sheets::LandClimate::Temperate;
    // The land of every climate and the layers laid over it (screens/land_look.h), for a sea whose land
    // changes climate from cell to cell; empty until the sheets are loaded, and the map then draws
    // LandImages alone.
    std::array<platform::ImageList, screens::sheets::kLandClimates> ClimateLandImages = MakeLists<4>();
    std::array<std::array<platform::ImageList, screens::sheets::kLandLayers>, screens::sheets::kLandClimates>
        LandLayerImages = {MakeLists<4>(), MakeLists<4>(), MakeLists<4>(), MakeLists<4>()};
    platform::ImageList FlagImages{52, 33, false};
    platform::ImageList EmblemImages{14, 10, false};
    platform::ImageList ActedEmblemImages{14, 10, false};
    platform::ImageList EnemyEmblemImages{14, 10, false};
    platform::ImageList UnitIcons{42, 42, true};
    platform::ImageList EnemyUnitIcons{42, 42, true};
    platform::ImageList TwoCellImages{42, 42, true};
    platform::ImageList EnemyTwoCellImages{42, 42, true};
    platform::ImageList PatternImages{42, 42, true};
    platform::ImageList SilhouetteImages{120, 33, false};
    platform::ImageList ExplosionImages{42, 42, true};
    platform::ImageList SmallFlagImages{17, 12, false};
    platform::ImageList DamageImages{17, 17, false};
    platform::ImageList TechKindImages{13, 15, false};
    // Per game: the objects of the scenario's region.
    platform::ImageList TextureImages{42, 42, true};
    // Per battle: a copy of the background tiles, drawn opaque.
    platform::ImageList TerrainImages{42, 42, false};
    // Per battle: the strategic view's back buffer and the one bitmap every cell is drawn into.
    platform::Bitmap ViewBuffer;
    platform::Bitmap CellBitmap;
};

// The one instance (reset in tests with `Sheets = GraphicsSheets{};`), reachable under the lists' names.
inline GraphicsSheets Sheets;

inline platform::Bitmap& BrushBitmap = Sheets.BrushBitmap;
inline platform::ImageList& BackgroundImages = Sheets.BackgroundImages;
inline platform::ImageList& SymbolImages = Sheets.SymbolImages;
inline platform::ImageList& CornerImages = Sheets.CornerImages;
inline platform::ImageList& LandImages = Sheets.LandImages;
inline platform::ImageList& FlagImages = Sheets.FlagImages;
inline platform::ImageList& EmblemImages = Sheets.EmblemImages;
inline platform::ImageList& ActedEmblemImages = Sheets.ActedEmblemImages;
inline platform::ImageList& EnemyEmblemImages = Sheets.EnemyEmblemImages;
inline platform::ImageList& UnitIcons = Sheets.UnitIcons;
inline platform::ImageList& EnemyUnitIcons = Sheets.EnemyUnitIcons;
inline platform::ImageList& TwoCellImages = Sheets.TwoCellImages;
inline platform::ImageList& EnemyTwoCellImages = Sheets.EnemyTwoCellImages;
inline platform::ImageList& PatternImages = Sheets.PatternImages;
inline platform::ImageList& SilhouetteImages = Sheets.SilhouetteImages;
inline platform::ImageList& ExplosionImages = Sheets.ExplosionImages;
inline platform::ImageList& SmallFlagImages = Sheets.SmallFlagImages;
inline platform::ImageList& DamageImages = Sheets.DamageImages;
inline platform::ImageList& TechKindImages = Sheets.TechKindImages;
inline platform::ImageList& TextureImages = Sheets.TextureImages;
inline platform::ImageList& TerrainImages = Sheets.TerrainImages;
inline platform::Bitmap& ViewBuffer = Sheets.ViewBuffer;
inline platform::Bitmap& CellBitmap = Sheets.CellBitmap;

inline constexpr int ViewBufferSize = 756;  // 18 cells of 42 pixels

enum class SheetSide { Player, Computer };

// Loads every sheet of RootPath/BMP/ into the lists (all but TextureImages; TerrainImages is left
// empty) and BrushBitmap, calling `progress_step` 17 times on the way (the start screen's bar).
// A missing, unreadable or too small sheet raises a platform::GraphicError that names the file and
// the size it needs; the lists then stay as they were before the call. Needs the unit types.
void LoadGameBitmaps(const std::function<void()>& progress_step = {});

// Replaces TextureImages by the 34 object pictures of region 1..17 from BMP/MR_TEX.BMP, and LandImages
// by the land of the sea's climate (LandClimateOfSea of MapNumber and the region), so it is called once
// the game's land file is loaded. A region out of range or a bad land sheet raises an error and keeps
// both previous lists.
// A region's sheet that cannot be loaded is reported once (on stderr, by its path) and its 34 tiles are
// plain squares of this colour, so a new game still begins.
inline constexpr platform::Colour kMissingTextureFill = platform::clGray;
void LoadTextureSet(int region);

// Replaces LandImages by the 50 land and shore pictures of a climate's sheet. A bad sheet raises an
// error and keeps the previous list.
void LoadLandSet(screens::sheets::LandClimate climate);

// TerrainImages := an opaque copy of the 20 background tiles.
void ResetTerrainList();

// New ViewBuffer (756 x 756, not transparent) and CellBitmap (42 x 42, brush red).
void CreateViewBuffers();

// Steps of LoadGameBitmaps. AddTwoCellPicture fills picture row `row` of `list` from a band of the
// two-cell sheet when a two-cell type (the first of the types 50..109 whose picture group is `row`
// or `row` - 1) claims the row, and reports whether it did; CutTwoCellTiles adds the eight head
// (part 1) or stern (part 2) tiles of band `band`, headings 0..7 in order.
bool AddTwoCellPicture(int row, SheetSide side, const platform::Bitmap& two_cell_sheet,
                       platform::ImageList& list);
void CutTwoCellTiles(int band, int part, SheetSide side, const platform::Bitmap& two_cell_sheet,
                     platform::ImageList& list);
