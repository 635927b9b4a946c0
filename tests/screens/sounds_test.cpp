// The sound codes: every code to its file or to silence, played through the platform, the holds after
// air attacks and torpedo hits, silence with one log line, and input waiting out a pause in its order.
#include "screens/map/sounds.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "screens/pausing.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace {

// The codes as the game's sound list gives them.
std::string Expected(int code) {
    // Both ends of a span are included. Codes in no span, such as 0, 100, 135 or 251, are silent.
    // The file names keep their exact case, since the tests compare them as plain strings.
    const std::map<std::string, std::vector<std::pair<int, int>>> ranges = {
        {"SIR10.WAV", {{2, 9}, {20, 49}, {90, 99}}},
        {"SIR_SON.WAV", {{10, 19}}},
        {"SIR20.WAV", {{50, 59}}},
        {"SIR30.WAV", {{60, 79}}},
        {"SIR_AV.WAV", {{80, 89}}},
        {"BUM_FRCO.WAV", {{102, 109}, {120, 130}, {190, 199}}},
        {"BUM_SUB.WAV", {{110, 119}}},
        {"BUM_DE.WAV", {{140, 149}}},
        {"BUM_CR.WAV", {{150, 159}}},
        {"BUM_BB.WAV", {{160, 169}}},
        {"BUM_AV.WAV", {{170, 189}}},
        {"BUM_ART.WAV", {{200, 209}}},
        {"POTOP.WAV", {{250, 250}}},
        {"1CLICK.wav", {{253, 254}}},
    };
    // The spans do not overlap, so the order in which the map is walked does not affect the
    // answer.
    for (const auto& [file, spans] : ranges)
        for (const auto& [lo, hi] : spans)
            if (code >= lo && code <= hi) return file;
    return "";
}

class Sounds : public ::testing::Test {
  protected:
    void SetUp() override {
        RootPath = GAME_DIR;
        queue = &platform::App().UseHeadless();
        // The platform's time comes from ClockMs, so a fake clock installed by a test also governs
        // what the platform does with time.
        platform::SetTimeSource([] { return ClockMs(); });
    }
    platform::HeadlessBackend* queue = nullptr;
};

TEST_F(Sounds, EveryCodePlaysItsFileOrNothing) {
    // Holds such as the 500 ms of code 170 pass on the fake clock, so going through all 256 codes
    // does not wait for them in real time.
    ScopedFakeClock clock;
    for (int code = 0; code <= 255; ++code) {
        // Emptied for each code, so the checks below see what this code alone played.
        queue->Sounds.clear();
        screens::PlaySoundByCode(code);
        const std::string file = Expected(code);
        EXPECT_EQ(std::string(screens::SoundFileOf(code)), file) << code;
        if (file.empty()) {
            EXPECT_TRUE(queue->Sounds.empty()) << code;
        } else {
            ASSERT_EQ(queue->Sounds.size(), 1u) << code;
            EXPECT_EQ(std::filesystem::path(queue->Sounds[0]).filename().string(), file) << code;
            EXPECT_TRUE(std::filesystem::exists(queue->Sounds[0])) << queue->Sounds[0];
        }
    }
}

TEST_F(Sounds, AirAttacksAndTorpedoHitsHoldTheGame) {
    struct Case {
        int Code;
        // The bounds are elapsed milliseconds. Code 251 plays nothing and may not move the clock
        // at all, while codes with a sound but no hold get a margin of 5.
        std::uint32_t AtLeast, AtMost;
    };
    // A bomber's hit, a torpedo, a destroyer's hit, a sinking, the headquarters button's two codes.
    for (const Case& c : {Case{186, 485, 520}, Case{113, 205, 240}, Case{143, 0, 5}, Case{250, 0, 5},
                          Case{253, 0, 5}, Case{251, 0, 0}}) {
        // Each case gets a new clock starting at 1000, so earlier holds do not add up: after code
        // 113 it must read between 1205 and 1240.
        ScopedFakeClock clock(1000, 1);
        screens::PlaySoundByCode(c.Code);
        EXPECT_GE(clock->Peek() - 1000, c.AtLeast) << c.Code;
        EXPECT_LE(clock->Peek() - 1000, c.AtMost) << c.Code;
    }
    // These are the edges of the spans: 170 and 189 are the first and last codes of BUM_AV.WAV,
    // 110 is the first of BUM_SUB.WAV, and 169 lies just below the air attacks.
    EXPECT_EQ(screens::SoundHoldMs(170), 500);
    EXPECT_EQ(screens::SoundHoldMs(189), 500);
    EXPECT_EQ(screens::SoundHoldMs(110), 220);
    EXPECT_EQ(screens::SoundHoldMs(169), 0);
}

TEST_F(Sounds, HeadquartersButtonPlaysOnlyTheClick) {
    screens::PlaySoundByCode(253);
    screens::PlaySoundByCode(251);
    ASSERT_EQ(queue->Sounds.size(), 1u);
    EXPECT_EQ(std::filesystem::path(queue->Sounds[0]).filename().string(), "1CLICK.wav");
}

TEST_F(Sounds, MissingFileStaysSilentWithOneLogLine) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("sounds_missing_" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    RootPath = empty.string();
    std::ostringstream log;
    // The log goes into a string for the length of the test. The old buffer has to be put back
    // before `log` is destroyed, or std::clog would write into a dead object.
    std::streambuf* old = std::clog.rdbuf(log.rdbuf());
    ScopedFakeClock clock;
    // The same code is played twice, so a line written at each failure would give a count of 2
    // below.
    EXPECT_NO_THROW({
        screens::PlaySoundByCode(143);
        screens::PlaySoundByCode(143);
    });
    std::clog.rdbuf(old);
    std::filesystem::remove_all(empty);
    const std::string text = log.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("BUM_DE.WAV"), std::string::npos) << text;
    // The failure belongs in the log alone; a dialog would stop the game for a missing sound.
    EXPECT_TRUE(platform::App().DialogLog.empty());
}

TEST_F(Sounds, InputDuringAPauseWaitsInItsOrder) {
    screens::InstallPauseHooks();
    ScopedFakeClock clock;
    std::vector<int> handled;
    // These are posted before the sound starts, so they are already waiting when the hold begins.
    for (int i = 1; i <= 3; ++i)
        queue->Post([&handled, i] { handled.push_back(i); });
    const int presentsBefore = queue->Presents;
    screens::PlaySoundByCode(186);  // a 500 ms hold
    EXPECT_TRUE(handled.empty());
    // All three must still be queued after the hold: the pause may present the screen but may not
    // run input.
    EXPECT_EQ(queue->Pending(), 3u);
    EXPECT_GT(queue->Presents, presentsBefore);  // what was drawn before the pause is on screen
    platform::App().ProcessMessages();
    EXPECT_EQ(handled, (std::vector<int>{1, 2, 3}));
}

}  // namespace
