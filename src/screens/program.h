// The program start-up of the screens: the state's calls up answered by the screens, and the
// eighteen screens created once, hidden, in the start-up's order into the form registry (the main
// menu first, so it is the main form).
#pragma once

namespace screens {

// The state's calls up to the screens: messages as message boxes, the region's textures, and the
// window presented during the game's pauses.
void InstallScreenHooks();

// Creates the screens into the registry.
void CreateForms();

// Everything before the message loop: the shared state (InitializeAtStartUp), the rules' and the
// screens' hooks and the screens.
void StartProgram();

}  // namespace screens
