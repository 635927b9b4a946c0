// Fuzzes the starting-forces file through a whole new game on the fixture map: the set-up either
// builds the game (every unit on the map stands on its own cell, within its side's id band) or
// raises its error and leaves the game exactly as it was.
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "fuzz_support.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/new_game.h"
#include "state/random.h"
#include "state/resets.h"
#include "state/unit_types.h"

namespace {

FakeClock fakeClock(1000, 1);

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        const auto& dir = fuzz::Scratch("starting_forces_fuzz");
        std::filesystem::copy(
            std::string(FIXTURE_DIR) + "/state/newgame", dir,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        return dir;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = Root();
    ResetSharedState();
    InstallClock(&fakeClock);
    SetRandomSeed(1);
    InitUnitTypes();
    Hooks.ShowMessage = [](const std::string&) {};
    RootPath = root.string();
    GameType = 2;
    PlayerNation = 1;
    EnemyNation = 2;
    MapNumber = 901;
    CurrentScenario.Key = 37;
    CurrentScenario.Region = 11;
    CurrentScenario.FixedHeading = 6;
    fuzz::WriteFile(root / "BAZE/TAKT.TXT", data, size);
    const GameState before = State;
    try {
        SetUpNewGame();
    } catch (const std::exception&) {
        if (!(State == before)) std::abort();
        return 0;
    }
    if (GNOBROD == 0 || GNOBROD > LastPlayerUnitId - PlayerUnitBase) std::abort();
    if (EnemyUnitCount == 0 || EnemyUnitCount > LastEnemyUnitId - EnemyUnitBase) std::abort();
    for (long x = 1; x <= MapWidth; ++x) {
        for (long y = 1; y <= MapHeight; ++y) {
            const std::uint16_t v = MapGrid[x][y];
            if (v >= PlayerUnitBase && (Units[v].X != x || Units[v].Y != y)) std::abort();
        }
    }
    return 0;
}
