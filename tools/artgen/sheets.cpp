/*
 * Picture functions from the terrain, unit and icon code draw single tiles, and the helpers here
 * paste them at the origins that sheet_layout.h gives. The unit and emblem sheets look up types in
 * the UnitTypes table, which must be filled beforehand and stay unchanged while BuildSheets runs,
 * because its worker threads read it without a lock. For each side the two-cell sheet comes first,
 * since the unit sheets copy ship halves out of it. BuildSheets starts the slow sheets on threads,
 * draws the rest itself and gathers everything into one list in a fixed order.
 */
#include "sheets.h"

#include <functional>
#include <future>

#include "icons.h"
#include "screens/map/sheet_layout.h"
#include "state/shore_catalogue.h"
#include "state/unit_types.h"
#include "terrain.h"
#include "units.h"

namespace artgen {

namespace sh = screens::sheets;

namespace {

// Calls `tile` once per index, in ascending order, and is done with it on return, so callers may
// pass lambdas that capture locals by reference. Pixels that no tile covers keep `background`.
Image GridOf(const sh::GridSheet& g, const std::function<Image(int)>& tile, Colour background = kKey) {
    Image sheet(g.Width(), g.Height(), background);
    for (int i = 0; i < g.Count(); ++i) {
        const sh::TileOrigin o = g.Origin(i);
        sheet.Blit(tile(i), o.X, o.Y);
    }
    return sheet;
}

// The range test comes first so that t cannot index UnitTypes out of bounds. A type with an empty
// code counts as a gap, and the searches below pass over it.
bool HasType(int t) {
    return t >= 0 && t <= 150 && !UnitTypes[t].Code.Empty();
}

// The two-cell type whose head (part 1) or stern (part 2) pictures fill picture row r, as the loader
// decides it; 0 when none.
int TwoCellTypeOfRow(int row, int& part) {
    // The first type whose PictureGroup is this row or the one before settles the answer, even a
    // one-cell type, which gives 0 at once. A two-cell type with PictureGroup 12 yields part 1 for
    // row 12 and part 2 for row 13. `part` can be set although 0 is returned, so read it only with
    // a non-zero result.
    for (int t = 50; t <= 109; ++t) {
        if (!HasType(t)) continue;
        if (UnitTypes[t].PictureGroup == row || UnitTypes[t].PictureGroup == row - 1) {
            part = UnitTypes[t].PictureGroup == row ? 1 : 2;
            return TwoCellTypes.Contains(t) ? t : 0;
        }
    }
    return 0;
}

// The lowest type shown in picture row r, for a row cut from a unit sheet; 0 when no type uses it.
int OneCellTypeOfRow(int row) {
    for (int t = 1; t <= 109; ++t) {
        if (HasType(t) && UnitTypes[t].PictureGroup == row && !TwoCellTypes.Contains(t)) return t;
    }
    return 0;
}

// Types with the same PictureGroup share one row of pictures, so a single sonar type among them
// decides how the emblem spot is cleared for the whole row.
bool RowHasSonarType(int row) {
    for (int t = 1; t <= 109; ++t) {
        if (HasType(t) && UnitTypes[t].PictureGroup == row && SonarTypes.Contains(t)) return true;
    }
    return false;
}

// TwoCellRow holds the band number plus 100, so band 3 belongs to the lowest type with TwoCellRow
// 103. The result 0 makes TwoCellSheet leave the band blank.
int TypeOfBand(int band) {
    for (int t = 1; t <= 109; ++t) {
        if (HasType(t) && UnitTypes[t].TwoCellRow == 100 + band) return t;
    }
    return 0;
}

Image TwoCellSheet(Side side) {
    Image sheet(sh::kTwoCellSheetWidth, sh::kTwoCellSheetHeight);
    for (int band = 0; band < sh::kTwoCellBands; ++band) {
        const int type = TypeOfBand(band);
        if (!type) continue;
        for (int heading = 0; heading < 8; ++heading) {
            const sh::TwoCellBlock& b = sh::kTwoCellBlock[heading];
            const sh::TileOrigin o = sh::TwoCellTileOrigin(band, b.TopLeft);
            Image block = TwoCellBlockPicture(type, heading, side);
            // The head cell carries the emblem: its spot stays free.
            const sh::TileOrigin head = sh::TwoCellTileOrigin(band, sh::kTwoCellHead[heading]);
            // Both origins are sheet coordinates, and their difference is the head's place inside
            // the block: a head at x 84 in a block starting at x 42 is cropped from x 42. Clearing
            // happens before the block reaches the sheet, so the heads that UnitSheets later
            // copies from it are cleared too.
            Image head_tile = block.Crop(head.X - o.X, head.Y - o.Y, 42, 42);
            ClearEmblemSpot(head_tile, type, heading, SonarTypes.Contains(type));
            block.Blit(head_tile, head.X - o.X, head.Y - o.Y);
            sheet.Blit(block, o.X, o.Y);
        }
    }
    return sheet;
}

Image UnitPicture(int type, int heading, Side side, bool sonar) {
    if (IsAircraft(type)) return AircraftPicture(type, heading, side);
    if (IsPortArtillery(type)) return PortArtilleryPicture(type, heading, side);
    if (IsRadar(type)) {
        // For radar the column selects a type instead of a heading: columns 0 to 5 show 107,
        // column 6 shows 108 and column 7 shows 109.
        static const int kRadarOfColumn[8] = {107, 107, 107, 107, 107, 107, 108, 109};
        return RadarPicture(kRadarOfColumn[heading], side);
    }
    // Type 0 means that no type uses the row; ship 43 then fills it, so the row is not left empty.
    Image tile = OneCellShip(type ? type : 43, heading, side);
    ClearEmblemSpot(tile, type, heading, sonar);
    return tile;
}

// The three unit sheets of a side. Rows that two-cell ships fill from their bands are never cut from
// these sheets; they show the same head and stern pictures so the sheets read as a whole.
std::vector<Image> UnitSheets(Side side, const Image& two_cell) {
    const sh::GridSheet* grids = side == Side::Player ? sh::kUnitSheets : sh::kEnemyUnitSheets;
    std::vector<Image> out;
    // Picture rows are numbered on through all three sheets, so this counter must not restart with
    // each sheet. If the first sheet had 10 rows, the second would begin at row 10.
    int row = 0;
    for (int s = 0; s < 3; ++s) {
        const sh::GridSheet& g = grids[s];
        Image sheet(g.Width(), g.Height());
        for (int r = 0; r < g.Rows; ++r, ++row) {
            int part = 0;
            const int two = TwoCellTypeOfRow(row, part);
            for (int heading = 0; heading < 8; ++heading) {
                // Tiles count across eight headings per row, so row 2 with heading 3 is tile 19.
                const sh::TileOrigin o = g.Origin(r * 8 + heading);
                if (two) {
                    const int band = UnitTypes[two].TwoCellRow - 100;
                    const sh::TileOrigin t = sh::TwoCellTileOrigin(
                        band, part == 1 ? sh::kTwoCellHead[heading] : sh::kTwoCellStern[heading]);
                    sheet.Blit(two_cell.Crop(t.X, t.Y, 42, 42), o.X, o.Y);
                } else {
                    const int type = OneCellTypeOfRow(row);
                    sheet.Blit(UnitPicture(type, heading, side, RowHasSonarType(row)), o.X, o.Y);
                }
            }
        }
        out.push_back(std::move(sheet));
    }
    return out;
}

std::string EmblemCode(int emblem) {
    for (int t = 1; t <= 109; ++t) {
        if (HasType(t) && UnitTypes[t].Emblem == emblem) return UnitTypes[t].Code.Str();
    }
    return "";
}

Image LandSheet(sh::LandClimate climate) {
    // The first five tiles are the ground kinds and the rest are shore pieces, so tile 7 is the
    // piece for kFirstShoreCode + 2.
    return GridOf(sh::LandSheetOf(climate), [climate](int i) { return LandTile(climate, i); });
}

Image SilhouetteSheet() {
    Image sheet(sh::kSilhouetteSheetWidth, sh::kSilhouetteSheetHeight);
    for (int n = 0; n < sh::kSilhouetteCount; ++n) {
        const sh::TileOrigin o = sh::SilhouetteOrigin(n);
        sheet.Blit(SilhouettePicture(n), o.X, o.Y);
    }
    return sheet;
}

Image TextureSheet() {
    Image sheet(sh::kTextureSheetWidth, sh::kTextureSheetHeight);
    // Regions count from 1 but pictures from 0. TextureTile seeds its noise from both numbers, so
    // renumbering either changes the drawings.
    for (int region = 1; region <= sh::kRegions; ++region) {
        for (int i = 0; i < sh::kTexturesPerRegion; ++i) {
            const sh::TileOrigin o = sh::TextureOrigin(region, i);
            sheet.Blit(TextureTile(region, i), o.X, o.Y);
        }
    }
    return sheet;
}

Image MedalSheet() {
    Image sheet(3 * 71, 2 * 101);
    for (int i = 0; i < 6; ++i) {
        const sh::TileOrigin o = sh::MedalOrigin(i);
        sheet.Blit(MedalPicture(i), o.X, o.Y);
    }
    return sheet;
}

Image InsigniaSheet() {
    Image sheet(sh::kInsigniaWidth, sh::kInsigniaCount * 16, 0x000000);
    for (int i = 0; i < sh::kInsigniaCount; ++i)
        sheet.Blit(InsigniaPicture(i), 0, sh::InsigniaOrigin(i).Y);
    return sheet;
}

}  // namespace

std::vector<NamedImage> BuildSheets() {
    std::vector<NamedImage> out;
    auto add = [&](std::string file, Image img, int scale) {
        out.push_back({std::move(file), std::move(img), scale});
    };

    // The two sides' unit pictures are the costly part; draw them side by side.
    auto side_sheets = [](Side side) {
        Image two = TwoCellSheet(side);
        std::vector<Image> units = UnitSheets(side, two);
        // The two-cell sheet goes in last, at index 3, and only after UnitSheets has finished
        // reading it, since the move gives its pixels away.
        units.push_back(std::move(two));
        return units;
    };
    auto player = std::async(std::launch::async, side_sheets, Side::Player);
    auto computer = std::async(std::launch::async, side_sheets, Side::Computer);

    add(sh::kTemplateFile, Image(42, 42), 0);
    add(sh::kBrushFile, BrushPicture(), 0);
    add(sh::kWorkBitmapFile, Image(sh::kMedalWidth, sh::kMedalHeight, 0xFFFFFF), 0);
    // Tiles 11 to 19 are the cells of one 3 by 3 sea texture: tile 15 is 4 past the first, which
    // is row 1, column 1, the middle cell.
    add(sh::kBackgroundSheet.File, GridOf(sh::kBackgroundSheet, BackgroundTile), 3);
    add(sh::kSymbolSheet.File, GridOf(sh::kSymbolSheet, [](int i) { return SymbolTile(i, true); }), 3);
    // Four pieces make a set, and pieces count from 1: tile 6 is set 1, piece 3.
    add(sh::kCornerSheet.File, GridOf(sh::kCornerSheet, [](int i) { return CornerTile(i / 4, i % 4 + 1); }),
        3);
    // The land layers draw slowly (trees are kept one by one): each climate's on a thread of its own.
    std::vector<std::future<std::vector<Image>>> layers;
    for (int c = 0; c < sh::kLandClimates; ++c) {
        // `c` is captured by value because the loop changes it while the thread is still running.
        layers.push_back(std::async(std::launch::async, [c] {
            std::vector<Image> sheets;
            for (int l = 0; l < sh::kLandLayers; ++l) {
                const auto climate = static_cast<sh::LandClimate>(c);
                const auto layer = static_cast<sh::LandLayer>(l);
                sheets.push_back(GridOf(sh::LandLayerSheetOf(climate, layer),
                                        [&](int i) { return LandLayerTile(climate, layer, i); }));
            }
            return sheets;
        }));
    }
    for (int c = 0; c < sh::kLandClimates; ++c) {
        const auto climate = static_cast<sh::LandClimate>(c);
        add(sh::LandSheetOf(climate).File, LandSheet(climate), 3);
        // Waits for this climate's thread. A future gives up its result only once, so all the
        // layers are taken together and then moved out one by one.
        std::vector<Image> sheets = layers[std::size_t(c)].get();
        for (int l = 0; l < sh::kLandLayers; ++l)
            add(sh::LandLayerSheetOf(climate, static_cast<sh::LandLayer>(l)).File,
                std::move(sheets[std::size_t(l)]), 0);
    }
    add(sh::kFlagSheet.File, GridOf(sh::kFlagSheet, [](int i) { return FlagPicture(i + 1, 52, 33); }), 4);
    add(sh::kSmallFlagSheet.File,
        GridOf(sh::kSmallFlagSheet, [](int i) { return FlagPicture(i + 1, 17, 12); }), 6);
    add(sh::kEmblemSheet.File,
        GridOf(sh::kEmblemSheet, [](int i) { return EmblemPicture(EmblemCode(i), EmblemLook::Normal); }), 6);
    add(sh::kActedEmblemSheet.File,
        GridOf(sh::kActedEmblemSheet, [](int i) { return EmblemPicture(EmblemCode(i), EmblemLook::Acted); }),
        6);
    add(sh::kEnemyEmblemSheet.File,
        GridOf(sh::kEnemyEmblemSheet, [](int i) { return EmblemPicture(EmblemCode(i), EmblemLook::Enemy); }),
        6);
    add(sh::kPatternSheet.File, GridOf(sh::kPatternSheet, PatternTile), 4);
    add(sh::kSilhouetteFile, SilhouetteSheet(), 2);
    add(sh::kExplosionSheet.File, GridOf(sh::kExplosionSheet, ExplosionFrame), 4);
    add(sh::kDamageSheet.File, GridOf(sh::kDamageSheet, DamageMark), 6);
    add(sh::kTechKindSheet.File, GridOf(sh::kTechKindSheet, [](int i) { return TechKindIcon(i + 1); }), 6);
    add(sh::kTextureFile, TextureSheet(), 1);
    add(sh::kMedalFile, MedalSheet(), 3);
    add(sh::kInsigniaFile, InsigniaSheet(), 4);

    // Waits for both sides; an exception thrown while drawing on either thread surfaces here. In
    // each list, 0 to 2 are the unit sheets and 3 is the two-cell sheet.
    std::vector<Image> p = player.get(), c = computer.get();
    for (int s = 0; s < 3; ++s) {
        add(sh::kUnitSheets[s].File, std::move(p[s]), 2);
        add(sh::kEnemyUnitSheets[s].File, std::move(c[s]), 2);
    }
    add(sh::kTwoCellFile, std::move(p[3]), 2);
    add(sh::kEnemyTwoCellFile, std::move(c[3]), 2);
    return out;
}

}  // namespace artgen
