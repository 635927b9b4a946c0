#include "screens/pausing.h"

#include "platform/Application.h"
#include "state/hooks.h"

namespace screens {

void InstallPauseHooks() {
    Hooks.Present = [] { platform::App().PresentNow(); };
    // At most once a frame; presenting pumps the window's own events (expose, the window manager's
    // pings) and leaves the input queued.
    Hooks.WhilePaused = [] { platform::App().PresentIfDue(); };
}

}  // namespace screens
