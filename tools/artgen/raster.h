// The generator's drawing kit: an RGB picture in the game's colour order, shapes drawn through
// supersampled shaders (a pixel is opaque when at least half of it is covered), tileable noise and
// a deterministic hash. Masked pictures keep the one key colour where nothing is drawn.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

// Blue in the high byte, red in the low byte, as the game's colours.
using Colour = std::uint32_t;
inline constexpr Colour kKey = 0xFF00FF;

struct Rgb {
    double r = 0, g = 0, b = 0;
};
constexpr Rgb Hex(std::uint32_t rrggbb) {
    return {double((rrggbb >> 16) & 0xFF), double((rrggbb >> 8) & 0xFF), double(rrggbb & 0xFF)};
}
Colour ToColour(Rgb c);
Rgb FromColour(Colour c);
inline Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Scale(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}

struct Image {
    int w = 0;
    int h = 0;
    std::vector<Colour> px;

    Image() = default;
    Image(int width, int height, Colour fill = kKey)
        : w(width), h(height), px(size_t(width) * height, fill) {}
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Colour Get(int x, int y) const { return Inside(x, y) ? px[size_t(y) * w + x] : kKey; }
    void Set(int x, int y, Colour c) {
        if (Inside(x, y)) px[size_t(y) * w + x] = c;
    }
    void Set(int x, int y, Rgb c) { Set(x, y, ToColour(c)); }
    void Fill(int x, int y, int width, int height, Colour c);
    // Copies `src` with its top-left at (x, y); with skip_key its key pixels leave this picture as it is.
    void Blit(const Image& src, int x, int y, bool skip_key = false);
    Image Crop(int x, int y, int width, int height) const;
    // Every pixel in the rectangle becomes the key colour.
    void Clear(int x, int y, int width, int height) { Fill(x, y, width, height, kKey); }
};

// Draws a shader over the rectangle (x0, y0, width, height) of `img`. The shader takes a point in the
// picture's own coordinates (pixel i covers i..i+1) and answers a colour or nothing. A pixel takes the
// mean colour of its covered samples when at least half of its n x n samples are covered.
template <class Shader>
void Render(Image& img, int x0, int y0, int width, int height, Shader&& shader, int n = 4) {
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            if (!img.Inside(x, y)) continue;
            Rgb sum;
            int hits = 0;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    const std::optional<Rgb> c = shader(x + (i + 0.5) / n, y + (j + 0.5) / n);
                    if (c) {
                        sum.r += c->r;
                        sum.g += c->g;
                        sum.b += c->b;
                        ++hits;
                    }
                }
            }
            if (hits * 2 >= n * n) img.Set(x, y, Scale(sum, 1.0 / hits));
        }
    }
}
template <class Shader>
void Render(Image& img, Shader&& shader, int n = 4) {
    Render(img, 0, 0, img.w, img.h, shader, n);
}

// A hash of integer coordinates to 0..1; the same everywhere and every build.
double Hash(int x, int y, std::uint32_t seed);
// Smooth value noise in 0..1 on a lattice of period `period` cells (so it tiles), sampled at (x, y)
// in lattice units.
double ValueNoise(double x, double y, std::uint32_t seed, int period);
// Octaves of value noise; the lowest octave has `period` lattice cells across the tile.
double Fbm(double x, double y, std::uint32_t seed, int octaves, int period);

// A small random generator for placing things (not the game's own generator).
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 1u) {}
    std::uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double Uniform(double lo = 0.0, double hi = 1.0) { return lo + (hi - lo) * (Next() / 4294967296.0); }
    int Int(int lo, int hi) { return lo + int(Next() % std::uint32_t(hi - lo + 1)); }

  private:
    std::uint32_t s_;
};

// Shapes tested in continuous coordinates.
inline bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}
// Signed distance from (x, y) to the segment a-b, minus a half width (negative inside).
double SegmentDistance(double x, double y, double ax, double ay, double bx, double by);
bool InPolygon(double x, double y, const std::vector<std::pair<double, double>>& pts);

// A 3 x 5 pixel font for the small labels (capital letters, digits, a few signs).
void DrawTinyText(Image& img, int x, int y, const std::string& text, Colour c);
int TinyTextWidth(const std::string& text);

// Nearest-pixel enlargement for the contact sheets.
Image Enlarge(const Image& img, int scale);

}  // namespace artgen
