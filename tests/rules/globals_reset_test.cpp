// The one reset of every global: whatever a test leaves behind, the next one starts from the program
// as it was loaded.
#include "rules/globals_reset.h"

#include <gtest/gtest.h>

#include "rules/battle_view.h"
#include "rules/opponent_observer.h"
#include "rules/rules_common.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/random.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace {

// One test changes state in many places, among them the map and unit tables, hooks, random seed,
// clock, land file error, installed view and observers, then calls ResetAllGlobals once and checks
// each piece. Plain values are compared with a fresh GameState or with zero, while callbacks are
// fired to show that their counters stay at 0.
TEST(GlobalsReset, PutsBackEveryGlobalATestCanChange) {
    FakeClock fake(5000, 1);
    rules::NullBattleView view;
    int pauses = 0, actions = 0, groupsBuilt = 0;
    // The pause observer below captures nothing, so it reaches the local counter through this
    // static pointer.
    static int* pauseCount = nullptr;
    pauseCount = &pauses;

    // Everything changed, as a test might leave it.
    InitUnitTypes();
    MapWidth = 30;
    Units[60001].TIP = 43;
    RootPath = "/nowhere";
    ScenarioTable[1].Key = 17;
    Hooks.BuildEnemyGroups = [&] { ++groupsBuilt; };
    SetRandomSeed(99);
    InstallClock(&fake);
    LoadLandFile(250);  // missing: leaves an error text
    ASSERT_FALSE(LastLandFileError().empty());
    rules::InstallView(&view);
    rules::Session().closing = true;
    rules::SetPauseObserver([](int) { ++*pauseCount; });
    rules::SetEnemyActionObserver([&](std::uint16_t) { ++actions; });

    rules::ResetAllGlobals();

    const GameState fresh{};
    EXPECT_EQ(MapWidth, fresh.MapWidth);
    EXPECT_EQ(Units[60001].TIP, 0);
    EXPECT_EQ(RootPath, fresh.RootPath);
    EXPECT_TRUE(UnitTypes[43].Code.Empty()) << "the type table";
    EXPECT_EQ(ScenarioTable[1].Key, 0);
    // The hook must still be callable after the reset; the counter shows that the test's own
    // lambda no longer runs.
    Hooks.BuildEnemyGroups();
    EXPECT_EQ(groupsBuilt, 0) << "the state's hooks";
    EXPECT_EQ(RandomSeed(), 1u);
    // Addresses are compared because the fake clock is a local: a global still pointing at it
    // would dangle once the test returns.
    EXPECT_NE(&GameClock(), &fake) << "the clock";
    EXPECT_TRUE(LastLandFileError().empty());
    EXPECT_NE(&rules::View(), &view) << "the installed view";
    EXPECT_FALSE(rules::Session().closing);
    rules::Pause(0);
    rules::NotifyEnemyAction(60201);
    EXPECT_EQ(pauses, 0) << "the pause observer";
    EXPECT_EQ(actions, 0) << "the computer-action observer";
}

}  // namespace
