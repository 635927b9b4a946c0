/*
 * Follows a computer group through its patrol: reaching a lane, sailing it back and forth,
 * deciding to leave the zone, choosing another and gathering at its centre. The rules communicate
 * through the shared Units, EnemyGroups, Zones and PortList records, so a case sets those up,
 * makes a call and reads them back. Decisions that involve chance take it from the clock, which
 * stands still unless a test sets it. Table tests call SetUp again for each row, because the calls
 * change this shared state.
 */
#include "rules/opponent_patrols.h"

#include <gtest/gtest.h>

#include "opponent_fixture.h"
#include "rules/opponent_sectors.h"
#include "rules/zones.h"

using namespace rules;

namespace {

// Edge zone 1 links to zones 5 and 6, portless zones of 6 and 12 cells; zone 7 is a port zone of size 6.
class PatrolTest : public OpponentTest {
  protected:
    // The order matters: the base SetUp resets everything and makes a map of side 20, too small
    // for ships placed as far out as (28, 28). SetupZoneSectors comes last because it needs the
    // zones and their sizes in place.
    void SetUp() override {
        OpponentTest::SetUp();
        SetMapSize(30);
        EdgeZone(1, 0, {5, 6});
        Zone(5, 6, 4, 4, {6, 7});
        Zone(6, 12, 14, 4, {5});
        Zone(7, 6, 4, 14, {5}, AddPort(6, 16, 1, 1, 7));
        SetupZoneSectors();
    }
    // A ship of group 1 in zone z on lane `lane` of sector s.
    std::uint16_t ShipOnLane(int z, int s, int lane, int x, int y) {
        // Group, zone sector and unit must name the same sector, as they would for a ship already
        // on patrol.
        EnemyGroups[1].Zone = static_cast<std::uint8_t>(z);
        EnemyGroups[1].Sector = static_cast<std::uint8_t>(s);
        Zones[z].Sectors[s].Group = 1;
        const auto id = EnemyUnit(40, x, y, 1, StatePatrolling);
        Units[id].SEKTOR = static_cast<std::uint8_t>(s);
        Units[id].SINA = static_cast<std::uint8_t>(lane);
        return id;
    }
};

// 'H' compares rows alone: (20, 5) is one row off and counts although it is eleven columns away,
// while (9, 6) is two rows off and does not. 'V' does the same with columns, so (10, 20) passes
// and (11, 4) fails. 'K' needs both to be near: (11, 6) is two off each way and passes, (12, 4) is
// three columns off and fails.
TEST_F(PatrolTest, ShipReachesItsLaneByTheLanesKindOfNearness) {
    // Sector 1 of zone 5 is 'H', sector 2 'V', sector 3 'K'; the waypoint is (9, 4) in every case.
    struct Case {
        int sector, x, y;
        bool reached;
    } cases[] = {
        {1, 20, 5, true},  {1, 9, 6, false}, {2, 10, 20, true},
        {2, 11, 4, false}, {3, 11, 6, true}, {3, 12, 4, false},
    };
    for (const Case& c : cases) {
        SetUp();
        const auto id = ShipOnLane(5, c.sector, 1, c.x, c.y);
        Units[id].STANJE = StateToLaneEnd;
        Units[id].X3 = 9;
        Units[id].Y3 = 4;
        CheckLaneReached(id);
        EXPECT_EQ(Units[id].STANJE, c.reached ? StatePatrolling : StateToLaneEnd)
            << "sector " << c.sector << " at " << c.x << "," << c.y;
    }
}

TEST_F(PatrolTest, ShipTurnsAtTheLaneEndsAndCountsItsLegs) {
    // Lane 1 of sector 1 of zone 5 runs along row 4 from column 4 to 9; the zone has no port (t = 2).
    const auto id = ShipOnLane(5, 1, 1, 6, 5);
    Units[id].X3 = 4;
    PatrolLane(id);
    EXPECT_EQ(Units[id].X3, 9) << "within two columns of the first end";
    EXPECT_EQ(Units[id].PatrolLegs, 1);

    Units[id].X = 8;
    PatrolLane(id);
    EXPECT_EQ(Units[id].X3, 4);
    EXPECT_EQ(Units[id].PatrolLegs, 2);

    // A lane so short that the ship is near both ends turns twice and heads for the first end.
    Zones[5].Sectors[1].Lanes[1].EKS1X = 7;
    // Column 5 is one from the end at 4 and two from the end now at 7, so both turns happen in one
    // call and the legs go from 2 to 4.
    Units[id].X = 5;
    PatrolLane(id);
    EXPECT_EQ(Units[id].X3, 4);
    EXPECT_EQ(Units[id].PatrolLegs, 4);
}

TEST_F(PatrolTest, ShipWithoutASectorOrLaneReadsNoLane) {
    const auto id = ShipOnLane(5, 1, 1, 6, 5);
    for (auto [sector, lane] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{31, 1}}) {
        Units[id].SEKTOR = static_cast<std::uint8_t>(sector);
        Units[id].SINA = static_cast<std::uint8_t>(lane);
        // These values differ from the lane's columns 4 and 9 and its row 4, so a waypoint taken
        // from the lane by mistake would show.
        Units[id].X3 = 17;
        Units[id].Y3 = 12;
        Units[id].PatrolLegs = 100;
        PatrolLane(id);
        CheckLaneReached(id);
        EXPECT_EQ(Units[id].X3, 17);
        EXPECT_EQ(Units[id].Y3, 12);
        EXPECT_EQ(Units[id].PatrolLegs, 100);
    }
    // The group working in an edge zone has no sector at all.
    EnemyGroups[1].Zone = 1;
    // Sector and lane are valid numbers again, so only the group's edge zone can keep X3 at the 17
    // left by the loop.
    Units[id].SEKTOR = 1;
    Units[id].SINA = 1;
    PatrolLane(id);
    EXPECT_EQ(Units[id].X3, 17);
}

// The turn is 5 in these rows, away from the first turn, where a draw takes part. The limit is
// strict: 13 turns in a portless zone are enough to leave, 12 are not.
TEST_F(PatrolTest, GroupLeavesItsZoneWhenTheRulesSayAndALinkedZoneHasRoom) {
    struct Case {
        const char* what;
        int zone, turnsInZone, turn;
        bool fill;  // every linked zone full
        bool wants;
    } cases[] = {
        {"edge zone with room", 1, 0, 5, false, true},
        {"edge zone, links full", 1, 0, 5, true, false},
        {"port zone", 7, 20, 5, false, false},
        {"over twelve turns in a portless zone", 5, 13, 5, false, true},
        {"twelve turns", 5, 12, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const auto id = EnemyUnit(40, 6, 6, 1);
        EnemyGroups[1].Zone = static_cast<std::uint8_t>(c.zone);
        EnemyGroups[1].TurnsInZone = static_cast<std::uint8_t>(c.turnsInZone);
        GVREME = static_cast<std::uint16_t>(c.turn);
        if (c.fill) {
            // Zones 5 and 6 are the only links of edge zone 1, so giving their sectors to group 9
            // leaves group 1 nowhere to go.
            for (int z : {5, 6}) {
                for (int s = 1; s <= Zones[z].SectorCount; ++s)
                    Zones[z].Sectors[s].Group = 9;
            }
        }
        EXPECT_EQ(WantsZoneChange(id), c.wants);
    }
}

TEST_F(PatrolTest, ASinglePortlessZoneIgnoresTheTurnCount) {
    Zones[6].Port =
        static_cast<std::uint8_t>(AddPort(15, 5, 2, 1, 6));  // now zone 5 is the only portless tactical zone
    const auto id = EnemyUnit(40, 6, 6, 1);
    EnemyGroups[1].Zone = 5;
    // Both grounds for leaving are present, 40 turns being past twelve and turn 1 allowing the
    // draw, yet the answer must be no.
    EnemyGroups[1].TurnsInZone = 40;
    GVREME = 1;
    EXPECT_FALSE(WantsZoneChange(id));
}

TEST_F(PatrolTest, FirstTurnChanceDependsOnTheDrawAlone) {
    const auto id = EnemyUnit(40, 6, 6, 1);
    EnemyGroups[1].Zone = 5;
    GVREME = 1;
    int yes = 0;
    for (std::uint32_t ms = 0; ms < 200; ++ms) {
        clock.Set(ms);
        const bool first = WantsZoneChange(id);
        clock.Set(ms);
        EXPECT_EQ(WantsZoneChange(id), first) << "the same millisecond gives the same answer";
        yes += first ? 1 : 0;
    }
    // An even chance would give about 100 of 200; the wide bounds allow for uneven draws but fail
    // an answer that hardly varies.
    EXPECT_GT(yes, 60);
    EXPECT_LT(yes, 140);
}

TEST_F(PatrolTest, NewZoneIsALinkedZoneWithRoomAndTheOldSectorIsGivenUp) {
    const auto id = EnemyUnit(40, 6, 6, 1);
    EnemyGroups[1].Zone = 5;
    EnemyGroups[1].Sector = 2;
    EnemyGroups[1].TurnsInZone = 15;
    // The claim on a sector is kept twice, here and in the group's Sector. Both must be cleared,
    // or the sector would stay taken after the group has left.
    Zones[5].Sectors[2].Group = 1;
    ChooseNewZone(id);  // links 6 and 7: 7 is a port zone, so only 6 can be taken
    EXPECT_EQ(EnemyGroups[1].Zone, 6);
    EXPECT_EQ(EnemyGroups[1].PreviousZone, 5);
    EXPECT_EQ(EnemyGroups[1].TurnsInZone, 0);
    EXPECT_EQ(Zones[5].Sectors[2].Group, 0);
    EXPECT_EQ(EnemyGroups[1].Sector, 0);
}

// With the clock frozen, a search that waited for a new draw would never finish, so it must end by
// itself. When zone 7 is large but full, the group stays, yet its turn count restarts at 0 and
// zone 5 becomes its previous zone. When zone 7 is a small port zone, the 15 turns remain.
TEST_F(PatrolTest, NewZoneChoiceEndsUnderAFrozenClock) {
    struct Case {
        const char* what;
        std::initializer_list<int> links;
        bool fullZone7;  // zone 7 grown to 12 cells with every sector taken
        int zone, previous, turnsInZone;
    } cases[] = {
        {"a gap among the links is a failed try", {6, 0, 6}, false, 6, 5, 0},
        {"no linked zone has room: the group stays", {7, 7}, true, 5, 5, 0},
        {"only port zones linked: nothing changes", {7}, false, 5, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Clears the links made by SetUp, which a shorter list would otherwise leave behind. Links
        // are stored from slot 1.
        Zones[5].Links.Fill(0);
        int k = 1;
        for (int l : c.links)
            Zones[5].Links[k++] = static_cast<std::uint8_t>(l);
        if (c.fullZone7) {
            Zones[7].Size = 12;
            // Must follow the change of size, so that the loop below fills the sectors of the
            // enlarged zone.
            SetupZoneSectors();
            for (int s = 1; s <= Zones[7].SectorCount; ++s)
                Zones[7].Sectors[s].Group = 9;
        }
        const auto id = EnemyUnit(40, 6, 6, 1);
        EnemyGroups[1].Zone = 5;
        EnemyGroups[1].TurnsInZone = 15;
        ChooseNewZone(id);
        EXPECT_EQ(EnemyGroups[1].Zone, c.zone);
        EXPECT_EQ(EnemyGroups[1].PreviousZone, c.previous);
        EXPECT_EQ(EnemyGroups[1].TurnsInZone, c.turnsInZone);
    }
}

TEST_F(PatrolTest, GroupGathersAtTheZoneCentreAndArrivesNearIt) {
    Zones[5].Size = 12;  // two zones beyond port size: arrival is judged by the distance
    const auto a = EnemyUnit(40, 2, 20, 1, StatePatrolling);
    const auto b = EnemyUnit(40, 25, 25, 1, StatePatrolling);
    Units[b].Active = 0;
    Units[a].PatrolLegs = 3;
    EnemyGroups[1].Zone = 7;
    SendGroupToZoneCentre(1);
    EXPECT_EQ(Units[a].STANJE, StateToZoneCentre);
    // The centre is the zone's corner plus half its size: 4 + 3 = 7 and 14 + 3 = 17.
    EXPECT_EQ(Units[a].X3, 7);
    EXPECT_EQ(Units[a].Y3, 17);
    EXPECT_EQ(Units[a].ZONA, 7);
    EXPECT_EQ(Units[a].PatrolLegs, 0);
    EXPECT_EQ(Units[b].STANJE, StatePatrolling) << "a lost ship stays as it was";

    CheckZoneReached(a);
    EXPECT_EQ(Units[a].STANJE, StateToZoneCentre) << "still far away";
    // (4, 20) is about 4.2 cells from the centre and counts as arrived, while the starting cell
    // (2, 20), about 5.8 away, did not.
    Units[a].X = 4;
    Units[a].Y = 20;
    CheckZoneReached(a);
    EXPECT_EQ(Units[a].STANJE, StateToZonePort) << "zone 7's port is the player's";

    // The last check moved the ship on to another state, so it is put back before the port changes
    // hands.
    Units[a].STANJE = StateToZoneCentre;
    PortList[Zones[7].Port].Owner = 2;
    CheckZoneReached(a);
    EXPECT_EQ(Units[a].STANJE, StateChoosingSector);
}

TEST_F(PatrolTest, OnAMapWithOneZoneBeyondPortSizeAShipArrivesAtOnce) {
    Zones[5].Size = 12;
    // Leaves zone 5 as the only zone above size 6, so the ship arrives although its goal is 18
    // columns and 18 rows away.
    Zones[6].Size = 6;
    const auto id = EnemyUnit(40, 28, 28, 1, StateToZoneCentre);
    Units[id].X3 = 10;
    Units[id].Y3 = 10;
    CheckZoneReached(id);
    EXPECT_EQ(Units[id].STANJE, StateChoosingSector);
}

}  // namespace
