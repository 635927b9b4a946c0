#include <gtest/gtest.h>

#include "opponent_fixture.h"
#include "rules/zones.h"

using namespace rules;

namespace {

class ZoneSectorsTest : public OpponentTest {};

TEST_F(ZoneSectorsTest, ZoneOfSixHasRowAndColumnBandsAndDiagonalsWithoutPort) {
    Zone(5, 6, 3, 4);
    Zone(6, 6, 12, 12, {}, 1);
    SetupZoneSectors();

    const ZoneRecord& open = Zones[5];
    ASSERT_EQ(open.SectorCount, 8);
    EXPECT_EQ(open.Sectors[1].Kind, 'H');
    EXPECT_EQ(open.Sectors[2].Kind, 'V');
    const int rows[3] = {4, 7, 9};
    const int columns[3] = {3, 6, 8};
    for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(open.Sectors[1].Lanes[l].FU, rows[l - 1]);
        EXPECT_EQ(open.Sectors[2].Lanes[l].FU, columns[l - 1]);
    }
    for (int s = 3; s <= 8; ++s)
        EXPECT_EQ(open.Sectors[s].Kind, 'K') << s;

    EXPECT_EQ(Zones[6].SectorCount, 2);
}

TEST_F(ZoneSectorsTest, ZoneSmallerThanSixHasOnlyTheDiagonals) {
    Zone(5, 4, 5, 5);
    SetupZoneSectors();
    ASSERT_EQ(Zones[5].SectorCount, 6);
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(Zones[5].Sectors[s].Kind, 'K');
}

// A 12-cell zone at (5, 5) with a port (no diagonals): sector 1 is the row band 5..10 with lanes on rows
// 5, 8 and 10; land shortens the lanes from their ends.
TEST_F(ZoneSectorsTest, LaneEndsAndClassesFollowTheSeaAlongTheLane) {
    Zone(5, 12, 5, 5, {}, 1);
    LandRect(5, 8, 9, 8);     // row 8: sea from column 10 to 16, 7 cells: medium
    LandRect(5, 10, 12, 10);  // row 10: sea from 13 to 16, 4 cells: short
    Land(10, 5);              // row 5: land in the middle only, full length: long
    SetupZoneSectors();

    const SectorRecord& band = Zones[5].Sectors[1];
    struct Case {
        int lane, x0, x1, laneClass;
    } cases[] = {{1, 5, 16, 3}, {2, 10, 16, 2}, {3, 13, 16, 1}};
    for (const Case& c : cases) {
        const LaneRecord& lane = band.Lanes[c.lane];
        EXPECT_EQ(lane.EKS0X, c.x0) << c.lane;
        EXPECT_EQ(lane.EKS1X, c.x1) << c.lane;
        EXPECT_EQ(lane.EKS0Y, lane.FU) << c.lane;
        EXPECT_EQ(lane.LaneClass, c.laneClass) << c.lane;
    }
    EXPECT_EQ(band.VELICINA, 2);  // one short lane
}

TEST_F(ZoneSectorsTest, LaneWithoutSeaKeepsNoEndsFromAnEarlierMap) {
    Zone(5, 6, 5, 5, {}, 1);
    SetupZoneSectors();
    ASSERT_EQ(Zones[5].Sectors[1].Lanes[1].EKS0X, 5);
    Zones[5].Sectors[1].Group = 3;

    // The next map has land all along row 5 (lane 1 of the row band) and row 8 (its lane 2).
    LandRect(1, 5, 20, 5);
    LandRect(1, 8, 20, 8);
    SetupZoneSectors();
    const SectorRecord& band = Zones[5].Sectors[1];
    for (int l : {1, 2}) {
        EXPECT_FALSE(IsLaneUsable(band.Lanes[l])) << l;
        EXPECT_EQ(band.Lanes[l].EKS0X, 0) << l;
        EXPECT_EQ(band.Lanes[l].EKS1X, 0) << l;
    }
    EXPECT_EQ(band.VELICINA, 0) << "no ship is sent to a lane that has no sea";
    EXPECT_EQ(band.Group, 0);
    EXPECT_EQ(FindLane(5, 1, 1), nullptr);

    // Only lane 3 of the column band lost its sea: one ship (lane 1) still fits.
    SetMapSize(20);
    LandRect(10, 1, 10, 20);
    SetupZoneSectors();
    EXPECT_EQ(Zones[5].Sectors[2].VELICINA, 1);
}

TEST_F(ZoneSectorsTest, DiagonalEndsMoveOffLandAtMostFiveSteps) {
    Zone(5, 12, 5, 5);
    LandRect(5, 5, 6, 6);      // the top-left corner: two steps inwards reach sea
    LandRect(10, 10, 16, 16);  // the bottom-right block: five steps stay on land
    SetupZoneSectors();

    const LaneRecord& diagonal = Zones[5].Sectors[2 * 2 + 1].Lanes[1];  // after 2 'H' and 2 'V' sectors
    EXPECT_EQ(diagonal.EKS0X, 7);
    EXPECT_EQ(diagonal.EKS0Y, 7);
    EXPECT_EQ(diagonal.EKS1X, 11);
    EXPECT_EQ(diagonal.EKS1Y, 11);
    EXPECT_TRUE(IsLandForZones(diagonal.EKS1X, diagonal.EKS1Y));
    EXPECT_EQ(Zones[5].Sectors[5].Lanes[3], diagonal) << "the long diagonals carry three equal lanes";

    // The other long diagonal starts on sea and does not move.
    const LaneRecord& other = Zones[5].Sectors[8].Lanes[1];
    EXPECT_EQ(other.EKS0X, 5);
    EXPECT_EQ(other.EKS0Y, 16);
}

TEST_F(ZoneSectorsTest, ZonesReachingPastTheMapOrTheSectorTableStayInside) {
    SetMapSize(20);
    Zone(5, 4, 1, 1);     // diagonal ends left of and above the map before trimming
    Zone(6, 18, 10, 10);  // reaches past the bottom-right of the map
    Zone(7, 96, 1, 1, {}, 1);
    Zone(8, 90, 1, 1);
    SetupZoneSectors();
    for (int z = 5; z <= 6; ++z) {
        for (int s = 1; s <= Zones[z].SectorCount; ++s) {
            for (int l = 1; l <= 3; ++l) {
                const LaneRecord& lane = Zones[z].Sectors[s].Lanes[l];
                if (!IsLaneUsable(lane)) continue;
                EXPECT_LE(lane.EKS0X, MapWidth);
                EXPECT_LE(lane.EKS1Y, MapHeight);
            }
        }
    }
    EXPECT_LE(Zones[7].SectorCount, 30);
    EXPECT_LE(Zones[8].SectorCount, 30);
    EXPECT_EQ(Zones[8].Sectors[Zones[8].SectorCount].Kind, 'K');
}

TEST_F(ZoneSectorsTest, SettingUpTwiceGivesTheSameFreeSectors) {
    Zone(5, 12, 2, 2);
    Zone(6, 6, 14, 14, {}, 1);
    LandRect(3, 3, 4, 9);
    SetupZoneSectors();
    const ZoneTable first = Zones;
    Zones[5].Sectors[3].Group = 2;
    Zones[6].Sectors[1].Group = 1;
    SetupZoneSectors();
    EXPECT_EQ(Zones, first);
}

TEST(StepSignTest, StepsTowardsTheOtherEndAndAwayOnATie) {
    struct Case {
        int a, b, c, d, dx, dy;
    } cases[] = {{5, 5, 9, 9, 1, 1}, {9, 9, 5, 5, -1, -1}, {9, 5, 5, 9, -1, 1}, {5, 5, 5, 5, 1, 1}};
    for (const Case& c : cases) {
        int dx = 0;
        int dy = 0;
        StepSign(c.a, c.b, c.c, c.d, dx, dy);
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, c.dy);
    }
}

}  // namespace
