// Reach (the flood of a unit's move range) and the route search over it.
#include <cstdlib>

#include "rules/move_range.h"
#include "rules/route_search.h"
#include "rules_fixture.h"

namespace rules_test {
namespace {

using rules::FindRoute;
using rules::FloodMoveRange;
using rules::RoutePath;

class RouteTest : public RulesTest {
  protected:
    // Floods the reach of a unit at the start and searches a route to the target.
    RoutePath Route(uint16_t id, int tx, int ty) {
        FloodMoveRange(id, true);
        RoutePath path;
        FindRoute(Units[id].X, Units[id].Y, tx, ty, Units[id].Speed, path);
        return path;
    }
    static std::vector<int> Headings(const RoutePath& path) {
        std::vector<int> h;
        for (int i = 1; i <= rules::RouteLength(path); ++i)
            h.push_back(path[static_cast<std::size_t>(i)].heading);
        return h;
    }
};

TEST_F(RouteTest, OpenWaterRoutesAreShortestWithStraightStepsFirst) {
    struct Case {
        int tx, ty;
        std::vector<int> headings;
    };
    const Case cases[] = {
        {13, 10, {0, 0, 0}},  // three east steps
        {12, 12, {1, 1}},     // two south-east steps: (11,11) is reached in the diagonal pass of level 1
        {10, 7, {6, 6, 6}},   // north
        {8, 11, {3, 4}},      // within a level a straight step beats a diagonal one into the same cell
    };
    SetMapSize(96, 96);
    const uint16_t id = AddPlayerUnit(43, 10, 10);  // destroyer, speed 3
    for (const Case& c : cases) {
        const RoutePath path = Route(id, c.tx, c.ty);
        EXPECT_EQ(Headings(path), c.headings) << "target " << c.tx << "," << c.ty;
        const int n = rules::RouteLength(path);
        ASSERT_GT(n, 0);
        EXPECT_EQ(path[static_cast<std::size_t>(n)].column, c.tx);
        EXPECT_EQ(path[static_cast<std::size_t>(n)].row, c.ty);
        EXPECT_EQ(path[0], (rules::RouteStep{10, 10, path[1].heading}));
    }
}

TEST_F(RouteTest, UnreachableTargetsGiveAnEmptyPath) {
    const uint16_t id = AddPlayerUnit(43, 10, 10);
    AddLand(14, 1, 14, 24);
    for (auto [tx, ty] : {std::pair{14, 10}, {30, 10}, {10, 10}, {15, 10}, {0, 0}}) {
        const RoutePath path = Route(id, tx, ty);
        EXPECT_EQ(rules::RouteLength(path), 0) << tx << "," << ty;
        EXPECT_EQ(path[0].column, 0);
    }
}

TEST_F(RouteTest, RouteGoesAroundLand) {
    // A strip of land just south of the start: the way to (10,13) runs round one of its ends.
    const uint16_t id = AddPlayerUnit(40, 10, 10);  // speed 4
    AddLand(9, 11, 11, 11);
    const RoutePath path = Route(id, 10, 13);
    const int n = rules::RouteLength(path);
    ASSERT_EQ(n, 4);
    for (int i = 1; i <= n; ++i) {
        const auto& step = path[static_cast<std::size_t>(i)];
        const auto& before = path[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(MapGrid[step.column][step.row], 0);
        EXPECT_LE(std::abs(step.column - before.column), 1);
        EXPECT_LE(std::abs(step.row - before.row), 1);
    }
    EXPECT_EQ(path[4].column, 10);
    EXPECT_EQ(path[4].row, 13);
}

TEST_F(RouteTest, NoRouteCutsAcrossADiagonalShip) {
    // A cruiser heading south-east, head (11,10) and tail (10,9), lays corner pieces in (10,10) and
    // (11,9): the diagonal step from (10,10) north-east to (11,9) would cross it.
    AddPlayerUnit(53, 11, 10, 1);
    EXPECT_EQ(MapGrid[10][10] % 10, 1);
    EXPECT_EQ(MapGrid[11][9] % 10, 1);
    const uint16_t id = AddPlayerUnit(43, 10, 10);
    const RoutePath path = Route(id, 11, 9);
    // Two straight steps round the ship's corner instead of one diagonal step.
    ASSERT_EQ(rules::RouteLength(path), 3);
    EXPECT_NE(path[1].heading, 7);
}

TEST_F(RouteTest, FastestUnitsKeepEveryNodeOfTheWindow) {
    SetMapSize(96, 96);
    const uint16_t id = AddPlayerUnit(81, 40, 40);
    Units[id].Speed = 10;
    const RoutePath path = Route(id, 50, 50);
    EXPECT_EQ(rules::RouteLength(path), 10);
    // A unit faster than the reach table is flooded and searched as fast as the table holds.
    Units[id].Speed = 14;
    const RoutePath clamped = Route(id, 30, 30);
    EXPECT_EQ(rules::RouteLength(clamped), 10);
}

class ReachTest : public RulesTest {};

TEST_F(ReachTest, TheFloodReadsLandAndMarksAsTheDecoderDoes) {
    for (uint32_t v = 0; v < PlayerUnitBase; ++v) {
        const CellInfo info = DecodeMapValue(static_cast<uint16_t>(v));
        ASSERT_EQ(rules::IsLandValue(static_cast<uint16_t>(v)), info.Land != 0) << v;
        ASSERT_EQ(rules::HasReachMark(static_cast<uint16_t>(v)), info.ReachMark != 0) << v;
        if (info.ReachMark == 0) {
            const CellInfo marked = DecodeMapValue(static_cast<uint16_t>(v + 50));
            ASSERT_EQ(marked.ReachMark, 1) << v;
            ASSERT_EQ(marked.SightState, info.SightState) << v;
            ASSERT_EQ(marked.Code, info.Code) << v;
        }
    }
}

TEST_F(ReachTest, MarksAddFiftyAndClearingRestoresTheValue) {
    SetTerrain(11, 10, 10);   // swept by radar
    SetTerrain(9, 10, 4100);  // a sector line
    const uint16_t id = AddPlayerUnit(43, 10, 10);
    rules::ShowMoveRange(id, true);
    EXPECT_EQ(MapGrid[11][10], 60);
    EXPECT_EQ(MapGrid[9][10], 4150);
    EXPECT_EQ(MapGrid[12][12], 50);
    EXPECT_EQ(MapGrid[14][10], 0);     // beyond speed 3
    EXPECT_EQ(Units[id].POZADINA, 0);  // the unit's own cell is never marked
    rules::ShowMoveRange(id, false);
    EXPECT_EQ(MapGrid[11][10], 10);
    EXPECT_EQ(MapGrid[9][10], 4100);
    EXPECT_EQ(MapGrid[12][12], 0);
}

TEST_F(ReachTest, SpeedZeroMarksNothingAndKeepsTheTable) {
    const uint16_t id = AddPlayerUnit(103, 10, 10);
    ReachGrid[1][1] = 7;
    FloodMoveRange(id, true);
    rules::ShowMoveRange(id, true);
    EXPECT_EQ(ReachGrid[1][1], 7);
    EXPECT_EQ(MapGrid[11][11], 0);
}

TEST_F(ReachTest, HiddenEnemyIsShownPassableButBlocksPlanning) {
    // A corridor one cell wide: land above and below row 10, a hidden computer ship in it.
    AddLand(1, 9, 24, 9);
    AddLand(1, 11, 24, 11);
    const uint16_t id = AddPlayerUnit(40, 10, 10);
    const uint16_t enemy = AddEnemyUnit(43, 12, 10);
    rules::ShowMoveRange(id, true);
    EXPECT_EQ(Units[enemy].POZADINA, 50);  // the mark lies under the hidden unit
    EXPECT_EQ(MapGrid[13][10], 50);        // and the range flows on beyond it
    rules::ShowMoveRange(id, false);
    EXPECT_EQ(Units[enemy].POZADINA, 0);
    FloodMoveRange(id, true);
    EXPECT_EQ(ReachGrid[1][0], 1);
    EXPECT_EQ(ReachGrid[2][0], 0);
    EXPECT_EQ(ReachGrid[3][0], 0);
    // A visible one stops the shown range too.
    Units[enemy].VID = 1;
    rules::ShowMoveRange(id, true);
    EXPECT_EQ(Units[enemy].POZADINA, 0);
    EXPECT_EQ(MapGrid[13][10], 0);
}

TEST_F(ReachTest, OnlyAircraftCrossLand) {
    AddLand(11, 1, 11, 24);
    const uint16_t ship = AddPlayerUnit(43, 10, 10);
    const uint16_t plane = AddPlayerUnit(80, 10, 14);
    FloodMoveRange(ship, true);
    EXPECT_EQ(ReachGrid[1][0], 0);
    EXPECT_EQ(ReachGrid[2][0], 0);
    FloodMoveRange(plane, true);
    EXPECT_EQ(ReachGrid[1][0], 1);
    EXPECT_EQ(ReachGrid[2][0], 1);
}

TEST_F(ReachTest, HiddenShipsPiecesBlockOnlyThePlanningTable) {
    // A hidden computer cruiser heading north-east, head (11,9), tail (10,10): pieces in (10,9) and
    // (11,10). The step from (11,10) north-west to (10,9) crosses it.
    AddEnemyUnit(53, 11, 9, 7, false);
    ASSERT_NE(OverlayGrid[11][10], 0);
    const uint16_t id = AddPlayerUnit(43, 11, 10);
    Units[id].Speed = 1;  // no way round within reach
    FloodMoveRange(id, true);
    EXPECT_EQ(ReachGrid[-1][-1], 0);  // the diagonal across the hidden ship is refused when planning
    rules::ShowMoveRange(id, true);
    EXPECT_EQ(MapGrid[10][9] / 10 % 10, 5);  // but the shown range gives no hint of it
}

}  // namespace
}  // namespace rules_test
