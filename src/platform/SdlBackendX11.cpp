// The window's X server gone (ended, killed, its connection broken): Xlib's own answer runs the
// program's exit handlers, which close the window through the dead connection and wait there for a
// reply forever, at full speed. The game ends at once instead, saying why.
#include "platform/SdlBackendX11.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

namespace platform::detail {

namespace {

char gameTitle[64] = "the game";

// Xlib calls this from inside the call that found the connection broken, and ends the program itself
// when it returns. Nothing is written to a file while the window is talked to (saving never waits on the
// window), so ending here loses nothing; the exit handlers are not run, as they would talk to the display.
int DisplayLost(Display* display) {
    const char* name = display ? XDisplayString(display) : nullptr;
    std::fprintf(stderr,
                 "%s: the display %s went away (its X server ended or the connection broke); the game ends\n",
                 gameTitle, name && *name ? name : "");
    std::fflush(nullptr);
    _exit(kDisplayLostStatus);
}

}  // namespace

void EndWhenTheX11DisplayGoes(const char* title) {
    std::snprintf(gameTitle, sizeof gameTitle, "%s", title);
    XSetIOErrorHandler(DisplayLost);
}

}  // namespace platform::detail
