// The start screen and the main menu: the start screen once, with the sheets loaded behind its
// progress bar and the secondary screens made windows; the menu's buttons, LOAD GAME cancelled or
// refused, HELP, ABOUT and EXIT GAME.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "platform/Services.h"
#include "screens/difficulty_screen.h"
#include "screens/main_menu.h"
#include "screens/screen_routines.h"
#include "screens/side_selection.h"
#include "screens/start_screen.h"
#include "screens_fixture.h"
#include "state/paths.h"
#include "state/saved_games.h"

namespace {

using namespace screens;
using before_test::Script;

// The registry holds plain forms, and these helpers give the tests the concrete classes with their
// buttons and timers. They dereference the cast unchecked, so CreateScreens has to come first.
class StartAndMenuTest : public before_test::ScreensTest {
  protected:
    MainMenu& Menu() { return *dynamic_cast<MainMenu*>(MainMenuForm); }
    StartScreen& Start() { return *dynamic_cast<StartScreen*>(StartScreenForm); }
};

TEST_F(StartAndMenuTest, TheStartScreenLoadsTheSheetsOnceAndLeavesTheMenu) {
    // SetUp has already put the real sheets in place. Emptying them makes the count of icons at
    // the end proof that the start screen loaded them.
    Sheets = GraphicsSheets{};
    CreateScreens(true);
    ASSERT_FALSE(StartScreenShown);
    bool sawHold = false;
    // The screen's own handler is kept and called from the replacement, so the test looks on
    // without changing the course of events. Without the call to hold() the start screen would not
    // be told that its time is over.
    auto hold = Start().TimerHold.OnTimer;
    Start().TimerHold.OnTimer = [&] {
        // Loaded, and holding: the bar is full and the menu not yet up.
        sawHold = true;
        EXPECT_TRUE(Start().ProgressBar1.Visible);
        EXPECT_EQ(Start().ProgressBar1.Position, 18);
        EXPECT_TRUE(DatabasesLoaded);
        EXPECT_EQ(platform::App().ActiveForm(), StartScreenForm);
        Review("start_screen");
        hold();
    };
    // Showing the menu activates it, which runs the start screen to its end before Show returns.
    // The checks can therefore follow without processing messages.
    MainMenuForm->Show();
    EXPECT_TRUE(sawHold);
    EXPECT_TRUE(StartScreenShown);
    EXPECT_FALSE(StartScreenForm->Visible);
    EXPECT_EQ(platform::App().ActiveForm(), MainMenuForm);
    EXPECT_EQ(UnitIcons.Count(), before_test::RealSheets().UnitIcons.Count());
    // The menu, not painted while the start screen covered it, shows its own backdrop now.
    const platform::Bitmap backdrop =
        LoadScreenPicture("BMP/MENI/uvod1024.bmp", 1024, 768, platform::clSilver);
    for (const platform::Point p : {platform::Point{500, 400}, platform::Point{400, 700}}) {
        // Silver is the colour handed to LoadScreenPicture, so a point that is not silver shows
        // real picture content, and the comparison below cannot pass on a plain area.
        ASSERT_NE(backdrop.Pixel(p.X, p.Y), platform::clSilver);
        EXPECT_EQ(At(p.X, p.Y), backdrop.Pixel(p.X, p.Y)) << p.X << "," << p.Y;
    }
    EXPECT_FALSE(DisplayModeChanged);
    // The secondary screens are centred 800 x 600 windows now.
    for (platform::Form* f :
         {SideSelectionForm, BriefingForm, PurchaseScreenForm, DifficultyScreenForm, ScenarioPictureForm}) {
        EXPECT_EQ(f->ClientWidth(), 800);
        EXPECT_EQ(f->ClientHeight(), 600);
        EXPECT_EQ(f->WindowState, platform::WindowState::Normal);
    }
    // A later activation of the menu neither shows the start screen nor loads again.
    Sheets = GraphicsSheets{};
    // Cleared so that the 53 expected below can only have been set by the ABOUT button.
    MessageCode = 0;
    Script s(queue);
    // The click opens the message box, whose own loop runs the second step; Escape from there
    // closes it and lets ProcessMessages return.
    s.Step([&] { ClickControl(Menu().SBtABOUT); }).Step([&] {
        EXPECT_EQ(MessageCode, 53);
        queue->KeyDown(platform::keys::Escape);
    });
    s.Start();
    platform::App().ProcessMessages();
    EXPECT_TRUE(s.Finished());
    EXPECT_EQ(platform::App().ActiveForm(), MainMenuForm);
    // The sheets were emptied above, so a count of 0 shows that this activation did not load them
    // again.
    EXPECT_EQ(UnitIcons.Count(), 0);
}

// The player sees the start screen for the hold from its first frame, not from the end of the loading:
// the sheets load within the hold.
TEST_F(StartAndMenuTest, TheHoldRunsFromTheFirstFrameWithTheLoadingInside) {
    Sheets = GraphicsSheets{};
    CreateScreens(true);
    // Zero means "not seen yet". The fixture's clock starts at 100000, so no recorded time can be
    // mistaken for it.
    std::uint32_t firstFrame = 0, loaded = 0, holdOver = 0;
    auto paint = Start().OnPaint;
    Start().OnPaint = [&] {
        // The time is taken before painting, at the first paint for which the screen reports
        // itself ready; earlier paints do not count as the first frame.
        if (!firstFrame && Start().StartScreenReady()) firstFrame = ClockMs();
        paint();
    };
    auto tick = Start().Timer1.OnTimer;
    Start().Timer1.OnTimer = [&] {
        tick();
        // Checked after the tick, because the loading happens inside it; the first tick that ends
        // with the databases loaded sets the time, and later ones leave it alone.
        if (DatabasesLoaded && !loaded) loaded = ClockMs();
    };
    auto hold = Start().TimerHold.OnTimer;
    Start().TimerHold.OnTimer = [&] {
        holdOver = ClockMs();
        hold();
    };
    MainMenuForm->Show();
    ASSERT_NE(firstFrame, 0u);
    EXPECT_GT(loaded, firstFrame);
    EXPECT_LT(loaded, holdOver);
    EXPECT_GE(holdOver - firstFrame, StartScreenHoldMs);
    // A hold counted from the loading would end a tick of the loading timer later at the soonest.
    EXPECT_LT(holdOver - firstFrame, StartScreenHoldMs + Start().Timer1.Interval);
    EXPECT_FALSE(StartScreenForm->Visible);
}

// Should the loading take longer than the hold, the start screen stays up until it is done.
TEST_F(StartAndMenuTest, AHoldOverBeforeTheLoadingKeepsTheStartScreenUpUntilLoaded) {
    Sheets = GraphicsSheets{};
    CreateScreens(true);
    // The loading timer now fires at twice the hold, so the hold is certain to end first.
    Start().Timer1.Interval = 2 * StartScreenHoldMs;
    bool sawHold = false;
    auto hold = Start().TimerHold.OnTimer;
    Start().TimerHold.OnTimer = [&] {
        sawHold = true;
        hold();
        EXPECT_FALSE(DatabasesLoaded);
        // With ModalResult still mrNone the modal loop goes on. The later loading has to close the
        // screen, since the hold has already had its turn.
        EXPECT_EQ(StartScreenForm->ModalResult, platform::mrNone);
    };
    MainMenuForm->Show();
    EXPECT_TRUE(sawHold);
    EXPECT_TRUE(DatabasesLoaded);
    EXPECT_EQ(UnitIcons.Count(), before_test::RealSheets().UnitIcons.Count());
    EXPECT_FALSE(StartScreenForm->Visible);
    EXPECT_EQ(platform::App().ActiveForm(), MainMenuForm);
}

TEST_F(StartAndMenuTest, TheMenuShowsItsButtonsAndTitleBlock) {
    CreateScreens();
    MainMenuForm->Show();
    const platform::Bitmap& screen = platform::App().ComposeNow();
    // The positions and captions are the fixed layout of the menu; each button is 170 by 33
    // pixels. EXIT GAME differs from the rest by its red text.
    struct Case {
        const platform::SpeedButton& button;
        const char* caption;
        int x, y;
        platform::Colour colour;
    } cases[] = {{Menu().BTsSCEN, "NEW MISSION", 2, 49, platform::clBlue},
                 {Menu().SBtCAMP, "NEW CAMPAIGN", 2, 102, platform::clBlue},
                 {Menu().SBtDEATH, "DEATH MATCH", 1, 154, platform::clBlue},
                 {Menu().SBtLOAD, "LOAD GAME", 2, 204, platform::clBlue},
                 {Menu().sbtTUTOR, "TUTORIAL", 2, 303, platform::clBlue},
                 {Menu().SBtHELP, "HELP", 2, 353, platform::clBlue},
                 {Menu().sbSKOR, "HALL OF FAME", 2, 402, platform::clBlue},
                 {Menu().SBtABOUT, "ABOUT", 3, 449, platform::clBlue},
                 {Menu().SBtEXIT, "EXIT GAME", 4, 541, platform::clRed}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.button.Caption, c.caption);
        EXPECT_EQ(c.button.BoundsRect(), platform::Bounds(c.x, c.y, 170, 33)) << c.caption;
        // Counts the pixels in the caption's colour among the 170 x 33 = 5610 of the button. More
        // than 30 shows that text was painted without depending on the exact shape of the letters.
        int painted = 0;
        for (int y = c.y; y < c.y + 33; ++y)
            for (int x = c.x; x < c.x + 170; ++x)
                painted += screen.Pixel(x, y) == c.colour;
        EXPECT_GT(painted, 30) << c.caption;
    }
    EXPECT_EQ(screen.Pixel(25, 15), platform::clYellow);   // the square beside the version
    EXPECT_EQ(screen.Pixel(900, 53), platform::clMaroon);  // the title block's line
    EXPECT_EQ(Menu().lbVERZIJA.Caption, "Ver 1.25");
}

TEST_F(StartAndMenuTest, TheStartScreenTimerWaitsForTheScreenToBeActive) {
    Sheets = GraphicsSheets{};
    CreateScreens(true);
    // The tick is called by hand while the start screen is not the active form, so it must neither
    // load nor show the bar.
    Start().Timer1Timer();
    EXPECT_FALSE(DatabasesLoaded);
    EXPECT_FALSE(Start().ProgressBar1.Visible);
    // Without the start screen the menu loads the sheets itself, once.
    StartScreenShown = true;
    MainMenuForm->Show();
    EXPECT_TRUE(DatabasesLoaded);
    EXPECT_GT(UnitIcons.Count(), 0);
}

// A sheet missing from the game folder is reported once, by the path as this system writes it; the
// menu's activations do not load the sheets again.
TEST_F(StartAndMenuTest, AMissingSheetIsReportedOnceAndNotLookedForAgain) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side apart, and the removal below clears
    // what an earlier run with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("navalwar-no-sheet-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "BMP");
    // The temporary root mirrors the game folder with links. BMP is left out here because it has
    // to be a real folder, filled below with links to everything but the one sheet.
    for (const auto& e : fs::directory_iterator(GAME_DIR))
        if (e.path().filename() != "BMP") fs::create_symlink(e.path(), root / e.path().filename());
    for (const auto& e : fs::directory_iterator(fs::path(GAME_DIR) / "BMP"))
        if (e.path().filename() != "MR_SIM.BMP")
            fs::create_symlink(e.path(), root / "BMP" / e.path().filename());
    Sheets = GraphicsSheets{};
    CreateScreens(true);
    // Set after CreateScreens, so the forms are created with the complete folder and the loading
    // alone meets the gap.
    RootPath = root.string();
    // The start screen's box is answered from inside it; a box of the menu's would wait unanswered.
    auto tick = Start().Timer1.OnTimer;
    // Return is queued before the tick because the tick does not come back while its message box
    // is open; the box's loop then finds the key waiting.
    Start().Timer1.OnTimer = [&] {
        Then([&] { queue->KeyDown(platform::keys::Return); });
        tick();
    };
    MainMenuForm->Show();
    EXPECT_TRUE(StartScreenShown);
    // Three further activations would each add a dialog if the menu looked for the sheets again,
    // and the count below would exceed 1.
    for (int i = 0; i < 3; ++i)
        Menu().FormActivate();
    const auto& log = platform::App().DialogLog;
    ASSERT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& m) { return m.find("MR_SIM.BMP") != std::string::npos; }),
              1);
    for (const std::string& m : log) {
        if (m.find("MR_SIM.BMP") == std::string::npos) continue;
        EXPECT_NE(m.find(root.string() + "/BMP/MR_SIM.BMP"), std::string::npos) << m;
        EXPECT_EQ(m.find('\\'), std::string::npos) << m;
    }
    // RootPath goes back before the folder disappears. Removing the folder deletes the links
    // themselves and not the game files they point to.
    RootPath = GAME_DIR;
    fs::remove_all(root);
}

TEST_F(StartAndMenuTest, EachNewGameButtonSetsItsGameAndOpensTheDifficultyScreen) {
    CreateScreens();
    struct Case {
        // A pointer to member lets the table name a button without an instance; Menu().*c.button
        // finds it on the form.
        platform::SpeedButton MainMenu::*button;
        std::uint8_t type;
        std::uint16_t number;
    } cases[] = {{&MainMenu::SBtDEATH, 1, 1}, {&MainMenu::BTsSCEN, 2, 1}, {&MainMenu::SBtCAMP, 3, 9}};
    MainMenuForm->Show();
    for (const Case& c : cases) {
        // Stale values of an earlier game: the click must clear GameOver and disable the Start
        // button, and the first two cases must bring the number from 9 to 1, while the campaign
        // case expects 9.
        ScenarioNumber = 9;
        GameOver = 1;
        dynamic_cast<SideSelection*>(SideSelectionForm)->SBtNEXT.Enabled = true;
        Script s(queue);
        s.Step([&] { ClickControl(Menu().*c.button); })
            .Step([&] {
                EXPECT_EQ(platform::App().ActiveForm(), DifficultyScreenForm) << int(c.type);
                EXPECT_EQ(DifficultyScreenForm->Tag, 0);
                EXPECT_EQ(GameType, c.type);
                EXPECT_EQ(ScenarioNumber, c.number);
                EXPECT_FALSE(GameOver);
                EXPECT_TRUE(CurtainShown);
                EXPECT_FALSE(dynamic_cast<SideSelection*>(SideSelectionForm)->SBtNEXT.Enabled);
                // The menu beneath takes no clicks while the road is open.
                ClickControl(Menu().SBtDEATH);
            })
            .Step([&] {
                // The click on the menu was queued ahead of this step, so it has been handled by
                // now; the difficulty screen still being active shows that it had no effect.
                EXPECT_EQ(platform::App().ActiveForm(), DifficultyScreenForm);
                ClickControl(dynamic_cast<DifficultyScreen*>(DifficultyScreenForm)->Button1);
            })
            .Step([&] { ClickControl(dynamic_cast<SideSelection*>(SideSelectionForm)->SBtBACK); });
        s.Start();
        platform::App().ProcessMessages();
        // A screen that failed to open or closed too early could leave steps unrun, and their
        // checks would be missed silently.
        EXPECT_TRUE(s.Finished()) << int(c.type);
        EXPECT_EQ(platform::App().ActiveForm(), MainMenuForm);
        EXPECT_FALSE(CurtainShown);
    }
}

TEST_F(StartAndMenuTest, LoadGameCancelledOrRefusedLeavesTheGameAsItWas) {
    CreateScreens();
    MainMenuForm->Show();
    // Distinct values are set before the snapshot, so that even a partly applied load would show
    // as a difference.
    GameType = 2;
    ScenarioNumber = 4;
    ProductionPoints = 321;
    GVREME = 6;
    const std::string bad = "menu_bad_" + std::to_string(::getpid()) + ".sav";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the dialog can read it.
    std::ofstream(SaveFolder() / bad) << "not a saved game";
    const GameState before = State;
    Script s(queue);
    s.Step([&] { ClickControl(Menu().SBtLOAD); })
        .Step([&] { queue->KeyDown(platform::keys::Escape); })
        .Step([&] {
            EXPECT_EQ(State, before);
            EXPECT_EQ(platform::App().ActiveForm(), MainMenuForm);
            ClickControl(Menu().SBtLOAD);
        })
        .Step([&] {
            // The name is typed into the open dialog and Return accepts it, so the refusal comes
            // from reading the file and not from choosing it.
            queue->Type(bad);
            queue->KeyDown(platform::keys::Return);
        })
        .Step([&] {
            ASSERT_FALSE(platform::App().DialogLog.empty());
            EXPECT_NE(platform::App().DialogLog.back().find("THE GAME COULD NOT BE LOADED."),
                      std::string::npos);
            queue->KeyDown(platform::keys::Return);
        });
    s.Start();
    platform::App().ProcessMessages();
    std::filesystem::remove(SaveFolder() / bad);
    EXPECT_TRUE(s.Finished());
    EXPECT_EQ(State, before);
    EXPECT_FALSE(BriefingForm->Visible);
}

TEST_F(StartAndMenuTest, HelpOpensThePageAndSaysSoWhenItCannot) {
    CreateScreens();
    MainMenuForm->Show();
    std::vector<std::vector<std::string>> launched;
    bool works = true;
    // The replacement records the command and starts nothing. It holds `works` by reference, so a
    // step can switch from success to failure between two clicks.
    platform::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        platform::LaunchResult r;
        r.Started = works;
        r.ExitCode = works ? 0 : -1;
        r.Error = "no browser";
        return r;
    });
    Script s(queue);
    s.Step([&] { ClickControl(Menu().SBtHELP); }).Step([&] {
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0].back(), DataPath("help/help.htm").string());
        EXPECT_TRUE(platform::App().DialogLog.empty());
        works = false;
        ClickControl(Menu().SBtHELP);
    });
    // The second click fails to launch and opens a message box; this step runs inside the box's
    // loop and closes it with Return.
    s.Step([&] {
        ASSERT_EQ(platform::App().DialogLog.size(), 1u);
        EXPECT_NE(platform::App().DialogLog[0].find("HELP PAGE COULD NOT BE OPENED"), std::string::npos);
        queue->KeyDown(platform::keys::Return);
    });
    s.Start();
    platform::App().ProcessMessages();
    EXPECT_TRUE(s.Finished());
    // The launcher never touches the page, so its presence in the game folder is checked
    // separately.
    EXPECT_TRUE(std::filesystem::exists(DataPath("help/help.htm")));
}

TEST_F(StartAndMenuTest, ExitGameEndsTheProgramWithoutTouchingTheDisplay) {
    CreateScreens();
    MainMenuForm->Show();
    std::vector<std::vector<std::string>> launched;
    // Records any program the exit might start, so the empty list below shows that none was
    // launched.
    platform::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return platform::LaunchResult{true, 0, ""};
    });
    ClickControl(Menu().SBtEXIT);
    platform::App().ProcessMessages();
    EXPECT_TRUE(platform::App().Terminated());
    EXPECT_TRUE(launched.empty());
}

}  // namespace
