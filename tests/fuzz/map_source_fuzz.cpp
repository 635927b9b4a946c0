// Fuzzes the map compiler's reader: a source either compiles to a land file the game loads without a
// message, or raises MapSourceError.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "map_source.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/resets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = fuzz::Scratch("map_source_fuzz");
    const auto source = root / "fuzzed.map";
    fuzz::WriteFile(source, data, size);
    std::string land;
    try {
        const MapSource map = ReadMapSource(source);
        if (map.land.size() != static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height))
            std::abort();
        land = CompileLandFile(map);
    } catch (const MapSourceError&) {
        return 0;
    }
    // What the compiler writes, the game reads.
    ResetSharedState();
    RootPath = root.string();
    bool reported = false;
    Hooks.ShowMessage = [&](const std::string&) { reported = true; };
    fuzz::WriteFile(root / "BAZE/ZEM/F1_OST.TXT", reinterpret_cast<const std::uint8_t*>(land.data()),
                    land.size());
    InitSeaGrid();
    LoadLandFile(1);
    if (reported || !LastLandFileError().empty()) std::abort();
    return 0;
}
