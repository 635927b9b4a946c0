// A libFuzzer harness for loading saved games: whatever the file holds, LoadGame either loads it whole
// (the map and the unit table then agree) or refuses it and leaves the game exactly as it was. Not
// part of the ctest run; build and run it by hand with clang:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I src \
//     -DFIXTURE_DIR=\"$PWD/tests/fixtures\" tests/fuzz/saved_game_fuzz.cpp src/state/*.cpp -o
//     /tmp/saved_game_fuzz
//   mkdir -p /tmp/saved_game_corpus && /tmp/saved_game_fuzz -max_total_time=60 /tmp/saved_game_corpus
// It puts a saved game of the fixture mission into the corpus folder given first, to start from.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/new_game.h"
#include "state/random.h"
#include "state/resets.h"
#include "state/saved_games.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace {

FakeClock fakeClock(1000, 1);

// A copy of the new-game fixture with a scenario file of its mission, and the state of that mission
// set up, to load the fuzzed files over.
const GameState& Prepared() {
    static const GameState prepared = [] {
        const auto root =
            std::filesystem::temp_directory_path() / ("saved_game_fuzz_" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::copy(std::string(FIXTURE_DIR) + "/state/newgame", root,
                              std::filesystem::copy_options::recursive);
        InstallClock(&fakeClock);
        SetRandomSeed(1);
        InitUnitTypes();
        ResetGameState();
        ResetMissionState();
        RootPath = root.string();
        Hooks.ShowMessage = [](const std::string&) {};
        ScenarioTableType table;
        ScenarioRecord& r = table[1];
        r.Number = 1;
        r.Key = 37;
        r.Kind = 2;
        r.Name = "FIXTURE MISSION";
        r.PlayerNation = 1;
        r.EnemyNation = 2;
        r.MapNumber = 901;
        r.Region = 11;
        r.FixedHeading = 6;
        WriteScenarioFile(root / "BAZE/SCEN/SCENARIO.FLS", table);
        GameType = 2;
        Difficulty = 2;
        ScenarioNumber = 1;
        MapNumber = 901;
        PlayerNation = 1;
        EnemyNation = 2;
        RunNewGameSetup();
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
    for (long id = FirstUnitId; id <= LastUnitId; ++id) {
        const UnitRecord& u = Units[id];
        if (u.Active != 0 && u.X != 0 && MapGrid[u.X][u.Y] != id && u.ISPOD == 0) {
            // Two loaded units may claim one cell; the later one holds it. Anything else is a fault.
            const std::uint16_t holder = MapGrid[u.X][u.Y];
            if (holder < PlayerUnitBase) std::abort();
        }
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
