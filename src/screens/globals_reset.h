// The one reset of every global of the program for the screens' tests: the rules' and the state's
// (rules::ResetAllGlobals), the application (its forms, dialog log and back end's queue) with the
// form registry, the platform's time source and launcher, the graphics sheets, the cached rank names
// and the once-only reports of silent sounds and missing pictures.
#pragma once

namespace screens {

void ResetAllGlobals();

}  // namespace screens
