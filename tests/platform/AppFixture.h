// A headless application with a fake clock for the form tests; everything is reset afterwards.
#pragma once

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Headless.h"

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::App().Reset();
        queue = &platform::App().UseHeadless();
        now = 10000;
        // The fake clock moves on at every read, so no loop waiting for it can hang.
        platform::SetTimeSource([this] { return now += step; });
    }
    void TearDown() override {
        platform::App().Reset();
        platform::SetTimeSource(nullptr);
    }
    platform::HeadlessBackend* queue = nullptr;
    std::uint32_t now = 0;
    std::uint32_t step = 1;
};
