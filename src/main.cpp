// The program entry: prepares the shared state, gives the platform the game's one clock and lets the
// rules answer the state's calls up, then runs the screens (they come later; until then the program
// ends after its start-up).
#include "platform/Clock.h"
#include "rules/rules_hooks.h"
#include "screens/pausing.h"
#include "state/clock.h"
#include "state/startup.h"

int main() {
    platform::SetTimeSource([] { return ClockMs(); });
    InitializeAtStartUp();
    rules::InstallRulesHooks();
    screens::InstallPauseHooks();
    return 0;
}
