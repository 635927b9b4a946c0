// From the program's start to the main menu: the shared state, the hooks, the eighteen screens, the
// menu's first activation with the start screen loading every sheet, on the headless back end. The
// start screen's own hold of 2.5 seconds is left out: the game's clock is a fake one that runs ahead.
#include "state/startup.h"

#include <benchmark/benchmark.h>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "rules/rules_hooks.h"
#include "screens/form_registry.h"
#include "screens/globals_reset.h"
#include "screens/map/graphics_sheets.h"
#include "screens/program.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/resets.h"

namespace {

void BM_StartUpToMainMenu(benchmark::State& state) {
    FakeClock clock(0, 50);
    for (auto _ : state) {
        screens::ResetAllGlobals();
        platform::App().UseHeadless();
        InstallClock(&clock);
        platform::SetTimeSource([] { return ClockMs(); });
        InitializeAtStartUp();
        RootPath = GAME_DIR;
        rules::InstallRulesHooks();
        screens::InstallScreenHooks();
        screens::CreateForms();
        // The menu's first activation runs the start screen to its end.
        screens::MainMenuForm->Show();
        if (!DatabasesLoaded || platform::App().ActiveForm() != screens::MainMenuForm)
            state.SkipWithError("no menu");
    }
    screens::ResetAllGlobals();
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
