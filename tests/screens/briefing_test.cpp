// The briefing: its labels from the game state, the medals of a campaign, the set-up that runs once
// before the first turn (and leaves the game as it was when it fails), a loaded game's briefing, and
// the quick help turned off for good.
#include "screens/briefing.h"

#include <gtest/gtest.h>

#include "screens_fixture.h"
#include "state/scenario.h"
#include "support/choose_scenario.h"

namespace {

using namespace screens;

class BriefingTest : public before_test::ScreensTest {
  protected:
    // The cast is dereferenced without a check, so BriefingForm must already hold a Briefing; the
    // tests that use this call CreateScreens first.
    Briefing& BriefingScreen() { return *dynamic_cast<Briefing*>(BriefingForm); }
};

// BuildBriefingLabels works from the global game state with no screen created. The second half
// changes the globals and builds again, which shows that the labels follow the state at the time
// of the call.
TEST_F(BriefingTest, LabelsFollowTheObjectivesTheTurnAndTheGame) {
    CurrentScenario.Name = "NORTH CAPE";
    // The values start with the kind and the three thresholds and end with the turn limit. Kind 2
    // adds its unit to the thresholds, so 3, 2, 1 become lines of friendly ports, while kind 6
    // further down shows bare numbers.
    Objectives[1] = Objective{2, 3, 2, 1, 0, 0, 0, 0, 0, 0, 12};
    // An empty second objective blanks its heading and text, and also takes the number out of the
    // first heading.
    Objectives[2] = Objective{};
    ProductionPoints = 750;
    Difficulty = 3;
    PlayerNation = 1;
    GameType = 2;
    BriefingLabels b = BuildBriefingLabels();
    EXPECT_EQ(b.Name, "NORTH CAPE");
    EXPECT_EQ(b.Heading1, "OBJECTIVE: ");
    EXPECT_EQ(b.Heading2, "");
    EXPECT_EQ(b.Objective2, "");
    EXPECT_EQ(b.Thresholds,
              (std::array<std::string, 3>{"3 FRIENDLY PORTS", "2 FRIENDLY PORTS", "1 FRIENDLY PORTS"}));
    EXPECT_EQ(b.ThresholdColour, platform::clRed);
    EXPECT_EQ(b.Turn, "1. TURN");
    EXPECT_EQ(b.Restriction1, "None");
    EXPECT_EQ(b.Points, "750 PP");
    EXPECT_EQ(b.Level, "ADMIRAL");
    EXPECT_FALSE(b.CampaignScoreShown);

    Objectives[1] = Objective{6, 9, 6, 3, 0, 0, 0, 0, 0, 0, 20};
    Objectives[2] = Objective{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PlayerNation = 4;
    GVREME = 7;
    // The campaign score line appears for game type 3 and was hidden for type 2 above.
    GameType = 3;
    Campaign.TotalScore = 1234;
    b = BuildBriefingLabels();
    EXPECT_EQ(b.Heading1, "OBJECTIVE 1: ");
    EXPECT_EQ(b.Heading2, "OBJECTIVE 2: ");
    EXPECT_EQ(b.Thresholds, (std::array<std::string, 3>{"9", "6", "3"}));
    EXPECT_EQ(b.ThresholdColour, platform::clYellow);
    EXPECT_EQ(b.Turn, "7. TURN");
    EXPECT_TRUE(b.CampaignScoreShown);
    EXPECT_EQ(b.CampaignScore, "Current Campaign Score: 1234");
}

// The stage decides the place and the result decides the picture, counted downwards: result 3
// takes picture 0, 2 takes 1 and 1 takes 2. A result of 0 or above 3, or stage 16, shows no medal.
TEST(BriefingMedals, StagesTakeTheirPlacesAndOddValuesAreRefused) {
    struct Case {
        int stage;
        std::uint8_t result;
        bool shown;
        int picture;
        platform::Rect box;
    } cases[] = {
        {7, 3, true, 0, platform::Bounds(61, 193, 22, 31)},
        {1, 1, true, 2, platform::Bounds(37, 160, 22, 31)},
        {15, 2, true, 1, platform::Bounds(133, 226, 22, 31)},
        {7, 0, false, 0, {}},
        {7, 4, false, 0, {}},
        {7, 100, false, 0, {}},
        {16, 3, false, 0, {}},
    };
    for (const Case& c : cases) {
        const MedalPlace m = CampaignMedalPlace(c.stage, c.result);
        EXPECT_EQ(m.Shown, c.shown) << c.stage << " " << int(c.result);
        // A refused medal has no picture or box worth comparing.
        if (!c.shown) continue;
        EXPECT_EQ(m.Picture, c.picture);
        EXPECT_EQ(m.Box, c.box);
    }
    EXPECT_EQ(BriefingPicture(6), "GOTOVaus.JPG");
    EXPECT_EQ(BriefingPicture(7), "GOTOVaus.JPG");
    EXPECT_EQ(BriefingPicture(2), "GOTOVSCHAR.JPG");
    EXPECT_EQ(BriefingPicture(0), "");
    EXPECT_EQ(BriefingPicture(9), "");
}

TEST_F(BriefingTest, TheSetUpRunsOnceBeforeTheFirstTurn) {
    CreateScreens();
    ChooseDeathMatch();
    BriefingForm->Show();
    ASSERT_TRUE(SetupDone);
    const std::uint8_t units = GNOBROD;
    // A copy of the whole record, so that a second set-up which moved or altered the unit would be
    // noticed at the end.
    const UnitRecord first = Units[FirstPlayerUnitId];
    EXPECT_NE(first.X, 0);
    EXPECT_EQ(BriefingScreen().lbPP.Caption, std::to_string(ProductionPoints) + " PP");
    EXPECT_TRUE(BriefingScreen().SBTproduct.Visible);
    Review("briefing_death_match");
    // Points change behind it (a purchase) and the focus comes back: labels again, no second set-up.
    ProductionPoints -= 45;
    // Going to the menu and back makes the briefing appear a second time with SetupDone already
    // set.
    MainMenuForm->Show();
    BriefingForm->Show();
    EXPECT_EQ(BriefingScreen().lbPP.Caption, std::to_string(ProductionPoints) + " PP");
    // The same unit count and first record show that the set-up was skipped, while the points
    // label did change.
    EXPECT_EQ(GNOBROD, units);
    EXPECT_EQ(Units[FirstPlayerUnitId], first);
}

TEST_F(BriefingTest, AFailedSetUpIsReportedAndLeavesTheGameAsItWas) {
    CreateScreens();
    ChooseDeathMatch();
    ScenarioNumber = 999;  // beyond the file's end
    // Copies the entire game state before the set-up starts, so that one comparison covers
    // whatever it might have touched.
    const GameState before = State;
    // Queued before Show, because the message appears during Show and waits for its answer there.
    queue->KeyDown(platform::keys::Return);  // answers the message
    BriefingForm->Show();
    platform::App().ProcessMessages();
    EXPECT_FALSE(SetupDone);
    ASSERT_EQ(platform::App().DialogLog.size(), 1u);
    GameState after = State;
    // GameOver is the one field allowed to differ, so it is evened out before the comparison.
    after.GameOver = before.GameOver;
    EXPECT_EQ(after, before);
}

TEST_F(BriefingTest, OkAfterAFailedSetUpGoesBackToTheMenuNotIntoTheBattle) {
    CreateScreens();
    ChooseDeathMatch();
    ScenarioNumber = 999;  // beyond the file's end
    MainMenuForm->Show();
    // The curtain flag and the backdrop are put up first, so that the checks below can see them
    // taken down on the way back to the menu.
    CurtainShown = 1;
    BackdropForm->Show();
    queue->KeyDown(platform::keys::Return);  // answers the message of the set-up
    // ShowModal does not return until the briefing closes, so the click on OK has to be lined up
    // beforehand, behind the key that answers the message.
    Then([&] { ClickControl(BriefingScreen().SBTok); });
    // OK ends with mrCancel here, since there is no prepared game for a battle to start from.
    EXPECT_EQ(BriefingForm->ShowModal(), platform::mrCancel);
    platform::App().ProcessMessages();
    EXPECT_FALSE(SetupDone);
    EXPECT_FALSE(BattleScreenForm->Visible);
    EXPECT_FALSE(ScenarioPictureForm->Visible);
    EXPECT_FALSE(BackdropForm->Visible);
    EXPECT_EQ(CurtainShown, 0);
    EXPECT_EQ(platform::App().ActiveForm(), MainMenuForm);
}

TEST_F(BriefingTest, ALoadedGameShowsItsLabelsWithoutProductionOrSetUp) {
    CreateScreens();
    ChooseDeathMatch();
    LoadScenario(ScenarioNumber);
    // Must be set before Show, which otherwise runs the set-up as in the tests above.
    LoadedGame = 1;
    GVREME = 9;
    BriefingForm->Show();
    EXPECT_FALSE(SetupDone);
    EXPECT_FALSE(BriefingScreen().SBTproduct.Visible);
    EXPECT_EQ(BriefingScreen().LBvreme.Caption, "9. TURN");
    // The scenario was loaded but no set-up placed the units, so the first one still has X at 0.
    EXPECT_EQ(Units[FirstPlayerUnitId].X, 0);
    EXPECT_EQ(BriefingScreen().LbIMEsc.Caption, CurrentScenario.Name.Str());
}

TEST_F(BriefingTest, ClosingTheQuickHelpKeepsItClosed) {
    CreateScreens();
    ChooseDeathMatch();
    BriefingForm->Show();
    EXPECT_TRUE(BriefingScreen().pnHELP.Visible);
    ClickControl(BriefingScreen().Label19);
    platform::App().ProcessMessages();
    EXPECT_FALSE(BriefingScreen().pnHELP.Visible);
    EXPECT_EQ(QuickHelpOn, 0);
    // Hiding and showing again makes the screen decide anew whether to open the help, now with
    // QuickHelpOn at 0.
    BriefingForm->Hide();
    BriefingForm->Show();
    EXPECT_FALSE(BriefingScreen().pnHELP.Visible);
}

}  // namespace
