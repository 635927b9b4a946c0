#include "screens/pausing.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Application.h"
#include "state/hooks.h"

namespace screens {

void EndProgramNow() {
    // Pauses come only between whole steps of the game (animations, the computer's moves), never
    // while a saved game or a score table is being written, so nothing is left half-done.
    std::fflush(nullptr);
    std::_Exit(0);
}

void InstallPauseHooks() {
    Hooks.Present = [] { platform::App().PresentNow(); };
    // At most once a frame; presenting pumps the window's own events (expose, the window manager's
    // pings) and leaves the input queued. The close button does not wait for the pauses of a whole
    // computer turn to run out.
    Hooks.WhilePaused = [] {
        platform::App().PresentIfDue();
        if (platform::App().QuitPending()) EndProgramNow();
    };
}

}  // namespace screens
