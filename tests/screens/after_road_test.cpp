// Two whole roads after a battle, headless with a fixed seed and the fake clock: from the battle's
// last order through the end of the mission, the name entry and the hall of fame back to the main
// menu; and from a won campaign stage through the next mission's message to its briefing.
#include <gtest/gtest.h>

#include "after_support.h"
#include "golden.h"
#include "platform/Clock.h"
#include "rules/rules_hooks.h"
#include "screens/battle_screen.h"
#include "screens/end_of_mission.h"
#include "screens/hall_of_fame.h"
#include "screens/program.h"
#include "screens/score_tables.h"
#include "screens/start_screen.h"
#include "screens_fixture.h"
#include "state/campaign.h"
#include "state/clock.h"
#include "state/random.h"
#include "state/scenario.h"
#include "support/battle_setup.h"

namespace {

using namespace screens;
using platform::App;
using platform::MouseButton;

// Both tests fight the same tiny battle through real forms and queued clicks. SetUp builds the
// program around a headless backend, LayOutLastFight writes the battle into the global state,
// StartBattle opens it, and Settle pumps messages while a Script plays its steps. That order
// matters: the steps click on forms and cells that the earlier calls have put in place.
class AfterTheBattleRoad : public after_test::AfterTest {
  protected:
    void SetUp() override {
        AfterTest::SetUp();
        queue = &platform::App().UseHeadless();
        // The platform's time is taken from ClockMs, so the screens and the state code read one
        // clock, the one clock_ replaces.
        platform::SetTimeSource([] { return ClockMs(); });
        InitializeAtStartUp();
        RootPath = root.string();
        rules::InstallRulesHooks();
        InitRadarMasks();
        // Whether a shot hits depends on chance; the fixed seed makes each run play out alike.
        SetRandomSeed(77);
        Sheets = before_test::RealSheets();
        InstallScreenHooks();
        CreateForms();
        StartScreenShown = true;
        DatabasesLoaded = true;
        UseWindowedForms();
        // The registered form exists only after CreateForms, so the cast comes last. A null result
        // ends the test here, before StartBattle could use it.
        battle = dynamic_cast<BattleScreen*>(BattleScreenForm);
        ASSERT_NE(battle, nullptr);
    }
    void TearDown() override {
        // The screens go while the fixture's clock still runs; the test program's reset does the rest.
        platform::App().Reset();
        ClearFormRegistry();
        rules::InstallView(nullptr);
        AfterTest::TearDown();
    }
    // A sea with one own destroyer and one hidden computer destroyer close by, the last enemy of a
    // destroy-everything mission: moving next to it and firing ends the mission.
    void LayOutLastFight(std::uint8_t gameType, std::uint8_t nation) {
        // The value also picks the road: the single-mission test passes 2 and later reads score
        // table 2, the campaign test passes 3.
        GameType = gameType;
        PlayerNation = nation;
        // The enemy is the other one of nations 1 and 2: for nation 1 it is 2, for nation 2 it is
        // 1.
        EnemyNation = nation == 2 ? 1 : 2;
        Difficulty = 2;
        MapWidth = MapHeight = 36;
        // A map cell can hold a unit's id, so the clearing has to come before the two Put calls.
        for (auto& column : MapGrid)
            column.Fill(0);
        Objectives[1] = Objective{};
        Objectives[1].Kind = 5;
        Objectives[1].MajorVictory = 5;
        Objectives[1].Victory = 10;
        Objectives[1].MinorVictory = 20;
        CurrentScenario.Key = 7;
        CurrentScenario.Name = "Last Fight";
        Put(PlayerUnitBase + 1, 40, 5, 5, true);
        GNOBROD = 1;
        // With one point of oklop left, a single hit is enough to sink it. It lies at (6,8), right
        // beside (6,7), where the scripts send the own ship first.
        Put(EnemyUnitBase + 1, 40, 6, 8, false).oklop = 1;
        EnemyUnitCount = 1;
        ProductionPoints = 120;
    }
    // Returns the live record in the unit table, not a copy, so a caller can adjust it further, as
    // the enemy's oklop is. The name comes from the id's last two digits: 60001 gives "Ship 1".
    static UnitRecord& Put(int id, int type, int x, int y, bool visible) {
        UnitRecord& u = battle_setup::PutUnit(static_cast<std::uint16_t>(id), type, x, y);
        u.IME = "Ship " + std::to_string(id % 100);
        u.BMP = UnitTypes[type].PictureGroup;
        u.VID = visible ? 1 : 0;
        return u;
    }
    // Aims at the middle of a 42-pixel cell; columns and rows count from 1 and the map starts one
    // pixel in. Unscrolled, cell (6,7) is clicked at 1 + 5 * 42 + 21 = 232 across and 1 + 6 * 42 +
    // 21 = 274 down. The scroll is read at the time of the call, so a view that moved between
    // steps is allowed for.
    void ClickCell(int column, int row, MouseButton b) {
        queue->Click(1 + (column - ScrollX - 1) * 42 + 21, 1 + (row - ScrollY - 1) * 42 + 21, b);
    }
    // Takes x and y relative to the form's client area and adds its origin, because the queue
    // expects screen positions.
    void ClickOn(platform::Form* f, int x, int y) {
        const platform::Point o = f->ClientOrigin();
        queue->Click(o.X + x, o.Y + y);
    }
    // Only saves the picture for a person to look at; nothing is compared, so a changed screen
    // does not fail the test here.
    void Review(const std::string& name) {
        platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath(name));
    }
    // The callback is posted before battle->Show() so that it is already waiting when the message
    // opens. It checks for the message when it runs, so no stray Escape is sent if none is up.
    void StartBattle() {
        MainMenuForm->Show();
        // The turn's message comes up first; any key takes it away.
        queue->Post([this] {
            if (MessageScreenForm->Visible) queue->KeyDown(platform::keys::Escape);
        });
        battle->Show();
        battle->Tblink.Enabled = false;
        for (int i = 0; i < 4; ++i)
            App().ProcessMessages();
        App().ComposeNow();
    }
    void Settle() {
        for (int i = 0; i < 6; ++i)
            App().ProcessMessages();
    }

    // As a member it is set up before SetUp runs and goes only after TearDown, so the screens live
    // wholly within the fake time.
    ScopedFakeClock clock_{1000, 1};
    platform::HeadlessBackend* queue = nullptr;
    BattleScreen* battle = nullptr;
};

TEST_F(AfterTheBattleRoad, LastShotToTheEndNameEntryHallOfFameAndTheMenu) {
    LayOutLastFight(2, 1);
    StartBattle();
    auto* end = dynamic_cast<EndOfMission*>(EndOfMissionForm);
    auto* hall = dynamic_cast<HallOfFame*>(HallOfFameForm);
    ASSERT_TRUE(end && hall);
    // Steps note what they see instead of asserting, so one comparison at the end shows how far
    // the road got. The list is declared before the script, whose steps hold references to it.
    std::vector<std::string> seen;
    before_test::Script script(queue);
    script
        .Step([&] { ClickCell(6, 7, MouseButton::Right); })  // the move that finds the enemy
        .Step([&] { ClickCell(6, 8, MouseButton::Right); })  // the shot that sinks it
        .Step([&] { ClickCell(6, 8, MouseButton::Right); })  // a second shot, if the first missed
        .Step([&] {
            // Inside the end screen's loop now.
            seen.push_back(end->Visible ? "end " + end->lbTEXT.Caption : "no end screen");
            App().ComposeNow();
            Review("road_end_of_mission");
            ClickOn(end, 760, 10);
        })
        .Step([&] {
            seen.push_back(end->edIME.Visible ? "name entry" : "no name entry");
            queue->Type("Admiral Ana");
            queue->KeyDown(platform::keys::Return);
        })
        .Step([&] {
            seen.push_back(hall->Visible ? "hall " + hall->lbIME.Caption : "no hall of fame");
            App().ComposeNow();
            Review("road_hall_of_fame");
            ClickOn(hall, 696 + 40, 7 + 9);
        })
        .Step([&] {
            seen.push_back(end->SBttOK2.Visible ? "second OK" : "no second OK");
            ClickOn(end, 760, 10);
        })
        .Step([&] {
            // The menu was already shown by StartBattle, so its visibility alone would prove
            // little; the end screen and the battle must be gone as well.
            seen.push_back(MainMenuForm->Visible && !end->Visible && !battle->Visible ? "menu"
                                                                                      : "not the menu");
        });
    script.Start();
    // At most 10 times 6 message rounds; a road that stalls between steps then fails the assertion
    // below.
    for (int i = 0; i < 10 && !script.Finished(); ++i)
        Settle();
    ASSERT_TRUE(script.Finished());
    ASSERT_GE(seen.size(), 5u);
    // rfind from position 0 matches only at the start, so "no end screen" fails here. The full
    // comparison below reuses seen[0] and therefore cannot check it; these two lines do.
    EXPECT_EQ(seen[0].rfind("end ", 0), 0u) << seen[0];
    EXPECT_NE(seen[0], "end DEFEAT");
    EXPECT_EQ(seen, (std::vector<std::string>{seen[0], "name entry", "hall MISSION", "second OK", "menu"}));
    const ScoreEntry e = ReadScoreTable(2)[0];
    EXPECT_EQ(e.Name.Str(), "Admiral Ana");
    EXPECT_EQ(e.Title.Str(), "Last Fight");
    EXPECT_GT(e.Score, 0);
    EXPECT_EQ(Units[60001].Active, 0) << "the game was reset";
    // LayOutLastFight had set it to 1.
    EXPECT_EQ(PlayerNation, 0) << "and the mission";
    App().ComposeNow();
    Review("road_back_in_the_menu");
}

TEST_F(AfterTheBattleRoad, WonCampaignStageLeadsToTheNextStagesBriefing) {
    ScenarioRecord campaign;
    for (const ScenarioRecord& r : ReadScenarioFile(ScenarioFilePath())) {
        // Takes the first campaign that has a second stage to go on to. If there is none, the Key
        // check after the loop stops the test.
        if (r.Kind == 3 && r.CampaignStages[2] != 0) {
            campaign = r;
            break;
        }
    }
    ASSERT_NE(campaign.Key, 0);
    // The campaign is started first and the small battle laid over it, so the stage is won by the
    // same few clicks as the single mission.
    StartCampaign(campaign);
    const std::uint16_t next = campaign.CampaignStages[2];
    LayOutLastFight(3, campaign.PlayerNation);
    StartBattle();
    auto* end = dynamic_cast<EndOfMission*>(EndOfMissionForm);
    std::vector<std::string> seen;
    std::string caption;
    before_test::Script script(queue);
    script.Step([&] { ClickCell(6, 7, MouseButton::Right); })
        .Step([&] { ClickCell(6, 8, MouseButton::Right); })
        .Step([&] { ClickCell(6, 8, MouseButton::Right); })
        .Step([&] {
            // Cuts the caption after "CURRENT CAMPAIGN SCORE: ", which is 24 characters long, so
            // the score itself does not matter.
            seen.push_back(end->Visible ? "end " + end->LBcamSCORE.Caption.substr(0, 24) : "no end screen");
            App().ComposeNow();
            Review("road_campaign_stage_won");
            ClickOn(end, 760, 10);
        })
        .Step([&] {
            seen.push_back(MessageScreenForm->Visible ? "message " + std::to_string(MessageCode)
                                                      : "no message");
            // Copied now, while the message is up; the comparison comes after the script has moved
            // on to the briefing.
            caption = MessageScreenForm->Caption;
            App().ComposeNow();
            Review("road_next_mission_message");
            ClickOn(MessageScreenForm, 100, 100);
        })
        .Step([&] {
            seen.push_back(BriefingForm->Visible ? "briefing" : "no briefing");
            App().ComposeNow();
            Review("road_next_briefing");
            App().Terminate();  // the road ends here
        });
    script.Start();
    for (int i = 0; i < 10 && !script.Finished(); ++i)
        Settle();
    ASSERT_TRUE(script.Finished());
    EXPECT_EQ(seen, (std::vector<std::string>{"end CURRENT CAMPAIGN SCORE: ", "message 55", "briefing"}));
    const auto records = ReadScenarioFile(ScenarioFilePath());
    // CampaignStages holds keys, not positions. FindScenarioByKey counts from 1 and the vector
    // from 0: position 3 is records[2].
    EXPECT_EQ(caption, records[FindScenarioByKey(next) - 1].Name.Str());
    EXPECT_EQ(ScenarioKey, next);
    // Stages count from 1: the result is stored under the stage just won, and the campaign stands
    // at the second.
    EXPECT_EQ(Campaign.Stage, 2);
    EXPECT_GT(Campaign.Stages[1].Result, 0);
    EXPECT_EQ(ScenarioNumber, FindScenarioByKey(next)) << "the briefing loaded the next stage";
}

}  // namespace
