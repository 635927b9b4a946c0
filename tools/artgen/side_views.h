// Ships seen from the side, as the painted scenes show them: each kind with its own hull, turrets,
// funnels, masts and superstructure, lit from the sun's side and faded by distance.
#pragma once

#include <optional>
#include <vector>

#include "raster.h"

namespace artgen {

enum class ShipKind { Battleship, Carrier, Cruiser, Destroyer, Escort, Submarine, Merchant };

// Which part of a ship a point belongs to; the painter colours each part in its own tone.
enum class ShipPart { Hull, Boot, Deck, Super, Turret, Barrel, Funnel, Cap, Mast, Window };

struct SideView {
    ShipKind kind = ShipKind::Destroyer;
    int nation = 1;   // 1..8: the hull tone and a few national shapes (a pagoda tower for Japan)
    int variant = 0;  // small differences between ships of one kind
};

// The part of a ship at (u, h): u along the ship from the stern (0) to the bow (1), h the height
// above the waterline in ship lengths; `px` is one pixel in ship lengths, so that masts and barrels
// stay at least a pixel thick. Nothing when the point is outside the ship.
std::optional<ShipPart> ShipPartAt(const SideView& v, double u, double h, double px = 0.0);
// The highest point of the ship above the waterline, in ship lengths.
double ShipTop(const SideView& v);
// A ship's length in scene pixels for a given scale (the size of a battleship at that distance).
double KindLength(ShipKind kind);

struct Light {
    Rgb haze;        // the colour far things fade into
    Rgb ambient;     // the tint of the light
    double level;    // 0..1 brightness of the hour
    bool sun_ahead;  // the sun lies towards the ship's bow side of the picture
};

// Draws the ship with its waterline centre at (x, y), `length` pixels long, bow to the right when
// `bow_right`, faded towards the haze by `distance` (0 near, 1 at the horizon). `list` tilts the
// ship by an angle (radians) for a ship going down: it settles with its centre under the sea line
// at y, and the sea covers what is under it.
void PaintSideView(Image& img, const SideView& v, double x, double y, double length, bool bow_right,
                   double distance, const Light& light, double list = 0.0);

// Whether the ship drawn as PaintSideView draws it covers the point (px, py).
bool ShipCovers(const SideView& v, double x, double y, double length, bool bow_right, double list, double px,
                double py);

}  // namespace artgen
