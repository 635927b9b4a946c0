/*
 * Runs the computer's whole phase with RunEnemyTurn on small hand-made maps and checks which units
 * acted, in what order, and where they ended up. Each test first places units, then sets their
 * states, groups, zones and sectors, and then runs one or more turns. The fixture's observer fills
 * acted with the id of each computer unit that acts, and its afterAction hook lets a test change
 * shared state in the middle of a phase. AGONIC, the list of seen player units, and the unit and
 * zone tables carry state from one step to the next. The last two tests call PickAircraftTarget
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "opponent_phase_fixture.h"
#include "rules/enemy_phase.h"
#include "rules/opponent_aircraft.h"
#include "rules/opponent_sectors.h"
#include "rules/zones.h"

using namespace rules;

namespace {

TEST_F(EnemyPhaseTest, ComputerSideWithoutUnitsRunsThePhaseThrough) {
    GVREME = 3;
    EnemyGroupCount = 2;
    EnemyGroups[2].TurnsInZone = 7;
    // The count says 2 but slot 5 is filled, so the comparison with an empty table below passes
    // only if the phase clears the slots beyond the count too.
    AGONIC[0] = 2;
    AGONIC[5] = 60001;
    RunEnemyTurn();
    // Stops the test here when nothing was reported, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(view_.events.empty());
    EXPECT_EQ(view_.events.front(), "--------------------------End of 3. turn");
    EXPECT_EQ(AGONIC, AgonicTable{});
    // Both groups up to EnemyGroupCount are counted on although no unit exists: group 2 goes from
    // 7 turns in its zone to 8.
    EXPECT_EQ(EnemyGroups[1].TurnsInSector, 1);
    EXPECT_EQ(EnemyGroups[2].TurnsInZone, 8);
    EXPECT_EQ(EnemyTurnActive, 0);
}

TEST_F(EnemyPhaseTest, DefencesActFirstThenHoldingUnitsThenTheRest) {
    // The units are added in a different order from the one expected below, so acting in plain
    // slot order would fail the test.
    const auto ship = AddEnemyUnit(40, 5, 5);
    const auto holding = AddEnemyUnit(40, 10, 10);
    const auto gun = AddEnemyUnit(100, 15, 15);
    const auto aircraft = AddEnemyUnit(80, 20, 20);
    Units[holding].STANJE = StateHolding;
    Units[ship].STANJE = StateNone;
    RunEnemyTurn();
    EXPECT_EQ(acted, (std::vector<std::uint16_t>{gun, holding, aircraft}))
        << "a unit with no task does not act";
    EXPECT_EQ(Units[holding].X, 10);
    EXPECT_TRUE(MapAndUnitsAgree());
}

TEST_F(EnemyPhaseTest, HoldingUnitFiresWhereItStands) {
    const auto target = AddPlayerUnit(20, 11, 10);
    const auto holding = AddEnemyUnit(46, 10, 10);
    Units[holding].STANJE = StateHolding;
    // The armour is read before the turn, since the shot lowers it in the unit's own record.
    const int armour = Units[target].oklop;
    RunEnemyTurn();
    EXPECT_LT(Units[target].oklop, armour);
    EXPECT_EQ(Units[holding].X, 10);
    EXPECT_EQ(TimesActed(holding), 1);
}

TEST_F(EnemyPhaseTest, UnitsOffTheMapNeitherActNorGetShots) {
    // Position (0, 0) means off the map. Both units start with no shots, so the refill to the
    // type's Fire value shows on the ship alone.
    const auto waiting = AddEnemyUnit(80, 0, 0);
    const auto ship = AddEnemyUnit(40, 5, 5);
    Units[waiting].PALJBA = 0;
    Units[ship].PALJBA = 0;
    RunEnemyTurn();
    EXPECT_EQ(TimesActed(waiting), 0);
    EXPECT_EQ(Units[waiting].PALJBA, 0);
    EXPECT_EQ(Units[ship].PALJBA, UnitTypes[40].Fire);
}

// Zone 5: a 12-cell zone at (6, 6) without port; edge zone 1 (west) links to it. Zone 6, small and
// linked to nothing, makes arrival at a zone a matter of distance.
class EnemyZonesTest : public EnemyPhaseTest {
  protected:
    // The zones have to exist before SetupZoneSectors, which works on them. The tests below then
    // read Zones[5].SectorCount and fill its sectors.
    EnemyZonesTest() {
        Zone(1, 0, 1, 1, {5});
        Zones[1].SideGroup = 1;
        Zone(5, 12, 6, 6, {});
        Zone(6, 5, 2, 19, {});
        SetupZoneSectors();
    }
};

TEST_F(EnemyZonesTest, GroupAtTheEdgeSailsForTheZoneItMovesTo) {
    const auto a = AddEnemyUnit(40, 2, 10);
    const auto b = AddEnemyUnit(40, 2, 14);
    Join(a, 1, StateNone);
    Join(b, 1, StateNone);
    EnemyGroups[1].Zone = 1;
    GVREME = 1;
    RunEnemyTurn();
    EXPECT_EQ(EnemyGroups[1].Zone, 5);
    EXPECT_EQ(EnemyGroups[1].PreviousZone, 1);
    for (auto id : {a, b}) {
        EXPECT_EQ(Units[id].STANJE, StateToZoneCentre);
        // The zone's centre is its corner plus half its size: 6 + 12 / 2 = 12 in both directions.
        EXPECT_EQ(Units[id].X3, 12);
        EXPECT_EQ(Units[id].Y3, 12);
        // The ships started in column 2, so the group's choice of zone and the first move fall in
        // the same turn.
        EXPECT_GT(Units[id].X, 2) << "on its way";
    }
    EXPECT_TRUE(MapAndUnitsAgree());
}

TEST_F(EnemyZonesTest, ShipHitWithoutASectorGoesOnWithWhatItWasDoing) {
    // Zone 5 is full: the group stays at the edge. Its ship was hit (legs 100) and has no sector.
    for (int s = 1; s <= Zones[5].SectorCount; ++s)
        Zones[5].Sectors[s].Group = 19;
    Join(AddEnemyUnit(40, 22, 2), 19, StateHolding);  // the group holding them all
    EnemyGroups[19].Zone = 5;
    const auto waiting = AddEnemyUnit(40, 2, 10);
    Join(waiting, 1, StateNone);
    EnemyGroups[1].Zone = 1;
    Units[waiting].PatrolLegs = 100;
    // A ship of another group on its way to the zone, hit as well.
    const auto sailing = AddEnemyUnit(40, 2, 20);
    Join(sailing, 2, StateToZoneCentre);
    EnemyGroups[2].Zone = 5;
    Units[sailing].PatrolLegs = 100;
    Units[sailing].X3 = 12;
    Units[sailing].Y3 = 12;
    // Several turns are run, so a leg count that is mishandled in a later turn shows as well.
    for (int turn = 2; turn <= 4; ++turn) {
        GVREME = static_cast<std::uint16_t>(turn);
        ASSERT_NO_THROW(RunEnemyTurn());
    }
    // The leg count is cleared, but that alone must not give the ship a task while its group has
    // no sector.
    EXPECT_EQ(Units[waiting].STANJE, StateNone);
    EXPECT_EQ(Units[waiting].PatrolLegs, 0);
    EXPECT_EQ(Units[sailing].PatrolLegs, 0);
    // This ship keeps sailing for the centre: a high leg count must not put a unit without a
    // sector on patrol.
    EXPECT_NE(Units[sailing].STANJE, StatePatrolling);
    EXPECT_GT(Units[sailing].X, 2);
    EXPECT_TRUE(MapAndUnitsAgree());
}

TEST_F(EnemyZonesTest, PatrollingGroupWithNoOtherFreeSectorPatrolsOn) {
    const auto ship = AddEnemyUnit(40, 10, 6);
    Join(ship, 1, StatePatrolling);
    EnemyGroups[1].Zone = 5;
    for (int s = 1; s <= Zones[5].SectorCount; ++s)
        Zones[5].Sectors[s].Group = 19;
    Join(AddEnemyUnit(40, 22, 2), 19, StateHolding);  // the group holding them all
    EnemyGroups[19].Zone = 5;
    // This has to follow the loop, which gave every sector to group 19. The zone's table, the
    // group and the ship must all name sector 1.
    Zones[5].Sectors[1].Group = 1;
    EnemyGroups[1].Sector = 1;
    Units[ship].SEKTOR = 1;
    Units[ship].SINA = 1;
    Units[ship].PatrolLegs = 5;
    Units[ship].X3 = 17;
    Units[ship].Y3 = 6;
    GVREME = 4;
    RunEnemyTurn();
    EXPECT_EQ(Units[ship].STANJE, StatePatrolling);
    // The count of 5 goes back to 0 although no other sector is free, and the ship sails on along
    // row 6 towards column 17.
    EXPECT_EQ(Units[ship].PatrolLegs, 0);
    EXPECT_GT(Units[ship].X, 10);
}

TEST_F(EnemyZonesTest, GroupInItsZoneTakesASectorAndPatrolsItsLanesForManyTurns) {
    const auto a = AddEnemyUnit(40, 11, 11);
    const auto b = AddEnemyUnit(53, 14, 14, 6);
    Join(a, 1, StateChoosingSector);
    Join(b, 1, StateChoosingSector);
    EnemyGroups[1].Zone = 5;
    // Collects the state of the first ship as it stands after each turn. States that it passes
    // through within a turn are not seen.
    std::set<int> states;
    int sectorsHeld = 0;
    for (int turn = 1; turn <= 40; ++turn) {
        GVREME = static_cast<std::uint16_t>(turn);
        RunEnemyTurn();
        ASSERT_TRUE(MapAndUnitsAgree()) << "turn " << turn;
        states.insert(Units[a].STANJE);
        int held = 0;
        for (int s = 1; s <= Zones[5].SectorCount; ++s)
            held += Zones[5].Sectors[s].Group == 1 ? 1 : 0;
        // A group that changes sector has to give up the old one in the same turn, or it would
        // hold two here.
        ASSERT_LE(held, 1) << "turn " << turn;
        sectorsHeld += held;
        ASSERT_TRUE(GroupHoldsSector(1, EnemyGroups[1].Sector)) << "turn " << turn;
    }
    EXPECT_TRUE(states.count(StateToLaneEnd) || states.count(StatePatrolling));
    EXPECT_TRUE(states.count(StatePatrolling));
}

TEST_F(EnemyPhaseTest, SeenUnitsAreClosedInOnWhateverSlotTheyStandIn) {
    // The first ship is out of reach of the player unit; after it acts, the list loses its first entry
    // (as a loss does) and keeps the player unit in slot 2 with a count of 1.
    const auto target = AddPlayerUnit(20, 12, 12);
    const auto first = AddEnemyUnit(40, 2, 2);
    const auto second = AddEnemyUnit(40, 15, 12);
    Units[first].STANJE = StateHolding;  // acts in the holding pass
    Units[second].STANJE = StateNone;
    // Runs after each recorded action and ignores all units but the first. That one acts in the
    // holding pass, so the list is changed before the second ship's turn comes.
    afterAction = [&](std::uint16_t id) {
        if (id != first) return;
        AGONIC[0] = 1;
        AGONIC[1] = 0;
        // A search that stopped at the count of 1 would find just the empty slot 1 and miss the
        // target.
        AGONIC[2] = target;
    };
    RunEnemyTurn();
    EXPECT_EQ(TimesActed(second), 1);
    const int dx = Units[second].X - Units[target].X;
    const int dy = Units[second].Y - Units[target].Y;
    // A squared distance of 2 is a diagonal neighbour (1 + 1). The ship started three columns
    // away, at 9.
    EXPECT_LE(dx * dx + dy * dy, 2) << "the second ship closed in on the listed unit";
}

TEST_F(EnemyPhaseTest, UnitMovedByConvergenceIsNotMovedAgain) {
    const auto target = AddPlayerUnit(20, 12, 12);
    AddEnemyUnit(109, 12, 14);  // a radar: it sees the target first and cannot fire
    const auto ship = AddEnemyUnit(40, 15, 14);
    Units[ship].STANJE = StateToLaneEnd;
    // The ship's own destination lies away from the target, so a second move in the same phase
    // would carry it off again and break the distance checks below.
    Units[ship].X3 = 20;
    Units[ship].Y3 = 20;
    Units[target].oklop = 50;
    RunEnemyTurn();
    EXPECT_EQ(AGONIC[1], target);
    EXPECT_EQ(TimesActed(ship), 1);
    EXPECT_LE(std::abs(Units[ship].X - 12), 2);
    EXPECT_LE(std::abs(Units[ship].Y - 12), 2);
}

TEST_F(EnemyPhaseTest, AircraftStrikeCellsLieOverSeaOnTheMap) {
    const auto aircraft = AddEnemyUnit(86, 12, 12);  // flying range 7
    // A new clock value before each pick lets the clock vary the choice, so the checks cover more
    // than one cell.
    for (std::uint32_t ms = 0; ms < 30; ++ms) {
        (*clock_).Set(ms);
        PickAircraftTarget(aircraft);
        const int dx = Units[aircraft].X3 - 12;
        const int dy = static_cast<int>(Units[aircraft].Y3) - 12;
        EXPECT_TRUE(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) << dx << "," << dy;
        // The longer side of the offset is the full range or its half rounded down, 7 / 2 = 3. In
        // column 12 that means columns 5, 9, 15 or 19 for a straight strike east or west.
        EXPECT_TRUE(std::abs(dx) == 7 || std::abs(dx) == 3 || std::abs(dy) == 7 || std::abs(dy) == 3);
        EXPECT_TRUE(OnMap(Units[aircraft].X3, Units[aircraft].Y3));
    }
}

TEST_F(EnemyPhaseTest, AircraftStrikeCellIsFoundOrTheBaseUnderAFrozenClock) {
    (*clock_).SetStep(0);
    const auto aircraft = AddEnemyUnit(80, 12, 12);  // range 5: cells at 5 and 2
    AddLand(1, 1, 24, 24);
    SetTerrain(12, 12, ValueLand);
    // AddLand covered the whole area, the aircraft's cell too. Its land goes into the terrain and
    // its id back into the grid.
    MapGrid[12][12] = aircraft;
    MapGrid[10][14] = 0;  // the only sea: two cells south-west
    PickAircraftTarget(aircraft);
    // The offset (-2, +2) is a diagonal at half range, 5 / 2 = 2.
    EXPECT_EQ(Units[aircraft].X3, 10);
    EXPECT_EQ(Units[aircraft].Y3, 14);

    // With the last sea cell gone no strike cell is left, and the target falls back to the
    // aircraft's own cell.
    MapGrid[10][14] = ValueLand;
    PickAircraftTarget(aircraft);
    EXPECT_EQ(Units[aircraft].X3, 12);
    EXPECT_EQ(Units[aircraft].Y3, 12);
}

}  // namespace
