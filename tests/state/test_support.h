// Shared helpers of the state tests: a fresh shared state per test, and a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/resets.h"
#include "state/scenario.h"
#include "state/unit_types.h"

// Every test of the state starts from the state at program load and leaves nothing behind (the test
// program resets the shared state around every test: reset_every_test.cpp); this records messages.
class StateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Hooks.ShowMessage = [this](const std::string& text) { messages.push_back(text); };
    }
    void TearDown() override {
        if (!scratch.empty()) std::filesystem::remove_all(scratch);
    }

    // A fresh folder to use as RootPath. The process id keeps it apart from the same test run at the
    // same time by another build (another worktree, another ctest).
    std::filesystem::path MakeRoot() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch =
            std::filesystem::temp_directory_path() / ("state_test_" + std::string(info->test_suite_name()) +
                                                      "_" + info->name() + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        RootPath = scratch.string();
        return scratch;
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    std::vector<std::string> messages;
    std::filesystem::path scratch;
};
