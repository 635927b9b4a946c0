// The game's pauses (WaitMs) on the screen: what was drawn shows before the pause, the window keeps
// being presented and answering the desktop during it, and the player's input waits in its order.
#pragma once

namespace screens {

// Points the state's pause hooks at the application (start-up; tests that pause with a window).
void InstallPauseHooks();

}  // namespace screens
