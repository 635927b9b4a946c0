/*
 * Checks how a ship gets its name: its type is mapped to a name group, the group's list is read
 * from a nation's text file, and AssignUnitName draws a name that no live unit of the same side
 * bears. The drawing tests fill the global Units records first, because Active, TIP and IME decide
 * which names are taken. When the list is used up the name becomes "M-" and a number. Names read
 * from the file may carry trailing blanks, so they are trimmed before they are compared.
 */
#include "state/ship_names.h"

#include "newgame_support.h"
#include "state/text_reader.h"

namespace {

class ShipNamesTest : public NewGameTest {};

std::filesystem::path UsNames() {
    return std::filesystem::path(kNewGameFixture) / "BAZE/IME/F30_NUSA.TXT";
}

// Works on its own copy and removes blanks at the end only. A string of nothing but blanks comes
// back empty.
std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// A group number is itself a type that maps to itself, as 66 does. It need not be the lowest of
// its group: 60 maps to 63 and 107 to 109.
TEST(ShipNameGroupTest, TypesShareTheListsOfTheirKind) {
    const std::pair<int, int> cases[] = {{66, 66},   {68, 66},   {60, 63},   {63, 63},   {78, 20}, {103, 100},
                                         {106, 103}, {100, 100}, {109, 109}, {107, 109}, {18, 16}, {51, 50},
                                         {93, 93},   {96, 93},   {88, 86},   {40, 40},   {2, 2}};
    for (const auto& [type, group] : cases) {
        EXPECT_EQ(ShipNameGroup(static_cast<std::uint8_t>(type)), group) << type;
    }
}

TEST_F(ShipNamesTest, ListLengthFollowsTheGroupFieldsOfLinesThreeAndFour) {
    struct Case {
        int group;
        std::size_t count;
    };
    // 40: lines 3 and 4 carry another group; 63: line 3 carries it; 20: only line 4 does; 66: both.
    for (const Case c : {Case{40, 10}, Case{63, 15}, Case{20, 20}, Case{66, 20}}) {
        const auto names = ReadShipNameList(UsNames(), static_cast<std::uint8_t>(c.group));
        EXPECT_EQ(names.size(), c.count) << c.group;
    }
    const auto names = ReadShipNameList(UsNames(), 40);
    EXPECT_EQ(names[0], "USS Juniper    ") << "a name keeps its first 15 characters, blanks included";
    EXPECT_EQ(Trim(names[9]), "USS Walnut") << "the last name of line 2";
}

TEST_F(ShipNamesTest, BadFilesAreRefusedWithTheFileAndTheLine) {
    const auto root = MakeRoot();
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"40  header\n40  A\n", "ends before"},
        {"30  header\n30  A\n30  B\n0   C\n0   D\n", "no name list for group 40"},
        {"x   header\n", "line 1: expected a group number"},
        {"40  header\n40  A\n40  B\n?   C\n0   D\n", "line 4: expected a group number"},
    };
    for (const Case& c : cases) {
        WriteText(root / "names.txt", c.text);
        try {
            ReadShipNameList(root / "names.txt", 40);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const TextFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("names.txt"), std::string::npos) << e.what();
        }
    }
    // A file that does not exist raises the same exception type as a malformed one, so callers
    // need a single handler.
    EXPECT_THROW(ReadShipNameList(root / "missing.txt", 40), TextFormatError);
}

TEST_F(ShipNamesTest, DrawsANameNoLiveUnitOfTheSideBearsAndFallsBackToANumber) {
    const auto names = ReadShipNameList(UsNames(), 40);
    // Nine live destroyers bear nine of the ten names; a destroyed one bears the tenth.
    for (int i = 0; i < 10; ++i) {
        UnitRecord& u = Units[60010 + i];
        // Index 9 is the destroyed unit. Its name is the only one free, which makes the random
        // draw predictable: unit 60001 has to get names[9].
        u.Active = i == 9 ? 0 : 1;
        u.TIP = 40;
        u.IME = Trim(names[i]);
    }
    UnitRecord& fresh = Units[60001];
    fresh.Active = 1;
    fresh.TIP = 40;
    AssignUnitName(60001);
    EXPECT_EQ(Trim(fresh.IME.Str()), Trim(names[9])) << "a destroyed unit's name may be drawn again";

    Units[60019].Active = 1;  // now all ten are borne by live units (60001 holds the tenth too)
    Units[60002].Active = 1;
    Units[60002].TIP = 40;
    AssignUnitName(60002);
    const std::string fallback = Units[60002].IME.Str();
    // A search from position 0 backwards can match at the start only, so this tests the prefix. It
    // has to stop the test on failure, since the next line parses what follows "M-".
    ASSERT_EQ(fallback.rfind("M-", 0), 0u) << fallback;
    const int number = std::stoi(fallback.substr(2));
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 998);
}

// Ten units share a list of ten names, so the last draws have few names left and a repeat would be
// likely if taken names were not skipped.
TEST_F(ShipNamesTest, NamesAreUniqueWithinASideButNotAcrossSides) {
    std::set<std::string> drawn;
    for (int i = 1; i <= 10; ++i) {
        UnitRecord& u = Units[60000 + i];
        u.Active = 1;
        u.TIP = 40;
        AssignUnitName(static_cast<std::uint16_t>(60000 + i));
        // insert reports false in second when the name is already in the set, so a duplicate fails
        // at the unit that caused it.
        EXPECT_TRUE(drawn.insert(Trim(u.IME.Str())).second) << u.IME.Str();
    }
    // The computer's destroyers draw from their own nation's file, whatever the player's bear.
    UnitRecord& enemy = Units[60201];
    enemy.Active = 1;
    enemy.TIP = 40;
    AssignUnitName(60201);
    EXPECT_EQ(enemy.IME.Str().rfind("KMS ", 0), 0u) << enemy.IME.Str();
}

// With the same draw each time, trying again until a free name turns up would never end. The
// search has to move on from a taken name by itself to reach all ten.
TEST_F(ShipNamesTest, ARepeatedDrawWithinOneTickOfTheClockEndsAllTheSame) {
    clock.SetStep(0);  // the clock stands still: every reseed draws the same name
    for (int i = 1; i <= 10; ++i) {
        UnitRecord& u = Units[60000 + i];
        u.Active = 1;
        u.TIP = 40;
        AssignUnitName(static_cast<std::uint16_t>(60000 + i));
    }
    std::set<std::string> drawn;
    for (int i = 1; i <= 10; ++i)
        drawn.insert(Trim(Units[60000 + i].IME.Str()));
    EXPECT_EQ(drawn.size(), 10u) << "all ten names were found although the draws repeat";
}

}  // namespace
