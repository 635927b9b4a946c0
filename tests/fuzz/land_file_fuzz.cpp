// Fuzzes the land loader: whatever the file holds, the loader either loads it whole or reports it
// and leaves the map, the ports and the zones as they were.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/resets.h"

namespace {
const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        const auto& dir = fuzz::Scratch("land_file_fuzz");
        std::filesystem::create_directories(dir / "BAZE" / "ZEM");
        return dir;
    }();
    return root;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetSharedState();
    RootPath = Root().string();
    Objectives[1].Kind = data && size > 0 ? data[0] % 3 : 0;
    bool reported = false;
    Hooks.ShowMessage = [&](const std::string&) { reported = true; };
    {
        std::ofstream out(Root() / "BAZE" / "ZEM" / "F1_OST.TXT", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    InitSeaGrid();
    const GameState before = State;
    LoadLandFile(1);
    if (reported && !(State == before)) std::abort();
    if (!reported && (MapWidth < 1 || MapWidth > 100 || PortList[0].X > 25)) std::abort();
    return 0;
}
