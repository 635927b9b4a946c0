// The program entry: the game's one clock for the platform, the window, then the start-up of the
// state and the screens and the message loop until the main menu closes.
#include <cstdio>
#include <string>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "screens/form_registry.h"
#include "screens/program.h"
#include "state/clock.h"
#include "state/game_state.h"

int main() {
    platform::SetTimeSource([] { return ClockMs(); });
    std::string error;
    if (!platform::App().UseSdl(GameTitle, error)) {
        std::fprintf(stderr,
                     "%s needs a graphical display and none could be opened: %s\n"
                     "Start it from a desktop session (DISPLAY or WAYLAND_DISPLAY set).\n",
                     GameTitle, error.c_str());
        return 1;
    }
    screens::StartProgram();
    platform::App().Run();
    screens::ClearFormRegistry();
    return 0;
}
