/*
 * Draws the game's small pictures (unit emblems, flags, silhouettes, damage marks, icons, medals,
 * sleeve rings and a tile) purely from arithmetic. Each public function builds a new Image and
 * returns it, and no state is kept between calls, so they can run in any order. The detailed ones
 * hand Render a function that answers for one point (x, y) with a colour, or with nothing where
 * the shape is absent. Inside those functions the first test that matches wins, so the order of
 * the tests is the layering: what is tested earlier lies on top. Y grows downwards throughout.
 */
#include "icons.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace artgen {

namespace {
constexpr double kPi = std::numbers::pi;

// Builds a five-pointed star of ten corners, 36 degrees apart, that alternate between radius r and
// 0.4 r. The first corner is at -90 degrees, which is straight up here: for r = 10 around (0, 0)
// it is (0, -10), and the next is about (2.4, -3.2). The centre and the point must be in units
// that are equal in both directions, or the star comes out stretched.
bool InStar(double x, double y, double cx, double cy, double r) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double rr = i % 2 ? r * 0.4 : r;
        pts.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    return InPolygon(x, y, pts);
}

// The shield in the fly of the red ensign: a pointed shield, its upper part quartered with the arms
// of England, Scotland, Ireland and France, below them a sprig of three maple leaves on white.
std::optional<Rgb> CanadianShield(double u, double v) {
    const double cx = 0.75, top = 0.24, bottom = 0.8, half = 0.1;
    const double x = (u - cx) / half;             // -1..1 across the shield
    const double k = (v - top) / (bottom - top);  // 0 at the top .. 1 at the point
    if (k < 0 || k > 1) return std::nullopt;
    // The sides are straight down to k = 0.55 and then close along a quarter ellipse to the point.
    // At k = 0.775 the half width is sqrt(1 - 0.25), about 0.87, and at k = 1 it is 0. The max
    // keeps rounding from handing sqrt a negative number.
    const double width = k < 0.55 ? 1.0 : std::sqrt(std::max(0.0, 1.0 - std::pow((k - 0.55) / 0.45, 2)));
    if (std::fabs(x) > width) return std::nullopt;
    const Rgb gold = Hex(0xE8C040), red = Hex(0xC8102E), blue = Hex(0x1E3A8A), white = Hex(0xF4F4F0);
    // Near the point the half width falls below 0.12, so the rim fills the tip completely.
    if (std::fabs(x) > width - 0.12 || k < 0.04) return Hex(0x8A7020);  // the rim
    if (k < 0.62) {
        const bool left = x < 0, upper = k < 0.33;
        // Only the upper half differs from left to right; the lower half is blue on both sides.
        // The charge is red on the gold field and gold elsewhere, so it never has the colour of
        // its own field.
        const Rgb field = upper ? (left ? red : gold) : blue;
        const Rgb charge = upper && !left ? red : gold;
        // The charges: lions, a harp, lilies, as small marks of the charge's colour.
        const double fx = std::fmod(std::fabs(x) * 2.0, 1.0), fy = std::fmod(k / 0.31 * 3.0, 1.0);
        // The two fmod values repeat a cell twice across each half and about every 0.103 of k, and
        // the middle of each cell is the mark. The colour change at k = 0.33 falls in the gap
        // between the third row of marks and the fourth, which starts near 0.336, so no mark is
        // cut in two.
        if (fx > 0.3 && fx < 0.7 && fy > 0.25 && fy < 0.75) return charge;
        return field;
    }
    // Three maple leaves on one stem.
    for (int i = -1; i <= 1; ++i) {
        // The factor 6 brings k to roughly the scale of x, so that the leaves are nearly round.
        // The leaves sit at k = 0.74, except the middle one, which the 0.03 lifts to 0.71.
        const double lx = x - i * 0.38, ly = (k - 0.74 + (i == 0 ? 0.03 : 0.0)) * 6.0;
        if (std::hypot(lx, ly) < 0.22) return Hex(0x2E8A3A);
    }
    if (std::fabs(x) < 0.05 && k > 0.74 && k < 0.92) return Hex(0x2E8A3A);
    return white;
}

// The union flag in a w x h box (u, v in 0..1 of the box).
Rgb UnionFlag(double u, double v, double aspect) {
    const Rgb blue = Hex(0x1E2E6E), red = Hex(0xC8102E), white = Hex(0xFFFFFF);
    const double x = u * aspect, y = v;  // keep the diagonals at 45 degrees
    // Dividing by aspect turns both distances back into fractions of the width: d1 equals |u - v|
    // and d2 equals |u - (1 - v)|. Each is zero along a line from corner to corner, whatever the
    // shape of the box.
    const double d1 = std::fabs(x - y * aspect) / aspect, d2 = std::fabs(x - (1 - y) * aspect) / aspect;
    const double cx = std::fabs(u - 0.5), cy = std::fabs(v - 0.5);
    // The upright cross is tested before the diagonals and so covers them. The limits on cx are
    // divided by aspect to give the upright arm a width fixed relative to the flag's height: with
    // aspect 2 its white part reaches 0.077 of the width to each side, which is 0.154 of the
    // height.
    if (cx < 0.07 * 1.0 / aspect * 2.2 || cy < 0.1) {
        if (cx < 0.04 * 2.2 / aspect || cy < 0.06) return red;
        return white;
    }
    if (d1 < 0.09 || d2 < 0.09) return d1 < 0.035 || d2 < 0.035 ? red : white;
    return blue;
}

// Gives the colour of one point of a nation's flag, with u and v running from 0 to 1 across and
// down. It answers with a colour for every point, and a nation number outside 1 to 7 gets the
// default flag. Aspect is width over height; multiplying u by it measures both directions in flag
// heights, which keeps discs and stars from being stretched.
Rgb FlagAt(int nation, double u, double v, double aspect) {
    const Rgb white = Hex(0xFFFFFF), red = Hex(0xC8102E), blue = Hex(0x1E2E6E), black = Hex(0x141414);
    switch (nation) {
        case 1: {  // stripes and a field of stars
            if (u < 0.42 && v < 0.54) {
                const int sx = int(u / 0.42 * 6), sy = int(v / 0.54 * 5);
                // The canton is cut into 6 by 5 cells; sx and sy are the cell, fx and fy the place
                // within it. A dot of radius 0.22 around (0.5, 0.5) stands for the star.
                const double fx = u / 0.42 * 6 - sx, fy = v / 0.54 * 5 - sy;
                if (std::hypot((fx - 0.5) * 0.8, fy - 0.5) < 0.22) return white;
                (void)sx;
                (void)sy;
                return Hex(0x2A3A80);
            }
            // Thirteen stripes, with the even ones red, so the first and the last are both red.
            // The canton's lower edge at 0.54 lies almost exactly under the seventh stripe (7/13
            // is 0.538).
            return int(v * 13) % 2 == 0 ? red : white;
        }
        case 2: {  // a war ensign: black cross edged white on white, a tricolour canton
            const double cx = std::fabs(u - 0.36), cy = std::fabs(v - 0.5);
            // The canton comes before the cross so that its white border also covers the edge of
            // the upright arm, which begins at u = 0.275, inside the canton's 0.28.
            if (u < 0.28 && v < 0.36) {
                if (u < 0.26 && v < 0.34) return v < 0.113 ? black : (v < 0.226 ? white : red);
                return white;
            }
            if (cx < 0.06 || cy < 0.09) return black;
            // The edging is a light grey, because pure white would vanish against the white field.
            if (cx < 0.085 || cy < 0.125) return Hex(0xD8D8D8);
            return white;
        }
        case 3:
            return UnionFlag(u, v, aspect);
        case 4: {  // rays of the sun off centre
            const double dx = (u - 0.42) * aspect, dy = v - 0.5;
            if (std::hypot(dx, dy) < 0.26) return red;
            // atan2 gives -pi to pi, and fmod keeps the sign of its argument, so a full turn is
            // added first to keep the angle positive. A period of pi / 8, half of it red, makes
            // sixteen red rays.
            const double a = std::atan2(dy, dx);
            return std::fmod(a + 2 * kPi, kPi / 8) < kPi / 16 ? red : white;
        }
        case 5:
        case 6:
        case 7: {
            // The canton is the top left quarter. Doubling u and v stretches it to the full 0 to 1
            // range, and a quarter has the same aspect as the whole flag, so aspect passes through
            // unchanged.
            if (u < 0.5 && v < 0.5) return UnionFlag(u * 2, v * 2, aspect);
            const Rgb field = nation == 5 ? red : blue;
            if (nation == 5) {
                if (auto shield = CanadianShield(u, v)) return *shield;
                return field;
            }
            const Rgb star = nation == 6 ? white : red;
            const double stars[5][2] = {{0.75, 0.2}, {0.62, 0.5}, {0.87, 0.42}, {0.75, 0.8}, {0.8, 0.6}};
            // The fifth star of the table belongs to nation 6 only; nation 7 uses the first four.
            for (int i = 0; i < (nation == 6 ? 5 : 4); ++i) {
                if (InStar(u * aspect, v, stars[i][0] * aspect, stars[i][1], 0.085)) {
                    // For nation 7 a point inside the star of radius 0.085 but outside the one of
                    // 0.06 is the white border around the red star.
                    if (nation == 7 && !InStar(u * aspect, v, stars[i][0] * aspect, stars[i][1], 0.06))
                        return white;
                    return star;
                }
            }
            if (nation == 6 && InStar(u * aspect, v, 0.25 * aspect, 0.76, 0.13)) return white;
            return field;
        }
        default: {  // green, white, red with a red shield and white cross
            // The shield is tested before the three upright bands, so it lies over the white one.
            // Its blue border is what remains between the outer box and the slightly smaller inner
            // one.
            if (std::fabs(u - 0.5) < 0.075 && std::fabs(v - 0.48) < 0.16) {
                if (std::fabs(u - 0.5) < 0.06 && std::fabs(v - 0.48) < 0.14) {
                    if (std::fabs(u - 0.5) < 0.017 || std::fabs(v - 0.46) < 0.025) return white;
                    return red;
                }
                return Hex(0x2A4AA0);
            }
            return u < 1.0 / 3 ? Hex(0x108C46) : (u < 2.0 / 3 ? white : Hex(0xCE2B37));
        }
    }
}

}  // namespace

// Makes a 14 by 10 plate with a one-pixel rim and the unit's code in the middle. Colour keeps red
// in its lowest byte, while Hex takes red first, so 0x7A2A1A here is a dark blue and 0x1A1AA8 a
// red. Any look other than Normal and Acted gets the red plate.
Image EmblemPicture(const std::string& code, EmblemLook look) {
    const Colour plate =
        look == EmblemLook::Normal ? 0x7A2A1A : (look == EmblemLook::Acted ? 0x606060 : 0x1A1AA8);
    const Colour rim =
        look == EmblemLook::Normal ? 0xC89A4A : (look == EmblemLook::Acted ? 0x909090 : 0x5A5AE0);
    const Colour text = look == EmblemLook::Acted ? 0xB8B8B8 : 0xFFFFFF;
    Image t(14, 10, plate);
    for (int x = 0; x < 14; ++x)
        t.Set(x, 0, rim), t.Set(x, 9, rim);
    for (int y = 0; y < 10; ++y)
        t.Set(0, y, rim), t.Set(13, y, rim);
    // An empty code leaves a bare plate. The text is centred by integer division, so an odd spare
    // pixel goes to the right.
    if (!code.empty()) DrawTinyText(t, (14 - TinyTextWidth(code)) / 2, 3, code, text);
    return t;
}

Image FlagPicture(int nation, int width, int height) {
    Image t(width, height);
    const double aspect = double(width) / height;
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        return FlagAt(nation, x / width, y / height, aspect);
    });
    // The bottom row and the right column are darkened as a shadow. This reads the pixels back, so
    // it has to come after Render; the corner they share is darkened twice, to about 0.49.
    for (int x = 0; x < width; ++x)
        t.Set(x, height - 1, Scale(FromColour(t.Get(x, height - 1)), 0.7));
    for (int y = 0; y < height; ++y)
        t.Set(width - 1, y, Scale(FromColour(t.Get(width - 1, y)), 0.7));
    return t;
}

namespace {

// Chooses the drawing branch in SilhouettePicture. Plane, Gun and Radar have branches of their
// own; any other kind counts as a ship and gets a hull and water.
enum class Side3 {
    Carrier,
    Battleship,
    Cruiser,
    Destroyer,
    Escort,
    Boat,
    Submarine,
    Merchant,
    Auxiliary,
    Plane,
    Gun,
    Radar
};

// The recipe for one silhouette. The size scales the main measures, and the variant picks details
// such as the place of a carrier's island, extra funnels and turrets, or the number of engines. A
// negative variant means that nothing is drawn.
struct Silhouette {
    Side3 kind;
    double size;  // 0..1 of the largest of its kind
    int variant;
};

// Maps a unit type index to its recipe. An index without a case, such as 38, gets variant -1 and
// so ends as a blank picture instead of an error.
Silhouette SilhouetteOf(int index) {
    switch (index) {
        case 0:
            return {Side3::Carrier, 1.0, 0};
        case 1:
            return {Side3::Carrier, 0.92, 1};
        case 2:
            return {Side3::Carrier, 0.8, 2};
        case 3:
            return {Side3::Submarine, 0.9, 1};
        case 4:
            return {Side3::Submarine, 0.8, 0};
        case 5:
            return {Side3::Submarine, 0.65, 0};
        case 6:
            return {Side3::Cruiser, 0.95, 0};
        case 7:
            return {Side3::Cruiser, 0.88, 1};
        case 8:
            return {Side3::Cruiser, 0.8, 2};
        case 9:
            return {Side3::Destroyer, 0.95, 0};
        case 10:
            return {Side3::Destroyer, 0.88, 1};
        case 11:
            return {Side3::Destroyer, 0.8, 2};
        case 12:
            return {Side3::Plane, 0.7, 0};
        case 13:
            return {Side3::Plane, 0.8, 1};
        case 14:
            return {Side3::Plane, 0.9, 2};
        case 15:
            return {Side3::Escort, 0.9, 0};
        case 16:
            return {Side3::Escort, 0.8, 1};
        case 17:
            return {Side3::Boat, 0.8, 0};
        case 18:
            return {Side3::Battleship, 1.0, 0};
        case 19:
            return {Side3::Battleship, 0.93, 1};
        case 20:
            return {Side3::Battleship, 0.97, 2};
        case 21:
            return {Side3::Merchant, 1.0, 0};
        case 22:
            return {Side3::Merchant, 0.88, 1};
        case 23:
            return {Side3::Merchant, 0.75, 2};
        case 24:
            return {Side3::Gun, 1.0, 0};
        case 25:
            return {Side3::Gun, 0.85, 1};
        case 26:
            return {Side3::Gun, 0.7, 2};
        case 27:
            return {Side3::Carrier, 0.7, 3};
        case 28:
            return {Side3::Cruiser, 0.75, 3};
        case 29:
            return {Side3::Plane, 1.0, 3};
        case 30:
            return {Side3::Destroyer, 1.0, 3};
        case 31:
            return {Side3::Plane, 0.95, 4};
        case 32:
            return {Side3::Plane, 1.0, 5};
        case 33:
            return {Side3::Carrier, 1.0, 4};
        case 34:
            return {Side3::Submarine, 1.0, 2};
        case 35:
            return {Side3::Cruiser, 1.0, 4};
        case 36:
            return {Side3::Plane, 0.75, 6};
        case 37:
            return {Side3::Battleship, 1.0, 3};
        case 39:
            return {Side3::Radar, 0.7, 0};
        case 40:
            return {Side3::Radar, 0.8, 1};
        case 41:
            return {Side3::Radar, 1.0, 2};
        default:
            return {Side3::Destroyer, 0.0, -1};
    }
}

}  // namespace

// Draws a side view, facing right, on a 120 by 33 silver ground. All shapes are centred on x = 60,
// and kinds without a recipe return the plain ground.
Image SilhouettePicture(int index) {
    const Silhouette s = SilhouetteOf(index);
    const Rgb silver = Hex(0xC0C0C0), dark = Hex(0x3C4048), mid = Hex(0x5A606A), sea = Hex(0x8A9EB0);
    Image t(120, 33, ToColour(silver));
    if (s.variant < 0) return t;
    const bool ship = s.kind != Side3::Plane && s.kind != Side3::Gun && s.kind != Side3::Radar;
    const double water = 27.0;
    // Even size 0 would keep 55 percent of the full length. Size 1 gives 104 pixels, from x = 8 to
    // 112, and size 0.7 about 90.
    const double len = 104.0 * (0.55 + 0.45 * s.size);
    const double x0 = 60.0 - len / 2, x1 = 60.0 + len / 2;
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        // The water is tested before the limits of the hull, so it runs across the whole picture.
        // Its stripes repeat every 9 pixels and shift 3 pixels to the left with each row down,
        // which makes them slant.
        if (ship && y > water + 0.5)
            return std::fabs(std::fmod(x + (y - water) * 3, 9.0)) < 4 ? sea : Mix(sea, silver, 0.4);
        // The place along the ship, 0 at the stern and 1 at the bow. Positions of the parts are
        // given in this measure so that they move with the ship's length.
        const double t01 = (x - x0) / len;
        if (ship) {
            if (t01 < 0 || t01 > 1) return std::nullopt;
            // Hull: a sheer line rising to the bow, a raked stem.
            double deck = water - (s.kind == Side3::Submarine ? 3.0 : 5.0 + 2.0 * s.size);
            // Over the last 40 percent the deck rises along a parabola, by 3 pixels at the bow.
            // For size 1 it goes from y = 20 to y = 17. Since deck depends on x, the parts placed
            // relative to it follow this rise; submarines keep a flat deck.
            if (s.kind != Side3::Submarine) deck -= 3.0 * std::pow(std::max(0.0, t01 - 0.6) / 0.4, 2);
            const double stem = x1 - (water - y) * 0.6;
            if (y >= deck && y <= water && x <= stem) return dark;
            // The helpers block, pole and turret take places as fractions of the length but
            // heights in pixels, and all of them stop at the deck.
            auto block = [&](double a, double b, double top) {
                return t01 >= a && t01 <= b && y >= top && y < deck;
            };
            auto pole = [&](double at, double top) {
                // Multiplying by len turns the distance back into pixels, so a mast stays about
                // 1.4 pixels thick on a ship of any length.
                return std::fabs(t01 - at) * len < 0.7 && y >= top && y < deck;
            };
            auto turret = [&](double at, double dir) {
                const double cx = x0 + at * len;
                if (std::fabs(x - cx) < 4.0 && y >= deck - 3.5 && y < deck) return true;
                // The barrel is one pixel high and ends 10 pixels from the turret's centre. With
                // dir 1 it points to the bow, with -1 to the stern.
                return y > deck - 3.0 && y < deck - 2.0 && (x - cx) * dir > 0 && (x - cx) * dir < 10.0;
            };
            switch (s.kind) {
                case Side3::Carrier: {
                    // The flight deck lies on the hull and is tested before the island, so the
                    // island shows only above it.
                    if (y >= deck - 3.0 && y < deck && t01 > 0.02 && t01 < 0.97) return mid;
                    // The island moves forward with the variant modulo 3, so variant 4 has it at
                    // 0.61 like variant 1, and variant 3 at 0.55 like variant 0.
                    const double isl = 0.55 + 0.06 * (s.variant % 3);
                    if (block(isl, isl + 0.12, deck - 12.0)) return dark;
                    if (pole(isl + 0.06, deck - 17.0)) return dark;
                    return std::nullopt;
                }
                case Side3::Battleship:
                case Side3::Cruiser: {
                    const bool bb = s.kind == Side3::Battleship;
                    // The wide bridge block comes first, so the dark tower inside it appears only
                    // above the block's top.
                    if (block(0.42, 0.6, deck - (bb ? 10.0 : 8.0))) return mid;
                    if (block(0.5, 0.56, deck - (bb ? 16.0 : 13.0))) return dark;
                    if (block(0.36, 0.42, deck - 9.0)) return dark;  // funnel
                    // Odd variants get a second funnel and variants from 2 up a fourth turret, so
                    // variant 3 has both.
                    if (s.variant % 2 == 1 && block(0.28, 0.33, deck - 8.0)) return dark;
                    if (pole(0.53, deck - (bb ? 21.0 : 18.0))) return dark;
                    if (turret(0.78, 1) || turret(0.68, 1) || turret(0.18, -1)) return dark;
                    if (s.variant >= 2 && turret(0.27, -1)) return dark;
                    return std::nullopt;
                }
                case Side3::Destroyer:
                case Side3::Escort:
                case Side3::Boat: {
                    if (block(0.55, 0.7, deck - 6.0)) return mid;
                    if (block(0.42, 0.5, deck - 7.0)) return dark;
                    if (s.kind == Side3::Destroyer && block(0.32, 0.39, deck - 7.0)) return dark;
                    if (pole(0.6, deck - 13.0)) return dark;
                    // Of the three small kinds, only destroyers have a second funnel, and boats
                    // carry no turrets.
                    if (s.kind != Side3::Boat && (turret(0.82, 1) || turret(0.16, -1))) return dark;
                    return std::nullopt;
                }
                case Side3::Submarine:
                    if (block(0.45, 0.58, deck - 6.0)) return dark;
                    if (pole(0.52, deck - 10.0)) return dark;
                    return std::nullopt;
                case Side3::Merchant:
                case Side3::Auxiliary:
                    if (block(0.2, 0.34, deck - 8.0)) return mid;
                    if (block(0.24, 0.3, deck - 13.0)) return dark;
                    if (pole(0.62, deck - 14.0) || pole(0.82, deck - 12.0)) return dark;
                    if (block(0.58, 0.66, deck - 3.0) || block(0.78, 0.86, deck - 3.0)) return mid;
                    return std::nullopt;
                default:
                    return std::nullopt;
            }
        }
        if (s.kind == Side3::Plane) {
            // Side view, nose to the right: fuselage, canopy, fin, tailplane, wing and engines.
            const double span = 100.0 * (0.6 + 0.4 * s.size);
            // The plane has its own length, span, which is 100 pixels at size 1. The canopy's
            // limit and the engines are still measured with len.
            const double nose = 60 + span / 2, tail = 60 - span / 2;
            const double tt = (x - tail) / span;
            const double body = 3.2 + 1.2 * s.size;
            if (tt >= 0 && tt <= 1) {
                // The body is at 0.35 of its thickness at the tail, swells to the full value at
                // the middle, and closes in a round nose over the last 15 percent. At a quarter of
                // the length it has 0.675 of it, about 3 pixels for size 1.
                const double half = body * (tt > 0.85 ? std::sqrt((1 - tt) / 0.15)
                                                      : (tt < 0.5 ? 0.35 + 0.65 * tt / 0.5 : 1.0));
                // Behind the middle the axis bends upwards, from y = 18 to y = 16.5 at the tail.
                const double axis = 18 - (tt < 0.5 ? (0.5 - tt) * 3.0 : 0.0);
                if (std::fabs(y - axis) < half) return dark;
                // The body has already been answered for above, so what is left of this box is the
                // part that stands out over the back.
                if (tt > 0.62 && tt < 0.74 && y < axis && y > axis - half - 2.2 &&
                    std::fabs(tt - 0.68) * len < 4.5)
                    return Hex(0x8AA0B8);
            }
            // The fin's upper edge slopes from y = 5 at the tail end down to y = 14 at its front.
            if (tt >= 0 && tt < 0.13 && y < 16 && y > 16 - 10 * (0.13 - tt) / 0.13 * 0.9 - 2)
                return dark;                                                    // fin
            if (tt >= 0 && tt < 0.12 && std::fabs(y - 16.5) < 0.9) return mid;  // tailplane
            if (tt > 0.45 && tt < 0.62 && std::fabs(y - 20) < 1.3) return mid;  // wing
            // Variant 0 has no engines on the wing and gets a single propeller at the nose
            // instead. Variants 1 and 2 show one engine, and higher ones two, the second 0.09 of
            // len further aft, each with its propeller 6 pixels ahead.
            const int engines = s.variant >= 3 ? 2 : (s.variant >= 1 ? 1 : 0);
            for (int e = 0; e < engines; ++e) {
                if (InEllipse(x, y, 60 + len * (0.1 - e * 0.09), 21.0, 5.5, 2.2)) return dark;
                if (std::fabs(x - (60 + len * (0.1 - e * 0.09) + 6)) < 0.7 && std::fabs(y - 21) < 5)
                    return mid;
            }
            if (engines == 0 && std::fabs(x - nose - 0.5) < 0.7 && std::fabs(y - 18) < 6.5) return mid;
            return std::nullopt;
        }
        if (s.kind == Side3::Gun) {
            if (y > 24 && y < 31 && std::fabs(x - 60) < 30 * s.size + 6) return mid;  // emplacement
            if (InEllipse(x, y, 60, 22, 12 * s.size + 3, 6 * s.size + 2) && y < 24) return dark;
            // The barrel grows longer, steeper and thicker with size: at size 1 it runs from (62,
            // 20) to (106, 8).
            if (SegmentDistance(x, y, 62, 20, 62 + 44 * s.size, 12 - 4 * s.size) < 1.3 + s.size) return dark;
            return std::nullopt;
        }
        // Radar: a lattice tower and its antenna.
        if (y > 28 && std::fabs(x - 60) < 16) return mid;
        // A larger size means a smaller y and so a taller tower: size 1 has its top at y = 4, size
        // 0.7 at 11.2.
        const double top = 28 - 24 * s.size;
        if (y > top && y <= 28) {
            const double half = 2 + (28 - y) * 0.0 + (y - top) * 0.25;
            // Two legs that spread by a quarter pixel per row downwards, joined by a rung on every
            // fourth row.
            if (std::fabs(std::fabs(x - 60) - half) < 0.8 || (int(y) % 4 == 0 && std::fabs(x - 60) < half))
                return dark;
        }
        // The antenna's half width is 8, 16 or 24 pixels for variants 0, 1 and 2.
        if (std::fabs(y - top) < 2.2 && std::fabs(x - 60) < 8 + 8 * s.variant) return dark;
        return std::nullopt;
    });
    return t;
}

// Draws a 17 by 17 mark for one cause of damage. Any index other than 0, 1 and 2 gives the shore
// gun. Where the ink and the fire colour overlap, the ink wins because it is tested first.
Image DamageMark(int index) {
    Image t(17, 17, 0x202830);
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        const Rgb ink = Hex(0xF0D060), fire = Hex(0xF04020);
        switch (index) {
            case 0:  // an aircraft diving
                if (SegmentDistance(x, y, 3, 3, 13, 13) < 1.3) return ink;
                if (SegmentDistance(x, y, 4, 11, 11, 4) < 1.0) return ink;
                if (std::hypot(x - 13.5, y - 13.5) < 2.5) return fire;
                return std::nullopt;
            case 1:  // a shell
                if (SegmentDistance(x, y, 4, 13, 11, 6) < 2.2) return ink;
                if (std::hypot(x - 12, y - 5) < 2.2) return fire;
                return std::nullopt;
            case 2:  // a torpedo and its track
                if (SegmentDistance(x, y, 3, 9, 12, 9) < 1.6) return ink;
                if (std::hypot(x - 13, y - 9) < 1.6) return fire;
                // The track is dashed: columns divisible by 3 are left out, which gives two pixels
                // on and one off.
                if (std::fabs(y - 12.5) < 0.6 && int(x) % 3 != 0 && x < 10) return Hex(0x90B0D0);
                return std::nullopt;
            default:  // a shore gun
                if (y > 11 && y < 15 && x > 2 && x < 15) return Hex(0x9A9A8A);
                if (InEllipse(x, y, 8, 11, 4, 3) && y < 11.5) return ink;
                if (SegmentDistance(x, y, 9, 9, 15, 4) < 1.0) return ink;
                if (std::hypot(x - 15, y - 3) < 1.5) return fire;
                return std::nullopt;
        }
    });
    return t;
}

// Draws a 13 by 15 icon on grey for one kind of technology. A kind outside 1 to 4 gets the cross
// hairs.
Image TechKindIcon(int kind) {
    Image t(13, 15, 0x808080);
    const Rgb ink = kind == 2 ? Hex(0xF06020) : Hex(0xF0F0F0);
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        switch (kind) {
            case 1: {  // armour: a shield
                // The sides are straight down to y = 8 and then close evenly to a point at y = 14;
                // at y = 11 the half width is 2.5. The blue inside starts 1.3 pixels in, so the
                // tip is all ink.
                const double half = y < 8 ? 5.0 : 5.0 * (1.0 - (y - 8) / 6.0);
                if (y > 1.5 && y < 14 && std::fabs(x - 6.5) < half) {
                    return std::fabs(x - 6.5) < half - 1.3 && y > 2.8 ? Hex(0x4A70B8) : ink;
                }
                return std::nullopt;
            }
            case 2:  // fire: a burst
                if (InStar(x, y, 6.5, 7.5, 5.8)) return InStar(x, y, 6.5, 7.5, 3.0) ? Hex(0xFFE060) : ink;
                return std::nullopt;
            case 3:  // speed: two chevrons
                for (double off : {2.5, 7.0}) {
                    // Each chevron has its tip at x = off on the middle row and opens to the
                    // right, 0.8 pixels per row. For off = 2.5 the stroke's centre is at x = 4.5
                    // when y is 2.5 away from the middle.
                    if (std::fabs(std::fabs(y - 7.5) * 0.8 - (x - off) + 0.0) < 1.2 && x > off - 0.5 &&
                        x < off + 5)
                        return ink;
                }
                return std::nullopt;
            case 4: {  // radar: a dish with waves
                const double r = std::hypot(x - 3, y - 12);
                if (r < 2.2) return ink;
                for (double ring : {5.5, 8.5}) {
                    // Both waves are circles around the dish's centre, cut down to the quarter
                    // above and to the right of it.
                    if (std::fabs(r - ring) < 0.8 && x > 3 && y < 12) return ink;
                }
                return std::nullopt;
            }
            default: {  // range: cross hairs
                const double r = std::hypot(x - 6.5, y - 7.5);
                if (std::fabs(r - 4.5) < 0.8) return ink;
                if ((std::fabs(x - 6.5) < 0.6 && std::fabs(y - 7.5) < 6.5) ||
                    (std::fabs(y - 7.5) < 0.6 && std::fabs(x - 6.5) < 6))
                    return ink;
                return std::nullopt;
            }
        }
    });
    return t;
}

// Draws a 70 by 100 medal on a ribbon. The grade sets the metal and the shape: a gold star, a
// silver cross or a bronze disc. The set changes the ribbon's main colour, the centre and the
// outline of the cross.
Image MedalPicture(int index) {
    // 0..2 major victory, victory, minor victory; 3..5 the same for the second set of nations.
    const int grade = index % 3;
    const bool second = index >= 3;
    const Rgb metal = grade == 0 ? Hex(0xE8C048) : (grade == 1 ? Hex(0xD0D4DC) : Hex(0xC08850));
    const Rgb metal_dark = Scale(metal, 0.62);
    const std::vector<Rgb> stripes = second ? std::vector<Rgb>{Hex(0x202020), Hex(0xF0F0F0), Hex(0xB82020)}
                                            : std::vector<Rgb>{Hex(0x2A3A88), Hex(0xF0F0F0), Hex(0xB82020)};
    Image t(70, 100);
    Render(t, [&](double x, double y) -> std::optional<Rgb> {
        // Ribbon.
        if (y >= 2 && y < 40 && x >= 20 && x < 50) {
            const double k = (x - 20) / 30.0;
            const int band = int(k * 7);
            // Seven bands that mirror around the middle: even ones take the first colour, band 3
            // the third, and bands 1 and 5 the second.
            Rgb c = stripes[band % 2 == 0 ? 0 : (band == 3 ? 2 : 1)];
            if (y > 36) c = Scale(c, 0.8);
            return c;
        }
        // The ribbon is tested first and reaches to y = 40, so only the lower part of the ring can
        // be seen.
        if (y >= 38 && y < 44 && std::fabs(x - 35) < 3) return metal_dark;  // the ring
        const double cx = 35, cy = 68;
        const double dx = x - cx, dy = y - cy;
        const double r = std::hypot(dx, dy);
        bool in;
        if (grade == 0) {
            in = InStar(x, y, cx, cy, 27);
        } else if (grade == 1) {
            // The arms of the cross widen outwards, from a half width of 7 at the centre to about
            // 18 at the ends. For the second set a circle of radius 26 trims the corners, which
            // would otherwise reach almost 31.
            const double ax = std::fabs(dx), ay = std::fabs(dy);
            in = (ax < 7 + ay * 0.45 && ay < 25) || (ay < 7 + ax * 0.45 && ax < 25);
            if (second) in = in && r < 26;
        } else {
            in = r < 22;
        }
        if (!in) return std::nullopt;
        // The shade is 1 towards the upper left and 0 towards the lower right, so the mixing
        // weight runs from 1.0 down to 0.55 around the medal.
        const double shade = 0.5 + 0.5 * std::cos(std::atan2(dy, dx) + kPi * 0.75);
        Rgb c = Mix(metal_dark, metal, 0.55 + 0.45 * shade);
        // The order matters: the coloured disc of radius 7 is laid first and its inner 4 pixels
        // are then turned back to metal.
        if (r < 7) c = second ? Hex(0x303030) : Hex(0x2A3A88);
        if (r < 4) c = metal;
        return c;
    });
    return t;
}

// Stacks gold rings from the bottom up on a 51 by 15 ground. The index picks a table row directly,
// so it must be from 0 to 7.
Image InsigniaPicture(int index) {
    Image t(51, 15, 0x40201A);
    const Colour gold = 0x40B8E8;  // blue-green-red order: a warm gold
    // Sleeve rings: the higher the rank, the more and the broader.
    static const int kRings[8][4] = {{1, 0, 0, 0}, {2, 0, 0, 0}, {2, 1, 0, 0}, {2, 2, 0, 0},
                                     {2, 2, 2, 0}, {2, 2, 2, 2}, {4, 2, 0, 0}, {4, 2, 2, 0}};
    // y is the lowest free row for the next ring. For index 2, with heights 2 and 1, the first
    // ring fills rows 12 and 11, the second row 8, and y ends at 5, so the curl goes on row 6 with
    // one empty row beneath it.
    int y = 12;
    for (int i = 0; i < 4; ++i) {
        const int h = kRings[index][i];
        // A zero ends the list, so the heights in a table row must stand without gaps from the
        // left.
        if (!h) break;
        for (int j = 0; j < h; ++j)
            t.Fill(4, y - j, 43, 1, gold);
        // The ring's own height plus 2 leaves two empty rows before the next ring.
        y -= h + 2;
    }
    // The curl on the top ring.
    for (int j = 0; j < 3; ++j)
        t.Set(22 + j, y + 1, gold), t.Set(26 + j, y + 1, gold);
    return t;
}

// Makes a 7 by 7 green tile. Only the top row and the left column are lighter, so tiles laid edge
// to edge show single grid lines rather than double ones.
Image BrushPicture() {
    Image t(7, 7, 0x40A040);
    for (int i = 0; i < 7; ++i)
        t.Set(i, 0, 0x60D060), t.Set(0, i, 0x60D060);
    t.Set(3, 3, 0xA0F0A0);
    return t;
}

}  // namespace artgen
