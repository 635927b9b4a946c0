/*
 * Paints a Scene into an Image from back to front: sky and sea, distant land, fjord walls or far
 * waterfront, ships from far to near, the foreground quay, aircraft, and last a dark rim. Later
 * steps cover or blend with what is already there, so their order matters. The look comes from a
 * Palette chosen by the hour and the shape of the land from Land. LayOutAircraft and LayOutShips
 * work out positions from the Scene alone, with their own seeds, so calling them again gives the
 * same boxes; ships are placed around the aircraft and the kept-clear areas.
 */
#include "scenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "icons.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Colours are in 0..255 per channel. The values in PaletteFor are given by position, so the order
// of the members must match them.
struct Palette {
    Rgb zenith, horizon_sky, sun, sea_far, sea_near, cloud;
    // sun_y is a share of the height from the top down to the horizon, and a negative one means no
    // sun. sun_size is a share of the picture's width, and level is the brightness that Lit
    // applies.
    double sun_y, sun_size, level;
    Rgb ambient;
};

Palette PaletteFor(Hour h) {
    switch (h) {
        case Hour::Day:
            return {Hex(0x3A6EB0), Hex(0xB8D4E8), Hex(0xFFF8E0), Hex(0x5C86AC), Hex(0x1C3E66),
                    Hex(0xF4F6F8), 0.18,          0.04,          1.0,           Hex(0xFFFFFF)};
        case Hour::Dusk:
            return {Hex(0x2A2A5A), Hex(0xF0A060), Hex(0xFFE0A0), Hex(0x8A6A70), Hex(0x1E2440),
                    Hex(0xB87070), 0.92,          0.07,          0.55,          Hex(0xFFC8A0)};
        case Hour::Night:
            return {Hex(0x070B1E), Hex(0x1E2E52), Hex(0xE8ECF4), Hex(0x1A2640), Hex(0x080E1C),
                    Hex(0x30384C), 0.3,           0.03,          0.28,          Hex(0xA8B8E0)};
        case Hour::Dawn:
            return {Hex(0x4A5A8A), Hex(0xF4C8A0), Hex(0xFFF0D0), Hex(0x7A8AA0), Hex(0x243A58),
                    Hex(0xF0D0C8), 0.95,          0.06,          0.7,           Hex(0xFFE0D0)};
        case Hour::Storm:
            return {Hex(0x2E343C), Hex(0x7A848C), Hex(0xC8CCD0), Hex(0x46545E), Hex(0x1A242C),
                    Hex(0x5A6268), -1.0,          0.0,           0.6,           Hex(0xD0D8E0)};
        case Hour::Overcast:
            return {Hex(0x9AA2AA), Hex(0xD4D8DC), Hex(0xE8ECEE), Hex(0x5E6C76), Hex(0x26323C),
                    Hex(0xB8BEC4), -1.0,          0.0,           0.75,          Hex(0xE0E4E8)};
    }
    // Reached only by a value outside the cases above; it is treated as day.
    return PaletteFor(Hour::Day);
}

double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The land a theatre shows. `far` is the height of the distant land above the horizon at x (0 for
// none); the cliffs of a fjord also close in from both sides down to the foreground.
struct Land {
    // A reference, so a Land must not outlive its Scene.
    const Scene& s;
    // The horizon as a row in pixels, counted from the top.
    double hz;
    double coast;  // a value per picture that moves the hills about

    double W() const { return s.width; }
    double H() const { return s.height; }

    // Height of the distant land above the horizon, in pixels.
    double Far(double x) const {
        const double u = x / W();
        // Six lattice cells span the picture. The period of 1 << 20 cells is far wider than that,
        // so the noise does not repeat in view.
        const double n = Fbm(u * 6.0 + coast, coast, s.seed + 3, 4, 1 << 20);
        switch (s.theatre) {
            case Theatre::PearlHarbor: {
                // Steep green ridges behind the harbour, highest on the left.
                const double ridge = (0.55 + 0.45 * std::fabs(std::sin(u * 9.0 + coast))) * (1.2 - u * 0.7);
                return H() * 0.075 * ridge * (0.6 + 0.8 * n);
            }
            case Theatre::Fjord: {
                const double peaks = std::fabs(std::sin(u * 5.0 + coast)) * 0.6 + n;
                return H() * 0.12 * peaks;
            }
            case Theatre::WhiteCliffs: {
                // A chalk plateau on one side, falling away to the sea; faint hills across the water.
                const double side = coast > 50 ? u : 1 - u;
                if (side < 0.58) return H() * (0.06 + 0.012 * n) * Smooth((0.58 - side) / 0.05);
                return H() * 0.012 * n * Smooth((side - 0.7) / 0.2);
            }
            case Theatre::Tropical: {
                // Three islands, each with its own centre, half width and height from the hash.
                // Taking the highest lets overlapping islands merge. The test d < 1 also keeps pow
                // away from a negative base.
                double best = 0;
                for (int i = 0; i < 3; ++i) {
                    const double cx = Hash(i, 1, s.seed) * 0.8 + 0.1, w = 0.06 + 0.1 * Hash(i, 2, s.seed);
                    const double d = std::fabs(u - cx) / w;
                    if (d < 1)
                        best = std::max(best, H() * (0.025 + 0.035 * Hash(i, 3, s.seed)) *
                                                  std::pow(1 - d * d, 0.6) * (0.8 + 0.4 * n));
                }
                return best;
            }
            case Theatre::Mediterranean:
                return H() * 0.05 * (0.4 + n) * (0.6 + 0.4 * std::sin(u * 3 + coast));
            case Theatre::Japan: {
                // A snow-capped volcano above low hills.
                const double d = std::fabs(u - (0.25 + 0.5 * Hash(1, 1, s.seed)));
                // The last factor lowers the very tip by 30 percent, which leaves a dip at the
                // summit. In a picture 600 high the centre stands 84 pixels up, and the rim, 0.03
                // of the width away, about 104.
                const double cone =
                    H() * 0.2 * std::max(0.0, 1.0 - d / 0.22) * (1.0 - 0.3 * std::max(0.0, 1.0 - d / 0.03));
                return std::max(cone, H() * 0.035 * (0.4 + n));
            }
            case Theatre::Coast:
                return H() * 0.06 * (0.3 + n) * std::fabs(std::sin(u * 3.0 + coast));
            case Theatre::Harbour:
                return H() * 0.05 * (0.5 + n);
            case Theatre::OpenSea:
            case Theatre::Convoy:
                return 0;
        }
        return 0;
    }

    // The mountain walls of a fjord: the skyline of each wall falls towards the middle of the picture,
    // and its foot comes nearer along the water. Left wall first, then the right.
    double FjordRidge(double x, bool left) const {
        const double reach = left ? 0.44 : 0.4;  // how far the wall's skyline runs in from its side
        const double k = left ? x / (W() * reach) : (W() - x) / (W() * reach);
        if (k >= 1) return H();
        const double n = Fbm(x / W() * 7.0, left ? 1.0 : 2.0, s.seed + 51, 4, 1 << 20);
        return hz - H() * (left ? 0.48 : 0.4) * std::pow(1 - k, 0.9) - H() * 0.05 * (n - 0.5) - H() * 0.01;
    }
    // The x of the left shore on row y. In a picture 800 wide it runs from 352 at the horizon to
    // 32 at the bottom; the 0.44 matches the reach in FjordRidge, so skyline and shore meet.
    double FjordLeft(double y) const {
        if (y < hz) return 0;
        return W() * (0.44 - 0.4 * std::pow((y - hz) / (H() - hz), 0.8));
    }
    double FjordRight(double y) const {
        if (y < hz) return W();
        return W() * (0.6 + 0.38 * std::pow((y - hz) / (H() - hz), 0.8));
    }
    // `left` is set for a fjord even when the answer is false, and is left untouched for other
    // theatres.
    bool InFjordWall(double x, double y, bool& left) const {
        if (s.theatre != Theatre::Fjord) return false;
        left = x < W() / 2;
        if (y < hz) return y > FjordRidge(x, left);
        return left ? x < FjordLeft(y) : x > FjordRight(y);
    }
};

// height01 decides where snow starts, and n, a noise value, blends the two tones of a theatre.
Rgb LandTone(Theatre t, double height01, double n) {
    switch (t) {
        case Theatre::PearlHarbor:
        case Theatre::Tropical:
            return Mix(Hex(0x2E5A2E), Hex(0x4A7A3A), n);
        case Theatre::Fjord:
            return height01 > 0.55 ? Mix(Hex(0xE8ECF0), Hex(0xB8C0C8), n)
                                   : Mix(Hex(0x4A4E52), Hex(0x2E3A30), n);
        case Theatre::WhiteCliffs:
            return Mix(Hex(0x5A7A40), Hex(0x6E8A4A), n);
        case Theatre::Mediterranean:
            return Mix(Hex(0x9A8A5A), Hex(0x6E7040), n);
        case Theatre::Japan:
            return height01 > 0.72 ? Hex(0xF0F2F4) : Mix(Hex(0x4A5A4A), Hex(0x5E6A58), n);
        default:
            return Mix(Hex(0x5A6A4A), Hex(0x6A7050), n);
    }
}

void PaintSkyAndSea(Image& img, const Scene& s, const Palette& p, const Land& land, double sun_x) {
    const double hz = land.hz;
    const double sx = sun_x * s.width, sy = p.sun_y * hz;
    for (int yi = 0; yi < s.height; ++yi) {
        for (int xi = 0; xi < s.width; ++xi) {
            const double x = xi + 0.5, y = yi + 0.5;
            Rgb c;
            if (y < hz) {
                // k is 0 at the top of the sky and 1 at the horizon; the power of 1.6 keeps the
                // zenith colour further down.
                const double k = y / hz;
                c = Mix(p.zenith, p.horizon_sky, std::pow(k, 1.6));
                // Without a sun the size is 0 as well, and the glow would divide by it.
                if (p.sun_y >= 0) {
                    const double d = std::hypot(x - sx, y - sy) / s.width;
                    c = Mix(c, p.sun, std::exp(-d * d / (p.sun_size * p.sun_size * 2.5)) * 0.55);
                    // The disc is 0.3 of sun_size in radius: by day 0.012 of the width, or about
                    // 10 pixels in 800.
                    if (d < p.sun_size * 0.3) c = p.sun;
                }
                const double cl = Fbm(x / s.width * 5.0, y / hz * 2.2, s.seed + 7, 5, 1 << 20);
                // A lower threshold means more cloud. At 0.55 a noise of 0.65 gives an opacity of
                // 0.3; the cap of 0.85 lets some sky through even the thickest cloud.
                const double cover = (s.hour == Hour::Storm || s.hour == Hour::Overcast) ? 0.35 : 0.55;
                if (cl > cover)
                    c = Mix(c, Mix(p.cloud, p.zenith, k * 0.3), std::min(0.85, (cl - cover) * 3.0));
                // About one sky pixel in 700 becomes a star. The hash of the pixel's position
                // keeps the stars in place from run to run.
                if (s.hour == Hour::Night && Hash(xi, yi, s.seed) > 0.9985) c = Hex(0xE8ECFF);
            } else {
                const double k = (y - hz) / (s.height - hz);
                c = Mix(p.sea_far, p.sea_near, std::pow(k, 0.7));
                if (s.theatre == Theatre::Tropical || s.theatre == Theatre::Mediterranean)
                    c = Mix(c, Hex(0x1E7A9A), 0.25 * p.level);
                // Dividing by 0.3 + k makes the waves small far off and large close by: about 133
                // lattice cells across the width at the horizon, about 31 at the bottom.
                const double wave =
                    Fbm(x / s.width * 40.0 / (0.3 + k), (y - hz) / (s.height - hz) * 60.0 / (0.3 + k),
                        s.seed + 11, 3, 1 << 20);
                c = Mix(c, p.horizon_sky, std::max(0.0, wave - 0.55) * 0.8 * (1.0 - k * 0.6));
                if (p.sun_y >= 0) {
                    // The sun's reflection is a column below it that grows four times as wide from
                    // the horizon to the bottom edge. It shows on wave crests alone, where the
                    // noise is above 0.5.
                    const double glitter = std::exp(-std::pow((x - sx) / (s.width * 0.05 * (1 + 3 * k)), 2));
                    if (wave > 0.5) c = Mix(c, p.sun, glitter * (wave - 0.5) * 1.6);
                }
            }
            img.Set(xi, yi, c);
        }
    }
}

// Tints by the ambient colour, then dims by the level. White at night gets a red of 255 * 168 /
// 255 * 0.28, about 47.
Rgb Lit(Rgb c, const Palette& p) {
    return Scale({c.r * p.ambient.r / 255.0, c.g * p.ambient.g / 255.0, c.b * p.ambient.b / 255.0}, p.level);
}

// A palm: a leaning trunk and a crown of fronds, its foot at (x, y), `h` pixels tall.
bool InPalm(double px, double py, double x, double y, double h, double lean) {
    const double t = (y - py) / h;  // 0 at the foot .. 1 at the top
    if (t >= 0 && t <= 1) {
        // The lean grows with the square of the height, so the trunk bends, and at t = 1 it ends
        // exactly at the crown's centre below.
        const double cx = x + lean * h * t * t;
        // The lower bound keeps the trunk of a small palm from falling between the samples; the
        // fronds have one too.
        if (std::fabs(px - cx) < std::max(0.6, h * 0.035)) return true;
    }
    const double tx = x + lean * h, ty = y - h;
    for (int i = 0; i < 6; ++i) {
        // The six angles fan from right to left. Their sines are negative, so with y counted
        // downwards each frond's end hangs below the crown.
        const double a = -kPi * 0.05 - i * kPi / 5.5;
        const double ex = tx + std::cos(a) * h * 0.45, ey = ty - std::sin(a) * h * 0.2 + h * 0.12;
        if (SegmentDistance(px, py, tx, ty, ex, ey) < std::max(0.5, h * 0.03)) return true;
    }
    return false;
}

void PaintFarLand(Image& img, const Scene& s, const Palette& p, const Land& land) {
    const double hz = land.hz;
    for (int xi = 0; xi < s.width; ++xi) {
        const double x = xi + 0.5;
        const double top = land.Far(x);
        // Columns with next to no land are left as sky, which covers the open sea and convoy
        // theatres, where Far gives 0.
        if (top <= 0.3) continue;
        for (int yi = std::max(0, int(hz - top)); yi < static_cast<int>(std::lround(hz)); ++yi) {
            const double y = yi + 0.5;
            const double up = (hz - y) / std::max(1.0, top);  // 0 at the shore .. 1 at the top
            const double height01 = (hz - y) / (s.height * 0.2);
            const double n = Fbm(x / 40.0, y / 40.0, s.seed + 21, 3, 1 << 20);
            // Japan passes a height on a fixed scale, 0.2 of the picture, so that snow falls on
            // the volcano alone: the low hills reach at most 0.049 of the height, or 0.245 on that
            // scale, well under the 0.72 where white begins.
            Rgb c = LandTone(s.theatre, s.theatre == Theatre::Japan ? height01 : up, n);
            // The top 0.008 of the height stays grass. The second test keeps the chalk to the tall
            // plateau, as the hills across the water stay below 0.03 of the height.
            if (s.theatre == Theatre::WhiteCliffs && (hz - y) < top - s.height * 0.008 &&
                land.Far(x + 3) > s.height * 0.03) {
                // The chalk face, streaked and lit.
                c = Mix(Hex(0xF0ECE0), Hex(0xB8B4AC), Fbm(x / 6.0, y / 60.0, s.seed + 5, 3, 1 << 20) * 0.7);
            }
            // The noise moves the snow line up and down around three quarters of the height, so it
            // does not run level.
            if (s.theatre == Theatre::Fjord && up > 0.75 + 0.4 * (n - 0.5) && top > s.height * 0.05)
                c = Hex(0xEEF2F6);
            // Haze: the distant land takes the colour of the sky near the horizon.
            const double haze = s.theatre == Theatre::WhiteCliffs ? 0.25 : 0.45;
            c = Mix(Lit(c, p), p.horizon_sky, haze * (1.0 - 0.3 * up));
            img.Set(xi, yi, c);
        }
    }
    // A white town on the Mediterranean hills, sheds and tanks behind a harbour, palms on islands.
    Rng rng(s.seed + 77);
    if (s.theatre == Theatre::Mediterranean || s.theatre == Theatre::Harbour ||
        s.theatre == Theatre::PearlHarbor) {
        const double cx = s.width * rng.Uniform(0.2, 0.7);
        const int houses = s.theatre == Theatre::Harbour ? 26 : 14;
        for (int i = 0; i < houses; ++i) {
            // Sizes are written for a picture of 800 by 600 and scaled to the real one.
            const double hx = cx + rng.Uniform(-0.16, 0.16) * s.width,
                         hw = rng.Uniform(5, 14) * s.width / 800.0;
            const double hh = rng.Uniform(4, 12) * s.height / 600.0;
            const Rgb wall = s.theatre == Theatre::Mediterranean ? Hex(0xF0E8D8) : Hex(0x9A948A);
            const Rgb roof = s.theatre == Theatre::Mediterranean ? Hex(0xB8603A) : Hex(0x5A5650);
            for (int yi = int(hz - hh); yi < int(hz); ++yi) {
                for (int xi = int(hx - hw / 2); xi < int(hx + hw / 2); ++xi) {
                    if (!img.Inside(xi, yi)) continue;
                    // The top quarter is roof; below it the left half is lit and the right half
                    // darker, which gives the block two faces.
                    const Rgb c = (yi < hz - hh * 0.75) ? roof : (xi < hx ? wall : Scale(wall, 0.8));
                    img.Set(xi, yi, Mix(Lit(c, p), p.horizon_sky, 0.3));
                }
            }
        }
    }
    if (s.theatre == Theatre::Tropical || s.theatre == Theatre::PearlHarbor) {
        const int palms = s.theatre == Theatre::Tropical ? 26 : 12;
        for (int i = 0; i < palms; ++i) {
            const double x = rng.Uniform(0.02, 0.98) * s.width;
            // On the tropical map a palm that would stand in open water is skipped, so fewer than
            // 26 may appear.
            if (land.Far(x) < s.height * 0.01 && s.theatre == Theatre::Tropical) continue;
            const double h = rng.Uniform(8, 16) * s.height / 600.0, lean = rng.Uniform(-0.35, 0.35);
            const double foot = hz - (s.theatre == Theatre::Tropical ? land.Far(x) * 0.7 : 1.0);
            const Rgb col = Mix(Lit(Hex(0x1E3A1E), p), p.horizon_sky, 0.25);
            // The rectangle bounds the palm: lean and frond together reach at most 0.8 h to a
            // side, within the h allowed. Two samples each way are enough for shapes this small.
            Render(
                img, int(x - h), int(foot - h * 1.3), int(2 * h), int(h * 1.4),
                [&](double px, double py) -> std::optional<Rgb> {
                    if (InPalm(px, py, x, foot, h, lean)) return col;
                    return std::nullopt;
                },
                2);
        }
    }
    // The beach line where the land meets the water.
    if (s.theatre == Theatre::Tropical || s.theatre == Theatre::Mediterranean ||
        s.theatre == Theatre::Coast) {
        for (int xi = 0; xi < s.width; ++xi) {
            // Land lower than two pixels gets no beach, so the line breaks between islands.
            if (land.Far(xi + 0.5) < 2) continue;
            const int y = int(hz) - 1;
            img.Set(xi, y, Mix(Lit(Hex(0xE8D8A8), p), p.horizon_sky, 0.3));
        }
    }
}

// Must run after PaintFarLand, since the walls replace whatever distant land lies behind them.
void PaintFjordSides(Image& img, const Scene& s, const Palette& p, const Land& land) {
    for (int yi = 0; yi < s.height; ++yi) {
        for (int xi = 0; xi < s.width; ++xi) {
            const double x = xi + 0.5, y = yi + 0.5;
            bool left;
            if (!land.InFjordWall(x, y, left)) continue;
            // Rock lit from the side of the sun, gullies of snow high up, dark firs along the water.
            const double n = Fbm(x / 60.0, y / 45.0, s.seed + 41, 3, 1 << 20);
            // Faces turned to the light: the lie of a smooth two-octave relief, taken across a few
            // pixels so that the noise's lattice never shows as squares.
            auto relief = [&](double px) { return Fbm(px / 70.0, y / 55.0, s.seed + 47, 2, 1 << 20); };
            // The change in relief over 12 pixels stands for the slope, and its sign is turned for
            // the right wall so that the two walls mirror each other. A rise of 0.05 adds 0.35 to
            // the blend of dark and light rock.
            const double slope = (relief(x + 6) - relief(x - 6)) * 7.0 * (left ? 1 : -1);
            Rgb c = Mix(Hex(0x44484C), Hex(0x6E7276), std::clamp(0.5 + slope + 0.3 * (n - 0.5), 0.0, 1.0));
            // Gullies and ledges: streaks down the face.
            c = Mix(c, Hex(0x2C3034), Fbm(x / 9.0, y / 80.0, s.seed + 43, 2, 1 << 20) * 0.35);
            const double ridge = land.FjordRidge(x, left);
            const double below_ridge = (y - ridge) / s.height;
            // Snow lies in a band under the skyline, broken where n is 0.42 or less. At n = 0.5
            // the band is 0.11 of the height, or 66 pixels in 600.
            if (y < land.hz && below_ridge < 0.06 + 0.1 * n && n > 0.42)
                c = Mix(Hex(0xD8DEE6), Hex(0xF6F8FA), n);
            // How far the point lies inland from the water. Rows above the horizon use the shore
            // at the horizon; with their own row FjordLeft gives 0, and the firs would cover the
            // full width of the wall there.
            const double shore =
                left ? land.FjordLeft(std::max(y, land.hz)) - x : x - land.FjordRight(std::max(y, land.hz));
            // Dark firs along the water, a band with a ragged top edge.
            const double band =
                s.width * 0.075 * (0.55 + 0.9 * Fbm(x / 25.0, y / 25.0, s.seed + 45, 2, 1 << 20));
            if (y > land.hz - s.height * 0.06 && shore < band)
                c = Mix(Hex(0x18261C), Hex(0x2C3E2C), Fbm(x / 3.0, y / 4.0, s.seed + 46, 2, 1 << 20));
            // The walls fade as they run away into the fjord.
            const double away = std::clamp(1.0 - std::fabs(x - s.width / 2.0) / (s.width * 0.5), 0.0, 1.0);
            img.Set(xi, yi, Mix(Lit(c, p), p.horizon_sky, 0.55 * away * away + 0.08));
        }
    }
}

// A harbour: warehouses and cranes along the far waterfront, a stone quay with bollards in the
// foreground and one portal crane on it, all in proportion to the picture.
void PaintQuay(Image& img, const Scene& s, const Palette& p, double hz, bool foreground) {
    const double W = s.width, H = s.height, top = H * 0.87;
    Rng rng(s.seed + 5);
    struct Shed {
        double x0, x1, h;
    };
    std::vector<Shed> sheds;
    for (double x = W * 0.05; x < W * 0.95;) {
        const double w = W * rng.Uniform(0.05, 0.11);
        sheds.push_back({x, x + w, H * rng.Uniform(0.035, 0.07)});
        x += w + W * rng.Uniform(0.0, 0.03);
    }
    const double crane_x = W * 0.76, leg = W * 0.045, crane_h = H * 0.3;
    Render(img, [&](double x, double y) -> std::optional<Rgb> {
        if (!foreground) {
            // Warehouses along the far waterfront, behind the ships.
            if (y >= hz || y < hz - H * 0.08) return std::nullopt;
            for (const Shed& sh : sheds) {
                if (x < sh.x0 || x > sh.x1) continue;
                const double mid = (sh.x0 + sh.x1) / 2, half = (sh.x1 - sh.x0) / 2;
                // A gable: the roof is highest over the middle and meets the wall at both ends. A
                // shed 30 pixels high has its ridge 10.5 pixels above the wall.
                const double roof = hz - sh.h - (1 - std::fabs(x - mid) / half) * sh.h * 0.35;
                if (y > hz - sh.h)
                    return Mix(Lit(x < mid ? Hex(0x9A8E7A) : Hex(0x7A7060), p), p.horizon_sky, 0.25);
                if (y > roof) return Mix(Lit(Hex(0x5A4A42), p), p.horizon_sky, 0.25);
            }
            return std::nullopt;
        }
        // The quay's edge sinks by 0.02 of the height from left to right.
        const double edge = top + (x / W) * H * 0.02;
        if (y > edge) {
            // Dressed stone with a lighter coping and bollards along the edge.
            if (y < edge + H * 0.012) return Lit(Hex(0xD0CABC), p);
            // Blocks are 0.06 of the width long, and every other course is shifted by half a
            // block, so that the upright joints do not line up.
            const bool joint = std::fmod(x + (int(y / (H * 0.03)) % 2) * W * 0.03, W * 0.06) < 1.0 ||
                               std::fmod(y - edge, H * 0.03) < 1.0;
            return Lit(joint ? Hex(0x6A665E) : Hex(0x9A958A), p);
        }
        for (int i = 0; i < 6; ++i) {
            const double bx = W * (0.08 + 0.16 * i);
            if (std::fabs(x - bx) < W * 0.008 && y > edge - H * 0.02) return Lit(Hex(0x2A2A2A), p);
        }
        // The portal crane: two legs, a machine house, a jib and its hook.
        const double base = top + (crane_x / W) * H * 0.02;
        for (double lx : {crane_x - leg, crane_x + leg})
            if (std::fabs(x - lx) < std::max(0.8, W * 0.004) && y > base - crane_h * 0.6 && y < base)
                return Lit(Hex(0x6A5226), p);
        if (std::fabs(y - (base - crane_h * 0.6)) < 1.2 && std::fabs(x - crane_x) < leg + 1)
            return Lit(Hex(0x6A5226), p);
        if (std::fabs(x - crane_x) < leg * 0.7 && y > base - crane_h * 0.75 && y < base - crane_h * 0.6)
            return Lit(Hex(0x8A6A30), p);
        if (SegmentDistance(x, y, crane_x, base - crane_h * 0.7, crane_x - W * 0.2, base - crane_h) <
            std::max(0.7, W * 0.003))
            return Lit(Hex(0x7A5E2A), p);
        if (std::fabs(x - (crane_x - W * 0.19)) < 0.5 && y > base - crane_h && y < base - crane_h * 0.45)
            return Lit(Hex(0x202020), p);
        return std::nullopt;
    });
}

// (x, y) is the seat of the fire and `size` the length of the burning ship. The plume is blended
// over the pixels already painted, so the ship has to be drawn first.
void PaintSmoke(Image& img, const Scene& s, double x, double y, double size, std::uint32_t seed) {
    for (int yi = 0; yi < int(y); ++yi) {
        const double up = y - (yi + 0.5);
        // The plume drifts left by 0.35 pixels and widens by 0.22 to each side for every pixel it
        // rises.
        const double cx = x - up * 0.35;
        const double w = size * 0.05 + up * 0.22;
        // Twice w is enough: the ragged edge lies at w * (0.6 + n), at most 1.6 w for noise up to
        // 1.
        for (int xi = std::max(0, int(cx - 2 * w)); xi < std::min(s.width, int(cx + 2 * w)); ++xi) {
            const double px = xi + 0.5, py = yi + 0.5;
            const double n = Fbm(px / 60.0, py / 60.0, seed, 4, 1 << 20);
            const double edge = std::fabs(px - cx) / (w * (0.6 + n));
            if (edge > 1.0) continue;
            const Rgb under = FromColour(img.Get(xi, yi));
            if (up < size * 0.07) {
                // Flames licking up from the fire, ragged at the top.
                const double flame = Fbm(px / 4.0, py / 9.0, seed + 1, 2, 1 << 20);
                // The threshold climbs from 0.35 at the base to 0.75 at the top of the fire, so
                // the flames thin out into tongues.
                if (flame > 0.35 + up / (size * 0.07) * 0.4 && edge < 0.8)
                    img.Set(
                        xi, yi,
                        Mix(Hex(0xE84818), Hex(0xFFE070), std::clamp(1.0 - up / (size * 0.07), 0.0, 1.0)));
                continue;
            }
            // Smoke is thickest along its centre line and thins with height, but the factor for
            // height stops at 0.25 so that it still shows at the top.
            const double density = (1.0 - edge * edge) * std::max(0.25, 1.0 - up / (s.height * 0.9));
            img.Set(xi, yi, Mix(under, Mix(Hex(0x2A2624), Hex(0x5A5450), n), std::min(0.9, density)));
        }
    }
}

// x runs along the fuselage with the nose towards positive x, y across the wings, and the origin
// is the plane's centre. `marking` is set only when the point is on the plane.
bool InPlanform(double x, double y, double span, int nation, Rgb& marking) {
    // Seen from below: fuselage, wings, tailplane; the nation's marking on each wing.
    const double k = std::fabs(y) / (span * 0.5);
    const bool wing = k < 1 && std::fabs(x - span * 0.06 + k * span * 0.04) < span * 0.07 * (1 - 0.5 * k);
    const bool body = std::fabs(y) < span * 0.05 && std::fabs(x) < span * 0.38;
    const bool tail = std::fabs(y) < span * 0.16 && std::fabs(x + span * 0.32) < span * 0.035;
    if (!(wing || body || tail)) return false;
    // A red of -1 says that there is no marking here; PaintScene tests for it before using the
    // colour.
    marking = {-1, 0, 0};
    if (nation && wing) {
        // Taking |y| puts the same marking on both wings. With a span of 50 it sits 15 out from
        // the fuselage and has a radius of 2.75.
        const double mx = x - span * 0.045, my = std::fabs(y) - span * 0.3;
        const double r = std::hypot(mx, my) / (span * 0.055);
        if (r < 1) {
            switch (nation) {
                case 4:
                    marking = Hex(0xC8202A);
                    break;
                case 2:
                    marking = std::fabs(mx) < span * 0.012 || std::fabs(my) < span * 0.012 ? Hex(0x101010)
                                                                                           : Hex(0xF0F0F0);
                    break;
                case 1:
                    marking = r < 0.45 ? Hex(0xF0F0F0) : Hex(0x1A2A6A);
                    break;
                case 8:
                    marking = Hex(0xF0F0F0);
                    break;
                default:
                    marking = r < 0.4 ? Hex(0xC8202A) : (r < 0.7 ? Hex(0xF0F0F0) : Hex(0x1A2A6A));
                    break;
            }
        }
    }
    return true;
}

}  // namespace

// Ships are placed in the order of the list, each by trial until its box is free. One that finds
// no place in 80 attempts is left out, so the result can be shorter than s.ships or empty.
std::vector<PlacedShip> LayOutShips(const Scene& s) {
    Rng rng(s.seed * 7 + 3);
    const double hz = s.height * s.horizon;
    const Land land{s, hz, Hash(1, 2, s.seed) * 100};
    std::vector<PlacedShip> placed;
    // Aircraft boxes count as taken, because the planes are painted over the ships later.
    std::vector<Box> taken = s.keep_clear;
    for (const Box& b : LayOutAircraft(s))
        taken.push_back(b);
    const bool row = s.theatre == Theatre::PearlHarbor;
    for (size_t i = 0; i < s.ships.size(); ++i) {
        const SideView& v = s.ships[i];
        for (int attempt = 0; attempt < 80; ++attempt) {
            PlacedShip p;
            p.view = v;
            // The first ship comes nearest; the others spread over the distance.
            double k = i == 0 ? rng.Uniform(0.55, 0.8) : rng.Uniform(0.04, 0.75);
            // k is the nearness, from 0 at the horizon to 1 close by. The moored row is held at
            // 0.2 and 0.23 in turn.
            if (row && v.kind == ShipKind::Battleship) k = 0.2 + 0.03 * static_cast<double>(i % 2);
            if (s.sinking && i == 0) k = 0.17;
            p.distance = 1.0 - k;
            // With a height of 600, the horizon at 300 and k = 0.6, the ship sits at row 456. The
            // scale below is then 0.52, and the factor for its length 0.56.
            p.y = hz + 3 + k * (s.height - hz) * 0.85;
            const double scale = (p.y - hz) / (s.height - hz);
            p.length = std::max(14.0, s.width * 0.62 * KindLength(v.kind) * (0.08 + 0.92 * scale));
            if (row && v.kind == ShipKind::Battleship) p.length = s.width * 0.2;
            p.x = rng.Uniform(0.08, 0.92) * s.width;
            // Four berths 0.23 of the width apart, while a box takes 0.224. The shift of up to 8
            // pixels can make neighbours overlap, and another attempt then draws a new one.
            if (row && v.kind == ShipKind::Battleship)
                p.x = s.width * (0.16 + 0.23 * static_cast<double>(i % 4)) + rng.Uniform(-8, 8);
            p.bow_right = row ? true : rng.Uniform() < 0.5;
            // Distance, length and place are all fixed here, so a new attempt changes nothing. The
            // areas in keep_clear must leave this spot free, or the sinking ship is left out.
            if (s.sinking && i == 0) {
                // Going down on the left, its smoke blowing out of the picture, away from the text
                // the screens write across the middle.
                p.length = s.width * 0.5;
                p.x = s.width * 0.34;
                p.bow_right = true;
            }
            const double top = ShipTop(v) * p.length;
            p.box = {p.x - p.length * 0.56, p.y - top - 2, p.x + p.length * 0.56, p.y + top * 0.5 + 4};
            // Checks both sides and the bottom, but not the top.
            if (p.box.x0 < 2 || p.box.x1 > s.width - 2 || p.box.y1 > s.height - 2) continue;
            bool ok = true;
            for (const Box& b : taken)
                ok = ok && !p.box.Overlaps(b);
            // The shores are taken at the lower edge of the box, with 4 pixels to spare on either
            // side.
            if (s.theatre == Theatre::Fjord)
                ok =
                    ok && p.box.x0 > land.FjordLeft(p.box.y1) + 4 && p.box.x1 < land.FjordRight(p.box.y1) - 4;
            if (!ok) continue;
            taken.push_back(p.box);
            placed.push_back(p);
            break;
        }
    }
    return placed;
}

// Gives square boxes 1.1 spans wide, which leaves room for the tilt PaintScene adds. A plane that
// finds no free place above the horizon in 60 attempts is left out.
std::vector<Box> LayOutAircraft(const Scene& s) {
    Rng rng(s.seed * 13 + 5);
    const double hz = s.height * s.horizon;
    std::vector<Box> boxes = s.keep_clear;
    std::vector<Box> out;
    for (int i = 0; i < s.aircraft; ++i) {
        for (int attempt = 0; attempt < 60; ++attempt) {
            const double span = s.width * rng.Uniform(0.035, 0.075);
            const double x = rng.Uniform(0.08, 0.92) * s.width, y = rng.Uniform(0.1, 0.75) * hz;
            const Box b{x - span * 0.55, y - span * 0.55, x + span * 0.55, y + span * 0.55};
            bool ok = b.x0 > 0 && b.x1 < s.width && b.y0 > 0;
            for (const Box& o : boxes)
                ok = ok && !b.Overlaps(o);
            if (!ok) continue;
            boxes.push_back(b);
            out.push_back(b);
            break;
        }
    }
    return out;
}

Image PaintScene(const Scene& s) {
    Rng rng(s.seed);
    // The sun or moon and its glow stay clear of what the screen draws over the picture.
    const Palette sky = PaletteFor(s.hour);
    double sun_x = rng.Uniform(0.2, 0.8);
    // After 20 moves the last position is kept, even if it still touches an area to keep clear.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const double r = s.width * 0.06, sx = sun_x * s.width, sy = sky.sun_y * s.height * s.horizon;
        const Box glow{sx - r, sy - r, sx + r, sy + r};
        bool clear = true;
        for (const Box& b : s.keep_clear)
            clear = clear && !glow.Overlaps(b);
        if (clear) break;
        sun_x = rng.Uniform(0.15, 0.85);
    }
    const Palette p = PaletteFor(s.hour);
    const double hz = s.height * s.horizon;
    const Land land{s, hz, Hash(1, 2, s.seed) * 100};
    Image img(s.width, s.height);
    PaintSkyAndSea(img, s, p, land, sun_x);
    PaintFarLand(img, s, p, land);
    if (s.theatre == Theatre::Fjord) PaintFjordSides(img, s, p, land);
    if (s.theatre == Theatre::Harbour) PaintQuay(img, s, p, hz, false);

    const Light light{p.horizon_sky, p.ambient, p.level, sun_x > 0.5};
    std::vector<PlacedShip> ships = LayOutShips(s);
    // The first ship placed, which is the first of the list unless that one found no room. The
    // pointers here and in `order` lead into `ships`, so the vector must not change until the loop
    // is done.
    const PlacedShip* nearest = ships.empty() ? nullptr : &ships.front();
    std::vector<const PlacedShip*> order;
    order.reserve(ships.size());
    for (const PlacedShip& sh : ships)
        order.push_back(&sh);
    // A smaller y lies further off, so distant ships are painted first and nearer ones cover them.
    std::sort(order.begin(), order.end(),
              [](const PlacedShip* a, const PlacedShip* b) { return a->y < b->y; });
    for (const PlacedShip* sh : order) {
        if (s.sinking && sh == nearest) {
            // Going down by the stern: the bow rises, the sea closes over the after part, and the
            // water boils white where the hull goes under.
            const double list = sh->bow_right ? -0.22 : 0.22, cy = sh->y;
            PaintSideView(img, sh->view, sh->x, cy, sh->length, sh->bow_right, sh->distance, light, list);
            Render(
                img, int(sh->box.x0), int(sh->y - 6), int(sh->box.x1 - sh->box.x0), 14,
                [&](double x, double y) -> std::optional<Rgb> {
                    // Asks whether the hull stands in this column just above the waterline, so the
                    // foam follows the part of the ship that cuts the water.
                    if (!ShipCovers(sh->view, sh->x, cy, sh->length, sh->bow_right, list, x, sh->y - 1.5))
                        return std::nullopt;
                    const double n = Fbm(x / 7.0, y / 3.0, s.seed + 61, 2, 1 << 20);
                    if (std::fabs(y - sh->y) < 1.0 + 4.0 * n) return Mix(Hex(0xC8D4DA), Hex(0xF4F8FA), n);
                    return std::nullopt;
                },
                2);
        } else {
            PaintSideView(img, sh->view, sh->x, sh->y, sh->length, sh->bow_right, sh->distance, light);
        }
        if (s.fire && sh == nearest) {
            // The fire sits a little aft of the middle, on the side away from the bow.
            const double fx = sh->x + (sh->bow_right ? -1 : 1) * sh->length * (s.sinking ? 0.05 : 0.08);
            PaintSmoke(img, s, fx, sh->y - ShipTop(sh->view) * sh->length * 0.3, sh->length, s.seed + 99);
        }
    }
    if (s.theatre == Theatre::Harbour) PaintQuay(img, s, p, hz, true);

    const Rgb plane = Mix(Lit(Hex(0x3A424C), p), Hex(0x101418), 0.3);
    // The same Scene gives the same boxes that LayOutShips kept clear. Dividing the width by 1.1
    // gets the span back.
    for (const Box& b : LayOutAircraft(s)) {
        const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2, span = (b.x1 - b.x0) / 1.1;
        // A tilt between -0.4 and 0.4 radians, taken from the plane's position so that it stays
        // the same on each run.
        const double angle = Hash(int(cx), int(cy), s.seed) * 0.8 - 0.4;
        Render(
            img, int(b.x0), int(b.y0), int(b.x1 - b.x0) + 1, int(b.y1 - b.y0) + 1,
            [&](double x, double y) -> std::optional<Rgb> {
                const double dx = x - cx, dy = y - cy;
                // Turns the point from the picture's axes into the plane's own, as InPlanform
                // expects them.
                const double u = dx * std::cos(angle) + dy * std::sin(angle);
                const double v = -dx * std::sin(angle) + dy * std::cos(angle);
                Rgb mark;
                if (!InPlanform(u, v, span, s.aircraft_nation, mark)) return std::nullopt;
                return mark.r >= 0 ? Mix(Lit(mark, p), plane, 0.2) : plane;
            },
            3);
    }
    // A soft dark rim, and an overall darkening for pictures under text.
    for (int yi = 0; yi < s.height; ++yi) {
        for (int xi = 0; xi < s.width; ++xi) {
            const double dx = (xi + 0.5) / s.width - 0.5, dy = (yi + 0.5) / s.height - 0.5;
            // The loss grows with the distance from the centre: the middle keeps its full
            // brightness, the middle of an edge about 0.74 and a corner about 0.40. `darken` then
            // dims the whole picture, and 1 would make it black.
            const double v = 1.0 - 0.55 * std::pow(dx * dx + dy * dy, 1.2) * 2.5;
            img.Set(xi, yi, Scale(FromColour(img.Get(xi, yi)), std::max(0.0, v) * (1.0 - s.darken)));
        }
    }
    return img;
}

}  // namespace artgen
