/*
 * Checks that CreateUnit turns a slot number, a type and a group into a finished unit: the record
 * is filled from the type, raised by the side's technology, placed at the edge of that side's
 * entry zone if it is a ship, and named. The slot decides the side, with player units from 60001,
 * computer units from 60201 and a ship's second cell 100 slots above its head. Where placing or
 * naming fails, the whole shared state is compared with a copy taken beforehand, so a half-made
 * unit would show.
 */
#include "state/unit_creation.h"

#include "newgame_support.h"
#include "state/setup_error.h"
#include "state/ship_names.h"
#include "state/tech_levels.h"

namespace {

class UnitCreationTest : public NewGameTest {
  protected:
    void SetUp() override {
        NewGameTest::SetUp();
        LoadFixtureMap();
    }
};

TEST_F(UnitCreationTest, FillsTheRecordFromTheTypeAndCountsOnlyComputerPrices) {
    struct Case {
        std::uint16_t id;
        std::uint8_t visible;
        int addedValue;
    };
    for (const Case c : {Case{60001, 1, 0}, Case{60201, 0, UnitTypes[40].Price}}) {
        // Taken anew in each pass, so the check sees just what this one unit added.
        const std::uint16_t before = EnemyForceValue;
        CreateUnit(c.id, 40, 3);
        const UnitRecord& u = Units[c.id];
        const UnitTypeRecord& t = UnitTypes[40];
        EXPECT_EQ(u.Active, 1);
        EXPECT_EQ(u.TIP, 40);
        EXPECT_EQ(u.GRUPA, 3);
        EXPECT_EQ(u.Speed, t.Speed);
        EXPECT_EQ(u.oklop, t.Armor);
        EXPECT_EQ(u.PALJBA, t.Fire);
        EXPECT_EQ(u.BMP, t.PictureGroup);
        EXPECT_EQ(u.VID, c.visible) << c.id;
        EXPECT_EQ(EnemyForceValue - before, c.addedValue) << c.id;
        EXPECT_NE(u.X, 0) << "a ship is put on the map";
        EXPECT_FALSE(u.IME.Empty()) << "a unit is named";
    }
}

TEST_F(UnitCreationTest, AddsTheSidesTechnologyLevelsButKeepsTheUnitsLevelFieldsAtZero) {
    // The indexes are side, group and kind; type 53 belongs to group 5.
    TechLevels[1][5][1] = 2;  // player cruisers: armour 2
    TechLevels[1][5][3] = 1;  // and speed 1
    CreateUnit(60001, 53, 0);
    EXPECT_EQ(Units[60001].oklop, UnitTypes[53].Armor + 2);
    EXPECT_EQ(Units[60001].Speed, UnitTypes[53].Speed + 1);
    EXPECT_EQ(Units[60001].TechArmor, 0);
    CreateUnit(60201, 53, 1);
    EXPECT_EQ(Units[60201].oklop, UnitTypes[53].Armor) << "the computer's levels are its own";
}

TEST_F(UnitCreationTest, TwoCellShipAtTheWestEdgeHasItsHeadEastOfItsSecondCell) {
    CreateUnit(60001, 53, 0);  // player nation 1 enters by zone 1: west edge at (1, 2)
    const UnitRecord& head = Units[60001];
    const UnitRecord& tail = Units[60101];
    // The second cell takes edge column 1 and the head lies one step inwards at 2, since heading 0
    // points east.
    EXPECT_EQ(std::pair(int(head.X), int(head.Y)), std::pair(2, 2));
    EXPECT_EQ(std::pair(int(tail.X), int(tail.Y)), std::pair(1, 2));
    EXPECT_EQ(head.Heading, 0);
    EXPECT_EQ(tail.Heading, 0);
    EXPECT_EQ(tail.TIP, 53);
    EXPECT_EQ(tail.BMP, head.BMP + 1);
    EXPECT_EQ(tail.Active, 0);
    EXPECT_EQ(MapGrid[1][2], 60101);
    ExpectMapAndUnitsAgree();
}

TEST_F(UnitCreationTest, TwoCellShipAtTheEastEdgeHasItsHeadWestOfItsSecondCell) {
    CreateUnit(60201, 53, 1);  // computer nation 2 enters by zone 2: east edge at (15, 2), offsets 4, 2, 0
    // Column 15 plus the first offset 4 puts the head at 19; heading 4 is west, so the second cell
    // lies behind it at 20.
    EXPECT_EQ(std::pair(int(Units[60201].X), int(Units[60201].Y)), std::pair(19, 2));
    EXPECT_EQ(std::pair(int(Units[60301].X), int(Units[60301].Y)), std::pair(20, 2));
    EXPECT_EQ(Units[60201].Heading, 4);
}

TEST_F(UnitCreationTest, OneCellShipTakesTheNextColumnWhenItsCellHoldsAUnit) {
    StandUnit(60050, 40, 1, 2);
    CreateUnit(60001, 40, 0);
    EXPECT_EQ(std::pair(int(Units[60001].X), int(Units[60001].Y)), std::pair(2, 2));
}

TEST_F(UnitCreationTest, AircraftAndPortDefencesAreCreatedOffTheMap) {
    for (const std::uint8_t type : {std::uint8_t{80}, std::uint8_t{100}, std::uint8_t{107}}) {
        CreateUnit(60001, type, 0);
        // An X of 0 marks a unit that is off the map, though it is already active.
        EXPECT_EQ(Units[60001].X, 0) << int(type);
        EXPECT_EQ(Units[60001].Active, 1);
    }
}

TEST_F(UnitCreationTest, NoNameOutsideAGame) {
    GameType = 0;
    CreateUnit(60001, 40, 0);
    EXPECT_TRUE(Units[60001].IME.Empty());
}

TEST_F(UnitCreationTest, FullEdgeIsReportedAndLeavesNothingOfTheUnit) {
    // Land on every cell the player's edge searches could offer.
    for (long x = 1; x <= 20; ++x) {
        for (long y = 1; y <= 20; ++y) {
            if (x <= 10) MapGrid[x][y] = 37000;
        }
    }
    // Copied after the land is laid, so the comparison covers only what CreateUnit did.
    const GameState before = State;
    try {
        CreateUnit(60001, 40, 0);
        // FAIL returns from the test at once, so the state comparison after the block is reached
        // only when the error was thrown.
        FAIL() << "no error";
    } catch (const SetupError& e) {
        EXPECT_NE(std::string(e.what()).find("player side"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("FIXTURE MISSION"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(State == before) << "the failed unit leaves the state as it was";
}

TEST_F(UnitCreationTest, FailedNamingTakesTheNewShipOffTheMapAgain) {
    // Set before the copy is taken, so it counts as part of the old state. Type 53 fills two
    // cells, and both must be gone from the map and the records.
    EnemyNation = 9;  // no ship-name file
    const GameState before = State;
    EXPECT_THROW(CreateUnit(60201, 53, 1), SetupError);
    EXPECT_TRUE(State == before);
}

TEST_F(UnitCreationTest, SelectedUnitsMoveRangeIsTakenOffAndShownAgainAroundThePlacement) {
    std::vector<std::pair<std::uint16_t, bool>> calls;
    Hooks.ShowMoveRange = [&](std::uint16_t id, bool show) { calls.emplace_back(id, show); };
    GMARKobj = 60050;
    CreateUnit(60001, 40, 0);
    // Only the selected unit 60050 is reported, first hidden and then shown; the new unit 60001
    // gets no call.
    const std::vector<std::pair<std::uint16_t, bool>> expected = {{60050, false}, {60050, true}};
    EXPECT_EQ(calls, expected);
}

TEST(NationSideGroupTest, MapsEveryNationToItsSideGroup) {
    // Indexed by nation: 1 to 4 are their own groups, 5 joins 1, 6 and 7 join 3, 8 joins 2, and 0
    // and 9 give 0.
    const int expected[] = {0, 1, 2, 3, 4, 1, 3, 3, 2, 0};
    for (int nation = 0; nation <= 9; ++nation) {
        EXPECT_EQ(NationSideGroup(static_cast<std::uint8_t>(nation)), expected[nation]) << nation;
    }
}

}  // namespace
