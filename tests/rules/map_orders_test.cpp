// The map clicks' rules: which cells select a unit, which units a rubber band groups, the start of a
// battle, and an order that an error leaves half-way.
#include "rules/map_orders.h"

#include <stdexcept>

#include "rules/commands.h"
#include "rules/overlays.h"
#include "rules_fixture.h"
#include "support/battle_setup.h"

namespace rules_test {
namespace {

// The tests place units on a 30 by 30 map, call the click and group functions, and read the
// outcome from globals: GMARKobj for the selected unit, GroupSelection with its count in slot 0
// and ids from slot 1, GroupMode and OrderMode. Where an order follows, callbacks on view_ play
// the part of the player who is asked for a shot. Two tests throw from such a callback to check
// that a broken order puts the shared state back and that the next click is accepted.
class MapOrdersTest : public RulesTest {
  protected:
    MapOrdersTest() {
        SetMapSize(30, 30);
        // Turn 1 stands for a battle already under way; the battle start tests set their own turn.
        GVREME = 1;
    }
    // A hostile object: an id of the player's band that the player never commands.
    uint16_t AddHostileObject(int x, int y) {
        battle_setup::PutUnit(60091, 40, x, y).VID = 1;
        return 60091;
    }
};

struct SelectCase {
    const char* what;
    int x, y;
    bool selects;
    uint16_t expected;  // GMARKobj afterwards when it selects
};

TEST_F(MapOrdersTest, ALeftClickSelectsOnlyTheMainOrSecondCellOfAnOwnUnit) {
    const uint16_t ship = AddPlayerUnit(40, 5, 5);
    const uint16_t cruiser = AddPlayerUnit(53, 10, 10);  // heading east: second cell at 9,10
    AddEnemyUnit(40, 15, 15, 0, true);
    AddHostileObject(20, 20);
    const SelectCase cases[] = {
        {"own ship", 5, 5, true, ship},
        {"cruiser's second cell", 9, 10, true, cruiser},
        {"cruiser's head", 10, 10, true, cruiser},
        {"computer ship", 15, 15, false, 0},
        {"hostile object", 20, 20, false, 0},
        {"open sea", 2, 25, false, 0},
        {"off the map", 31, 5, false, 0},
    };
    for (const SelectCase& c : cases) {
        // Clearing the selection for each case means a refused click has to leave 0 behind, not
        // the ship chosen by the case before.
        GMARKobj = 0;
        EXPECT_EQ(rules::SelectClickedUnit(c.x, c.y), c.selects) << c.what;
        EXPECT_EQ(GMARKobj, c.expected) << c.what;
        if (c.selects) {
            EXPECT_EQ(Units[c.expected].Selected, 1) << c.what;
        }
    }
    EXPECT_EQ(Units[60091].Selected, 0);
}

TEST_F(MapOrdersTest, NoSelectionWhileFireModeWaitsOrUnitsAreDeployed) {
    const uint16_t a = AddPlayerUnit(40, 5, 5);
    const uint16_t b = AddPlayerUnit(40, 7, 7);
    GMARKobj = a;
    OrderMode = 2;
    EXPECT_FALSE(rules::SelectClickedUnit(7, 7));
    EXPECT_FALSE(rules::BeginRubberBand());
    // Both ships stand inside this band, so the 0 comes from the waiting fire mode and not from an
    // empty area.
    EXPECT_EQ(rules::FormGroupFromCells(1, 1, 18, 18), 0);
    // The order mode goes back to normal first, so that deployment alone explains the next
    // refusal.
    OrderMode = 1;
    DeploymentActive = 1;
    EXPECT_FALSE(rules::SelectClickedUnit(7, 7));
    DeploymentActive = 0;
    EXPECT_TRUE(rules::SelectClickedUnit(7, 7));
    EXPECT_EQ(GMARKobj, b);
}

TEST_F(MapOrdersTest, SelectingAUnitDissolvesTheGroup) {
    const uint16_t a = AddPlayerUnit(40, 5, 5);
    const uint16_t b = AddPlayerUnit(40, 6, 5);
    const uint16_t c = AddPlayerUnit(40, 12, 12);
    ASSERT_EQ(rules::FormGroupFromCells(4, 4, 7, 6), 2);
    EXPECT_EQ(GroupMode, 1);
    EXPECT_TRUE(rules::SelectClickedUnit(12, 12));
    EXPECT_EQ(GroupSelection[0], 0);
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(Units[a].Selected, 0);
    EXPECT_EQ(Units[b].Selected, 0);
    EXPECT_EQ(GMARKobj, c);
}

// Seven units stand in or near the band and two qualify. Each of the others fails for one reason:
// it has acted, is a plane, is a hostile object, belongs to the computer, or stands past column
// 18.
TEST_F(MapOrdersTest, TheRubberBandGroupsOwnShipsThatMayStillAct) {
    const uint16_t a = AddPlayerUnit(40, 3, 3);
    const uint16_t acted = AddPlayerUnit(40, 4, 3);
    Units[acted].Acted = 1;
    const uint16_t plane = AddPlayerUnit(80, 5, 3);
    const uint16_t b = AddPlayerUnit(40, 3, 4);
    AddHostileObject(4, 4);
    AddEnemyUnit(40, 5, 4, 0, true);
    const uint16_t outside = AddPlayerUnit(40, 20, 3);  // past the view's last column 18
    // Corners in either order; the far one beyond the view.
    EXPECT_EQ(rules::FormGroupFromCells(25, 4, 3, 3), 2);
    EXPECT_EQ(GroupSelection[1], a);  // row by row from the top, left to right
    EXPECT_EQ(GroupSelection[2], b);
    for (uint16_t id : {acted, plane, outside, uint16_t{60091}})
        EXPECT_EQ(Units[id].Selected, 0) << id;
    EXPECT_TRUE(view_.Has("groups"));
}

TEST_F(MapOrdersTest, AGroupHoldsAtMostFortyNineShips) {
    SetMapSize(30, 30);
    // Fifty ships fill columns 1 to 10 of rows 1 to 5. The last, k = 49, stands at 10,5 and is
    // read last, so it is the one left out at the limit of 49.
    for (int k = 0; k < 50; ++k)
        AddPlayerUnit(40, 1 + k % 10, 1 + k / 10);
    EXPECT_EQ(rules::FormGroupFromCells(1, 1, 10, 5), 49);
    EXPECT_EQ(GroupSelection[0], 49);
    EXPECT_EQ(Units[60050].Selected, 0);
}

TEST_F(MapOrdersTest, AnEmptyBandClearsTheMarksAndSelectsTheNextUnit) {
    const uint16_t a = AddPlayerUnit(40, 5, 5);
    Units[a].Selected = 1;
    // The band covers a single empty cell away from the ship, so no group forms and the choice of
    // the next unit falls on the one ship there is.
    EXPECT_EQ(rules::FormGroupFromCells(12, 12, 12, 12), 0);
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GMARKobj, a);
    EXPECT_EQ(Units[a].Selected, 1) << "selected again as the next unit";
}

TEST_F(MapOrdersTest, TheBattleStartSetsTheSightMasksAndRunsOnce) {
    const uint16_t a = AddPlayerUnit(40, 5, 5);
    GVREME = 0;
    // The masks are emptied so that the nonzero entry checked below has to come from StartBattle.
    Types.RadarMasks = RadarMaskTable{};
    OrderMode = 2;
    rules::StartBattle();
    EXPECT_EQ(GVREME, 1);
    EXPECT_EQ(OrderMode, 1);
    EXPECT_EQ(GMARKobj, a);
    EXPECT_NE(RadarMasks[Units[a].RadarRange][1][0], 0) << "no unit would see without the masks";
    rules::StartBattle();
    EXPECT_EQ(GVREME, 1) << "a second activation in the same turn starts nothing";
}

TEST_F(MapOrdersTest, ALoadedBattleGetsItsCornerPiecesBackBeforeTheFirstMove) {
    const uint16_t cruiser = AddPlayerUnit(53, 10, 10, 1);
    const uint16_t other = AddEnemyUnit(53, 20, 20, 3);
    for (auto& column : OverlayGrid)
        column.Fill(0);  // a saved game holds none
    GVREME = 4;
    NeedBattleInit = 1;
    rules::StartBattle();
    EXPECT_EQ(NeedBattleInit, 0);
    EXPECT_EQ(GVREME, 5);
    // The whole map is counted, so a total of 4 also rules out stray pieces away from the two
    // cruisers.
    int pieces = 0;
    for (int x = 1; x <= 30; ++x) {
        for (int y = 1; y <= 30; ++y)
            pieces += OverlayGrid[x][y] != 0 ? 1 : 0;
    }
    EXPECT_EQ(pieces, 4) << "two corner cells for each of " << cruiser << " and " << other;
}

TEST_F(MapOrdersTest, AnOrderThatFailsHalfWayLeavesABattleThatTakesOrders) {
    const uint16_t a = AddPlayerUnit(40, 5, 5);
    const uint16_t b = AddPlayerUnit(40, 8, 8);
    AddPlayerUnit(40, 15, 15);         // still to act, so the turn goes on
    AddEnemyUnit(40, 7, 5, 0, false);  // seen after the move: fire mode
    rules::SelectClickedUnit(5, 5);
    ASSERT_EQ(GMARKobj, a);
    view_.onAwaitShot = [&](uint16_t) -> rules::ShotWait {
        EXPECT_EQ(OrderMode, 2);
        EXPECT_FALSE(rules::SelectClickedUnit(8, 8)) << "no other order while fire mode waits";
        EXPECT_FALSE(rules::OrderStand());
        throw std::runtime_error("picture missing");
    };
    EXPECT_THROW(rules::OrderMove(6, 5), std::runtime_error);
    // The error reaches the caller, but the order mode, the computer's turn flag and the fire
    // observer must be put back on the way. With the mode still at 2, later clicks and orders
    // would be refused, as they were inside the callback.
    EXPECT_EQ(OrderMode, 1);
    EXPECT_EQ(EnemyTurnActive, 0);
    EXPECT_EQ(rules::Session().fireObserver, 0);
    EXPECT_TRUE(view_.hqEnabled);
    // The throwing callback is replaced so that a shot offered during the next order is simply
    // declined.
    view_.onAwaitShot = [](uint16_t) { return rules::ShotWait::Declined; };
    EXPECT_TRUE(rules::SelectClickedUnit(8, 8)) << "the game goes on";
    EXPECT_TRUE(rules::OrderStand());
    EXPECT_EQ(Units[b].Acted, 1);
}

TEST_F(MapOrdersTest, FireModeWaitsOnlyForAShotTheFireClickCanGive) {
    // A known computer cruiser whose head lies beyond the destroyer's sight and whose second cell lies
    // next to it: the click on the second cell must fire.
    const uint16_t destroyer = AddPlayerUnit(40, 10, 10);
    // This ship has still to act, which keeps the turn from ending when the destroyer stands.
    AddPlayerUnit(40, 25, 25);
    // The head is two columns from the destroyer at 10,10, and the second cell at 11,10 is one
    // column away.
    const uint16_t cruiser = AddEnemyUnit(53, 12, 10, 0, true);
    Units[cruiser + TailIdOffset].VID = 0;  // its second cell's record lags behind
    rules::SelectClickedUnit(10, 10);
    int shots = 0;
    view_.onAwaitShot = [&](uint16_t) {
        EXPECT_TRUE(rules::FireOrder(static_cast<uint16_t>(cruiser + TailIdOffset))) << "the second cell";
        ++shots;
        return rules::ShotWait::Fired;
    };
    EXPECT_TRUE(rules::OrderStand());
    EXPECT_GE(shots, 1);
    // The shot named the second cell's id, yet the damage has to show in the ship's main record.
    EXPECT_LT(Units[cruiser].oklop, UnitTypes[53].Armor);

    // Out of sight altogether: no wait at all.
    view_.awaitCount = 0;
    const uint16_t far = AddPlayerUnit(40, 5, 20);
    AddEnemyUnit(53, 9, 20, 0, true);  // head 4 cells away, second cell 3 away
    rules::SelectClickedUnit(5, 20);
    ASSERT_EQ(GMARKobj, far);
    // A wait here throws, so a wrong offer of a shot breaks the order at once.
    view_.onAwaitShot = [](uint16_t) -> rules::ShotWait { throw std::logic_error("waited for a shot"); };
    EXPECT_TRUE(rules::OrderStand());
    EXPECT_EQ(view_.awaitCount, 0);
    (void)destroyer;
}

TEST_F(MapOrdersTest, AGroupMoveThatFailsHalfWayIsDissolved) {
    const uint16_t a = AddPlayerUnit(40, 5, 5);
    const uint16_t b = AddPlayerUnit(40, 6, 5);
    ASSERT_EQ(rules::FormGroupFromCells(5, 5, 6, 5), 2);
    // This counts calls of the plan callback, not ships moved: the first passes and the second
    // throws, so the error strikes when the group order is already in progress.
    int moves = 0;
    view_.onGroupPlan = [&] {
        if (++moves == 2) throw std::runtime_error("drawing failed");
    };
    EXPECT_THROW(rules::OrderGroupMove(10, 10), std::runtime_error);
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GroupSelection[0], 0);
    EXPECT_EQ(Units[a].Selected + Units[b].Selected, 0);
    // An accepted click shows that no leftover group or mode blocks the next selection.
    EXPECT_TRUE(rules::SelectClickedUnit(5, 5));
}

}  // namespace
}  // namespace rules_test
