// The one reset of every global the rules and the game state keep between calls, for tests: each
// test starts from the program as it was loaded, whatever the test before it left behind.
#pragma once

namespace rules {

// ResetSharedState (the state, its tables, hooks, clock, random generator and last error), then the
// installed view, the rules' session, and the pause and computer-action observers.
void ResetAllGlobals();

}  // namespace rules
