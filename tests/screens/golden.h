// Golden pictures for screen tests: a bitmap drawn with the probe picture sets is compared pixel by
// pixel with tests/screens/goldens/<name>.png. With UPDATE_GOLDENS=1 in the environment the golden is
// written instead (and the test passes). On a mismatch the test's working folder gets goldens/<name>.png
// (the expected picture), <name>.actual.png and <name>.diff.png (differing pixels red on a grey copy of
// the expected one), and the failure names them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Bitmap.h"

namespace golden {

::testing::AssertionResult MatchesGolden(const platform::Bitmap& picture, const std::string& name);

// Where a test writes review pictures of the real art: the build's review/ folder (created on demand);
// the name may hold a subfolder.
std::string ReviewPath(const std::string& fileName);
// Where a picture of a whole screen as the player sees it goes: review/screens/<name>.png, one folder
// to look through every screen of the game.
std::string ScreenReviewPath(const std::string& name);

}  // namespace golden
