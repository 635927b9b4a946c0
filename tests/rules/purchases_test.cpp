// Buying units: the rows for sale, the checks of a purchase in their order with their refusals, the
// icons of a visit, and the list turned into units.
#include "rules/purchases.h"

#include <gtest/gtest.h>

#include "rules/globals_reset.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/random.h"
#include "state/resets.h"
#include "state/unit_types.h"

namespace {

using namespace rules;

class PurchasesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::ResetAllGlobals();
        InitUnitTypes();
        RootPath = GAME_DIR;
        MapWidth = MapHeight = 20;
        InitSeaGrid();
        ProductionPoints = 1000;
    }
    void TearDown() override { rules::ResetAllGlobals(); }
    // One port of the player at (5, 5), with a land cell beside it unless `bare`.
    void OwnPort(bool bare = false) {
        PortList[0].X = 1;
        PortList[1] = PortRecord{5, 5, 1, 1, 0, 1, 0};
        if (!bare) MapGrid[6][5] = ValueLand;
    }
    // `n` live player units of type `t` from slot `first`.
    void LiveUnits(std::uint8_t t, int n, int first = 1) {
        for (int k = first; k < first + n; ++k) {
            UnitRecord& u = Units[static_cast<std::uint16_t>(PlayerUnitBase + k)];
            u.Active = 1;
            u.TIP = t;
        }
        GNOBROD = static_cast<std::uint8_t>(std::max<int>(GNOBROD, first + n - 1));
    }
};

TEST_F(PurchasesTest, ChecksRunInTheirOrderAndEachRefusalHasItsAnswer) {
    struct Case {
        const char* what;
        std::uint8_t type;
        std::int32_t points;  // -1: the type's price exactly
        std::uint8_t restriction;
        int port;  // 0 none, 1 bare port, 2 port with land
        PurchaseResult result;
        std::uint8_t code;
    } cases[] = {
        {"exact price", 40, -1, 0, 0, PurchaseResult::Bought, 0},
        {"one point short", 40, -2, 0, 0, PurchaseResult::Message, 57},
        {"no purchases at all", 23, 1000, 1, 2, PurchaseResult::Message, 251},
        {"too poor comes first", 23, 0, 1, 2, PurchaseResult::Message, 57},
        {"no submarines", 10, 1000, 2, 0, PurchaseResult::Message, 252},
        {"escorts despite no submarines", 23, 1000, 2, 0, PurchaseResult::Bought, 0},
        {"no planes", 80, 1000, 3, 2, PurchaseResult::Message, 253},
        {"no carriers", 70, 1000, 4, 2, PurchaseResult::Message, 254},
        {"no planes in bad weather", 86, 1000, 4, 2, PurchaseResult::Message, 254},
        {"port artillery in bad weather", 100, 1000, 4, 2, PurchaseResult::Bought, 0},
        {"plane without a port", 80, 1000, 0, 0, PurchaseResult::Message, 255},
        {"plane with a port but no land", 80, 1000, 0, 1, PurchaseResult::Message, 250},
        {"radar at a port with land", 108, 1000, 0, 2, PurchaseResult::Bought, 0},
        {"a ship needs no port", 60, 1000, 0, 0, PurchaseResult::Bought, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        CurrentScenario.PurchaseRestriction = c.restriction;
        if (c.port) OwnPort(c.port == 1);
        const int price = UnitTypes[c.type].Price;
        ProductionPoints = c.points == -1 ? price : c.points == -2 ? price - 1 : c.points;
        const std::int32_t before = ProductionPoints;
        PurchaseList list;
        const PurchaseOutcome o = BuyOrReturnUnit(list, c.type, true);
        EXPECT_EQ(o.Result, c.result) << c.what;
        EXPECT_EQ(o.MessageCode, c.code) << c.what;
        const bool bought = c.result == PurchaseResult::Bought;
        EXPECT_EQ(ProductionPoints, bought ? before - price : before) << c.what;
        EXPECT_EQ(list.Pending(), bought ? 1 : 0) << c.what;
    }
}

TEST_F(PurchasesTest, PerTypeLimitsAndFreeSlotsAreCheckedAtBuy) {
    struct Case {
        std::uint8_t type;
        int live;
        PurchaseResult result;
    } cases[] = {{63, 13, PurchaseResult::Bought},
                 {63, 14, PurchaseResult::TypeLimit},
                 {40, 19, PurchaseResult::Bought},
                 {40, 20, PurchaseResult::TypeLimit}};
    for (const Case& c : cases) {
        SetUp();
        LiveUnits(c.type, c.live);
        PurchaseList list;
        EXPECT_EQ(BuyOrReturnUnit(list, c.type, true).Result, c.result) << int(c.type) << " with " << c.live;
    }
    // Thirteen live battleships and one bought this visit make fourteen.
    SetUp();
    LiveUnits(63, 13);
    PurchaseList list;
    EXPECT_EQ(BuyOrReturnUnit(list, 63, true).Result, PurchaseResult::Bought);
    EXPECT_EQ(BuyOrReturnUnit(list, 63, true).Result, PurchaseResult::TypeLimit);

    // Every player slot taken or promised: the unit is refused before its points are paid.
    SetUp();
    for (int i = 0; i < 9; ++i)
        LiveUnits(static_cast<std::uint8_t>(23 + (i % 2) * 3), 9, 1 + 9 * i);
    LiveUnits(40, 7, 82);
    ASSERT_EQ(LivePlayerUnits(1, PlayerSlotCount), 88);
    PurchaseList full;
    EXPECT_EQ(BuyOrReturnUnit(full, 43, true).Result, PurchaseResult::Bought);
    const std::int32_t points = ProductionPoints;
    EXPECT_EQ(BuyOrReturnUnit(full, 43, true).Result, PurchaseResult::NoFreeSlot);
    EXPECT_EQ(ProductionPoints, points);
}

TEST_F(PurchasesTest, IconsFillAndEmptyTheirColumnsAndRefusalsKeepEarlierBuys) {
    PurchaseList list;
    const int cruiserRow = PurchaseTypeRow(50);
    const std::uint16_t group = UnitTypes[50].PictureGroup;
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(BuyOrReturnUnit(list, 50, true).Result, PurchaseResult::Bought);
    ASSERT_EQ(BuyOrReturnUnit(list, 50, false).Result, PurchaseResult::Returned);
    const auto icon = [&](int col) {
        return list.Icons[static_cast<std::size_t>(col)][static_cast<std::size_t>(cruiserRow)];
    };
    EXPECT_EQ(icon(1), (group + 1) * 8);  // rear half on the left
    EXPECT_EQ(icon(2), group * 8);
    EXPECT_EQ(icon(3), (group + 1) * 8);
    EXPECT_EQ(icon(4), group * 8);
    EXPECT_EQ(icon(5), kNoIcon);
    EXPECT_EQ(icon(6), kNoIcon);
    EXPECT_EQ(list.Counts[static_cast<std::size_t>(cruiserRow)], 2);
    OwnPort();
    ASSERT_EQ(BuyOrReturnUnit(list, 108, true).Result, PurchaseResult::Bought);
    EXPECT_EQ(list.Icons[1][static_cast<std::size_t>(PurchaseTypeRow(108))],
              UnitTypes[108].PictureGroup * 8 + 6);

    // A refusal in the middle of a visit takes nothing back.
    CurrentScenario.PurchaseRestriction = 2;
    const std::int32_t points = ProductionPoints;
    EXPECT_EQ(BuyOrReturnUnit(list, 13, true).MessageCode, 252);
    EXPECT_EQ(list.Pending(), 3);
    EXPECT_EQ(ProductionPoints, points);
    // A row with nothing bought this visit gives nothing back.
    EXPECT_EQ(BuyOrReturnUnit(list, 40, false).Result, PurchaseResult::Nothing);
    EXPECT_EQ(ProductionPoints, points);
}

TEST_F(PurchasesTest, TheListBecomesUnitsAtTheFirstFreeSlots) {
    OwnPort();
    LiveUnits(23, 1, 1);
    LiveUnits(23, 1, 3);
    PurchaseList list;
    ASSERT_EQ(BuyOrReturnUnit(list, 80, true).Result, PurchaseResult::Bought);
    ASSERT_EQ(BuyOrReturnUnit(list, 100, true).Result, PurchaseResult::Bought);
    EXPECT_EQ(CreatePurchasedUnits(list), 0);
    EXPECT_EQ(Units[60002].TIP, 80);
    EXPECT_EQ(Units[60004].TIP, 100);
    EXPECT_TRUE(Units[60002].Active);
    EXPECT_EQ(GNOBROD, 4);
    EXPECT_EQ(GNOAVION, 1);
    EXPECT_TRUE(DeploymentActive);

    // A visit that bought nothing changes nothing: the aircraft and the artillery still wait.
    EXPECT_EQ(CreatePurchasedUnits(PurchaseList{}), 0);
    EXPECT_TRUE(DeploymentActive);
    EXPECT_EQ(GNOBROD, 4);
    // Nor does one that bought only ships.
    PurchaseList ships;
    ASSERT_EQ(BuyOrReturnUnit(ships, 23, true).Result, PurchaseResult::Bought);
    CreatePurchasedUnits(ships);  // the ship itself may find no place on this small sea
    EXPECT_TRUE(DeploymentActive);
    // Once both are placed, the next visit ends the deployment.
    Units[60002].X = Units[60004].X = 6;
    Units[60002].Y = Units[60004].Y = 5;
    EXPECT_EQ(CreatePurchasedUnits(PurchaseList{}), 0);
    EXPECT_FALSE(DeploymentActive);
}

TEST_F(PurchasesTest, FinishingNeedsAUnitUnlessNothingCanBeBought) {
    PurchaseList list;
    EXPECT_FALSE(MayFinishPurchase(list));
    CurrentScenario.PurchaseRestriction = 1;
    EXPECT_TRUE(MayFinishPurchase(list));  // a mission that sells nothing does not trap the player
    CurrentScenario.PurchaseRestriction = 0;
    ProductionPoints = 0;
    EXPECT_TRUE(MayFinishPurchase(list));
    ProductionPoints = 1000;
    LiveUnits(40, 1, 60);  // a live unit beyond slot 50 counts too
    EXPECT_TRUE(MayFinishPurchase(list));
}

TEST(PurchaseRows, RowsAndTypesAreInverseAndSilhouettesFollowTheTable) {
    for (int r = 1; r <= PurchaseRowCount; ++r)
        EXPECT_EQ(PurchaseTypeRow(PurchaseRowType(r)), r) << r;
    EXPECT_EQ(PurchaseRowType(0), 0);
    EXPECT_EQ(PurchaseRowType(48), 0);
    for (const std::uint8_t transporter : {std::uint8_t{2}, std::uint8_t{3}, std::uint8_t{6}})
        EXPECT_EQ(PurchaseTypeRow(transporter), 0);
    EXPECT_EQ(PurchaseRowType(1), 23);
    EXPECT_EQ(PurchaseRowType(35), 71);
    EXPECT_EQ(PurchaseRowType(47), 109);
    struct Case {
        std::uint8_t type;
        int picture;
    } cases[] = {{76, 0}, {109, 41}, {2, 23}, {90, 23}, {51, 28}, {11, -1}, {0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(UnitSilhouetteIndex(c.type), c.picture) << int(c.type);
}

}  // namespace
