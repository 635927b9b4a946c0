// Text drawn and measured through the font engine, headless.
#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Font.h"

using namespace platform;

namespace {

// Finds the smallest box around the pixels that differ from the background. It starts inside out,
// Left and Top at the far edges and Right and Bottom at 0, so the first differing pixel sets all
// four sides. Right and Bottom are exclusive: a single pixel at (4, 7) gives {4, 7, 5, 8}.
Rect InkBox(const Bitmap& b, Colour background) {
    Rect r{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != background) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    // With no differing pixel the box keeps its inside-out start, so callers check Empty() before
    // using its sides.
    return r;
}

}  // namespace

TEST(Text, FacesAreServedByTheLiberationFonts) {
    struct Case {
        const char* name;
        bool bold;
        const char* file;
    };
    // The names cover a change of case, a misspelling and a bitmap face. Just part of the file
    // name is compared, so the fonts' folder and extension may differ between machines.
    const Case cases[] = {{"Arial", false, "LiberationSans-Regular"},
                          {"ARIAL", true, "LiberationSans-Bold"},
                          {"Times New Roman", false, "LiberationSerif-Regular"},
                          {"Courier New", true, "LiberationMono-Bold"},
                          {"CURIER NEW", false, "LiberationMono-Regular"},
                          {"Small Fonts", false, "LiberationSans-Regular"}};
    for (const Case& k : cases)
        EXPECT_NE(FontFileFor(k.name, k.bold, false).find(k.file), std::string::npos) << k.name;
}

TEST(Text, TextOutDrawsInTheFontColourWithinItsMeasuredBox) {
    Bitmap b(200, 60, clBlue);
    Canvas& c = b.GetCanvas();
    c.Font.Name = "Arial";
    c.Font.Size = 12;
    c.Font.Color = clYellow;
    // A clear brush leaves the blue around the letters, so InkBox sees the glyphs alone. A solid
    // brush would make the whole text box count as ink.
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(10, 5, "VICTORY");
    int w = c.TextWidth("VICTORY"), h = c.TextHeight("VICTORY");
    Rect ink = InkBox(b, clBlue);
    EXPECT_FALSE(ink.Empty());
    EXPECT_GE(ink.Left, 10);
    EXPECT_GE(ink.Top, 5);
    EXPECT_LE(ink.Right, 10 + w);
    EXPECT_LE(ink.Bottom, 5 + h);
    // Ink wider than half the measured width rules out a few stray pixels or a single drawn
    // letter.
    EXPECT_GT(ink.Width(), w / 2);
    // Smoothed edges may mix yellow with blue, so one pixel of the pure font colour is enough.
    bool fullColour = false;
    for (int y = ink.Top; y < ink.Bottom; ++y)
        for (int x = ink.Left; x < ink.Right; ++x)
            fullColour |= b.Pixel(x, y) == clYellow;
    EXPECT_TRUE(fullColour);
    // Drawing moves the pen right by the measured width and leaves it at the top of the text: from
    // (10, 5) to (10 + w, 5).
    EXPECT_EQ(c.PenPos(), (Point{10 + w, 5}));
}

TEST(Text, SolidBrushPaintsTheTextBox) {
    Bitmap b(200, 60, clBlue);
    Canvas& c = b.GetCanvas();
    c.Brush.Color = clNavy;
    c.TextOut(3, 4, "SCORE: 100");
    // The height is measured on another text: it has to come from the font, not from the letters.
    int w = c.TextWidth("SCORE: 100"), h = c.TextHeight("x");
    EXPECT_EQ(b.Pixel(3, 4), clNavy);
    // The painted box is half open: its last pixel is at 3 + w - 1, and column 3 + w is still
    // blue.
    EXPECT_EQ(b.Pixel(3 + w - 1, 4 + h - 1), clNavy);
    EXPECT_EQ(b.Pixel(3 + w, 4), clBlue);
    EXPECT_EQ(b.Pixel(3, 4 + h), clBlue);
}

TEST(Text, MeasuresGrowWithTextSizeAndBoldness) {
    Font f;
    f.Name = "Arial";
    f.Size = 10;
    int plain = MeasureTextWidth(f, "DESTROYED ENEMY UNITS");
    EXPECT_GT(plain, MeasureTextWidth(f, "DESTROYED"));
    EXPECT_EQ(MeasureTextWidth(f, ""), 0);
    Font bold = f;
    bold.Bold = true;
    EXPECT_GT(MeasureTextWidth(bold, "mission aborted"), MeasureTextWidth(f, "mission aborted"));
    Font big = f;
    big.Size = 20;
    EXPECT_GT(MeasureTextHeight(big), MeasureTextHeight(f));
    // 12 points at 96 pixels per inch are 16 pixels; a height in pixels wins over the size.
    Font pt12;
    pt12.Size = 12;
    EXPECT_EQ(pt12.PixelSize(), 16);
    pt12.Height = -15;
    EXPECT_EQ(pt12.PixelSize(), 15);
    // Courier is fixed pitch.
    Font mono;
    mono.Name = "Courier New";
    EXPECT_EQ(MeasureTextWidth(mono, "iiii"), MeasureTextWidth(mono, "WWWW"));
}

TEST(Text, CodePage1250IsConvertedAtTheDrawingBoundary) {
    EXPECT_EQ(Cp1250ToUtf8("Plain"), "Plain");
    EXPECT_EQ(Cp1250ToUtf8("\xE8\x9A\x8E"), "\xC4\x8D\xC5\xA1\xC5\xBD");  // c caron, s caron, Z caron
    // An undefined byte becomes U+FFFD and its neighbours survive.
    EXPECT_EQ(Cp1250ToUtf8("a\x81z"), "a\xEF\xBF\xBDz");                  // undefined in the code page
    EXPECT_EQ(Utf8ToCp1250("\xC4\x8D\xC5\xA1"), "\xE8\x9A");
    EXPECT_EQ(Utf8ToCp1250("\xE2\x82\xAC"), "\x80");  // the euro sign
    // The three bytes of one character outside the code page become a single question mark.
    EXPECT_EQ(Utf8ToCp1250("x\xE4\xB8\xADy"), "x?y");
    Font f;
    // A lone 0xE8 is broken UTF-8 but a whole letter in the code page, so measuring has to convert
    // it first.
    EXPECT_GT(MeasureTextWidth(f, "\xE8"), 0);
}

// What a box shows of a text: the longest beginning that fits, measured without drawing the rest, so a
// line of a file far wider than the screen costs no more than the box.
TEST(Text, VisibleTextIsTheLongestBeginningThatFits) {
    Font f;
    f.Name = "Arial";
    f.Height = 19;
    f.Bold = true;
    const std::string address(600 * 1024, 'W');
    // The last text is split into pieces because a hex escape takes in every hex digit after it:
    // "\xC8E" would be read as one escape.
    const struct {
        std::string text;
        int width;
    } cases[] = {{"", 100},
                 {"SHORT", 250},
                 {"HTTP://SCORES.EXAMPLE.ORG/", 60},
                 {address, 250},
                 {"ANY", 0},
                 {"\xC8"
                  "ESK\xC9 "
                  "\xDA"
                  "\xC8"
                  "ET",
                  40}};
    for (const auto& c : cases) {
        const std::string shown = VisibleText(f, c.text, c.width);
        EXPECT_EQ(c.text.compare(0, shown.size(), shown), 0) << "a beginning of the text";
        EXPECT_LE(MeasureTextWidth(f, shown), std::max(c.width, 0)) << shown;
        // For a shortened text, one more byte has to overflow the width, which proves that the
        // beginning is the longest. A byte is a whole character in this code page.
        if (shown.size() < c.text.size()) {
            EXPECT_GT(MeasureTextWidth(f, c.text.substr(0, shown.size() + 1)), c.width)
                << "one more character would not fit: " << shown;
        }
    }
    EXPECT_EQ(VisibleText(f, "SHORT", 250), "SHORT");
    EXPECT_LT(VisibleText(f, address, 250).size(), 30u);
}
