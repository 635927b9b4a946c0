// Which picture of the region's textures an object cell shows. Breakwaters, fuel jetties and piers are
// built out from the coast: each has four more drawings, one with its root on each edge of the cell,
// and the map shows the one whose root meets the land beside it, so that it reads as a piece of the
// shore and never as a unit afloat. The art generator draws the drawings where this puts them.
#pragma once

namespace screens {

// Land beside an object cell, a bit per edge.
inline constexpr unsigned kLandNorth = 1, kLandEast = 2, kLandSouth = 4, kLandWest = 8;

// The kinds of object that join the shore, in the order of their drawings in the texture row.
enum class ShoreWork { None = -1, Breakwater = 0, FuelJetty = 1, Pier = 2 };

// The first of the joined drawings in a region's row; the codes 1..20 of the land file use the
// pictures 0..19 and leave the rest of the row free.
inline constexpr int kFirstJoinedPicture = 20;

// The drawing of each code's picture repeats every twelve pictures: 3 a breakwater, 4 a fuel depot
// with its jetty, 10 a pier.
constexpr ShoreWork ShoreWorkOfPicture(int picture) {
    if (picture < 0 || picture >= kFirstJoinedPicture) return ShoreWork::None;
    switch (picture % 12) {
        case 3:
            return ShoreWork::Breakwater;
        case 4:
            return ShoreWork::FuelJetty;
        case 10:
            return ShoreWork::Pier;
        default:
            return ShoreWork::None;
    }
}

// Edge 0 north, 1 east, 2 south, 3 west.
constexpr int JoinedPicture(ShoreWork work, int edge) {
    return kFirstJoinedPicture + 4 * int(work) + edge;
}

// The picture of object `code` (1..20) with land on the edges `land`. A work with land on several
// edges joins one with open water opposite, so that it runs out to sea; one with no land beside it
// keeps its plain picture.
constexpr int ObjectPicture(int code, unsigned land) {
    const int plain = code - 1;
    const ShoreWork work = ShoreWorkOfPicture(plain);
    if (work == ShoreWork::None || (land & 15u) == 0) return plain;
    int fallback = -1;
    for (int edge = 0; edge < 4; ++edge) {
        if ((land & (1u << edge)) == 0) continue;
        if ((land & (1u << ((edge + 2) % 4))) == 0) return JoinedPicture(work, edge);
        if (fallback < 0) fallback = edge;
    }
    return JoinedPicture(work, fallback);
}

}  // namespace screens
