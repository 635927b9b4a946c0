// Where every tile lies in the bitmap sheets under BMP/: the one description that the sheet loader
// and the art generator both follow, so the pictures the generator draws are the ones the game cuts.
#pragma once

namespace screens::sheets {

struct TileOrigin {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(const TileOrigin&, const TileOrigin&) = default;
};

// A sheet of equal tiles, a 1-pixel separator after every tile to the right and below,
// cut row by row.
struct GridSheet {
    const char* File;
    int TileWidth;
    int TileHeight;
    int Columns;
    int Rows;
    bool Masked;

    constexpr int Count() const { return Columns * Rows; }
    constexpr int Width() const { return Columns * (TileWidth + 1); }
    constexpr int Height() const { return Rows * (TileHeight + 1); }
    constexpr TileOrigin Origin(int index) const {
        return {(index % Columns) * (TileWidth + 1), (index / Columns) * (TileHeight + 1)};
    }
};

inline constexpr int kCellSize = 42;

inline constexpr GridSheet kBackgroundSheet{"MR_POZ.BMP", 42, 42, 20, 1, true};
inline constexpr GridSheet kSymbolSheet{"MR_SIM.BMP", 42, 42, 16, 1, true};
inline constexpr GridSheet kCornerSheet{"MR_COSAK.BMP", 42, 42, 4, 4, true};
// Land and shore pictures, one sheet per climate, each laid out alike: the five interior kinds, then
// the 45 shore pieces. MR_ZEM.BMP is the temperate land, the one the sheets load at start-up; a game
// loads the land of its sea's climate beside its region's textures.
enum class LandClimate { Temperate, Mediterranean, Tropical, Arctic };
inline constexpr int kLandClimates = 4;
inline constexpr GridSheet kLandSheets[kLandClimates] = {
    {"MR_ZEM.BMP", 42, 42, 5, 10, true},
    {"MR_ZEM_SCRUB.BMP", 42, 42, 5, 10, true},
    {"MR_ZEM_JUNGLE.BMP", 42, 42, 5, 10, true},
    {"MR_ZEM_SNOW.BMP", 42, 42, 5, 10, true},
};
inline constexpr const GridSheet& kLandSheet = kLandSheets[0];
constexpr const GridSheet& LandSheetOf(LandClimate climate) {
    return kLandSheets[static_cast<int>(climate)];
}
// The land laid over the ground of a cell in the shape that its kind of land takes among the
// neighbours: a cell of woods whose neighbour is meadow leaves a strip of meadow along that side, so
// that woods, hills and heights spread over the map in rounded patches, not in blocks of cells, and
// one climate's ground gives way to the next in the same ragged way. One sheet per climate and layer,
// laid out as the land sheets: tile 0 the whole cell, tile 1 the whole cell in a second look for the
// hills and the heights (the same whole cell for the other layers, and tiles 2..4 the same again), tile 5 + i
// the shape of the shore piece 13 + i, its neighbours of the same kind standing for the land.
enum class LandLayer { Ground, Woods, Hills, Heights };
inline constexpr int kLandLayers = 4;
inline constexpr int kLayerSecondLook = 1;
inline constexpr GridSheet kLandLayerSheets[kLandClimates][kLandLayers] = {
    {{"MR_ZEM_GROUND.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_WOODS.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_HILLS.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_HEIGHTS.BMP", 42, 42, 5, 10, true}},
    {{"MR_ZEM_SCRUB_GROUND.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_SCRUB_WOODS.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_SCRUB_HILLS.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_SCRUB_HEIGHTS.BMP", 42, 42, 5, 10, true}},
    {{"MR_ZEM_JUNGLE_GROUND.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_JUNGLE_WOODS.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_JUNGLE_HILLS.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_JUNGLE_HEIGHTS.BMP", 42, 42, 5, 10, true}},
    {{"MR_ZEM_SNOW_GROUND.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_SNOW_WOODS.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_SNOW_HILLS.BMP", 42, 42, 5, 10, true},
     {"MR_ZEM_SNOW_HEIGHTS.BMP", 42, 42, 5, 10, true}},
};
constexpr const GridSheet& LandLayerSheetOf(LandClimate climate, LandLayer layer) {
    return kLandLayerSheets[static_cast<int>(climate)][static_cast<int>(layer)];
}
inline constexpr GridSheet kFlagSheet{"ZASTAVE.BMP", 52, 33, 8, 1, false};
inline constexpr GridSheet kEmblemSheet{"MR_OZN.BMP", 14, 10, 3, 16, false};
inline constexpr GridSheet kActedEmblemSheet{"MR_OZN2.BMP", 14, 10, 3, 16, false};
inline constexpr GridSheet kEnemyEmblemSheet{"MR_OZNpc.BMP", 14, 10, 3, 16, false};
inline constexpr GridSheet kPatternSheet{"MR_SARA.BMP", 42, 42, 3, 1, true};
inline constexpr GridSheet kExplosionSheet{"MR_BUM.BMP", 42, 42, 5, 3, true};
inline constexpr GridSheet kSmallFlagSheet{"MR_MZAS.BMP", 17, 12, 8, 1, false};
inline constexpr GridSheet kDamageSheet{"MR_STETA.BMP", 17, 17, 4, 1, false};
inline constexpr GridSheet kTechKindSheet{"ssMR_TECH.BMP", 13, 15, 5, 1, false};

// Unit pictures: eight headings per row (column = heading), three sheets per side giving the
// picture rows 0..15, 16..32 and 33..44 in that order.
inline constexpr GridSheet kUnitSheets[3] = {
    {"MR_OBJ.BMP", 42, 42, 8, 16, true},
    {"MR_OBJ2.BMP", 42, 42, 8, 17, true},
    {"MR_OBJ3.BMP", 42, 42, 8, 12, true},
};
inline constexpr GridSheet kEnemyUnitSheets[3] = {
    {"MR_OBJpc.BMP", 42, 42, 8, 16, true},
    {"MR_OBJ2pc.BMP", 42, 42, 8, 17, true},
    {"MR_OBJ3pc.BMP", 42, 42, 8, 12, true},
};
inline constexpr int kSheetPictureRows = 45;

// The spot a unit's picture leaves free for its 14 x 10 class emblem (and the sonar bar under it), by the
// unit's type and heading 0..7: the generator keeps it clear, the map draws the emblem there.
constexpr TileOrigin EmblemSpot(int type, int heading) {
    if (type >= 80 && type <= 89) {  // aircraft
        switch (heading) {
            case 1:
            case 3:
            case 4:
                return {0, 0};
            case 5:
            case 7:
                return {14, 29};
            default:
                return {0, 29};
        }
    }
    if (type >= 107 && type <= 109) return {28, 4};  // radars
    switch (heading) {
        case 1:
        case 5:
            return {28, 8};
        case 2:
            return {28, 30};
        case 3:
        case 7:
            return {28, 26};
        case 6:
            return {28, 4};
        default:
            return {13, 3};
    }
}
inline constexpr int kHeadings = 8;

// Aircraft sit off the middle of their tile, by type 80..89 and heading, by as much as keeps each clear
// of its emblem spot and as far inside the tile as it goes: the generator draws them there, and the
// map finds their wings from it.
inline constexpr TileOrigin kAircraftShifts[10][8] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0}, {0, -4}, {0, 0}, {0, -4}},     // 80
    {{0, 0}, {0, 0}, {2, 0}, {0, 0}, {0, 0}, {0, -5}, {1, 0}, {0, -5}},     // 81
    {{0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0}, {0, -5}, {0, 0}, {0, -5}},     // 82
    {{0, 0}, {1, 0}, {0, 0}, {0, 2}, {0, 0}, {0, -6}, {1, 0}, {0, -6}},     // 83
    {{0, 0}, {0, 2}, {0, -2}, {0, 3}, {0, 0}, {4, -4}, {1, 0}, {-4, -4}},   // 84
    {},                                                                     // 85, no aircraft
    {{0, 0}, {1, 0}, {2, -2}, {0, 2}, {0, 0}, {4, -5}, {1, 0}, {-4, -5}},   // 86
    {{0, 0}, {1, 1}, {0, -3}, {5, 2}, {4, 0}, {4, -4}, {1, 0}, {-4, -4}},   // 87
    {{0, -1}, {2, 3}, {0, -1}, {0, 3}, {2, 0}, {4, -5}, {2, 0}, {-4, -5}},  // 88
    {},                                                                     // 89, no aircraft
};
constexpr TileOrigin AircraftShift(int type, int heading) {
    return type >= 80 && type <= 89 && heading >= 0 && heading < 8 ? kAircraftShifts[type - 80][heading]
                                                                   : TileOrigin{};
}

// The broadest aircraft, turned to a diagonal and moved clear of their emblem spot, would reach past
// the tile's edge with a wingtip: there they are drawn a little smaller, by type 80..89 and heading.
// Their markings move in with the wings.
inline constexpr double kAircraftScales[10][8] = {
    {1, 1, 1, 1, 1, 1, 1, 1},              // 80
    {1, 1, 1, 1, 1, 1, 1, 1},              // 81
    {1, 1, 1, 1, 1, 1, 1, 1},              // 82
    {1, 1, 1, 1, 1, 1, 1, 1},              // 83
    {1, 1, 1, 1, 1, 0.93, 1, 0.93},        // 84 flying boat
    {1, 1, 1, 1, 1, 1, 1, 1},              // 85, no aircraft
    {1, 1, 1, 1, 1, 1, 1, 1},              // 86
    {1, 0.99, 1, 0.96, 1, 0.87, 1, 0.87},  // 87 heavy bomber
    {1, 0.95, 1, 0.95, 1, 0.84, 1, 0.84},  // 88 strategic bomber
    {1, 1, 1, 1, 1, 1, 1, 1},              // 89, no aircraft
};
constexpr double AircraftScale(int type, int heading) {
    return type >= 80 && type <= 89 && heading >= 0 && heading < 8 ? kAircraftScales[type - 80][heading]
                                                                   : 1.0;
}

// Where an aircraft's nation markings sit in its own frame, by type 80..89: pixels forward of its
// centre and out along either wing (between or beyond the engines). The generator keeps a plain patch
// of wing under each; the map paints there the marking of the nation the aircraft flies for.
struct WingMarkPlace {
    double Forward;
    double Out;
};
inline constexpr WingMarkPlace kWingMarkPlaces[10] = {
    {1.0, 7.0},    // 80 fighter
    {2.75, 10.5},  // 81 long-range fighter, outboard of its booms
    {1.5, 8.5},    // 82
    {0.25, 8.0},   // 83
    {2.0, 12.0},   // 84 flying boat, outboard of its engines
    {1.0, 8.0},    // 85, no aircraft
    {1.85, 11.0},  // 86 bomber, outboard of its engines
    {1.15, 15.0},  // 87 heavy bomber, outboard of all four engines
    {1.3, 10.0},   // 88 strategic bomber, between its engines
    {1.0, 8.0},    // 89, no aircraft
};
inline constexpr int kWingMarkSize = 5;  // a marking is 5 x 5 pixels round its centre pixel

// The centre pixels of an aircraft's two markings (port wing, starboard wing) in its 42 x 42 tile.
struct WingMarks {
    TileOrigin Port;
    TileOrigin Starboard;
};
constexpr WingMarks AircraftWingMarks(int type, int heading) {
    constexpr double r = 0.70710678118654752;
    constexpr double kCos[8] = {1, r, 0, -r, -1, -r, 0, r};
    constexpr double kSin[8] = {0, r, 1, r, 0, -r, -1, -r};
    const int h = ((heading % 8) + 8) % 8;
    const int t = type >= 80 && type <= 89 ? type - 80 : 0;
    const double scale = AircraftScale(type, h);
    const WingMarkPlace m{kWingMarkPlaces[t].Forward * scale, kWingMarkPlaces[t].Out * scale};
    const TileOrigin shift = AircraftShift(type, h);
    const double cx = 21.0 + shift.X, cy = 21.0 + shift.Y;
    auto at = [&](double out) {
        const double x = cx + m.Forward * kCos[h] - out * kSin[h];
        const double y = cy + m.Forward * kSin[h] + out * kCos[h];
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);  // inside the tile: never negative
        return TileOrigin{ix, iy};
    };
    return {at(-m.Out), at(m.Out)};
}

// Two-cell sheets: one 85-pixel band per two-cell picture row, two tile rows q, twelve tile columns k
// laid as six pairs of adjacent tiles with a separator after each pair.
inline constexpr const char* kTwoCellFile = "MR_new.BMP";
inline constexpr const char* kEnemyTwoCellFile = "MR_newPC.BMP";
inline constexpr int kTwoCellBands = 18;
inline constexpr int kTwoCellBandHeight = 85;
inline constexpr int kTwoCellSheetWidth = 12 * 42 + 6;
inline constexpr int kTwoCellSheetHeight = kTwoCellBands * kTwoCellBandHeight;

struct TwoCellTile {
    int K;
    int Q;
};
constexpr TileOrigin TwoCellTileOrigin(int band, TwoCellTile t) {
    return {42 * t.K + t.K / 2, kTwoCellBandHeight * band + 42 * t.Q};
}
// By heading 0..7: the tiles of the ship's head and stern cells.
inline constexpr TwoCellTile kTwoCellHead[8] = {{3, 0}, {7, 1},  {1, 1}, {8, 1},
                                                {2, 1}, {10, 0}, {0, 0}, {5, 0}};
inline constexpr TwoCellTile kTwoCellStern[8] = {{2, 0}, {6, 0},  {1, 0}, {9, 0},
                                                 {3, 1}, {11, 1}, {0, 1}, {4, 1}};
// Corner pieces j = 0..7 of a band: pieces 1..4 beside the stern, then pieces 1..4 beside the head.
inline constexpr TwoCellTile kTwoCellCorner[8] = {{9, 1}, {10, 1}, {4, 0}, {7, 0},
                                                  {5, 1}, {6, 1},  {8, 0}, {11, 0}};
inline constexpr int kTwoCellCornersPerBand = 8;
// Where the whole ship of one heading is drawn in a band: its top-left tile and its size in cells.
struct TwoCellBlock {
    TwoCellTile TopLeft;
    int CellsWide;
    int CellsHigh;
};
inline constexpr TwoCellBlock kTwoCellBlock[8] = {
    {{2, 0}, 2, 1}, {{6, 0}, 2, 2},  {{1, 0}, 1, 2}, {{8, 0}, 2, 2},
    {{2, 1}, 2, 1}, {{10, 0}, 2, 2}, {{0, 0}, 1, 2}, {{4, 0}, 2, 2},
};

// Silhouettes: 120 x 33 on a 121 x 34 pitch, two blocks, each cut column by column.
inline constexpr const char* kSilhouetteFile = "VELIKA.BMP";
inline constexpr int kSilhouetteWidth = 120;
inline constexpr int kSilhouetteHeight = 33;
inline constexpr int kSilhouetteCount = 42;
inline constexpr int kSilhouetteSheetWidth = 8 * 121;
inline constexpr int kSilhouetteSheetHeight = 2 * 102;
constexpr TileOrigin SilhouetteOrigin(int n) {
    if (n < 24) return {121 * (n / 3), 34 * (n % 3)};
    const int m = n - 24;
    return {121 * (m / 3), 102 + 34 * (m % 3)};
}

// Textures of the land file's objects: one row per region 1..17, seventeen pairs of adjacent tiles.
inline constexpr const char* kTextureFile = "MR_TEX.BMP";
inline constexpr int kRegions = 17;
inline constexpr int kTexturePairs = 17;
inline constexpr int kTexturesPerRegion = 2 * kTexturePairs;
inline constexpr int kTextureSheetWidth = kTexturePairs * 85;
inline constexpr int kTextureSheetHeight = kRegions * 43;
constexpr TileOrigin TextureOrigin(int region, int index) {
    return {85 * (index / 2) + 42 * (index % 2), 43 * (region - 1)};
}

// Medals (70 x 100, two rows of three) and rank insignia (51 x 15, a strip on a 16-pixel pitch).
inline constexpr const char* kMedalFile = "MR_MED.BMP";
inline constexpr int kMedalWidth = 70;
inline constexpr int kMedalHeight = 100;
constexpr TileOrigin MedalOrigin(int index) {
    return {71 * (index % 3), 101 * (index / 3)};
}
inline constexpr const char* kInsigniaFile = "MR_CIN.BMP";
inline constexpr int kInsigniaWidth = 51;
inline constexpr int kInsigniaHeight = 15;
inline constexpr int kInsigniaCount = 8;
constexpr TileOrigin InsigniaOrigin(int index) {
    return {0, 16 * index};
}

// The pictures of the three difficulty levels (CADET, CAPTAIN, ADMIRAL), 76 x 93, under BMP/1/.
inline constexpr const char* kLevelPictures[3] = {"CADET.JPG", "CAPTAIN.JPG", "ADMIRAL.JPG"};

inline constexpr const char* kTemplateFile = "0.BMP";
inline constexpr const char* kBrushFile = "BRUSH2.BMP";
inline constexpr const char* kWorkBitmapFile = "bmPOM1.BMP";

}  // namespace screens::sheets
