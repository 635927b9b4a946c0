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

}  // namespace artgen
