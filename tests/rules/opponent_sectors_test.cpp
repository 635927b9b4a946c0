/*
 * Drives the computer groups' choice of a patrol sector, and of a lane in it for each ship, by
 * calling the rules functions directly instead of running a whole turn. A held sector is recorded
 * twice, as the group's Sector and as the Group of that sector in its zone, so setups and checks
 * have to keep the two in step. Sectors, lanes and ship slots count from 1; 0 means none or free.
 * All of this lives in global tables, which is why the case loops call SetUp again before placing
 * new ships.
 */
#include "rules/opponent_sectors.h"

#include <gtest/gtest.h>

#include <set>

#include "opponent_fixture.h"
#include "rules/zones.h"

using namespace rules;

namespace {

// Zone 5: a 6-cell zone at (4, 4) without port: sector 1 'H', 2 'V', 3..8 diagonals (VELICINA 3, 1,
// 1, 3, 1, 1). Zone 6: the same at (12, 12).
class SectorAssignmentTest : public OpponentTest {
  protected:
    // Both zones must be laid out before SetupZoneSectors, which builds the sectors from them and
    // leaves each one free. A repeated call therefore also wipes the owners set by the case
    // before.
    void SetUp() override {
        OpponentTest::SetUp();
        Zone(5, 6, 4, 4, {6});
        Zone(6, 6, 12, 12, {5});
        SetupZoneSectors();
    }
    // Group 19 is a mere owner's number without ships. That is enough here, because
    // AssignSectorToGroup does not check whether an owner still has any;
    // FreeSectorsOfEmptiedGroups would free these sectors.
    static void CloseAllSectorsBut(int zone, std::initializer_list<int> open) {
        for (int s = 1; s <= Zones[zone].SectorCount; ++s)
            Zones[zone].Sectors[s].Group = 19;
        for (int s : open)
            Zones[zone].Sectors[s].Group = 0;
    }
};

// Two ships fail on sectors 4, 5, 7 and 8 because each takes one ship. In the last row one ship
// would fit sector 2, but the group's own sector does not count as a free one to move to.
TEST_F(SectorAssignmentTest, GroupWithoutFreeFittingSectorHolds) {
    struct Case {
        const char* what;
        int ships;
        std::initializer_list<int> open;
        int held;  // the group's own sector, 0 none
    } cases[] = {
        {"four ships fit no sector", 4, {1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"two ships, only one-ship sectors free", 2, {4, 5, 7, 8}, 0},
        {"its own sector is not free", 1, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        CloseAllSectorsBut(5, c.open);
        EnemyGroups[1].Zone = 5;
        for (int i = 0; i < c.ships; ++i)
            EnemyUnit(40, 5 + i, 9, 1, StateChoosingSector);
        // Has to follow CloseAllSectorsBut, which would overwrite the group's mark on its sector
        // with 19.
        if (c.held != 0) {
            EnemyGroups[1].Sector = static_cast<std::uint8_t>(c.held);
            Zones[5].Sectors[c.held].Group = 1;
        }
        AssignSectorToGroup(1);
        for (int j = 1; j <= c.ships; ++j)
            EXPECT_EQ(Units[EnemyGroups[1].Ships[j]].STANJE, StateHolding);
        EXPECT_EQ(EnemyGroups[1].Sector, c.held) << "the group keeps its sector number";
    }
}

// The second ship does not simply get the next lane: after a 20, a 40 takes lane 2 but a 60 takes
// lane 3.
TEST_F(SectorAssignmentTest, TwoShipsTakeLanesByWeight) {
    struct Case {
        int first, second, lane2;
    } cases[] = {{20, 40, 2}, {20, 60, 3}, {60, 80, 2}};
    for (const Case& c : cases) {
        SetUp();
        EnemyGroups[1].Zone = 5;
        const auto a = EnemyUnit(c.first, 5, 9, 1, StateChoosingSector);
        const auto b = EnemyUnit(c.second, 8, 9, 1, StateChoosingSector);
        AssignSectorToGroup(1);
        ASSERT_NE(EnemyGroups[1].Sector, 0);
        EXPECT_EQ(Units[a].SINA, 1) << c.first << "+" << c.second;
        EXPECT_EQ(Units[b].SINA, c.lane2) << c.first << "+" << c.second;
    }
}

TEST_F(SectorAssignmentTest, NoShipOfAGroupIsLeftWithoutALane) {
    // Weight 2 (two escorts and an aircraft): the lane rules give only the first ship a lane.
    EnemyGroups[1].Zone = 5;
    const std::uint16_t ids[3] = {EnemyUnit(20, 5, 9, 1), EnemyUnit(20, 7, 9, 1), EnemyUnit(80, 9, 9, 1)};
    AssignSectorToGroup(1);
    std::set<int> lanes;
    for (auto id : ids)
        lanes.insert(Units[id].SINA);
    // The set drops duplicates, so two ships sharing a lane, or one left on lane 0, would make it
    // differ.
    EXPECT_EQ(lanes, (std::set<int>{1, 2, 3}));
}

TEST_F(SectorAssignmentTest, ShipsSailForTheFarEndOfTheirLane) {
    EnemyGroups[1].Zone = 5;
    EnemyGroups[1].Sector = 1;
    Zones[5].Sectors[1].Group = 1;
    // Lane 1 of sector 1 runs along row 4 from (4, 4) to (9, 4).
    const auto nearFirst = EnemyUnit(40, 5, 6, 1, StateChoosingSector);
    const auto between = EnemyUnit(20, 9, 4, 1, StateHolding);
    Units[nearFirst].SINA = 1;
    Units[between].SINA = 1;
    // Column 7 is 3 cells from the end at 4 and 2 from the end at 9, so the far end is 4. The 9
    // legs are there to show the reset to 0.
    Units[between].X = 7;
    Units[between].PatrolLegs = 9;
    SendGroupToLanes(1);
    EXPECT_EQ(Units[nearFirst].X3, 9);
    EXPECT_EQ(Units[nearFirst].Y3, 4);
    EXPECT_EQ(Units[nearFirst].STANJE, StateToLaneEnd);
    EXPECT_EQ(Units[between].X3, 4) << "7 is nearer the second end";
    EXPECT_EQ(Units[between].STANJE, StateHolding) << "a holding ship keeps holding";
    EXPECT_EQ(Units[between].PatrolLegs, 0);
    EXPECT_EQ(Units[between].SEKTOR, 1);

    // Equal distances: the first end.
    Units[between].X = 6;
    Units[between].Y = 6;
    // With the lane cut to columns 4..8, column 6 is 2 cells from either end.
    Zones[5].Sectors[1].Lanes[1].EKS1X = 8;
    SendGroupToLanes(1);
    EXPECT_EQ(Units[between].X3, 4);
}

// Unlike the holding case above, another fitting sector is open here, so a draw takes place and
// the group's own sector is among its outcomes.
TEST_F(SectorAssignmentTest, AGroupMayDrawTheSectorItJustLeft) {
    CloseAllSectorsBut(5, {1});
    EnemyGroups[1].Zone = 5;
    EnemyGroups[1].Sector = 2;
    Zones[5].Sectors[2].Group = 1;
    EnemyUnit(40, 5, 9, 1);
    std::set<int> drawn;
    for (std::uint32_t ms = 0; ms < 40; ++ms) {
        clock.Set(ms);
        // Each draw may have moved the group, so the starting position is restored before the next
        // clock value is tried.
        Zones[5].Sectors[1].Group = 0;
        Zones[5].Sectors[2].Group = 1;
        EnemyGroups[1].Sector = 2;
        AssignSectorToGroup(1);
        drawn.insert(EnemyGroups[1].Sector);
        EXPECT_EQ(Zones[5].Sectors[EnemyGroups[1].Sector].Group, 1);
        EXPECT_EQ(Zones[5].Sectors[3 - EnemyGroups[1].Sector].Group, 0) << "the other one is free";
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
}

// A sector number means something only together with its zone. Freeing number 2 in the group's
// present zone would take the sector away from group 2.
TEST_F(SectorAssignmentTest, AfterAZoneChangeTheOldZonesSectorIsFreedNotTheNewOnes) {
    // Group 1 held sector 2 of zone 5 and has moved on to zone 6 without a new sector yet; group 2
    // holds sector 2 of zone 6.
    EnemyGroups[1].Zone = 6;
    EnemyGroups[1].PreviousZone = 5;
    EnemyGroups[1].Sector = 2;
    Zones[5].Sectors[2].Group = 1;
    EnemyUnit(40, 14, 14, 1, StateChoosingSector);
    EnemyUnit(40, 16, 17, 2, StatePatrolling);
    EnemyGroups[2].Zone = 6;
    EnemyGroups[2].Sector = 2;
    Zones[6].Sectors[2].Group = 2;

    AssignSectorToGroup(1);
    EXPECT_EQ(Zones[6].Sectors[2].Group, 2);
    EXPECT_EQ(Zones[5].Sectors[2].Group, 0);
    EXPECT_NE(EnemyGroups[1].Sector, 2);
    EXPECT_EQ(Zones[6].Sectors[EnemyGroups[1].Sector].Group, 1);
}

TEST_F(SectorAssignmentTest, TheDrawEndsUnderAFrozenClockAndRepeatsWithTheSameSeed) {
    EnemyGroups[1].Zone = 5;
    EnemyUnit(40, 5, 9, 1, StateChoosingSector);
    AssignSectorToGroup(1);
    const int first = EnemyGroups[1].Sector;
    // Puts the held sector back, so that the second draw chooses from the same free sectors as the
    // first.
    ReleaseGroupSector(1);
    clock.Set(1000);
    AssignSectorToGroup(1);
    EXPECT_EQ(EnemyGroups[1].Sector, first);
}

TEST_F(SectorAssignmentTest, SectorsOfEmptiedGroupsAreFreed) {
    Zones[5].Sectors[3].Group = 4;   // group 4 lost its last ship
    Zones[6].Sectors[1].Group = 25;  // names no group
    EnemyUnit(40, 5, 9, 1);
    // Group 1 has a live ship, so its mark must survive the sweep.
    Zones[5].Sectors[1].Group = 1;
    // After a load group 2 counts its sunk ship again, so its count never reaches 0.
    const auto sunk = EnemyUnit(40, 0, 0, 2);
    Units[sunk].Active = 0;
    Zones[6].Sectors[2].Group = 2;
    FreeSectorsOfEmptiedGroups();
    EXPECT_EQ(Zones[5].Sectors[3].Group, 0);
    EXPECT_EQ(Zones[6].Sectors[1].Group, 0);
    EXPECT_EQ(Zones[6].Sectors[2].Group, 0);
    EXPECT_EQ(Zones[5].Sectors[1].Group, 1);
}

TEST_F(SectorAssignmentTest, GroupWithoutZoneWorksInTheZoneOfItsFirstShip) {
    const auto id = EnemyUnit(40, 5, 9, 1, StateChoosingSector);
    // The ship stands at (5, 9), inside zone 5, so the expected 6 can only come from its ZONA and
    // not from its position.
    Units[id].ZONA = 6;
    AssignSectorToGroup(1);
    EXPECT_EQ(EnemyGroups[1].Zone, 6);
    EXPECT_TRUE(GroupHoldsSector(1, EnemyGroups[1].Sector));
}

}  // namespace
