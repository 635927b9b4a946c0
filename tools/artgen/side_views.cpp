/*
 * Ships are described as a function from a point to a ship part, in units of ship length, and then
 * sampled into pixels. ShipPartAt settles the hull itself and passes points above the deck to
 * Upperworks, where shapes are tried in a fixed order and the first hit hides the later ones.
 * PaintSideView maps picture samples back into ship coordinates, asks for the part there and at
 * neighbouring points to find lit and shaded edges, and finally adds the reflection and foam to
 * the water. ShipCovers repeats the same mapping for a single point, so a change to the placement
 * or tilt belongs in both.
 */
#include "side_views.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr double kRise = 1.35;

double Sq(double v) {
    return v * v;
}

// The height of the deck above the waterline at u, in ship lengths.
double DeckAt(const SideView& v, double u) {
    // Each surface kind has a flat base height plus a rise towards the bow that grows with the
    // square of the distance; max() holds the rise at zero further aft. A battleship has 0.032
    // amidships, 0.035 at u = 0.86 and 0.044 at the bow.
    switch (v.kind) {
        case ShipKind::Battleship:
            return 0.032 + 0.012 * Sq(std::max(0.0, (u - 0.72) / 0.28));
        case ShipKind::Cruiser:
            return 0.036 + 0.014 * Sq(std::max(0.0, (u - 0.7) / 0.3));
        case ShipKind::Destroyer:
            // The deck jumps by 0.012 at u = 0.62, so parts standing near the step must ask for
            // the deck at their own place.
            return 0.038 + (u > 0.62 ? 0.012 : 0.0) + 0.01 * Sq(std::max(0.0, (u - 0.8) / 0.2));
        case ShipKind::Escort:
            return 0.05 + (u > 0.55 ? 0.016 : 0.0) + 0.012 * Sq(std::max(0.0, (u - 0.8) / 0.2));
        case ShipKind::Submarine:
            // A low casing that dips into the sea at both ends.
            return 0.02 * std::sqrt(std::max(0.0, 1.0 - Sq((u - 0.52) / 0.5)));
        case ShipKind::Carrier:
            return 0.045 + 0.008 * Sq(std::max(0.0, (u - 0.75) / 0.25));
        case ShipKind::Merchant:
            // Raised at both ends: 0.069 forward of 0.86 and 0.066 aft of 0.13, against 0.055
            // between.
            return 0.055 + (u > 0.86 ? 0.014 : 0.0) + (u < 0.13 ? 0.011 : 0.0);
    }
    return 0.04;
}

// One sample point together with the shape tests on it. Positions and sizes are all in ship
// lengths, with heights measured from the waterline.
struct Probe {
    double u, h, px;  // px: one pixel in ship lengths, so thin parts stay visible
    bool Box(double u0, double u1, double h0, double h1) const {
        return u >= u0 && u <= u1 && h >= h0 && h <= h1;
    }
    // A thin upright pole, at least a pixel wide.
    bool Pole(double at, double h0, double h1, double width = 0.003) const {
        // The width counts to each side of the centre, so the pole is twice as wide; the floor of
        // 0.6 pixel a side keeps it from slipping between samples.
        return std::fabs(u - at) <= std::max(width, px * 0.6) && h >= h0 && h <= h1;
    }
    // A gun turret at `at` standing on `base`, guns pointing along `dir`; `size` scales it.
    std::optional<ShipPart> Turret(double at, double base, double dir, double size = 1.0) const {
        const double half = 0.027 * size, height = 0.017 * size;
        if (h >= base && h <= base + height) {
            // The inset grows from nothing at the base to 0.006 times size at the roof, and only
            // on the side the guns point to.
            const double slope = (h - base) / height * 0.006 * size;  // a sloped face
            if (u >= at - half + (dir < 0 ? slope : 0) && u <= at + half - (dir > 0 ? slope : 0))
                return ShipPart::Turret;
        }
        const double bh = base + height * 0.5;
        // Reach is measured from the turret's centre, but the body is tested first, so the barrel
        // shows only from the sloped face out to 0.058 times size.
        if (std::fabs(h - bh) <= std::max(0.0022 * size, px * 0.55)) {
            const double reach = (u - at) * dir;
            if (reach > 0 && reach < 0.058 * size) return ShipPart::Barrel;
        }
        return std::nullopt;
    }
    // A funnel with a black cap, raked aft by `rake`.
    std::optional<ShipPart> Funnel(double at, double width, double base, double top,
                                   double rake = 0.25) const {
        if (h < base || h > top) return std::nullopt;
        // The centre moves aft with height: a rake of 0.45 over a height of 0.075 shifts the top
        // by about 0.034.
        const double centre = at - (h - base) * rake;
        if (std::fabs(u - centre) > width / 2) return std::nullopt;
        return h > top - 0.006 ? ShipPart::Cap : ShipPart::Funnel;
    }
};

// Expects p.h with the stretching already undone and d as the deck height at p.u. The order of the
// tests is the order of depth, nearest first, so moving a line changes what hides what. No value
// means open air.
std::optional<ShipPart> Upperworks(const SideView& v, const Probe& p, double d) {
    const bool japan = v.nation == 4;
    // All the candidates are worked out before the call; their order only decides which one wins.
    auto first = [](std::initializer_list<std::optional<ShipPart>> parts) -> std::optional<ShipPart> {
        for (const auto& part : parts)
            if (part) return part;
        return std::nullopt;
    };
    // A block always starts at the deck, so of a taller block tested later only what rises above
    // or beside the earlier one is seen. Windows alternate every 0.0025 of the length: u = 0.501
    // gives 0.4 and is a window, u = 0.504 gives 1.6 and is wall.
    auto super = [&](double u0, double u1, double top) -> std::optional<ShipPart> {
        if (!p.Box(u0, u1, d, top)) return std::nullopt;
        // A row of bridge windows just under the top of the block.
        if (top - p.h < 0.008 && top - p.h > 0.004 && std::fmod(p.u * 400.0, 2.0) < 1.0)
            return ShipPart::Window;
        return ShipPart::Super;
    };
    switch (v.kind) {
        case ShipKind::Battleship: {
            // Taken at a fixed place rather than at the sample, so that the raised turret and the
            // barbette under it meet at the same height, 0.011 above the deck.
            const double fwd = DeckAt(v, 0.66);
            const bool three = v.nation == 1 && v.variant % 2 == 1;  // two forward, one aft
            const auto turrets = first({p.Turret(0.74, DeckAt(v, 0.74), 1), p.Turret(0.655, fwd + 0.011, 1),
                                        three ? std::nullopt : p.Turret(0.3, d + 0.011, -1),
                                        p.Turret(0.22, DeckAt(v, 0.22), -1)});
            if (turrets) return turrets;
            if (p.Box(0.625, 0.685, DeckAt(v, 0.655), fwd + 0.011)) return ShipPart::Super;  // barbette
            // Carries the turret at 0.3, and so is left out together with it when the ship has
            // three turrets.
            if (p.Box(0.27, 0.33, d, d + 0.011) && !three) return ShipPart::Super;
            if (japan) {
                // The pagoda: stacked platforms narrowing upwards.
                const double levels[5][3] = {{0.5, 0.61, 0.045},
                                             {0.525, 0.6, 0.07},
                                             {0.535, 0.595, 0.09},
                                             {0.545, 0.585, 0.11},
                                             {0.552, 0.578, 0.125}};
                // Each row holds the aft end, the forward end and the height above the deck. Going
                // from low to high leaves the upper platforms visible only where they clear those
                // below; the mast, tested last, shows above the top one.
                for (const auto& l : levels)
                    if (auto s = super(l[0], l[1], d + l[2])) return s;
                if (auto f = p.Funnel(0.46, 0.05, d, d + 0.075, 0.45)) return f;
                if (p.Pole(0.565, d, d + 0.15)) return ShipPart::Mast;
            } else if (v.nation == 2) {
                if (auto s = super(0.44, 0.62, d + 0.035)) return s;
                if (auto s = super(0.57, 0.61, d + 0.075)) return s;
                // Its foot is hidden by the block tested before it, leaving the part from 0.035 to
                // 0.078 above the deck in view.
                if (auto f = p.Funnel(0.49, 0.05, d, d + 0.078, 0.1)) return f;
                if (p.Pole(0.52, d, d + 0.12) || p.Pole(0.4, d, d + 0.09)) return ShipPart::Mast;
                if (auto s = super(0.36, 0.42, d + 0.03)) return s;
            } else {
                // The shape for all remaining nations. Nation 3 gets a lower tower, an upright
                // funnel and no mast at 0.41.
                if (auto s = super(0.42, 0.61, d + 0.03)) return s;
                if (auto s = super(0.55, 0.6, d + (v.nation == 3 ? 0.07 : 0.085))) return s;
                if (auto s = super(0.565, 0.59, d + (v.nation == 3 ? 0.08 : 0.1))) return s;
                if (auto f = p.Funnel(0.48, 0.045, d, d + 0.075, v.nation == 3 ? 0.0 : 0.15)) return f;
                if (v.nation != 3 && p.Pole(0.41, d, d + 0.1)) return ShipPart::Mast;
                if (p.Pole(0.575, d, d + 0.14)) return ShipPart::Mast;
                if (auto s = super(0.36, 0.42, d + 0.025)) return s;
            }
            // Secondary guns along the superstructure.
            for (double at : {0.42, 0.58})
                if (auto t = p.Turret(at, d + 0.03, at > 0.5 ? 1 : -1, 0.45)) return t;
            return std::nullopt;
        }
        case ShipKind::Cruiser: {
            // Even variants carry four turrets; odd ones lose the turret at 0.27 and, further
            // down, the base it stands on.
            const bool heavy = v.variant % 2 == 0;
            const double fwd = DeckAt(v, 0.69);
            if (auto t = first({p.Turret(0.77, DeckAt(v, 0.77), 1, 0.8), p.Turret(0.69, fwd + 0.01, 1, 0.8),
                                heavy ? p.Turret(0.27, d + 0.01, -1, 0.8) : std::nullopt,
                                p.Turret(0.2, DeckAt(v, 0.2), -1, 0.8)}))
                return t;
            if (p.Box(0.665, 0.715, DeckAt(v, 0.69), fwd + 0.01)) return ShipPart::Super;
            if (heavy && p.Box(0.245, 0.295, d, d + 0.01)) return ShipPart::Super;
            if (auto s = super(0.44, 0.65, d + 0.028)) return s;
            if (auto s = super(0.59, 0.645, d + (japan ? 0.075 : 0.058))) return s;
            if (japan) {
                if (auto f = p.Funnel(0.5, 0.07, d, d + 0.062, 0.35)) return f;  // one trunked funnel
            } else {
                if (auto f =
                        first({p.Funnel(0.46, 0.034, d, d + 0.066), p.Funnel(0.53, 0.034, d, d + 0.066)}))
                    return f;
            }
            if (p.Pole(0.615, d, d + 0.12) || p.Pole(0.36, d, d + 0.085)) return ShipPart::Mast;
            if (auto s = super(0.33, 0.39, d + 0.02)) return s;
            return std::nullopt;
        }
        case ShipKind::Destroyer: {
            if (auto t = first({p.Turret(0.84, DeckAt(v, 0.84), 1, 0.55),
                                p.Turret(0.77, DeckAt(v, 0.77) + 0.006, 1, 0.55),
                                p.Turret(0.2, DeckAt(v, 0.2), -1, 0.55),
                                p.Turret(0.13, DeckAt(v, 0.13), -1, 0.55)}))
                return t;
            if (p.Box(0.745, 0.795, DeckAt(v, 0.77), DeckAt(v, 0.77) + 0.006)) return ShipPart::Super;
            // The bridge lies wholly forward of the deck step, where the deck is 0.05 high, so its
            // roof comes to 0.084 and the mast starts from the same level.
            const double fd = DeckAt(v, 0.66);
            if (p.Box(0.63, 0.7, fd, fd + 0.034)) {
                if (fd + 0.034 - p.h < 0.008 && fd + 0.034 - p.h > 0.004 && std::fmod(p.u * 400.0, 2.0) < 1.0)
                    return ShipPart::Window;
                return ShipPart::Super;
            }
            // Variants 0 and 1 have two funnels, variant 2 a single wider one, and so on in
            // threes.
            const int funnels = v.variant % 3 == 2 ? 1 : 2;
            if (auto f = p.Funnel(0.53, funnels == 1 ? 0.045 : 0.03, d, d + 0.058)) return f;
            if (funnels == 2)
                if (auto f = p.Funnel(0.45, 0.03, d, d + 0.055)) return f;
            if (p.Box(0.34, 0.42, d, d + 0.008)) return ShipPart::Turret;  // torpedo tubes
            if (p.Pole(0.645, fd, fd + 0.11)) return ShipPart::Mast;
            return std::nullopt;
        }
        case ShipKind::Escort: {
            if (auto t = p.Turret(0.82, DeckAt(v, 0.82), 1, 0.5)) return t;
            // The deck here includes the step at 0.55, where the bridge begins: 0.066, with the
            // bridge roof at 0.106.
            const double fd = DeckAt(v, 0.6);
            if (p.Box(0.55, 0.67, fd, fd + 0.04)) {
                if (fd + 0.04 - p.h < 0.009 && fd + 0.04 - p.h > 0.004 && std::fmod(p.u * 300.0, 2.0) < 1.0)
                    return ShipPart::Window;
                return ShipPart::Super;
            }
            if (auto f = p.Funnel(0.47, 0.055, d, d + 0.07, 0.15)) return f;
            if (p.Pole(0.62, fd, fd + 0.13)) return ShipPart::Mast;
            if (p.Box(0.04, 0.1, d, d + 0.01)) return ShipPart::Turret;  // depth-charge rails
            return std::nullopt;
        }
        case ShipKind::Submarine: {
            // Measured from the waterline, not from the curving casing, so that the tower's roof
            // is level.
            const double top = 0.02 + 0.034;
            if (p.u >= 0.46 && p.u <= 0.6 && p.h >= d && p.h <= top) {
                // The conning tower, its front rounded.
                const double front = 0.6 - Sq((p.h - 0.02) / 0.034) * 0.02;
                if (p.u <= front) return ShipPart::Super;
            }
            // Both poles start at the tower's roof, since anything lower is already taken by the
            // tower.
            if (p.Pole(0.515, top, top + 0.035) || p.Pole(0.54, top, top + 0.025)) return ShipPart::Mast;
            if (auto t = p.Turret(0.66, d, 1, 0.4)) return t;
            return std::nullopt;
        }
        case ShipKind::Carrier: {
            const double fd = d + 0.03;  // the hangar walls up to the flight deck
            // A slab 0.007 thick that reaches past the hangar walls at both ends. It and the walls
            // must be tested before the island, whose block also starts at the hull deck and would
            // otherwise cover them.
            if (p.Box(0.02, 0.995, fd, fd + 0.007)) return ShipPart::Deck;
            if (p.Box(0.07, 0.93, d, fd)) {
                // Hangar openings along the side.
                if (p.h > d + 0.008 && p.h < fd - 0.006 && std::fmod(p.u * 60.0, 1.0) < 0.55)
                    return ShipPart::Window;
                return ShipPart::Super;
            }
            const double top = fd + 0.007;
            const double island0 = japan ? 0.66 : 0.6, island1 = japan ? 0.71 : 0.7;
            if (auto s = super(island0, island1, top + (japan ? 0.022 : 0.038))) return s;
            if (!japan) {
                // Starts 0.03 above the flight deck, below the island's roof at 0.038, so that no
                // gap opens between the two.
                if (auto f = p.Funnel(0.62, 0.05, top + 0.03, top + 0.055, 0.0)) return f;
            }
            if (p.Pole(island0 + 0.03, top, top + (japan ? 0.045 : 0.075))) return ShipPart::Mast;
            // A wedge under the forward end of the flight deck: it reaches u = 0.97 at the hull
            // deck, 0.985 halfway up and 1.0 at the top.
            if (p.Box(0.97, 1.0, d, fd) && p.u <= 0.97 + (p.h - d) / (fd - d) * 0.03) return ShipPart::Hull;
            return std::nullopt;
        }
        case ShipKind::Merchant: {
            if (auto s = super(0.44, 0.59, d + 0.032)) return s;
            if (auto s = super(0.51, 0.59, d + 0.05)) return s;
            // Stands on the roof of the lower block, just aft of the higher one.
            if (auto f = p.Funnel(0.47, 0.04, d + 0.032, d + 0.085, 0.12)) return f;
            for (double at : {0.76, 0.26}) {
                if (p.Pole(at, d, d + 0.12)) return ShipPart::Mast;
                // Derricks leaning from the mast over the holds.
                for (double dir : {-1.0, 1.0}) {
                    // The distance from the mast on either side. The boom is 0.06 above the deck
                    // at the mast and drops to 0.012 at its end, 0.08 away.
                    const double t = (p.u - at) * dir;
                    if (t > 0 && t < 0.08 &&
                        std::fabs(p.h - (d + 0.06 - t * 0.6)) < std::max(0.0015, p.px * 0.5))
                        return ShipPart::Mast;
                }
            }
            if (p.Box(0.66, 0.72, d, d + 0.008) || p.Box(0.3, 0.36, d, d + 0.008))
                return ShipPart::Deck;  // hatches
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

// Declared ahead because ShipTop calls it before its definition.
double ShipTopAsBuilt(const SideView& v);

// Relative to a battleship: where that is 200 pixels long, a destroyer gets 100 and an escort 60.
double KindLength(ShipKind kind) {
    switch (kind) {
        case ShipKind::Battleship:
            return 1.0;
        case ShipKind::Carrier:
            return 1.0;
        case ShipKind::Cruiser:
            return 0.8;
        case ShipKind::Destroyer:
            return 0.5;
        case ShipKind::Escort:
            return 0.3;
        case ShipKind::Submarine:
            return 0.4;
        case ShipKind::Merchant:
            return 0.6;
    }
    return 0.5;
}

// Applies the stretching from a flat deck height of 0.05 instead of the ship's own, which gives a
// bound rather than the exact mast top: 0.2 as built becomes 0.2525.
double ShipTop(const SideView& v) {
    return 0.05 + (ShipTopAsBuilt(v) - 0.05) * kRise;
}

// Each value has to stay above the tallest part Upperworks gives the kind. The escort's mast ends
// at 0.066 + 0.13 = 0.196, just under its 0.2, so a taller mast needs a larger value here.
double ShipTopAsBuilt(const SideView& v) {
    switch (v.kind) {
        case ShipKind::Battleship:
            return 0.2;
        case ShipKind::Carrier:
            return 0.17;
        case ShipKind::Cruiser:
            return 0.17;
        case ShipKind::Destroyer:
            return 0.17;
        case ShipKind::Escort:
            return 0.2;
        case ShipKind::Submarine:
            return 0.1;
        case ShipKind::Merchant:
            return 0.2;
    }
    return 0.2;
}

std::optional<ShipPart> ShipPartAt(const SideView& v, double u, double h, double px) {
    if (u < -0.01 || u > 1.01 || h < 0) return std::nullopt;
    // The clamp serves points slightly beyond either end, which get the deck height of that end.
    const double d = DeckAt(v, std::clamp(u, 0.0, 1.0));
    // The hull: a raked stem at the bow, a slight overhang at the stern.
    const double bow = v.kind == ShipKind::Submarine ? 1.0 : 0.975 + 0.025 * std::min(1.0, h / d);
    // At the waterline the hull runs from 0.015 to 0.975, halfway up from 0.0075 to 0.9875, and at
    // the deck from 0 to 1. The submarine takes fixed ends, which also avoids dividing by its deck
    // height, zero where the casing meets the sea.
    const double stern = v.kind == ShipKind::Submarine ? 0.0 : 0.015 - 0.015 * std::min(1.0, h / d);
    if (h <= d && u <= bow && u >= stern) {
        // Both bands are at least a pixel thick. The waterline band is tested first and wins where
        // the hull is too low to hold both.
        if (h < std::max(0.004, px)) return ShipPart::Boot;
        if (d - h < std::max(0.003, px)) return ShipPart::Deck;
        // A row of portholes at 62 percent of the deck height, 90 to the ship's length, each
        // filling a quarter of its spacing.
        if (v.kind == ShipKind::Merchant && std::fabs(h - d * 0.62) < std::max(0.0015, px * 0.5) &&
            std::fmod(u * 90.0, 1.0) < 0.25)
            return ShipPart::Window;
        return ShipPart::Hull;
    }
    // Above the deck everything is drawn taller than life, as a painter would, so that turrets,
    // funnels and masts read at a distance.
    const Probe p{u, d + (h - d) / kRise, px};
    // The stretching is undone around the deck, which therefore stays in place: with the deck at
    // 0.05, a point at 0.15 is looked up at about 0.124.
    return Upperworks(v, p, d);
}

namespace {

// One colour for each part except the barrel, which ToneOf derives from the turret. TonesOf fills
// the fields by position, so reordering them would swap colours without an error.
struct Tones {
    Rgb hull, super, deck, turret, funnel, cap, mast, boot, window;
};

Tones TonesOf(const SideView& v) {
    if (v.kind == ShipKind::Merchant) {
        // The hull goes by odd and even variants, the funnel by every third, so the two combine
        // differently over six variants.
        const Rgb hull = v.variant % 2 ? Hex(0x3A3632) : Hex(0x5A4A3C);
        return {hull,
                Hex(0xD8D2C4),
                Hex(0x8A7A66),
                Hex(0x6A5A4A),
                v.variant % 3 == 0 ? Hex(0xB8602A) : Hex(0x2A2A2A),
                Hex(0x181818),
                Hex(0x3A3430),
                Hex(0x6A2A22),
                Hex(0x2A2A2A)};
    }
    // Warship greys by navy: the hull darkest, the superstructure paler, turrets darker again so that
    // they stand out against it, the deck edge catching the light.
    Rgb grey;
    switch (v.nation) {
        case 1:
            grey = Hex(0x5A6878);
            break;
        case 2:
            grey = Hex(0x6A7078);
            break;
        case 4:
            grey = Hex(0x5A5E62);
            break;
        case 8:
            grey = Hex(0x7A8286);
            break;
        default:
            grey = Hex(0x6A747E);
            break;
    }
    // Darkened before the other tones are derived, so those that are multiples of the grey darken
    // with it.
    if (v.kind == ShipKind::Submarine) grey = Scale(grey, 0.7);
    return {grey,          Scale(grey, 1.35), Scale(grey, 1.55), Scale(grey, 0.8), Scale(grey, 1.1),
            Hex(0x1C1C1E), Scale(grey, 0.5),  Hex(0x2A2426),     Hex(0x22262C)};
}

Rgb ToneOf(const Tones& t, ShipPart part) {
    switch (part) {
        case ShipPart::Hull:
            return t.hull;
        case ShipPart::Boot:
            return t.boot;
        case ShipPart::Deck:
            return t.deck;
        case ShipPart::Super:
            return t.super;
        case ShipPart::Turret:
            return t.turret;
        case ShipPart::Barrel:
            return Scale(t.turret, 0.7);
        case ShipPart::Funnel:
            return t.funnel;
        case ShipPart::Cap:
            return t.cap;
        case ShipPart::Mast:
            return t.mast;
        case ShipPart::Window:
            return t.window;
    }
    return t.hull;
}

// Light factors multiply: 134 times 1.55 times 1.3 is about 270, more than a colour channel holds,
// so the result is cut to 0..255 before it is handed to Render.
Rgb Clamp(Rgb c) {
    return {std::clamp(c.r, 0.0, 255.0), std::clamp(c.g, 0.0, 255.0), std::clamp(c.b, 0.0, 255.0)};
}

}  // namespace

bool ShipCovers(const SideView& v, double x, double y, double length, bool bow_right, double list, double px,
                double py) {
    // The same settling by a twentieth of the length as in PaintSideView.
    if (list != 0.0) y += length * 0.05;
    const double dx = px - x, dy = py - y;
    const double rx = dx * std::cos(list) + dy * std::sin(list),
                 ry = -dx * std::sin(list) + dy * std::cos(list);
    // Picture y grows downwards and h upwards, hence the minus sign. With a length of 200, no list
    // and the bow to the right, a point 50 right of the centre and 10 above it gives u = 0.75 and
    // h = 0.05.
    return ShipPartAt(v, (bow_right ? rx : -rx) / length + 0.5, -ry / length, 1.0 / length).has_value();
}

void PaintSideView(Image& img, const SideView& v, double x, double y, double length, bool bow_right,
                   double distance, const Light& light, double list) {
    const Tones tones = TonesOf(v);
    const double px = 1.0 / length;
    const double top = ShipTop(v) * length;
    // Half-size of the area to paint. Half the ship's length plus a margin is the deciding term,
    // as the tops are at most 0.2525 of the length.
    const double reach = std::max(length * 0.55, top) + 4;
    // Grows with the square of the distance and stops at 0.7, so a ship on the horizon keeps some
    // of its own colour; at half distance it is 0.175.
    const double fog = std::min(0.7, distance * distance * 0.7);
    const double ca = std::cos(list), sa = std::sin(list);
    const double sea = y;  // a listing ship settles: its centre lies under the sea line
    if (list != 0.0) y += length * 0.05;
    const double sun = light.sun_ahead == bow_right ? 1.0 : -1.0;  // the lit end, in u
    // Used for the samples, their neighbours and the reflection alike, so all of them agree on
    // tilt and direction. With the bow to the left, the horizontal axis is mirrored.
    auto local = [&](double sx, double sy, double& u, double& h) {
        const double dx = sx - x, dy = sy - y;
        // Undo the list, then map to ship coordinates.
        const double rx = dx * ca + dy * sa, ry = -dx * sa + dy * ca;
        u = (bow_right ? rx : -rx) / length + 0.5;
        h = -ry / length;
    };
    // An upright ship needs only a few rows below its waterline, while a tilted one can swing as
    // far down as it is long.
    const int x0 = int(x - reach), x1 = int(x + reach), y0 = int(y - reach),
              y1 = int(y + (list != 0.0 ? reach : 3));
    Render(
        img, x0, y0, x1 - x0, y1 - y0,
        [&](double sx, double sy) -> std::optional<Rgb> {
            if (sy > sea + 0.5 && list != 0.0) return std::nullopt;  // the sea covers what has gone under
            double u, h;
            local(sx, sy, u, h);
            const std::optional<ShipPart> part = ShipPartAt(v, u, h, px);
            if (!part) return std::nullopt;
            Rgb c = ToneOf(tones, *part);
            // Lower hull in the shade of the flare; edges lit from above and from the sun's side, the
            // far side of every block in shadow, so turrets and superstructure stand out.
            if (*part == ShipPart::Hull) c = Scale(c, 0.72 + 0.28 * std::min(1.0, h / 0.04));
            // Windows and the waterline band stay flat; the other parts are compared with what
            // lies about a pixel away.
            if (*part != ShipPart::Window && *part != ShipPart::Boot) {
                double au, ah, su, sh, ou, oh;
                local(sx, sy - 1.0, au, ah);
                // The two signs cancel for either bow direction: the step goes to the right of the
                // picture when sun_ahead is set and to the left when it is not. The next line
                // looks the opposite way.
                local(sx + (bow_right ? 1.2 : -1.2) * sun, sy, su, sh);
                local(sx - (bow_right ? 1.2 : -1.2) * sun, sy, ou, oh);
                const auto above = ShipPartAt(v, au, ah, px);
                // The first match wins: a top edge takes the strongest light, then the sunny side,
                // then the shaded side. The deck also counts as a top edge when another part
                // stands on it, so its line stays bright beneath a turret.
                if (!above || (*above != *part && *part == ShipPart::Deck))
                    c = Scale(c, 1.3);
                else if (!ShipPartAt(v, su, sh, px))
                    c = Scale(c, 1.15);
                else if (!ShipPartAt(v, ou, oh, px))
                    c = Scale(c, 0.7);
            }
            // The ambient colour acts as a filter: a channel of 255 passes the tone unchanged, 128
            // roughly halves it.
            c = {c.r * light.ambient.r / 255.0, c.g * light.ambient.g / 255.0, c.b * light.ambient.b / 255.0};
            c = Scale(c, light.level);
            // Set after the dimming so that lit windows stay bright in the dark, but before the
            // haze, which still fades them.
            if (*part == ShipPart::Window && light.level < 0.45) c = Hex(0xC8B070);  // lamps at night
            return Clamp(Mix(c, light.haze, fog));
        },
        3);
    // The rest takes y as the sea line, and for a listing ship y has been moved below it.
    if (list != 0.0) return;
    // A dark reflection and white water at the bow and stern.
    const int ry0 = int(y + 1), ry1 = int(y + top * 0.5 + 2);
    // Works on the colours already in the picture, so the sea must be painted before the ship.
    for (int yi = ry0; yi < ry1; ++yi) {
        for (int xi = x0; xi < x1; ++xi) {
            if (!img.Inside(xi, yi)) continue;
            // A row 10.5 pixels below the waterline shows what is 10.5 pixels above it. The loop
            // ends near half the ship's height, so the highest parts have no reflection.
            const double mirror = y - (yi + 0.5 - y);
            double u, h;
            local(xi + 0.5 + std::sin(yi * 1.7) * 1.2, mirror, u, h);
            const Rgb under = FromColour(img.Get(xi, yi));
            if (ShipPartAt(v, u, h, px)) {
                // Fades the reflection from full strength at the waterline to nothing at the last
                // row.
                const double k = 1.0 - (yi - y) / (top * 0.5 + 2);
                img.Set(xi, yi, Mix(under, Scale(under, 0.55), 0.6 * k * (1 - fog)));
            }
            // Only u is needed from this call: the place along the hull beside this column,
            // without the ripple shift used for the reflection.
            local(xi + 0.5, y - 0.5, u, h);
            const double depth = (yi + 0.5 - y) / length;
            // The foam is a wedge, thickest near the stem: for a length of 200 it reaches 2.4
            // pixels deep at u = 0.99 and 0.4 at 0.86. The stern wedge thickens the other way,
            // towards u = 0.
            const bool bow_foam = u > 0.86 && u < 0.99 && depth < 0.01 * (u - 0.86) / 0.13 + 0.002;
            const bool stern_foam = u > 0.0 && u < 0.1 && depth < 0.006 * (0.1 - u) / 0.1 + 0.002;
            // The hash breaks the wedge into flecks. They are mixed over the colour read before
            // the reflection, so foam replaces the reflection in its pixel; its strength runs from
            // 0.15 in darkness to 0.65 in full light.
            if ((bow_foam || stern_foam) && Hash(xi, yi, 7) > 0.45)
                img.Set(xi, yi, Mix(under, Mix(Hex(0xF4F8FA), light.haze, fog), 0.5 * light.level + 0.15));
        }
    }
}

}  // namespace artgen
