#include "rules/enemy_groups.h"

#include <gtest/gtest.h>

#include "rules/globals_reset.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/resets.h"

namespace {

class EnemyGroupsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::ResetAllGlobals();
        ResetGameState();
        // Edge zones: side group 2 enters by zones 2 and 4; the last such zone wins.
        const std::uint8_t sideGroups[] = {1, 2, 3, 2};
        for (int z = 1; z <= 4; ++z)
            Zones[z].SideGroup = sideGroups[z - 1];
        EnemyNation = 8;  // Italy enters with side group 2
    }
    void TearDown() override { rules::ResetAllGlobals(); }

    static void Unit(std::uint8_t type, std::uint8_t group, std::uint8_t active = 1) {
        UnitRecord& u = Units[EnemyUnitBase + ++EnemyUnitCount];
        u.TIP = type;
        u.GRUPA = group;
        u.Active = active;
    }
};

TEST_F(EnemyGroupsTest, UnitsJoinTheirBasesGroupAtTheComputersEdgeZone) {
    Unit(53, 1);
    Unit(53, 1);
    Unit(46, 1);
    Unit(10, 3);
    Unit(100, 3);    // port artillery joins no group
    Unit(10, 3, 0);  // a destroyed ship still counts (after a load it is in the file)
    rules::BuildEnemyGroups();
    const EnemyGroupRecord& g1 = EnemyGroups[1];
    EXPECT_EQ(g1.ShipCount, 3);
    EXPECT_EQ(g1.Ships[1], 60201);
    EXPECT_EQ(g1.Ships[3], 60203);
    EXPECT_EQ(g1.Ships[4], 0);
    EXPECT_EQ(g1.Zone, 4);
    EXPECT_EQ(g1.PreviousZone, 4);
    const EnemyGroupRecord& g3 = EnemyGroups[3];
    EXPECT_EQ(g3.ShipCount, 2);
    EXPECT_EQ(g3.Ships[1], 60204);
    EXPECT_EQ(g3.Ships[2], 60206);
    EXPECT_EQ(EnemyGroups[2].ShipCount, 0) << "an empty base forms no group";
}

TEST_F(EnemyGroupsTest, UnitsWithoutABaseAndFullGroupsWriteNothingOutsideTheGroupTable) {
    Unit(40, 0);  // a unit with no base
    for (int i = 0; i < 5; ++i)
        Unit(40, 2);
    rules::BuildEnemyGroups();
    EXPECT_EQ(EnemyGroups[2].Ships[4], 60205);
    EXPECT_EQ(EnemyGroups[2].ShipCount, 5);
}

TEST_F(EnemyGroupsTest, TheHookFormsTheGroups) {
    Unit(40, 1);
    rules::InstallEnemyGroupsHook();
    Hooks.BuildEnemyGroups();
    EXPECT_EQ(EnemyGroups[1].Ships[1], 60201);
}

}  // namespace
