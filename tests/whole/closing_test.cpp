// Closing the window at any screen on the way from the menu into a battle: the program ends at once
// (the loops unwind, nothing waits for an answer) and the saved games and score tables on disk stay
// as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "screens/battle_screen.h"
#include "screens/briefing.h"
#include "screens/difficulty_screen.h"
#include "screens/main_menu.h"
#include "screens/pausing.h"
#include "screens/purchase_screen.h"
#include "screens/score_tables.h"
#include "screens/screens_fixture.h"
#include "screens/side_selection.h"
#include "state/clock.h"

namespace {

namespace fs = std::filesystem;
using namespace screens;
using before_test::Script;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = Bytes(e.path());
    return files;
}

class ClosingTest : public before_test::ScreensTest {
  protected:
    // A game folder of our own: the shipped pictures and data, with a saved game and a score table
    // that the way out must leave alone.
    void SetUp() override {
        ScreensTest::SetUp();
        root = fs::temp_directory_path() / ("close" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        for (const auto& e : fs::directory_iterator(GAME_DIR)) {
            const std::string name = e.path().filename().string();
            if (name == "SAVE") continue;
            fs::copy(e.path(), root / name, fs::copy_options::recursive);
        }
        fs::create_directories(root / "SAVE");
        std::ofstream(root / "SAVE" / "KEEP.SAV", std::ios::binary) << std::string(4000, '\x5a');
        RootPath = root.string();
        ScoreTableRecords table{};
        table[0].Score = 1234;
        table[0].Name = "KEEPER";
        table[0].GameType = 1;
        WriteScoreTable(1, table);
        before = Snapshot(root);
        CreateScreens();
    }
    void TearDown() override {
        ScreensTest::TearDown();
        fs::remove_all(root);
    }
    MainMenu& Menu() { return *dynamic_cast<MainMenu*>(MainMenuForm); }
    DifficultyScreen& Texts() { return *dynamic_cast<DifficultyScreen*>(DifficultyScreenForm); }
    SideSelection& Side() { return *dynamic_cast<SideSelection*>(SideSelectionForm); }
    Briefing& BriefingScreen() { return *dynamic_cast<Briefing*>(BriefingForm); }
    PurchaseScreen& Purchase() { return *dynamic_cast<PurchaseScreen*>(PurchaseScreenForm); }
    void ClickGridRow(platform::DrawGrid& g, int row) {
        const platform::Rect r = g.CellRect(3, row);
        const platform::Point p = g.ClientToScreen({r.Left + 20, r.Top + r.Height() / 2});
        queue->Click(p.X, p.Y);
    }
    // The clicks of a player from the menu through a death match's briefing and purchase to the
    // battle's first turn, one step per screen.
    std::vector<std::function<void()>> Road() {
        return {
            [this] { ClickControl(Menu().SBtDEATH); },
            [this] { ClickControl(Texts().Button1); },
            [this] { ClickGridRow(Side().dg1, 2); },
            [this] { ClickControl(Side().SBtNEXT); },
            [this] { ClickControl(BriefingScreen().SBTproduct); },
            [this] { ClickControl(Purchase().BTfinish); },
            [this] { ClickControl(BriefingScreen().SBTok); },
            [this] { queue->Click(512, 400); },                  // the scenario picture
            [this] { queue->KeyDown(platform::keys::Return); },  // the turn status
        };
    }
    fs::path root;
    std::map<std::string, std::string> before;
};

struct CloseCase {
    const char* where;
    std::size_t stepsFirst;   // how much of the road is played before the window closes
    platform::Form** screen;  // the screen in front when it closes
};

TEST_F(ClosingTest, ClosingTheWindowAtAnyScreenEndsTheProgramAndKeepsTheFiles) {
    const CloseCase cases[] = {
        {"main menu", 0, &MainMenuForm},
        {"difficulty", 1, &DifficultyScreenForm},
        {"side selection", 2, &SideSelectionForm},
        {"side selection, game chosen", 3, &SideSelectionForm},
        {"briefing", 4, &BriefingForm},
        {"purchase", 5, &PurchaseScreenForm},
        {"scenario picture", 7, &ScenarioPictureForm},
        {"turn status", 8, &MessageScreenForm},
        {"battle", 9, &BattleScreenForm},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.where);
        if (c.stepsFirst > 0) {  // a fresh program for every case
            TearDown();
            SetUp();
        }
        const std::vector<std::function<void()>> road = Road();
        Script s(queue);
        for (std::size_t i = 0; i < c.stepsFirst && i < road.size(); ++i)
            s.Step(road[i]);
        platform::Form* inFront = nullptr;
        s.Step([&] {
            inFront = platform::App().ActiveForm();
            queue->Quit();
        });
        s.Start();
        // A screen that waited for an answer would stall the headless loop, which throws.
        EXPECT_NO_THROW(platform::App().Run());
        EXPECT_TRUE(s.Finished());
        EXPECT_EQ(inFront, *c.screen);
        EXPECT_TRUE(platform::App().Terminated());
        EXPECT_TRUE(platform::App().DialogLog.empty()) << platform::App().DialogLog.front();
        for (platform::Form* f : {DifficultyScreenForm, SideSelectionForm, BriefingForm, PurchaseScreenForm,
                                  ScenarioPictureForm, MessageScreenForm})
            EXPECT_FALSE(f->Modal()) << "every modal loop has unwound";
        EXPECT_TRUE(Snapshot(root) == before) << "the saved games and score tables are untouched";
    }
}

TEST_F(ClosingTest, ClosingTheWindowDuringAPauseEndsTheProgramAtOnceWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            queue->Quit();
            WaitMs(60000);  // a long animation: the close must not wait for it
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(Snapshot(root) == before);
}

}  // namespace
