/*
 * Checks the rules by which a text is judged readable: when a font counts as large, and how a
 * colour pair falls between the two contrast thresholds.
 */
#include "text_contrast.h"

#include <gtest/gtest.h>

namespace text_contrast {
namespace {

TEST(TextContrast, LargeTextIsEighteenPointsOrFourteenInBold) {
    auto font = [](int size, int height, bool bold) {
        platform::Font f;
        f.Size = size;
        f.Height = height;
        f.Bold = bold;
        return f;
    };
    const struct {
        platform::Font font;
        bool large;
    } cases[] = {
        {font(14, 0, true), true},    // the chosen level button's caption
        {font(14, 0, false), false},  // 14 points reads as large only in bold
        {font(13, 0, true), false},
        {font(10, 0, true), false},
        {font(18, 0, false), true},
        {font(17, 0, false), false},
        // A height in pixels: 19 pixels are 14.25 points, 18 pixels 13.5; 24 pixels are 18 points.
        {font(8, 19, true), true},
        {font(8, 18, true), false},
        {font(8, -19, true), true},
        {font(8, 24, false), true},
        {font(8, 23, false), false},
        {font(8, 15, true), false},
    };
    // A height other than zero overrules Size, and its sign is dropped. For -19 in bold, 19 * 4 *
    // 72 / 96 gives 57 quarters of a point, just over the 56 needed; 18 gives 54.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.font.Size) + " pt, " + std::to_string(c.font.Height) + " px" +
                     (c.font.Bold ? ", bold" : ""));
        EXPECT_EQ(IsLargeText(c.font), c.large);
    }
}

// Red has a luminance of 0.2126 and white of 1, so the ratio is 1.05 / 0.2626, about 4.0: under
// 4.5 but over 3.
TEST(TextContrast, PureRedOnWhiteReadsOnlyAsLargeText) {
    const double ratio = Contrast(Luminance(platform::clRed), Luminance(platform::clWhite));
    EXPECT_LT(ratio, kLeast);
    EXPECT_GE(ratio, kLeastForLargeText);
}

}  // namespace
}  // namespace text_contrast
