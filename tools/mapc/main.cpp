// The map compiler: turns a map source (data/maps/*.map) into the land file the game loads, and can
// draw the map as a PNG for review.
//   mapc SOURCE.map OUT_LAND_FILE [--png OUT.png]
#include <fstream>
#include <iostream>
#include <string>

#include "map_source.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::cerr << "usage: mapc SOURCE.map OUT_LAND_FILE [--png OUT.png]\n";
        return 2;
    }
    try {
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
        if (argc == 5) {
            if (std::string(argv[3]) != "--png")
                throw MapSourceError(std::string("unknown option ") + argv[3]);
            WriteMapPng(source, argv[4]);
        }
    } catch (const std::exception& e) {
        std::cerr << "mapc: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
