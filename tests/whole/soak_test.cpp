// Headless games through the real screens with random seeds: death matches, missions and campaigns
// of every shipped scenario, on every difficulty, driven only by injected clicks and keys from the main
// menu to the battle, where own units are selected, moved and stood at random for a few turns, and
// some games leave through the headquarters to the end of the mission, the name entry, the hall of
// fame and the menu (or a campaign's next stage). The game's invariants are checked after every order.
// The games are spread over shards that the test runner plays side by side. SOAK_GAMES sets how many
// games in all, SOAK_SEED the first seed; game i (from 0) plays seed SOAK_SEED + i in shard i mod the
// shard count, so SOAK_SEED=6 SOAK_GAMES=1 replays seed 6 alone in shard 0.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>

#include "screens/after_support.h"
#include "screens/form_registry.h"
#include "screens/screens_fixture.h"
#include "soak_player.h"

namespace {

constexpr int kShards = 16;

int FromEnvironment(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

const char* KindName(soak::Kind k) {
    switch (k) {
        case soak::Kind::DeathMatch:
            return "death match";
        case soak::Kind::Mission:
            return "mission";
        case soak::Kind::Campaign:
            return "campaign";
    }
    return "?";
}

// What the player of this seed sets out to do.
soak::GameChoice ChoiceForSeed(std::uint32_t seed) {
    std::mt19937 r(seed * 2654435761u);
    soak::GameChoice c;
    c.seed = seed;
    c.kind = static_cast<soak::Kind>(1 + std::uniform_int_distribution<int>(0, 2)(r));
    c.turns = std::uniform_int_distribution<int>(2, 5)(r);
    c.leaveThroughHq = std::uniform_int_distribution<int>(0, 2)(r) == 0;
    return c;
}

class SoakTest : public before_test::ScreensTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Score tables written at the end of a mission stay in a folder of this shard's own.
        root = std::filesystem::temp_directory_path() /
               ("soak_" + std::to_string(::getpid()) + "_" + std::to_string(GetParam()));
        if (!std::filesystem::exists(root)) after_test::LinkGameFolder(root);
        CreateScreens();
        RootPath = root.string();
    }
    void TearDown() override {
        ScreensTest::TearDown();
        screens::ClearFormRegistry();
    }
    std::filesystem::path root;
};

TEST_P(SoakTest, RandomGamesThroughTheScreensKeepTheInvariants) {
    const int games = FromEnvironment("SOAK_GAMES", 320);
    const int first = FromEnvironment("SOAK_SEED", 1);
    std::map<std::string, int> endings;
    std::string failures;
    int played = 0, turns = 0, stages = 0;
    for (int i = GetParam(); i < games; i += kShards) {
        if (played > 0) {
            TearDown();
            SetUp();
        }
        const soak::GameChoice choice = ChoiceForSeed(static_cast<std::uint32_t>(first + i));
        screens::MainMenuForm->Show();
        platform::App().ProcessMessages();
        soak::SoakPlayer player(*queue);
        const soak::GameRecord g = player.Play(choice);
        ++played;
        turns += g.turns;
        stages += g.stages;
        ++endings[g.ending];
        const std::string line =
            "seed " + std::to_string(choice.seed) + ": " + KindName(choice.kind) + ", row " +
            std::to_string(g.scenarioRow) + " (key " + std::to_string(g.scenarioKey) + "), difficulty " +
            std::to_string(g.difficulty) + ", " + std::to_string(g.stages) + " battle(s), " +
            std::to_string(g.turns) + " turns, " + std::to_string(g.purchases) + " purchase(s), " +
            std::to_string(g.inputs) + " inputs: " + g.ending;
        std::cout << line << "\n";
        for (const std::string& f : g.failures)
            failures += line + "\n  " + f + "\n";
    }
    std::filesystem::remove_all(root);
    EXPECT_TRUE(failures.empty()) << failures;
    if (played > 0) {
        EXPECT_GE(turns, played) << "the games went past their first turns";
    }
    std::cout << "shard " << GetParam() << ": " << played << " games, " << stages << " battles, " << turns
              << " turns";
    for (const auto& [ending, count] : endings)
        std::cout << "; " << count << " " << ending;
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, SoakTest, ::testing::Range(0, kShards));

}  // namespace
