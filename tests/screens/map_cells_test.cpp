// The cell renderer: which picture lies on top at each probe pixel, for terrain, markers, marks and
// corner pieces, and for units with their emblems, armour bars and selection box.
#include <string>
#include <utility>
#include <vector>

#include "screens/map/object_pictures.h"
#include "screens/map/sheet_layout.h"
#include "screens/map_test_support.h"
#include "state/map_grid.h"

namespace {

using namespace map_test;
using screens::MapLook;

struct Probe {
    int X;
    int Y;
    platform::Colour Colour;
};

struct TerrainCase {
    std::string Name;
    uint16_t Value;
    MapLook Look;
    std::vector<Probe> Probes;
};

// Cell (5, 5): its tactical sea tile is 11 + 3 * 1 + 1.
constexpr int kSea = 15;

std::vector<TerrainCase> TerrainCases() {
    const auto T = [](int i) { return P(List::Terrain, i); };
    const auto S = [](int i) { return P(List::Symbol, i); };
    const auto L = [](int i) { return P(List::Land, i); };
    const platform::Colour navy = platform::clNavy;
    return {
        {"OpenSeaTactical", 0, MapLook::Tactical, {{0, 0, T(kSea)}, {41, 41, T(kSea)}}},
        {"OpenSeaStrategic", 0, MapLook::Strategic, {{0, 0, T(5)}, {41, 41, T(5)}}},
        {"RadarSweptSeaShowsTheTintOverTheSea", 10, MapLook::Tactical, {{5, 5, T(kSea)}, {5, 35, S(14)}}},
        {"SonarSweptSea", 20, MapLook::Tactical, {{5, 35, S(15)}}},
        {"AirSweptSeaIsRadarTinted", 30, MapLook::Tactical, {{5, 35, S(14)}}},
        {"StrategicRadarTile", 10, MapLook::Strategic, {{5, 35, T(4)}}},
        {"StrategicSonarTile", 40, MapLook::Strategic, {{5, 35, T(3)}}},
        {"LandOverTheSea", 37000, MapLook::Tactical, {{10, 10, L(0)}, {1, 1, T(kSea)}}},
        {"FifthLandKind", 51800, MapLook::Tactical, {{10, 10, L(4)}}},
        {"FirstShorePiece", 55500, MapLook::Tactical, {{10, 10, L(5)}}},
        {"LastShorePiece", 59900, MapLook::Tactical, {{10, 10, L(49)}}},
        {"LastShorePieceSwept", 59910, MapLook::Tactical, {{10, 10, L(49)}, {10, 38, S(14)}}},
        {"TintLiesUnderTheLand", 37010, MapLook::Tactical, {{10, 30, L(0)}, {10, 38, S(14)}}},
        {"AirSweptLandGetsThePattern",
         37030,
         MapLook::Tactical,
         {{35, 10, P(List::Pattern, 0)}, {10, 10, L(0)}, {10, 38, S(14)}}},
        {"AirSweptLandStrategic", 37040, MapLook::Strategic, {{35, 10, P(List::Pattern, 2)}, {1, 1, T(3)}}},
        {"RadarSweptLandHasNoPattern", 37010, MapLook::Tactical, {{35, 10, T(kSea)}}},
        {"ObjectOfTheRegion", 300, MapLook::Tactical, {{10, 10, P(List::Texture, 2)}}},
        {"PlayerMajorPortWithTheOwnersFlag",
         3700,
         MapLook::Tactical,
         {{20, 20, S(0)}, {0, 0, P(List::SmallFlag, 0)}, {16, 11, P(List::SmallFlag, 0)}, {17, 12, S(0)}}},
        {"ComputerPortWithTheOwnersFlag",
         4000,
         MapLook::Tactical,
         {{20, 20, S(3)}, {2, 2, P(List::SmallFlag, 1)}}},
        {"ColumnSectorLine", 4100, MapLook::Tactical, {{20, 20, S(4)}}},
        {"SectorLineCrossing", 4300, MapLook::Tactical, {{20, 20, S(6)}}},
        {"TransportMarkerOverTheTint",
         4410,
         MapLook::Tactical,
         {{10, 10, S(7)}, {5, 38, S(14)}, {16, 27, P(List::EnemyEmblem, 23)}}},
        {"CarrierMarker", 7600, MapLook::Tactical, {{10, 10, S(11)}, {28, 35, P(List::EnemyEmblem, 43)}}},
        {"CodeBeyondTheMarkersDrawsNoSymbol", 7700, MapLook::Tactical, {{10, 10, T(kSea)}}},
        // The navy square of three pixels on a pale disc ringed in navy, the cell's picture round it.
        {"ReachMarkIsThreePixelsSquareOnAPaleDisc",
         4150,
         MapLook::Tactical,
         {{19, 19, navy},
          {21, 21, navy},
          {18, 18, screens::ReachDiscColour},
          {22, 22, screens::ReachDiscColour},
          {22, 20, screens::ReachDiscColour},
          {14, 21, navy},
          {12, 12, S(4)},
          {30, 30, S(4)}}},
        {"ReachMarkOnOpenSea",
         50,
         MapLook::Tactical,
         {{20, 20, navy}, {18, 20, screens::ReachDiscColour}, {10, 20, T(kSea)}}},
        {"CornerCountAboveFourStillDrawsTheTerrain",
         37007,
         MapLook::Tactical,
         {{10, 10, L(0)}, {1, 1, T(kSea)}}},
    };
}

class TerrainCellTest : public MapDrawing, public ::testing::WithParamInterface<TerrainCase> {};

TEST_P(TerrainCellTest, PicturesLieInTheirOrder) {
    const TerrainCase& c = GetParam();
    // Something else in the cell first: a cell never keeps the previous cell's picture.
    CellBitmap.Fill(0x123456);
    renderer.SetLook(c.Look);
    renderer.RenderTerrainCell(c.Value, 5, 5);
    for (const Probe& p : c.Probes)
        EXPECT_EQ(Cell(p.X, p.Y), p.Colour) << "at (" << p.X << ", " << p.Y << ")";
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x)
            ASSERT_NE(Cell(x, y), platform::Colour(0x123456)) << "stale pixel at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Values, TerrainCellTest, ::testing::ValuesIn(TerrainCases()),
                         [](const auto& c) { return c.param.Name; });

TEST_F(MapDrawing, SeaTilesRepeatEveryThreeCellsOfTheMap) {
    EXPECT_EQ(screens::SeaTextureIndex(1, 1), 11);
    EXPECT_EQ(screens::SeaTextureIndex(2, 1), 12);
    EXPECT_EQ(screens::SeaTextureIndex(3, 1), 13);
    EXPECT_EQ(screens::SeaTextureIndex(1, 2), 14);
    EXPECT_EQ(screens::SeaTextureIndex(3, 3), 19);
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y) {
            EXPECT_EQ(screens::SeaTextureIndex(x, y), screens::SeaTextureIndex(x + 3, y));
            EXPECT_EQ(screens::SeaTextureIndex(x, y), screens::SeaTextureIndex(x, y + 3));
        }
}

TEST_F(MapDrawing, MarkersShowTheClassAndTypeOfWhatLeftThem) {
    struct Case {
        int Code, Row, Type;
    };
    for (const Case& c :
         {Case{44, 8, 2}, Case{47, 9, 10}, Case{52, 10, 40}, Case{59, 11, 63}, Case{61, 12, 70},
          Case{71, 9, 18}, Case{75, 10, 48}, Case{76, 12, 74}, Case{43, 0, 0}, Case{77, 0, 0}}) {
        const screens::MarkerSprite m = screens::MarkerSpriteOf(c.Code);
        EXPECT_EQ(m.Row, c.Row) << c.Code;
        EXPECT_EQ(m.Type, c.Type) << c.Code;
    }
}

TEST_F(MapDrawing, ReachMarkIsSolidWhateverTheCanvasWasLeftWith) {
    platform::Canvas& c = CellBitmap.GetCanvas();
    c.Brush.Style = platform::BrushStyle::Clear;
    c.Pen.Mode = platform::PenMode::NotXor;
    c.Pen.Style = platform::PenStyle::Clear;
    renderer.RenderTerrainCell(50, 5, 5);
    for (int y = 19; y <= 21; ++y)
        for (int x = 19; x <= 21; ++x)
            EXPECT_EQ(Cell(x, y), platform::clNavy) << x << ", " << y;
    // What the canvas was set to before is back for the caller.
    EXPECT_EQ(c.Pen.Mode, platform::PenMode::NotXor);
    EXPECT_EQ(c.Brush.Style, platform::BrushStyle::Clear);
}

// ---- corner pieces of diagonal two-cell ships ----

// Overlay slot: corner set, piece 1..4, computer ship, visible.
uint16_t Slot(int set, int piece, bool enemy, bool visible) {
    return static_cast<uint16_t>(10 * (set + (enemy ? 5 : 0)) + piece + (visible ? 4 : 0));
}

TEST_F(MapDrawing, CornerPieceWithoutAShipBesideItIsTheGenericPiece) {
    OverlayGrid[5][5] = static_cast<uint16_t>(Slot(1, 2, false, true) * 100 + Slot(1, 4, false, true));
    renderer.RenderTerrainCell(4102, 5, 5);
    EXPECT_EQ(Cell(30, 5), P(List::Corner, 1 * 4 + 1));  // top-right
    EXPECT_EQ(Cell(5, 30), P(List::Corner, 1 * 4 + 3));  // bottom-left
    EXPECT_EQ(Cell(30, 30), P(List::Symbol, 4));
}

TEST_F(MapDrawing, HiddenCornerPiecesAreNotDrawn) {
    OverlayGrid[5][5] = Slot(1, 2, false, false);
    renderer.RenderTerrainCell(4101, 5, 5);
    EXPECT_EQ(Cell(30, 5), P(List::Symbol, 4));
}

TEST_F(MapDrawing, ReachMarkLiesOverTheCornerPieces) {
    // The navy square on its pale disc, ringed in navy, over the piece; the piece beyond the disc.
    OverlayGrid[5][5] = Slot(2, 1, false, true);
    renderer.RenderTerrainCell(4151, 5, 5);
    EXPECT_EQ(Cell(20, 20), platform::clNavy);
    EXPECT_EQ(Cell(17, 19), screens::ReachDiscColour);
    EXPECT_EQ(Cell(14, 21), platform::clNavy);
    EXPECT_EQ(Cell(12, 12), P(List::Corner, 2 * 4 + 0));
    // Without the mark, the piece there.
    renderer.RenderTerrainCell(4101, 5, 5);
    EXPECT_EQ(Cell(17, 19), P(List::Corner, 2 * 4 + 0));
}

TEST_F(MapDrawing, CornerPieceOfTheShipBesideItFromItsOwnBand) {
    // A battleship (two-cell row 102) heading south-east: head at (6, 5), second cell at (5, 4).
    UnitRecord& head = Unit(60001, 63, 6, 5, 1);
    head.BMP = UnitTypes[63].PictureGroup;
    battle_setup::PutSecondCell(60001);
    const int band = (UnitTypes[63].TwoCellRow - 100) * 8;
    struct Case {
        std::string Name;
        int Piece;
        bool Enemy;
        Probe Expect;
    };
    // Piece 2 of (5, 5) looks east first: the head, so the head's half of the band. Piece 1 looks north
    // first: the second cell, so the other half.
    const std::vector<Case> cases = {
        {"HeadEast", 2, false, {30, 5, P(List::TwoCell, band + 4 + 1)}},
        {"HeadEastComputer", 2, true, {30, 5, P(List::EnemyTwoCell, band + 4 + 1)}},
        {"SecondCellNorth", 1, false, {5, 5, P(List::TwoCell, band + 0 + 0)}},
    };
    for (const Case& c : cases) {
        OverlayGrid[5][5] = Slot(2, c.Piece, c.Enemy, true);
        renderer.RenderTerrainCell(4101, 5, 5);
        EXPECT_EQ(Cell(c.Expect.X, c.Expect.Y), c.Expect.Colour) << c.Name;
    }
    // Piece 4 of (6, 4) looks west first: the second cell.
    OverlayGrid[6][4] = Slot(1, 4, false, true);
    MapGrid[6][4] = 4101;
    renderer.RenderTerrainCell(4101, 6, 4);
    EXPECT_EQ(Cell(5, 30), P(List::TwoCell, band + 0 + 3));
    // Piece 3 of (5, 5) looks south (nothing), then east: the head.
    OverlayGrid[5][5] = Slot(1, 3, false, true);
    renderer.RenderTerrainCell(4101, 5, 5);
    EXPECT_EQ(Cell(30, 30), P(List::TwoCell, band + 4 + 2));
}

TEST_F(MapDrawing, CornerPieceBesideAOneCellUnitIsTheGenericPiece) {
    Unit(60001, 40, 6, 5);
    OverlayGrid[5][5] = Slot(3, 2, false, true);
    EXPECT_FALSE(renderer.DrawCornerPiece(5, 5, 2, 0));
    renderer.RenderTerrainCell(4101, 5, 5);
    EXPECT_EQ(Cell(30, 5), P(List::Corner, 3 * 4 + 1));
}

TEST_F(MapDrawing, CornerPiecesOutsideAnyListDrawNothing) {
    // A set beyond the four generic sets, and a piece number beyond 4.
    OverlayGrid[5][5] = static_cast<uint16_t>(Slot(4, 2, false, true) * 100 + 19);
    renderer.RenderTerrainCell(4102, 5, 5);
    EXPECT_EQ(Cell(30, 5), P(List::Symbol, 4));
    EXPECT_EQ(Cell(5, 5), P(List::Symbol, 4));
    // A corner cell on the map's edge looks off the map without reading outside it.
    OverlayGrid[1][1] = Slot(1, 1, false, true);
    EXPECT_FALSE(renderer.DrawCornerPiece(1, 1, 1, 0));
}

// ---- units ----

TEST_F(MapDrawing, UnitCellLayers) {
    UnitRecord& u = Unit(60001, 40, 5, 5);
    const int picture = u.BMP * 8 + 0;
    renderer.RenderUnitCell(60001);
    EXPECT_EQ(Cell(14, 4), P(List::Emblem, UnitTypes[40].Emblem));  // emblem at (13, 3) for heading east
    EXPECT_EQ(Cell(15, 12), P(List::Units, picture));               // the picture lies over the emblem
    EXPECT_EQ(Cell(1, 41), P(List::Terrain, kSea));
}

TEST_F(MapDrawing, EmblemListAndSpotByUnit) {
    struct Case {
        std::string Name;
        uint16_t Id;
        int Type;
        int Heading;
        bool Acted;
        Probe Expect;
    };
    const auto E = [](List l, int type) { return P(l, UnitTypes[type].Emblem); };
    const std::vector<Case> cases = {
        {"PlayerEast", 60001, 40, 0, false, {13, 3, E(List::Emblem, 40)}},
        {"PlayerActed", 60001, 40, 0, true, {13, 3, E(List::ActedEmblem, 40)}},
        {"ComputerShip", 60201, 40, 0, false, {13, 3, E(List::EnemyEmblem, 40)}},
        {"ComputerObject", 60091, 40, 0, false, {13, 3, E(List::EnemyEmblem, 40)}},
        {"SouthEast", 60001, 40, 1, false, {41, 17, E(List::Emblem, 40)}},
        {"South", 60001, 40, 2, false, {28, 39, E(List::Emblem, 40)}},
        {"SouthWest", 60001, 40, 3, false, {28, 26, E(List::Emblem, 40)}},
        {"North", 60001, 40, 6, false, {28, 4, E(List::Emblem, 40)}},
        {"AircraftEast", 60001, 80, 0, false, {0, 29, E(List::Emblem, 80)}},
        {"AircraftWest", 60001, 80, 4, false, {0, 0, E(List::Emblem, 80)}},
        {"AircraftNorthWest", 60001, 80, 5, false, {14, 29, E(List::Emblem, 80)}},
        {"RadarWhateverItsHeading", 60001, 108, 2, false, {28, 4, E(List::Emblem, 108)}},
        {"PortArtilleryHasNone", 60001, 103, 0, false, {13, 3, P(List::Terrain, kSea)}},
    };
    for (const Case& c : cases) {
        State.Units = UnitTable{};
        MapGrid[5][5] = 0;
        Unit(c.Id, c.Type, 5, 5, c.Heading).Acted = c.Acted ? 1 : 0;
        renderer.RenderUnitCell(c.Id);
        EXPECT_EQ(Cell(c.Expect.X, c.Expect.Y), c.Expect.Colour) << c.Name;
    }
}

TEST_F(MapDrawing, SonarTypesGetAYellowBarUnderTheEmblem) {
    Unit(60001, 40, 5, 5, 2);  // a destroyer heading south: emblem at (28, 30)
    renderer.RenderUnitCell(60001);
    EXPECT_EQ(Cell(29, 40), platform::clYellow);
    EXPECT_EQ(Cell(34, 41), platform::clYellow);
    EXPECT_NE(Cell(35, 40), platform::clYellow);
    EXPECT_NE(Cell(28, 40), platform::clYellow);
    EXPECT_EQ(Cell(29, 39), P(List::Emblem, UnitTypes[40].Emblem));
    // A type without sonar has no bar.
    State.Units = UnitTable{};
    MapGrid[5][5] = 0;
    Unit(60001, 13, 5, 5, 2);
    renderer.RenderUnitCell(60001);
    EXPECT_NE(Cell(29, 40), platform::clYellow);
}

TEST_F(MapDrawing, PictureByListAndHeading) {
    struct Case {
        std::string Name;
        uint16_t Id;
        int Type;
        int Heading;
        List Expected;
        int Frame;
    };
    const std::vector<Case> cases = {
        {"PlayerSouthWest", 60001, 40, 3, List::Units, 3},
        {"ComputerNorth", 60201, 40, 6, List::EnemyUnits, 6},
        {"RadarIgnoresItsHeading", 60001, 107, 2, List::Units, 5},
        {"AirRadar", 60001, 108, 0, List::Units, 6},
        {"LongRangeRadar", 60201, 109, 4, List::EnemyUnits, 7},
    };
    for (const Case& c : cases) {
        State.Units = UnitTable{};
        MapGrid[5][5] = 0;
        const UnitRecord& u = Unit(c.Id, c.Type, 5, 5, c.Heading);
        renderer.RenderUnitCell(c.Id);
        EXPECT_EQ(Cell(20, 20), P(c.Expected, u.BMP * 8 + c.Frame)) << c.Name;
    }
}

TEST_F(MapDrawing, HiddenUnitShowsOnlyWhatLiesUnderIt) {
    MapGrid[5][5] = 4410;  // a marker
    Unit(60201, 40, 5, 5).VID = 0;
    renderer.RenderUnitCell(60201);
    EXPECT_EQ(Cell(20, 20), P(List::Symbol, 7));
    EXPECT_EQ(Cell(5, 38), P(List::Symbol, 14));
}

TEST_F(MapDrawing, AircraftOverAVisibleUnitShowsThatUnitBeneath) {
    const UnitRecord& ship = Unit(60002, 40, 5, 5, 4);
    UnitRecord& plane = Unit(60003, 80, 5, 5);
    plane.ISPOD = 60002;
    renderer.RenderUnitCell(60003);
    // The ship's picture (an even picture row) shows where the plane's (an odd row) is transparent.
    EXPECT_EQ(Cell(7, 20), P(List::Units, ship.BMP * 8 + 4));
    EXPECT_EQ(Cell(20, 20), P(List::Units, plane.BMP * 8 + 0));
    Units[60002].VID = 0;
    renderer.RenderUnitCell(60003);
    EXPECT_EQ(Cell(7, 20), P(List::Terrain, kSea));
}

TEST_F(MapDrawing, SelectionIsTheSmallBoxOverYellowBracketsOnTheCellsCorners) {
    Unit(60001, 40, 5, 5).Selected = 1;
    renderer.RenderUnitCell(60001);
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(Cell(i, 0), platform::clYellow);
        EXPECT_EQ(Cell(0, i), platform::clYellow);
        EXPECT_EQ(Cell(5, i), platform::clYellow);
        EXPECT_EQ(Cell(i, 5), platform::clYellow);
    }
    EXPECT_EQ(Cell(1, 1), platform::clNavy);
    EXPECT_EQ(Cell(4, 4), platform::clNavy);
    EXPECT_NE(Cell(6, 6), platform::clYellow);
    EXPECT_NE(Cell(6, 3), platform::clYellow);
    // The brackets, yellow in a black outline, along both edges at every corner, and nothing between.
    for (const auto& [x, y] :
         {std::pair{8, 1}, {1, 8}, {35, 1}, {40, 8}, {35, 40}, {40, 35}, {1, 35}, {8, 40}})
        EXPECT_EQ(Cell(x, y), platform::clYellow) << x << "," << y;
    EXPECT_EQ(Cell(35, 0), platform::clBlack);
    EXPECT_EQ(Cell(35, 3), platform::clBlack);
    EXPECT_NE(Cell(21, 1), platform::clYellow);
    EXPECT_NE(Cell(41, 21), platform::clYellow);
    // Not selected, none of it.
    Units[60001].Selected = 0;
    renderer.RenderUnitCell(60001);
    EXPECT_NE(Cell(35, 1), platform::clYellow);
    EXPECT_NE(Cell(0, 0), platform::clYellow);
}

// ---- armour bars ----

// Left edges of the runs of `colour` on a row of the cell, and the width of the first.
struct Bars {
    std::vector<int> Lefts;
    int Width = 0;
};
Bars BarsOnRow(int y, platform::Colour colour) {
    Bars b;
    for (int x = 0; x < 42; ++x) {
        const bool on = CellBitmap.Pixel(x, y) == colour;
        if (on && (x == 0 || CellBitmap.Pixel(x - 1, y) != colour)) b.Lefts.push_back(x);
        if (on && b.Lefts.size() == 1) ++b.Width;
    }
    return b;
}

std::vector<int> Pitched(int x0, int pitch, int n) {
    std::vector<int> v;
    v.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        v.push_back(x0 + i * pitch);
    return v;
}

TEST_F(MapDrawing, BattleshipBarsAreCentredForItsFullArmour) {
    UnitRecord& u = Unit(60001, 63, 5, 5);  // armour 10: ten 3-pixel bars on a 4-pixel pitch from x = 1
    renderer.DrawArmourBars(60001);
    Bars b = BarsOnRow(0, platform::clNavy);
    EXPECT_EQ(b.Lefts, Pitched(1, 4, 10));
    EXPECT_EQ(b.Width, 3);
    EXPECT_EQ(BarsOnRow(1, platform::clNavy).Lefts, Pitched(1, 4, 10));
    EXPECT_TRUE(BarsOnRow(2, platform::clNavy).Lefts.empty());
    u.oklop = 7;
    renderer.RenderUnitCell(60001);
    EXPECT_EQ(BarsOnRow(0, platform::clNavy).Lefts, Pitched(1, 4, 7));
}

TEST_F(MapDrawing, BarsOfAircraftAreNarrowerAndComputerBarsRed) {
    Unit(60001, 80, 5, 5);
    renderer.RenderUnitCell(60001);
    const int a = UnitTypes[80].Armor;
    Bars plane = BarsOnRow(0, platform::clNavy);
    EXPECT_EQ(plane.Lefts, Pitched((42 - a * 3) / 2, 3, a));
    EXPECT_EQ(plane.Width, 2);
    // The next ship drawn gets its own widths again.
    Unit(60201, 40, 6, 6);
    renderer.RenderUnitCell(60201);
    const int d = UnitTypes[40].Armor;
    Bars ship = BarsOnRow(0, platform::clRed);
    EXPECT_EQ(ship.Lefts, Pitched((42 - d * 4) / 2, 4, d));
    EXPECT_EQ(ship.Width, 3);
}

TEST_F(MapDrawing, TwoCellShipsCarryTheirBarsWhereTheHullLies) {
    struct Case {
        int Heading;
        int HeadRow;    // -1: no bars on the head
        int SecondRow;  // -1: no bars on the second cell
    };
    const std::vector<Case> cases = {{0, 0, -1}, {1, -1, 5}, {2, -1, 1}, {3, -1, 5},
                                     {4, 0, -1}, {5, 3, -1}, {6, 0, -1}, {7, 3, -1}};
    for (const Case& c : cases) {
        State.Units = UnitTable{};
        State.MapGrid = Grid{};
        Unit(60001, 56, 10, 10, c.Heading).oklop = 5;
        const uint16_t second = battle_setup::PutSecondCell(60001);
        const int x0 = (42 - UnitTypes[56].Armor * 4) / 2;
        for (const auto& [id, row] :
             {std::pair{uint16_t{60001}, c.HeadRow}, std::pair{second, c.SecondRow}}) {
            CellBitmap.Fill(platform::clWhite);
            renderer.DrawArmourBars(id);
            for (int y = 0; y < 42; ++y) {
                const bool expected = row >= 0 && (y == row || y == row + 1);
                EXPECT_EQ(BarsOnRow(y, platform::clNavy).Lefts,
                          expected ? Pitched(x0, 4, 5) : std::vector<int>{})
                    << "heading " << c.Heading << (id == second ? " second cell" : " head") << " row " << y;
            }
        }
    }
}

// The row is centred for the type's armour: what technology added shows to the right of it, and the
// row moves left only where it would run past the cell.
TEST_F(MapDrawing, RaisedArmourAddsBarsRightOfTheTypesRow) {
    const int d = UnitTypes[40].Armor;
    ASSERT_LE(d, 6) << "a destroyer's row and two more bars fit the cell";
    UnitRecord& u = Unit(60001, 40, 5, 5);
    u.TechArmor = 2;
    u.oklop = static_cast<std::uint8_t>(d + 2);
    CellBitmap.Fill(platform::clWhite);
    renderer.DrawArmourBars(60001);
    EXPECT_EQ(BarsOnRow(0, platform::clNavy).Lefts, Pitched((42 - d * 4) / 2, 4, d + 2));
    // A cruiser raised to 10 would end past the cell from its own centre: its row ends at the edge.
    const int c = UnitTypes[56].Armor;
    ASSERT_LE(c, 8);
    UnitRecord& v = Unit(60002, 56, 8, 8);
    v.TechArmor = static_cast<std::uint8_t>(10 - c);
    v.oklop = 10;
    CellBitmap.Fill(platform::clWhite);
    renderer.DrawArmourBars(60002);
    EXPECT_EQ(BarsOnRow(0, platform::clNavy).Lefts, Pitched(3, 4, 10));
}

TEST_F(MapDrawing, BarsRaisedByTechnologyStayInsideTheCell) {
    UnitRecord& u = Unit(60001, 63, 5, 5);
    u.TechArmor = 2;
    u.oklop = 12;
    CellBitmap.Fill(platform::clWhite);
    renderer.DrawArmourBars(60001);
    Bars b = BarsOnRow(0, platform::clNavy);
    ASSERT_EQ(b.Lefts.size(), 12u);
    EXPECT_GE(b.Lefts.front(), 0);
    EXPECT_LE(b.Lefts.back() + b.Width, 42);
    // The damaged ship still shows its bars from the same left edge.
    u.oklop = 9;
    CellBitmap.Fill(platform::clWhite);
    renderer.DrawArmourBars(60001);
    EXPECT_EQ(BarsOnRow(0, platform::clNavy).Lefts.front(), b.Lefts.front());
    EXPECT_EQ(BarsOnRow(0, platform::clNavy).Lefts.size(), 9u);
}

}  // namespace

// ---- works built out from the shore ----

// A breakwater (code 4), fuel jetty (5) and pier (11) take the drawing joined to the land beside
// them; other objects, and a work with no land on an edge, keep their own picture.
TEST(ShoreWorks, PictureByTheLandBeside) {
    using namespace screens;
    struct Case {
        int Code;
        unsigned Land;
        int Picture;
    };
    const Case cases[] = {
        {4, 0, 3},  // breakwater afloat: its own picture
        {4, kLandNorth, 20},
        {4, kLandEast, 21},  // breakwater, each edge
        {4, kLandSouth, 22},
        {4, kLandWest, 23},   //
        {16, kLandWest, 23},  // the second breakwater code alike
        {5, kLandSouth, 26},
        {17, kLandNorth, 24},                                      // fuel jetties
        {11, kLandEast, 29},                                       // the pier
        {4, kLandNorth | kLandSouth | kLandWest, 23},              // joins the land with sea opposite
        {4, kLandNorth | kLandEast, 20},                           // a corner: the first edge
        {5, kLandNorth | kLandEast | kLandSouth | kLandWest, 24},  // land all round
        {1, kLandWest, 0},
        {7, kLandNorth, 6},  // lighthouse and rocks stay as they are
        {12, kLandEast, 11},
        {20, kLandWest, 19},  //
    };
    for (const Case& c : cases)
        EXPECT_EQ(ObjectPicture(c.Code, c.Land), c.Picture) << "code " << c.Code << ", land " << c.Land;
    // Every joined drawing lies in the row's spare pictures.
    for (int code = 1; code <= 20; ++code)
        for (unsigned land = 0; land < 16; ++land)
            ASSERT_LT(ObjectPicture(code, land), screens::sheets::kTexturesPerRegion);
}

TEST_F(MapDrawing, BreakwaterJoinsTheLandBesideIt) {
    MapGrid[5][5] = 400;    // the breakwater
    MapGrid[4][5] = 55500;  // shore to the west
    renderer.RenderTerrainCell(400, 5, 5);
    EXPECT_EQ(Cell(10, 10), P(List::Texture, 23));
    // A unit afloat to the east is no land; with the shore moved north the work turns.
    MapGrid[4][5] = 0;
    MapGrid[5][4] = 37000;
    Unit(60001, 40, 6, 5);
    renderer.RenderTerrainCell(400, 5, 5);
    EXPECT_EQ(Cell(10, 10), P(List::Texture, 20));
    // A port's gun standing on the shore to the south is land beside it too.
    MapGrid[5][4] = 0;
    Unit(60002, 40, 5, 6).POZADINA = 55500;
    renderer.RenderTerrainCell(400, 5, 5);
    EXPECT_EQ(Cell(10, 10), P(List::Texture, 22));
    // At the map's edge there is nothing beside it.
    MapGrid[1][1] = 400;
    renderer.RenderTerrainCell(400, 1, 1);
    EXPECT_EQ(Cell(10, 10), P(List::Texture, 3));
}
