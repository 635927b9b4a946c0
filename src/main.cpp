// The program entry: prepares the shared state, gives the platform the game's one clock, then runs
// the screens (they come later; until then the program ends after its start-up).
#include "platform/Clock.h"
#include "state/clock.h"
#include "state/startup.h"

int main() {
    platform::SetTimeSource([] { return ClockMs(); });
    InitializeAtStartUp();
    return 0;
}
