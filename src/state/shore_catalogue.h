// The shore-piece catalogue: which land-file code draws a land cell, given the land
// around it. One table serves the map compiler (which writes the codes) and the art
// generator (which draws one picture per code), so the two can never disagree.
//
// A land cell's eight neighbours form a mask (bits below). A corner neighbour counts
// only when both edge neighbours beside it are land too; otherwise the corner cannot
// change the picture. That leaves 47 shapes. All eight neighbours land is interior
// land, codes 8..12. Of the other 46 shapes, the rarest (four land edges, no land
// corner) is drawn as its nearest shape; the remaining 45, in ascending order of
// their mask, are the shore codes 13..57 (`LandImages` 5..49).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

enum ShoreNeighbour : uint8_t {
    kShoreNorth = 1,
    kShoreNorthEast = 2,
    kShoreEast = 4,
    kShoreSouthEast = 8,
    kShoreSouth = 16,
    kShoreSouthWest = 32,
    kShoreWest = 64,
    kShoreNorthWest = 128,
};

constexpr uint8_t kFirstShoreCode = 13;
constexpr uint8_t kLastShoreCode = 57;
constexpr int kShoreShapeCount = kLastShoreCode - kFirstShoreCode + 1;  // 45
constexpr uint8_t kFirstInteriorCode = 8;
constexpr uint8_t kLastInteriorCode = 12;
constexpr uint8_t kAllNeighboursLand = 255;

// Drops every corner bit whose two edge neighbours are not both land.
uint8_t CanonicalShoreMask(uint8_t mask);

// The land-file code of a land cell whose neighbours are `mask`: 13..57 for a shore
// piece, 0 when all eight neighbours are land (interior: see InteriorLandCode).
uint8_t ShoreCodeForMask(uint8_t mask);

// The canonical neighbour mask that shore code 13..57 pictures; 0 for any other code.
uint8_t ShoreMaskForCode(uint8_t code);

// The 45 shore masks in code order: entry i is the mask of code 13 + i.
const std::array<uint8_t, kShoreShapeCount>& ShoreMasks();

// The deepest of the five interior codes that a cell may take at `depth`, the
// Chebyshev distance to the nearest water cell (2 for an interior cell next to a
// shore cell): depth 2 allows only 8, the meadow the shore pieces join, depth 6 and
// more allow up to 12.
uint8_t InteriorLandCode(int depth);

// The interior code of the land cell (x, y) at `depth`: meadows (8 and 9, mixed cell
// by cell), woods (10), hills (11) and heights (12) in patches that a smooth noise
// over the map lays out, so that no ring follows the coast; capped by
// InteriorLandCode(depth). The same cell always gets the same code.
uint8_t InteriorLandCodeAt(int x, int y, int depth);

// Chooses the land-file code of every cell of a width x height map whose land is
// `land` (row-major, x fastest): 0 for water, 8..12 for interior land (InteriorLandCodeAt), 13..57 for
// shore. Cells beyond the map's border count as the nearest cell on the border, so a
// coast that runs off the map keeps going instead of closing along the border.
std::vector<uint8_t> ChooseLandCodes(int width, int height, const std::vector<bool>& land);
