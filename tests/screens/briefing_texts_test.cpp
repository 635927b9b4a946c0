// The texts the screens before a battle build from the game state, case by case.
#include "screens/briefing_texts.h"

#include <gtest/gtest.h>

#include "screens/side_selection.h"
#include "screens_fixture.h"
#include "state/place_names.h"
#include "state/unit_types.h"

namespace {

using namespace screens;

// The objective sentences contain unit names, so the type table must be filled before a test reads
// it. The ScreenTexts tests further down do without this set-up.
class BriefingTextsTest : public ::testing::Test {
  protected:
    void SetUp() override { InitUnitTypes(); }
};

// Unit and place names are taken from the same tables the code reads, so the cases check the
// sentence around them and not the names.
TEST_F(BriefingTextsTest, ObjectiveSentencesByKindWithTheirPlurals) {
    CurrentScenario.Region = 1;
    const std::string escortType = UnitTypes[2].Name.Str();
    const std::string killType = UnitTypes[40].Name.Str();
    struct Case {
        // Kind 3 takes its type and its count from the sixth and seventh values. Kind 4 takes the
        // type from the sixth, the port from the eighth and the count from the middle threshold:
        // 5, 4, 2 asks for 4 ships. A unit name gets its s only above one, while the word turns
        // stays plural even for 1.
        Objective o;
        std::string want;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {{1, 5, 8, 12, 0, 0, 0, 0, 0, 0, 0}, "Conquer all enemy major ports"},
        {{2, 3, 2, 1, 0, 0, 0, 0, 0, 0, 20}, "Defend your major ports for 20 turns"},
        {{2, 3, 2, 1, 0, 0, 0, 0, 0, 0, 1}, "Defend your major ports for 1 turns"},
        {{3, 5, 8, 12, 0, 40, 1, 0, 0, 0, 0}, "Eliminate 1 enemy " + killType},
        {{3, 5, 8, 12, 0, 40, 2, 0, 0, 0, 0}, "Eliminate 2 enemy " + killType + "s"},
        {{4, 3, 1, 1, 0, 2, 0, 1, 0, 0, 15},
         "Escort your 1 " + escortType + " to the Port " + GetPlaceName(1) + " in 15 turns"},
        {{4, 5, 4, 2, 0, 2, 0, 1, 0, 0, 15},
         "Escort your 4 " + escortType + "s to the Port " + GetPlaceName(1) + " in 15 turns"},
        {{5, 5, 8, 12, 0, 0, 0, 0, 0, 0, 0}, "Destroy all enemy units."},
        {{6, 9, 6, 3, 0, 0, 0, 0, 0, 0, 25}, "Destroy as many as possible enemy transporters in 25 turns"},
        {{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        Objectives[2] = c.o;
        EXPECT_EQ(ObjectiveText(2), c.want) << "kind " << int(c.o.Kind);
    }
    // Slot 3 gives an empty text although slot 2 was filled just before.
    EXPECT_EQ(ObjectiveText(3), "");
}

// FREE HUNT in capitals anywhere in the scenario name wins over the code, replacing both lines
// even for code 3. In small letters it does not count, so code 2 keeps its own text.
TEST_F(BriefingTextsTest, RestrictionLinesByCodeAndTheFreeHuntOverride) {
    struct Case {
        std::uint8_t code;
        const char* name;
        const char* line1;
        const char* line2;
    } cases[] = {
        {0, "CONVOY RUN", "None", ""},
        {1, "CONVOY RUN", "Our factories are under attack:", "No purchases in this mission."},
        {2, "CONVOY RUN", "Storm ocean:", "Submarines can not operate."},
        {3, "CONVOY RUN", "No airfields on islands:", "Planes can not operate."},
        {4, "CONVOY RUN", "Bad weather:", "Carriers and planes can not operate"},
        {9, "CONVOY RUN", "", ""},
        {0, "NORTH FREE HUNT", "", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"},
        {3, "FREE HUNT", "", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"},
        {2, "free hunt", "Storm ocean:", "Submarines can not operate."},
    };
    for (const Case& c : cases) {
        CurrentScenario.Name = c.name;
        // Both strings start with a marker, so a line the function left untouched would show; the
        // unknown code 9 has to empty both.
        std::string l1 = "x", l2 = "x";
        RestrictionText(c.code, l1, l2);
        EXPECT_EQ(l1, c.line1) << int(c.code) << " " << c.name;
        EXPECT_EQ(l2, c.line2) << int(c.code) << " " << c.name;
    }
}

TEST(ScreenTexts, DeadlinesThresholdUnitsAndTimes) {
    // The current turn counts as one of those left: with the limit at 5 and turn 3 running, 5 - 3
    // + 1 = 3 remain. At the limit it is the last turn, and past it there is only a dash.
    EXPECT_EQ(DeadlineText(5, 3), "3 TURNS");
    EXPECT_EQ(DeadlineText(3, 3), "LAST TURN");
    EXPECT_EQ(DeadlineText(2, 3), "-");
    // Indexed by the objective kind; 0, 6 and 7 have no unit after the number.
    const char* units[] = {"", " TURNS", " FRIENDLY PORTS", " TURNS", " ESCORTED SHIPS", " TURNS", "", ""};
    for (std::uint8_t kind = 0; kind <= 7; ++kind)
        EXPECT_EQ(ThresholdUnit(kind), units[kind]) << int(kind);
    // The side selection's Time: the turn limit of kinds 2, 4 and 6, the VICTORY threshold otherwise.
    for (std::uint8_t kind = 0; kind <= 6; ++kind) {
        Objective o;
        o.Kind = kind;
        // The two values differ so that the text reveals which of them was used.
        o.Victory = 11;
        o.Turns = 30;
        const bool limit = kind == 2 || kind == 4 || kind == 6;
        EXPECT_EQ(BriefingTimeText(o), limit ? "30 TURNS" : "11 TURNS") << int(kind);
    }
    EXPECT_EQ(TechnologyText(4, 3), "Extended Radar 3");
    EXPECT_EQ(TechnologyText(1, 1), "Extended Armor 1");
    EXPECT_EQ(TechnologyText(5, 2), "Extended Range 2");
}

// Several keys may share a picture, as 10 and 200 do. Keys without an entry, with 0 and the
// largest 16-bit value among them, fall back to B100.
TEST(ScreenTexts, ScenarioPicturesByKeyWithTheDefault) {
    struct Case {
        std::uint16_t key;
        const char* name;
    } cases[] = {{10, "U121"},  {200, "U121"}, {42, "x42"},  {218, "b101"}, {75, "u105"}, {375, "u105"},
                 {492, "G106"}, {340, "X46"},  {137, "X92"}, {11, "B100"},  {0, "B100"},  {65535, "B100"}};
    for (const Case& c : cases)
        EXPECT_EQ(ScenarioPictureName(c.key), c.name) << c.key;
}

TEST(ScreenTexts, ScenarioPictureTitleAndPlacement) {
    EXPECT_EQ(ScenarioPictureTitle(1, "NARROW SEAS"), "DEATH-MATCH: NARROW SEAS");
    EXPECT_EQ(ScenarioPictureTitle(2, "NARROW SEAS"), "MISSION: NARROW SEAS");
    EXPECT_EQ(ScenarioPictureTitle(3, "NARROW SEAS"), "CAMPAIGN MISSION: NARROW SEAS");
    const std::string longName(60, 'N');
    // The prefix has 18 characters, so 27 letters of the name bring the title to 45.
    EXPECT_EQ(ScenarioPictureTitle(3, longName), "CAMPAIGN MISSION: " + std::string(27, 'N'));
    // The picture is centred in 800 by 595: (800 - 640) / 2 = 80 and (595 - 480) / 2 = 57 after
    // rounding. A larger picture gets a negative origin, and its half is cut towards zero: -105 /
    // 2 gives -52, not -53.
    EXPECT_EQ(ScenarioPictureOrigin(640, 480), (PicturePlace{80, 57}));
    EXPECT_EQ(ScenarioPictureOrigin(800, 595), (PicturePlace{0, 0}));
    EXPECT_EQ(ScenarioPictureOrigin(900, 700), (PicturePlace{-50, -52}));
    EXPECT_EQ(ScenarioPictureOrigin(760, 540), (PicturePlace{20, 27}));
}

TEST(ScreenTexts, FontScaleAndPreviewCellSize) {
    struct Scale {
        // Only densities from 97 to 120 are scaled, by 96 / ppi, so 120 gives 0.8. Both 96 and 121
        // stay at 1.
        int ppi;
        double scale;
    } scales[] = {{72, 1.0}, {96, 1.0}, {97, 96.0 / 97}, {120, 0.8}, {121, 1.0}, {144, 1.0}};
    for (const Scale& s : scales)
        EXPECT_DOUBLE_EQ(ComputeFontScale(s.ppi), s.scale) << s.ppi;
    struct Cell {
        // The longer side decides: up to 60 cells gives 5 pixels, 61 to 100 gives 3, and 150 gives
        // 2. A map of 30 by 90 therefore gets 3 although it is narrow.
        int w, h, size;
    } cells[] = {{18, 18, 5}, {36, 36, 5}, {40, 40, 5}, {48, 30, 5},   {60, 60, 5},
                 {61, 20, 3}, {96, 96, 3}, {30, 90, 3}, {100, 100, 3}, {150, 40, 2}};
    for (const Cell& c : cells)
        EXPECT_EQ(PreviewCellSize(c.w, c.h), c.size) << c.w << "x" << c.h;
}

}  // namespace
