/*
 * Checks how technology levels are stored and how they reach units. A level is kept per side, unit
 * group and kind, TypeGroupRange ties a unit type to its group, and ApplyTechToGroup carries the
 * levels into the records of that side's units. Purchase mode adds to a unit's present armour,
 * while mode 0 rebuilds its values from the type.
 */
#include "state/tech_levels.h"

#include "state/unit_types.h"
#include "test_support.h"

namespace {
// Shots start at 0 rather than at the type's fire value, so that a refill shows up in the checks.
// The map is not touched.
void MakeUnit(std::uint16_t id, std::uint8_t type) {
    UnitRecord& u = Units[id];
    u.TIP = type;
    u.Active = 1;
    u.oklop = UnitTypes[type].Armor;
    u.PALJBA = 0;
    u.Speed = UnitTypes[type].Speed;
    u.RadarRange = UnitTypes[type].RadarRange;
}
}  // namespace

TEST(TypeGroupRange, MapsTypesToGroupsAndBack) {
    // With 1 as second argument the first is a type and the answer is its group, followed by 0;
    // with 0 the first is a group and the answer is its first and last type.
    EXPECT_EQ(TypeGroupRange(30, 1), (std::pair<std::int32_t, std::int32_t>{2, 0}));
    EXPECT_EQ(TypeGroupRange(0, 1), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    EXPECT_EQ(TypeGroupRange(109, 1), (std::pair<std::int32_t, std::int32_t>{12, 0}));
    EXPECT_EQ(TypeGroupRange(35, 1), std::nullopt);
    EXPECT_EQ(TypeGroupRange(110, 1), std::nullopt);
    EXPECT_EQ(TypeGroupRange(11, 0), (std::pair<std::int32_t, std::int32_t>{100, 106}));
    EXPECT_EQ(TypeGroupRange(2, 0), (std::pair<std::int32_t, std::int32_t>{20, 30}));
    EXPECT_EQ(TypeGroupRange(3, 0), std::nullopt);
    EXPECT_EQ(TypeGroupRange(10, 0), std::nullopt);
}

TEST_F(StateTest, TechLevelsAreKeptPerSideGroupAndKind) {
    SetTechLevel(1, 5, 2, 3);
    SetTechLevel(2, 5, 2, 1);
    SetTechLevel(1, 5, 6, 9);  // no sixth kind: stores nothing
    EXPECT_EQ(GetTechLevel(1, 52, 2), 3);
    EXPECT_EQ(GetTechLevel(2, 52, 2), 1);
    EXPECT_EQ(GetTechLevel(1, 52, 6), 0);
    EXPECT_EQ(GetTechLevel(1, 35, 2), 0) << "a type without a group";
    EXPECT_THROW(SetTechLevel(1, 13, 1, 1), RangeError);
    EXPECT_THROW(GetTechLevel(3, 52, 1), RangeError);
    ClearTechLevels();
    EXPECT_EQ(GetTechLevel(1, 52, 2), 0);
}

TEST_F(StateTest, BuyingArmourAddsOnePointOnceAndRefillsShots) {
    InitUnitTypes();
    GNOBROD = 3;
    MakeUnit(60001, 43);  // destroyer, armour 5, damaged to 2 below
    MakeUnit(60002, 46);  // destroyer
    MakeUnit(60003, 63);  // battleship: another group
    Units[60001].oklop = 2;
    Units[60005].TIP = 43;  // beyond GNOBROD: not visited
    Units[60005].Active = 1;

    SetTechLevel(1, 4, 1, 1);
    ApplyTechToGroup(1, 4, 1, 1, TechPurchaseMode);
    // 2 + 1, where a rebuild from the type would give 5 + 1 = 6.
    EXPECT_EQ(Units[60001].oklop, 3) << "the damage stays";
    EXPECT_EQ(Units[60002].oklop, 7);
    EXPECT_EQ(Units[60001].PALJBA, 2);
    EXPECT_EQ(Units[60001].TechArmor, 1);
    EXPECT_EQ(Units[60003].oklop, 10);
    EXPECT_EQ(Units[60005].oklop, 0);

    ApplyTechToGroup(1, 4, 1, 1, TechPurchaseMode);
    EXPECT_EQ(Units[60001].oklop, 3) << "the same level again adds nothing";

    SetTechLevel(1, 4, 1, 3);  // a jump of two levels still adds one point
    ApplyTechToGroup(1, 4, 1, 3, TechPurchaseMode);
    EXPECT_EQ(Units[60001].oklop, 4);
}

TEST_F(StateTest, StartingTechnologySetsEveryValueFromTheType) {
    InitUnitTypes();
    EnemyUnitCount = 2;
    MakeUnit(60201, 56);  // heavy cruiser: armour 8, fire 4, speed 3, radar 2
    MakeUnit(60202, 50);
    // Damage tells the two modes apart: a rebuild gives 8 + 2 = 10, while adding to the present
    // value could give no more than 3.
    Units[60201].oklop = 1;
    Units[60202].Active = 0;  // destroyed: untouched
    Units[60202].oklop = 0;
    SetTechLevel(2, 5, 1, 2);
    SetTechLevel(2, 5, 2, 1);
    SetTechLevel(2, 5, 3, 1);
    SetTechLevel(2, 5, 4, 2);
    SetTechLevel(2, 5, 5, 4);
    // Kind 1 is the one passed, yet the other stored kinds take effect too: fire 4 + 1, speed 3 +
    // 1, radar 2 + 2.
    ApplyTechToGroup(2, 5, 1, 2, 0);
    const UnitRecord& u = Units[60201];
    EXPECT_EQ(u.oklop, 10) << "repaired to the type's armour + 2";
    EXPECT_EQ(u.PALJBA, 5);
    EXPECT_EQ(u.Speed, 4);
    EXPECT_EQ(u.RadarRange, 4);
    EXPECT_EQ(u.Energy, 4);
    EXPECT_EQ(u.TechRange, 4);
    EXPECT_EQ(Units[60202].oklop, 0);

    // Armour level 0 leaves the armour alone in either mode.
    ClearTechLevels();
    Units[60201].oklop = 1;
    ApplyTechToUnit(60201, 0);
    EXPECT_EQ(Units[60201].oklop, 1);
    // Back from 4 to 2, because the range is worked out from the type again and not from its last
    // value.
    EXPECT_EQ(Units[60201].RadarRange, 2);
}
