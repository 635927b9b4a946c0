#include "terrain.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "screens/map/object_pictures.h"
#include "state/shore_catalogue.h"
#include "units.h"

namespace artgen {

using screens::sheets::LandClimate;

namespace {

constexpr double kPi = std::numbers::pi;

// The tactical sea: one 126 x 126 texture that tiles, cut into nine cells.
Rgb SeaAt(double x, double y) {
    const double f = Fbm(x / 126.0 * 6.0, y / 126.0 * 6.0, 17, 3, 6);
    // Long swells running diagonally, with a whole number of waves across the block so it tiles.
    const double swell = std::sin(2 * kPi * (3.0 * x + 2.0 * y) / 126.0 + 4.0 * f);
    const double chop = Fbm(x / 126.0 * 18.0, y / 126.0 * 18.0, 29, 2, 18);
    Rgb c = Mix(Hex(0x1B4C86), Hex(0x23609C), f);
    c = Mix(c, Hex(0x2C6EAA), std::max(0.0, swell) * 0.2);
    if (chop > 0.72 && swell > 0.2) c = Mix(c, Hex(0x7FA8CC), (chop - 0.72) * 2.5);
    return c;
}

Image Opaque(Rgb (*shade)(double, double, int), int arg) {
    Image t(42, 42);
    for (int y = 0; y < 42; ++y) {
        for (int x = 0; x < 42; ++x)
            t.Set(x, y, shade(x + 0.5, y + 0.5, arg));
    }
    return t;
}

// Sea for the strategic look: it is halved on the screen, so its pattern has a 6-pixel period.
Rgb StrategicSea(double x, double y, int kind) {
    const Rgb base = kind == 5 ? Hex(0x183C78) : (kind == 4 ? Hex(0x2A64A8) : Hex(0x2A8096));
    const bool dot = (int(x) % 6 < 2) && (int(y) % 6 < 2) && ((int(x) / 6 + int(y) / 6) % 2 == 0);
    return dot ? Mix(base, Hex(0xFFFFFF), 0.12) : base;
}

// Noise that repeats every 42 pixels, `period` lattice cells across the tile.
double TileNoise(double x, double y, std::uint32_t seed, int octaves, int period) {
    return Fbm(x / 42.0 * period, y / 42.0 * period, seed, octaves, period);
}

// How far (0..1) a pixel lies from the tile's edge. The ground's second look changes over to a
// second drawing of the same ground inside this margin, so its border is the first look pixel for
// pixel and it joins every neighbour without a seam.
double EdgeFade(double x, double y) {
    const double edge = std::min(std::min(x, 42.0 - x), std::min(y, 42.0 - y));
    return std::clamp((edge - 2.0) / 9.0, 0.0, 1.0);
}

// The crown nearest the viewer (the southernmost) covering a point, of trees scattered over a
// jittered grid of `grid` pixels that repeats every 42 pixels. `keep` chooses the trees by where
// their centres stand.
struct Crown {
    bool hit = false;
    double dx = 0, dy = 0;  // from the crown's centre, in radii
    double id = 0;          // 0..1, the same for every pixel of one crown
    double cy = -1e9;       // the centre's row
};
template <class Keep>
Crown CrownAt(double x, double y, int grid, double r_min, double r_max, double presence, std::uint32_t seed,
              Keep&& keep) {
    const int wrap = 42 / grid;
    Crown best;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const int cx = int(std::floor(x / grid)) + i, cy = int(std::floor(y / grid)) + j;
            const int wx = ((cx % wrap) + wrap) % wrap, wy = ((cy % wrap) + wrap) % wrap;
            if (Hash(wx, wy, seed + 7) > presence) continue;
            const double tx = cx * grid + grid * (0.2 + 0.6 * Hash(wx, wy, seed + 3));
            const double ty = cy * grid + grid * (0.2 + 0.6 * Hash(wx, wy, seed + 4));
            const double r = r_min + (r_max - r_min) * Hash(wx, wy, seed + 5);
            const double dx = (x - tx) / r, dy = (y - ty) / r;
            if (dx * dx + dy * dy >= 1.0 || ty < best.cy || !keep(tx, ty)) continue;
            best = {true, dx, dy, Hash(wx, wy, seed + 6), ty};
        }
    }
    return best;
}
Crown CrownAt(double x, double y, int grid, double r_min, double r_max, double presence, std::uint32_t seed) {
    return CrownAt(x, y, grid, r_min, r_max, presence, seed, [](double, double) { return true; });
}

// The noise of a ground at one pixel: its first drawing, or for the second look a second drawing
// of the same kind inside the tile's margin, so that the two looks differ without either showing a
// patch, a ring or a dot that would repeat from cell to cell.
class GroundNoise {
  public:
    GroundNoise(double x, double y, bool second) : x_(x), y_(y), w_(second ? EdgeFade(x, y) : 0.0) {}
    double Field(std::uint32_t seed, int octaves, int period) const {
        const double a = TileNoise(x_, y_, seed, octaves, period);
        if (w_ <= 0) return a;
        const double b = TileNoise(x_, y_, seed + kSecond, octaves, period);
        return Blend(a, b);
    }
    double Fine(std::uint32_t seed) const {
        const double a = Hash(int(x_), int(y_), seed);
        return w_ <= 0 ? a : Blend(a, Hash(int(x_), int(y_), seed + kSecond));
    }
    Crown Crowns(int grid, double r_min, double r_max, double presence, std::uint32_t seed) const {
        if (w_ <= 0 && !second_anywhere_) return CrownAt(x_, y_, grid, r_min, r_max, presence, seed);
        const Crown a = CrownAt(x_, y_, grid, r_min, r_max, presence, seed,
                                [](double tx, double ty) { return EdgeFade(tx, ty) < 0.5; });
        const Crown b = CrownAt(x_, y_, grid, r_min, r_max, presence, seed + kSecond,
                                [](double tx, double ty) { return EdgeFade(tx, ty) >= 0.5; });
        return b.hit && (!a.hit || b.cy > a.cy) ? b : a;
    }
    GroundNoise& Second() {
        second_anywhere_ = true;
        return *this;
    }

  private:
    static constexpr std::uint32_t kSecond = 977;
    // Mixing two noises flattens them; the spread is made up again.
    double Blend(double a, double b) const {
        const double k = std::hypot(1.0 - w_, w_);
        return std::clamp(0.5 + ((1.0 - w_) * (a - 0.5) + w_ * (b - 0.5)) / k, 0.0, 1.0);
    }
    double x_, y_, w_;
    bool second_anywhere_ = false;
};

// ---- the ground, kinds 0 and 1: the land each climate's shores join, in two looks ----

Rgb Ground(LandClimate cl, double x, double y, bool second = false) {
    GroundNoise g(x, y, second);
    if (second) g.Second();
    const double n = g.Field(101, 3, 6);
    const double fine = g.Fine(5);
    switch (cl) {
        case LandClimate::Mediterranean: {
            // Dry, sunburnt ground with the low shrubs of the maquis dotted over it.
            Rgb c = Mix(Mix(Hex(0xB49A62), Hex(0xC6AE7A), n), Hex(0xA48A56), fine * 0.3);
            c = Mix(c, Hex(0xA09A5C), std::clamp((g.Field(121, 2, 7) - 0.5) * 1.5, 0.0, 0.45));
            const Crown shrub = g.Crowns(6, 0.9, 1.7, 0.55, 131);
            if (shrub.hit)
                c = Mix(Hex(0x7E8048), Hex(0x545C32),
                        std::clamp(0.5 + (shrub.dx + shrub.dy) * 0.5, 0.0, 1.0));
            return c;
        }
        case LandClimate::Tropical: {
            // Rain forest seen from above: a close canopy of small crowns in many greens, lit from
            // the north-west, with darker shade where they meet.
            Rgb c = Mix(Hex(0x2A5E28), Hex(0x3C7A32), n);
            const Crown crown = g.Crowns(6, 1.7, 2.9, 0.85, 141);
            if (crown.hit) {
                const Rgb leaf =
                    crown.id < 0.4 ? Hex(0x3E8436) : (crown.id < 0.75 ? Hex(0x4A9040) : Hex(0x5C9C44));
                c = Mix(Scale(leaf, 1.15), Scale(leaf, 0.72),
                        std::clamp(0.5 + (crown.dx + crown.dy) * 0.4, 0.0, 1.0));
            }
            return Mix(c, Hex(0x1E4A24), fine * 0.12);
        }
        case LandClimate::Arctic: {
            // Snow with bare rock and heather showing where the wind has swept it thin.
            Rgb c = Mix(Hex(0xE0E6EE), Hex(0xF4F6FA), n);
            c = Mix(c, Hex(0xC4D0DE), std::clamp((0.45 - g.Field(151, 2, 6)) * 1.2, 0.0, 0.3));
            const double rock = g.Field(161, 3, 10);
            if (rock > 0.72)
                c = Mix(c, Mix(Hex(0xA4A8AC), Hex(0x8C8E90), fine), std::min(0.16, (rock - 0.72) * 2.0));
            return Mix(c, Hex(0xFFFFFF), fine * 0.1);
        }
        case LandClimate::Temperate:
        default:
            return Mix(Mix(Hex(0x7FA35A), Hex(0x95B266), n), Hex(0x6C8F4A), fine * 0.25);
    }
}

// ---- kind 2: woods ----

// A pixel of woods: a tree's crown, or the floor between the trees.
struct WoodsPixel {
    Rgb colour;
    bool tree = false;
};
using TreeFilter = std::function<bool(double, double)>;

// `keep` chooses the trees by where their centres stand, so that the edge of a wood is a line of
// whole trees.
WoodsPixel Woods(LandClimate cl, double x, double y, const TreeFilter& keep) {
    switch (cl) {
        case LandClimate::Mediterranean: {
            // Olive groves and umbrella pines, each tree with its shadow on the dry ground.
            const Rgb floor = Scale(Ground(cl, x, y), 0.94);
            const Crown shadow = CrownAt(x - 1.5, y - 1.5, 7, 2.2, 3.2, 0.85, 301, keep);
            const Crown tree = CrownAt(x, y, 7, 2.2, 3.2, 0.85, 301, keep);
            if (tree.hit) {
                const Rgb leaf = tree.id > 0.5 ? Hex(0x6E7A44) : Hex(0x54643A);
                return {Mix(Scale(leaf, 1.25), Scale(leaf, 0.7),
                            std::clamp(0.5 + (tree.dx + tree.dy) * 0.4, 0.0, 1.0)),
                        true};
            }
            return {shadow.hit ? Mix(floor, Hex(0x6A5A3A), 0.45) : floor};
        }
        case LandClimate::Tropical: {
            // Deep jungle: broad crowns crowding each other, dark between them.
            const Crown tree = CrownAt(x, y, 7, 3.6, 5.4, 1.0, 311, keep);
            if (!tree.hit) return {Hex(0x10301A)};
            const Rgb leaf =
                tree.id < 0.33 ? Hex(0x2E6E2C) : (tree.id < 0.66 ? Hex(0x245A28) : Hex(0x3A7C34));
            const double t = std::clamp(0.5 + (tree.dx + tree.dy) * 0.45, 0.0, 1.0);
            const double leaves = TileNoise(x, y, 312, 2, 21);
            return {Mix(Mix(Scale(leaf, 1.3), Scale(leaf, 0.6), t), Hex(0x1E4A22), leaves * 0.25), true};
        }
        case LandClimate::Arctic: {
            // Spruce forest in snow: dark, many-pointed crowns close together, their lit side
            // white with snow, and blue shade on the snow between them.
            auto spruce = [](const Crown& t) {
                if (!t.hit) return false;
                const double a = std::atan2(t.dy, t.dx) + t.id * 3.0;
                return std::hypot(t.dx, t.dy) < 0.68 + 0.32 * std::fabs(std::cos(a * 4.0));
            };
            const Crown tree = CrownAt(x, y, 6, 2.9, 4.1, 1.0, 321, keep);
            if (spruce(tree)) {
                const double lit = -(tree.dx + tree.dy);
                if (lit > 0.55 && Hash(int(x), int(y), 322) < lit - 0.3) return {Hex(0xDCE4EC), true};
                const Rgb needles = tree.id > 0.5 ? Hex(0x3A5A46) : Hex(0x324E40);
                return {Mix(Scale(needles, 1.15), Scale(needles, 0.6), std::clamp(0.5 - lit * 0.4, 0.0, 1.0)),
                        true};
            }
            return {Mix(Ground(cl, x, y), Hex(0x6E8296), 0.45)};
        }
        case LandClimate::Temperate:
        default: {
            // Round tree tops over the meadow, close enough that the floor shows only between them.
            const Crown tree = CrownAt(x, y, 7, 2.6, 3.8, 1.0, 3, keep);
            if (!tree.hit) return {Scale(Ground(cl, x, y), 0.8)};
            return {Mix(Hex(0x64923F), Hex(0x36582A), std::clamp(0.5 + (tree.dx + tree.dy) * 0.45, 0.0, 1.0)),
                    true};
        }
    }
}
Rgb Woods(LandClimate cl, double x, double y) {
    return Woods(cl, x, y, [](double, double) { return true; }).colour;
}

// ---- kinds 3 and 4: hills and heights ----

// A height field of rises scattered over a jittered grid of `grid` pixels that repeats every 42
// pixels: rounded swells summed into rolling country, or cones of which the highest counts, whose
// meeting lines make the ridges of a range.
double RiseHeight(double x, double y, int grid, double r_min, double r_max, std::uint32_t seed, bool cones) {
    const int wrap = 42 / grid;
    double h = 0;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const int cx = int(std::floor(x / grid)) + i, cy = int(std::floor(y / grid)) + j;
            const int wx = ((cx % wrap) + wrap) % wrap, wy = ((cy % wrap) + wrap) % wrap;
            const double tx = cx * grid + grid * (0.15 + 0.7 * Hash(wx, wy, seed + 3));
            const double ty = cy * grid + grid * (0.15 + 0.7 * Hash(wx, wy, seed + 4));
            const double r = r_min + (r_max - r_min) * Hash(wx, wy, seed + 5);
            const double top = 0.65 + 0.35 * Hash(wx, wy, seed + 6);
            const double d = std::hypot(x - tx, y - ty) / r;
            if (d >= 1.0) continue;
            if (cones)
                h = std::max(h, top * (1.0 - d));
            else
                h += top * (1.0 - d * d) * (1.0 - d * d);
        }
    }
    return h;
}

// How a point of a height field faces the light from the north-west: above 0 towards it.
double Facing(double x, double y, const std::function<double(double, double)>& height, double strength) {
    return (height(x - 0.8, y - 0.8) - height(x + 0.8, y + 0.8)) * strength;
}

Rgb Shaded(Rgb c, double facing, Rgb light, Rgb shade) {
    return facing > 0 ? Mix(c, light, std::min(0.8, facing)) : Mix(c, shade, std::min(0.8, -facing));
}

// Rolling hills, a few swells to a cell and each its own size, lit from the north-west.
// In a second look the swells inside the cell's margin are others, so that a stretch of hills cells in
// both looks repeats nothing, while the edge of either is the same pixel for pixel.
Rgb Hills(LandClimate cl, double x, double y, bool second = false) {
    const double n = TileNoise(x, y, 303, 3, 6);
    // Swells of two sizes on two grids and a rolling noise over them, so that a stretch of hills shows
    // no lattice of bumps repeating from cell to cell.
    auto swells = [](double px, double py, std::uint32_t s) {
        return 0.6 * RiseHeight(px, py, 14, 8.0, 13.0, 305 + s, false) +
               0.35 * RiseHeight(px + 3.0, py + 5.0, 7, 4.0, 7.5, 308 + s, false) +
               0.45 * TileNoise(px, py, 304 + s, 3, 5);
    };
    auto height = [&swells, second](double px, double py) {
        const double first = swells(px, py, 0);
        if (!second) return first;
        const double w = EdgeFade(px, py);
        return w <= 0 ? first : (1.0 - w) * first + w * swells(px, py, 977);
    };
    const double facing = Facing(x, y, height, 1.5);
    switch (cl) {
        case LandClimate::Mediterranean: {
            Rgb c = Mix(Hex(0xAE9262), Hex(0xC2A874), n);
            if (TileNoise(x, y, 306, 2, 14) > 0.66) c = Mix(c, Hex(0x66703C), 0.7);
            return Shaded(c, facing, Hex(0xDCCA9A), Hex(0x7E6240));
        }
        case LandClimate::Tropical:
            return Shaded(Ground(cl, x, y), facing, Hex(0x68A24A), Hex(0x2A5A2C));
        case LandClimate::Arctic: {
            Rgb c = Ground(cl, x, y);
            if (facing < -0.35)
                c = Mix(c, Hex(0x74727A), std::min(0.7, (-facing - 0.35) * 2.0));  // bare rock
            return Shaded(c, facing, Hex(0xFFFFFF), Hex(0x8C9CB8));
        }
        case LandClimate::Temperate:
        default:
            return Shaded(Mix(Hex(0x86A058), Hex(0x98A460), n), facing, Hex(0xC0C888), Hex(0x566C36));
    }
}

// The colours of a mountain range: the rock, its lit and dark faces, what grows at the feet of the
// peaks, and the height (0 at the foot, 1 at the top) above which snow lies.
struct PeakLook {
    Rgb rock, light, dark, foot;
    double snow_line;
};

// Mountains whose ridges form where their slopes meet, the north-west faces in the light, snow on
// the heights of the north.
Rgb Heights(LandClimate cl, double x, double y, bool second = false) {
    const double n = TileNoise(x, y, 405, 3, 6);
    PeakLook look;
    switch (cl) {
        case LandClimate::Mediterranean:
            look = {Mix(Hex(0xB0A898), Hex(0x9A907E), n), Hex(0xE0DACA), Hex(0x6A6254), Hex(0x8A8450), 2.0};
            break;
        case LandClimate::Tropical:
            look = {Mix(Hex(0x6A5E50), Hex(0x7C6E5C), n), Hex(0xAC9C84), Hex(0x2E2822), Hex(0x2F6A2C), 2.0};
            break;
        case LandClimate::Arctic:
            look = {Mix(Hex(0x6C6C74), Hex(0x82828A), n), Hex(0xB4B4BC), Hex(0x3C3C44), Ground(cl, x, y),
                    0.22};
            break;
        case LandClimate::Temperate:
        default:
            look = {Mix(Hex(0x8C8478), Hex(0x6E675E), n), Hex(0xD0CCC4), Hex(0x4C463E), Hex(0x86A058), 2.0};
            break;
    }
    // In the second look other peaks stand inside the cell's margin (as for the hills).
    auto peaks = [](double px, double py, std::uint32_t s) {
        return RiseHeight(px, py, 14, 10.0, 15.0, 406 + s, true) + 0.12 * TileNoise(px, py, 407 + s, 3, 7);
    };
    auto height = [&peaks, second](double px, double py) {
        const double first = peaks(px, py, 0);
        if (!second) return first;
        const double w = EdgeFade(px, py);
        return w <= 0 ? first : (1.0 - w) * first + w * peaks(px, py, 977);
    };
    const double h = height(x, y);
    const double facing = Facing(x, y, height, 5.0);
    if (h < 0.12) return Mix(look.foot, look.rock, h / 0.12 * 0.6);
    Rgb c = Shaded(look.rock, facing, look.light, look.dark);
    // Snow lies on the heights but slides off the steep faces turned from the light.
    if (h > look.snow_line && facing > -0.3) {
        const Rgb snow = facing > 0 ? Hex(0xF4F6FA) : Hex(0xC8D2E0);
        c = Mix(c, snow, std::min(1.0, std::min(h - look.snow_line, facing + 0.3) * 8.0));
    }
    return c;
}

Rgb LandTexture(LandClimate cl, double x, double y, int kind) {
    switch (kind) {
        case 0:
            return Ground(cl, x, y);
        case 1:
            return Ground(cl, x, y, true);
        case 2:
            return Woods(cl, x, y);
        case 3:
            return Hills(cl, x, y);
        default:
            return Heights(cl, x, y);
    }
}

// The strip between the water and the ground: the beach, the surf on it and, in the tropics, the
// light water over the reef in front of it.
struct Coast {
    Rgb surf, beach, beach_dark, verge;
    bool shallows;
};
Coast CoastOf(LandClimate cl) {
    switch (cl) {
        case LandClimate::Mediterranean:
            return {Hex(0xE0ECF0), Hex(0xE8DCB4), Hex(0xB8A67C), Hex(0xCDBB8A), false};
        case LandClimate::Tropical:
            return {Hex(0xF0F8F8), Hex(0xF2E8C4), Hex(0xD8C898), Hex(0xB4B878), true};
        case LandClimate::Arctic:
            return {Hex(0xDCE8F0), Hex(0x8A8884), Hex(0x5E5C5A), Hex(0xC8CED4), false};
        case LandClimate::Temperate:
        default:
            return {Hex(0xD8E8EE), Hex(0xE2D29A), Hex(0xC8B478), Hex(0xB8B078), false};
    }
}

}  // namespace

Image BackgroundTile(int index) {
    if (index >= 3 && index <= 5) return Opaque(StrategicSea, index);
    if (index >= 11 && index <= 19) {
        const int r = (index - 11) / 3, c = (index - 11) % 3;
        Image t(42, 42);
        for (int y = 0; y < 42; ++y) {
            for (int x = 0; x < 42; ++x)
                t.Set(x, y, SeaAt(c * 42 + x + 0.5, r * 42 + y + 0.5));
        }
        return t;
    }
    return Opaque([](double x, double y, int) { return SeaAt(x, y); }, 0);
}

Image LandKindTile(LandClimate climate, int kind) {
    Image t(42, 42);
    for (int y = 0; y < 42; ++y) {
        for (int x = 0; x < 42; ++x)
            t.Set(x, y, LandTexture(climate, x + 0.5, y + 0.5, kind));
    }
    return t;
}

Image LandTile(LandClimate climate, int index) {
    return index < 5 ? LandKindTile(climate, index)
                     : ShoreTile(climate, ShoreMaskForCode(std::uint8_t(kFirstShoreCode + index - 5)));
}

namespace {

// How far (in pixels) a point of a cell lies inside the land of a piece whose neighbours are `mask`,
// negative on the water side: the water reaches `depth` pixels into the cell from each water edge, cuts
// across a corner that touches water, and runs on one gently swelling line across a cell with water on
// two edges, so that a coast running diagonally over the map is not a stair. Every piece crosses a
// cell edge `depth` pixels from the corner, where its neighbour's piece crosses it too.
double ShapeMargin(std::uint8_t mask, double depth, double x, double y, double wobble_scale = 1.0) {
    const bool n = mask & kShoreNorth, e = mask & kShoreEast, s = mask & kShoreSouth, w = mask & kShoreWest;
    const bool ne = mask & kShoreNorthEast, se = mask & kShoreSouthEast, sw = mask & kShoreSouthWest,
               nw = mask & kShoreNorthWest;
    const double D = depth, R = 0.8 * depth, kSwell = 0.8 * depth;
    // A gentle wobble along an edge, zero at both corners so that neighbours meet.
    auto wobble = [wobble_scale](double t, double phase) {
        return wobble_scale * 1.8 * std::sin(kPi * t / 42.0) * std::sin(3.0 * kPi * t / 42.0 + phase);
    };
    // The same along a diagonal stretch, t running 0..1 between the two edges it joins.
    auto diagonal_wobble = [wobble_scale](double t, double amplitude, double phase) {
        return wobble_scale * amplitude * std::sin(kPi * t) * std::sin(2.0 * kPi * t + phase);
    };
    const int water_edges = int(!n) + int(!e) + int(!s) + int(!w);
    double m = 1e9;
    if (!n) m = std::min(m, y - (D + wobble(x, 0.3)));
    if (!s) m = std::min(m, (42.0 - y) - (D + wobble(x, 1.9)));
    if (!w) m = std::min(m, x - (D + wobble(y, 2.6)));
    if (!e) m = std::min(m, (42.0 - x) - (D + wobble(y, 0.9)));
    // (px, py): the point seen from the corner (cx, cy), measured into the cell.
    auto from = [&](double cx, double cy) {
        return std::pair{cx == 0 ? x : 42.0 - x, cy == 0 ? y : 42.0 - y};
    };
    // Water on two edges and land on the other two: one line across the cell from one land edge to
    // the other, swelling a little towards the water so that more of the cell shows land.
    auto diagonal = [&](bool water_a, bool water_b, double cx, double cy, double phase) {
        if (!water_a || !water_b || water_edges != 2) return;
        const auto [px, py] = from(cx, cy);
        const double along = std::clamp((px - py + 42.0 - D) / (2.0 * (42.0 - D)), 0.0, 1.0);
        const double d =
            (px + py - 42.0 - D) / std::numbers::sqrt2 + kSwell * std::pow(std::sin(kPi * along), 2);
        m = std::min(m, d - diagonal_wobble(along, 1.2, phase));
    };
    diagonal(!n, !w, 0, 0, 0.4);
    diagonal(!n, !e, 42, 0, 1.7);
    diagonal(!s, !e, 42, 42, 2.9);
    diagonal(!s, !w, 0, 42, 4.1);
    // Rounded capes where two water edges meet at the end of a spit or around an islet.
    auto cape = [&](bool water_a, bool water_b, double cx, double cy) {
        if (!water_a || !water_b || water_edges == 2) return;
        const auto [px, py] = from(cx, cy);
        const double r = R + 0.2 * depth;
        if (px < D + r && py < D + r) m = std::min(m, r - std::hypot(D + r - px, D + r - py));
    };
    cape(!n, !w, 0, 0);
    cape(!n, !e, 42, 0);
    cape(!s, !e, 42, 42);
    cape(!s, !w, 0, 42);
    // Where the water touches only a corner, the line cuts across that corner on the line the
    // diagonal pieces beside it follow.
    auto bay = [&](bool edges_land, bool corner_land, double cx, double cy, double phase) {
        if (!edges_land || corner_land) return;
        const auto [px, py] = from(cx, cy);
        const double along = std::clamp((px - py + D) / (2.0 * D), 0.0, 1.0);
        m = std::min(m, (px + py - D) / std::numbers::sqrt2 - diagonal_wobble(along, 0.08 * depth, phase));
    };
    bay(n && e, ne, 42, 0, 0.8);
    bay(s && e, se, 42, 42, 2.2);
    bay(s && w, sw, 0, 42, 3.3);
    bay(n && w, nw, 0, 0, 5.0);
    return m;
}

// How far a point lies inside the shape of woods whose neighbours of woods are `mask`: a wood fills its
// cells nearly to the edge where no woods lie beside it, so that a line of wooded cells reads as a
// strip of wood and not as a hedge, and a wooded cell alone is a round copse.
double WoodsMargin(std::uint8_t mask, double x, double y) {
    if (mask == 0) {
        const double a = std::atan2(y - 21.0, x - 21.0);
        const double r = 15.5 + 1.0 * std::sin(3.0 * a + 0.7) + 0.6 * std::sin(5.0 * a + 2.1);
        return r - std::hypot(x - 21.0, y - 21.0);
    }
    return ShapeMargin(mask, 3.0, x, y, 1.5);
}

double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace

Image ShoreTile(LandClimate climate, std::uint8_t mask) {
    auto margin = [mask](double x, double y) { return ShapeMargin(mask, 10.0, x, y); };
    const Coast coast = CoastOf(climate);
    Image t(42, 42);
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        const double m = margin(x, y);
        if (coast.shallows && m < -1.4 && m > -5.5) {
            // The reef's light water, thinning out into the sea in a scatter of pixels.
            const double k = (-1.4 - m) / 4.1;
            // (Not along the cell's edges, where the reef of the piece beside it must meet it.)
            const bool edge = x < 2 || y < 2 || x > 40 || y > 40;
            if (!edge && k > 0.55 && Hash(int(x), int(y), 19) < (k - 0.55) * 2.2) return std::nullopt;
            return Mix(Hex(0x5CC8C8), Hex(0x2E86AE), k);
        }
        if (m < -1.4) return std::nullopt;
        if (m < 0.0) return coast.surf;
        if (m < 2.2) return Mix(coast.beach, coast.beach_dark, Hash(int(x * 2), int(y * 2), 9) * 0.5);
        if (m < 3.4) return Mix(Ground(climate, x, y), coast.verge, 0.4);
        // The ground of the pixel's centre, as the interior tiles have it, so that they join exactly.
        return Ground(climate, std::floor(x) + 0.5, std::floor(y) + 0.5);
    });
    return t;
}

Image LandLayerTile(LandClimate climate, screens::sheets::LandLayer layer, int index) {
    using screens::sheets::LandLayer;
    const std::uint8_t mask =
        index < 5 ? kAllNeighboursLand : ShoreMaskForCode(std::uint8_t(kFirstShoreCode + index - 5));
    // Pixel centres, as the interior tiles have them, so that a whole cell of a layer is that tile.
    Image t(42, 42);
    for (int py = 0; py < 42; ++py) {
        for (int px = 0; px < 42; ++px) {
            const double x = px + 0.5, y = py + 0.5;
            // A ragged edge: how far in from its line the layer's edge lies here, 0..1.
            const double ragged = 0.65 * TileNoise(x, y, 611, 2, 14) + 0.35 * Hash(px, py, 612);
            std::optional<Rgb> c;
            switch (layer) {
                case LandLayer::Ground: {
                    // One climate's ground gives way to the next's in a scatter of patches, large
                    // and small, over the width of a cell, so that neither the land nor the beach
                    // changes its colours on a line; whole along an edge its neighbour shares, so that
                    // no patch is cut off by the edge of the cell.
                    const double patch = std::clamp(
                        0.5 + 3.0 * (0.5 * TileNoise(x, y, 615, 2, 6) + 0.3 * TileNoise(x, y, 611, 2, 14) +
                                     0.2 * Hash(px, py, 612) - 0.5),
                        0.0, 1.0);
                    if (ShapeMargin(mask, 4.0, x, y) > std::min(-1.0 + 24.0 * patch, 12.0))
                        c = Ground(climate, x, y);
                    break;
                }
                case LandLayer::Woods: {
                    // Whole trees, those standing inside the shape on a line that wanders in and
                    // out, and the floor between them.
                    // A copse alone in the fields is a close clump, dark under its crowns, with
                    // its shadow on the ground to the south-east.
                    const bool copse = mask == 0;
                    // The edge of a wood wanders in and out a little, tree by tree, and with the
                    // line of the shape, so that a wood along a row of cells has no ruled edge and a
                    // strip one cell wide stays a strip of wood, not a chain of clumps.
                    const auto edge = [copse](double px2, double py2) {
                        return copse ? 0.8 + 2.5 * TileNoise(px2, py2, 614, 2, 6)
                                     : 1.5 + 4.0 * std::clamp(
                                                       1.4 * (TileNoise(px2, py2, 616, 2, 5) - 0.5) + 0.5,
                                                       0.0, 1.0);
                    };
                    const auto keep = [mask, &edge](double tx, double ty) {
                        return WoodsMargin(mask, tx, ty) > edge(tx, ty);
                    };
                    // Its trees stand closer than in a wood: a second stand between the first.
                    auto copse_tree = [&](double px2, double py2) {
                        WoodsPixel w = Woods(climate, px2, py2, keep);
                        if (w.tree) return w;
                        constexpr double kStepX = 3.5, kStepY = 4.5;
                        const WoodsPixel between =
                            Woods(climate, px2 + kStepX, py2 + kStepY,
                                  [&](double tx, double ty) { return keep(tx - kStepX, ty - kStepY); });
                        return between.tree ? between : w;
                    };
                    const WoodsPixel w = copse ? copse_tree(x, y) : Woods(climate, x, y, keep);
                    const double m = WoodsMargin(mask, x, y);
                    if (w.tree || m > (copse ? 5.0 : std::min(edge(x, y) + 2.5 + 2.0 * ragged, 12.0)))
                        c = w.colour;
                    else if (copse && copse_tree(x - 2.5, y - 2.5).tree)
                        c = Scale(Ground(climate, x, y), 0.78);  // the shadow of a tree
                    break;
                }
                case LandLayer::Hills: {
                    // The hills flatten out into the ground round them, on a line that wanders.
                    const double m =
                        ShapeMargin(mask, 5.0, x, y, 2.0) - 5.0 * (TileNoise(x, y, 617, 2, 5) - 0.5);
                    if (m > 0)
                        c = Mix(Ground(climate, x, y),
                                Hills(climate, x, y, index == screens::sheets::kLayerSecondLook),
                                Smooth(m / 7.0));
                    break;
                }
                case LandLayer::Heights: {
                    // The heights rise out of hills.
                    const double m =
                        ShapeMargin(mask, 12.0, x, y, 2.5) - 6.0 * (TileNoise(x, y, 618, 2, 4) - 0.5);
                    if (m > 0)
                        c = Mix(Hills(climate, x, y),
                                Heights(climate, x, y, index == screens::sheets::kLayerSecondLook),
                                Smooth(m / 12.0));
                    break;
                }
            }
            if (c) t.Set(px, py, *c);
        }
    }
    return t;
}

Image PatternTile(int index) {
    Image t(42, 42);
    const int period = index == 2 ? 6 : 4;
    const int thick = index == 2 ? 2 : 1;
    for (int y = 0; y < 42; ++y) {
        for (int x = 0; x < 42; ++x) {
            if (((x + y) % period) < thick) t.Set(x, y, Hex(0xE8E070));
        }
    }
    return t;
}

namespace {

void DrawPort(Image& t, bool major, bool player) {
    // A quay standing in the water with sheds, cranes and piers, so that it reads as a harbour
    // whichever side the coast lies; the top-left corner stays free for the owner's flag.
    const Rgb roof = player ? Hex(0x34508C) : Hex(0xA83428);
    const Rgb stone = Hex(0xB0ACA2), stone_dark = Hex(0x6E6B64);
    const double x0 = major ? 6.0 : 11.0, x1 = major ? 36.0 : 31.0, y0 = major ? 15.0 : 17.0,
                 y1 = major ? 35.0 : 31.0;
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        std::optional<Rgb> c;
        const bool quay = x > x0 && x < x1 && y > y0 && y < y1;
        if (quay) c = (x < x0 + 1.2 || y > y1 - 1.2) ? stone_dark : stone;
        // Piers into the water, with a ship alongside the longest.
        if (std::fabs(y - (y1 - 4.0)) < 1.6 && x >= x1 - 0.5 && x < (major ? 41.5 : 38.0)) c = stone_dark;
        if (major && std::fabs(x - 14.0) < 1.6 && y >= y1 - 0.5 && y < 41.5) c = stone_dark;
        if (major && std::fabs(x - 26.0) < 1.6 && y >= y1 - 0.5 && y < 41.5) c = stone_dark;
        if (major && x > 16.2 && x < 23.8 && y > y1 + 0.8 && y < 41.0 &&
            std::fabs(x - 20.0) < 3.2 * (1 - std::pow(std::max(0.0, y - 39.0) / 2.0, 2))) {
            c = Hex(0x5A6470);
        }
        // Sheds in the owner's colour.
        const int sheds = major ? 3 : 2;
        for (int i = 0; i < sheds; ++i) {
            const double sx = x0 + 2.5 + i * ((x1 - x0 - 5.0) / sheds), sw = (x1 - x0 - 5.0) / sheds - 2.0;
            if (x > sx && x < sx + sw && y > y0 + 7.0 && y < y1 - 3.0)
                c = (y < y0 + 8.2) ? Scale(roof, 0.65) : roof;
        }
        // Cranes along the quay's edge.
        for (int i = 0; i < (major ? 2 : 1); ++i) {
            const double cx = x0 + 6.0 + i * 14.0;
            if (SegmentDistance(x, y, cx, y0 + 4.0, cx + 5.0, y0 - 3.0) < 0.8) c = Hex(0xE0B838);
            if (std::hypot(x - cx, y - (y0 + 4.0)) < 1.6) c = Hex(0x806820);
        }
        return c;
    });
}

void DrawGhostMarker(Image& t, int klass) {
    // The class outline seen last, drawn dashed above the spot where the type's emblem goes.
    static const int kType[5] = {3, 13, 43, 63, 73};
    ShipDesign d = DesignFor(kType[klass]);
    d.length = std::min(d.length, 38.0);
    d.beam = std::min(d.beam, 10.0);
    if (d.hull == Hull::Carrier) d.hull = Hull::Merchant;
    d.features.clear();
    Image ghost(42, 42);
    DrawShip(ghost, 21.0, 13.0, 0, d, Side::Computer);
    for (int y = 0; y < 42; ++y) {
        for (int x = 0; x < 42; ++x) {
            if (ghost.Get(x, y) == kKey) continue;
            const bool edge = ghost.Get(x - 1, y) == kKey || ghost.Get(x + 1, y) == kKey ||
                              ghost.Get(x, y - 1) == kKey || ghost.Get(x, y + 1) == kKey;
            if (edge && (x + y) % 3 != 0) t.Set(x, y, Hex(0xF0E6C8));
        }
    }
    DrawTinyText(t, 35, 20, "?", 0xC8F0FF);
}

}  // namespace

Image SymbolTile(int index, bool) {
    Image t(42, 42);
    switch (index) {
        case 0:
        case 1:
        case 2:
        case 3:
            DrawPort(t, index < 2, index % 2 == 0);
            break;
        case 4:
        case 5:
        case 6:
            for (int i = 0; i < 42; ++i) {
                const bool dash = (i % 6) < 4;
                if (!dash) continue;
                if (index != 5) t.Set(20, i, Hex(0xB8D0E8)), t.Set(21, i, Hex(0x8CA8C8));
                if (index != 4) t.Set(i, 20, Hex(0xB8D0E8)), t.Set(i, 21, Hex(0x8CA8C8));
            }
            break;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            DrawGhostMarker(t, index - 7);
            break;
        case 14:
        case 15:
            // Sight tints: every other pixel, so the sea shows through half of the cell.
            for (int y = 0; y < 42; ++y) {
                for (int x = 0; x < 42; ++x) {
                    if ((x + y) % 2 == 0) t.Set(x, y, index == 14 ? Hex(0x5C9CC8) : Hex(0x40A8A0));
                }
            }
            break;
        default:
            break;
    }
    return t;
}

Image CornerTile(int set, int piece) {
    const SidePalette& p = PaletteOf(Side::Player);
    const Rgb fill = (set == 0 || set == 3) ? p.flight_deck : p.deck;
    const double cx = (piece == 2 || piece == 3) ? 42.0 : 0.0;
    const double cy = (piece == 3 || piece == 4) ? 42.0 : 0.0;
    constexpr double kReach = 7.0 * std::numbers::sqrt2;  // a hull 14 pixels wide crossing the corner
    Image t(42, 42);
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        const double d = std::fabs(x - cx) + std::fabs(y - cy);
        if (d > kReach) return std::nullopt;
        return d > kReach - 1.3 ? p.outline : fill;
    });
    return t;
}

namespace {

// The climate of a region's objects. Regions 1..5 serve the North Atlantic and the Norwegian coast
// alike, so their islets are bare rock and moss, at home on either.
enum class Climate { Temperate, North, Mediterranean, Tropical, Cold };

Climate ClimateOf(int region) {
    switch (region) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return Climate::North;
        case 6:
            return Climate::Mediterranean;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 15:
        case 16:
            return Climate::Tropical;
        case 17:
            return Climate::Cold;
        default:
            return Climate::Temperate;
    }
}

}  // namespace

namespace {

struct ObjectColours {
    Rgb green, sand, rock, foam;
};

// The point of the curve from p0 bending towards p1 and ending at p2 (a quadratic) nearest to (x, y),
// searched along 41 steps: how far it lies and how far along the curve (0..1) it is. A mole or a
// breakwater is the band of pixels near such a curve.
struct CurvePoint {
    double distance = 1e9;
    double along = 0;
};
CurvePoint NearestOnCurve(double x, double y, double x0, double y0, double x1, double y1, double x2,
                          double y2) {
    CurvePoint best;
    for (int i = 0; i <= 40; ++i) {
        const double k = i / 40.0;
        const double bx = (1 - k) * (1 - k) * x0 + 2 * k * (1 - k) * x1 + k * k * x2;
        const double by = (1 - k) * (1 - k) * y0 + 2 * k * (1 - k) * y1 + k * k * y2;
        const double d = std::hypot(x - bx, y - by);
        if (d < best.distance) best = {d, k};
    }
    return best;
}

// A breakwater, a fuel jetty or a pier built out from the coast, drawn with the land on the west
// and turned so that its root lies on the cell's edge `index` names: its stone or planking covers
// the whole of that edge, so it meets the shore piece beside it and reads as a piece of the coast.
Image JoinedWork(int index, const ObjectColours& c, std::uint32_t seed) {
    const int k = index - screens::kFirstJoinedPicture;
    const auto work = screens::ShoreWork(k / 4);
    const int edge = k % 4;
    const Rgb stone = Hex(0xB4B0A6), stone_dark = Hex(0x7E7A72), joint = Hex(0x5A5852);
    const Rgb concrete = Hex(0xA8A498), planks = Hex(0x9A8A6A), plank_joint = Hex(0x5A4A36);
    Image t(42, 42);
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        // (u, v): u runs out from the land, v along the coast.
        double u = x, v = y;
        if (edge == 0) u = y, v = 42 - x;
        if (edge == 1) u = 42 - x, v = 42 - y;
        if (edge == 2) u = 42 - y, v = x;
        const double n = Fbm(u / 42.0 * 5.0, v / 42.0 * 5.0, seed, 3, 5);
        // The strip of made ground along the coast that every work starts from.
        const double bank = u - (4.0 + (n - 0.5) * 3.0);
        switch (work) {
            case screens::ShoreWork::Breakwater: {
                // The rock revetment, as long as the headland it faces is wide.
                const bool headland = v > 8 && v < 35;
                if (bank < 0 && headland) return Mix(c.rock, Scale(c.rock, 0.6), n);
                // The mole runs straight out from the bank and bends along the coast, sheltering
                // the water behind it; a light stands at its head.
                const auto [best, along] = NearestOnCurve(u, v, 2, 30, 36, 31, 35, 9);
                if (std::hypot(u - 35, v - 9) < 2.8) return v < 8.5 ? Hex(0xC02828) : Hex(0xF0F0EC);
                const double width = 3.4 + (n - 0.5) * 1.0;
                if (best < width) {
                    if (std::fmod(along * 16, 1.0) < 0.12) return joint;
                    return Mix(stone, stone_dark,
                               Hash(int(along * 16), int(seed), 17) * 0.6 + best / width * 0.4);
                }
                // The sea breaks on its outer side and along the bank.
                if (best < width + 1.5 && (v > 30 || u > 36)) return c.foam;
                if (bank < 1.2 && headland) return c.foam;
                return std::nullopt;
            }
            case screens::ShoreWork::FuelJetty: {
                // Fuel tanks on a concrete apron at the water's edge, a jetty out to the berth.
                const double apron = u - 16.0;
                for (int i = 0; i < 2; ++i) {
                    const double tv = 11 + i * 20, d = std::hypot(u - 8, v - tv);
                    if (d < 5.6) {
                        if (d > 4.8) return Hex(0x4A4A46);
                        return Mix(Hex(0xE0E0D8), Hex(0x8E8E86), (u - 8 + v - tv + 6) / 12);
                    }
                }
                if (apron < -1.2) return Mix(concrete, Scale(concrete, 0.9), n);
                if (apron < 0) return Hex(0x7A766C);                                   // its stone rim
                if (std::fabs(v - 21) < 1.7 && u < 35) return Hex(0x8A7A62);           // the jetty
                if (u >= 33 && u < 37 && std::fabs(v - 21) < 8) return Hex(0x7A6A52);  // its head
                if (apron < 1.2) return c.foam;
                return std::nullopt;
            }
            case screens::ShoreWork::Pier:
            case screens::ShoreWork::None:
                break;
        }
        // A hut on the bank, its wooden pier and a boat alongside.
        if (u < 9 && v > 5 && v < 12) return u < 2.5 ? Hex(0x7A3A2A) : Hex(0xA85A3A);
        if (bank < -1.5) return Mix(c.green, c.sand, 0.4);
        if (bank < 0) return c.sand;
        if (std::fabs(v - 21) < 2.0 && u < 38) return std::fmod(u, 3.0) < 0.6 ? plank_joint : planks;
        const double a = u - 27, b = v - 27;  // the boat, bow out to sea
        const double half = 2.4 * (1 - std::pow(std::max(0.0, a) / 6.0, 2));
        if (a > -5 && a < 6 && std::fabs(b) < half) return std::fabs(a) < 1.6 ? Hex(0xE8E0C8) : Hex(0x6A4A32);
        if (bank < 1.2) return c.foam;
        return std::nullopt;
    });
    return t;
}

}  // namespace

Image TextureTile(int region, int index) {
    // Objects stand on single sea cells beside the ports: each picture is whole in its own cell and
    // leaves the water around it clear.
    const Climate cl = ClimateOf(region);
    const Rgb green = cl == Climate::Tropical        ? Hex(0x3E8C3A)
                      : cl == Climate::Mediterranean ? Hex(0x8A9450)
                      : cl == Climate::North         ? Hex(0x66744E)
                                                     : Hex(0x5E7E44);
    const Rgb sand =
        cl == Climate::Cold ? Hex(0xD8DCE0) : (cl == Climate::North ? Hex(0xBEB6A0) : Hex(0xE0D09A));
    const Rgb rock = cl == Climate::Mediterranean ? Hex(0xB09A7A) : Hex(0x7E7A72);
    const Rgb foam = Hex(0xDCECF0);
    const std::uint32_t seed = std::uint32_t(region * 131 + index * 17);
    if (index >= screens::kFirstJoinedPicture && index <= screens::JoinedPicture(screens::ShoreWork::Pier, 3))
        return JoinedWork(index, {green, sand, rock, foam}, seed);
    const int kind = index % 12;
    Image t(42, 42);
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        const double n = Fbm(x / 42.0 * 5.0, y / 42.0 * 5.0, seed, 3, 5);
        const double r = std::hypot(x - 21, y - 21);
        switch (kind) {
            case 0: {  // lighthouse on a rock
                if (r < 3.2) return Hex(0xF4F4F0);
                if (r < 4.6) return Hex(0xC02828);
                const double rr = 1.0 - std::hypot((x - 21) / 15.0, (y - 22) / 12.0) + (n - 0.5) * 0.5;
                if (rr > 0.12) return Mix(rock, Scale(rock, 0.6), n);
                if (rr > 0.0) return foam;
                return std::nullopt;
            }
            case 1: {  // channel buoys, red and green
                for (int i = 0; i < 2; ++i) {
                    const double bx = 12 + i * 18, by = 14 + i * 14;
                    const double d = std::hypot(x - bx, y - by);
                    if (d < 2.8) return d < 1.0 ? Hex(0xF0F0E0) : (i ? Hex(0x208A3A) : Hex(0xC82828));
                    if (d < 4.0 && y > by) return foam;
                }
                return std::nullopt;
            }
            case 2: {  // small boats at their moorings
                for (int i = 0; i < 3; ++i) {
                    const double bx = 11 + i * 10, by = 12 + (i % 2) * 16;
                    const double u = y - by, v = x - bx;  // bows to the north
                    const double half = 2.6 * (1 - std::pow(std::max(0.0, -u) / 7.0, 2));
                    if (u > -7 && u < 6 && std::fabs(v) < half)
                        return std::fabs(u) < 2.0 ? Hex(0xE8E0C8) : Hex(0x8A5A3A);
                }
                return std::nullopt;
            }
            case 3: {  // a rubble breakwater running out from a rocky knoll, a light at its head
                const double knoll = 1.0 - std::hypot((x - 9) / 9.0, (y - 32) / 8.0) + (n - 0.5) * 0.5;
                if (knoll > 0.15) return Mix(rock, Scale(rock, 0.6), n);
                if (knoll > 0.0) return foam;
                const auto [best, along] = NearestOnCurve(x, y, 12, 28, 15, 8, 34, 9);
                if (std::hypot(x - 34, y - 9) < 2.6) return y < 8.5 ? Hex(0xC02828) : Hex(0xF0F0EC);
                const double width = 3.0 + (n - 0.5) * 1.2;
                if (best < width) {
                    // Stone blocks with dark joints between them.
                    const int block = int(along * 14);
                    if (std::fmod(along * 14, 1.0) < 0.12) return Hex(0x5A5852);
                    return Mix(Hex(0xB4B0A6), Hex(0x7E7A72),
                               Hash(block, region, 17) * 0.7 + (best / width) * 0.3);
                }
                if (best < width + 1.4 && y < 30 - x * 0.2) return foam;  // the sea breaks on the outer side
                return std::nullopt;
            }
            case 4: {  // a fuel depot on a made island: tanks, a stone rim and a jetty to the berth
                const bool pad = x > 5 && x < 37 && y > 6 && y < 28 &&
                                 std::hypot(std::max(0.0, std::fabs(x - 21) - 12),
                                            std::max(0.0, std::fabs(y - 17) - 7)) < 4;
                const bool rim = pad && !(x > 6.5 && x < 35.5 && y > 7.5 && y < 26.5 &&
                                          std::hypot(std::max(0.0, std::fabs(x - 21) - 11.5),
                                                     std::max(0.0, std::fabs(y - 17) - 6.5)) < 3);
                for (int i = 0; i < 2; ++i) {
                    const double tx = 14 + i * 14, d = std::hypot(x - tx, y - 16);
                    if (d < 5.6) {
                        if (d > 4.8) return Hex(0x4A4A46);
                        return Mix(Hex(0xE0E0D8), Hex(0x8E8E86), (x - tx + y - 16 + 6) / 12);
                    }
                }
                if (rim) return Hex(0x7A766C);
                if (pad) return Mix(Hex(0xA8A498), Hex(0x969286), n);
                if (std::fabs(x - 21) < 1.6 && y >= 27 && y < 37) return Hex(0x8A7A62);  // the jetty
                if (y >= 35 && y < 38.5 && x > 13 && x < 29) return Hex(0x7A6A52);       // its head
                if (pad || (std::hypot(std::max(0.0, std::fabs(x - 21) - 12),
                                       std::max(0.0, std::fabs(y - 17) - 7)) < 5.2))
                    return foam;
                return std::nullopt;
            }
            case 5: {  // boom defence: a line of net floats
                for (int i = 0; i < 6; ++i) {
                    const double bx = 4 + i * 6.8, by = 21 + 4 * std::sin(i * 1.3 + region);
                    if (std::hypot(x - bx, y - by) < 1.8) return Hex(0x202020);
                    if (SegmentDistance(x, y, bx, by, bx + 6.8, 21 + 4 * std::sin((i + 1) * 1.3 + region)) <
                            0.5 &&
                        i < 5)
                        return Hex(0x505A60);
                }
                return std::nullopt;
            }
            case 6: {  // islet with trees, palms or snow
                const double rr = 1.0 - std::hypot((x - 21) / 16.0, (y - 21) / 13.0) + (n - 0.5) * 0.4;
                if (rr < 0) return std::nullopt;
                if (rr < 0.1) return foam;
                if (rr < 0.28) return sand;
                const double tree = Fbm(x / 42.0 * 10.0, y / 42.0 * 10.0, seed + 3, 2, 10);
                if (cl == Climate::Cold) return Mix(Hex(0xF2F4F8), Hex(0x8C9498), tree * 0.6);
                if (cl == Climate::North)
                    return tree > 0.5 ? Mix(rock, Hex(0xA8A49A), n) : Mix(green, Scale(green, 0.7), tree);
                return Mix(green, Scale(green, 0.6), tree);
            }
            case 7: {  // rocks awash
                const double rr = n - 0.5 + 0.55 * (1.0 - r / 18.0);
                if (rr > 0.2) return Mix(rock, Hex(0x4E4A44), n);
                if (rr > 0.12) return foam;
                return std::nullopt;
            }
            case 8: {  // an old wreck
                const double u = (x - 21) * 0.8 + (y - 21) * 0.6, v = -(x - 21) * 0.6 + (y - 21) * 0.8;
                if (std::fabs(u) < 15 && std::fabs(v) < 4.0 * (1 - std::pow(std::fabs(u) / 15, 3))) {
                    if (std::fabs(u - 4) < 2.5 && std::fabs(v) < 2.2) return Hex(0x3A3026);
                    return Mix(Hex(0x6A4A32), Hex(0x8A6A46), n);
                }
                if (std::fabs(u) < 18 && std::fabs(v) < 6 && n > 0.55) return Hex(0xC8DCE4);
                return std::nullopt;
            }
            case 9: {  // a sandbank
                const double rr = 1.0 - std::hypot((x - 21) / 18.0, (y - 21) / 9.0) + (n - 0.5) * 0.6;
                if (rr > 0.15) return Mix(sand, Scale(sand, 0.85), n);
                if (rr > 0.05) return Mix(Hex(0x6AB0C0), sand, 0.3);
                return std::nullopt;
            }
            case 10: {  // a sandy spit with a hut, its wooden pier and a boat alongside
                const double spit = 1.0 - std::hypot((x - 12) / 12.0, (y - 10) / 8.0) + (n - 0.5) * 0.5;
                if (x > 7 && x < 15 && y > 5 && y < 12) return y < 7 ? Hex(0x7A3A2A) : Hex(0xA85A3A);
                if (spit > 0.35) return cl == Climate::Cold ? Hex(0xE8ECF0) : Mix(green, sand, 0.4);
                if (spit > 0.12) return sand;
                if (std::fabs(x - (18 + (y - 14) * 0.15)) < 2.0 && y > 12 && y < 38) {
                    if (std::fmod(y, 3.0) < 0.6) return Hex(0x5A4A36);  // planks
                    return Hex(0x9A8A6A);
                }
                const double u = y - 31, v = x - 27;  // a boat moored alongside, bow to the north
                const double half = 2.4 * (1 - std::pow(std::max(0.0, -u) / 6.0, 2));
                if (u > -6 && u < 5 && std::fabs(v) < half)
                    return std::fabs(u) < 1.6 ? Hex(0xE8E0C8) : Hex(0x6A4A32);
                if (spit > 0.0) return foam;
                return std::nullopt;
            }
            default: {  // coral heads, floating ice or weed by climate
                const double rr =
                    Fbm(x / 42.0 * 7.0, y / 42.0 * 7.0, seed + 9, 3, 7) + 0.25 * (1.0 - r / 21.0);
                if (rr < 0.72) return std::nullopt;
                if (cl == Climate::Cold) return rr > 0.78 ? Hex(0xF4F8FC) : Hex(0xA8C8D8);
                if (cl == Climate::Tropical) return rr > 0.79 ? Hex(0xE8A890) : Hex(0x60C0C0);
                return rr > 0.8 ? Hex(0x4A6A3A) : Hex(0x3A7A6A);
            }
        }
    });
    return t;
}

Image ExplosionFrame(int index) {
    // 0..4 a hit, 4..8 a unit destroyed (4 is the brightest flash), 9..14 a splash.
    Image t(42, 42);
    double radius, heat, smoke;
    std::uint32_t seed = 900 + index;
    if (index <= 8) {
        static const double kRadius[9] = {6, 10, 13, 15, 19, 20, 19, 17, 14};
        static const double kHeat[9] = {1.0, 0.95, 0.8, 0.55, 1.0, 0.8, 0.55, 0.3, 0.1};
        static const double kSmoke[9] = {0.0, 0.1, 0.3, 0.6, 0.1, 0.35, 0.6, 0.8, 0.9};
        radius = kRadius[index];
        heat = kHeat[index];
        smoke = kSmoke[index];
    } else {
        const int k = index - 9;
        Render(t, [&](double x, double y) -> std::optional<Rgb> {
            const double r = std::hypot(x - 21, y - 21);
            const double ring = 4.0 + k * 2.6;
            const double n = Fbm(x / 42.0 * 6.0, y / 42.0 * 6.0, seed, 2, 6);
            if (std::fabs(r - ring) < 1.6 + n * 1.5) return Mix(Hex(0xFFFFFF), Hex(0xA8C8DC), n);
            if (r < ring * 0.5 && n > 0.45) return Hex(0xE0EEF4);
            return std::nullopt;
        });
        return t;
    }
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        const double dx = x - 21, dy = y - 21;
        const double r = std::hypot(dx, dy);
        const double n = Fbm(x / 42.0 * 5.0, y / 42.0 * 5.0, seed, 3, 5);
        const double edge = radius * (0.75 + 0.5 * n);
        if (r > edge) return std::nullopt;
        const double k = r / edge;
        const double fire = heat * (1.0 - k) * (0.6 + 0.8 * n);
        Rgb c = Mix(Hex(0x3A3430), Hex(0x6A625A), n);  // smoke
        if (fire > 0.12 * (1.0 + smoke)) {
            c = fire > 0.6 ? Mix(Hex(0xFFF2B0), Hex(0xFFFFFF), fire - 0.6)
                           : (fire > 0.35 ? Mix(Hex(0xFF9A20), Hex(0xFFE060), (fire - 0.35) / 0.25)
                                          : Mix(Hex(0xB82810), Hex(0xFF7A18), (fire - 0.12) / 0.23));
        }
        return c;
    });
    return t;
}

}  // namespace artgen
