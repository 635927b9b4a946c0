// Each test of this program starts and ends with every global of the rules and the game state as at program
// load.
#include "support/reset_every_test.h"

#include "rules/globals_reset.h"

namespace {
[[maybe_unused]] const bool installed = test_support::ResetAroundEveryTestWith(&rules::ResetAllGlobals);
}  // namespace
