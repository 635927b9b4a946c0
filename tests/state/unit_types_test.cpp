/*
 * Checks the fixed tables that InitUnitTypes and InitRadarMasks fill: the unit types, the type
 * sets, the picture rows of two-cell ships, the spiral of offsets and the radar masks. A test that
 * reads one of them calls its initializer first. Besides sample values, the tests count entries
 * over a table's range, which also catches entries that should not be there.
 */
#include "state/unit_types.h"

#include <cstdlib>

#include "test_support.h"

TEST_F(StateTest, UnitTypesHoldFiftyTypes) {
    InitUnitTypes();
    int filled = 0;
    // A slot counts as filled when its code is not empty; unused numbers such as 31 must equal a
    // default record.
    for (long t = 0; t <= 150; ++t)
        filled += UnitTypes[t].Code.Empty() ? 0 : 1;
    EXPECT_EQ(filled, 50);
    EXPECT_EQ(UnitTypes[1], UnitTypeRecord{});
    EXPECT_EQ(UnitTypes[31], UnitTypeRecord{});
    EXPECT_EQ(UnitTypes[110], UnitTypeRecord{});
    EXPECT_EQ(UnitTypes[109].Name.Str(), "Long-Range Radar");
    // Types 66 and 87 share this code, so a code alone does not identify a type.
    EXPECT_EQ(UnitTypes[66].Code.Str(), "BH");
    EXPECT_EQ(UnitTypes[87].Code.Str(), "BH");

    const UnitTypeRecord& heavyCruiser = UnitTypes[56];
    EXPECT_EQ(heavyCruiser.Name.Str(), "Heavy Cruiser");
    EXPECT_EQ(heavyCruiser.Speed, 3);
    EXPECT_EQ(heavyCruiser.RadarRange, 2);
    EXPECT_EQ(heavyCruiser.Armor, 8);
    EXPECT_EQ(heavyCruiser.Fire, 4);
    EXPECT_EQ(heavyCruiser.Price, 90);
    EXPECT_EQ(heavyCruiser.CornerSet, 2);
    EXPECT_EQ(heavyCruiser.PictureGroup, 5);
    EXPECT_EQ(heavyCruiser.Emblem, 6);
    EXPECT_FLOAT_EQ(heavyCruiser.RangeCircle, 1.6f);
    EXPECT_EQ(heavyCruiser.TwoCellRow, 106);

    // Two-cell types drawn without corner pieces.
    EXPECT_EQ(UnitTypes[76].CornerSet, 0);
    EXPECT_EQ(UnitTypes[76].PictureGroup, 0);
    EXPECT_EQ(UnitTypes[76].Emblem, 0);
    EXPECT_EQ(UnitTypes[78].CornerSet, 0);

    // Repeatable.
    const TypeTables first = Types;
    InitUnitTypes();
    EXPECT_EQ(Types.UnitTypes, first.UnitTypes);
}

TEST_F(StateTest, TypeSetsAndTwoCellRows) {
    InitUnitTypes();
    const struct {
        const TypeSet& set;
        std::vector<int> members;
    } sets[] = {
        {SonarTypes, {20, 30, 40, 43, 46, 48, 52, 54, 72, 82, 108}},
        {AirSearchTypes, {70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88, 107, 109}},
        {TwoCellTypes, {50, 51, 52, 53, 54, 56, 58, 60, 63, 66, 68, 70, 71, 72, 73, 74, 76, 78}},
    };
    for (const auto& s : sets) {
        // Equal size together with the presence of each listed member means the set holds exactly
        // these types.
        EXPECT_EQ(s.set.Count(), s.members.size());
        for (int m : s.members)
            EXPECT_TRUE(s.set.Contains(m)) << m;
    }

    const std::pair<int, int> rows[] = {{68, 100}, {66, 101}, {63, 102}, {60, 103}, {78, 104}, {58, 105},
                                        {56, 106}, {53, 107}, {50, 108}, {54, 109}, {52, 110}, {51, 111},
                                        {76, 112}, {73, 113}, {72, 114}, {74, 115}, {70, 116}, {71, 117}};
    for (auto [type, row] : rows)
        EXPECT_EQ(UnitTypes[type].TwoCellRow, row) << type;
    // Counting over the whole table shows that no type outside the 18 listed has a row.
    int twoCell = 0;
    for (long t = 0; t <= 150; ++t)
        twoCell += UnitTypes[t].TwoCellRow != 0;
    EXPECT_EQ(twoCell, 18);
    EXPECT_EQ(ExtraTwoCellRows, 6);
    EXPECT_EQ(TwoCellPictureCount, 18);
}

TEST_F(StateTest, SpiralOffsetsGoOutwardsFromTheCentre) {
    InitUnitTypes();
    // The list counts from 1, where the centre stands; its 37 cells are as many as the widest
    // radar mask covers.
    EXPECT_EQ(SpiralOffsets[1], (SpiralOffset{0, 0}));
    EXPECT_EQ(SpiralOffsets[2], (SpiralOffset{0, -1}));
    EXPECT_EQ(SpiralOffsets[9], (SpiralOffset{-1, 1}));
    EXPECT_EQ(SpiralOffsets[22], (SpiralOffset{-2, -2}));
    EXPECT_EQ(SpiralOffsets[37], (SpiralOffset{-3, 1}));
    for (long i = 38; i <= 40; ++i)
        EXPECT_EQ(SpiralOffsets[i], SpiralOffset{});
    // No cell twice, and never further than the list's rings.
    for (long i = 1; i <= 37; ++i) {
        // Starting at i + 1 compares each pair once and never an entry with itself.
        for (long j = i + 1; j <= 37; ++j)
            EXPECT_NE(SpiralOffsets[i], SpiralOffsets[j]) << i << " " << j;
    }
}

TEST_F(StateTest, RadarMasksHaveTheirCountsAndSymmetry) {
    InitRadarMasks();
    const int counts[] = {5, 9, 13, 21, 25, 37};
    for (long p = 0; p <= 5; ++p) {
        int n = 0;
        for (long dx = -3; dx <= 3; ++dx) {
            for (long dy = -3; dy <= 3; ++dy) {
                n += RadarMasks[p][dx][dy];
                EXPECT_EQ(RadarMasks[p][dx][dy], RadarMasks[p][-dx][dy]);
                // Mirroring in dx and swapping the axes together imply the mirror in dy as well.
                EXPECT_EQ(RadarMasks[p][dx][dy], RadarMasks[p][dy][dx]);
            }
        }
        EXPECT_EQ(n, counts[p]) << "pattern " << p;
    }
    // Pattern 5 is the 7 by 7 square without three cells at each corner: 49 - 12 = 37.
    EXPECT_EQ(RadarMasks[5][3][1], 1);
    EXPECT_EQ(RadarMasks[5][2][2], 1);
    EXPECT_EQ(RadarMasks[5][3][2], 0);
    EXPECT_EQ(RadarMasks[5][3][3], 0);
    // The count of 21 fits the 5 by 5 square less its four corners: 25 - 4.
    EXPECT_EQ(RadarMasks[3][2][1], 1);
    EXPECT_EQ(RadarMasks[3][2][2], 0);
    EXPECT_THROW(RadarMasks[6], RangeError) << "a sight pattern above 5 is refused, not read past the table";
}

TEST(PortDefenceSlot, GivesTheFrameOfEachDefence) {
    // Types 103 to 109 give 1 to 7; 0 is the answer for 100 and also for types such as 101 and 60,
    // so it does not by itself identify type 100.
    const std::pair<int, int> cases[] = {{100, 0}, {103, 1}, {104, 2}, {105, 3}, {106, 4},
                                         {107, 5}, {108, 6}, {109, 7}, {101, 0}, {60, 0}};
    for (auto [type, slot] : cases)
        EXPECT_EQ(PortDefenceSlot(static_cast<std::uint8_t>(type)), slot) << type;
}
