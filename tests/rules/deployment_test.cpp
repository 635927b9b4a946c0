// Bought aircraft and port artillery waiting for the player to place them: the list, the placement,
// its refusal, and the way out when no cell can take them.
#include "rules/deployment.h"

#include "rules_fixture.h"
#include "support/battle_setup.h"

namespace rules_test {
namespace {

// The fixture lays out a small map with a port and lets tests put units in the waiting list
// without the shop. A test buys units, calls NumberDeployList to give them rows, picks a row with
// ChooseDeployUnit and sets the unit down with PlaceDeployUnit, or gives it back for its price.
// The rules work on global state, so results are read from Units, MapGrid and DeploymentActive as
// well as from return values.
class DeploymentTest : public RulesTest {
  protected:
    DeploymentTest() {
        SetMapSize(30, 30);
        GVREME = 1;
        AddLand(20, 5, 26, 12);
        AddPort(20, 8, 1, 1);
        AddPlayerUnit(40, 5, 5);
    }
    uint16_t Buy(int type) {
        // Counted up before the id is formed, so units bought one after another get neighbouring
        // slots in buying order.
        GNOBROD = static_cast<uint8_t>(GNOBROD + 1);
        const auto id = static_cast<uint16_t>(PlayerUnitBase + GNOBROD);
        // Position 0, 0 stands for a unit that is not on the map yet; a refused placement leaves
        // it there.
        battle_setup::PutUnit(id, type, 0, 0);
        DeploymentActive = 1;
        return id;
    }
};

TEST_F(DeploymentTest, WaitingUnitsAreListedInSlotOrderAndPlacedOneByOne) {
    const uint16_t f1 = Buy(80), f2 = Buy(81), f3 = Buy(86), gun = Buy(100);
    EXPECT_EQ(rules::NumberDeployList(), 4);
    EXPECT_EQ(DeployRowsLeft, 4);
    const uint16_t listed[] = {f1, f2, f3, gun};
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(rules::DeployListUnit(row), listed[row - 1]);
    EXPECT_EQ(rules::DeployListUnit(5), 0) << "a click below the last row does nothing";

    ASSERT_TRUE(rules::ChooseDeployUnit(2));
    EXPECT_EQ(DeployUnit, f2);
    // A refusal keeps the chosen unit: the next call places f2 without choosing the row again.
    rules::PlacementResult r = rules::PlaceDeployUnit(5, 20);  // open sea, far from the port
    EXPECT_EQ(r.result, rules::Placement::Refused);
    EXPECT_EQ(view_.messages.back(), 54);
    EXPECT_EQ(Units[f2].X, 0);
    r = rules::PlaceDeployUnit(21, 8);
    EXPECT_EQ(r.result, rules::Placement::Placed);
    EXPECT_EQ(r.row, 2);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(MapGrid[21][8], f2);
    EXPECT_EQ(Units[f2].Acted, 0) << "an aircraft may act in the turn it is placed";
    EXPECT_FALSE(rules::ChooseDeployUnit(2)) << "a placed row cannot be chosen again";
    EXPECT_EQ(rules::NumberDeployList(), 4) << "a repaint keeps the rows and their numbers";
    // The row number is kept in the unit's Y2, so f3 still holds 3 after row 2 was placed and the
    // list numbered again.
    EXPECT_EQ(Units[f3].Y2, 3);

    rules::ChooseDeployUnit(4);
    r = rules::PlaceDeployUnit(22, 9);
    EXPECT_EQ(Units[gun].Acted, 1) << "port artillery set up this turn waits for the next";
    rules::ChooseDeployUnit(1);
    rules::PlaceDeployUnit(22, 10);
    rules::ChooseDeployUnit(3);
    r = rules::PlaceDeployUnit(23, 10);
    // The rows were placed in the order 2, 4, 1, 3; finished turns true with the last waiting
    // unit, whichever row it has.
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(DeploymentActive, 0);
    EXPECT_TRUE(view_.hqEnabled);
    EXPECT_EQ(Units[f1].Variant, 0);
}

TEST_F(DeploymentTest, EveryOneOfManyWaitingUnitsCanBeReached) {
    std::vector<uint16_t> bought;
    bought.reserve(20);
    for (int k = 0; k < 20; ++k)
        bought.push_back(Buy(80));
    ASSERT_EQ(rules::NumberDeployList(), 20);
    ASSERT_TRUE(rules::ChooseDeployUnit(20));
    EXPECT_EQ(DeployUnit, bought.back());
}

TEST_F(DeploymentTest, AUnitWithNowhereToStandGoesBackForItsPrice) {
    const uint16_t f1 = Buy(80), gun = Buy(100);
    rules::NumberDeployList();
    // The port falls: no own port is left to place near.
    PortList[1].Owner = 2;
    ProductionPoints = 10;
    EXPECT_EQ(rules::ReturnUnplaceableUnits(), 2);
    // Both units bring back their full price, added to the 10 points already there.
    EXPECT_EQ(ProductionPoints, 10 + UnitTypes[80].Price + UnitTypes[100].Price);
    EXPECT_EQ(Units[f1].Active, 0);
    EXPECT_EQ(Units[gun].Active, 0);
    EXPECT_EQ(DeploymentActive, 0) << "the battle goes on";
}

TEST_F(DeploymentTest, OneUnitCanBeReturnedByHandAndTheRestStillPlaced) {
    const uint16_t f1 = Buy(80), f2 = Buy(81);
    rules::NumberDeployList();
    EXPECT_EQ(rules::ReturnUnplaceableUnits(), 0) << "a site exists: nothing goes back by itself";
    ProductionPoints = 0;
    EXPECT_TRUE(rules::ReturnWaitingUnit(f1));
    EXPECT_EQ(ProductionPoints, UnitTypes[80].Price);
    // One unit is still waiting, so deployment has to stay active.
    EXPECT_EQ(DeploymentActive, 1);
    // The second unit keeps row 2 after the first is returned; rows do not move up. Placing it
    // ends the deployment, as the returned unit no longer counts as waiting.
    ASSERT_TRUE(rules::ChooseDeployUnit(2));
    EXPECT_TRUE(rules::PlaceDeployUnit(21, 8).finished);
    EXPECT_EQ(Units[f2].X, 21);
}

}  // namespace
}  // namespace rules_test
