// The scenario-file writer: builds the game's scenario table and writes it as BAZE/SCEN/SCENARIO.FLS.
// It runs at build time; the game itself only reads the file.
//   scenwriter OUT_FILE
#include <filesystem>
#include <iostream>

#include "state/scenario.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: scenwriter OUT_FILE\n";
        return 2;
    }
    try {
        DefineBuiltInScenarios();
        const std::filesystem::path out = argv[1];
        const std::filesystem::path temp = out.string() + ".part";
        WriteScenarioFile(temp, ScenarioTable);
        std::filesystem::rename(temp, out);  // a failed run never leaves half a file behind
    } catch (const std::exception& e) {
        std::cerr << "scenwriter: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
