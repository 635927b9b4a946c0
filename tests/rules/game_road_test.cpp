// The road's marks between the briefing and the battle: what leaving the briefing opens, for a new
// game, a failed set-up, a loaded game and a battle in progress.
#include "rules/game_road.h"

#include <gtest/gtest.h>

#include "rules/globals_reset.h"
#include "state/game_state.h"

namespace {

TEST(GameRoad, LeavingTheBriefingOpensTheBattleThatIsDue) {
    const struct {
        const char* what;
        std::uint16_t turn;
        std::uint8_t setUpDone, loaded;
        bool notYetOpened, battle, firstTurn;
    } cases[] = {
        {"a new game set up", 0, 1, 0, true, true, true},
        {"a new game whose set-up failed", 0, 0, 0, true, false, false},
        {"a game loaded in its fifth turn", 5, 0, 1, true, true, false},
        {"a game saved before its first turn", 0, 0, 1, true, true, true},
        {"the objective looked at from the headquarters", 5, 1, 0, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rules::ResetAllGlobals();
        GVREME = c.turn;
        SetupDone = c.setUpDone;
        LoadedGame = c.loaded;
        EXPECT_EQ(rules::IsLoadedGameBriefing(), c.loaded != 0);
        EXPECT_EQ(rules::BattleNotYetOpened(), c.notYetOpened);
        const rules::BriefingExit exit = rules::LeaveBriefing();
        EXPECT_EQ(exit.Battle, c.battle);
        EXPECT_EQ(exit.FirstTurn, c.firstTurn);
        EXPECT_EQ(exit.Loaded, c.loaded != 0 && c.battle);
        EXPECT_FALSE(rules::IsLoadedGameBriefing()) << "the loaded game's mark goes with its briefing";
    }
    rules::ResetAllGlobals();
}

}  // namespace
