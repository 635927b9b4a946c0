// The desktop services start programs with argument vectors (a fake launcher records them) and
// say clearly when a program is missing or fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AppFixture.h"
#include "TempDir.h"
#include "platform/Services.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The fixture replaces the program launcher with one that stores each argument vector in calls and
// returns answer, so no mail program or browser starts. A test sets answer, calls a service, then
// checks the result's Ok and Message and what reached calls. The scratch folder holds
// SAVE/SCORES.DAT in capitals while the tests ask for it in other case, so the exact arguments
// also show how a path was resolved. Scripts run through the real launcher, and sounds go to the
// fixture's queue instead of a program.
class ServicesTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        SetLauncher([this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return answer;
        });
        // Each test in its own folder: ctest runs them side by side.
        dir = ScratchPath("services");
        // A run that ended early may have left a folder of the same name, as process ids are
        // reused.
        fs::remove_all(dir);
        fs::create_directories(dir / "SAVE");
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before a service looks for it.
        std::ofstream(dir / "SAVE" / "SCORES.DAT") << "x";
    }
    void TearDown() override {
        // The launcher's lambda holds this fixture's address, so it has to be taken out before the
        // fixture is destroyed.
        SetLauncher(nullptr);
        fs::remove_all(dir);
        AppTest::TearDown();
    }
    std::vector<std::vector<std::string>> calls;
    // Started, exit code 0, no error text: unless a test changes it, each launch succeeds.
    LaunchResult answer{true, 0, ""};
    fs::path dir;
};

}  // namespace

TEST_F(ServicesTest, MailGoesAsSeparateArgumentsWithItsAttachments) {
    MailMessage m;
    m.Recipient = "scores@example.org";
    m.Subject = "Hall of fame; rm -rf ~";
    m.Body = "line one\nline \"two\" $(whoami)";
    m.Attachments = {(dir / "save" / "scores.dat").string()};
    ServiceResult r = SendMail(m);
    EXPECT_TRUE(r.Ok) << r.Message;
    ASSERT_EQ(calls.size(), 1u);
    // Subject and body each stay one element, with semicolon, quotes, line break and dollar sign
    // unchanged, because no shell parses them. The attachment arrives under its real name on disk,
    // SAVE/SCORES.DAT, and the recipient comes last.
    std::vector<std::string> expected{"xdg-email",
                                      "--utf8",
                                      "--subject",
                                      m.Subject,
                                      "--body",
                                      m.Body,
                                      "--attach",
                                      (dir / "SAVE" / "SCORES.DAT").string(),
                                      "scores@example.org"};
    EXPECT_EQ(calls[0], expected);
}

TEST_F(ServicesTest, MailSaysClearlyWhatWentWrong) {
    // One way for mail to fail: says is text the message must contain, and launched tells whether
    // the launcher may be reached at all.
    struct Case {
        const char* name;
        std::string recipient;
        std::vector<std::string> attachments;
        LaunchResult answer;
        const char* says;
        bool launched;
    };
    const Case cases[] = {
        {"missing program", "a@b.c", {}, {false, -1, "xdg-email: not found"}, "xdg-email", true},
        {"program fails", "a@b.c", {}, {true, 3, ""}, "exit code 3", true},
        {"option as address", "--attach=/etc/passwd", {}, {true, 0, ""}, "not a mail address", false},
        {"empty address", "", {}, {true, 0, ""}, "not a mail address", false},
        {"missing attachment", "a@b.c", {"/no/such/file.dat"}, {true, 0, ""}, "/no/such/file.dat", false},
    };
    for (const Case& k : cases) {
        // The record grows through the whole test, so a launch from an earlier case would
        // otherwise count for this one.
        calls.clear();
        answer = k.answer;
        MailMessage m;
        m.Recipient = k.recipient;
        m.Attachments = k.attachments;
        ServiceResult r = SendMail(m);
        EXPECT_FALSE(r.Ok) << k.name;
        EXPECT_NE(r.Message.find(k.says), std::string::npos) << k.name << ": " << r.Message;
        // Bad input is turned down before a launch: an address starting with a dash would be read
        // by the mail program as an option, and a missing attachment is named in the message.
        EXPECT_EQ(!calls.empty(), k.launched) << k.name;
    }
}

TEST_F(ServicesTest, OpenDocumentFindsTheFileWhateverItsCaseAndRefusesOptions) {
    EXPECT_TRUE(OpenDocument("https://example.org/scores?a=1&b=2").Ok);
    EXPECT_TRUE(OpenDocument((dir / "save" / "Scores.dat").string()).Ok);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", "https://example.org/scores?a=1&b=2"}));
    EXPECT_EQ(calls[1], (std::vector<std::string>{"xdg-open", (dir / "SAVE" / "SCORES.DAT").string()}));
    EXPECT_FALSE(OpenDocument("--help").Ok);
    // Still the two earlier launches: the refused option never reached the launcher.
    EXPECT_EQ(calls.size(), 2u);
    answer = {false, -1, "xdg-open: not found"};
    ServiceResult r = OpenDocument("help/help.htm");
    EXPECT_FALSE(r.Ok);
    // The launcher's error text is passed on, so the user can see which program is needed.
    EXPECT_NE(r.Message.find("xdg-open"), std::string::npos);
}

TEST_F(ServicesTest, ScriptsRunWithArgumentsAndTheirExitCodeIsChecked) {
    SetLauncher(nullptr);  // the real launcher
    fs::path script = dir / "mode.sh";
    // The script exits with 0 only if its first argument is the whole text "1024 768". Passed as
    // two arguments, the first is just "1024" and the exit code is 4, so a space inside an
    // argument must not split it.
    std::ofstream(script) << "#!/bin/sh\n[ \"$1\" = \"1024 768\" ] && exit 0\nexit 4\n";
    // The new file needs the execute permission before it can be started as a program.
    fs::permissions(script, fs::perms::owner_all);
    EXPECT_TRUE(RunScript(script.string(), {"1024 768"}).Ok);
    ServiceResult bad = RunScript(script.string(), {"1024", "768"});
    EXPECT_FALSE(bad.Ok);
    EXPECT_NE(bad.Message.find("exit code 4"), std::string::npos) << bad.Message;
    EXPECT_FALSE(RunScript((dir / "nope.bat").string(), {}).Ok);
    EXPECT_FALSE(Launch({"no-such-program-for-the-game"}).Started);
}

TEST_F(ServicesTest, SoundsPlayThroughTheBackEndAndAMissingFileIsSilent) {
    std::ofstream(dir / "1CLICK.WAV") << "RIFF";
    EXPECT_TRUE(PlaySoundFile((dir / "1click.wav").string()));
    EXPECT_FALSE(PlaySoundFile((dir / "none.wav").string()));
    // Both calls reach the queue, also the one that returned false; the first is recorded with the
    // file's real name in capitals.
    ASSERT_EQ(queue->Sounds.size(), 2u);
    EXPECT_EQ(queue->Sounds[0], (dir / "1CLICK.WAV").string());
}
