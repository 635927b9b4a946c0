// Top-down pictures of ships, aircraft, port artillery and radars, in eight headings (0 east,
// clockwise) for either side.
#pragma once

#include <vector>

#include "raster.h"

namespace artgen {

enum class Side { Player, Computer };

// Colours of one side: the hull tone and the outline tell the player's ships from the computer's.
struct SidePalette {
    Rgb deck, outline, super, super_top, turret, barrel, funnel, flight_deck, deck_mark, wood, sub_hull,
        sub_edge;
    Rgb wing;
};
const SidePalette& PaletteOf(Side side);

enum class Hull { Warship, Carrier, Submarine, Merchant, Boat };

// A part of a ship in ship coordinates: u along the keel towards the bow, v across towards starboard,
// both in pixels from the ship's centre.
struct ShipFeature {
    enum Kind { Block, Turret, Funnel, Mast, FlightDeck, Island, Hatch, Plane, Stripe, Rack, Pipe } kind;
    double u, v, a, b;  // centre, half-length along u, half-width along v (radius for turrets)
    double dir = 1.0;   // turrets: +1 guns forward, -1 aft; 0 for a single dual-purpose mount
    int guns = 2;       // barrels of a turret
};

struct ShipDesign {
    Hull hull = Hull::Warship;
    double length = 30;
    double beam = 8;
    std::vector<ShipFeature> features;
};

// The design shown for a unit type code (2..109 ships and ground units).
ShipDesign DesignFor(int type);

// Draws the ship centred at (cx, cy) of `img` heading `heading`; nothing is cleared first.
void DrawShip(Image& img, double cx, double cy, int heading, const ShipDesign& d, Side side);

// One-cell pictures, 42 x 42 on the key colour.
Image OneCellShip(int type, int heading, Side side);
// An aircraft as the shared layout places it in its tile, plain patches on its wings for the nation's
// markings; with `clear_spot` false the emblem spot is left as drawn (to check that nothing reaches it).
Image AircraftPicture(int type, int heading, Side side, bool clear_spot = true);
// The nation's markings on the wings of an aircraft picture whose tile lies at (x0, y0) of `tile`, as the
// map paints them; for the contact sheets.
void PaintNationMarkings(Image& tile, int x0, int y0, int type, int heading, int nation);
Image PortArtilleryPicture(int type, int heading, Side side);
Image RadarPicture(int type, Side side);

// The whole two-cell ship for a heading, on its block of cells (2 x 1, 1 x 2 or 2 x 2 cells).
Image TwoCellBlockPicture(int type, int heading, Side side);

// Clears the spot where the emblem (and for sonar types its bar) is drawn under a unit's picture.
void ClearEmblemSpot(Image& tile, int type, int heading, bool sonar);

bool IsAircraft(int type);
bool IsPortArtillery(int type);
bool IsRadar(int type);

}  // namespace artgen
