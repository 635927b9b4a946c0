// The battle screen of a shipped death match over the real art, written into the build for review by
// eye (build/.../review/battle_screen*.png); not compared with anything.
#include <gtest/gtest.h>

#include "battle_screen_fixture.h"
#include "golden.h"
#include "platform/Png.h"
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
    screens::TForm1& f = ShowBattle();
    ASSERT_EQ(GVREME, 1);
    ASSERT_NE(GMARKobj, 0);
    // The pointer over the map, so the labels show a cell.
    const platform::Point p = CellCentre(Units[GMARKobj].X, Units[GMARKobj].Y);
    queue->MouseMove(p.X, p.Y);
    f.InsertEventLine(0, "Review: the first turn");
    Settle();
    platform::SavePng(platform::App().ComposeNow(), golden::ReviewPath("battle_screen.png"));

    // The strategic view of the same battle, where the map allows it.
    if (f.Panel1.sbtSTR.Enabled) {
        f.sbtSTRClick();
        Settle();
        platform::SavePng(platform::App().ComposeNow(), golden::ReviewPath("battle_screen_strategic.png"));
    }
}

}  // namespace
}  // namespace battle_screen_test
