// The map compiler: turns a map source (data/maps/*.map) into the land file the game loads, and can
// draw the map as a PNG for review, with the game's tiles when it is given their folder.
//   mapc SOURCE.map OUT_LAND_FILE [--png OUT.png [--tiles GAME/BMP]]
#include <fstream>
#include <iostream>
#include <string>

#include "map_source.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5 && argc != 7) {
        std::cerr << "usage: mapc SOURCE.map OUT_LAND_FILE [--png OUT.png [--tiles GAME/BMP]]\n";
        return 2;
    }
    try {
        std::filesystem::path png, tiles;
        for (int i = 3; i + 1 < argc; i += 2) {
            const std::string option = argv[i];
            if (option == "--png")
                png = argv[i + 1];
            else if (option == "--tiles" && !png.empty())
                tiles = argv[i + 1];
            else
                throw MapSourceError("unknown option " + option);
        }
        const MapSource source = ReadMapSource(argv[1]);
        const std::string text = CompileLandFile(source);
        const std::filesystem::path out = argv[2];
        const std::filesystem::path temp = out.string() + ".part";
        {
            std::ofstream f(temp, std::ios::binary | std::ios::trunc);
            f << text;
            if (!f.flush()) throw MapSourceError(temp.string() + ": cannot write the land file");
        }
        std::filesystem::rename(temp, out);  // a failed run never leaves half a land file behind
        if (!png.empty()) WriteMapPng(source, png, tiles);
    } catch (const std::exception& e) {
        std::cerr << "mapc: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
