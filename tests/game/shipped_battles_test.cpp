/*
 * Plays the scenarios found in the game folder through PlayBattle and checks the BattleResult of
 * each battle. The sharded test plays every battle with several seeds, and the others replay the
 * biggest one, save and load some in mid-battle, and play the first stage of each campaign. A test
 * skips itself when the folder holds nothing to play. The sharded test also adds to two counters
 * of the process, which are printed when the program ends.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "game_driver.h"
#include "shipped_scenarios.h"

using namespace game_test;

namespace {

// The shipped battles are played in shards, so that the test runner spreads them over its jobs.
constexpr int kShards = 8;

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += "  " + line + "\n";
    return out;
}

class ShippedBattleTest : public ::testing::TestWithParam<int> {};

// Each battle is played with these seeds; they must give different games.
constexpr std::uint32_t kSeeds[] = {1, 2, 3, 4, 5};

// The computer ships that made no way, going back and forth between two cells far from their
// waypoint, over every shipped battle and seed played in this run of the tests.
int shuttlesOfTheRun = 0;
// Counts battle and seed pairs, so one scenario adds five. It stays 0 when the sharded test was
// skipped or filtered out.
int battlesOfTheRun = 0;

// Printed when the test program ends, after every shard it ran.
struct ShuttleReport {
    // Deleting the copy constructor also takes away the implicit default one, so it has to be
    // asked for. Without copies the report is printed once.
    ShuttleReport() = default;
    ShuttleReport(const ShuttleReport&) = delete;
    ShuttleReport& operator=(const ShuttleReport&) = delete;
    // Runs while static objects are destroyed, after the tests. The counters are plain integers
    // and still readable then, and including <iostream> above this object keeps std::cout usable.
    ~ShuttleReport() {
        if (battlesOfTheRun == 0) return;
        std::cout << "computer ships going back and forth between two cells (" << kShuttleActions
                  << " actions in a row, " << kShuttleDistance
                  << " or more cells from their waypoint): " << shuttlesOfTheRun << " in " << battlesOfTheRun
                  << " battles\n";
    }
} shuttleReport;

// The parameter is the shard's number. The shards share no battle, and together they cover the
// whole list.
TEST_P(ShippedBattleTest, EveryBattlePlaysUpTo60TurnsOrItsEndWithEveryInvariantHolding) {
    std::string error;
    const std::vector<ShippedScenario> battles = ShippedBattles(error);
    // The order of these two checks matters: an empty list skips the test with its reason, while a
    // list that came with an error fails it.
    if (battles.empty()) GTEST_SKIP() << "the game folder holds no scenarios yet: " << error;
    ASSERT_TRUE(error.empty()) << error;
    int technologyBought = 0;
    // Starts at the shard's number and steps by the number of shards: shard 3 plays battles 3, 11,
    // 19 and so on.
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < battles.size(); i += kShards) {
        const ShippedScenario& scenario = battles[i];
        const std::string name = "scenario " + std::to_string(scenario.number) + " (key " +
                                 std::to_string(scenario.record.Key) + ", " + scenario.record.Name.Str() +
                                 ")";
        // Equal traces fall together in the set, so its size is the number of different games.
        std::set<std::vector<std::string>> games;
        for (const std::uint32_t seed : kSeeds) {
            SCOPED_TRACE(name + ", seed " + std::to_string(seed));
            BattleOptions options;
            options.seed = seed;
            const BattleResult result = PlayBattle([&] { SetUpShippedScenario(scenario); }, options);
            EXPECT_TRUE(result.failures.empty()) << Joined(result.failures);
            EXPECT_GE(result.turns, 1);
            EXPECT_EQ(result.missionEndedCalls, result.gameOver ? 1 : 0);
            games.insert(result.trace);
            shuttlesOfTheRun += result.shuttlingShips;
            ++battlesOfTheRun;
            std::cout << name << ", seed " << seed << ": " << result.turns << " turns, "
                      << (result.gameOver ? "ended, result " : "open, ")
                      << (result.gameOver ? std::to_string(result.missionResult) : std::string())
                      << ", computer actions " << result.enemyActions << ", losses " << result.playerLosses
                      << " / " << result.enemyLosses << ", ships back and forth " << result.shuttlingShips
                      << ", technology bought " << result.technologiesBought << "\n";
            technologyBought += result.technologiesBought;
        }
        // Five seeds must leave five traces; four would mean that two of them led to the same
        // game.
        EXPECT_EQ(games.size(), std::size(kSeeds)) << name << ": two seeds played the same game";
    }
    // Summed over the shard's battles and seeds: one battle without a purchase is fine, a whole
    // shard without one is not.
    EXPECT_GT(technologyBought, 0) << "the player buys technology through the rules' command";
}

// Range leaves out its end, so the shards are 0 to 7, the starting indexes that the loop in the
// test expects.
INSTANTIATE_TEST_SUITE_P(Shards, ShippedBattleTest, ::testing::Range(0, kShards));

TEST(ShippedBattleReplayTest, TheSameSeedReplaysTheBiggestBattleExactly) {
    std::string error;
    const std::vector<ShippedScenario> battles = ShippedBattles(error);
    if (battles.empty()) GTEST_SKIP() << "the game folder holds no scenarios yet: " << error;
    // The battle with the most computer units (set up only: no turn is played).
    std::size_t biggest = 0;
    // Below any count of units, so the first battle is taken even if it has no computer units. The
    // strict comparison below keeps the earlier battle on a tie.
    int most = -1;
    BattleOptions setUpOnly;
    setUpOnly.turnLimit = 0;
    for (std::size_t i = 0; i < battles.size(); ++i) {
        const BattleResult r = PlayBattle([&] { SetUpShippedScenario(battles[i]); }, setUpOnly);
        if (r.enemyUnits > most) {
            most = r.enemyUnits;
            biggest = i;
        }
    }
    BattleOptions options;
    options.seed = 2024;
    options.turnLimit = 20;
    const BattleResult first = PlayBattle([&] { SetUpShippedScenario(battles[biggest]); }, options);
    const BattleResult second = PlayBattle([&] { SetUpShippedScenario(battles[biggest]); }, options);
    EXPECT_TRUE(first.failures.empty()) << Joined(first.failures);
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(first.finalState, second.finalState);
}

}  // namespace

namespace {

TEST(ShippedBattleReloadTest, ABattleSavedAndLoadedPlaysOnWithEveryInvariantHolding) {
    std::string error;
    const std::vector<ShippedScenario> battles = ShippedBattles(error);
    if (battles.empty()) GTEST_SKIP() << "the game folder holds no scenarios yet: " << error;
    // The process id keeps test processes that run at the same time out of each other's saved
    // games.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("headless_reload_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    BattleOptions options;
    // Saved at the start of turn 4 of at most 30, so a battle that lasts plays mostly on the
    // loaded state.
    options.saveAndLoadAtTurn = 4;
    options.saveFolder = folder.string();
    options.turnLimit = 30;
    // A few battles of both kinds: after the load the computer's groups start again from their edge
    // zones while their ships keep their states, sectors and lanes.
    for (std::size_t i = 0; i < battles.size(); i += 23) {
        SCOPED_TRACE("scenario " + std::to_string(battles[i].number));
        const BattleResult result = PlayBattle([&] { SetUpShippedScenario(battles[i]); }, options);
        EXPECT_TRUE(result.failures.empty()) << Joined(result.failures);
        // A battle that ends before turn 4 never reaches the save, and only then may the reload be
        // missing.
        EXPECT_TRUE(result.reloaded || result.turns < 4);
    }
    // The checks in the loop are EXPECTs, which do not leave the test, so a failed battle still
    // gets its folder removed.
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

TEST(ShippedCampaignTest, EveryCampaignsFirstStagePlaysAsACampaignStage) {
    std::string error;
    const std::vector<ShippedScenario> campaigns = ShippedCampaigns(error);
    if (campaigns.empty()) GTEST_SKIP() << "the game folder holds no campaigns yet: " << error;
    for (const ShippedScenario& campaign : campaigns) {
        SCOPED_TRACE("campaign " + campaign.record.Name.Str());
        // The default options apply: seed 1, at most 60 turns and no reload.
        const BattleResult result = PlayBattle([&] { SetUpCampaignStage(campaign, 1); }, BattleOptions{});
        EXPECT_TRUE(result.failures.empty()) << Joined(result.failures);
        EXPECT_EQ(result.missionEndedCalls, result.gameOver ? 1 : 0);
    }
}

}  // namespace
