// Each test of this program starts and ends with every global of the game state as at program load.
#include "support/reset_every_test.h"

#include "state/resets.h"

namespace {
[[maybe_unused]] const bool installed = test_support::ResetAroundEveryTestWith(&ResetSharedState);
}  // namespace
