#include "pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {

namespace {
constexpr double kPi = std::numbers::pi;

struct Palette {
    Rgb zenith, horizon_sky, sun, sea_far, sea_near, silhouette, cloud;
    double sun_x, sun_y, sun_size;
};

Palette PaletteFor(Hour h, double sun_x) {
    switch (h) {
        case Hour::Day:
            return {Hex(0x3A6EB0), Hex(0xB8D4E8), Hex(0xFFF8E0), Hex(0x5C86AC), Hex(0x1C3E66),
                    Hex(0x3A424C), Hex(0xF4F6F8), sun_x,         0.18,          0.04};
        case Hour::Dusk:
            return {Hex(0x2A2A5A), Hex(0xF0A060), Hex(0xFFE0A0), Hex(0x8A6A70), Hex(0x1E2440),
                    Hex(0x1A1418), Hex(0xB87070), sun_x,         0.92,          0.07};
        case Hour::Night:
            return {Hex(0x070B1E), Hex(0x1E2E52), Hex(0xE8ECF4), Hex(0x1A2640), Hex(0x080E1C),
                    Hex(0x02040A), Hex(0x30384C), sun_x,         0.3,           0.03};
        case Hour::Dawn:
            return {Hex(0x4A5A8A), Hex(0xF4C8A0), Hex(0xFFF0D0), Hex(0x7A8AA0), Hex(0x243A58),
                    Hex(0x2A2830), Hex(0xF0D0C8), sun_x,         0.95,          0.06};
        case Hour::Storm:
            return {Hex(0x2E343C), Hex(0x7A848C), Hex(0xC8CCD0), Hex(0x46545E), Hex(0x1A242C),
                    Hex(0x14181C), Hex(0x5A6268), sun_x,         -1.0,          0.0};
    }
    return PaletteFor(Hour::Day, sun_x);
}

// A warship, a carrier or a merchant in profile, its waterline at y = 0, bow towards +x; size in pixels.
bool InShipProfile(double x, double y, double length, int kind) {
    const double t = x / length + 0.5;
    if (t < 0 || t > 1) return false;
    const double h = length * 0.06;
    double deck = -h - length * 0.02 * std::pow(std::max(0.0, t - 0.7) / 0.3, 2);
    const double stem = length * 0.5 + y * 0.5;
    if (y <= 0 && y >= deck && x <= stem) return true;
    auto block = [&](double a, double b, double top) {
        return t >= a && t <= b && y >= deck - top * length && y < deck;
    };
    switch (kind) {
        case 0:  // battleship or cruiser
            return block(0.42, 0.6, 0.07) || block(0.5, 0.55, 0.14) || block(0.36, 0.41, 0.08) ||
                   block(0.74, 0.84, 0.025) || block(0.63, 0.71, 0.035) || block(0.14, 0.24, 0.025) ||
                   (std::fabs(t - 0.52) * length < length * 0.006 + 0.5 && y > deck - length * 0.19 &&
                    y < deck) ||
                   (y > deck - length * 0.02 && y < deck - length * 0.012 && t > 0.84 && t < 0.95);
        case 1:  // carrier
            return (y >= deck - length * 0.03 && y < deck && t > 0.02 && t < 0.98) || block(0.6, 0.7, 0.11) ||
                   block(0.63, 0.66, 0.16);
        default:  // merchant
            return block(0.18, 0.32, 0.07) || block(0.22, 0.28, 0.12) ||
                   (std::fabs(t - 0.65) * length < 0.8 && y > deck - length * 0.14 && y < deck) ||
                   (std::fabs(t - 0.85) * length < 0.8 && y > deck - length * 0.11 && y < deck);
    }
}

bool InPlaneProfile(double x, double y, double span) {
    // Seen from below: fuselage, wings, tailplane.
    if (std::fabs(y) < span * 0.05 && std::fabs(x) < span * 0.38) return true;
    const double k = std::fabs(y) / (span * 0.5);
    if (k < 1 && std::fabs(x - span * 0.06 + k * span * 0.04) < span * 0.07 * (1 - 0.5 * k)) return true;
    return std::fabs(y) < span * 0.16 && std::fabs(x + span * 0.32) < span * 0.035;
}

}  // namespace

Image PaintScene(const Scene& s) {
    Rng rng(s.seed);
    const double sun_x = rng.Uniform(0.2, 0.8);
    const Palette p = PaletteFor(s.hour, sun_x);
    const double hz = s.height * s.horizon;
    struct Ship {
        double x, y, length;
        int kind;
        bool dir;
    };
    std::vector<Ship> ships;
    for (int i = 0; i < s.ships; ++i) {
        const double depth = rng.Uniform(0.0, 1.0);
        const double y = hz + 4 + depth * depth * (s.height - hz) * 0.55;
        const double scale = 0.15 + 0.85 * (y - hz) / (s.height - hz);
        ships.push_back({rng.Uniform(0.1, 0.9) * s.width, y, s.width * (0.1 + 0.32 * scale), rng.Int(0, 2),
                         rng.Uniform() < 0.5});
    }
    std::sort(ships.begin(), ships.end(), [](const Ship& a, const Ship& b) { return a.y < b.y; });
    struct Plane {
        double x, y, span, angle;
    };
    std::vector<Plane> planes;
    planes.reserve(static_cast<std::size_t>(std::max(s.aircraft, 0)));
    for (int i = 0; i < s.aircraft; ++i) {
        planes.push_back({rng.Uniform(0.1, 0.9) * s.width, rng.Uniform(0.1, 0.7) * hz,
                          s.width * rng.Uniform(0.03, 0.07), rng.Uniform(-0.4, 0.4)});
    }
    const double coast_seed = rng.Uniform(0, 100);
    Image img(s.width, s.height);
    for (int yi = 0; yi < s.height; ++yi) {
        for (int xi = 0; xi < s.width; ++xi) {
            const double x = xi + 0.5, y = yi + 0.5;
            Rgb c;
            const double sx = p.sun_x * s.width, sy = p.sun_y * hz;
            if (y < hz) {
                const double k = y / hz;
                c = Mix(p.zenith, p.horizon_sky, std::pow(k, 1.6));
                if (p.sun_y >= 0) {
                    const double d = std::hypot(x - sx, y - sy) / s.width;
                    c = Mix(c, p.sun, std::exp(-d * d / (p.sun_size * p.sun_size * 2.5)) * 0.55);
                    if (d < p.sun_size * 0.3) c = p.sun;
                }
                const double cl = Fbm(x / s.width * 5.0, y / hz * 2.2, s.seed + 7, 5, 1 << 20);
                const double cover = s.hour == Hour::Storm ? 0.35 : 0.55;
                if (cl > cover)
                    c = Mix(c, Mix(p.cloud, p.zenith, k * 0.3), std::min(0.85, (cl - cover) * 3.0));
                if (s.hour == Hour::Night && Hash(xi, yi, s.seed) > 0.9985) c = Hex(0xE8ECFF);
                if (s.coast) {
                    const double hill = hz - (std::fabs(std::sin(x / s.width * 3.0 + coast_seed)) * 0.5 +
                                              Fbm(x / s.width * 8.0, coast_seed, s.seed + 3, 4, 1 << 20)) *
                                                 s.height * 0.07;
                    if (y > hill) c = Mix(p.silhouette, p.horizon_sky, 0.45);
                }
            } else {
                const double k = (y - hz) / (s.height - hz);
                c = Mix(p.sea_far, p.sea_near, std::pow(k, 0.7));
                const double wave =
                    Fbm(x / s.width * 40.0 / (0.3 + k), (y - hz) / (s.height - hz) * 60.0 / (0.3 + k),
                        s.seed + 11, 3, 1 << 20);
                c = Mix(c, p.horizon_sky, std::max(0.0, wave - 0.55) * 0.8 * (1.0 - k * 0.6));
                if (p.sun_y >= 0) {
                    const double glitter = std::exp(-std::pow((x - sx) / (s.width * 0.05 * (1 + 3 * k)), 2));
                    if (wave > 0.5) c = Mix(c, p.sun, glitter * (wave - 0.5) * 1.6);
                }
            }
            // Smoke of a burning ship drifts up and to the left.
            img.Set(xi, yi, c);
        }
    }
    // Silhouettes, far ones paler.
    for (const Ship& sh : ships) {
        const double k = (sh.y - hz) / (s.height - hz);
        const Rgb col = Mix(Mix(p.silhouette, p.horizon_sky, 0.35), p.silhouette, k);
        const int x0 = int(sh.x - sh.length), x1 = int(sh.x + sh.length);
        const int y0 = int(sh.y - sh.length * 0.35), y1 = int(sh.y + 3);
        Render(
            img, x0, y0, x1 - x0, y1 - y0,
            [&](double x, double y) -> std::optional<Rgb> {
                const double lx = (sh.dir ? 1 : -1) * (x - sh.x);
                if (InShipProfile(lx, y - sh.y, sh.length, sh.kind)) return col;
                // A white bow wave.
                if (y > sh.y - 1.5 && y < sh.y + 1.5 && lx > sh.length * 0.3 && lx < sh.length * 0.55)
                    return Mix(col, Hex(0xFFFFFF), 0.6);
                return std::nullopt;
            },
            2);
        if (s.fire && &sh == &ships.back()) {
            // Smoke of the burning ship rises and drifts to the left, thinning as it goes.
            for (int yi = 0; yi < int(sh.y); ++yi) {
                const double up = sh.y - (yi + 0.5);
                const double cx = sh.x - up * 0.35;
                const double w = sh.length * 0.05 + up * 0.22;
                for (int xi = std::max(0, int(cx - 2 * w)); xi < std::min(s.width, int(cx + 2 * w)); ++xi) {
                    const double x = xi + 0.5, y = yi + 0.5;
                    const double n = Fbm(x / 60.0, y / 60.0, s.seed + 99, 4, 1 << 20);
                    const double edge = std::fabs(x - cx) / (w * (0.6 + n));
                    if (edge > 1.0) continue;
                    if (up < sh.length * 0.08) {
                        img.Set(xi, yi, Mix(Hex(0xFF9020), Hex(0xFFE080), n));
                        continue;
                    }
                    const Rgb under = FromColour(img.Get(xi, yi));
                    const double density = (1.0 - edge * edge) * std::max(0.25, 1.0 - up / (s.height * 0.9));
                    img.Set(xi, yi, Mix(under, Mix(Hex(0x2A2624), Hex(0x5A5450), n), std::min(0.9, density)));
                }
            }
        }
    }
    for (const Plane& pl : planes) {
        const int r = int(pl.span);
        Render(
            img, int(pl.x) - r, int(pl.y) - r, 2 * r, 2 * r,
            [&](double x, double y) -> std::optional<Rgb> {
                const double dx = x - pl.x, dy = y - pl.y;
                const double u = dx * std::cos(pl.angle) + dy * std::sin(pl.angle);
                const double v = -dx * std::sin(pl.angle) + dy * std::cos(pl.angle);
                if (InPlaneProfile(u, v, pl.span)) return p.silhouette;
                return std::nullopt;
            },
            2);
    }
    // A soft dark rim, and an overall darkening for pictures under text.
    for (int yi = 0; yi < s.height; ++yi) {
        for (int xi = 0; xi < s.width; ++xi) {
            const double dx = (xi + 0.5) / s.width - 0.5, dy = (yi + 0.5) / s.height - 0.5;
            const double v = 1.0 - 0.55 * std::pow(dx * dx + dy * dy, 1.2) * 2.5;
            Rgb c = FromColour(img.Get(xi, yi));
            c = Scale(c, std::max(0.0, v) * (1.0 - s.darken));
            img.Set(xi, yi, c);
        }
    }
    return img;
}

Image PaintChart(int width, int height, std::uint32_t seed, double darken) {
    Image img(width, height);
    const double cx = width * 0.82, cy = height * 0.22, rose = std::min(width, height) * 0.12;
    for (int yi = 0; yi < height; ++yi) {
        for (int xi = 0; xi < width; ++xi) {
            const double x = xi + 0.5, y = yi + 0.5;
            const double n = Fbm(x / 400.0 * 4, y / 400.0 * 4, seed, 4, 1 << 20);
            const double land = Fbm(x / 400.0 * 2.2, y / 400.0 * 2.2, seed + 5, 5, 1 << 20);
            Rgb c = Mix(Hex(0x1C3A5E), Hex(0x284C74), n);
            if (land > 0.6)
                c = Mix(Hex(0x5A6A4A), Hex(0x7A7A58), (land - 0.6) * 3);
            else if (land > 0.585)
                c = Hex(0xC8C0A0);
            else if (std::fabs(std::fmod(land, 0.05) - 0.025) < 0.0015)
                c = Mix(c, Hex(0x6A90B8), 0.5);  // depth lines
            if (xi % 50 == 0 || yi % 50 == 0) c = Mix(c, Hex(0x8AA8C8), 0.35);
            const double r = std::hypot(x - cx, y - cy);
            if (std::fabs(r - rose) < 1.0 || std::fabs(r - rose * 0.8) < 0.7) c = Hex(0xC8B880);
            const double a = std::atan2(y - cy, x - cx);
            const double point = std::fabs(std::cos(2 * a)) * (r < rose ? 1 : 0);
            if (r < rose && r < rose * (0.18 + 0.8 * std::pow(point, 8)))
                c = Mix(Hex(0xC8B880), Hex(0x8A7A50), 0.5 + 0.5 * std::sin(4 * a));
            img.Set(xi, yi, Scale(c, 1.0 - darken));
        }
    }
    return img;
}

Image PaintSteel(int width, int height, std::uint32_t seed) {
    Image img(width, height);
    for (int yi = 0; yi < height; ++yi) {
        for (int xi = 0; xi < width; ++xi) {
            const double brushed = Fbm(xi / 300.0, yi / 3.0, seed, 3, 1 << 20);
            Rgb c = Mix(Hex(0x4A5666), Hex(0x62707E), brushed);
            const int ex = std::min(xi, width - 1 - xi), ey = std::min(yi, height - 1 - yi);
            if (ex < 3 || ey < 3) c = (xi < 3 || yi < 3) ? Hex(0x8A98A8) : Hex(0x262E38);
            // Rivets every 24 pixels along the edges.
            for (int rx : {8, width - 9}) {
                if (std::abs(xi - rx) <= 2 && yi % 24 >= 10 && yi % 24 <= 14)
                    c = Mix(Hex(0x9AA8B8), Hex(0x2A323C), (xi - rx + 2) / 4.0);
            }
            for (int ry : {8, height - 9}) {
                if (std::abs(yi - ry) <= 2 && xi % 24 >= 10 && xi % 24 <= 14)
                    c = Mix(Hex(0x9AA8B8), Hex(0x2A323C), (yi - ry + 2) / 4.0);
            }
            img.Set(xi, yi, c);
        }
    }
    return img;
}

Image PaintBlueprint(int width, int height, std::uint32_t seed) {
    Image img(width, height, ToColour(Hex(0x123264)));
    for (int yi = 0; yi < height; ++yi) {
        for (int xi = 0; xi < width; ++xi) {
            Rgb c = Mix(Hex(0x123264), Hex(0x1A3E74), Fbm(xi / 200.0, yi / 200.0, seed, 3, 1 << 20));
            if (xi % 20 == 0 || yi % 20 == 0) c = Mix(c, Hex(0x5A7AB0), 0.35);
            img.Set(xi, yi, c);
        }
    }
    // A battleship in plan and profile, in white lines.
    const double len = width * 0.7, x0 = width * 0.15, py = height * 0.72, sy = height * 0.42;
    Render(
        img,
        [&](double x, double y) -> std::optional<Rgb> {
            const double t = (x - x0) / len;
            if (t < 0 || t > 1) return std::nullopt;
            const double half =
                len * 0.07 * (t > 0.6 ? 1 - std::pow((t - 0.6) / 0.4, 2) : (t < 0.05 ? 0.75 + 5 * t : 1));
            if (std::fabs(std::fabs(y - py) - half) < 0.8) return Hex(0xE0ECFF);
            for (double tt : {0.2, 0.7, 0.8}) {
                if (std::fabs(std::hypot(x - (x0 + tt * len), y - py) - len * 0.035) < 0.8)
                    return Hex(0xE0ECFF);
            }
            if (InShipProfile(x - (x0 + len / 2), y - sy, len, 0)) {
                if (!InShipProfile(x - (x0 + len / 2) + 1.2, y - sy + 1.2, len, 0) ||
                    !InShipProfile(x - (x0 + len / 2) - 1.2, y - sy - 1.2, len, 0))
                    return Hex(0xE0ECFF);
            }
            return std::nullopt;
        },
        2);
    return img;
}

void DrawBigText(Image& img, int x, int y, const std::string& text, int scale, Rgb colour, Rgb rim) {
    Image small(TinyTextWidth(text) + 2, 7);
    DrawTinyText(small, 1, 1, text, 0xFFFFFF);
    for (int j = -1; j < small.h * scale + 1; ++j) {
        for (int i = -1; i < small.w * scale + 1; ++i) {
            const bool on = small.Get(i / scale, j / scale) == 0xFFFFFF && i >= 0 && j >= 0;
            bool near = false;
            for (int d = -2; d <= 2 && !near; ++d) {
                for (int e = -2; e <= 2 && !near; ++e) {
                    const int ii = i + d, jj = j + e;
                    near = ii >= 0 && jj >= 0 && small.Get(ii / scale, jj / scale) == 0xFFFFFF;
                }
            }
            if (on) {
                img.Set(x + i, y + j, Mix(colour, Scale(colour, 0.7), double(j % scale) / scale));
            } else if (near) {
                img.Set(x + i, y + j, rim);
            }
        }
    }
}

int BigTextWidth(const std::string& text, int scale) {
    return (TinyTextWidth(text) + 2) * scale;
}

Image PaintEmblem(int width, int height) {
    Image img(width, height);
    const double cx = width / 2.0, cy = height / 2.0, r = std::min(width, height) * 0.46;
    Render(img, [&](double x, double y) -> std::optional<Rgb> {
        const double dx = x - cx, dy = y - cy;
        const double d = std::hypot(dx, dy);
        // Wings either side of a ring with an anchor.
        const double wing = std::fabs(dx) - r * 0.55;
        if (wing > 0 && wing < r * 1.15 * (width / (2.0 * r)) * 0.7 && dy > -r * 0.35 + wing * 0.25 &&
            dy < r * 0.05 + wing * 0.05) {
            const int feather = int(wing / (r * 0.12));
            return feather % 2 ? Hex(0xD8B050) : Hex(0xB08830);
        }
        if (d < r * 0.62) {
            if (d > r * 0.52) return Hex(0xD8B050);
            const bool shank = std::fabs(dx) < r * 0.05 && dy > -r * 0.4 && dy < r * 0.38;
            const bool stock = std::fabs(dy + r * 0.28) < r * 0.05 && std::fabs(dx) < r * 0.22;
            const bool ring = std::fabs(std::hypot(dx, dy + r * 0.42) - r * 0.07) < r * 0.03;
            const double arc = std::hypot(dx, dy - r * 0.05);
            const bool fluke = std::fabs(arc - r * 0.32) < r * 0.045 && dy > r * 0.05;
            if (shank || stock || ring || fluke) return Hex(0xF0D880);
            return Hex(0x1A2A5A);
        }
        return std::nullopt;
    });
    return img;
}

Image PaintLogo(int width, int height, const std::string& title) {
    Image img(width, height);
    const int scale = std::max(2, width / (BigTextWidth(title, 1) + 4));
    const int tw = BigTextWidth(title, scale);
    DrawBigText(img, (width - tw) / 2, (height - 7 * scale) / 2, title, scale, Hex(0xF0D070), Hex(0x1A2030));
    return img;
}

Image PaintLevel(int level) {
    Image img(76, 93);
    for (int y = 0; y < 93; ++y) {
        for (int x = 0; x < 76; ++x)
            img.Set(x, y, Mix(Hex(0x1A2A5A), Hex(0x2A3E78), double(y) / 93));
    }
    // An anchor badge under one, two or three stars.
    Render(img, [&](double x, double y) -> std::optional<Rgb> {
        for (int i = 0; i < level; ++i) {
            const double sx = 38 + (i - (level - 1) / 2.0) * 20;
            std::vector<std::pair<double, double>> pts;
            for (int k = 0; k < 10; ++k) {
                const double a = -kPi / 2 + k * kPi / 5;
                const double rr = k % 2 ? 3.2 : 8;
                pts.emplace_back(sx + rr * std::cos(a), 18 + rr * std::sin(a));
            }
            if (InPolygon(x, y, pts)) return Hex(0xF0D070);
        }
        const double dx = x - 38, dy = y - 58;
        if (std::fabs(dx) < 2.2 && dy > -20 && dy < 18) return Hex(0xE0C060);
        if (std::fabs(dy + 14) < 2 && std::fabs(dx) < 10) return Hex(0xE0C060);
        if (std::fabs(std::hypot(dx, dy + 22) - 3.5) < 1.3) return Hex(0xE0C060);
        if (std::fabs(std::hypot(dx, dy) - 16) < 2.2 && dy > 2) return Hex(0xE0C060);
        return std::nullopt;
    });
    return img;
}

Scene ScenarioScene(const std::string& name, int width, int height) {
    std::uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ std::uint8_t(std::toupper(static_cast<unsigned char>(c)))) * 16777619u;
    Rng rng(h);
    Scene s;
    s.width = width;
    s.height = height;
    s.seed = h;
    static const Hour kHours[] = {Hour::Day, Hour::Dusk, Hour::Dawn, Hour::Night, Hour::Storm, Hour::Day};
    s.hour = kHours[rng.Int(0, 5)];
    s.ships = rng.Int(1, 6);
    s.aircraft = rng.Uniform() < 0.4 ? rng.Int(1, 5) : 0;
    s.coast = rng.Uniform() < 0.5;
    s.fire = rng.Uniform() < 0.3;
    s.horizon = rng.Uniform(0.42, 0.62);
    return s;
}

}  // namespace artgen
