/*
 * Checks the text lines that DevStateLines builds from the global game state, and the window that
 * lists them. The first two tests fill the globals and then ask for one list at a time, with no
 * window involved. The last one shows the window twice and compares the line counts.
 */
#include "screens/developer_window.h"

#include <gtest/gtest.h>

#include "after_support.h"
#include "state/game_state.h"

namespace {

using namespace screens;
using after_test::Make;

class DeveloperWindowTest : public after_test::AfterScreenTest {};

TEST_F(DeveloperWindowTest, WithNoGroupsOrZonesTheListsEndEarly) {
    GameType = 2;
    ScenarioNumber = 14;
    const auto lb = DevStateLines(DevList::Scalars);
    // Stops the test here if the list is short, because the checks below index back from its end.
    ASSERT_GE(lb.size(), 24u);
    EXPECT_EQ(lb[0], "TIP IGRE: 2");
    EXPECT_EQ(lb[1], "14BROJ SCENARIJA KOJI SE IGRA");
    EXPECT_EQ(lb[lb.size() - 4], "BR SCEN 14");
    EXPECT_EQ(lb[lb.size() - 1], " ");
    EXPECT_EQ(lb.size(), 24u);
    EXPECT_TRUE(DevStateLines(DevList::Zones).empty());
}

TEST_F(DeveloperWindowTest, UnitsGroupsAndLanesAreListed) {
    GNOBROD = 1;
    Units[60001].TIP = 43;
    Units[60001].IME = "Very Long Name Here";
    EnemyUnitCount = 1;
    Units[60201].TIP = 56;
    Units[60301].VID = 1;
    EnemyGroupCount = 1;
    EnemyGroups[1].Number = 1;
    EnemyGroups[1].SectorKind = 'H';
    ZoneCount = 1;
    // Zone 5 is filled while the zone count is 1, and its heading still comes first, so the empty
    // zones before it give no lines.
    Zones[5].SectorCount = 1;
    Zones[5].Sectors[1].Kind = 'H';
    Zones[5].Sectors[1].Lanes[1].EKS0X = 3;
    // Both ends belong to the lane's span: 9 - 3 + 1 = 7, the value looked for below.
    Zones[5].Sectors[1].Lanes[1].EKS1X = 9;
    const auto players = DevStateLines(DevList::PlayerUnits);
    EXPECT_EQ(players.size(), 2u + 20u + 30u + 19u);
    // The name is cut to 15 characters, which leaves the blank after Name at the end.
    EXPECT_EQ(players[2 + 50 + 4], " IME Very Long Name ");
    const auto computer = DevStateLines(DevList::ComputerUnits);
    EXPECT_NE(std::find(computer.begin(), computer.end(), "  VID2 1"), computer.end());
    const auto zones = DevStateLines(DevList::Zones);
    EXPECT_EQ(zones[0], "ZONA BR:5");
    EXPECT_NE(std::find(zones.begin(), zones.end(), "     L RASPONA 7"), zones.end());
    const auto lb = DevStateLines(DevList::Scalars);
    EXPECT_NE(std::find(lb.begin(), lb.end(), "TIP SEKTORA GRUPE H"), lb.end());
}

TEST_F(DeveloperWindowTest, ShowingAgainListsTheSameLinesFromEmpty) {
    auto& window = Make<DeveloperWindow>(DeveloperWindowForm);
    window.Show();
    Screen();
    // Kept for the second showing; lines added without clearing the list first would raise the
    // count.
    const int n = window.LB.Items.Count();
    EXPECT_GT(n, 0);
    window.Hide();
    window.Show();
    window.Invalidate();
    Screen();
    EXPECT_EQ(window.LB.Items.Count(), n);
    SaveReview("developer_window");
}

}  // namespace
