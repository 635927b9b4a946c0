/*
 * Runs campaigns from first stage to last against a scenario file that SetUp writes and reads
 * back. After StartCampaign, each stage takes the same three steps: PrepareCampaignStage loads the
 * scenario that ScenarioKey names, PlayStage sets the outcome and closes the stage, and
 * LeaveMission returns the key of the next stage or 0. The steps pass their data through global
 * state, so their order matters and a test that starts a second campaign resets that state first.
 */
#include "state/campaign.h"

#include "newgame_support.h"
#include "state/scenario.h"

namespace {

// A scenario file of 16 missions (keys 101..116, start points 100 x stage, the fixture map) and two
// campaigns: 205 of 7 stages and 211 of 16.
class CampaignTest : public NewGameTest {
  protected:
    void SetUp() override {
        NewGameTest::SetUp();
        const auto root = MakeRoot();
        std::filesystem::copy(kNewGameFixture, root, std::filesystem::copy_options::recursive);
        ScenarioTableType table;
        for (int i = 1; i <= 16; ++i) {
            ScenarioRecord& r = table[i];
            r.Number = static_cast<std::uint16_t>(i);
            r.Key = static_cast<std::uint16_t>(100 + i);
            r.Kind = 2;
            r.Name = "STAGE " + std::to_string(i);
            r.PlayerNation = 1;
            r.EnemyNation = i % 2 == 0 ? 4 : 2;
            r.MapNumber = kFixtureMap;
            r.StartPoints = static_cast<std::uint16_t>(100 * i);
        }
        // Records 17 and 18 hold the campaigns. The table counts from 1 but the vector read back
        // counts from 0, so the tests find them at campaigns[16] and campaigns[17].
        for (int c = 0; c < 2; ++c) {
            ScenarioRecord& r = table[17 + c];
            r.Number = static_cast<std::uint16_t>(17 + c);
            r.Key = c == 0 ? 205 : 211;
            r.Kind = 3;
            r.Name = c == 0 ? "SEVEN SEAS" : "LONG WAR";
            r.PlayerNation = 1;
            for (int s = 1; s <= (c == 0 ? 7 : 16); ++s)
                r.CampaignStages[s] = static_cast<std::uint16_t>(100 + s);
        }
        WriteScenarioFile(root / "BAZE/SCEN/SCENARIO.FLS", table);
        campaigns = ReadScenarioFile(root / "BAZE/SCEN/SCENARIO.FLS");
        GameType = 3;
        // The maximum depends on the stage, so a stored value shows which stage was current when
        // it was asked for: stage 3 must store 1003.
        Hooks.MaxMissionScore = [] { return static_cast<std::uint16_t>(1000 + Campaign.Stage); };
    }

    // Plays the current stage to the end of its mission with the given result.
    static void PlayStage(std::int32_t pointsLeft, std::uint16_t score, std::uint8_t result) {
        // CloseCampaignStage takes its input from these three globals, so they have to be set
        // before the call.
        ProductionPoints = pointsLeft;
        MissionScore = score;
        MissionResult = result;
        CloseCampaignStage();
    }

    std::vector<ScenarioRecord> campaigns;
};

TEST_F(CampaignTest, CampaignsRunStageByStageToTheirEnd) {
    for (int c = 0; c < 2; ++c) {
        const int stages = c == 0 ? 7 : 16;
        // Clears what the first campaign left behind before the second one starts.
        ResetMissionState();
        GameType = 3;
        StartCampaign(campaigns[16 + static_cast<std::size_t>(c)]);
        int total = 0;
        for (int s = 1; s <= stages; ++s) {
            ASSERT_EQ(Campaign.Stage, s);
            ASSERT_EQ(ScenarioKey, 100 + s);
            PrepareCampaignStage();
            EXPECT_EQ(ScenarioNumber, s);
            EXPECT_EQ(EnemyNation, s % 2 == 0 ? 4 : 2) << "each stage brings its own enemy";
            // Stage 3, for example, starts with 300 points of its own and the 20 left over from
            // stage 2, 320 in all.
            EXPECT_EQ(ProductionPoints, 100 * s + (s == 1 ? 0 : 10 * (s - 1)))
                << "start points plus carried points";
            PlayStage(10 * s, static_cast<std::uint16_t>(s), 2);
            total += s;
            EXPECT_EQ(Campaign.Finished, s == stages ? 1 : 0) << "stage " << s;
            EXPECT_EQ(Campaign.Stages[s].Result, 2);
            EXPECT_EQ(Campaign.Stages[s].Score, s);
            EXPECT_EQ(Campaign.Stages[s].MaxScore, 1000 + s);
            EXPECT_EQ(Campaign.TotalScore, total);
            EXPECT_EQ(Campaign.CarriedPoints, 10 * s);
            // The campaign record is checked before this call because leaving the last stage
            // clears it. Until then the call returns the next key, such as 104 after stage 3.
            const std::uint16_t next = LeaveMission();
            EXPECT_EQ(next, s == stages ? 0 : 101 + s) << "stage " << s;
        }
        EXPECT_EQ(Campaign.Key, 0) << "a finished campaign resets the mission state";
        EXPECT_EQ(GameType, 3);
    }
}

TEST_F(CampaignTest, NegativePointsCarryNothingAndPositivePointsAddToTheNextStart) {
    StartCampaign(campaigns[16]);
    PrepareCampaignStage();
    // A debt of 40 points is carried as 0, so stage 2 starts with exactly its own 200.
    PlayStage(-40, 5, 1);
    EXPECT_EQ(Campaign.CarriedPoints, 0);
    ASSERT_EQ(LeaveMission(), 102);
    PrepareCampaignStage();
    EXPECT_EQ(ProductionPoints, 200) << "its own start points only";
    PlayStage(350, 7, 3);
    ASSERT_EQ(LeaveMission(), 103);
    PrepareCampaignStage();
    EXPECT_EQ(ProductionPoints, 300 + 350);
    PlayStage(70000, 1, 2);
    EXPECT_EQ(Campaign.CarriedPoints, 65535) << "more than the record holds is kept as the most it holds";
}

TEST_F(CampaignTest, ALostOrAbortedStageRecordsNothingAndEndsTheCampaign) {
    // Results 0 and 100 must both end the campaign.
    for (const std::uint8_t result : {std::uint8_t{0}, std::uint8_t{100}}) {
        ResetMissionState();
        GameType = 3;
        StartCampaign(campaigns[17]);
        PrepareCampaignStage();
        PlayStage(100, 40, 2);
        ASSERT_EQ(LeaveMission(), 102);
        PrepareCampaignStage();
        // The score of 99 must not reach the total, which stays at the 40 of stage 1.
        PlayStage(100, 99, result);
        EXPECT_EQ(Campaign.Finished, 1);
        EXPECT_EQ(Campaign.TotalScore, 40) << "the stages won before it";
        EXPECT_EQ(Campaign.Stages[2], CampaignStage{});
        EXPECT_EQ(LeaveMission(), 0);
        EXPECT_EQ(GameType, 2) << "the game goes on as a mission";
        GameType = 3;
    }
}

TEST_F(CampaignTest, AStageKeyWithoutAScenarioIsAClearError) {
    StartCampaign(campaigns[16]);
    // Replaces the key that StartCampaign set with one that no record has. The message must name
    // this key.
    ScenarioKey = 999;
    try {
        PrepareCampaignStage();
        FAIL();
    } catch (const ScenarioFileError& e) {
        EXPECT_NE(std::string(e.what()).find("999"), std::string::npos) << e.what();
    }
}

}  // namespace
