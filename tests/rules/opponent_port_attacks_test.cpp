#include "rules/opponent_port_attacks.h"

#include <gtest/gtest.h>

#include "opponent_phase_fixture.h"
#include "rules/enemy_phase.h"
#include "rules/zones.h"

using namespace rules;

namespace {

// Zones 5 (at (4, 4)) and 6 (at (16, 4)) are portless 6-cell zones linked to port zone 7 at (10, 16);
// its port, at (12, 18), is a major port of the player. The scenario attacks every third turn.
class PortAttackTest : public EnemyPhaseTest {
  protected:
    PortAttackTest() {
        AddPort(12, 18, 1, 1, 7);
        Zone(5, 6, 4, 4, {7});
        Zone(6, 6, 16, 4, {7});
        Zone(7, 6, 10, 16, {5, 6}, 1);
        SetupZoneSectors();
        CurrentScenario.PortAttackPeriod = 3;
    }
    std::uint16_t GroupShip(int g, int zone, int x, int y) {
        const auto id = AddEnemyUnit(40, x, y);
        Join(id, g, StatePatrolling);
        EnemyGroups[g].Zone = static_cast<std::uint8_t>(zone);
        return id;
    }
};

TEST_F(PortAttackTest, AttacksComeOnlyInTurnsOfThePeriod) {
    const auto ship = GroupShip(1, 5, 6, 8);
    EnemyGroups[1].Sector = 2;
    Zones[5].Sectors[2].Group = 1;
    for (int turn : {0, 1, 2, 4, 5}) {
        GVREME = static_cast<std::uint16_t>(turn);
        LaunchPortAttack();
        EXPECT_EQ(EnemyGroups[1].Zone, 5) << "turn " << turn;
    }
    GVREME = 6;
    LaunchPortAttack();
    EXPECT_EQ(EnemyGroups[1].Zone, 7);
    EXPECT_EQ(EnemyGroups[1].PreviousZone, 5);
    EXPECT_EQ(EnemyGroups[1].TurnsInZone, 0);
    EXPECT_EQ(Units[ship].STANJE, StateToZoneCentre);
    EXPECT_EQ(Units[ship].X3, 13);
    EXPECT_EQ(Units[ship].Y3, 19);
    EXPECT_EQ(Zones[5].Sectors[2].Group, 0) << "the sector left behind is free again";
}

TEST_F(PortAttackTest, SecondAttemptOfATurnSeesTheGuardTheFirstSent) {
    GroupShip(1, 5, 6, 8);
    GroupShip(2, 6, 18, 8);
    GVREME = 3;
    LaunchPortAttack();
    LaunchPortAttack();
    EXPECT_EQ((EnemyGroups[1].Zone == 7) + (EnemyGroups[2].Zone == 7), 1);
}

TEST_F(PortAttackTest, GuardedPortIsNotAttacked) {
    GroupShip(1, 5, 6, 8);
    GroupShip(2, 7, 12, 16);
    GVREME = 3;
    LaunchPortAttack();
    EXPECT_EQ(EnemyGroups[1].Zone, 5);
}

TEST_F(PortAttackTest, NoGroupWithin24CellsMeansNoAttack) {
    SetMapSize(40, 40);
    GroupShip(1, 5, 30, 40);  // 31 cells from zone 7's top-left cell
    GVREME = 3;
    LaunchPortAttack();
    EXPECT_EQ(EnemyGroups[1].Zone, 5);
    EXPECT_EQ(Units[60201].STANJE, StatePatrolling);
}

TEST_F(PortAttackTest, NearestGroupIsSentAndTheFirstOfEqualOnes) {
    // Both ships stand 10 cells from zone 7's top-left cell (10, 16); group 2 is the nearer one until
    // group 1 is moved level with it.
    GroupShip(1, 5, 10, 5);  // 11 rows above
    GroupShip(2, 6, 16, 8);  // 6 columns, 8 rows: 10
    EXPECT_EQ(FindGroupForPortAttack(7), 2);
    MapGrid[10][5] = 0;
    Units[60201].Y = 6;
    MapGrid[10][6] = 60201;
    EXPECT_EQ(FindGroupForPortAttack(7), 1);
}

TEST_F(PortAttackTest, GroupAtTheEdgeLinkedToThePortZoneCanBeSent) {
    Zone(2, 2, 1, 1, {7});  // the north edge
    GroupShip(1, 2, 12, 2);
    EXPECT_EQ(FindGroupForPortAttack(7), 1);
}

TEST_F(PortAttackTest, GroupIsPlacedByAShipStillAfloat) {
    // The group's last slot holds a lost ship; its live ship is 26 cells away. Judged by the lost
    // ship's cell (0, 0) it would look near a zone in the top-left corner.
    SetMapSize(40, 40);
    Zones[7].X = 2;
    Zones[7].Y = 2;
    GroupShip(1, 5, 20, 20);
    const auto lost = GroupShip(1, 5, 30, 30);
    MapGrid[30][30] = 0;
    Units[lost].X = 0;
    Units[lost].Y = 0;
    Units[lost].Active = 0;
    EnemyGroups[1].ShipCount = 1;
    EXPECT_EQ(FindGroupForPortAttack(7), 0);
}

TEST_F(PortAttackTest, RetakingAPortTurnsEveryLiveShipOfTheZonesGroup) {
    PortList[1].Owner = 2;
    const auto lost = GroupShip(1, 7, 11, 17);
    const auto holding = GroupShip(1, 7, 11, 20);
    const auto live = GroupShip(1, 7, 14, 17);
    Units[holding].STANJE = StateHolding;
    MapGrid[11][17] = 0;
    Units[lost].X = 0;
    Units[lost].Active = 0;
    EnemyGroups[1].ShipCount = 2;
    OrderPortAssault(1);
    EXPECT_EQ(Units[live].STANJE, StateToZonePort) << "a live ship in a slot beyond the ship count turns too";
    EXPECT_EQ(Units[holding].STANJE, StateHolding);
}

TEST_F(PortAttackTest, ShipsSentToTheirPortSailForItsCell) {
    const auto ship = GroupShip(1, 7, 12, 12);
    Units[ship].STANJE = StateToZonePort;
    Units[ship].ZONA = 7;
    GVREME = 1;
    RunEnemyTurn();
    EXPECT_EQ(Units[ship].X3, 12);
    EXPECT_EQ(Units[ship].Y3, 18);
    EXPECT_GT(Units[ship].Y, 12);

    // A zone without port has no cell to sail for: the ship looks for a sector instead.
    Units[ship].ZONA = 5;
    Units[ship].STANJE = StateToZonePort;
    RunEnemyTurn();
    EXPECT_NE(Units[ship].STANJE, StateToZonePort);
}

}  // namespace
