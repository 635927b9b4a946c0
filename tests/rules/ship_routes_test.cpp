// Computer ships find their way round land: a step that would make no way towards the destination by
// sea takes the reachable cell nearest it by sea instead. Every battle here is played through the turn
// cycle: the battle's start, then the end of each player phase, the computer's phase and the next turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "opponent_phase_fixture.h"
#include "rules/map_orders.h"
#include "rules/sea_distance.h"
#include "rules/turn_cycle.h"
#include "rules/unit_moves.h"
#include "rules/zones.h"

using namespace rules;

namespace {

class ShipRoutesTest : public EnemyPhaseTest {
  protected:
    // A 30 x 30 sea with the player's corvette in the far south-west corner behind land, where no
    // computer ship comes near it: the mission goes on while the player has a unit.
    void NewBattle() {
        Restart();
        acted.clear();
        for (int g = 1; g <= 20; ++g)
            EnemyGroups[g].Number = static_cast<std::uint8_t>(g);
        SetMapSize(30, 30);
        AddPlayerUnit(20, 1, 30);
        AddLand(1, 27, 3, 29);
        AddLand(2, 30, 3, 30);
    }
    // The computer's ship `type` at (x, y), alone in group 1, sent to (toX, toY) as to its zone's centre.
    std::uint16_t ShipToCentre(int type, int x, int y, int toX, int toY) {
        const std::uint16_t id = AddEnemyUnit(type, x, y);
        EnemyGroupCount = 1;
        EnemyGroups[1].Zone = 5;
        Join(id, 1, StateToZoneCentre);
        Units[id].ZONA = 5;
        Units[id].X3 = static_cast<std::uint8_t>(toX);
        Units[id].Y3 = static_cast<std::uint16_t>(toY);
        return id;
    }
    // Plays up to `turns` turns and returns the ship's cell after each computer phase, until the ship
    // has reached its zone (it no longer heads for the centre).
    std::vector<std::pair<int, int>> PlayUntilArrived(std::uint16_t id, int turns) {
        std::vector<std::pair<int, int>> cells;
        StartBattle();
        for (int t = 0; t < turns && Units[id].STANJE == StateToZoneCentre && GameOver == 0; ++t) {
            EndPlayerPhase();
            cells.emplace_back(Units[id].X, Units[id].Y);
        }
        return cells;
    }
    static std::string Track(const std::vector<std::pair<int, int>>& cells) {
        std::string track = "cells after each turn:";
        for (const auto& [x, y] : cells)
            track += " " + std::to_string(x) + "," + std::to_string(y);
        return track;
    }
};

// A strip of land down column 15 from row 5 to row 25 between the ship at (8, 15) and the centre
// (23, 15) of zone 5 (17..28, 9..20); zone 6 in the north-west makes arrival a matter of distance.
//
//        column 8        15       23
//  row  5               #
//  row 15   S           #        +
//  row 25               #
TEST_F(ShipRoutesTest, AShipReachesAZoneCentreBehindAStripOfLand) {
    for (const int type : {43, 53, 20, 40}) {
        SCOPED_TRACE("type " + std::to_string(type));
        NewBattle();
        AddLand(15, 5, 15, 25);
        Zone(5, 12, 17, 9);
        Zone(6, 12, 1, 1);
        const std::uint16_t id = ShipToCentre(type, 8, 15, 23, 15);
        // Round the strip's north end to within 3 cells of the centre: 11 + 8 steps at the least.
        const int steps = SeaDistance(8, 15, 20, 12);
        ASSERT_EQ(steps, 19);
        const int speed = Units[id].Speed;
        const std::vector<std::pair<int, int>> cells = PlayUntilArrived(id, 20);
        SCOPED_TRACE(Track(cells));
        EXPECT_NE(Units[id].STANJE, StateToZoneCentre) << "the ship never reached its zone";
        EXPECT_LE(static_cast<int>(cells.size()), (steps + speed - 1) / speed + 1)
            << "the ship lost turns on its way round the land";
        EXPECT_LE(std::abs(Units[id].X - 23), 3);
        EXPECT_LE(std::abs(Units[id].Y - 15), 3);
        EXPECT_TRUE(MapAndUnitsAgree());
    }
}

// A bay in the west whose only way out leads south, away from the centre (24, 5) in the north-east:
// sea x 1..6, y 18..24 inside walls on the north (row 17), the east (columns 7..8) and the south
// (row 25, columns 1..5), open at (6, 25). Every straight line from the bay to the centre runs into
// the walls.
//
//  row 17  ########          +  (24, 5) far to the north-east
//  row 21  ..S...##
//  row 25  #####.##
TEST_F(ShipRoutesTest, AShipLeavesABayThatOpensAwayFromItsCentreAndArrives) {
    for (const int type : {43, 20}) {
        SCOPED_TRACE("type " + std::to_string(type));
        NewBattle();
        AddLand(1, 17, 8, 17);
        AddLand(7, 18, 8, 25);
        AddLand(1, 25, 5, 25);
        Zone(5, 12, 18, 1);
        Zone(6, 5, 1, 1);
        const std::uint16_t id = ShipToCentre(type, 3, 21, 24, 7);
        const std::vector<std::pair<int, int>> cells = PlayUntilArrived(id, 25);
        SCOPED_TRACE(Track(cells));
        EXPECT_NE(Units[id].STANJE, StateToZoneCentre) << "the ship never reached its zone";
        // Out of the bay, past its walls and on: it never comes back to a cell it has left.
        const std::set<std::pair<int, int>> distinct(cells.begin(), cells.end());
        EXPECT_EQ(distinct.size(), cells.size());
        EXPECT_TRUE(MapAndUnitsAgree());
    }
}

// A wall of land down columns 14..16 with one channel through it, along row 15, and the computer's own
// port artillery on the channel's shore: the ship (speed 3) cannot cross the channel in one move, and
// passes it on its way to the centre.
//
//  row 14              #P#
//  row 15   S          ...       +
//  row 16              ###
TEST_F(ShipRoutesTest, AShipPassesAStraitBesideItsOwnPortArtillery) {
    NewBattle();
    AddLand(14, 1, 16, 14);
    AddLand(14, 16, 16, 30);
    Zone(5, 12, 17, 9);
    Zone(6, 12, 1, 1);
    AddEnemyUnit(103, 15, 14);
    const std::uint16_t id = ShipToCentre(43, 8, 15, 23, 15);
    const std::vector<std::pair<int, int>> cells = PlayUntilArrived(id, 10);
    SCOPED_TRACE(Track(cells));
    EXPECT_NE(Units[id].STANJE, StateToZoneCentre) << "the ship never passed the strait";
    EXPECT_LE(cells.size(), 5u);
}

// In open water the step is the one the straight line gives: the leading axis moves by the speed, the
// other by half its distance; a destination inside the reach is taken as it is.
TEST_F(ShipRoutesTest, InOpenWaterTheStepIsTheStraightLinesStep) {
    struct Case {
        int type;  // 40: speed 4, 43: speed 3
        int east, south;
        int wantEast, wantSouth;
    };
    const Case cases[] = {
        {40, 8, -3, 4, -1},  // 8 east, 3 north: 4 east, 1 north (-3 div 2 = -1)
        {43, 6, 6, 3, 3},    // a diagonal tie: the column axis leads
        {43, -2, 9, -1, 3},  // the row axis leads
        {40, 2, 1, 2, 1},    // inside the reach: the destination itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.east) + " east, " + std::to_string(c.south) + " south");
        NewBattle();
        Zone(5, 12, 17, 1);
        Zone(6, 5, 1, 1);
        const std::uint16_t id = ShipToCentre(c.type, 12, 12, 12 + c.east, 12 + c.south);
        StartBattle();
        EndPlayerPhase();
        EXPECT_EQ(Units[id].X, 12 + c.wantEast);
        EXPECT_EQ(Units[id].Y, 12 + c.wantSouth);
    }
}

class SeaDistanceTest : public rules_test::RulesTest {};

TEST_F(SeaDistanceTest, CountsStepsOverSeaRoundLandWhateverStandsInTheWay) {
    SetMapSize(30, 30);
    AddLand(15, 1, 15, 25);  // a strip from the north edge down to row 25
    AddLand(25, 25, 29, 29);
    SetTerrain(27, 27, 0);  // a lake inside that block of land
    AddEnemyUnit(43, 12, 26);
    AddPlayerUnit(43, 14, 26);  // units on the way round do not count
    struct Case {
        int x, y, toX, toY, steps;
    };
    const Case cases[] = {
        {5, 5, 12, 8, 7},             // open water: the longer axis
        {8, 15, 23, 15, 22},          // round the strip's south end
        {8, 15, 8, 15, 0},            //
        {12, 10, 15, 10, 3},          // a destination on land: from the sea beside it
        {20, 20, 27, 27, kNoSeaWay},  // the lake
        {0, 5, 8, 15, kNoSeaWay},     // off the map
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeaDistance(c.x, c.y, c.toX, c.toY), c.steps)
            << c.x << "," << c.y << " to " << c.toX << "," << c.toY;
    }
}

TEST_F(SeaDistanceTest, FollowsTheLandOfTheMapItIsAskedOn) {
    SetMapSize(30, 30);
    AddLand(15, 1, 15, 25);
    ASSERT_EQ(SeaDistance(8, 15, 23, 15), 22);
    // Another map in the same session, and within a computer's phase too.
    SetMapSize(30, 30);
    EXPECT_EQ(SeaDistance(8, 15, 23, 15), 15);
    AddLand(15, 1, 15, 25);
    EnemyTurnActive = 1;
    CheckSeaDistancesAgainstMap();
    EXPECT_EQ(SeaDistance(8, 15, 23, 15), 22);
    EnemyTurnActive = 0;
}

}  // namespace
