/*
 * Exercises how computer units close in on a player's unit, from single distance questions up to a
 * whole attack. The cases place units by hand, call the rules and then read the shared Units
 * records. ConvergeOnUnit is also judged by `acted`, which gives the ids of the units that acted,
 * in order.
 */
#include "rules/opponent_convergence.h"

#include <gtest/gtest.h>

#include "opponent_phase_fixture.h"

using namespace rules;

namespace {

class ConvergenceTest : public EnemyPhaseTest {};

TEST(ApproachRingsTest, BigShipsKeepFurtherOff) {
    struct Case {
        int type, rings;
    } cases[] = {{13, 2}, {20, 1}, {26, 1}, {21, 1}, {43, 2}, {53, 3},  {63, 4}, {73, 5},
                 {80, 2}, {84, 2}, {86, 3}, {3, 0},  {93, 0}, {100, 0}, {109, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ApproachRings(c.type), c.rings) << c.type;
}

// Distance is measured in a straight line: (13, 13) is about 4.24 away and gives 4. Speed 4 plus
// sight 1 makes a limit of 5 that is itself out of reach, so (15, 10) and (14, 13), both exactly 5
// away, give 0, the same answer as the unit's own cell.
TEST_F(ConvergenceTest, ReachCountsSpeedAndSightButNotTheUnitsOwnCell) {
    const auto ship = AddEnemyUnit(40, 10, 10);  // speed 4, sight 1
    struct Case {
        int x, y, distance;
    } cases[] = {{10, 10, 0}, {14, 10, 4}, {13, 13, 4}, {15, 10, 0}, {14, 13, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ReachDistance(ship, c.x, c.y), c.distance) << c.x << "," << c.y;
}

TEST_F(ConvergenceTest, ApproachCellIsTheFirstFreeSeaCellWithinSpeed) {
    const auto ship = AddEnemyUnit(40, 15, 12);  // speed 4
    const auto aircraft = AddEnemyUnit(80, 12, 16);
    AddPlayerUnit(20, 12, 11);  // ring 1, north of the target: taken
    AddLand(13, 12, 13, 12);    // ring 1, east: land
    const ApproachCell cell = FindApproachCell(ship, 12, 12);
    EXPECT_EQ(cell.column, 12);
    EXPECT_EQ(cell.row, 13) << "south, the first ring cell left";
    const ApproachCell flying = FindApproachCell(aircraft, 12, 12);
    EXPECT_EQ(flying.column, 13) << "aircraft may take land";
    EXPECT_EQ(flying.row, 12);

    const auto gun = AddEnemyUnit(103, 12, 14);
    EXPECT_FALSE(FindApproachCell(gun, 12, 12).found()) << "speed 0 reaches no cell";
    const auto far = AddEnemyUnit(20, 20, 20);
    EXPECT_FALSE(FindApproachCell(far, 12, 12).found());
}

TEST_F(ConvergenceTest, OnlyUnitsThatMayCloseInDoSo) {
    const auto target = AddPlayerUnit(20, 12, 12);
    Units[target].oklop = 50;
    // The three computer units stand within about three cells of the target, so state and Acted
    // decide who takes part, not distance.
    const auto toPort = AddEnemyUnit(40, 15, 12);
    Units[toPort].STANJE = StateToZonePort;
    const auto holding = AddEnemyUnit(40, 13, 13);
    Units[holding].STANJE = StateHolding;
    const auto done = AddEnemyUnit(40, 9, 12);
    Units[done].Acted = 1;
    ConvergeOnUnit(target);
    EXPECT_EQ(acted, (std::vector<std::uint16_t>{holding}));
    EXPECT_EQ(Units[holding].Y, 13) << "a holding unit is chosen but only scans and fires";
    EXPECT_EQ(Units[toPort].X, 15);
    EXPECT_LT(Units[target].oklop, 50);
}

TEST_F(ConvergenceTest, NobodyAimsAtTheCellOfATargetThatIsGone) {
    const auto target = AddPlayerUnit(23, 8, 8);
    Units[target].oklop = 1;
    // The hunter must act first and sink the target. The bystander is about 7.1 cells from (8, 8)
    // but only 4.2 from (0, 0), so coordinates read again after the sinking would draw it in.
    const auto hunter = AddEnemyUnit(46, 11, 8);
    // Out of reach of (8, 8), but within reach of the top-left corner: aimed at (0, 0) it would sail
    // for (1, 1).
    const auto bystander = AddEnemyUnit(40, 3, 3);
    ConvergeOnUnit(target);
    EXPECT_EQ(Units[target].X, 0) << "the hunter sank it";
    EXPECT_EQ(TimesActed(hunter), 1);
    EXPECT_EQ(TimesActed(bystander), 0);
    EXPECT_EQ(Units[bystander].X, 3);
    EXPECT_EQ(Units[bystander].Y, 3);
}

TEST_F(ConvergenceTest, AircraftComeFirstAndStrikeAtTheirApproachCell) {
    const auto target = AddPlayerUnit(20, 12, 12);
    Units[target].oklop = 50;
    // Added before the aircraft, so the order found in `acted` cannot come from the order of
    // adding.
    const auto ship = AddEnemyUnit(40, 15, 12);
    const auto aircraft = AddEnemyUnit(80, 12, 17);
    ConvergeOnUnit(target);
    ASSERT_EQ(acted.size(), 2u);
    EXPECT_EQ(acted[0], aircraft);
    EXPECT_EQ(acted[1], ship);
    EXPECT_EQ(Units[aircraft].X, 12) << "an aircraft strikes from its base";
    EXPECT_EQ(Units[aircraft].Y, 17);
    // From (12, 17) the north cell (12, 11) is 6 away and the east cell (13, 12) about 5.1, which
    // leaves the south cell at 4.
    EXPECT_EQ(Units[aircraft].X3, 12);
    EXPECT_EQ(Units[aircraft].Y3, 13) << "the nearer ring cells lie beyond its range of 5";
}

}  // namespace
