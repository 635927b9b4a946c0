#include "screens/map/graphics_sheets.h"

#include <iostream>
#include <set>
#include <string>
#include <utility>

#include "platform/Canvas.h"
#include "platform/Errors.h"
#include "screens/map/land_climate.h"
#include "screens/map/sheet_layout.h"
#include "state/game_state.h"
#include "state/unit_types.h"

namespace sh = screens::sheets;

namespace {

// As this system writes paths, so that a sheet's error names a path the player can look up.
std::string SheetPath(const std::string& file) {
    return RootPath + "/BMP/" + file;
}

// Loads a sheet and checks that it holds at least `width` x `height` pixels, so that no tile is cut
// from outside the picture.
platform::Bitmap LoadSheet(const std::string& file, int width, int height) {
    platform::Bitmap sheet;
    sheet.LoadFromFile(SheetPath(file));
    if (sheet.Width() < width || sheet.Height() < height) {
        throw platform::GraphicError("BMP/" + file + ": the sheet is " + std::to_string(sheet.Width()) +
                                     " x " + std::to_string(sheet.Height()) +
                                     " pixels, its tiles need at least " + std::to_string(width) + " x " +
                                     std::to_string(height));
    }
    return sheet;
}

platform::Bitmap LoadGrid(const sh::GridSheet& g) {
    // The separators after the last column and row may be missing.
    return LoadSheet(g.File, g.Width() - 1, g.Height() - 1);
}

// Copies one tile into the work bitmap and adds it with itself as its mask.
void CutTile(const platform::Bitmap& sheet, int x, int y, platform::Bitmap& work, platform::ImageList& list) {
    work.GetCanvas().CopyRect(platform::Bounds(0, 0, list.Width(), list.Height()), sheet,
                              platform::Bounds(x, y, list.Width(), list.Height()));
    list.Add(work, &work);
}

void CutGrid(const sh::GridSheet& g, const platform::Bitmap& sheet, platform::Bitmap& work,
             platform::ImageList& list) {
    for (int i = 0; i < g.Count(); ++i) {
        const sh::TileOrigin o = g.Origin(i);
        CutTile(sheet, o.X, o.Y, work, list);
    }
}

void CutGrid(const sh::GridSheet& g, platform::Bitmap& work, platform::ImageList& list) {
    CutGrid(g, LoadGrid(g), work, list);
}

// The work bitmap of the 42-pixel tiles takes its format from the one-cell template.
platform::Bitmap LoadCellTemplate() {
    platform::Bitmap work;
    work.LoadFromFile(SheetPath(sh::kTemplateFile));
    work.SetSize(sh::kCellSize, sh::kCellSize);
    return work;
}

bool HasType(int t) {
    return !UnitTypes[t].Code.Empty();
}

// The corner pieces of the two-cell ships, cut from the same two-cell sheet as their rows of pictures.
void CutCornerPieces(const platform::Bitmap& two_cell, platform::ImageList& list, platform::Bitmap& work) {
    for (int band = 0; band < sh::kTwoCellBands; ++band) {
        for (const sh::TwoCellTile& t : sh::kTwoCellCorner) {
            const sh::TileOrigin o = sh::TwoCellTileOrigin(band, t);
            CutTile(two_cell, o.X, o.Y, work, list);
        }
    }
}

void LoadUnitSide(SheetSide side, GraphicsSheets& into, platform::Bitmap& work,
                  const std::function<void()>& step) {
    const bool player = side == SheetSide::Player;
    platform::ImageList& list = player ? into.UnitIcons : into.EnemyUnitIcons;
    const sh::GridSheet* grids = player ? sh::kUnitSheets : sh::kEnemyUnitSheets;
    const platform::Bitmap two_cell = LoadSheet(player ? sh::kTwoCellFile : sh::kEnemyTwoCellFile,
                                                sh::kTwoCellSheetWidth - 1, sh::kTwoCellSheetHeight - 1);
    step();
    int row = 0;
    for (int s = 0; s < 3; ++s) {
        const platform::Bitmap sheet = LoadGrid(grids[s]);
        // Where the bar steps differs between the sides, as the start screen has always shown it.
        if (player ? s > 0 : s == 2) step();
        for (int r = 0; r < grids[s].Rows; ++r, ++row) {
            if (AddTwoCellPicture(row, side, two_cell, list)) continue;
            for (int heading = 0; heading < sh::kHeadings; ++heading) {
                const sh::TileOrigin o = grids[s].Origin(r * sh::kHeadings + heading);
                CutTile(sheet, o.X, o.Y, work, list);
            }
        }
        if (!player && s == 0) step();
    }
    for (int extra = 0; extra < 2 * ExtraTwoCellRows; ++extra, ++row)
        AddTwoCellPicture(row, side, two_cell, list);
    CutCornerPieces(two_cell, player ? into.TwoCellImages : into.EnemyTwoCellImages, work);
}

platform::ImageList CutLandSet(sh::LandClimate climate, platform::Bitmap& work) {
    if (static_cast<int>(climate) < 0 || static_cast<int>(climate) >= sh::kLandClimates)
        throw platform::GraphicError("there is no land set " + std::to_string(static_cast<int>(climate)));
    platform::ImageList land(42, 42, true);
    CutGrid(sh::LandSheetOf(climate), work, land);
    return land;
}

}  // namespace

void CutTwoCellTiles(int band, int part, SheetSide, const platform::Bitmap& two_cell_sheet,
                     platform::ImageList& list) {
    platform::Bitmap work(sh::kCellSize, sh::kCellSize);
    for (int heading = 0; heading < sh::kHeadings; ++heading) {
        const sh::TileOrigin o =
            sh::TwoCellTileOrigin(band, part == 1 ? sh::kTwoCellHead[heading] : sh::kTwoCellStern[heading]);
        CutTile(two_cell_sheet, o.X, o.Y, work, list);
    }
}

bool AddTwoCellPicture(int row, SheetSide side, const platform::Bitmap& two_cell_sheet,
                       platform::ImageList& list) {
    for (int t = 50; t <= 109; ++t) {
        if (!HasType(t)) continue;
        const int group = UnitTypes[t].PictureGroup;
        if (group != row && group != row - 1) continue;
        // The first type that claims the row decides, whether or not it has two cells.
        if (!TwoCellTypes.Contains(t)) return false;
        const int band = UnitTypes[t].TwoCellRow - 100;
        if (band < 0 || band >= sh::kTwoCellBands) return false;
        CutTwoCellTiles(band, group == row ? 1 : 2, side, two_cell_sheet, list);
        return true;
    }
    return false;
}

void LoadGameBitmaps(const std::function<void()>& progress_step) {
    const auto step = [&] {
        if (progress_step) progress_step();
    };
    // Everything is built aside and taken over only when every sheet has loaded.
    GraphicsSheets loaded;
    loaded.BrushBitmap.LoadFromFile(SheetPath(sh::kBrushFile));
    platform::Bitmap cell = LoadCellTemplate();
    step();
    platform::Bitmap silhouette_work(sh::kSilhouetteWidth, sh::kSilhouetteHeight);
    platform::Bitmap emblem_work(14, 10), flag_work(52, 33), damage_work(17, 17), small_flag_work(17, 12),
        tech_work(13, 15);

    CutGrid(sh::kBackgroundSheet, cell, loaded.BackgroundImages);
    step();
    CutGrid(sh::kSymbolSheet, cell, loaded.SymbolImages);
    step();
    CutGrid(sh::kCornerSheet, cell, loaded.CornerImages);
    step();
    // A game's land stays what its sea needs, should the sheets be loaded again during it.
    loaded.LandSet = Sheets.LandSet;
    for (int c = 0; c < sh::kLandClimates; ++c) {
        const auto climate = static_cast<sh::LandClimate>(c);
        CutGrid(sh::LandSheetOf(climate), cell, loaded.ClimateLandImages[std::size_t(c)]);
        for (int l = 0; l < sh::kLandLayers; ++l)
            CutGrid(sh::LandLayerSheetOf(climate, static_cast<sh::LandLayer>(l)), cell,
                    loaded.LandLayerImages[std::size_t(c)][std::size_t(l)]);
    }
    // The game's own land is one of the climates' sets, cut above.
    loaded.LandImages = loaded.ClimateLandImages[std::size_t(loaded.LandSet)];
    CutGrid(sh::kFlagSheet, flag_work, loaded.FlagImages);
    step();
    CutGrid(sh::kEmblemSheet, emblem_work, loaded.EmblemImages);
    step();
    CutGrid(sh::kActedEmblemSheet, emblem_work, loaded.ActedEmblemImages);
    step();
    CutGrid(sh::kEnemyEmblemSheet, emblem_work, loaded.EnemyEmblemImages);

    LoadUnitSide(SheetSide::Player, loaded, cell, step);
    LoadUnitSide(SheetSide::Computer, loaded, cell, step);

    CutGrid(sh::kPatternSheet, cell, loaded.PatternImages);
    step();
    {
        const platform::Bitmap sheet =
            LoadSheet(sh::kSilhouetteFile, sh::kSilhouetteSheetWidth - 1, sh::kSilhouetteSheetHeight - 1);
        for (int n = 0; n < sh::kSilhouetteCount; ++n) {
            const sh::TileOrigin o = sh::SilhouetteOrigin(n);
            CutTile(sheet, o.X, o.Y, silhouette_work, loaded.SilhouetteImages);
        }
    }
    step();
    CutGrid(sh::kExplosionSheet, cell, loaded.ExplosionImages);
    step();
    CutGrid(sh::kSmallFlagSheet, small_flag_work, loaded.SmallFlagImages);
    step();
    CutGrid(sh::kDamageSheet, damage_work, loaded.DamageImages);
    CutGrid(sh::kTechKindSheet, tech_work, loaded.TechKindImages);

    // The per-game and per-battle pictures are not the sheets' to replace.
    loaded.TextureImages = std::move(Sheets.TextureImages);
    loaded.TerrainImages = platform::ImageList(42, 42, false);
    loaded.ViewBuffer = std::move(Sheets.ViewBuffer);
    loaded.CellBitmap = std::move(Sheets.CellBitmap);
    Sheets = std::move(loaded);
}

void LoadTextureSet(int region) {
    if (region < 1 || region > sh::kRegions) {
        throw platform::GraphicError("BMP/" + std::string(sh::kTextureFile) + ": there is no region " +
                                     std::to_string(region) + ", regions are 1.." +
                                     std::to_string(sh::kRegions));
    }
    platform::ImageList textures(42, 42, true);
    try {
        platform::Bitmap cell = LoadCellTemplate();
        const platform::Bitmap sheet =
            LoadSheet(sh::kTextureFile, sh::kTextureSheetWidth - 1, sh::kTextureSheetHeight - 1);
        for (int i = 0; i < sh::kTexturesPerRegion; ++i) {
            const sh::TileOrigin o = sh::TextureOrigin(region, i);
            CutTile(sheet, o.X, o.Y, cell, textures);
        }
    } catch (const std::exception& e) {
        // As for every other picture: the game goes on with a plain ground for the region's objects,
        // and the missing sheet is named once in the run, not at every game.
        static std::set<std::string> reported;
        if (reported.insert(SheetPath(sh::kTextureFile)).second)
            std::cerr << "picture missing: " << SheetPath(sh::kTextureFile) << " (" << e.what() << ")\n";
        textures = platform::ImageList(42, 42, true);
        const platform::Bitmap plain(sh::kCellSize, sh::kCellSize, kMissingTextureFill);
        for (int i = 0; i < sh::kTexturesPerRegion; ++i)
            textures.Add(plain, &plain);
    }
    platform::Bitmap cell = LoadCellTemplate();
    const sh::LandClimate climate = screens::LandClimateOfSea(MapNumber, region);
    platform::ImageList land = CutLandSet(climate, cell);
    TextureImages = std::move(textures);
    LandImages = std::move(land);
    Sheets.LandSet = climate;
}

void LoadLandSet(sh::LandClimate climate) {
    platform::Bitmap cell = LoadCellTemplate();
    LandImages = CutLandSet(climate, cell);
    Sheets.LandSet = climate;
}

void ResetTerrainList() {
    TerrainImages.Clear();
    TerrainImages.SetSize(42, 42);
    TerrainImages.Masked = false;
    platform::Bitmap picture;
    for (int i = 0; i < BackgroundImages.Count(); ++i) {
        BackgroundImages.GetBitmap(i, picture);
        TerrainImages.Add(picture, &picture);
    }
}

void CreateViewBuffers() {
    ViewBuffer = platform::Bitmap(ViewBufferSize, ViewBufferSize);
    ViewBuffer.Transparent = false;
    CellBitmap = platform::Bitmap(sh::kCellSize, sh::kCellSize);
    CellBitmap.GetCanvas().Brush.Color = platform::clRed;
}
