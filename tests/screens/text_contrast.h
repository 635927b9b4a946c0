// How well the texts of a screen read: every form shown is drawn again from scratch while each text
// drawn is watched, and each text's colour is held against the pixels under its letters (as they were
// before the text was drawn). A text reads when the contrast ratio of its colour to the ground under
// nine in ten of its letter pixels is at least 4.5 : 1, the common threshold for readable text, or at
// least 3 : 1 for large text (18 points and more, or 14 points and more in bold), whose letters are
// thick enough to read with less.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Types.h"

namespace text_contrast {

inline constexpr double kLeast = 4.5;
inline constexpr double kLeastForLargeText = 3.0;

// Large text by its font: at least 18 points, or at least 14 points in bold (a height in pixels counts
// 3 points for every 4 pixels, at the screen's 96 pixels per inch).
bool IsLargeText(const platform::Font& font);

// Relative luminance of a colour, and the contrast ratio of two luminances (1 none, 21 black on white).
double Luminance(platform::Colour c);
double Contrast(double a, double b);

struct TextOnScreen {
    std::string Text;
    platform::Colour Ink = 0;
    bool OnScreen = false;  // drawn on the composed screen; otherwise on a form's or control's picture
    int X = 0, Y = 0;       // its first letter pixel on what it was drawn on
    int Letters = 0;
    bool Large = false;     // large text, which reads from kLeastForLargeText
    double Least = kLeast;  // the least contrast its letters need
    double Reading = 0;     // the share of its letter pixels whose ground gives at least Least
    double Median = 0;      // the median contrast over its letter pixels
};

// The texts of the screen as it shows now, each once; a copy drawn up to three pixels behind the same text
// is that text's shadow, not a text of its own, and what lies under the text is taken without it. Texts
// in grey, the look of a disabled control, and texts on one flat colour (a control's own face) are left
// out: only texts over pictures are judged.
std::vector<TextOnScreen> TextsOfTheScreen();

// Passes when every text of the screen reads; the failure lists those that do not.
::testing::AssertionResult EveryTextStandsOut(const std::string& screen);

}  // namespace text_contrast

namespace text_contrast {

// Writes the screen as the player sees it into the build's review folder (golden::ScreenReviewPath) and
// expects every text on it to stand out.
void ReviewScreen(const std::string& name);

}  // namespace text_contrast
