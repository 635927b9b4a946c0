// Each test of this program starts and ends with every global of the program as at program load.
#include "support/reset_every_test.h"

#include "screens/globals_reset.h"

namespace {
[[maybe_unused]] const bool installed = test_support::ResetAroundEveryTestWith(&screens::ResetAllGlobals);
}  // namespace
