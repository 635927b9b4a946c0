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

struct MapSource {
    std::filesystem::path file;
    int landFile = 0;
    int width = 0, height = 0;
    std::vector<bool> land;  // row-major, x fastest
    std::vector<SourcePort> ports;
    std::vector<SourceObject> objects;
    std::vector<SourceZone> zones;  // in number order

    bool LandAt(int x, int y) const { return land[static_cast<size_t>(y - 1) * width + (x - 1)]; }
};

// Reads and checks a map source; a `picture-from` line takes the picture of another source in the
// same folder.
MapSource ReadMapSource(const std::filesystem::path& file);

// The land file's text for a source.
std::string CompileLandFile(const MapSource& source);

// A picture of the map for review: land by its kind, shore, ports, objects and the zones' outlines.
void WriteMapPng(const MapSource& source, const std::filesystem::path& file, int cellPixels = 6);
