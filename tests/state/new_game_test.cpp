/*
 * Sets up new games from a fixture folder, from reading one entry of the forces file up to the
 * complete RunNewGameSetup. The steps work on shared global state in a fixed order: the map is
 * loaded, CreateStartingForces adds the units of each side, and names and technology are then
 * applied to units that exist. Tests of a refused set-up copy State beforehand and compare the
 * whole of it afterwards, since a failure may leave nothing changed.
 */
#include "state/new_game.h"

#include <fstream>

#include "newgame_support.h"
#include "state/scenario.h"
#include "state/setup_error.h"
#include "state/tech_levels.h"
#include "state/text_reader.h"
#include "state/unit_creation.h"

namespace {

class NewGameSetupTest : public NewGameTest {
  protected:
    // A copy of the fixture folder as RootPath, with the given forces file when one is given.
    std::filesystem::path CopyFixture(const std::string& forces = "") {
        // Works on a copy because some tests rewrite files in the folder, and the fixture itself
        // must stay as it is.
        auto root = MakeRoot();
        std::filesystem::copy(kNewGameFixture, root, std::filesystem::copy_options::recursive);
        if (!forces.empty()) WriteText(root / "BAZE/TAKT.TXT", forces);
        return root;
    }
    static std::string Body(std::vector<std::array<int, 4>> bases) {
        // An entry body has 81 numbers. Number 0 stays 0 here, and four numbers follow for each of
        // up to 20 bases: a type, its count, a second type and its count.
        std::vector<int> w(81, 0);
        for (std::size_t p = 1; p <= bases.size(); ++p) {
            // Base p starts at 4p - 3, so base 1 fills w[1] to w[4] and base 2 fills w[5] to w[8].
            for (int k = 0; k < 4; ++k)
                w[4 * p - 3 + static_cast<std::size_t>(k)] = bases[p - 1][static_cast<std::size_t>(k)];
        }
        std::string s;
        for (int v : w)
            s += std::to_string(v) + " ";
        return s + "\n";
    }
};

TEST_F(NewGameSetupTest, EveryLineIsACandidateKeyLineBodyLinesIncluded) {
    const auto root = MakeRoot();
    // The body of entry 50 runs over three lines, the second of which begins with 38: searching for
    // 38 takes that line for the key line and reads what follows it as the body.
    std::string trapBody = "7 9";
    // Together with "7 9" this makes 81 numbers, a full body for the false key line.
    for (int i = 2; i <= 80; ++i)
        trapBody += " 0";
    WriteText(root / "TAKT.TXT",
              "50 player\n0 43 1 0 0\n38 0 0 0 0\n" + trapBody + "\n38 computer\n0 53 2 46 1\n");
    const ForcesEntry entry = ReadForcesEntry(root / "TAKT.TXT", 38);
    ASSERT_TRUE(entry.Found);
    // Lines count from 1, so this is the line inside the body of entry 50 and not the later "38
    // computer".
    EXPECT_EQ(entry.KeyLine, 3);
    EXPECT_EQ(entry.W[0], 7);
    EXPECT_EQ(entry.W[1], 9);
    EXPECT_EQ(entry.W[2], 0);
    EXPECT_EQ(ReadForcesEntry(root / "TAKT.TXT", 50).W[1], 43);
    EXPECT_FALSE(ReadForcesEntry(root / "TAKT.TXT", 99).Found);
    WriteText(root / "TAKT.TXT", "38 computer\n0 53 x\n");
    EXPECT_THROW(ReadForcesEntry(root / "TAKT.TXT", 38), TextFormatError);
}

TEST_F(NewGameSetupTest, StartingForcesTakeIdsInFileOrderWithTheirBaseAsGroup) {
    LoadFixtureMap();
    // The key belongs to the player's entry. Side 1 takes the entry after it, so key 37 gives the
    // computer the forces of entry 38.
    CreateStartingForces(37, 0);
    CreateStartingForces(37, 1);
    // Each pair is a unit type and its group, in the order of the ids from 60001 and from 60201.
    const std::vector<std::pair<int, int>> player = {{40, 1}, {40, 1}, {53, 1}, {80, 2}, {80, 2}, {2, 2}};
    const std::vector<std::pair<int, int>> computer = {{53, 1}, {53, 1}, {46, 1}, {10, 2}, {10, 2}, {80, 3}};
    ASSERT_EQ(GNOBROD, player.size());
    ASSERT_EQ(EnemyUnitCount, computer.size());
    EXPECT_EQ(EnemyGroupCount, 3);
    for (std::size_t i = 0; i < player.size(); ++i) {
        EXPECT_EQ(std::pair(int(Units[60001 + i].TIP), int(Units[60001 + i].GRUPA)), player[i]) << i;
        EXPECT_EQ(std::pair(int(Units[60201 + i].TIP), int(Units[60201 + i].GRUPA)), computer[i]) << i;
    }
    ExpectMapAndUnitsAgree();
}

TEST_F(NewGameSetupTest, BasesWithoutAFirstTypeAreSkippedAndGroupsKeepTheirBaseNumbers) {
    // Base 2 has no first type, so the three units of type 40 in its second place are not created
    // either.
    CopyFixture("38\n" + Body({{53, 2, 46, 1}, {0, 0, 40, 3}, {10, 1, 0, 0}}));
    LoadFixtureMap();
    CreateStartingForces(37, 1);
    EXPECT_EQ(EnemyGroupCount, 2);
    EXPECT_EQ(EnemyUnitCount, 4);
    // Base 1 takes ids 60201 to 60203, so the unit of base 3 comes next. Its group is 3 although
    // only two groups exist, so the group count is not the highest group number.
    EXPECT_EQ(Units[60204].TIP, 10);
    EXPECT_EQ(Units[60204].GRUPA, 3);
}

TEST_F(NewGameSetupTest, EntriesThatAreMissingEmptyOrDoNotFitTheBandsAreRefusedBeforeAnyUnitExists) {
    struct Case {
        std::string forces;
        std::uint8_t side;
        const char* expected;
    };
    // The counts lie just over a limit: 3 + 2 units exceed a group of 4, 60 + 30 exceed the 89
    // places of the player and 60 + 40 the 99 of the computer.
    const Case cases[] = {
        {"38\n" + Body({{53, 3, 46, 2}}), 1, "a group takes at most 4"},
        {"38\n" + Body({{31, 1, 0, 0}}), 1, "type 31, which is no unit type"},
        {"37\n" + Body({{40, 60, 43, 30}}), 0, "90 units, but the side has room for 89"},
        {"38\n" + Body({{100, 60, 103, 40}}), 1, "100 units, but the side has room for 99"},
        {"38\n" + Body({{53, 2}}), 0, "TAKT.TXT has no entry for key 37"},
        {"37\n" + Body({{53, 2}}), 1, "TAKT.TXT has no entry for key 38"},
        {"37\n" + Body({}), 0, "TAKT.TXT, entry 37 (line 1): the entry lists no units"},
        {"37\n" + Body({{40, 0, 43, 0}}), 0, "TAKT.TXT, entry 37 (line 1): the entry lists no units"},
    };
    for (const Case& c : cases) {
        CopyFixture(c.forces);
        LoadFixtureMap();
        // Copied after the map is loaded, so only changes made by CreateStartingForces can show.
        const GameState before = State;
        try {
            CreateStartingForces(37, c.side);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.expected;
        } catch (const SetupError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("TAKT.TXT"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(State == before) << c.expected;
    }
}

TEST_F(NewGameSetupTest, ScenarioNamesGoToTheFirstUnitOfTheirType) {
    LoadFixtureMap();
    CreateStartingForces(37, 0);
    CreateStartingForces(37, 1);
    CurrentScenario.ShipName1 = "Vigilant";
    // Types of the computer's units are given with 100 added: 153 is its type 53, while plain 40
    // below is a type of the player.
    CurrentScenario.ShipName1Type = 153;  // the computer's first cruiser
    CurrentScenario.ShipName2 = "Steadfast";
    CurrentScenario.ShipName2Type = 40;
    NameScenarioShips();
    EXPECT_EQ(Units[60201].IME.Str(), "Vigilant");
    EXPECT_NE(Units[60202].IME.Str(), "Vigilant");
    EXPECT_EQ(Units[60001].IME.Str(), "Steadfast");
    // The names are applied in order, so the second overwrites the first on the same unit.
    CurrentScenario.ShipName1Type = 40;  // both at one type: the second name stays
    NameScenarioShips();
    EXPECT_EQ(Units[60001].IME.Str(), "Steadfast");
}

TEST_F(NewGameSetupTest, StartingTechnologyReachesOnlyTheNamedSidesGroup) {
    LoadFixtureMap();
    CreateStartingForces(37, 0);
    CreateStartingForces(37, 1);
    // The expected value is the armour of the type plus 1. Raising the current value by one would
    // give only 2.
    Units[60201].oklop = 1;  // a damaged cruiser is repaired by the full recomputation
    CurrentScenario.StartTechnology[2][1] = {5, 1, 1};
    ApplyScenarioTechnology();
    EXPECT_EQ(TechLevels[2][5][1], 1);
    EXPECT_EQ(Units[60201].oklop, UnitTypes[53].Armor + 1);
    EXPECT_EQ(Units[60202].oklop, UnitTypes[53].Armor + 1);
    EXPECT_EQ(Units[60003].oklop, UnitTypes[53].Armor) << "the player's cruiser is untouched";
    EXPECT_EQ(TechLevels[1][5][1], 0);
}

TEST_F(NewGameSetupTest, ANewGamePutsEveryUnitOnACellOfItsKind) {
    // Records each call of the hook, which shows that the textures are loaded once and for region
    // 11.
    std::vector<int> regions;
    Hooks.LoadTextureSet = [&](std::uint8_t r) { regions.push_back(r); };
    CurrentScenario.ZoneTypeRange1 = 150;
    CurrentScenario.ShipName1 = "Vigilant";
    CurrentScenario.ShipName1Type = 46 + 100;
    SetUpNewGame();
    EXPECT_EQ(regions, std::vector<int>{11});
    EXPECT_EQ(GNOBROD, 6);
    EXPECT_EQ(EnemyUnitCount, 6);
    for (int i = 1; i <= GNOBROD + EnemyUnitCount; ++i) {
        // Runs through both sides with one counter: 1 to 6 give 60001 to 60006, and 7 gives 60201.
        const auto id =
            static_cast<std::uint16_t>(i <= GNOBROD ? PlayerUnitBase + i : EnemyUnitBase + i - GNOBROD);
        const UnitRecord& u = Units[id];
        ASSERT_NE(u.X, 0) << id;
        // The map cell holds the id of the unit, so the ground beneath has to be decoded from the
        // value kept in the unit.
        EXPECT_EQ(DecodeMapValue(u.POZADINA).Land, IsAircraftType(u.TIP) ? 1 : 0) << id;
        EXPECT_FALSE(u.IME.Empty()) << id;
    }
    EXPECT_EQ(EnemyGroups[1].Zone, 5) << "the cruiser group left for the open zone";
    EXPECT_EQ(EnemyGroups[2].Zone, 2) << "the submarines stay at the edge";
    EXPECT_EQ(Units[60203].IME.Str(), "Vigilant");
    ExpectMapAndUnitsAgree();
}

TEST_F(NewGameSetupTest, OnAMapWithoutPortsTheAircraftStayOffTheMapAndTheGameStarts) {
    const auto root = CopyFixture();
    std::ifstream in(root / "BAZE/ZEM/F901_OST.TXT");
    std::string land, line;
    while (std::getline(in, line)) {
        // Leaves out the port lines, recognised by how they begin, and keeps the rest of the land
        // as it was.
        if (line.rfind("1 1 ", 0) != 0 && line.rfind("1 2 ", 0) != 0) land += line + "\n";
    }
    // The file is closed before the same path is written again.
    in.close();
    WriteText(root / "BAZE/ZEM/F901_OST.TXT", land);
    SetUpNewGame();
    ASSERT_EQ(PortList[0].X, 0);
    int aircraft = 0;
    for (int i = 1; i <= GNOBROD + EnemyUnitCount; ++i) {
        const auto id =
            static_cast<std::uint16_t>(i <= GNOBROD ? PlayerUnitBase + i : EnemyUnitBase + i - GNOBROD);
        const UnitRecord& u = Units[id];
        if (IsAircraftType(u.TIP)) {
            ++aircraft;
            // An X of 0 means that the unit is not on the map, although it exists and is active.
            EXPECT_EQ(u.X, 0) << id;
            EXPECT_EQ(u.Active, 1) << id << " waits to be placed";
        } else {
            EXPECT_NE(u.X, 0) << id;
        }
    }
    // Two aircraft of the player and one of the computer, all of type 80.
    EXPECT_EQ(aircraft, 3);
    ExpectMapAndUnitsAgree();
}

TEST_F(NewGameSetupTest, AFailedSetUpLeavesTheGameAsItWas) {
    CurrentScenario.FixedPlacements[1] = {40, 30, 30};  // off the 20 x 20 map
    const GameState before = State;
    EXPECT_THROW(SetUpNewGame(), SetupError);
    EXPECT_TRUE(State == before);
    MapNumber = 902;  // no such land file
    // Takes the bad placement away so that the missing land file is the only cause of the second
    // failure.
    CurrentScenario.FixedPlacements[1] = {};
    try {
        SetUpNewGame();
        FAIL();
    } catch (const SetupError& e) {
        EXPECT_NE(std::string(e.what()).find("F902_OST.TXT"), std::string::npos) << e.what();
    }
}

TEST_F(NewGameSetupTest, TheBriefingsSetUpMarksItselfDoneOnlyWhenItSucceeded) {
    const auto root = CopyFixture();
    ScenarioTableType table;
    ScenarioRecord record = CurrentScenario;
    record.Number = 1;
    record.Kind = 2;
    record.PortDefenceValue = 200;
    record.PortDefenceTypes = 3;
    record.StartTechnology[1][1] = {4, 2, 1};  // the player's destroyers fire one more shot
    table[1] = record;
    WriteScenarioFile(root / "BAZE/SCEN/SCENARIO.FLS", table);
    // The file holds record 1 only, so the set-up fails while reading the scenario. SetupDone must
    // stay 0, and the set-up can then be run again with a valid number.
    ScenarioNumber = 2;  // beyond the file
    const GameState before = State;
    EXPECT_THROW(RunNewGameSetup(), ScenarioFileError);
    EXPECT_TRUE(State == before);
    EXPECT_EQ(SetupDone, 0);

    ScenarioNumber = 1;
    RunNewGameSetup();
    EXPECT_EQ(SetupDone, 1);
    EXPECT_EQ(EnemyUnitCount, 6 + 2) << "two defences at the computer's one port";
    // The defences are created after the six starting units, which makes 60207 the first of them.
    EXPECT_TRUE(IsPortDefenceType(Units[60207].TIP));
    // The technology record gives type 40 one shot more than its type table lists.
    EXPECT_EQ(Units[60001].PALJBA, UnitTypes[40].Fire + 1);
    ExpectMapAndUnitsAgree();
}

}  // namespace
