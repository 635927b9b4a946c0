/*
 * Checks how the computer's port defences are drawn and placed: how many a port gets, of which
 * types and on which cells. Set-up gives the fixture map two more computer ports, and each test
 * then calls PlaceEnemyPortDefences or its cell search and looks at the result. New defences take
 * the ids that follow EnemyUnitCount.
 */
#include "state/port_defences.h"

#include "newgame_support.h"

namespace {

class PortDefencesTest : public NewGameTest {
  protected:
    void SetUp() override {
        NewGameTest::SetUp();
        LoadFixtureMap();
        // Two more computer ports: one beside the island, one in open sea with no land within 3 cells.
        AddPort(13, 9, 2);
        AddPort(3, 18, 2);
    }
    static void AddPort(std::uint8_t x, std::uint8_t y, std::uint8_t owner) {
        // Entry 0 keeps the number of ports in X, so raising it gives the new port's index; the
        // map cell must change along with the table.
        const int n = ++PortList[0].X;
        PortList[n] = PortRecord{x, y, owner, owner, 0, 2, 0};
        MapGrid[x][y] = owner == 1 ? 3900 : 4000;
    }
    static int DefencesNear(int x, int y) {
        int n = 0;
        for (int i = 1; i <= EnemyUnitCount; ++i) {
            const UnitRecord& u = Units[EnemyUnitBase + i];
            if (u.TIP >= 100 && std::abs(u.X - x) <= 3 && std::abs(u.Y - y) <= 3) ++n;
        }
        return n;
    }
};

TEST_F(PortDefencesTest, NothingWithoutAValue) {
    for (const std::uint16_t kinds : {std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{3}}) {
        PlaceEnemyPortDefences(0, kinds);
        EXPECT_EQ(EnemyUnitCount, 0);
    }
}

TEST_F(PortDefencesTest, EachComputerPortWithLandNearGetsOneOrTwoOnLandAndTheIdsStayContiguous) {
    EnemyUnitCount = 5;  // the starting forces come first
    PlaceEnemyPortDefences(150, 1);
    const int placed = EnemyUnitCount - 5;
    EXPECT_EQ(DefencesNear(3, 18), 0) << "a port without land gets none";
    // The rows 8 to 14 around the first port and 6 to 12 around the second overlap, so a defence
    // between them is counted for both.
    for (auto [x, y] : {std::pair{13, 11}, std::pair{13, 9}}) {
        const int n = DefencesNear(x, y);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 4);  // the two ports lie close together: each sees the other's too
    }
    EXPECT_GE(placed, 2);
    EXPECT_LE(placed, 4);
    // Ids from 60206 upwards must be in use without a gap behind the five starting units.
    for (int i = 6; i <= EnemyUnitCount; ++i) {
        const UnitRecord& u = Units[EnemyUnitBase + i];
        EXPECT_EQ(u.TIP, 100) << "kinds 1 draws only light port artillery";
        EXPECT_EQ(u.Active, 1);
        EXPECT_EQ(u.VID, 0) << "a computer defence starts hidden";
        EXPECT_EQ(DecodeMapValue(u.POZADINA).Land, 1) << "on land or shore, never a port, object or the sea";
    }
    ExpectMapAndUnitsAgree();
}

TEST_F(PortDefencesTest, DefencesStopAtTheEndOfTheComputersIdBand) {
    // Just id 60299 is left, though two ports have land and each would get at least one.
    EnemyUnitCount = 98;
    PlaceEnemyPortDefences(300, 3);
    EXPECT_EQ(EnemyUnitCount, 99);
    EXPECT_EQ(Units[60300].Active, 0) << "60300 and above are the second cells of the computer's ships";
}

TEST_F(PortDefencesTest, KindsDrawTheArtilleryAndRadarTypesOnly) {
    PlaceEnemyPortDefences(300, 9);
    ASSERT_GT(EnemyUnitCount, 0);
    for (int i = 1; i <= EnemyUnitCount; ++i) {
        const int t = Units[EnemyUnitBase + i].TIP;
        EXPECT_TRUE(t == 100 || t == 103 || t == 106 || t == 109) << t;
    }
}

TEST_F(PortDefencesTest, FindRandomCellNearPrefersNearCellsAndGivesNoneAtSea) {
    EXPECT_EQ(FindRandomCellNear(3, 18, 3), MapCell{});
    std::map<int, int> byDistance;
    // The draw is random, so many are needed: distance 1 has 3 x 3 = 9 entries in the list against
    // 4 for distance 3, a lead that shows over 300 draws.
    for (int i = 0; i < 300; ++i) {
        const MapCell c = FindRandomCellNear(13, 11, 3);
        ASSERT_NE(c.X, 0);
        ASSERT_EQ(DecodeMapValue(MapGrid[c.X][c.Y]).Land, 1);
        ++byDistance[std::max(std::abs(c.X - 13), std::abs(c.Y - 11))];
    }
    // Distance 1 has 3 island cells listed 3 times, distance 3 has 4 cells listed once.
    EXPECT_GT(byDistance[1], byDistance[3]);
}

}  // namespace
