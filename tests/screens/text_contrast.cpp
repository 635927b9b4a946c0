#include "text_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "golden.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Form.h"
#include "platform/Png.h"
#include "platform/Screen.h"

namespace text_contrast {

double Luminance(platform::Colour c) {
    double l = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};  // red, green, blue
    for (int k = 0; k < 3; ++k) {
        const double v = ((c >> (8 * k)) & 0xFFu) / 255.0;
        l += weights[k] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return l;
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool IsLargeText(const platform::Font& font) {
    // In quarters of a point, to keep to whole numbers: a point is 96 / 72 pixels.
    const int quarters =
        font.Height != 0 ? std::abs(font.Height) * 4 * 72 / platform::Screen::PixelsPerInch : font.Size * 4;
    return quarters >= 18 * 4 || (font.Bold && quarters >= 14 * 4);
}

namespace {

struct Box {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
Box BoxOf(const platform::TextDrawn& t) {
    Box b{t.Letters.front().X, t.Letters.front().Y, t.Letters.front().X, t.Letters.front().Y};
    for (const auto& l : t.Letters) {
        b.Left = std::min(b.Left, l.X);
        b.Top = std::min(b.Top, l.Y);
        b.Right = std::max(b.Right, l.X);
        b.Bottom = std::max(b.Bottom, l.Y);
    }
    return b;
}

// `a` drawn up to three pixels up or left, right or down of `b`: the same text with the same letters
// (the headquarters' title lies three pixels off its shadow).
bool IsShadowOf(const platform::TextDrawn& a, const platform::TextDrawn& b) {
    if (a.Target != b.Target || a.Text != b.Text || a.Ink == b.Ink || a.Letters.empty() || b.Letters.empty())
        return false;
    const Box p = BoxOf(a), q = BoxOf(b);
    const int dx = p.Left - q.Left, dy = p.Top - q.Top;
    return std::abs(dx) <= 3 && std::abs(dy) <= 3 && (dx != 0 || dy != 0) &&
           p.Right - p.Left == q.Right - q.Left;
}

}  // namespace

std::vector<TextOnScreen> TextsOfTheScreen() {
    std::vector<platform::TextDrawn> drawn;
    // Each text with the pixels it touches, and apart the pixels its letters cover at least mostly:
    // those are the text's letters, whose ground is judged.
    std::vector<platform::TextDrawn> touched;
    platform::WatchTexts([&drawn, &touched](const platform::TextDrawn& t) {
        platform::TextDrawn letters = t;
        letters.Letters.clear();
        for (const auto& l : t.Letters)
            if (l.Coverage >= 160) letters.Letters.push_back(l);
        if (letters.Letters.empty()) return;
        drawn.push_back(std::move(letters));
        touched.push_back(t);
    });
    for (platform::Form* f : platform::App().Forms())
        if (f->Visible) f->Invalidate();
    platform::App().ComposeWholeScreenNext();
    platform::App().ComposeNow();
    platform::WatchTexts(nullptr);

    const platform::Bitmap* screen = &platform::App().ScreenBitmap();
    std::vector<TextOnScreen> out;
    std::set<std::tuple<const platform::Bitmap*, std::string, int, int>> seen;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const platform::TextDrawn& t = drawn[i];
        if (t.Ink == platform::clGray) continue;
        bool shadow = false;
        for (std::size_t j = i + 1; j < drawn.size() && !shadow; ++j)
            shadow = IsShadowOf(t, drawn[j]);
        if (shadow) continue;
        if (!seen.insert({t.Target, t.Text, t.Letters.front().X, t.Letters.front().Y}).second) continue;
        // Under the letters, the ground as it was before a shadow drawn just before the text.
        std::map<std::pair<int, int>, platform::Colour> beforeShadow;
        for (std::size_t k = 0; k < i; ++k)
            if (IsShadowOf(drawn[k], t))
                for (const auto& l : touched[k].Letters)
                    beforeShadow.emplace(std::make_pair(l.X, l.Y), l.Ground);
        // A ground of one flat colour is a control's own face (a panel, a grid's cell, a button), whose
        // colours the screen's layout gives together with the text's: only texts over pictures are judged.
        // Nine in ten letter pixels on the one colour are such a face (the rest on its frame or shadow).
        std::map<platform::Colour, std::size_t> grounds;
        for (const auto& l : t.Letters)
            ++grounds[l.Ground];
        std::size_t most = 0;
        for (const auto& [colour, n] : grounds)
            most = std::max(most, n);
        if (most * 10 >= t.Letters.size() * 9) continue;
        const double ink = Luminance(t.Ink);
        std::vector<double> contrasts;
        for (const auto& l : t.Letters) {
            auto it = beforeShadow.find({l.X, l.Y});
            contrasts.push_back(Contrast(ink, Luminance(it != beforeShadow.end() ? it->second : l.Ground)));
        }
        std::sort(contrasts.begin(), contrasts.end());
        TextOnScreen s;
        s.Text = t.Text;
        s.Ink = t.Ink;
        s.OnScreen = t.Target == screen;
        s.X = t.Letters.front().X;
        s.Y = t.Letters.front().Y;
        s.Letters = int(contrasts.size());
        s.Large = IsLargeText(t.Font);
        s.Least = s.Large ? kLeastForLargeText : kLeast;
        s.Median = contrasts[contrasts.size() / 2];
        s.Reading = double(contrasts.end() - std::lower_bound(contrasts.begin(), contrasts.end(), s.Least)) /
                    double(contrasts.size());
        out.push_back(s);
    }
    return out;
}

::testing::AssertionResult EveryTextStandsOut(const std::string& screen) {
    std::string faults;
    for (const TextOnScreen& t : TextsOfTheScreen()) {
        if (t.Reading >= 0.9) continue;
        char line[240];
        std::snprintf(line, sizeof line,
                      "\n  \"%s\" in #%02X%02X%02X at (%d, %d) %s: %.0f%% of its letters read at %.1f : 1 "
                      "(%s text), median %.2f : 1",
                      t.Text.c_str(), platform::RedOf(t.Ink), platform::GreenOf(t.Ink),
                      platform::BlueOf(t.Ink), t.X, t.Y, t.OnScreen ? "on the screen" : "on a form's picture",
                      100 * t.Reading, t.Least, t.Large ? "large" : "normal", t.Median);
        faults += line;
    }
    if (faults.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << screen << ": texts that do not stand out from what lies under them:" << faults;
}

}  // namespace text_contrast

namespace text_contrast {

namespace {

// The screens whose pictures do not yet give every text a ground to stand out from: known faults, each
// to be mended in its picture (tools/artgen) and then struck out here. Their texts are judged all the
// same and what does not read is printed; a screen of this list that reads fails, to be struck out.
const std::set<std::string>& NotYetMended() {
    static const std::set<std::string> names = {};
    return names;
}

}  // namespace

void ReviewScreen(const std::string& name) {
    const ::testing::AssertionResult reads = EveryTextStandsOut(name);
    if (NotYetMended().count(name) == 0) {
        EXPECT_TRUE(reads);
    } else if (reads) {
        ADD_FAILURE() << name << ": every text stands out now; strike the screen out of NotYetMended";
    } else {
        std::printf("not yet mended: %s\n", reads.message());
    }
    platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath(name));
}

}  // namespace text_contrast
