// Group moves: formation destinations, the order of the members, and what stops them.
#include "rules/group_moves.h"

#include <utility>
#include <vector>

#include "rules/commands.h"
#include "rules_fixture.h"

namespace rules_test {
namespace {

class GroupMoveTest : public RulesTest {
  protected:
    void Select(std::initializer_list<uint16_t> members) {
        int n = 0;
        for (uint16_t id : members) {
            GroupSelection[++n] = id;
            Units[id].Selected = 1;
        }
        GroupSelection[0] = static_cast<uint16_t>(n);
        GroupMode = 1;
    }
};

TEST_F(GroupMoveTest, MembersKeepTheirPlaceAndTheNearestMovesFirst) {
    SetMapSize(40, 40);
    GVREME = 1;
    const uint16_t a = AddPlayerUnit(40, 10, 20);
    const uint16_t b = AddPlayerUnit(40, 11, 20);
    const uint16_t c = AddPlayerUnit(40, 12, 20);
    AddPlayerUnit(40, 30, 30);  // not in the group: selected next
    Select({a, b, c});
    std::vector<uint16_t> order;
    view_.onAwaitShot = [](uint16_t) { return rules::ShotWait::Declined; };
    ASSERT_TRUE(rules::OrderGroupMove(30, 5));
    for (const std::string& call : view_.calls) {
        if (call.rfind("sound 40", 0) == 0) order.push_back(0);
    }
    EXPECT_EQ(order.size(), 3u);
    // The ship at column 12 is nearest and moved first: it went furthest by the time the others moved.
    EXPECT_EQ(Units[c].X, 16);
    EXPECT_EQ(Units[a].X, 14);
    EXPECT_EQ(Units[b].X, 15);
    EXPECT_EQ(GroupSelection[0], 0);
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GMARKobj, PlayerUnitBase + 4);
    EXPECT_EQ(pauses_.front(), 800);
    EXPECT_EQ(view_.Count("plan 30,5"), 2);
    EXPECT_TRUE(MapAndUnitsAgree());
}

TEST_F(GroupMoveTest, OffsetsThatLeaveTheMapAimAtTheTargetLine) {
    SetMapSize(40, 40);
    const uint16_t a = AddPlayerUnit(40, 10, 20);
    const uint16_t b = AddPlayerUnit(40, 11, 20);
    const uint16_t c = AddPlayerUnit(40, 13, 20);
    const uint16_t d = AddPlayerUnit(40, 14, 20);  // centre column 12
    Select({a, b, c, d});
    std::vector<int> destinations;
    view_.onGroupPlan = [&] {  // the plan is shown, then erased: both times before anyone moves
        if (destinations.empty()) {
            for (uint16_t id : {a, b, c, d})
                destinations.push_back(Units[id].X2);
        }
    };
    rules::MoveGroup(2, 20);
    // Two columns left of the centre would be column 0, off the map: that member aims at the target's
    // column; one left: column 1; the others to the right of the target.
    EXPECT_EQ(destinations, (std::vector<int>{2, 1, 3, 4}));
}

struct EdgeCase {
    int ty;
    std::vector<int> rows;  // destination rows of the members at rows 10, 11 and 12
};

class GroupEdgeTest : public GroupMoveTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(GroupEdgeTest, NoMemberIsSentToRowZeroOrPastTheMapEdge) {
    SetMapSize(40, 40);
    const uint16_t a = AddPlayerUnit(40, 20, 10);
    const uint16_t b = AddPlayerUnit(40, 20, 11);
    const uint16_t c = AddPlayerUnit(40, 20, 12);  // centre row 11
    Select({a, b, c});
    std::vector<int> rows;
    view_.onGroupPlan = [&] {
        if (rows.empty()) {
            for (uint16_t id : {a, b, c})
                rows.push_back(Units[id].Y2);
        }
    };
    rules::MoveGroup(20, GetParam().ty);
    EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(TopAndBottom, GroupEdgeTest,
                         ::testing::Values(EdgeCase{1, {1, 1, 2}}, EdgeCase{40, {39, 40, 40}}),
                         [](const ::testing::TestParamInfo<EdgeCase>& edge) {
                             return "TargetRow" + std::to_string(edge.param.ty);
                         });

TEST_F(GroupMoveTest, ShipsSideBySideTurningOntoADiagonalKeepClearOfEachOthersHulls) {
    // Four battleships in line abreast, ordered away to the north-east: each turns onto the diagonal,
    // and none ends where its hull's corners would lie across another's cells or another's across its.
    for (const auto& [tx, ty] : {std::pair{30, 5}, {30, 35}, {5, 5}}) {
        SCOPED_TRACE(testing::Message() << "target " << tx << "," << ty);
        State.Units = UnitTable{};
        for (auto& column : OverlayGrid)
            column.Fill(0);
        GNOBROD = 0;
        SetMapSize(40, 40);
        std::vector<uint16_t> ships;
        for (int i = 0; i < 4; ++i)
            ships.push_back(AddPlayerUnit(63, 18, 18 + i, 0));
        Select({ships[0], ships[1], ships[2], ships[3]});
        rules::MoveGroup(tx, ty);
        EXPECT_TRUE(MapAndUnitsAgree());
        int diagonal = 0;
        for (int i = 0; i < 4; ++i) {
            const UnitRecord& u = Units[ships[std::size_t(i)]];
            EXPECT_FALSE(u.X == 18 && u.Y == 18 + i) << "unit " << ships[std::size_t(i)] << " stayed";
            diagonal += u.Heading % 2;
        }
        EXPECT_GT(diagonal, 0);
        for (int x = 1; x <= MapWidth; ++x)
            for (int y = 1; y <= MapHeight; ++y)
                EXPECT_FALSE(MapGrid[x][y] >= PlayerUnitBase && OverlayGrid[x][y] != 0)
                    << "a hull's corner under unit " << MapGrid[x][y] << " at " << x << "," << y;
    }
}

TEST_F(GroupMoveTest, ANewContactOrTheEndOfTheMissionStopsTheRest) {
    const uint16_t a = AddPlayerUnit(40, 10, 10);
    const uint16_t b = AddPlayerUnit(40, 5, 10);
    AddEnemyUnit(43, 14, 10);  // hidden, in sight once the first member has moved
    Select({a, b});
    rules::MoveGroup(18, 10);
    EXPECT_EQ(Units[a].Acted, 1);
    EXPECT_EQ(Units[b].Acted, 0);
    EXPECT_EQ(Units[b].X2, 16);  // keeps its destination for a later order
    EXPECT_EQ(GMARKobj, b);      // and is the next unit to take one

    // A member's move that ends the mission stops the group and selects nobody.
    State.Units = UnitTable{};
    GNOBROD = 0;
    EnemyUnitCount = 0;
    SetMapSize(24, 24);
    Objectives[1].Kind = 1;
    AddPort(12, 10, 2, 1);
    const uint16_t c = AddPlayerUnit(40, 10, 10);
    const uint16_t d = AddPlayerUnit(40, 6, 10);
    Select({c, d});
    rules::MoveGroup(10, 10);  // c's place in the formation is the port
    EXPECT_EQ(view_.missionEnded, 1);
    EXPECT_EQ(Units[d].Acted, 0);
    EXPECT_FALSE(rules::OrderGroupMove(3, 3));
}

}  // namespace
}  // namespace rules_test
