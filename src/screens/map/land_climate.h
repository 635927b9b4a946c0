// The climate of a sea's land: snow and rock on the Norwegian coast, jungle on the tropical islands,
// dry scrub around Italy and along the American west coast, green fields on the Channel and the
// Atlantic. A sea that reaches from the tropics to the temperate north (the whole Pacific, the west
// coast) has each cell's land by its latitude and longitude: jungle in the islands, scrub in
// California, green fields in Oregon and Japan. A map the table of seas does not know has one climate
// for all its land, by the map number or else by its region.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "screens/map/sheet_layout.h"

namespace screens {

constexpr sheets::LandClimate LandClimateOfRegion(int region) {
    using enum sheets::LandClimate;
    switch (region) {
        case 6:   // Italy
        case 15:  // the west coast
            return Mediterranean;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 16:
            return Tropical;
        default:
            return Temperate;
    }
}

constexpr sheets::LandClimate LandClimateOfSea(int map_number, int region) {
    using enum sheets::LandClimate;
    struct Sea {
        int map;
        sheets::LandClimate climate;
    };
    constexpr Sea kSeas[] = {
        {40, Tropical},       {41, Tropical},   {120, Tropical},  {160, Tropical},
        {161, Tropical},      {200, Tropical},  {230, Temperate}, {231, Temperate},
        {250, Tropical},      {270, Tropical},  {271, Tropical},  {300, Mediterranean},
        {301, Mediterranean}, {330, Tropical},  {331, Tropical},  {360, Tropical},
        {361, Tropical},      {400, Temperate}, {401, Temperate}, {440, Mediterranean},
        {441, Mediterranean}, {480, Temperate}, {481, Temperate}, {520, Arctic},
        {561, Arctic},
    };
    for (const Sea& s : kSeas)
        if (s.map == map_number) return s.climate;
    return LandClimateOfRegion(region);
}

// The extent of a sea in degrees, as its map source gives it: columns divide the longitudes evenly and
// rows follow the Mercator projection. A sea across the date line has West greater than East.
struct SeaBounds {
    int Map;
    double West, South, East, North;
};
// The seas of the shipped maps (data/maps/*.map, a test keeps the two alike); the maps that share a
// picture share its bounds.
inline constexpr SeaBounds kSeaBounds[] = {
    {40, -159.55, 16.75, -153.55, 22.40},  {41, -159.55, 16.75, -153.55, 22.40},
    {120, -178.45, 26.85, -175.65, 29.32}, {160, 136.0, -38.5, 179.0, 1.9},
    {161, 136.0, -38.5, 179.0, 1.9},       {200, 118.3, 4.6, 127.3, 13.479},
    {230, 126.3, 20.3, 155.3, 44.46},      {231, 126.3, 20.3, 155.3, 44.46},
    {250, 140.92, 24.13, 141.72, 24.857},  {270, 97.0, -6.2, 111.0, 7.764},
    {271, 97.0, -6.2, 111.0, 7.764},       {300, -179.5, -16, -103.5, 51.193},
    {301, -179.5, -16, -103.5, 51.193},    {330, 108, -38, -172, 36.185},
    {331, 108, -38, -172, 36.185},         {360, 126, -44, -95, 48.197},
    {361, 126, -44, -95, 48.197},          {400, -6.0, 46.9, 3.0, 52.70},
    {401, -6.0, 46.9, 3.0, 52.70},         {440, 4.5, 34.6, 20.5, 46.7},
    {441, 4.5, 34.6, 20.5, 46.7},          {480, -65.8, 16.5, 9.0, 67.1167},
    {481, -65.8, 16.5, 9.0, 67.1167},      {520, -12.5, 53.0, 21.0, 68.875},
    {561, -12.5, 53.0, 21.0, 68.875},
};
constexpr const SeaBounds* SeaBoundsOf(int map_number) {
    for (const SeaBounds& b : kSeaBounds)
        if (b.Map == map_number) return &b;
    return nullptr;
}

// The latitude and longitude of a point of a width x height map, in cells from its top-left corner
// (the centre of cell (c, r) is at c - 0.5, r - 0.5).
inline double LatitudeAt(const SeaBounds& b, int height, double y) {
    constexpr double kDegree = std::numbers::pi / 180.0;
    auto mercator = [](double lat) {
        return std::log(std::tan(std::numbers::pi / 4.0 + lat * kDegree / 2.0));
    };
    const double north = mercator(b.North), south = mercator(b.South);
    const double m = north - y / height * (north - south);
    return (2.0 * std::atan(std::exp(m)) - std::numbers::pi / 2.0) / kDegree;
}
inline double LongitudeAt(const SeaBounds& b, int width, double x) {
    const double span = b.East > b.West ? b.East - b.West : b.East + 360.0 - b.West;
    const double lon = b.West + x / width * span;
    return lon > 180.0 ? lon - 360.0 : lon;
}

// The climate of the land at a place on the globe.
constexpr sheets::LandClimate ClimateOfPlace(double latitude, double longitude) {
    using enum sheets::LandClimate;
    const double north = latitude < 0 ? -latitude : latitude;
    // The American west coast: dry from Mexico to California, green from Oregon northwards.
    if (longitude >= -130 && longitude <= -80 && latitude > 0) {
        if (latitude >= 59) return Arctic;
        if (latitude >= 42) return Temperate;
        return latitude >= 10 ? Mediterranean : Tropical;
    }
    if (north >= 59) return Arctic;  // Norway, Iceland, Labrador
    // The Mediterranean, Iberia and the dry north-west of Africa down to the Sahel.
    if (latitude >= 12 && latitude < 44.5 && longitude >= -20 && longitude <= 37) return Mediterranean;
    if (north < 23.5) return Tropical;
    // The atolls and volcanic islands of the open Pacific, out to the edge of the subtropics.
    if (north < 30 && (longitude >= 140 || longitude <= -150)) return Tropical;
    // The dry south of Australia.
    if (latitude <= -23.5 && latitude > -39 && longitude >= 105 && longitude <= 160) return Mediterranean;
    return Temperate;
}

// A number 0..1 of its own for each cell.
constexpr double CellJitter(int column, int row, unsigned salt) {
    auto h =
        static_cast<std::uint32_t>(column) * 73856093u ^ static_cast<std::uint32_t>(row) * 19349663u ^ salt;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFFu) / 65536.0;
}

// The climate of the land of cell (column, row) of a width x height map of a sea with these bounds.
// The line between two climates meanders over a few cells either way, as such lines do, instead of
// running along one row of cells, and near it cells of either climate lie scattered among the other's
// for a cell or two, so that one climate's land gives way to the next over a stretch, not on a line.
inline sheets::LandClimate ClimateOfCell(const SeaBounds& b, int width, int height, int column, int row) {
    const double c = column, r = row;
    const double dy = 2.2 * std::sin(0.27 * c + 1.3) + 1.2 * std::sin(0.61 * c + 0.37 * r + 0.4) +
                      0.6 * std::sin(1.37 * c + 2.9) + 3.0 * (CellJitter(column, row, 11) - 0.5);
    const double dx = 2.2 * std::sin(0.29 * r + 0.2) + 1.2 * std::sin(0.57 * r + 0.31 * c + 2.1) +
                      0.6 * std::sin(1.41 * r + 0.7) + 3.0 * (CellJitter(column, row, 23) - 0.5);
    return ClimateOfPlace(LatitudeAt(b, height, r - 0.5 + dy), LongitudeAt(b, width, c - 0.5 + dx));
}

// The climate of the land of a cell of the map loaded: by its place on a sea of the table, or the one
// climate of the sea otherwise.
inline sheets::LandClimate LandClimateAt(int map_number, int region, int width, int height, int column,
                                         int row) {
    const SeaBounds* b = SeaBoundsOf(map_number);
    if (b == nullptr || width <= 0 || height <= 0) return LandClimateOfSea(map_number, region);
    return ClimateOfCell(*b, width, height, column, row);
}

}  // namespace screens
