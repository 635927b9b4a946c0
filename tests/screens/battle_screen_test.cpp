// The battle screen on the headless back end: activation and paint, the orders the map clicks give in
// each mode and view, the rubber band, fire mode's nested wait, the way out through Alt+F4 and the
// close button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "battle_screen_fixture.h"
#include "platform/Input.h"
#include "probe_images.h"
#include "rules/commands.h"
#include "screens/map/figures.h"

namespace battle_screen_test {
namespace {

using platform::MouseButton;

class BattleScreenBasics : public BattleScreenTest {
  protected:
    BattleScreenBasics() { probe::InstallProbeImages(); }
};

TEST_F(BattleScreenBasics, TheFirstActivationStartsTheBattleAndLaterOnesDoNot) {
    SetMap(36, 36);
    const uint16_t a = AddOwn(40, 5, 5);
    screens::BattleScreen& f = ShowBattle();
    EXPECT_EQ(GVREME, 1);
    EXPECT_EQ(GMARKobj, a);
    EXPECT_EQ(OrderMode, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "message 1") << "the turn status opens the turn";
    EXPECT_NE(RadarMasks[3][1][0], 0);
    const platform::Bitmap& screen = platform::App().ComposeNow();
    EXPECT_EQ(screen.Pixel(963, 300), platform::clBlack) << "the line between the minimap and the panel";
    EXPECT_EQ(screen.Pixel(758 + 151, 466 + 30), platform::clSilver) << "the button panel";
    EXPECT_TRUE(f.Panel1.sbtSTR.Enabled);
    EXPECT_FALSE(f.Panel1.BtPARE.Visible) << "developer controls are hidden in the release build";

    f.InsertEventLine(0, "a line of this turn");
    menu->Show();  // the focus goes to another of the game's screens and comes back
    f.Show();
    Settle();
    EXPECT_EQ(GVREME, 1) << "the turn does not start again";
    EXPECT_EQ(f.Panel1.LBinfo.Items.Count(), 1) << "the event list is kept";
}

TEST_F(BattleScreenBasics, TheMessageScreenShowsTheMessageItWasAskedFor) {
    SetMap(36, 36);
    AddOwn(40, 5, 5);
    screens::BattleScreen& f = ShowBattle();
    shown.clear();
    MessageCode = 1;
    f.ShowMessageScreen(54);
    EXPECT_EQ(shown, std::vector<std::string>{"message 54"});
}

TEST_F(BattleScreenBasics, TheViewSwitchIsOffOnMapsOfEighteenTwentyFourAndThirty) {
    struct Case {
        int width, height;
        bool enabled;
    } cases[] = {{18, 18, false}, {24, 36, false}, {36, 30, false}, {36, 36, true}, {48, 36, true}};
    for (const Case& c : cases) {
        Restart();
        SetMap(c.width, c.height);
        AddOwn(40, 5, 5);
        screens::BattleScreen& f = ShowBattle();
        EXPECT_EQ(f.Panel1.sbtSTR.Enabled, c.enabled) << c.width << " x " << c.height;
    }
}

struct ClickCase {
    const char* what;
    int column, row;
    MouseButton button;
    bool strategic;
    int selectedSlot;  // the own unit selected afterwards: 1 the destroyer, 2 the cruiser
    bool moved;        // whether the destroyer moved
};

class BattleClicks : public BattleScreenBasics {
  protected:
    void SetUpBattle() {
        SetMap(36, 36);
        a = AddOwn(40, 5, 5);
        b = AddOwn(53, 10, 10);  // a cruiser: its second cell is at 9,10
        enemy = AddEnemy(40, 15, 5, true);
        hidden = AddEnemy(40, 6, 8, false);
        Put(60091, 40, 12, 14, 0, true);  // a hostile object
        ShowBattle();
        shown.clear();
    }
    uint16_t a = 0, b = 0, enemy = 0, hidden = 0;
};

TEST_F(BattleClicks, EachClickGivesTheOrderOfItsCellModeAndView) {
    // A left click on anything but an own unit is a one-cell rubber band: nothing is grouped and the
    // next own unit is selected, the cruiser.
    const ClickCase cases[] = {
        {"left on the cruiser's second cell", 9, 10, MouseButton::Left, false, 2, false},
        {"left on the cruiser's head", 10, 10, MouseButton::Left, false, 2, false},
        {"left on a hostile object: never selected", 12, 14, MouseButton::Left, false, 2, false},
        {"left on a computer ship", 15, 5, MouseButton::Left, false, 2, false},
        {"left on open sea", 14, 16, MouseButton::Left, false, 2, false},
        {"right on a reach-marked sea cell", 6, 5, MouseButton::Right, false, 2, true},
        {"right on a visible computer ship out of fire mode", 15, 5, MouseButton::Right, false, 1, false},
        {"right on a cell out of reach", 16, 16, MouseButton::Right, false, 1, false},
        {"left on the cruiser in the strategic view", 10, 10, MouseButton::Left, true, 1, false},
        {"right on a reach-marked cell in the strategic view", 6, 5, MouseButton::Right, true, 1, false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        SetUpBattle();
        ASSERT_EQ(GMARKobj, a);
        if (c.strategic) {
            battle->sbtSTRClick();
            ASSERT_TRUE(battle->StrategicShown());
        }
        // In the strategic view the click lands where the tactical cell would be; nothing may happen.
        const platform::Point p = CellCentre(c.column, c.row);
        queue->Click(p.X, p.Y, c.button);
        Settle();
        EXPECT_EQ(GMARKobj, PlayerUnitBase + c.selectedSlot);
        EXPECT_EQ(Units[a].X != 5, c.moved) << "the destroyer stands at " << int(Units[a].X);
        EXPECT_EQ(Units[60091].Selected, 0);
        EXPECT_EQ(GroupMode, 0);
    }
}

TEST_F(BattleClicks, AClickLandsOnTheCellDrawnUnderThePointer) {
    SetMap(36, 36);
    AddOwn(40, 5, 5);
    const uint16_t first = AddOwn(40, 1, 3);
    const uint16_t second = AddOwn(40, 2, 3);
    ShowBattle();
    ScrollX = ScrollY = 0;
    battle->RedrawTacticalView();
    // The first cell is drawn on map box pixels 0..41, the second from 42: box pixels 41 and 42 lie at
    // screen x 42 and 43.
    queue->Click(1 + 42, 1 + 100);
    Settle();
    EXPECT_EQ(GMARKobj, second);
    queue->Click(1 + 41, 1 + 100);
    Settle();
    EXPECT_EQ(GMARKobj, first);
    EXPECT_EQ(screens::CellOfPixel(0, 0, 42), 1);
    EXPECT_EQ(screens::CellOfPixel(0, -5, 42), 1) << "a drag past the box's edge counts as its first pixel";
    EXPECT_EQ(screens::CellOfPixel(3, 83, 42), 5);
    EXPECT_EQ(screens::CellOfPixel(3, 84, 42), 6);
    EXPECT_EQ(screens::CellOfPixel(0, 20, 21), 1) << "the strategic view's cells are 21 pixels";
    EXPECT_EQ(screens::CellOfPixel(0, 21, 21), 2);
}

TEST_F(BattleClicks, FireModeTakesOnlyTheShotAndTheGameGoesOnAfterIt) {
    SetUpBattle();
    const uint16_t far = AddOwn(40, 16, 16);
    const int armour = Units[hidden].oklop;
    // Move next to the hidden ship: the scan finds it and fire mode waits for the shot. Meanwhile a left
    // click on another own ship, STAND, HQ and a move order must do nothing; the right click on the
    // ship fires.
    ClickCell(6, 7, MouseButton::Right);
    ClickCell(16, 16);
    queue->Click(758 + 20, 466 + 12);   // STAND
    queue->Click(758 + 180, 466 + 12);  // HQ
    ClickCell(7, 6, MouseButton::Right);
    ClickCell(6, 8, MouseButton::Right);
    ClickCell(6, 8, MouseButton::Right);  // fire mode lasts while shots and targets are left
    Settle();
    EXPECT_EQ(Units[hidden].oklop, armour - 2) << "both shots hit";
    EXPECT_EQ(Units[far].Selected, 0) << "no selection while fire mode waited";
    EXPECT_EQ(Units[a].X, 6);
    EXPECT_EQ(Units[a].Y, 7) << "the move order in fire mode was refused";
    for (const std::string& s : shown)
        EXPECT_NE(s, "headquarters");
    EXPECT_EQ(OrderMode, 1);
    EXPECT_TRUE(battle->Panel1.btHQ.Enabled);
}

TEST_F(BattleClicks, ClosingTheWindowInFireModeEndsTheProgramCleanly) {
    SetUpBattle();
    ClickCell(6, 7, MouseButton::Right);  // fire mode
    queue->Quit();
    Settle();
    EXPECT_EQ(GameOver, 1);
    EXPECT_TRUE(platform::App().Terminated());
    EXPECT_FALSE(battle->Visible);
    EXPECT_TRUE(platform::App().DialogLog.empty()) << "the close button leaves without a box to answer";
    EXPECT_EQ(OrderMode, 1);
}

TEST_F(BattleClicks, AltF4EndsTheGameAndAltCtrlF4DoesNothing) {
    SetUpBattle();
    platform::ShiftState altCtrl;
    altCtrl.Alt = altCtrl.Ctrl = true;
    queue->KeyDown(platform::keys::F4, altCtrl);
    Settle();
    EXPECT_EQ(GameOver, 0);
    EXPECT_TRUE(battle->Visible);
    platform::ShiftState alt;
    alt.Alt = true;
    queue->KeyDown(platform::keys::F4, alt);
    queue->KeyDown(platform::keys::Return);
    Settle();
    EXPECT_EQ(GameOver, 1);
    EXPECT_TRUE(platform::App().Terminated());
}

TEST_F(BattleClicks, TheRubberBandIsDrawnWhileDraggedAndLeavesNoTrace) {
    SetMap(36, 36);
    AddOwn(40, 5, 5);
    ShowBattle();
    const platform::Bitmap before = MapBoxPicture();
    queue->MouseDown(1 + 300, 1 + 300);
    queue->MouseMove(1 + 420, 1 + 380);
    Settle();
    EXPECT_EQ(RubberBandActive, 1);
    EXPECT_FALSE(SamePicture(before, MapBoxPicture())) << "the band shows while dragged";
    EXPECT_NE(MapBoxPicture().Pixel(300, 340), before.Pixel(300, 340)) << "its left edge";
    queue->MouseMove(1 + 350, 1 + 330);
    queue->MouseUp(1 + 350, 1 + 330);
    Settle();
    EXPECT_EQ(RubberBandActive, 0);
    EXPECT_TRUE(SamePicture(before, MapBoxPicture())) << "erased exactly; the one ship selected again";
}

TEST_F(BattleScreenBasics, ARubberBandGroupsTheShipsAndARightClickMovesThem) {
    SetMap(36, 36);
    const uint16_t a = AddOwn(40, 5, 5);
    const uint16_t b = AddOwn(40, 7, 5);
    Put(60091, 40, 6, 5, 0, true);  // a hostile object between them
    ShowBattle();
    const platform::Point from = CellCentre(4, 4), to = CellCentre(8, 6);
    queue->MouseDown(from.X, from.Y);
    queue->MouseMove(to.X, to.Y);
    queue->MouseUp(to.X, to.Y);
    Settle();
    ASSERT_EQ(GroupMode, 1);
    ASSERT_EQ(GroupSelection[0], 2) << "the hostile object never joins";
    EXPECT_EQ(Units[60091].Selected, 0);
    ClickCell(6, 16, MouseButton::Right);
    Settle();
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GroupSelection[0], 0);
    EXPECT_GT(Units[a].Y, 5) << "the group moved south";
    EXPECT_GT(Units[b].Y, 5);
    EXPECT_EQ(Units[60091].Y, 5);
    EXPECT_EQ(battle->CirclesShown(), RangeCircleShown != 0 ? 1 : 0);
}

TEST_F(BattleScreenBasics, APictureThatIsMissingIsReportedOnceAndAPlainFillStandsIn) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("battle_no_pictures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    SetMap(36, 36);
    AddOwn(40, 5, 5);
    RootPath = empty.string();
    testing::internal::CaptureStderr();
    screens::BattleScreen& f = ShowBattle();
    f.Invalidate();
    Settle();
    f.Invalidate();
    Settle();
    const std::string log = testing::internal::GetCapturedStderr();
    std::size_t lines = 0;
    const std::string report = "backmain1024.BMP (";
    for (std::size_t at = log.find(report); at != std::string::npos; at = log.find(report, at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
    EXPECT_NE(log.find("maska.BMP"), std::string::npos);
    EXPECT_EQ(platform::App().ComposeNow().Pixel(1000, 400), screens::PlainBackdrop) << "the plain backdrop";
    EXPECT_EQ(GVREME, 1) << "the battle went on";
    std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace battle_screen_test
