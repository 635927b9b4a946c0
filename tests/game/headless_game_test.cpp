/*
 * Plays the fixture battle through PlayBattle and judges each run by its BattleResult: the first
 * test looks at the invariants and the ending, the second at how the seed decides the course of
 * the game. PlayBattle resets the shared state before it starts, so battles played one after
 * another do not feed each other.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "fixture_battle.h"
#include "game_driver.h"

using namespace game_test;

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

TEST(HeadlessGameTest, FixtureBattleRunsToItsEndWithEveryInvariantHolding) {
    const BattleResult result = PlayBattle(SetUpFixtureBattle, BattleOptions{});
    EXPECT_TRUE(result.failures.empty()) << Joined(result.failures);
    EXPECT_GT(result.turns, 1);
    EXPECT_GT(result.enemyActions, result.turns) << "the computer acts every turn";
    // A battle stopped by the turn limit must report no mission end, and one that is over must
    // report exactly one.
    EXPECT_EQ(result.missionEndedCalls, result.gameOver ? 1 : 0);
    std::cout << "turns " << result.turns << ", result " << result.missionResult << ", player shots "
              << result.playerShots << ", computer actions " << result.enemyActions << ", losses "
              << result.playerLosses << " / " << result.enemyLosses << ", technology bought "
              << result.technologiesBought << "\n";
}

TEST(HeadlessGameTest, SameSeedGivesTheSameBattle) {
    BattleOptions options;
    options.seed = 99;
    const BattleResult first = PlayBattle(SetUpFixtureBattle, options);
    const BattleResult second = PlayBattle(SetUpFixtureBattle, options);
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(first.finalState, second.finalState);
    // Only the seed differs from the two runs above.
    options.seed = 100;
    const BattleResult other = PlayBattle(SetUpFixtureBattle, options);
    EXPECT_TRUE(other.failures.empty()) << Joined(other.failures);
    // Another seed is another game.
    EXPECT_NE(first.trace, other.trace);
}

}  // namespace
