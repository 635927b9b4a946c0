#include "state/map_grid.h"

#include "test_support.h"

TEST(DecodeMapValue, SplitsCodeSightReachAndCorners) {
    struct Case {
        std::uint16_t value;
        CellInfo expected;  // Code, SightState, ShoreKind, Tile, Symbol, PortKind, ReachMark, CornerCount,
                            // CodeGroup, Land
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},         {1500, {15, 0, 0, 15, 0, 0, 0, 0, 0, 0}},  // object cell
        {3700, {37, 0, 0, 0, 37, 1, 0, 0, 1, 0}},     // player's major port
        {4010, {40, 1, 0, 0, 40, 4, 0, 0, 1, 0}},     // computer's port, swept by radar
        {4100, {41, 0, 0, 0, 41, 0, 0, 0, 1, 0}},     // column line
        {4153, {41, 0, 0, 0, 41, 0, 1, 3, 1, 0}},     // unseen line marked reachable, 3 corners
        {4163, {41, 1, 0, 0, 41, 0, 1, 3, 1, 0}},     // the same swept by radar
        {4420, {44, 2, 0, 0, 44, 0, 0, 0, 1, 0}},     // marker swept by sonar
        {37000, {370, 0, 11, 0, 0, 0, 0, 0, 10, 1}},  // land
        {51830, {518, 3, 15, 0, 0, 0, 0, 0, 14, 1}},  // land of the last kind, air-searched
        {55512, {555, 1, 0, 0, 0, 0, 0, 2, 15, 1}},   // first shore piece
        {59940, {599, 4, 7, 0, 0, 0, 0, 0, 16, 1}},   // last shore piece the loader writes
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeMapValue(c.value), c.expected) << c.value;
}

TEST_F(StateTest, DecodeMapCellReadsWhatLiesUnderAUnit) {
    MapGrid[5][6] = 60003;
    Units[60003].POZADINA = 4110;  // a column line swept by radar
    const CellInfo info = DecodeMapCell(5, 6);
    EXPECT_EQ(info.Code, 41);
    EXPECT_EQ(info.SightState, 1);
    EXPECT_EQ(MapCellInfo, info);
    EXPECT_THROW(DecodeMapCell(0, 6), RangeError);
    EXPECT_THROW(DecodeMapCell(5, 101), RangeError);
    MapGrid[7][7] = 60000;  // never a valid id: a range error, not a stray read
    EXPECT_THROW(DecodeMapCell(7, 7), RangeError);
}

TEST_F(StateTest, DecodeOverlayCellDecodesBothSlots) {
    OverlayGrid[2][3] = 2864;
    DecodeOverlayCell(2, 3);
    EXPECT_EQ(OverlayCellInfo[1], (OverlaySlot{28, 2, 4, 0, 0}));  // set 2, piece 4, player, visible
    EXPECT_EQ(OverlayCellInfo[2], (OverlaySlot{64, 1, 4, 1, 1}));  // set 1, piece 4, computer, hidden

    OverlayGrid[2][3] = 2800;
    DecodeOverlayCell(2, 3);
    EXPECT_EQ(OverlayCellInfo[2], (OverlaySlot{0, 0, 0, 0, 1}));  // empty, still decoded

    OverlayGrid[2][3] = 0;
    DecodeOverlayCell(2, 3);
    EXPECT_EQ(OverlayCellInfo[1], OverlaySlot{});
    EXPECT_EQ(OverlayCellInfo[2], OverlaySlot{});
}

TEST_F(StateTest, InitSeaGridLaysSectorLinesOnTheMapSize) {
    for (int size : {96, 20}) {
        MapWidth = MapHeight = size;
        InitSeaGrid();
        for (long x = 1; x <= 100; ++x) {
            for (long y = 1; y <= 100; ++y) {
                const bool inside = x <= size && y <= size;
                const bool col = inside && x % 8 == 0, row = inside && y % 8 == 0;
                const std::uint16_t expected = col && row ? 4300 : col ? 4100 : row ? 4200 : 0;
                ASSERT_EQ(MapGrid[x][y], expected) << size << ": " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(MapGrid[16][16], 4300);
    EXPECT_EQ(MapGrid[24][5], 0) << "20 x 20 has lines at 8 and 16 only";
}

TEST_F(StateTest, InitSeaGridClearsBothGridsWhole) {
    // Left over from an earlier, larger map: nothing of it may survive.
    MapGrid[100][100] = 37000;
    MapGrid[50][3] = 55500;
    OverlayGrid[99][1] = 2864;
    OverlayGrid[1][1] = 1111;
    ScrollX = 10;
    ScrollY = 20;
    MapWidth = MapHeight = 20;
    InitSeaGrid();
    EXPECT_EQ(MapGrid[100][100], 0);
    EXPECT_EQ(MapGrid[50][3], 0);
    EXPECT_EQ(OverlayGrid[99][1], 0);
    EXPECT_EQ(OverlayGrid[1][1], 0);
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(ScrollY, 0);
}
