// Every test of a test program starts from the program as it was loaded and leaves nothing behind:
// the one reset of the layer under test runs before each test's fixture is made and again after it
// is gone, for fixtures and plain tests alike, in whatever order the tests run. A fixture's own
// clock or view is installed after the first reset and uninstalled before the last.
#pragma once

#include <gtest/gtest.h>

#include <memory>

namespace test_support {

class ResetAroundEveryTest : public ::testing::EmptyTestEventListener {
  public:
    explicit ResetAroundEveryTest(void (*reset)()) : reset_(reset) {}
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { reset_(); }
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override { reset_(); }

  private:
    void (*reset_)();
};

// For one static initializer of each test program: `[[maybe_unused]] const bool installed =
// test_support::ResetAroundEveryTestWith(&ResetSharedState);`.
inline bool ResetAroundEveryTestWith(void (*reset)()) {
    // The listener list owns what it is given.
    ::testing::UnitTest::GetInstance()->listeners().Append(
        std::make_unique<ResetAroundEveryTest>(reset).release());
    return true;
}

}  // namespace test_support
