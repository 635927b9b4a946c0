// A map source (data/maps/*.map): a text picture of land and sea with the ports, objects and zones
// of one land file. The compiler turns it into the land file the game loads, choosing every shore
// piece from the land around it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A source the compiler refuses: the message names the file, the line and what was expected.
class MapSourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct SourcePort {
    int line = 0;  // of the source, for messages
    int kind = 0;  // land-file code: 1 player major, 2 computer major, 3 player, 4 computer
    int x = 0, y = 0;
};

struct SourceObject {
    int line = 0;
    int code = 0;  // 1..20
    int x = 0, y = 0;
};

struct SourceZone {
    int line = 0;
    int number = 0;
    int size = 0;  // edge zones: the edge code 0 (west) or 4 (east)
    int x = 0, y = 0;
    int sideGroup = 1;
    int port = 0;
    std::vector<int> links;
    bool edge = false;
};

// A cell or block that the map maker changed for play after drawing the coast from the data (a
// strait kept open, a port's water), which the picture must show.
struct SourceEdit {
    int line = 0;
    bool land = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The sea's extent in degrees; a sea across the date line has west greater than east.
struct SourceBounds {
    double west = 0, south = 0, east = 0, north = 0;
};

struct MapSource {
    std::filesystem::path file;
    int landFile = 0;
    int width = 0, height = 0;
    std::vector<bool> land;  // row-major, x fastest
    std::vector<SourcePort> ports;
    std::vector<SourceObject> objects;
    std::vector<SourceZone> zones;  // in number order
    std::vector<SourceEdit> edits;
    bool hasBounds = false;
    SourceBounds bounds;

    bool LandAt(int x, int y) const { return land[static_cast<size_t>(y - 1) * width + (x - 1)]; }
};

// Reads and checks a map source; a `picture-from` line takes the picture of another source in the
// same folder.
MapSource ReadMapSource(const std::filesystem::path& file);

// The land file's text for a source.
std::string CompileLandFile(const MapSource& source);

// The land-file code of every cell, row by row (0 for sea), with the shore shaped to meet the works
// built out from it.
std::vector<uint8_t> LandCodes(const MapSource& source);

// A picture of the map for review with the zones' outlines and the objects: drawn with the game's
// 42-pixel tiles from the bitmap sheets in `tiles` (the game folder's BMP), shrunk when large, or
// without `tiles` in flat colours at a few pixels a cell.
void WriteMapPng(const MapSource& source, const std::filesystem::path& file,
                 const std::filesystem::path& tiles = {});
