// Fuzzes loading saved games: whatever the file holds, LoadGame either loads it whole (every unit in
// play then stands alone on its cell, a two-cell ship's second cell right behind its head) or refuses
// it and leaves the game exactly as it was. It puts a saved game of the fixture mission into the
// corpus folder given first, to start from.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixture_mission.h"
#include "fuzz_support.h"
#include "state/game_state.h"
#include "state/saved_games.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"

namespace {

// A copy of the new-game fixture with a scenario file of its mission, and the state of that mission
// set up, to load the fuzzed files over.
const GameState& Prepared() {
    static const GameState prepared = [] {
        const auto& root = fuzz::Scratch("saved_game_fuzz");
        fuzz::SetUpFixtureMission(root);
        SaveGame(root / "seed");
        return State;
    }();
    return prepared;
}

std::filesystem::path FilePath() {
    return std::filesystem::path(Prepared().RootPath) / "fuzzed.sav";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    State = Prepared();
    {
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const GameState before = State;
    try {
        LoadGame(FilePath());
    } catch (const std::exception&) {
        if (!(State == before)) std::abort();
        return 0;
    }
    static constexpr int kBehindX[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr int kBehindY[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    for (long id = FirstUnitId; id <= LastUnitId; ++id) {
        const UnitRecord& u = Units[id];
        const bool tail = (id > LastPlayerUnitId && id < FirstEnemyUnitId) || id > LastEnemyUnitId;
        if (tail || u.Active == 0) {
            if (!tail && u.X != 0) std::abort();  // a lost unit on the map
            continue;
        }
        if (u.oklop == 0 || UnitTypes[u.TIP].Code.Empty()) std::abort();
        if (u.X == 0) continue;
        if (MapGrid[u.X][u.Y] != id) std::abort();
        if (!IsTwoCellType(u.TIP)) continue;
        const UnitRecord& s = Units[id + TailIdOffset];
        if (s.X != u.X + kBehindX[u.Heading] || s.Y != u.Y + kBehindY[u.Heading]) std::abort();
        if (MapGrid[s.X][s.Y] != id + TailIdOffset) std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const auto seed = std::filesystem::path(Prepared().RootPath) / "seed.sav";
    for (int i = 1; i < *argc; ++i) {
        const std::filesystem::path arg = (*argv)[i];
        if (arg.string().rfind("-", 0) != 0 && std::filesystem::is_directory(arg)) {
            std::filesystem::copy_file(seed, arg / "seed.sav",
                                       std::filesystem::copy_options::overwrite_existing);
            break;
        }
    }
    return 0;
}
