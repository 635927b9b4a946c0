/*
 * Draws the top-down pictures of ships, aircraft, coastal guns and radar stations point by point.
 * A picture function picks a design or sizes by unit type and a palette by side, then hands Render
 * a sampler that answers with a colour, or with nothing where the unit does not reach. For units
 * with a heading the sampler first turns the picture point into the unit's own frame, u forward
 * and v to starboard. In ships and aircraft later parts paint over earlier ones, so the order of
 * parts is the layering. Aircraft, guns and radars get a one-pixel rim after Render, and an emblem
 * spot is cleared after that.
 */
#include "units.h"

#include <cmath>
#include <numbers>

#include "screens/map/nation_markings.h"
#include "screens/map/sheet_layout.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// The colours fill SidePalette by position, and kComputer follows the same order, so a colour
// inserted or moved in one list has to be moved in the other too.
const SidePalette kPlayer{Hex(0x8C97A8), Hex(0x1C2C86), Hex(0x66728A), Hex(0xAAB4C4), Hex(0x58647C),
                          Hex(0x30364A), Hex(0x3A3E4A), Hex(0x5E6A80), Hex(0xE8ECF0), Hex(0xA89A7C),
                          Hex(0x4A5666), Hex(0xD8E2EE), Hex(0xB4C0D0)};
const SidePalette kComputer{Hex(0xA8967E), Hex(0xA01818), Hex(0x86705E), Hex(0xC8B8A0), Hex(0x7A6452),
                            Hex(0x402E26), Hex(0x3E3430), Hex(0x9A7A52), Hex(0xF4E8D0), Hex(0xB09060),
                            Hex(0x5C4C42), Hex(0xE8D8B8), Hex(0xC8B890)};

// The unit's own axes in a picture: its centre and the unit vector it points along. As that vector
// has length 1, ToShip turns without stretching, and one design unit is one picture pixel unless
// the caller scales the result.
struct Frame {
    double cx, cy, dx, dy;
    // Ship coordinates of a picture point.
    void ToShip(double x, double y, double& u, double& v) const {
        // With the centre at (21, 21) and heading 2 the direction is (0, 1), down the picture. The
        // point (21, 31) becomes u 10, v 0, ahead of the centre; (11, 21) becomes u 0, v 10, to
        // starboard, which is the picture's left for a ship pointing down.
        const double rx = x - cx, ry = y - cy;
        u = rx * dx + ry * dy;
        v = -rx * dy + ry * dx;
    }
};

// Headings go clockwise in steps of 45 degrees from 0, pointing right, because y grows downward: 2
// is down, 4 left, 6 up. Heading 3 gives about (-0.71, 0.71), down and left.
Frame FrameFor(double cx, double cy, int heading) {
    const double a = heading * kPi / 4.0;
    return {cx, cy, std::cos(a), std::sin(a)};
}

// Half the hull's width at distance u from amidships, or -1 beyond the ends, which SampleShip
// takes as no hull. Each hull form is a full-width middle with its own taper at the ends.
double HalfWidth(const ShipDesign& d, double u) {
    // Position along the hull as a fraction, 0 at the stern and 1 at the bow, so that the limits
    // below hold for a hull of any length. The length must not be zero.
    const double t = (u + d.length / 2) / d.length;
    if (t < 0.0 || t > 1.0) return -1.0;
    const double half = d.beam / 2;
    // Narrows from the full half beam at `from` to a point at t = 1; a higher power keeps the
    // shoulders fuller. For a warship 74 long and 14 wide, u = 22 gives t = 0.80 and s = 0.55, so
    // the half width is 7 * (1 - 0.30), about 4.9.
    auto bow = [&](double from, double power) {
        const double s = (t - from) / (1.0 - from);
        return half * (1.0 - std::pow(s, power));
    };
    switch (d.hull) {
        case Hull::Warship:
            // The stern is cut off square at 0.7 of the half beam and reaches full width at t =
            // 0.07, where the root becomes 1 and the outline has no step.
            if (t < 0.07) return half * (0.7 + 0.3 * std::sqrt(t / 0.07));
            if (t > 0.55) return bow(0.55, 2.0);
            return half;
        case Hull::Carrier:
            if (t < 0.03) return half * (0.8 + 0.2 * t / 0.03);
            // The two shares, 0.9 and 0.1, add up to the full half beam at t = 0.86 and both fall
            // to zero at the bow. The linear tenth blends into the curve without breaking the
            // join.
            if (t > 0.86) return bow(0.86, 1.3) * 0.9 + half * 0.1 * (1.0 - (t - 0.86) / 0.14);
            return half;
        case Hull::Submarine: {
            // s is 0 amidships and 1 at either end, so bow and stern taper alike. Halfway to an
            // end the hull still has about 91 percent of its width. The max keeps a rounding error
            // at the tips from giving the root of a negative number.
            const double s = std::fabs(2.0 * t - 1.0);
            return half * std::sqrt(std::max(0.0, 1.0 - std::pow(s, 2.6)));
        }
        case Hull::Merchant:
            if (t < 0.05) return half * (0.82 + 0.18 * t / 0.05);
            // At t = 0.9 this leaves about 77 percent of the half beam, a blunter bow than a
            // warship's. The max matters here as well: a slightly negative base under the power
            // 0.7 would give no number.
            if (t > 0.8) return half * std::pow(std::max(0.0, 1.0 - std::pow((t - 0.8) / 0.2, 1.7)), 0.7);
            return half;
        case Hull::Boat:
            if (t > 0.45) return bow(0.45, 1.6);
            return half;
    }
    return -1.0;
}

// The colour of one feature at a point, or nothing where the feature does not cover it, so that
// the caller keeps what lies below. u and v are measured from the ship's centre, du and dv from
// the feature's; a and b are half sizes, except that turrets and masts use a as their radius.
std::optional<Rgb> SampleFeature(const ShipFeature& f, const SidePalette& p, double u, double v,
                                 double beam) {
    const double du = u - f.u, dv = v - f.v;
    switch (f.kind) {
        case ShipFeature::Island:
            if (std::fabs(du) <= f.a && std::fabs(dv) <= f.b) {
                // The rim, 0.7 wide, is darker than the roof, which makes a flat rectangle read as
                // a raised block. The hatch below works the same way with 0.6.
                return (f.a - std::fabs(du) < 0.7 || f.b - std::fabs(dv) < 0.7) ? Scale(p.super, 0.7)
                                                                                : p.super_top;
            }
            return std::nullopt;
        case ShipFeature::Block:
            if (std::fabs(du) <= f.a && std::fabs(dv) <= f.b) {
                const bool edge = f.a - std::fabs(du) < 0.7 || f.b - std::fabs(dv) < 0.7;
                return edge ? p.super : p.super_top;
            }
            return std::nullopt;
        case ShipFeature::Turret: {
            const double r = f.a;
            if (du * du + dv * dv <= r * r) {
                // A lighter disc of half the radius (a quarter of its square) marks the turret's
                // roof.
                return du * du + dv * dv <= r * r * 0.25 ? Mix(p.turret, p.super_top, 0.35) : p.turret;
            }
            // A direction of 0 counts as forward; otherwise `along` would be 0 everywhere and the
            // barrels would vanish.
            const double dir = f.dir == 0.0 ? 1.0 : f.dir;
            const double along = du * dir;
            // Barrels run from the centre to 2.5 radii, but the disc above has already returned
            // for the first radius. With r = 3.8 they show from 3.8 to 9.5.
            if (along > 0 && along < r * 2.5) {
                for (int g = 0; g < f.guns; ++g) {
                    // Spreads the barrels evenly about the turret's axis. Three guns on r = 3.8
                    // hit the cap of 1.1 and lie at -1.1, 0 and 1.1; two guns on r = 1.2 are 0.5
                    // apart and run together into one thicker barrel.
                    const double off = (g - (f.guns - 1) / 2.0) * std::min(1.1, r * 0.42);
                    if (std::fabs(dv - off) < 0.38) return p.barrel;
                }
            }
            return std::nullopt;
        }
        case ShipFeature::Funnel:
            if (InEllipse(du, dv, 0, 0, f.a, f.b)) {
                return InEllipse(du, dv, 0, 0, f.a * 0.55, f.b * 0.55) ? Hex(0x1A1A1A) : p.funnel;
            }
            return std::nullopt;
        case ShipFeature::Mast:
            if (du * du + dv * dv <= f.a * f.a) return p.barrel;
            return std::nullopt;
        case ShipFeature::FlightDeck: {
            // Over the last 2.5 units at either end the deck narrows, by up to 1.25 on each side,
            // which cuts its corners.
            const double chamfer = std::max(0.0, std::fabs(du) - (f.a - 2.5));
            if (std::fabs(du) > f.a || std::fabs(dv) > f.b - chamfer * 0.5) return std::nullopt;
            if (f.b - std::fabs(dv) < 0.8) return Scale(p.flight_deck, 0.75);
            // The centre line's dashes, 3.5 on and 3.5 off. Adding 100 keeps fmod's argument
            // positive on the after half, where a negative remainder would pass the test
            // everywhere and leave a solid line. u = -37 gives 63 and remainder 0, a dash; u = -33
            // gives 67 and remainder 4, a gap.
            if (std::fabs(dv) < 0.5 && std::fmod(u + 100.0, 7.0) < 3.5) return p.deck_mark;
            // A line across the deck, 3 units short of its forward end.
            if (std::fabs(du - f.a + 3.0) < 0.5 && std::fabs(dv) < f.b - 1.5) return p.deck_mark;
            return p.flight_deck;
        }
        case ShipFeature::Hatch:
            if (std::fabs(du) <= f.a && std::fabs(dv) <= f.b) {
                return (f.a - std::fabs(du) < 0.6 || f.b - std::fabs(dv) < 0.6) ? Scale(p.wood, 0.6)
                                                                                : Scale(p.wood, 0.85);
            }
            return std::nullopt;
        case ShipFeature::Plane: {
            // A parked aircraft: a short fuselage and straight wings, light on the dark deck.
            const double pu = du * f.dir;
            // f.dir has to be 1 or -1 here. Unlike the turret, a plane has no fallback for 0,
            // which would stretch the fuselage along the whole ship.
            if (std::fabs(dv) < 0.6 && std::fabs(pu) < f.a) return Hex(0xD0D0C8);
            if (std::fabs(pu - f.a * 0.2) < 0.8 && std::fabs(dv) < f.b) return Hex(0xD0D0C8);
            return std::nullopt;
        }
        case ShipFeature::Stripe:
            // Measured from the ship's centre line rather than the feature's v, and wider than the
            // hull: the hull test in SampleShip trims the stripe to the ship's sides.
            if (std::fabs(du) <= f.a && std::fabs(v) <= beam) return p.outline;
            return std::nullopt;
        case ShipFeature::Rack:
            // Bars one unit wide with gaps of one unit; the 100 keeps the remainder positive near
            // the stern, as for the deck's dashes.
            if (std::fabs(du) <= f.a && std::fabs(dv) <= f.b && std::fmod(u + 100.0, 2.0) < 1.0)
                return p.barrel;
            return std::nullopt;
        case ShipFeature::Pipe:
            if (std::fabs(du) <= f.a && std::fabs(dv) <= f.b) return Scale(p.super, 0.8);
            return std::nullopt;
    }
    return std::nullopt;
}

// The ship's colour at a point in its own frame, or nothing outside the hull. The layers go on in
// order: deck, features, then the dark rim. On submarines a light line is added inside the rim,
// and just where the hull colour is still bare, so that it does not run across the features.
std::optional<Rgb> SampleShip(const ShipDesign& d, const SidePalette& p, double u, double v) {
    const double hw = HalfWidth(d, u);
    // Comes before the features, so whatever reaches past the hull, such as a long barrel near the
    // bow, is cut off at its side.
    if (hw <= 0.0 || std::fabs(v) > hw) return std::nullopt;
    Rgb c = d.hull == Hull::Submarine ? p.sub_hull
                                      : (d.hull == Hull::Merchant ? Mix(p.deck, p.wood, 0.35) : p.deck);
    // The last feature that covers the point wins, so a design lists lower parts first: a mast
    // placed before the block it stands on would be hidden.
    for (const ShipFeature& f : d.features) {
        if (auto fc = SampleFeature(f, p, u, v, d.beam)) c = *fc;
    }
    // The second test closes the stern. A warship's stern still has 0.7 of the half beam at its
    // very end, so the distance to the sides alone would leave the deck there without a rim.
    if (hw - std::fabs(v) < 0.9 || u + d.length / 2 < 0.9) return p.outline;
    // A submarine's dark hull would vanish on the sea: a light deck edge runs inside its rim.
    if (d.hull == Hull::Submarine && hw - std::fabs(v) < 1.9 && c.r == p.sub_hull.r && c.g == p.sub_hull.g &&
        c.b == p.sub_hull.b)
        c = p.sub_edge;
    return c;
}

// Shorthand for the feature lists: u is the distance forward of amidships and v the distance to
// starboard, on the centre line by default. For a turret, dir 1 points the guns at the bow and -1
// at the stern.
ShipFeature T(double u, double r, int guns, double dir, double v = 0) {
    return {ShipFeature::Turret, u, v, r, r, dir, guns};
}
ShipFeature B(double u, double a, double b, double v = 0) {
    return {ShipFeature::Block, u, v, a, b};
}
ShipFeature F(double u, double a, double b, double v = 0) {
    return {ShipFeature::Funnel, u, v, a, b};
}
ShipFeature M(double u, double r = 0.8, double v = 0) {
    return {ShipFeature::Mast, u, v, r, r};
}
ShipFeature H(double u, double a, double b) {
    return {ShipFeature::Hatch, u, 0, a, b};
}
ShipFeature R(double u, double a, double b) {
    return {ShipFeature::Rack, u, 0, a, b};
}
// One size serves as half the fuselage's length and half the wings' span, so a parked aircraft is
// as long as it is wide.
ShipFeature P(double u, double v, double size, double dir) {
    return {ShipFeature::Plane, u, v, size, size, dir};
}

// Builds a capital ship from the positions of its turrets and funnels; super_u places the bridge,
// and the secondary guns and the mast move with it. `funnels` must not be empty, because the after
// block is placed from its last entry. Callers add further features at the end, where they lie on
// top.
ShipDesign Battleship(double len, double beam, const std::vector<double>& fore,
                      const std::vector<double>& aft, int guns, double r, double super_u,
                      std::vector<double> funnels) {
    ShipDesign d{Hull::Warship, len, beam, {}};
    for (double u : fore)
        d.features.push_back(T(u, r, guns, 1));
    for (double u : aft)
        d.features.push_back(T(u, r, guns, -1));
    // Secondary guns along both sides amidships.
    for (double u : {super_u - 4.0, super_u - 10.0}) {
        d.features.push_back(T(u, 1.2, 2, 1, beam * 0.33));
        d.features.push_back(T(u, 1.2, 2, 1, -beam * 0.33));
    }
    // Drawn after the secondary guns, so the bridge covers the inner part of the foremost pair.
    d.features.push_back(B(super_u, 4.5, beam * 0.3));
    d.features.push_back(B(super_u + 1.5, 2.0, beam * 0.18));
    for (double u : funnels)
        d.features.push_back(F(u, 2.8, beam * 0.17));
    d.features.push_back(M(super_u + 3.0));
    d.features.push_back(B(funnels.back() - 5.0, 2.5, beam * 0.22));
    return d;
}

// As Battleship, but without secondary guns and an after block, so an empty funnel list would do
// no harm here.
ShipDesign Cruiser(double len, double beam, const std::vector<double>& fore, const std::vector<double>& aft,
                   int guns, double r, double super_u, const std::vector<double>& funnels, bool racks) {
    ShipDesign d{Hull::Warship, len, beam, {}};
    for (double u : fore)
        d.features.push_back(T(u, r, guns, 1));
    for (double u : aft)
        d.features.push_back(T(u, r, guns, -1));
    d.features.push_back(B(super_u, 3.8, beam * 0.3));
    d.features.push_back(B(super_u + 1.0, 1.6, beam * 0.17));
    for (double u : funnels)
        d.features.push_back(F(u, 2.2, beam * 0.17));
    d.features.push_back(M(super_u + 2.5, 0.7));
    // Set 3 units in from the stern, so that the rim does not swallow the racks: on a hull of 62
    // they cover u -29.6 to -26.4, while the rim ends at -30.1.
    if (racks) d.features.push_back(R(-len / 2 + 3.0, 1.6, beam * 0.3));
    return d;
}

// The flight deck has to be the first feature, since it would cover the island, the funnel and the
// aircraft if it came later.
ShipDesign Carrier(double len, double beam, double island_u, int planes, bool racks) {
    ShipDesign d{Hull::Carrier, len, beam, {}};
    // The deck's centre lies a little aft and leaves the bow free: on a hull of 80 it runs from u
    // -38.4 to 32, with the bow at 40.
    d.features.push_back({ShipFeature::FlightDeck, -len * 0.04, 0, len * 0.44, beam / 2 - 0.2});
    // The island is 2 units to either side of this line, so its outer wall ends 0.4 short of the
    // full half beam, on the starboard side.
    const double iv = beam / 2 - 2.4;
    d.features.push_back({ShipFeature::Island, island_u, iv, len * 0.08, 2.0});
    d.features.push_back(F(island_u - len * 0.03, 1.6, 1.2, iv));
    d.features.push_back(M(island_u + len * 0.045, 0.7, iv));
    for (int i = 0; i < planes; ++i) {
        // Aircraft are parked from aft forward, 7.5 apart and in turn to port and starboard of the
        // centre line: on a hull of 80 at u -30.4, -22.9, -15.4 and -7.9.
        const double u = -len * 0.38 + i * 7.5;
        d.features.push_back(P(u, (i % 2 ? 1.6 : -1.6), 2.0, 1));
    }
    if (racks) d.features.push_back(R(-len / 2 + 2.0, 1.2, beam * 0.25));
    return d;
}

}  // namespace

const SidePalette& PaletteOf(Side side) {
    return side == Side::Player ? kPlayer : kComputer;
}

bool IsAircraft(int type) {
    return type >= 80 && type <= 89;
}
bool IsPortArtillery(int type) {
    return type >= 100 && type <= 106;
}
bool IsRadar(int type) {
    return type >= 107 && type <= 109;
}

// Gives the design of a ship type. Positions count from amidships, so a hull of 74 ends at 37 and
// -37, and parts have to fit between.
ShipDesign DesignFor(int type) {
    switch (type) {
        // Battleships and battlecruisers: told apart by their turrets, funnels, masts and lines.
        case 63: {  // three triple turrets, one funnel, a tripod mast
            // The foremost turret, at 22 with radius 3.8, has its muzzles at 31.5, still inside
            // the bow at 37.
            ShipDesign d = Battleship(74, 14, {22, 15}, {-16}, 3, 3.8, 5, {-1});
            d.features.push_back(M(-7.5, 0.7));
            return d;
        }
        case 66: {  // four triple turrets on a broad hull
            ShipDesign d = Battleship(78, 15, {27, 19.5}, {-17, -24.5}, 3, 3.9, 8, {0});
            return d;
        }
        case 60:  // the battlecruiser: slender, twin turrets, two funnels
            return Battleship(78, 12, {24, 17.5}, {-20}, 2, 3.2, 8, {1, -5});
        case 68: {  // the fleet battleship: long, three big triple turrets, a raked funnel and a second mast
            ShipDesign d = Battleship(80, 13.6, {26, 18.5}, {-21}, 3, 4.2, 8, {-1});
            d.features.push_back(F(-4.0, 2.6, 2.3));
            d.features.push_back(M(-10.5, 0.8));
            return d;
        }
        // Cruisers.
        case 56:  // heavy: four triple turrets, two funnels
            return Cruiser(70, 12, {21, 15}, {-13.5, -19.5}, 3, 3.0, 7, {1, -4}, false);
        case 53:  // two triple turrets forward, one aft, one funnel
            return Cruiser(66, 11.5, {19, 13.5}, {-14}, 3, 3.0, 6, {0}, false);
        case 50:  // light: four twin turrets and one funnel
            return Cruiser(62, 10.5, {18, 13}, {-12, -17}, 2, 2.6, 6, {-1}, false);
        case 54:
            return Cruiser(64, 11.5, {18, 12.8}, {-12.5}, 3, 2.8, 5, {-1}, true);
        case 52:
            return Cruiser(62, 10.5, {18}, {-13}, 2, 2.7, 8, {1}, true);
        case 51:
            return Cruiser(58, 10, {16}, {-11, -16}, 2, 2.4, 7, {1}, false);
        case 58: {  // fleet cruiser: three twin turrets, two funnels and a seaplane on its catapult
            ShipDesign d = Cruiser(68, 11, {20, 14.5}, {-16.5}, 2, 2.8, 7, {1, -4.5}, false);
            d.features.push_back(P(-10.0, 0, 2.6, 1));
            return d;
        }
        // Carriers; the two heaviest share one design.
        case 76:
        case 78:
            return Carrier(80, 14, 6, 4, false);
        case 73:
            return Carrier(76, 14, 4, 4, false);
        case 72:
            return Carrier(64, 12, 6, 3, true);
        case 74:
            return Carrier(78, 13.5, 8, 3, false);
        case 70:
            return Carrier(66, 12.5, 4, 3, false);
        case 71:
            return Carrier(58, 11.5, 10, 2, false);
        // Destroyers.
        case 40: {  // light: three single guns, two funnels
            ShipDesign d{Hull::Warship, 32, 9, {}};
            // The mast stands last because it rises from the bridge block, which covers u 1.8 to
            // 6.2 and would hide it.
            d.features = {T(10.0, 2.0, 1, 1), B(4.0, 2.2, 2.8),     F(0.0, 1.8, 1.4), F(-4.0, 1.8, 1.4),
                          B(-7.0, 1.4, 1.0),  T(-11.0, 1.9, 1, -1), M(2.5, 0.6)};
            return d;
        }
        case 43: {
            ShipDesign d{Hull::Warship, 35, 9.5, {}};
            d.features = {T(11.5, 2.0, 1, 1),   T(8.0, 1.9, 1, 1),    B(4.5, 2.2, 3.0),
                          F(0.5, 1.8, 1.4),     F(-3.5, 1.8, 1.4),    B(-7.0, 1.4, 1.2),
                          T(-10.5, 1.9, 1, -1), T(-13.5, 1.7, 1, -1), M(3.0, 0.6)};
            return d;
        }
        case 46: {  // heavy: twin turrets fore and aft, one broad funnel
            ShipDesign d{Hull::Warship, 37, 10, {}};
            d.features = {T(12.5, 2.2, 2, 1),   T(8.8, 2.1, 2, 1), B(5.0, 2.2, 3.2),  F(0.0, 2.6, 1.9),
                          T(-10.0, 2.1, 2, -1), M(3.5, 0.6),       R(-15.0, 1.2, 2.4)};
            return d;
        }
        case 48: {
            ShipDesign d{Hull::Warship, 37, 9.5, {}};
            d.features = {T(12.5, 2.2, 2, 1), T(8.8, 2.1, 2, 1),    B(5.0, 2.2, 3.0),     F(0.8, 2.1, 1.6),
                          B(-4.0, 1.6, 1.2),  T(-10.0, 2.1, 2, -1), T(-13.8, 2.0, 2, -1), M(3.5, 0.6)};
            return d;
        }
        // Escorts.
        case 20: {  // corvette: short and broad, one gun forward
            ShipDesign d{Hull::Warship, 26, 9, {}};
            d.features = {T(8.0, 1.8, 1, 1), B(3.0, 2.6, 3.0), F(-1.0, 1.8, 1.5), M(1.5, 0.6),
                          R(-10.5, 1.2, 2.4)};
            return d;
        }
        case 30: {  // frigate: longer, guns fore and aft
            ShipDesign d{Hull::Warship, 30, 9, {}};
            d.features = {T(9.5, 1.8, 1, 1), B(4.0, 2.6, 3.0),    F(-0.5, 1.6, 1.4), M(2.2, 0.6),
                          B(-5.5, 1.5, 1.8), T(-9.0, 1.6, 1, -1), R(-13.0, 1.0, 2.4)};
            return d;
        }
        case 23: {  // patrol boat: guns at both ends
            ShipDesign d{Hull::Boat, 24, 8.5, {}};
            d.features = {B(1.5, 3.0, 2.2), T(6.5, 1.3, 1, 1), T(-6.5, 1.2, 1, -1), M(2.0, 0.5)};
            return d;
        }
        case 26: {  // torpedo boat: torpedo tubes on both sides
            ShipDesign d{Hull::Boat, 24, 8.5, {}};
            d.features = {B(1.5, 3.0, 2.0),
                          {ShipFeature::Pipe, -4.0, 2.3, 3.0, 0.7},
                          {ShipFeature::Pipe, -4.0, -2.3, 3.0, 0.7},
                          T(6.5, 1.2, 1, 1),
                          M(2.0, 0.5)};
            return d;
        }
        // Submarines.
        case 10:
            return {Hull::Submarine, 28, 7.5, {B(2.0, 3.0, 1.6), T(6.5, 1.1, 1, 1)}};
        case 13:
            return {Hull::Submarine, 33, 8, {B(2.0, 3.6, 1.8), T(7.5, 1.2, 1, 1), M(3.0, 0.5)}};
        case 16:
            return {Hull::Submarine,
                    35,
                    8.5,
                    {B(1.5, 4.0, 1.9), T(8.0, 1.2, 1, 1), T(-4.0, 1.1, 1, -1), M(2.5, 0.5)}};
        case 18:
            return {Hull::Submarine,
                    37,
                    8.5,
                    {B(3.0, 4.0, 1.9), T(8.5, 1.3, 1, 1), T(-3.5, 1.1, 1, -1), M(4.0, 0.5)}};
        // Merchant ships and auxiliaries.
        case 2:
        case 3:
        case 6: {
            ShipDesign d{Hull::Merchant, 34, 11, {}};
            d.features = {H(11.0, 2.0, 3.0), H(6.0, 2.0, 3.0),   B(0.5, 2.5, 4.0), F(-2.5, 1.6, 1.4),
                          H(-6.5, 2.0, 3.0), B(-12.0, 2.2, 3.5), M(8.5, 0.6),      M(-9.0, 0.6)};
            return d;
        }
        case 90:
        case 93:
        case 96: {
            ShipDesign d{Hull::Merchant, 34, 11, {}};
            // The pipe along the deck comes first, so the three blocks cross it and hide its ends
            // and a piece of its middle.
            d.features = {{ShipFeature::Pipe, 2.0, 0, 11.0, 0.8},
                          B(13.0, 1.6, 3.0),
                          B(-10.5, 3.6, 4.4),
                          F(-13.0, 1.5, 1.4),
                          B(1.0, 1.2, 2.0),
                          M(7.0, 0.6)};
            return d;
        }
        default:
            // A type without a design gets that of 43. The second call ends at once, since 43 has
            // its own case; without that case this would recurse for ever.
            return DesignFor(43);
    }
}

// Draws a ship centred on (cx, cy). DrawShip adds no outer rim, as SampleShip already darkens the
// hull's own edge.
void DrawShip(Image& img, double cx, double cy, int heading, const ShipDesign& d, Side side) {
    const Frame fr = FrameFor(cx, cy, heading);
    const SidePalette& p = PaletteOf(side);
    // A square with room for the hull at any heading, 2 units beyond its half length: 42 to either
    // side for a length of 80.
    const int reach = int(d.length / 2 + 2);
    Render(img, int(cx) - reach, int(cy) - reach, 2 * reach + 1, 2 * reach + 1, [&](double x, double y) {
        double u, v;
        fr.ToShip(x, y, u, v);
        return SampleShip(d, p, u, v);
    });
}

namespace {

// The spot (and the sonar bar under it) that a unit's picture leaves free for the emblem.
using Spot = screens::sheets::TileOrigin;
using screens::sheets::EmblemSpot;

// The emblem's 14 x 10 rectangle and, with sonar, a bar of 6 x 2 directly under it, one pixel in
// from its left edge.
bool InSpot(int x, int y, Spot s, bool sonar) {
    if (x >= s.X && x < s.X + 14 && y >= s.Y && y < s.Y + 10) return true;
    return sonar && x >= s.X + 1 && x < s.X + 7 && y >= s.Y + 10 && y < s.Y + 12;
}

// A dark rim round everything drawn, so small pictures stand out on the sea.
void Outline(Image& img, Rgb rim) {
    // Neighbours are read from the untouched copy. Reading the image being painted would make each
    // new rim pixel count as part of the picture, and the rim would spread over the background.
    Image src = img;
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            if (src.Get(x, y) != kKey) continue;
            // Just the four direct neighbours count, so the rim is one pixel thick and steps round
            // corners. A shape that touches the picture's border gets no rim on that side.
            const bool next =
                (x > 0 && src.Get(x - 1, y) != kKey) || (x + 1 < img.w && src.Get(x + 1, y) != kKey) ||
                (y > 0 && src.Get(x, y - 1) != kKey) || (y + 1 < img.h && src.Get(x, y + 1) != kKey);
            if (next) img.Set(x, y, rim);
        }
    }
}

// An aircraft's sizes in full-scale units. wing_u is the wing's centre forward of amidships, and
// the wing tips lie 2 * sweep behind it.
struct PlaneDesign {
    double fus_len, fus_w, span, chord, wing_u, sweep, tail_span, tail_chord;
    std::vector<double> engines;  // across positions of wing engines; empty for one engine in the nose
    bool boat = false;            // a flying boat with floats under the wings
    bool twin_boom = false;       // the tail carried on two booms behind the engines
    bool twin_fin = false;        // fins at the tailplane's tips
    bool glazed_nose = false;     // a bomb aimer's glass nose
    bool torpedo = false;         // a torpedo slung under the fuselage
};

// Each braced list replaces the whole struct and resets the flags to false, so flags are set after
// it. An empty engine list gives the aircraft one propeller at its nose.
PlaneDesign PlaneFor(int type) {
    PlaneDesign d;
    switch (type) {
        case 80:  // fighter: short, elliptical wings
            d = {23, 3.4, 28, 7.5, 2.0, 1.0, 11, 3.2, {}};
            break;
        case 81:  // long-range fighter: two engines on booms that carry the tail, a short nacelle between
            d = {22, 3.4, 33, 6.5, 3.0, 0.2, 12, 3.0, {-5.5, 5.5}};
            d.twin_boom = true;
            break;
        case 82:  // anti-submarine naval aircraft: long straight wings, depth charges below
            d = {25, 3.6, 33, 6.5, 1.5, 0.0, 12, 3.6, {}};
            d.torpedo = true;
            break;
        case 83:  // naval torpedo bomber: broad wings, a torpedo under the belly
            d = {27, 4.0, 31, 7.5, 1.5, 1.2, 13, 3.8, {}};
            d.torpedo = true;
            break;
        case 84:  // long-range flying boat
            d = {30, 5.0, 40, 6.5, 2.0, 0.0, 13, 4.0, {-7.0, 7.0}};
            d.boat = true;
            break;
        case 86:  // bomber: two engines, a glass nose
            d = {28, 4.0, 34, 7.0, 2.5, 0.5, 13, 4.0, {-6.5, 6.5}};
            d.glazed_nose = true;
            break;
        case 87:  // heavy bomber: four engines on broad tapered wings, one tall fin
            d = {30, 4.4, 37, 8.5, 2.5, 0.8, 14, 4.6, {-6.0, 6.0, -12.0, 12.0}};
            d.glazed_nose = true;
            break;
        // Among the aircraft types 80 to 89, the types 85, 88 and 89 have no case of their own and
        // come here.
        default:  // strategic bomber: long slender wings and fuselage, twin fins
            d = {34, 4.2, 41, 6.0, 1.5, 0.2, 15, 3.8, {-6.0, 6.0, -14.0, 14.0}};
            d.twin_fin = true;
            d.glazed_nose = true;
            break;
    }
    return d;
}

using PlanePoint = std::pair<double, double>;  // u forward, v to starboard

// The aircraft's colour at a point in full-scale units, or nothing beside it. There is no
// enclosing hull as with ships: any part may extend the shape, and a later part replaces the
// colour of an earlier one.
std::optional<Rgb> SamplePlane(const PlaneDesign& d, const SidePalette& p,
                               const std::vector<PlanePoint>& marks, double u, double v) {
    const Rgb body = p.wing;
    const double av = std::fabs(v);
    std::optional<Rgb> out;
    // Wings, tapering to rounded tips.
    const double half_span = d.span / 2;
    if (av <= half_span) {
        const double k = av / half_span;
        // The chord shrinks by up to 45 percent towards the tip, and a root rounds off the last 8
        // percent of the span. For type 80 at v = 7, k is 0.5: the chord is 5.8 and its centre u =
        // 1, so the wing covers u from -1.9 to 3.9.
        const double chord =
            d.chord * (1.0 - 0.45 * k) * (k > 0.92 ? std::sqrt(std::max(0.0, (1.0 - k) / 0.08)) : 1.0);
        const double mid = d.wing_u - d.sweep * k * 2.0;
        if (std::fabs(u - mid) <= chord / 2) out = body;
    }
    // The plain patches where the map paints the nation's markings: always wing, even where it tapers.
    for (const auto& [mu, mv] : marks) {
        // The radius of 3 fits the 5 x 5 marking, whose corner pixels lie 2.83 from its centre at
        // full scale.
        if (std::hypot(u - mu, v - mv) < 3.0) out = body;
    }
    // Tailplane.
    const double tail_u = -d.fus_len / 2 + d.tail_chord / 2 + 0.5;
    if (av <= d.tail_span / 2 &&
        std::fabs(u - tail_u) <= d.tail_chord / 2 * (1.0 - 0.4 * av / (d.tail_span / 2))) {
        out = Scale(body, 0.92);
    }
    // Engines on the wings, each with its propeller's blur.
    for (double e : d.engines) {
        // `front` is 2 units ahead of the wing's leading edge at the root. For type 86 it is 8:
        // the nacelle is centred at 6 and ends at 9.2, with the propeller across its nose at 9.
        const double front = d.wing_u + d.chord / 2 + 2.0;
        if (InEllipse(u, v, front - 2.0, e, 3.2, 1.3)) out = Scale(p.super, 0.8);
        if (std::fabs(u - (front + 1.0)) < 0.45 && std::fabs(v - e) < 3.0) out = Hex(0xC8C8C8);
    }
    // Fuselage.
    const double t = (u + d.fus_len / 2) / d.fus_len;
    // With twin booms the fuselage stops at 42 percent of its length from the tail, which leaves a
    // gap between the booms.
    if (t >= (d.twin_boom ? 0.42 : 0.0) && t <= 1.0) {
        double w = d.fus_w / 2;
        // The rounded and the straight share add up to 1 at t = 0.8 and to 0 at the nose, so the
        // sides have no step where the taper begins.
        if (t > 0.8)
            w *= std::sqrt(std::max(0.0, 1.0 - (t - 0.8) / 0.2)) * 0.6 + 0.4 * (1.0 - (t - 0.8) / 0.2);
        // Towards the tail the fuselage narrows to 35 percent of its width instead of to a point.
        if (t < 0.35) w *= 0.35 + 0.65 * t / 0.35;
        if (av <= w) {
            out = d.boat ? Scale(body, 0.85) : body;
            if (std::fabs(u - d.fus_len * 0.22) < 1.8 && av < w * 0.6) out = Hex(0x26344A);
        }
    }
    if (d.twin_boom) {
        // Booms from the engines back to the tailplane.
        for (double e : d.engines) {
            // Runs from the tailplane's after edge to 3 units ahead of the wing, and so paints
            // over the middle of the nacelles drawn before.
            if (std::fabs(v - e) < 1.1 && u < d.wing_u + d.chord / 2 + 3.0 && u > tail_u - d.tail_chord / 2)
                out = body;
        }
    }
    if (d.twin_fin) {
        for (double s : {-1.0, 1.0}) {
            if (std::fabs(v - s * d.tail_span / 2) < 0.8 && std::fabs(u - tail_u) < d.tail_chord * 0.7)
                out = Scale(body, 0.75);
        }
    }
    if (d.glazed_nose && t > 0.9 && t <= 1.0 && av < d.fus_w * 0.3) out = Hex(0x9AB0C8);
    if (d.torpedo && std::fabs(v) < 0.55 && u > -d.fus_len * 0.1 && u < d.fus_len * 0.3 &&
        av < d.fus_w / 2 - 0.4)
        out = Hex(0x50545A);
    // The single propeller, just ahead of the nose; aircraft with wing engines got theirs above.
    if (d.engines.empty() && std::fabs(u - (d.fus_len / 2 + 0.6)) < 0.45 && av < 3.4) out = Hex(0xC8C8C8);
    if (d.boat) {
        for (double s : {-1.0, 1.0}) {
            if (InEllipse(u, v, d.wing_u - 1.0, s * half_span * 0.88, 2.2, 0.9)) out = Scale(body, 0.8);
        }
    }
    return out;
}

}  // namespace

// Makes the emblem's place empty again by setting it to the background key. Call it after Outline,
// which would otherwise see the cleared pixels as background and draw a rim into the spot.
void ClearEmblemSpot(Image& tile, int type, int heading, bool sonar) {
    const Spot s = EmblemSpot(type, heading);
    for (int y = 0; y < tile.h; ++y) {
        for (int x = 0; x < tile.w; ++x) {
            if (InSpot(x, y, s, sonar)) tile.Set(x, y, kKey);
        }
    }
}

// One 42 x 42 cell with the ship at its middle. It suits designs up to about 40 long; the longer
// ones need TwoCellBlockPicture.
Image OneCellShip(int type, int heading, Side side) {
    Image tile(42, 42);
    DrawShip(tile, 21.0, 21.0, heading, DesignFor(type), side);
    return tile;
}

// One cell with the aircraft, moved and scaled as the sheet layout asks for this type and heading.
// With clear_spot false the picture stays whole and the emblem's place is not cut out.
Image AircraftPicture(int type, int heading, Side side, bool clear_spot) {
    const PlaneDesign d = PlaneFor(type);
    const SidePalette& p = PaletteOf(side);
    const Spot shift = screens::sheets::AircraftShift(type, heading);
    // The same frame turns both the markings and the picture's points, so the plain patches stay
    // under the markings when the shift changes.
    const Frame fr = FrameFor(21.0 + shift.X, 21.0 + shift.Y, heading);
    // The markings' centre pixels, taken into the aircraft's own frame.
    const screens::sheets::WingMarks at = screens::sheets::AircraftWingMarks(type, heading);
    // The whole design, markings and all, is drawn at the heading's scale: taken back to full size here.
    const double scale = screens::sheets::AircraftScale(type, heading);
    std::vector<PlanePoint> marks;
    for (const Spot m : {at.Port, at.Starboard}) {
        double u, v;
        fr.ToShip(m.X + 0.5, m.Y + 0.5, u, v);
        // Dividing brings picture distances back to the design's units: at a scale of 0.9, a point
        // 18 pixels from the centre is looked up at 20. The patches and the samples must both be
        // divided, or the patches would drift off the markings.
        marks.emplace_back(u / scale, v / scale);
    }
    Image tile(42, 42);
    Render(tile, [&](double x, double y) {
        double u, v;
        fr.ToShip(x, y, u, v);
        return SamplePlane(d, p, marks, u / scale, v / scale);
    });
    // The rim is found on the finished, scaled picture, so it stays one pixel thick whatever the
    // scale.
    Outline(tile, Scale(p.outline, 0.6));
    if (clear_spot) ClearEmblemSpot(tile, type, heading, type == 82);
    return tile;
}

// Paints a nation's markings on an aircraft tile whose top left corner is at (x0, y0) of a larger
// image. It asks for the same wing marks as AircraftPicture, so type and heading must be the ones
// the tile was drawn with.
void PaintNationMarkings(Image& tile, int x0, int y0, int type, int heading, int nation) {
    const screens::sheets::WingMarks at = screens::sheets::AircraftWingMarks(type, heading);
    for (const Spot m : {at.Port, at.Starboard}) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                // Pixels for which the marking has no colour are left alone, so the wing shows
                // through and the marking need not be square.
                if (const auto c = screens::NationMarkingAt(nation, dx, dy))
                    tile.Set(x0 + m.X + dx, y0 + m.Y + dy, Colour(*c));
            }
        }
    }
}

// A gun turret in a ring of sandbags. Here the first part that matches returns, the reverse of the
// ship and aircraft samplers: turret, then barrels, then ring.
Image PortArtilleryPicture(int type, int heading, Side side) {
    const SidePalette& p = PaletteOf(side);
    // Three sizes: types below 103, 103 to 105, and 106 upward. The larger limit is tested first,
    // as 106 would also pass the test for 103. The barrels reach 2 units past the largest ring, 1
    // past the middle one and just to the edge of the smallest.
    const double ring = type >= 106 ? 15.0 : (type >= 103 ? 13.0 : 11.0);
    const double turret = type >= 106 ? 7.0 : (type >= 103 ? 6.0 : 4.8);
    const double barrel = type >= 106 ? 17.0 : (type >= 103 ? 14.0 : 11.0);
    const int guns = type >= 103 ? 2 : 1;
    const double a = heading * kPi / 4.0;
    const double dx = std::cos(a), dy = std::sin(a);
    Image tile(42, 42);
    Render(tile, [&](double x, double y) -> std::optional<Rgb> {
        const double rx = x - 21.0, ry = y - 21.0;
        const double r = std::hypot(rx, ry);
        const double u = rx * dx + ry * dy, v = -rx * dy + ry * dx;
        if (r <= turret) return r < turret - 1.0 ? p.turret : p.outline;
        if (u > 0 && u < barrel) {
            for (int g = 0; g < guns; ++g) {
                const double off = guns == 1 ? 0.0 : (g ? 1.4 : -1.4);
                if (std::fabs(v - off) < 0.7) return p.barrel;
            }
        }
        if (r <= ring) {
            if (r > ring - 2.2) {
                // Sandbags: a ring of rounded lumps.
                const double ang = std::atan2(ry, rx);
                // 18 lumps round the ring, one in 20 degrees. The factor has to be a whole number
                // so that the pattern meets without a seam where atan2 jumps from pi to -pi.
                const double lump = 0.5 + 0.5 * std::cos(ang * 18.0);
                return Mix(Mix(Hex(0x9A8C6A), Hex(0x6E6448), lump * 0.6), p.outline, 0.25);
            }
            return Mix(Hex(0x7C7C74), p.deck, 0.5);
        }
        return std::nullopt;
    });
    Outline(tile, Hex(0x303028));
    return tile;
}

// A radar or listening station on its pad. There is no heading, and later parts cover earlier ones
// as in an aircraft. Types other than 107 and 108 get the lattice antenna.
Image RadarPicture(int type, Side side) {
    const SidePalette& p = PaletteOf(side);
    Image tile(42, 42);
    Render(tile, [&](double x, double y) -> std::optional<Rgb> {
        // The pad is set left of and below the cell's middle, covering x 6 to 28 and y 12 to 34.
        const double cx = 17.0, cy = 23.0;
        const double rx = x - cx, ry = y - cy;
        // A concrete pad with a hut.
        std::optional<Rgb> out;
        if (std::fabs(rx) < 11 && std::fabs(ry) < 11) out = Mix(Hex(0x8A8A80), p.deck, 0.6);
        if (rx > -9 && rx < -2 && ry > 3 && ry < 9) out = p.super;
        if (type == 107) {
            // A round dish on a mount.
            if (InEllipse(x, y, cx + 2, cy - 3, 7.5, 7.5))
                out = InEllipse(x, y, cx + 2, cy - 3, 5.5, 5.5) ? p.super_top : p.outline;
            if (InEllipse(x, y, cx + 2, cy - 3, 1.5, 1.5)) out = p.barrel;
        } else if (type == 108) {
            // A mast with stays and a listening hydrophone cable.
            if (SegmentDistance(x, y, cx + 2, cy - 9, cx + 2, cy + 8) < 0.9) out = p.barrel;
            for (double s : {-1.0, 1.0}) {
                if (SegmentDistance(x, y, cx + 2, cy - 8, cx + 2 + 8 * s, cy + 8) < 0.5) out = p.outline;
            }
            if (InEllipse(x, y, cx + 2, cy - 9, 2.2, 2.2)) out = p.super_top;
        } else {
            // A long lattice "mattress" antenna on a tower.
            if (std::fabs(ry + 3) < 2.8 && std::fabs(rx - 1) < 12) {
                // Alternates by whole picture columns, which gives crisp bars one pixel wide.
                out = (int(std::floor(x)) % 2 == 0) ? p.outline : p.super_top;
            }
            if (InEllipse(x, y, cx + 1, cy - 3, 1.8, 1.8)) out = p.barrel;
        }
        return out;
    });
    Outline(tile, Hex(0x303028));
    // Done after the rim so that the spot stays empty; heading 0 stands in, as the station does
    // not turn.
    ClearEmblemSpot(tile, type, 0, type == 108);
    return tile;
}

// The picture of a ship too long for one cell, centred on a block just large enough for its
// heading.
Image TwoCellBlockPicture(int type, int heading, Side side) {
    // Upright headings need one cell across and two down, level ones two across and one down, and
    // diagonals two by two. Heading 0 gives 84 x 42 with the ship at (42, 21), so a hull of 80
    // leaves 2 pixels at either end.
    const int wide = (heading == 2 || heading == 6) ? 1 : 2;
    const int high = (heading == 0 || heading == 4) ? 1 : 2;
    Image block(42 * wide, 42 * high);
    ShipDesign d = DesignFor(type);
    DrawShip(block, 21.0 * wide, 21.0 * high, heading, d, side);
    return block;
}

}  // namespace artgen
