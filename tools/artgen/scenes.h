// The painted scenes: a sea under a sky at some hour, the land of a theatre on the horizon (the
// hills and battleship row of Pearl Harbor, fjord cliffs, white cliffs, tropical islands, a harbour),
// ships of the kinds a battle has, scaled and faded for their distance and never in front of
// one another, and aircraft with their markings.
#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"
#include "side_views.h"

namespace artgen {

enum class Hour { Day, Dusk, Night, Dawn, Storm, Overcast };

enum class Theatre {
    OpenSea,
    Convoy,
    PearlHarbor,
    Fjord,
    WhiteCliffs,
    Tropical,
    Mediterranean,
    Japan,
    Coast,
    Harbour
};

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

struct Scene {
    int width = 800;
    int height = 600;
    std::uint32_t seed = 1;
    Hour hour = Hour::Day;
    Theatre theatre = Theatre::OpenSea;
    std::vector<SideView> ships;  // the most important first: it is given the nearest place
    int aircraft = 0;
    int aircraft_nation = 0;      // the markings on the aircraft; 0 none
    bool fire = false;            // the nearest ship burns
    bool sinking = false;         // the nearest ship goes down by the stern
    double horizon = 0.55;        // of the height
    double darken = 0.0;          // 0..1 towards black, for pictures under text
    std::vector<Box> keep_clear;  // where the screen draws over the picture: no ship or aircraft there
};

struct PlacedShip {
    SideView view;
    double x = 0, y = 0, length = 0;  // waterline centre and length in pixels
    bool bow_right = true;
    double distance = 0;  // 0 near .. 1 at the horizon
    Box box;              // what the ship covers, its reflection and wake included
};

// Where the ships of a scene go: far ones small, near ones large, none covering another, none in a
// keep-clear box or on the land. A ship that finds no room is left out.
std::vector<PlacedShip> LayOutShips(const Scene& s);
// The boxes the aircraft of a scene take.
std::vector<Box> LayOutAircraft(const Scene& s);

Image PaintScene(const Scene& s);

}  // namespace artgen
