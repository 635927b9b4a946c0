// The calls up from the game state that the rules answer. The program installs them at start-up, after
// the state's defaults and before any game is set up.
#pragma once

namespace rules {

// Placing a unit shows the move range through the rules; the campaign book asks for the maximum score;
// the set-up and LOAD GAME form the computer's groups.
void InstallRulesHooks();

}  // namespace rules
