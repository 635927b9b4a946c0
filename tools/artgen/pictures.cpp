/*
 * Paints the charts, plates, drawing and badges from arithmetic alone, with seeded noise for
 * texture. The painters share no state: a call makes a fresh Image and returns it, so the result
 * follows from the arguments. Two methods are used, and their order of steps works in opposite
 * ways. In the plain pixel loops one colour is built up in layers, so a later step covers an
 * earlier one; in the shaders given to Render the first colour returned wins, so the front shape
 * must be tested first. Lettering goes through DrawBigText, which draws over what is already
 * there.
 */
#include "pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "side_views.h"

namespace artgen {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

Image PaintChart(int width, int height, std::uint32_t seed, double darken, const ChartLayout& layout) {
    Image img(width, height);
    const double cx = width * layout.rose_x, cy = height * layout.rose_y,
                 rose = std::min(width, height) * layout.rose_size;
    const std::vector<ChartBand>& night = layout.night;
    for (int yi = 0; yi < height; ++yi) {
        // How far this row lies inside a dark band (0 outside, 1 well inside), eased over 8 rows.
        double dark = 0.0;
        for (const ChartBand& b : night) {
            // y1 is exclusive. The ramp is centred on the band's edge: with y0 = 100, row 96 gives
            // 0, row 100 gives 0.5 and row 104 gives 1, so the dark spills a few rows outside.
            // Texts should sit at least 4 rows inside a band to stand on the full night palette.
            const double inside = std::min(yi - b.y0, b.y1 - 1 - yi) / 8.0;
            // Taking the maximum lets bands touch or overlap without a lighter seam; with no bands
            // the row stays at 0.
            dark = std::max(dark, std::clamp(inside + 0.5, 0.0, 1.0));
        }
        for (int xi = 0; xi < width; ++xi) {
            const double x = xi + 0.5, y = yi + 0.5;
            // One lattice cell of this noise is 100 pixels, one of the land noise about 180,
            // whatever the picture's size, so a larger chart shows more sea rather than a
            // magnified one. The period of 1 << 20 cells keeps the pattern from repeating within a
            // picture.
            const double n = Fbm(x / 400.0 * 4, y / 400.0 * 4, seed, 4, 1 << 20);
            // A different seed keeps the coastlines from following the tint of the sea.
            const double land = Fbm(x / 400.0 * 2.2, y / 400.0 * 2.2, seed + 5, 5, 1 << 20);
            // Pale paper, so that the dark texts the screens print over the chart stay readable; the
            // night palette only where a screen puts light texts.
            const Rgb sea =
                Mix(Mix(Hex(0xB9CCD6), Hex(0xA6BCCA), n), Mix(Hex(0x1C3A5E), Hex(0x284C74), n), dark);
            Rgb c = sea;
            // The land noise is used as a height: above 0.6 is land, the strip from 0.585 to 0.6
            // is the coastline, and below that thin contours lie at 0.025, 0.075 and so on up to
            // 0.575. The coast must be tested before the contours, and its strip starts just above
            // the last of them.
            if (land > 0.6)
                c = Mix(Mix(Hex(0xD8CCA4), Hex(0xC6B68A), (land - 0.6) * 3),
                        Mix(Hex(0x5A6A4A), Hex(0x7A7A58), (land - 0.6) * 3), dark);
            else if (land > 0.585)
                c = Mix(Hex(0x8A7A58), Hex(0xC8C0A0), dark);
            else if (std::fabs(std::fmod(land, 0.05) - 0.025) < 0.0015)
                c = Mix(c, Mix(Hex(0x7E98AC), Hex(0x6A90B8), dark), 0.5);  // depth lines
            // Blending at 35% lets land and sea show through the grid; the rose comes later and
            // covers it.
            if (xi % 50 == 0 || yi % 50 == 0) c = Mix(c, Mix(Hex(0x8CA2B4), Hex(0x8AA8C8), dark), 0.35);
            const double r = std::hypot(x - cx, y - cy);
            if (std::fabs(r - rose) < 1.0 || std::fabs(r - rose * 0.8) < 0.7) c = Hex(0x9A7E50);
            const double a = std::atan2(y - cy, x - cx);
            // |cos 2a| peaks at 0, 90, 180 and 270 degrees, which makes the four points. The
            // eighth power keeps them slender: the star reaches 0.98 of the radius on an axis,
            // about 0.23 at 22.5 degrees and 0.18 at 45 degrees.
            const double point = std::fabs(std::cos(2 * a)) * (r < rose ? 1 : 0);
            // sin(4a) changes sign across the axis of a point, so one half of it is light and the
            // other dark, as on a printed rose.
            if (r < rose && r < rose * (0.18 + 0.8 * std::pow(point, 8)))
                c = Mix(Hex(0xB89A68), Hex(0x7A5E34), 0.5 + 0.5 * std::sin(4 * a));
            // Darkening comes last so that it dims paper, grid and rose alike; 0 leaves the
            // colours as they are and 1 gives black.
            img.Set(xi, yi, Scale(c, 1.0 - darken));
        }
    }
    return img;
}

Image PaintSteel(int width, int height, std::uint32_t seed, bool textAtTopLeft) {
    Image img(width, height);
    for (int yi = 0; yi < height; ++yi) {
        for (int xi = 0; xi < width; ++xi) {
            // The noise is stretched a hundred times further across than down, which turns it into
            // horizontal brush strokes.
            const double brushed = Fbm(xi / 300.0, yi / 3.0, seed, 3, 1 << 20);
            Rgb c = Mix(Hex(0x4A5666), Hex(0x62707E), brushed);
            const int ex = std::min(xi, width - 1 - xi), ey = std::min(yi, height - 1 - yi);
            // A bevel 3 pixels wide, lit from the top left. Where a light and a dark edge meet, at
            // the top right and bottom left, the light one wins.
            if (ex < 3 || ey < 3) c = (xi < 3 || yi < 3) ? Hex(0x8A98A8) : Hex(0x262E38);
            // Rivets every 24 pixels along the edges, where no text runs over them.
            for (int rx : {8, width - 9}) {
                if (textAtTopLeft && rx == 8) continue;
                // A rivet is a 5 x 5 square centred on rows 12, 36, 60 and so on; its shade runs
                // from light to dark in steps of a quarter.
                if (std::abs(xi - rx) <= 2 && yi % 24 >= 10 && yi % 24 <= 14)
                    c = Mix(Hex(0x9AA8B8), Hex(0x2A323C), (xi - rx + 2) / 4.0);
            }
            for (int ry : {8, height - 9}) {
                if (textAtTopLeft && ry == 8) continue;
                if (std::abs(yi - ry) <= 2 && xi % 24 >= 10 && xi % 24 <= 14)
                    c = Mix(Hex(0x9AA8B8), Hex(0x2A323C), (yi - ry + 2) / 4.0);
            }
            img.Set(xi, yi, c);
        }
    }
    return img;
}

Image PaintLabelPlate(int width, int height, std::uint32_t seed) {
    Image img(width, height);
    for (int yi = 0; yi < height; ++yi) {
        for (int xi = 0; xi < width; ++xi) {
            const double brushed = Fbm(xi / 300.0, yi / 3.0, seed, 3, 1 << 20);
            Rgb c = Mix(Hex(0xB4BCC4), Hex(0xCCD2D8), brushed);
            const int ex = std::min(xi, width - 1 - xi), ey = std::min(yi, height - 1 - yi);
            if (ex < 2 || ey < 2) c = (xi < 2 || yi < 2) ? Hex(0xE8ECF0) : Hex(0x6A7480);
            // The rivets cover the rows from height - 7 to height - 5, which keeps them clear of
            // the dark 2-pixel edge at the foot.
            const int ry = height - 6;
            if (std::abs(yi - ry) <= 1 && xi % 24 >= 10 && xi % 24 <= 13)
                c = Mix(Hex(0xE8ECF0), Hex(0x6A7480), (yi - ry + 1) / 2.0);
            img.Set(xi, yi, c);
        }
    }
    return img;
}

namespace {

// A run of stations along the keel where one kind of part stands, in ship lengths.
struct Run {
    // Both ends are inclusive, so a part seen at a single station gives u0 == u1, a run of length
    // zero.
    double u0, u1;
    double Mid() const { return (u0 + u1) / 2; }
};

// The runs of stations where `wanted` parts stand between deck height + lo and + hi.
std::vector<Run> RunsOf(const SideView& ship, double len, bool (*wanted)(ShipPart), double lo, double hi) {
    std::vector<Run> runs;
    bool in = false;
    // Stations are one drawn pixel apart, and heights below are tried in half-pixel steps until a
    // wanted part is found.
    for (int i = 0; i <= int(len); ++i) {
        const double u = i / len;
        bool here = false;
        for (double h = 0.0; h < 0.2 && !here; h += 0.5 / len) {
            const auto p = ShipPartAt(ship, u, h, 1.0 / len);
            here = p && wanted(*p) && h >= lo && h <= hi;
        }
        // The run must be opened before the next line extends it, since back() needs an element.
        // As u1 moves along with the scan, a run that lasts to the end of the ship needs no
        // closing step.
        if (here && !in) runs.push_back({u, u});
        if (here) runs.back().u1 = u;
        in = here;
    }
    return runs;
}

}  // namespace

Image PaintBlueprint(int width, int height, std::uint32_t seed) {
    Image img(width, height, ToColour(Hex(0x123264)));
    for (int yi = 0; yi < height; ++yi) {
        for (int xi = 0; xi < width; ++xi) {
            Rgb c = Mix(Hex(0x123264), Hex(0x1A3E74), Fbm(xi / 200.0, yi / 200.0, seed, 3, 1 << 20));
            if (xi % 20 == 0 || yi % 20 == 0) c = Mix(c, Hex(0x4A6AA0), 0.3);
            if (xi % 100 == 0 || yi % 100 == 0) c = Mix(c, Hex(0x6A8AC0), 0.35);
            img.Set(xi, yi, c);
        }
    }
    // A battleship drawn twice, side elevation over plan, every part at the same station along the
    // keel in both views; in the lower left, where the screen's list and panels leave the paper free,
    // the masts below the colour legend the technology screen prints at the middle of the paper.
    const SideView ship{ShipKind::Battleship, 3, 0};
    // The ship fills half the width with its bow to the right. Here `keel` is the picture row of
    // the plan's centre line, not the bottom of the hull in the elevation.
    const double len = width * 0.5, x0 = width * 0.03, waterline = height * 0.72, keel = height * 0.88;
    const double half_beam = len * 0.07;
    const Rgb ink = Hex(0xE0ECFF), faint = Hex(0x8AA8D8);
    auto part = [&](double u, double h) { return ShipPartAt(ship, u, h, 1.0 / len); };
    // The plan's pieces come from the elevation: turrets, superstructure and funnels where they stand.
    const std::vector<Run> turrets = RunsOf(
        ship, len, [](ShipPart p) { return p == ShipPart::Turret; }, 0.0, 0.06);
    const std::vector<Run> blocks = RunsOf(
        ship, len, [](ShipPart p) { return p == ShipPart::Super || p == ShipPart::Window; }, 0.0, 0.2);
    const std::vector<Run> funnels = RunsOf(
        ship, len, [](ShipPart p) { return p == ShipPart::Funnel || p == ShipPart::Cap; }, 0.0, 0.2);
    auto beam_at = [&](double u) {
        if (u < 0 || u > 1) return 0.0;
        // The bow narrows along a parabola: full beam at 0.62, three quarters at 0.81, nothing at
        // 1. The stern starts at 0.6 of the beam and reaches the full beam at 0.12.
        const double bow = u > 0.62 ? 1 - std::pow((u - 0.62) / 0.38, 2) : 1.0;
        const double stern = u < 0.12 ? 0.6 + 0.4 * u / 0.12 : 1.0;
        return half_beam * std::max(0.0, bow) * stern;
    };
    auto near_edge = [](double d) { return std::fabs(d) < 0.7; };
    Render(
        img, 0, int(height * 0.46), width, int(height * 0.54),
        [&](double x, double y) -> std::optional<Rgb> {
            const double u = (x - x0) / len;
            // Elevation: the outline of every part, where one part meets another or the air.
            const double h = (waterline - y) / len;
            if (h > -0.01 && h < 0.21) {
                const auto here = part(u, h);
                if (here) {
                    const double d = 1.0 / len;
                    // A sample is inked when a neighbour one pixel away is empty or another kind
                    // of part. Windows count as the same kind as whatever they touch, otherwise
                    // they would fill the superstructure with small boxes.
                    for (auto [du, dh] : {std::pair{d, 0.0}, {-d, 0.0}, {0.0, d}, {0.0, -d}}) {
                        const auto next = part(u + du, h + dh);
                        const bool same_kind = next && (*next == *here || (*next == ShipPart::Window) ||
                                                        (*here == ShipPart::Window));
                        if (!same_kind) return ink;
                    }
                }
            }
            if (std::fabs(y - waterline) < 0.5 && x > x0 - 20 && x < x0 + len + 20) return faint;
            // Plan: hull outline and centre line, then the pieces above the deck.
            const double dy = y - keel;
            const double b = beam_at(u);
            if (b > 0 && near_edge(std::fabs(dy) - b)) return ink;
            if (u >= -0.02 && u <= 1.02 && std::fabs(dy) < 0.4 && int(x) % 10 < 6) return faint;
            for (const Run& r : blocks) {
                const double hw = 0.55 * beam_at(r.Mid()), du = (r.u1 - r.u0) * len / 2;
                const double ax = std::fabs(x - (x0 + r.Mid() * len)), ay = std::fabs(dy);
                if ((near_edge(ax - du) && ay <= hw) || (near_edge(ay - hw) && ax <= du)) return ink;
            }
            for (const Run& r : funnels) {
                // The extra half pixel keeps the radius above zero for a run of a single station,
                // which would otherwise divide by zero below.
                const double ru = (r.u1 - r.u0) * len / 2 + 0.5, rv = 0.28 * beam_at(r.Mid());
                const double e = std::hypot((x - (x0 + r.Mid() * len)) / ru, dy / rv);
                // e is measured in radii, so the line width of 0.7 pixels is divided by the
                // smaller radius to match.
                if (std::fabs(e - 1.0) < 0.7 / std::min(ru, rv)) return ink;
            }
            for (const Run& r : turrets) {
                const double cx = x0 + r.Mid() * len, rad = (r.u1 - r.u0) * len / 2 + 0.5;
                const double dist = std::hypot(x - cx, dy);
                if (near_edge(dist - rad)) return ink;
                // Leaves the inside of the turret blank; the barrels begin at its rim and reach
                // 0.055 of the ship's length beyond it.
                if (dist < rad - 1.0) continue;
                // Three barrels towards the nearer end of the ship.
                const double dir = r.Mid() > 0.5 ? 1.0 : -1.0, reach = (x - cx) * dir;
                if (reach > rad - 1 && reach < rad + len * 0.055)
                    for (double off : {-0.35, 0.0, 0.35})
                        if (std::fabs(dy - off * rad) < 0.6) return ink;
            }
            // Stations every tenth of the length, running through both views.
            if (u >= 0 && u <= 1 && std::fabs(std::fmod(u * 10 + 0.05, 1.0) - 0.05) * len / 10 < 0.4 &&
                int(y) % 6 < 3)
                return faint;
            // Points that no line claims stay uncovered, so the paper and its grid show through.
            return std::nullopt;
        },
        2);
    DrawBigText(img, int(x0), int(height * 0.94), "BATTLESHIP  PLAN AND ELEVATION", 2, ink, Hex(0x123264));
    return img;
}

void DrawBigText(Image& img, int x, int y, const std::string& text, int scale, Rgb colour, Rgb rim) {
    // One blank font pixel on each side of the 5 rows of letters. The scratch picture is filled
    // with the key colour, so white marks the letters and nothing else.
    Image small(TinyTextWidth(text) + 2, 7);
    DrawTinyText(small, 1, 1, text, 0xFFFFFF);
    // The loops run one pixel past the enlarged picture because the rim is 2 pixels wide: at scale
    // 1 the letters start at column 1 and their rim at column -1.
    for (int j = -1; j < small.h * scale + 1; ++j) {
        for (int i = -1; i < small.w * scale + 1; ++i) {
            // The sign is checked as well because integer division rounds towards zero: at scale
            // 2, -1 / 2 would read column 0.
            const bool on = small.Get(i / scale, j / scale) == 0xFFFFFF && i >= 0 && j >= 0;
            bool near = false;
            for (int d = -2; d <= 2 && !near; ++d) {
                for (int e = -2; e <= 2 && !near; ++e) {
                    const int ii = i + d, jj = j + e;
                    near = ii >= 0 && jj >= 0 && small.Get(ii / scale, jj / scale) == 0xFFFFFF;
                }
            }
            if (on) {
                // Shades each enlarged font pixel from top to bottom; at scale 4 its rows have
                // 100, 92.5, 85 and 77.5% of the colour.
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
        // r cancels out of the length limit, which is about 0.4 of the picture's width. The wing
        // is 0.4 r deep at its root and loses 0.2 pixels per pixel outwards, so it would close to
        // a point at 2 r. Being tested before the ring, the wings lie in front of its sides.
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
    // The largest whole scale that leaves a small margin, but at least 2. A title too long for
    // that gets a negative left edge, and Set drops what falls outside, so both ends are cut
    // evenly.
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
            // Centres the row of stars on column 38: one star stands at 38, two at 28 and 48,
            // three at 18, 38 and 58.
            const double sx = 38 + (i - (level - 1) / 2.0) * 20;
            std::vector<std::pair<double, double>> pts;
            for (int k = 0; k < 10; ++k) {
                // Starts at -90 degrees, which is up because y grows downwards, so a tip points to
                // the top; outer and inner corners alternate every 36 degrees.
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

}  // namespace artgen
