// The one reset of the whole program: every kind of global a test can change goes back to what the
// program had when it was loaded.
#include "screens/globals_reset.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Services.h"
#include "rules/battle_view.h"
#include "rules/opponent_observer.h"
#include "rules/rules_common.h"
#include "screens/form_registry.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/sounds.h"
#include "screens/score_tables.h"
#include "screens/screen_routines.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/random.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace {

namespace fs = std::filesystem;

// What a stream receives while `run` runs.
std::string Captured(std::ostream& stream, const std::function<void()>& run) {
    std::ostringstream text;
    // The old buffer has to be put back before the function returns, because text, which the
    // stream writes into meanwhile, ends with it.
    std::streambuf* old = stream.rdbuf(text.rdbuf());
    run();
    stream.rdbuf(old);
    return text.str();
}

// The first draws of the generator as a process starts it (seed 1).
std::string Draws() {
    // Drawing moves the generator on by four numbers, so a caller that only wants to look must
    // restore the seed itself. The wide range makes it very unlikely that another seed gives the
    // same text.
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += std::to_string(Random(1 << 30)) + " ";
    return s;
}

// Both functions run more than once: change alone and again with all the others, fresh before a
// change, after it and after the reset. So neither may rely on being called a single time.
struct Case {
    const char* what;
    std::function<void()> change;  // as a test might leave it
    std::function<bool()> fresh;   // whether it is as at program load
};

// Each case is first shown to start fresh and to notice its own change; only then does a passing
// check after the reset mean anything. The changes pile up from case to case, so no case may
// depend on what an earlier one left alone.
TEST(GlobalsReset, EveryKindOfGlobalIsBackAsAtProgramLoad) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("globals_reset_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "BAZE" / "RANK");
    // Writes the rank file of nation 1 with a single line, rank 5. The temporary stream closes at
    // the end of the statement, so the file is complete when it is read.
    const auto writeRank = [&](const std::string& name) {
        std::ofstream(root / "BAZE" / "RANK" / "1RANK.TXT") << "5      " << name << "\n";
    };
    writeRank("ADMIRAL");
    // Runs `run` with the scratch folder as RootPath, whatever RootPath is now.
    const auto inRoot = [&](const std::function<void()>& run) {
        // RootPath is itself checked by the first case, which also points it to "/nowhere".
        // Putting the saved value back keeps the file cases from disturbing that check.
        const std::string saved = RootPath;
        RootPath = root.string();
        run();
        RootPath = saved;
    };
    std::string rankInFile = "ADMIRAL";

    // The clock and the view are locals that the globals will point to, so they must outlive the
    // reset that uninstalls them.
    FakeClock fake(5000, 1);
    rules::NullBattleView view;
    // Static, so that the pause observer can count in it without capturing anything.
    static int pauses = 0;
    int actions = 0, groupsBuilt = 0, sourceReads = 0, launches = 0;
    std::string firstDraws;
    {
        // Notes what seed 1 yields, then sets the seed again because the four draws have moved the
        // generator on.
        SetRandomSeed(1);
        firstDraws = Draws();
        SetRandomSeed(1);
    }
    const GameState load{};

    const Case cases[] = {
        {"the game state",
         [] {
             MapWidth = 30;
             Units[60001].TIP = 43;
             Objectives[1].Turns = 9;
             RootPath = "/nowhere";
         },
         [&] {
             return MapWidth == load.MapWidth && Units[60001].TIP == 0 && Objectives[1].Turns == 0 &&
                    RootPath == load.RootPath;
         }},
        {"the unit type table", [] { InitUnitTypes(); }, [] { return UnitTypes[43].Code.Empty(); }},
        {"the scenario table", [] { ScenarioTable[1].Key = 17; }, [] { return ScenarioTable[1].Key == 0; }},
        {"the state's hooks", [&] { Hooks.BuildEnemyGroups = [&] { ++groupsBuilt; }; },
         [&] {
             // An installed function can't be compared with the original, so it is called and its
             // counter watched: no movement means that it is gone. The observers, the time source
             // and the launcher are checked in the same way.
             const int before = groupsBuilt;
             Hooks.BuildEnemyGroups();
             return groupsBuilt == before;
         }},
        {"the random generator", [] { SetRandomSeed(99); },
         [&] {
             // The seed is taken before the draws, which would change it.
             const std::uint32_t seed = RandomSeed();
             const std::string draws = Draws();
             SetRandomSeed(seed);  // looking leaves it as it was
             return seed == 1 && draws == firstDraws;
         }},
        {"the game clock", [&] { InstallClock(&fake); }, [&] { return &GameClock() != &fake; }},
        {"the land loader's last error", [] { LoadLandFile(250); },
         [] { return LastLandFileError().empty(); }},
        {"the installed view", [&] { rules::InstallView(&view); }, [&] { return &rules::View() != &view; }},
        {"the rules' session", [] { rules::Session().closing = true; },
         [] { return !rules::Session().closing; }},
        {"the pause observer", [] { rules::SetPauseObserver([](int) { ++pauses; }); },
         [] {
             const int before = pauses;
             rules::Pause(0);
             return pauses == before;
         }},
        {"the computer-action observer",
         [&] { rules::SetEnemyActionObserver([&](std::uint16_t) { ++actions; }); },
         [&] {
             const int before = actions;
             rules::NotifyEnemyAction(60201);
             return actions == before;
         }},
        {"the graphics sheets",
         [] {
             UnitIcons.Add(platform::Bitmap(42, 42, platform::clRed));
             ViewBuffer.SetSize(10, 10);
         },
         [] { return UnitIcons.Count() == 0 && ViewBuffer.Width() == 0; }},
        {"the form registry and the application's forms",
         [] {
             // The registry's pointer and the application's forms have to be cleared together, or
             // the pointer would outlive the form it names.
             screens::MainMenuForm = &platform::App().CreateForm<platform::Form>();
             screens::MainMenuForm->Show();
             platform::App().DialogLog.push_back("left over");
             platform::App().StallLimit = 10;
         },
         [] {
             return screens::MainMenuForm == nullptr && platform::App().ActiveForm() == nullptr &&
                    platform::App().DialogLog.empty() &&
                    platform::App().StallLimit == platform::Application::DefaultStallLimit;
         }},
        {"the platform's time source",
         [&] {
             platform::SetTimeSource([&] {
                 ++sourceReads;
                 return 42u;
             });
         },
         [&] {
             const int before = sourceReads;
             platform::NowMs();
             return sourceReads == before;
         }},
        {"the platform's launcher",
         [&] {
             platform::SetLauncher([&](const std::vector<std::string>&) {
                 ++launches;
                 return platform::LaunchResult{true, 0, ""};
             });
         },
         [&] {
             const int before = launches;
             // Once the real launcher is back this call reaches it, so the name is one that no
             // program should have.
             platform::Launch({"no-such-program-of-the-reset-test"});
             return launches == before;
         }},
        {"the rank names read", [&] { writeRank(rankInFile = "COMMODORE"); },
         [&] {
             // RankName keeps the names it has read. After the change the file says COMMODORE
             // while ADMIRAL is still remembered, so the two differ; once the reset drops the
             // memory, the file is read again and they agree.
             bool same = false;
             inRoot([&] { same = screens::RankName(1, 5) == rankInFile; });
             return same;
         }},
        {"the silent sounds logged", [] { screens::PlaySoundByCode(0); },
         [] { return !Captured(std::clog, [] { screens::PlaySoundByCode(0); }).empty(); }},
        {"the missing pictures reported",
         [&] { inRoot([] { screens::LoadScreenPicture("NO_SUCH.BMP", 4, 4); }); },
         [&] {
             // A missing picture is reported only the first time, so text on std::cerr means that
             // the report has been forgotten. Looking uses up that first time, and the silent
             // sounds behave alike.
             bool reported = false;
             inRoot([&] {
                 reported =
                     !Captured(std::cerr, [] { screens::LoadScreenPicture("NO_SUCH.BMP", 4, 4); }).empty();
             });
             return reported;
         }},
    };

    // No reset runs inside this loop, and the assertions stop the test at the first case whose
    // check is unable to tell changed from fresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.fresh()) << "the test starts from the program as loaded";
        c.change();
        ASSERT_FALSE(c.fresh()) << "the check sees the change";
    }
    // Everything changed at once, as a test might leave it; then one reset.
    for (const Case& c : cases)
        c.change();
    // A single call has to undo all the changes together, whatever order they were made in.
    screens::ResetAllGlobals();
    for (const Case& c : cases)
        EXPECT_TRUE(c.fresh()) << c.what;
    fs::remove_all(root);
}

}  // namespace
