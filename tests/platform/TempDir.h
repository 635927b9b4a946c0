// A scratch folder for one test in one process: engineers' checks and ctest's parallel runs
// share the machine's temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path ScratchPath(const std::string& what) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           ("platform_" + what + "_" + (info ? info->name() : "x") + "_" + std::to_string(::getpid()));
}
