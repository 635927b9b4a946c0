#include "screen_grounds.h"

#include <algorithm>

#include "pictures.h"
#include "text_plates.h"

namespace artgen {

namespace {

// Near-black enough for pure red (luminance 0.21) to read 4.5 : 1 on every pixel, grain included.
constexpr Rgb kWindow = {6, 8, 12};

// A window sunk into a plate: a dark glass with a faint grain, shaded along its top and left edge
// where the plate's lip overhangs it and caught by the light along its foot and right edge.
void SunkWindow(Image& img, int x0, int y0, int w, int h, std::uint32_t seed) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const int left = x - x0, top = y - y0, right = x0 + w - 1 - x, foot = y0 + h - 1 - y;
            Rgb c;
            if (foot == 0 || right == 0) {
                c = Hex(0xE8ECF0);  // the lit lip
            } else if (top == 0 || left == 0) {
                c = Hex(0x3A424C);  // the shaded lip
            } else {
                const double grain =
                    0.5 * Hash(x, y, seed) + 0.5 * ValueNoise(x / 7.0, y / 2.0, seed + 3, 64);
                c = {kWindow.r + 3 * grain, kWindow.g + 3 * grain, kWindow.b + 4 * grain};
                // A faint reflection across the glass's upper third.
                if (top <= h / 3) c = Mix(c, Hex(0x1A2028), 0.25 * (1.0 - double(top) / (h / 3.0 + 1)));
            }
            img.Set(x, y, c);
        }
    }
}

// A brushed plate of metal, light or near-black, with a bevel of two pixels and rivets along its
// foot only, where no text runs.
Image BrushedPlate(int width, int height, std::uint32_t seed, Rgb lo, Rgb hi, Rgb lit, Rgb shade,
                   Rgb rivet_lit, Rgb rivet_shade) {
    Image img(width, height);
    for (int yi = 0; yi < height; ++yi) {
        for (int xi = 0; xi < width; ++xi) {
            const double brushed = Fbm(xi / 300.0, yi / 3.0, seed, 3, 1 << 20);
            Rgb c = Mix(lo, hi, brushed);
            const int ex = std::min(xi, width - 1 - xi), ey = std::min(yi, height - 1 - yi);
            if (ex < 2 || ey < 2) c = (xi < 2 || yi < 2) ? lit : shade;
            const int ry = height - 7;
            if (std::abs(yi - ry) <= 2 && xi % 24 >= 10 && xi % 24 <= 14 && xi > 6 && xi < width - 6)
                c = Mix(rivet_lit, rivet_shade, (yi - ry + 2) / 4.0);
            img.Set(xi, yi, c);
        }
    }
    return img;
}

// A near-white enamel plate with a thin warm rim and a soft shadow below and to the right; its grain
// only darkens, and never below luminance 0.84.
void PaleEnamel(Image& img, int x0, int y0, int w, int h, std::uint32_t seed) {
    for (int y = y0 + 2; y < y0 + h + 2; ++y)
        for (int x = x0 + 2; x < x0 + w + 2; ++x)
            if (x >= x0 + w || y >= y0 + h) img.Set(x, y, Scale(FromColour(img.Get(x, y)), 0.6));
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const bool edge = x == x0 || y == y0 || x == x0 + w - 1 || y == y0 + h - 1;
            const double grain = 0.6 * Hash(x, y, seed) + 0.4 * ValueNoise(x / 9.0, y / 3.0, seed + 1, 64);
            const Rgb c = edge ? Hex(0x8A8070) : Rgb{246 - 5 * grain, 244 - 5 * grain, 238 - 6 * grain};
            img.Set(x, y, c);
        }
    }
}

}  // namespace

Image PaintOwnUnitPanel(int width, int height, std::uint32_t seed) {
    // Pale steel (luminance 0.45 and above): navy reads 7 : 1 and more.
    return BrushedPlate(width, height, seed, Hex(0xB0B8C2), Hex(0xCCD2DA), Hex(0xEEF2F6), Hex(0x6A7480),
                        Hex(0xF0F4F8), Hex(0x5A6470));
}

Image PaintEnemyUnitPanel(int width, int height, std::uint32_t seed) {
    // Gunmetal so dark that red reads 4.5 : 1 on every pixel; its bevel and rivets keep it metal.
    return BrushedPlate(width, height, seed, Hex(0x07090D), Hex(0x0E1116), Hex(0x4A5462), Hex(0x010203),
                        Hex(0x5A6472), Hex(0x020304));
}

Image PaintStatusStrip(int width, int height, std::uint32_t seed) {
    Image img = PaintLabelPlate(width, height, seed);
    // "PP: " and the points, red, from x 51 at the strip's top.
    SunkWindow(img, 47, 2, 80, 19, seed + 1);
    return img;
}

void PaintPurchaseStripPlates(Image& strip, std::uint32_t seed) {
    const PlateTone dark = PlateTone::Dark, light = PlateTone::Light;
    // The strip lies at (1, 368) of the screen; the labels' places less that.
    PaintPlates(strip,
                {
                    {3, 14, 166, 24, light},    // "PRODUCTION POINTS:" at (8, 19)
                    {511, 15, 120, 21, light},  // "RESTRICTION:" at (517, 20)
                    {511, 37, 278, 42, dark},   // the two restriction lines at (517, 39) and (517, 60)
                },
                seed);
    SunkWindow(strip, 170, 14, 86, 24, seed + 7);  // the points, red, at (175, 18)
}

void PaintPortMessagePlates(Image& picture, bool lost, std::uint32_t seed) {
    // The turn line is centred in the box's top row; the port's two lines below the flag at rows 60
    // and 83, centred, as long as a port's name.
    PaintPlates(picture,
                {
                    {98, 1, 150, 18, PlateTone::Light},
                    {14, 57, 318, 44, lost ? PlateTone::Dark : PlateTone::Light},
                },
                seed);
}

namespace {

// A board of slate over the chart from (x0, y0) to (x1, y1), the chart's grid and coasts showing faintly
// through it, never lighter than luminance 0.12, where yellow still reads 5.6 : 1; a dark rim, a lit
// inner edge along its top and left and a shadow on the chart below and to the right.
void SlateBoard(Image& chart, int x0, int y0, int x1, int y1, std::uint32_t seed) {
    const Rgb slate = Hex(0x3A4858);
    for (int y = y0; y <= y1 + 3; ++y) {
        for (int x = x0; x <= x1 + 3; ++x) {
            const Rgb under = FromColour(chart.Get(x, y));
            if (x > x1 || y > y1) {  // its shadow on the chart
                chart.Set(x, y, Scale(under, 0.6));
                continue;
            }
            const bool rim = x == x0 || y == y0 || x == x1 || y == y1;
            const bool inner = x == x0 + 1 || y == y0 + 1;
            const double grain = 0.5 * Hash(x, y, seed) + 0.5 * ValueNoise(x / 40.0, y / 6.0, seed + 1, 64);
            Rgb c = Mix(Scale(slate, 0.92 + 0.1 * grain), under, 0.14);
            if (rim) c = Hex(0x1A222C);
            if (inner) c = Hex(0x6A7888);
            chart.Set(x, y, c);
        }
    }
}

// A gold pinstripe along a dark plate, from x0 to x1 on row y.
void Pinstripe(Image& chart, int x0, int x1, int y, std::uint32_t seed) {
    for (int x = x0; x < x1; ++x)
        chart.Set(x, y, Mix(Hex(0xB89A58), FromColour(chart.Get(x, y)), 0.35 * Hash(x, y, seed)));
}

}  // namespace

void PaintHeadquartersBoard(Image& chart, std::uint32_t seed) {
    SlateBoard(chart, 4, 4, 568, 597, seed);
    const PlateTone dark = PlateTone::Dark, light = PlateTone::Light;
    PaintPlates(chart,
                {
                    {68, 8, 60, 44, light},     // "HQ", black over its yellow shadow, at (72, 6)
                    {172, 22, 298, 22, light},  // the mission's line, black, at (179, 25)
                    // The rail of the column heads: "Armor" in black and "Speed" in navy at (214, 56) and
                    // (265, 56), and 300 pixels further right for a second column; "Fire" in red on a
                    // dark inset at (179, 56) and (479, 56).
                    {6, 57, 600, 14, light},
                    {176, 56, 27, 14, dark},
                    {476, 56, 27, 14, dark},
                    {532, 27, 260, 30, light},  // " UNIT PRODUCTION", navy, the first button
                    {585, 392, 164, 23, dark},  // "EXIT TO DESKTOP", red
                },
                seed + 2);
}

void PaintScoreMailBoard(Image& chart, std::uint32_t seed) {
    // The slate under the yellow captions and the form's fields, from "Enter your nick-name" at (8, 24)
    // down to "publish your results within 1-3 days" at (13, 458), and right to the end of the widest
    // hint beside the fields, "This name will appear on Tidemarch web score page" from (237, 44).
    SlateBoard(chart, 4, 14, 544, 480, seed);
    // The title card at the top right, laid over the board's corner: a near-black head under the red
    // "SCORE SUBMISSION" at (570, 6) and "to the" at (646, 25), a pale foot under the navy page
    // address at (537, 39), which may run to the form's edge. The hint beside the name's field ends
    // at x 533, just short of the card.
    PaintPlates(chart, {{535, 2, 262, 40, PlateTone::Dark}, {535, 42, 262, 24, PlateTone::Light}}, seed + 2);
    Pinstripe(chart, 539, 793, 5, seed + 9);
}

void PaintDeploymentMessagePlates(Image& picture, std::uint32_t seed) {
    // "INFORMATION" centred in the top row; the lines at rows 60, 83 and 107, centred, the widest
    // ("2. Left click to deploy on map", "clear land in radius of 3 squares") some 300 pixels.
    PaintPlates(picture, {{98, 1, 150, 19, PlateTone::Dark}, {10, 57, 326, 70, PlateTone::Dark}}, seed);
}

void PaintLevelButtonPlates(Image& picture, std::uint32_t seed) {
    // The three level buttons, 217 x 33 at (37, 353), (291, 353) and (545, 353), their captions
    // centred: a plate a little inside each.
    for (int i = 0; i < 3; ++i)
        PaleEnamel(picture, 37 + 254 * i + 14, 356, 189, 27, seed + i);
}

void PaintMessageRibbon(Image& picture, std::uint32_t seed) {
    // Under the second line (rows 60 to 76) the morning haze thickens into a bright bank of mist whose
    // edges billow and fade out above and below: in the boxes that leave the line empty it is part of
    // the sky, not an empty field.
    const int top = 60, bottom = 77;
    for (int x = 0; x < picture.w; ++x) {
        const double up = 4 + 8 * ValueNoise(x / 23.0, 0.5, seed + 2, 64);
        const double down = 4 + 10 * ValueNoise(x / 31.0, 3.5, seed + 3, 64);
        for (int y = top - 14; y < bottom + 16; ++y) {
            double k = 1.0;
            if (y < top) k = std::max(0.0, 1.0 - (top - y) / up);
            if (y >= bottom) k = std::max(0.0, 1.0 - (y - bottom + 1) / down);
            if (k <= 0) continue;
            const double grain = 0.5 * Hash(x, y, seed) + 0.5 * ValueNoise(x / 30.0, y / 4.0, seed + 1, 64);
            const Rgb mist = {247 - 4 * grain, 246 - 4 * grain, 242 - 5 * grain};
            picture.Set(x, y, Mix(FromColour(picture.Get(x, y)), mist, k * k * (3 - 2 * k)));
        }
    }
}

}  // namespace artgen
