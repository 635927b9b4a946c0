// The one reset of every global of the program for the screens' tests: the rules' and the state's
// (rules::ResetAllGlobals), the graphics sheets and the form registry.
#pragma once

namespace screens {

void ResetAllGlobals();

}  // namespace screens
