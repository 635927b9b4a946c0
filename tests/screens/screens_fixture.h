// The fixture of the screens before a battle: a headless application on the game's fake clock, the
// shared state as the program starts it with the built game folder as RootPath, the real sheets
// (loaded once per test program), the screens created into the registry as the program does, and a
// stand-in battle screen that records when it is shown.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "golden.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Headless.h"
#include "platform/Png.h"
#include "screens/form_registry.h"
#include "screens/globals_reset.h"
#include "screens/map/graphics_sheets.h"
#include "screens/program.h"
#include "screens/start_screen.h"
#include "sheet_test_support.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/random.h"
#include "state/resets.h"
#include "state/scenario.h"
#include "state/startup.h"
#include "support/choose_scenario.h"

namespace before_test {

// Stands in for the battle screen until it is part of the build: shown means the road arrived.
class BattleStandIn : public platform::Form {
  public:
    BattleStandIn() {
        WindowState = platform::WindowState::Maximized;
        Color = platform::clTeal;
        OnActivate = [this] { ++activations; };
    }
    int activations = 0;
};

using sheet_test::RealSheets;

// The test program resets every global before and after each test (reset_every_test.cpp): this
// sets up what the screens need on top.
class ScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        queue = &platform::App().UseHeadless();
        InstallClock(&clock);
        platform::SetTimeSource([] { return ClockMs(); });
        InitializeAtStartUp();
        RootPath = GAME_DIR;
        SetRandomSeed(7);
        Sheets = RealSheets();
    }
    void TearDown() override {
        // The application's forms may still read the clock below as they go.
        platform::App().Reset();
        platform::SetTimeSource(nullptr);
    }

    // The program's screens, as start-up creates them, already windowed as the start screen leaves
    // them, with the stand-in battle screen; the start screen counts as shown unless `withStart`.
    void CreateScreens(bool withStart = false) {
        screens::InstallScreenHooks();
        screens::CreateForms();
        if (!screens::BattleScreenForm)
            screens::BattleScreenForm = &platform::App().CreateForm<BattleStandIn>();
        if (!withStart) {
            StartScreenShown = true;
            DatabasesLoaded = true;
            screens::UseWindowedForms();
        }
    }
    BattleStandIn* Battle() { return dynamic_cast<BattleStandIn*>(screens::BattleScreenForm); }
    // The first death match of the scenario file chosen as the side selection does.
    static void ChooseDeathMatch() {
        for (const ScenarioRecord& r : ReadScenarioFile(ScenarioFilePath())) {
            if (r.Kind != 1) continue;
            ChooseScenario(r, r.Number, 2);
            return;
        }
        FAIL() << "no death match in the scenario file";
    }

    // Writes the composed screen into the build folder for review by eye.
    static void Review(const std::string& name) {
        platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath(name));
    }
    static platform::Colour At(int x, int y) { return platform::App().ComposeNow().Pixel(x, y); }
    // A click at a point of a form's client area.
    void ClickOn(platform::Form* f, int x, int y) {
        const platform::Point o = f->ClientOrigin();
        queue->Click(o.X + x, o.Y + y);
    }
    void ClickControl(const platform::Control& c) {
        const platform::Point o = c.ClientToScreen({c.Width / 2, c.Height / 2});
        queue->Click(o.X, o.Y);
    }
    // Runs `check` inside whatever loop runs when the queue reaches it.
    void Then(std::function<void()> check) { queue->Post(std::move(check)); }

    platform::HeadlessBackend* queue = nullptr;
    FakeClock clock{100000, 3};
};

}  // namespace before_test

namespace before_test {

// Steps run one after another as messages, each inside whatever loop is running when the input of
// the step before has been handled: a click that opens a modal screen hands the next step to that
// screen's loop.
class Script {
  public:
    explicit Script(platform::HeadlessBackend* queue) : queue_(queue) {}
    Script& Step(std::function<void()> step) {
        steps_->push_back(std::move(step));
        return *this;
    }
    // Queues the first step; the others follow by themselves.
    void Start() { Next(queue_, steps_, ran_); }
    // Whether every step has run (a road that stopped early leaves some).
    bool Finished() const { return *ran_ == steps_->size(); }

  private:
    using Steps = std::vector<std::function<void()>>;
    static void Next(platform::HeadlessBackend* q, const std::shared_ptr<Steps>& steps,
                     const std::shared_ptr<std::size_t>& i) {
        q->Post([q, steps, i] {
            if (*i >= steps->size()) return;
            const std::size_t now = (*i)++;
            (*steps)[now]();
            Next(q, steps, i);
        });
    }
    platform::HeadlessBackend* queue_;
    std::shared_ptr<Steps> steps_ = std::make_shared<Steps>();
    std::shared_ptr<std::size_t> ran_ = std::make_shared<std::size_t>(0);
};

}  // namespace before_test
