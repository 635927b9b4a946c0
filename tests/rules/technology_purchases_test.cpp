// Buying technology: the checks in their order, each refusal changing nothing, and a purchase paying,
// raising the class's level and making its live units over.
#include "rules/technology_purchases.h"

#include <gtest/gtest.h>

#include "rules/globals_reset.h"
#include "state/game_state.h"
#include "state/tech_levels.h"
#include "state/unit_types.h"

namespace {

using namespace rules;

class TechnologyPurchaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::ResetAllGlobals();
        InitUnitTypes();
        FillTechnologyTable();
        OrderMode = 1;
        ProductionPoints = 1000;
        // Two live destroyers (group 4) and a cruiser (group 5) of the player.
        for (int k = 1; k <= 3; ++k) {
            UnitRecord& u = Units[static_cast<std::uint16_t>(PlayerUnitBase + k)];
            u.Active = 1;
            u.TIP = k < 3 ? 40 : 50;
            ApplyTechToUnit(static_cast<std::uint16_t>(PlayerUnitBase + k), 0);
        }
        GNOBROD = 3;
    }
    void TearDown() override { rules::ResetAllGlobals(); }
    static TechnologyRecord Offer(std::uint8_t group, std::uint8_t kind, std::uint8_t mark) {
        for (int i = 1; i <= TechnologyRowsOffered; ++i) {
            const TechnologyRecord& t = TechnologyTable[i];
            if (t.Group == group && t.Kind == kind && t.Mark == mark) return t;
        }
        ADD_FAILURE() << "no offer " << int(group) << "/" << int(kind) << "/" << int(mark);
        return {};
    }
};

TEST_F(TechnologyPurchaseTest, EachRefusalComesInItsOrderAndChangesNothing) {
    const struct {
        const char* what;
        std::uint8_t levelBefore;  // the destroyers' armour level
        std::int32_t points;       // -1: one point short of the price
        std::uint8_t restriction;
        bool fireMode;
        std::uint8_t mark;
        TechRefusal refusal;
    } cases[] = {
        {"fire mode comes first", 1, 1000, 12, true, 1, TechRefusal::FireMode},
        {"a mark already reached", 1, 1000, 0, false, 1, TechRefusal::AlreadyHave},
        {"a mark beyond the next", 0, 1000, 0, false, 2, TechRefusal::PreviousNeeded},
        {"one point short", 0, -1, 12, false, 1, TechRefusal::NotEnoughPoints},
        {"restriction 12", 0, 1000, 12, false, 1, TechRefusal::Restricted},
        {"restriction 14", 0, 1000, 14, false, 1, TechRefusal::Restricted},
        {"restriction 11", 0, 1000, 11, false, 1, TechRefusal::RestrictedSilently},
        {"restriction 15", 0, 1000, 15, false, 1, TechRefusal::RestrictedSilently},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetTechLevel(1, 4, 1, c.levelBefore);
        const TechnologyRecord offer = Offer(4, 1, c.mark);
        ProductionPoints = c.points == -1 ? offer.Price - 1 : c.points;
        CurrentScenario.PurchaseRestriction = c.restriction;
        OrderMode = c.fireMode ? 2 : 1;
        const std::int32_t points = ProductionPoints;
        const std::uint8_t armour = Units[60001].oklop;
        EXPECT_EQ(CheckTechnologyPurchase(offer), c.refusal);
        EXPECT_EQ(BuyTechnology(offer), c.refusal);
        EXPECT_EQ(ProductionPoints, points);
        EXPECT_EQ(TechLevels[1][4][1], c.levelBefore);
        EXPECT_EQ(Units[60001].oklop, armour);
    }
}

TEST_F(TechnologyPurchaseTest, APurchasePaysRaisesTheLevelAndMakesTheClassOver) {
    const TechnologyRecord armour = Offer(4, 1, 1);
    const std::uint8_t destroyerArmour = Units[60001].oklop;
    const std::uint8_t cruiserArmour = Units[60003].oklop;
    EXPECT_EQ(PlayerTechState(armour), TechState::Available);
    ASSERT_EQ(BuyTechnology(armour), TechRefusal::None);
    EXPECT_EQ(ProductionPoints, 1000 - armour.Price);
    EXPECT_EQ(TechLevels[1][4][1], 1);
    EXPECT_EQ(PlayerTechState(armour), TechState::Achieved);
    EXPECT_EQ(PlayerTechState(Offer(4, 1, 2)), TechState::Available);
    // A bought armour mark adds one point to each live unit of the class, and to no other.
    EXPECT_EQ(Units[60001].oklop, destroyerArmour + 1);
    EXPECT_EQ(Units[60002].oklop, destroyerArmour + 1);
    EXPECT_EQ(Units[60003].oklop, cruiserArmour);

    // Fire goes onto the units' fire at once; the price can take the points to exactly 0.
    const TechnologyRecord fire = Offer(4, 2, 1);
    ProductionPoints = fire.Price;
    const std::uint8_t destroyerFire = Units[60001].PALJBA;
    ASSERT_EQ(BuyTechnology(fire), TechRefusal::None);
    EXPECT_EQ(ProductionPoints, 0);
    EXPECT_EQ(Units[60001].PALJBA, destroyerFire + 1);
}

}  // namespace
