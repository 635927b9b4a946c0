// The game's pauses (WaitMs) on the screen: what was drawn shows before the pause, the window keeps
// being presented and answering the desktop during it, and the player's input waits in its order;
// closing the window ends the program at once.
#pragma once

namespace screens {

// Points the state's pause hooks at the application (start-up; tests that pause with a window).
void InstallPauseHooks();

// Ends the program at once with status 0: the window was closed during a pause.
[[noreturn]] void EndProgramNow();

}  // namespace screens
