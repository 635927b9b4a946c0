/*
 * Checks how the score form's fields and ticks become a mail: first the message built from plain
 * fields, then the whole form down to the arguments handed to the mail program. The fixture puts
 * its own launcher in place, so no program is started; each argument list lands in launched and
 * the answer is whatever result holds at that moment. Settings are read from SCORES.INI under the
 * test's root, so a test that needs other values rewrites that file before it loads them or makes
 * the form.
 */
#include "screens/score_mail.h"

#include <gtest/gtest.h>

#include "after_support.h"
#include "platform/Font.h"
#include "platform/Services.h"
#include "screens/score_mail_message.h"
#include "screens/score_tables.h"

namespace {

using namespace screens;
using after_test::Make;
using platform::App;

class ScoreMailTest : public after_test::AfterScreenTest {
  protected:
    void SetUp() override {
        // The base class goes first, as it prepares the folder that the tables are written to.
        AfterScreenTest::SetUp();
        for (std::uint8_t n = 1; n <= 3; ++n)
            WriteScoreTable(n, ScoreTableRecords{});
        // The lambda reads result at each call, so a test can change the outcome between two
        // sends.
        platform::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return result;
        });
    }
    std::vector<std::vector<std::string>> launched;
    platform::LaunchResult result{true, 0, ""};
};

TEST_F(ScoreMailTest, BodyNamesTheTickedTablesAndOnlyThoseAreAttached) {
    const ScoreMailSettings settings;
    // The body names the tables as mission, death match, campaign, but the files go by number: 1
    // is the death match, 2 the mission, 3 the campaign. A mission tick alone thus gives "MISSION
    // " and table 2.
    struct Case {
        bool mission, deathMatch, campaign;
        const char* included;
        std::vector<int> attached;
    } cases[] = {
        {true, true, true, "MISSION DEATH-M CAMPAIGN ", {1, 2, 3}},
        {false, false, false, "", {}},
        {true, false, false, "MISSION ", {2}},
        {false, true, true, "DEATH-M CAMPAIGN ", {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.included);
        ScoreMailFields f{"Ace",   "ace@example.org", "one",        "two",
                          "three", c.mission,         c.deathMatch, c.campaign};
        const platform::MailMessage m = BuildScoreMail(f, settings);
        EXPECT_EQ(m.Recipient, settings.ScoreMailRecipient);
        EXPECT_EQ(m.Subject, "DH-WW2 Score Submission");
        // Each table word brings its own space and " c1:" adds another, so two spaces stand there
        // after a ticked table and one when none is ticked.
        EXPECT_EQ(m.Body, std::string("NICK NAME:Ace EMAIL:ace@example.org Score included:") + c.included +
                              " c1:one c2:two c3:three");
        std::vector<std::string> expected;
        for (int n : c.attached)
            expected.push_back(ScoreTablePath(static_cast<std::uint8_t>(n)).string());
        EXPECT_EQ(m.Attachments, expected);
    }
    // Empty fields give empty values after their labels.
    const auto empty = BuildScoreMail({"", "", "", "", "", false, false, false}, settings);
    EXPECT_EQ(empty.Body, "NICK NAME: EMAIL: Score included: c1: c2: c3:");
}

// The score page's address comes from a file: however long it is, its label keeps its place and holds
// only what shows there, so nothing larger than the label is ever rendered.
TEST_F(ScoreMailTest, ALongPageAddressIsCutToItsLabel) {
    // Removed first so that the write makes a new file instead of going through whatever stands
    // under the name.
    std::filesystem::remove(root / "BAZE" / "SCORES.INI");
    after_test::WriteFile(root / "BAZE" / "SCORES.INI",
                          "ScorePageAddress=" + std::string(60000, 'w') + "\r\n");
    // Made after the file is written, because the label is already filled and cut before Show.
    ScoreMail& form = Make<ScoreMail>(ScoreMailForm);
    EXPECT_EQ(form.Label6.Left, 537);
    EXPECT_EQ(form.Label6.Width, ScorePageAddressWidth);
    EXPECT_LT(form.Label6.Caption.size(), 40u);
    // The address was written in small letters; the label shows capitals.
    EXPECT_EQ(form.Label6.Caption.substr(0, 5), "WWWWW");
    // Measured in the label's own font, since the limit is a width in pixels and not a number of
    // letters.
    EXPECT_LE(platform::MeasureTextWidth(form.Label6.Font, form.Label6.Caption), ScorePageAddressWidth);
    EXPECT_LE(form.Label6.PaintBounds().Right, 790);
    form.Show();
    EXPECT_NO_THROW(Screen());
    SaveReview("score_mail_long_address");
}

TEST_F(ScoreMailTest, SettingsComeFromTheGameFolderWithPlaceholders) {
    const ScoreMailSettings shipped = LoadScoreMailSettings();
    // The .invalid ending is reserved and belongs to no real domain, so a mail sent with the
    // shipped settings reaches nobody.
    EXPECT_NE(shipped.ScoreMailRecipient.find(".invalid"), std::string::npos);
    std::filesystem::remove(root / "BAZE" / "SCORES.INI");
    after_test::WriteFile(root / "BAZE" / "SCORES.INI",
                          "ScoreMailRecipient=hq@example.net\r\n# nothing else\r\n");
    const ScoreMailSettings s = LoadScoreMailSettings();
    EXPECT_EQ(s.ScoreMailRecipient, "hq@example.net");
    // A key that the file leaves out keeps the built-in value.
    EXPECT_EQ(s.ScorePageAddress, ScoreMailSettings{}.ScorePageAddress);
}

TEST_F(ScoreMailTest, SendGoesThroughTheMailProgramAsArgumentsNeverAShell) {
    auto& form = Make<ScoreMail>(ScoreMailForm);
    after_test::Windowed(form);
    form.Show();
    Screen();
    SaveReview("score_mail");
    // Full of characters that a shell would act on; they must come out unchanged inside one
    // argument.
    form.edNAME.Text = "Ace; rm -rf ~ $(reboot) `x`";
    form.CB3.Checked = false;
    form.btSENDClick();
    ASSERT_EQ(launched.size(), 1u);
    const auto& argv = launched[0];
    EXPECT_EQ(argv[0], "xdg-email");
    EXPECT_EQ(argv.back(), LoadScoreMailSettings().ScoreMailRecipient);
    const auto body = std::find(argv.begin(), argv.end(), "--body");
    ASSERT_NE(body, argv.end());
    // The whole text is the single argument after "--body". CB1 and CB2 were left ticked, so two
    // tables are named and attached, and table 3 is not.
    EXPECT_EQ(*(body + 1),
              "NICK NAME:Ace; rm -rf ~ $(reboot) `x` EMAIL: Score included:MISSION DEATH-M  c1: c2: c3:");
    EXPECT_EQ(std::count(argv.begin(), argv.end(), "--attach"), 2);
    EXPECT_EQ(std::find(argv.begin(), argv.end(), ScoreTablePath(3).string()), argv.end());
    EXPECT_TRUE(App().DialogLog.empty());
}

TEST_F(ScoreMailTest, MissingOrFailingMailProgramSaysSo) {
    auto& form = Make<ScoreMail>(ScoreMailForm);
    form.Show();
    // Two ways to fail: the program never started, or it started and ended with code 4. Both must
    // lead to the same message.
    const platform::LaunchResult failures[] = {{false, -1, "not found"}, {true, 4, ""}};
    for (const auto& f : failures) {
        result = f;
        App().DialogLog.clear();
        // Queued before the send so that it is already waiting to close the message that opens
        // during the click.
        Queue().KeyDown(platform::keys::Return);
        form.btSENDClick();
        ASSERT_EQ(App().DialogLog.size(), 1u);
        EXPECT_EQ(App().DialogLog[0].rfind("Error while trying to send email", 0), 0u);
        // Drops any input left over, so the second case starts with an empty queue.
        Queue().ClearQueue();
    }
}

TEST_F(ScoreMailTest, ClearTicksEveryTableAndEmptiesTheFieldsBackKeepsThem) {
    auto& form = Make<ScoreMail>(ScoreMailForm);
    form.Show();
    form.edNAME.Text = "Ace";
    form.edMAIL.Text = "a@b";
    form.ED2.Text = "hi";
    form.CB1.Checked = false;
    form.btCANCELClick();
    EXPECT_EQ(form.Fields().Nick, "");
    EXPECT_EQ(form.Fields().Mail, "");
    EXPECT_EQ(form.Fields().Comment2, "");
    EXPECT_TRUE(form.CB1.Checked && form.CB2.Checked && form.CB3.Checked);
    form.edNAME.Text = "Kept";
    // Back hides the form without clearing it, so the same text is there when it is shown again.
    form.btBACKClick();
    EXPECT_FALSE(form.Visible);
    form.Show();
    EXPECT_EQ(form.edNAME.Text, "Kept");
}

}  // namespace
