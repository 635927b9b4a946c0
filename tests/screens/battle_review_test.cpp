// The battle screen of a shipped death match over the real art, written into the build for review by
// eye (build/.../review/screens/battle_*.png); not compared with anything.
#include <gtest/gtest.h>

#include "battle_screen_fixture.h"
#include "golden.h"
#include "platform/Png.h"
#include "rules/commands.h"
#include "support/shipped_scenarios.h"

namespace battle_screen_test {
namespace {

class BattleReview : public BattleScreenTest {};

TEST_F(BattleReview, AShippedDeathMatchOnTheRealArtIsWrittenForReview) {
    std::string error;
    const std::vector<game_test::ShippedScenario> battles = game_test::ShippedBattles(error);
    if (battles.empty()) GTEST_SKIP() << "no shipped scenarios: " << error;
    RootPath = GAME_DIR;
    LoadGameBitmaps();
    Hooks.LoadTextureSet = [](std::uint8_t region) { LoadTextureSet(region); };
    const game_test::ShippedScenario* chosen = &battles.front();
    for (const auto& b : battles) {
        if (b.record.Kind == 1) {
            chosen = &b;
            break;
        }
    }
    game_test::SetUpShippedScenario(*chosen);
    screens::BattleScreen& f = ShowBattle();
    ASSERT_EQ(GVREME, 1);
    ASSERT_NE(GMARKobj, 0);
    // The pointer over the map, so the labels show a cell.
    const platform::Point p = CellCentre(Units[GMARKobj].X, Units[GMARKobj].Y);
    queue->MouseMove(p.X, p.Y);
    f.InsertEventLine(0, "Review: the first turn");
    Settle();
    platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath("battle_screen"));

    // The strategic view of the same battle, where the map allows it.
    if (f.Panel1.sbtSTR.Enabled) {
        f.sbtSTRClick();
        Settle();
        platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath("battle_screen_strategic"));
    }
}

// The moments of a battle a player meets on every turn, on a small sea laid out by hand over the real
// art: a computer ship's panel under the pointer, fire mode waiting for the shot, the event list after
// it, and the box that Alt+F4 brings up.
TEST_F(BattleReview, TheMomentsOfATurnAreWrittenForReview) {
    RootPath = GAME_DIR;
    LoadGameBitmaps();
    SetMap(36, 36);
    const uint16_t own = AddOwn(40, 5, 5);
    AddOwn(53, 10, 10);
    const uint16_t seen = AddEnemy(40, 9, 5, true);
    const uint16_t hidden = AddEnemy(40, 6, 8, false);
    screens::BattleScreen& f = ShowBattle();
    ASSERT_EQ(GMARKobj, own);
    const platform::Point over = CellCentre(Units[seen].X, Units[seen].Y);
    queue->MouseMove(over.X, over.Y);
    Settle();
    platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath("battle_enemy_under_pointer"));

    // The move next to the hidden ship finds it: fire mode waits for the right click on it.
    bool sawFireMode = false;
    ClickCell(6, 7, platform::MouseButton::Right);
    queue->Post([&] {
        sawFireMode = rules::IsFireModeActive();
        platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath("battle_fire_mode"));
    });
    ClickCell(Units[hidden].X, Units[hidden].Y, platform::MouseButton::Right);
    ClickCell(Units[hidden].X, Units[hidden].Y, platform::MouseButton::Right);
    Settle();
    EXPECT_TRUE(sawFireMode);
    platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath("battle_after_fire"));

    platform::ShiftState alt;
    alt.Alt = true;
    queue->KeyDown(platform::keys::F4, alt);
    bool sawBox = false;
    queue->Post([&] {
        sawBox = platform::App().ActiveForm() != nullptr && platform::App().ActiveForm()->IsDialog();
        platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath("battle_game_over_box"));
        queue->KeyDown(platform::keys::Return);
    });
    Settle();
    EXPECT_TRUE(sawBox);
    EXPECT_FALSE(f.Visible);
}

// Aircraft and guns bought during a battle wait in the list beside the map until the player puts them
// at a port: the list with one of them chosen.
TEST_F(BattleReview, TheDeploymentListIsWrittenForReview) {
    RootPath = GAME_DIR;
    LoadGameBitmaps();
    SetMap(36, 36);
    for (int x = 10; x <= 16; ++x)
        for (int y = 5; y <= 12; ++y)
            MapGrid[x][y] = ValueLand;
    battle_setup::AddPort(10, 8, 1, 1, 0);
    AddOwn(40, 5, 5);
    for (int type : {80, 81, 100}) {
        GNOBROD = static_cast<uint8_t>(GNOBROD + 1);
        Put(static_cast<uint16_t>(PlayerUnitBase + GNOBROD), type, 0, 0, 0, true);
    }
    DeploymentActive = 1;
    screens::BattleScreen& f = ShowBattle();
    for (int i = 0; i < 100 && !f.PBAVION.Visible; ++i)
        platform::App().ProcessMessages();
    ASSERT_TRUE(f.PBAVION.Visible);
    queue->Click(758 + 185, 208 + 23 + 10);  // the second row
    Settle();
    EXPECT_NE(DeployUnit, 0);
    platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath("battle_deployment_list"));
}

}  // namespace
}  // namespace battle_screen_test
