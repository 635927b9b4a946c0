#include "screens/end_of_mission.h"

#include <gtest/gtest.h>

#include "after_support.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "rules/rules_hooks.h"
#include "screens/nation_pictures.h"
#include "screens/score_tables.h"
#include "screens/screen_routines.h"
#include "state/campaign.h"
#include "state/game_state.h"
#include "state/scenario.h"

namespace {

using namespace screens;
using after_test::Make;
using after_test::StandIn;
using platform::App;

// The medal rows fit 3 - result, plus 3 for nations 2, 4 and 8, which use the second set: result 1
// gives 2 for nation 3 and 5 for nation 4. Defeat (0) and abort (100) give -1, no medal.
TEST(EndOfMissionLook, PictureTextAndMedalByResultAndNation) {
    struct Case {
        std::uint8_t result, nation;
        const char* picture;
        const char* text;
        int medal;
    } cases[] = {
        {3, 1, "BMP/MENI/POBusa.jpg", "MAJOR VICTORY", 0},
        {2, 2, "BMP/MENI/POBnem.jpg", "VICTORY", 4},
        {1, 3, "BMP/MENI/POBeng.jpg", "MINOR VICTORY", 2},
        {1, 4, "BMP/MENI/POBjap.jpg", "MINOR VICTORY", 5},
        {3, 5, "BMP/MENI/victory.jpg", "MAJOR VICTORY", 0},
        {2, 8, "BMP/MENI/victory.jpg", "VICTORY", 4},
        {0, 1, "BMP/MENI/PORAZ.jpg", "DEFEAT", -1},
        {0, 7, "BMP/MENI/PORAZ.jpg", "DEFEAT", -1},
        {100, 2, "BMP/MENI/ABORTSCHAR.JPG", "MISSION ABORTED", -1},
        {100, 6, "BMP/MENI/ABORTAUS.JPG", "MISSION ABORTED", -1},
        {100, 7, "BMP/MENI/ABORTAUS.JPG", "MISSION ABORTED", -1},
        {100, 8, "BMP/MENI/ABORTITALY.JPG", "MISSION ABORTED", -1},
    };
    for (const Case& c : cases) {
        // The casts matter: a std::uint8_t would be streamed as a character, not as a number.
        SCOPED_TRACE(testing::Message() << int(c.result) << "/" << int(c.nation));
        EXPECT_EQ(EndOfMissionPicture(c.result, c.nation), c.picture);
        EXPECT_EQ(ResultText(c.result), c.text);
        EXPECT_EQ(MedalIndex(c.result, c.nation), c.medal);
    }
}

class EndOfMissionTest : public after_test::AfterScreenTest {
  protected:
    void SetUp() override {
        AfterScreenTest::SetUp();
        rules::InstallRulesHooks();
        screen = &Make<EndOfMission>(EndOfMissionForm);
        after_test::Windowed(*screen);
        battle = &Make<StandIn>(BattleScreenForm);
        hall = &Make<StandIn>(HallOfFameForm);
        message = &Make<StandIn>(MessageScreenForm);
        briefing = &Make<StandIn>(BriefingForm);
        // The battle form is up from the start, so a later check that it is hidden shows that
        // leaving the screen closed it.
        battle->Show();
    }
    // Sets up a finished mission. The results used are 0 for defeat, 1 to 3 for rising grades of
    // victory and 100 for an abort; type 3 is a campaign stage.
    void Mission(std::uint8_t type, std::uint8_t result, std::uint8_t nation, std::uint16_t score) {
        GameType = type;
        MissionResult = result;
        PlayerNation = nation;
        // Keeps the two sides different: nation 2 meets nation 1, and every other nation meets
        // nation 2.
        EnemyNation = nation == 2 ? 1 : 2;
        MissionScore = score;
        CurrentScenario.Key = 7;
        CurrentScenario.Name = "Test waters";
        GameOver = 1;
    }
    // Entry 0 of the log is no loss but the counter, kept in its Type; the records start at 1. On
    // an empty log, Lose(63, 1, 3) fills entries 1 to 3 and leaves the counter at 3, and the next
    // call goes on at 4.
    void Lose(std::uint8_t type, std::uint8_t side, int times) {
        for (int i = 0; i < times; ++i) {
            const int n = ++DestroyedUnitsLog[0].Type;
            DestroyedUnitsLog[n] = {type, side};
        }
    }
    // The same spot is clicked before the name entry, when SBtOK is up, and after it, when SBttOK2
    // has taken its place.
    void ClickOk() { ClickAt(*screen, 760, 10); }
    // The screen's own drawing (the controls lie over it when composed).
    const platform::Bitmap& Drawn() {
        // Composing comes first, since the surface holds only what has been painted so far.
        Screen();
        return screen->Surface();
    }
    // Draws the flag alone on a bitmap of its own size, so x and y count from the flag's corner.
    // Nations start at 1 and the images at 0, hence nation - 1.
    platform::Colour FlagPixel(std::uint8_t nation, int x, int y) {
        platform::Bitmap flag(52, 33);
        FlagImages.Draw(flag.GetCanvas(), 0, 0, nation - 1);
        return flag.Pixel(x, y);
    }
    EndOfMission* screen = nullptr;
    StandIn* battle = nullptr;
    StandIn* hall = nullptr;
    StandIn* message = nullptr;
    StandIn* briefing = nullptr;
};

// The rank line holds the longest title of every nation whole, the campaign's "FINAL RANK: " too.
TEST_F(EndOfMissionTest, EveryRankTitleFitsTheRankLine) {
    for (std::uint8_t nation = 1; nation <= 8; ++nation) {
        for (std::uint8_t rank = 1; rank <= 28; ++rank) {
            // The longer of the two prefixes is measured, so a title that fits here fits after
            // "RANK: " as well.
            const std::string line = "FINAL RANK: " + RankName(nation, rank);
            EXPECT_LE(platform::MeasureTextWidth(screen->lbRANK.Font, line), screen->lbRANK.Width)
                << "nation " << int(nation) << ", rank " << int(rank) << ": " << line;
        }
    }
}

TEST_F(EndOfMissionTest, VictoryShowsFlagLossesRankScoreAndMedal) {
    Mission(2, 3, 1, 640);
    Lose(63, 1, 3);
    Lose(10, 2, 2);
    Lose(93, 2, 1);
    screen->Show();
    const auto& s = Drawn();
    EXPECT_EQ(screen->lbTEXT.Caption, "MAJOR VICTORY");
    // The expected rank comes from MissionRank itself, so this checks the wording of the line and
    // not how the rank is worked out.
    EXPECT_EQ(screen->lbRANK.Caption, "RANK: " + RankName(1, MissionRank()));
    EXPECT_TRUE(screen->lbmisSCORE.Visible);
    EXPECT_EQ(screen->lbmisSCORE.Caption, "SCORE: 640");
    EXPECT_FALSE(screen->LBcamSCORE.Visible);
    EXPECT_EQ(screen->lbRANK.Font.Color, platform::clYellow);
    // The flag's corner is at (370, 5) and (26, 16) is the middle of its 52 x 33 pixels, so the
    // screen is read at (396, 21).
    EXPECT_EQ(s.Pixel(370 + 26, 5 + 16), FlagPixel(1, 26, 16));
    // The major-victory medal of the first set, drawn over the background.
    platform::Bitmap medal(70, 100);
    // Image 0 belongs to result 3 of nation 1. The medal is compared at its middle, (35, 50) of 70
    // x 100, which is (397, 240) on the screen.
    screen->MedalImages.Draw(medal.GetCanvas(), 0, 0, 0);
    EXPECT_EQ(s.Pixel(362 + 35, 190 + 50), medal.Pixel(35, 50));
    // The black box behind the codes of both tables, and the lost battleships in row 3.
    EXPECT_EQ(s.Pixel(50, 560), platform::clBlack);
    EXPECT_EQ(s.Pixel(450, 560), platform::clBlack);
    // One point lies just left of the picture column and one inside it, at the same height; equal
    // colours would mean that no ship was drawn in the row.
    EXPECT_NE(s.Pixel(163 - 10, 354 + 10), s.Pixel(170, 354 + 10));
    SaveReview("end_of_mission_victory");
}

TEST_F(EndOfMissionTest, MedalsAreMadeOncePerVisit) {
    Mission(2, 2, 4, 300);
    screen->Show();
    Screen();
    // Six images are two sets of three. If every paint added them again, the five repaints below
    // would bring the count to 36.
    const int count = screen->MedalImages.Count();
    EXPECT_EQ(count, 6);
    for (int i = 0; i < 5; ++i) {
        screen->Invalidate();
        Screen();
    }
    EXPECT_EQ(screen->MedalImages.Count(), count);
}

TEST_F(EndOfMissionTest, AbortShowsOnlyThePictureAndLeavesAtOnce) {
    Mission(2, 100, 3, 200);
    // Losses are logged on purpose: without them a missing loss table would prove nothing about
    // the abort.
    Lose(43, 1, 2);
    screen->Show();
    // The bare picture is the reference: where a flag or table would lie, the screen must still
    // show the picture's own pixel.
    const platform::Bitmap pic = LoadScreenPicture("BMP/MENI/ABORTENG.JPG");
    const auto& s = Drawn();
    EXPECT_EQ(screen->lbTEXT.Caption, "MISSION ABORTED");
    EXPECT_FALSE(screen->lbRANK.Visible);
    EXPECT_FALSE(screen->lbmisSCORE.Visible);
    EXPECT_EQ(s.Pixel(370 + 26, 5 + 16), pic.Pixel(370 + 26, 5 + 16)) << "no flag";
    EXPECT_EQ(s.Pixel(50, 560), pic.Pixel(50, 560)) << "no loss table";
    SaveReview("end_of_mission_aborted");
    ClickOk();
    EXPECT_FALSE(screen->Visible);
    EXPECT_FALSE(battle->Visible);
    EXPECT_EQ(hall->Shown, 0);
    EXPECT_EQ(PlayerNation, 0) << "the mission reset";
}

// Both rounds use the same form, first for a single mission and then for a finished campaign, so
// the second also shows that nothing is left over from the first.
TEST_F(EndOfMissionTest, DefeatShowsRankButNoMedalAndNeverAsksTheName) {
    for (const std::uint8_t type : {std::uint8_t{2}, std::uint8_t{3}}) {
        SCOPED_TRACE(int(type));
        // The click that ends a round closes the battle form, so it is shown anew for the next
        // one.
        battle->Show();
        Mission(type, 0, 2, 500);
        if (type == 3) {
            Campaign.Key = 201;
            // A finished campaign has no next stage, so the briefing must stay unshown here too.
            Campaign.Finished = 1;
            Campaign.TotalScore = 900;
        }
        screen->Show();
        Screen();
        EXPECT_EQ(screen->lbTEXT.Caption, "DEFEAT");
        EXPECT_TRUE(screen->lbRANK.Visible);
        EXPECT_EQ(screen->lbRANK.Font.Color, platform::clNavy);
        EXPECT_EQ(screen->MedalImages.Count(), 0);
        if (type == 2) SaveReview("end_of_mission_defeat");
        ClickOk();
        EXPECT_FALSE(screen->Visible);
        EXPECT_FALSE(screen->edIME.Visible);
        EXPECT_EQ(hall->Shown, 0);
        EXPECT_EQ(briefing->Shown, 0);
    }
}

TEST_F(EndOfMissionTest, NameOfFifteenLettersEntersSixteenIsRefused) {
    Mission(1, 2, 1, 420);
    screen->Show();
    Screen();
    ClickOk();
    ASSERT_TRUE(screen->edIME.Visible);
    EXPECT_TRUE(screen->LBenter.Visible);
    EXPECT_FALSE(screen->SBtOK.Visible);
    EXPECT_EQ(screen->edIME.Text, "");
    SaveReview("end_of_mission_name_entry");

    // Sixteen letters go in, one above the limit. The second Return has to be queued before the
    // messages are processed, because the box opened by the first one waits for an answer.
    Queue().Type("ABCDEFGHIJKLMNOP");
    Queue().KeyDown(platform::keys::Return);
    Queue().KeyDown(platform::keys::Return);  // closes the message box
    App().ProcessMessages();
    EXPECT_EQ(App().DialogLog, std::vector<std::string>{"Maximum 15 characters"});
    EXPECT_TRUE(screen->edIME.Visible);
    EXPECT_EQ(hall->Shown, 0);

    // One Backspace takes off the P and leaves fifteen letters, the longest name accepted.
    Queue().KeyDown(platform::keys::Back);
    Queue().KeyDown(platform::keys::Return);
    App().ProcessMessages();
    EXPECT_FALSE(screen->edIME.Visible);
    EXPECT_TRUE(screen->SBttOK2.Visible);
    EXPECT_EQ(screen->ResultDetailsShown, 0);
    EXPECT_EQ(hall->Shown, 1);
    EXPECT_EQ(ScoreTableKind, 1);
    // The table held no better score, so the new entry stands first; the entries count from 0.
    const ScoreEntry e = ReadScoreTable(1)[0];
    EXPECT_EQ(e.Name.Str(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(e.Score, 420);
    EXPECT_EQ(e.Victories, 1);
    // Back from the hall of fame the visit goes on where it was.
    const auto& after = Drawn();
    EXPECT_FALSE(screen->lbTEXT.Visible);
    // Without the result, the rank and the score, no pane stands where they were.
    EXPECT_EQ(after.Pixel(400, 70), LoadScreenPicture(VictoryAfterHallOfFamePicture(1)).Pixel(400, 70));
    // Shows that the two pictures differ at this point; otherwise the check above would also pass
    // with the old picture still up.
    EXPECT_NE(after.Pixel(400, 70), LoadScreenPicture(EndOfMissionPicture(2, 1)).Pixel(400, 70));
    SaveReview("end_of_mission_after_hall_of_fame");
    ClickOk();
    EXPECT_FALSE(screen->Visible);
    EXPECT_FALSE(battle->Visible);
}

// The tie case: every entry already has 1000 points, and an equal score neither asks for a name
// nor opens the hall of fame.
TEST_F(EndOfMissionTest, ScoreThatDoesNotEnterGoesStraightOn) {
    ScoreTableRecords full{};
    for (auto& e : full) {
        e.GameType = 2;
        e.Score = 1000;
    }
    WriteScoreTable(2, full);
    Mission(2, 1, 1, 1000);
    screen->Show();
    ClickOk();
    EXPECT_FALSE(screen->Visible);
    EXPECT_EQ(hall->Shown, 0);
}

class EndOfCampaignStageTest : public EndOfMissionTest {
  protected:
    // A campaign of the shipped scenario file with at least two stages, its first stage won.
    void WinFirstStage() {
        // Stages count from 1, so a nonzero CampaignStages[2] means that a second mission follows.
        // The first such campaign in the file is taken.
        for (const ScenarioRecord& r : ReadScenarioFile(ScenarioFilePath())) {
            if (r.Kind == 3 && r.CampaignStages[2] != 0) {
                campaign = r;
                break;
            }
        }
        // The key stays 0 if the loop found no campaign of two stages.
        ASSERT_NE(campaign.Key, 0);
        StartCampaign(campaign);
        // Mission comes after StartCampaign, so its result and score are the ones that
        // CloseCampaignStage books: the 350 points become the campaign's score so far.
        Mission(3, 2, campaign.PlayerNation, 350);
        CloseCampaignStage();
    }
    ScenarioRecord campaign;
};

TEST_F(EndOfCampaignStageTest, WonStageGoesToTheNextMissionsMessageAndBriefing) {
    WinFirstStage();
    ASSERT_EQ(Campaign.Finished, 0);
    std::string captionWhenShown;
    std::uint8_t codeWhenShown = 0;
    // The handlers note the values at the moment each form appears, since the globals and the
    // caption may change again before the click returns.
    message->OnShown = [&] {
        captionWhenShown = message->Caption;
        codeWhenShown = MessageCode;
    };
    std::uint16_t keyAtBriefing = 0;
    briefing->OnShown = [&] { keyAtBriefing = ScenarioKey; };
    screen->Show();
    Screen();
    EXPECT_EQ(screen->lbRANK.Caption, "");
    EXPECT_EQ(screen->lbmisSCORE.Caption, "MISSION SCORE: 350");
    EXPECT_EQ(screen->LBcamSCORE.Caption, "CURRENT CAMPAIGN SCORE: 350");
    SaveReview("end_of_mission_campaign_stage");
    ClickOk();
    EXPECT_EQ(hall->Shown, 0);
    EXPECT_EQ(codeWhenShown, 55);
    const auto records = ReadScenarioFile(ScenarioFilePath());
    const std::uint16_t next = campaign.CampaignStages[2];
    // FindScenarioByKey counts records from 1 and the vector from 0, hence the - 1.
    EXPECT_EQ(captionWhenShown, records[FindScenarioByKey(next) - 1].Name.Str());
    EXPECT_EQ(keyAtBriefing, next);
    EXPECT_EQ(Campaign.Stage, 2);
    EXPECT_EQ(GameType, 3);
    EXPECT_FALSE(screen->Visible);
    EXPECT_FALSE(battle->Visible);
}

TEST_F(EndOfCampaignStageTest, NextStageMissingFromTheFileEndsTheCampaignWithAMessage) {
    WinFirstStage();
    // Neither key 0, which marks no stage, nor a key absent from the file yields a caption.
    EXPECT_FALSE(SetNextMissionCaption(0));
    EXPECT_FALSE(SetNextMissionCaption(60000));
    // The campaign's second stage names a key no scenario has.
    ScenarioTable = ScenarioTableType{};
    // The records are read before the folder entry is removed, as the file can't be reached
    // afterwards.
    auto records = ReadScenarioFile(ScenarioFilePath());
    for (auto& r : records) {
        if (r.Key == campaign.Key && r.Kind == 3) r.CampaignStages[2] = 9999;
    }
    // std::filesystem::remove takes away a single entry: a link goes itself while its target
    // stays, and a folder that still holds files would make it throw.
    std::filesystem::remove(root / "BAZE" / "SCEN");
    for (std::size_t i = 0; i < records.size(); ++i)
        ScenarioTable[static_cast<int>(i + 1)] = records[i];
    std::filesystem::create_directories(root / "BAZE" / "SCEN");
    WriteScenarioFile(ScenarioFilePath(), ScenarioTable);
    screen->Show();
    // The click is queued by hand, in screen coordinates, so that the Return answering the message
    // box is already waiting when the click is processed.
    const platform::Point o = screen->ClientOrigin();
    Queue().Click(o.X + 760, o.Y + 10);
    Queue().KeyDown(platform::keys::Return);  // answers the message box
    App().ProcessMessages();
    ASSERT_EQ(App().DialogLog.size(), 1u);
    // The message must name the key that was not found.
    EXPECT_NE(App().DialogLog[0].find("9999"), std::string::npos);
    EXPECT_EQ(briefing->Shown, 0);
    EXPECT_EQ(message->Shown, 0);
    EXPECT_FALSE(screen->Visible);
    EXPECT_EQ(ScenarioKey, 0);
}

// A name typed with letters beyond ASCII goes into the score table in the game's code page, one byte a
// letter; a letter the code page lacks becomes '?'.
TEST_F(EndOfMissionTest, ATypedNameIsStoredInTheCodePage) {
    Mission(2, 2, 1, 300);
    screen->Show();
    Screen();
    ClickOk();
    ASSERT_TRUE(screen->edIME.Visible);
    // The window turns the keyboard's UTF-8 into the code page before the key presses reach the field.
    Queue().Type(
        platform::Utf8ToCp1250("\xC4\x8C\xC3\xAD\xC5\xBE"
                               "ek \xC3\xB8"));  // "Čížek ø"
    Queue().KeyDown(platform::keys::Return);
    App().ProcessMessages();
    EXPECT_EQ(hall->Shown, 1);
    // The literal is split because a hex escape takes in every hex digit that follows: "\x9Eek"
    // would read the e as part of the number. The same holds for the typed text.
    const std::string stored =
        "\xC8\xED\x9E"
        "ek ?";
    EXPECT_EQ(ReadScoreTable(2)[0].Name.Str(), stored);
    const std::string bytes = after_test::ReadFile(ScoreTablePath(2));
    ASSERT_GE(bytes.size(), 8u);
    // Eleven typed UTF-8 bytes become seven stored ones, so the file begins with 7 and the letters
    // follow.
    EXPECT_EQ(bytes.substr(0, 8), std::string(1, '\x07') + stored) << "length byte, then the letters";
}

TEST_F(EndOfMissionTest, MissingPicturesNeverStopTheScreen) {
    std::filesystem::remove(root / "BMP");
    Mission(2, 2, 1, 300);
    screen->Show();
    EXPECT_NO_THROW(Screen());
    // The medal list keeps its six places even without files, so an index from MedalIndex still
    // finds an image.
    EXPECT_EQ(screen->MedalImages.Count(), 6);
    ClickOk();
    ASSERT_TRUE(screen->edIME.Visible);
    Queue().Type("Ana");
    Queue().KeyDown(platform::keys::Return);
    App().ProcessMessages();
    EXPECT_EQ(hall->Shown, 1);
}

}  // namespace
