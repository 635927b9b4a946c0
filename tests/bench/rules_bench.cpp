// Costly paths of the rules on a full-size map: the reach flood, the route search, a radar scan, and a
// whole player phase of 89 units. Pauses return at once through a fake clock with a huge step.
#include <benchmark/benchmark.h>

#include "rules/battle_view.h"
#include "rules/commands.h"
#include "rules/globals_reset.h"
#include "rules/move_range.h"
#include "rules/radar.h"
#include "rules/route_search.h"
#include "rules/rules_common.h"
#include "rules/turn_cycle.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/random.h"
#include "state/unit_types.h"
#include "support/battle_setup.h"

namespace {

// A view that never waits for a shot: fire mode ends at once.
class QuietView : public rules::NullBattleView {};

uint16_t Place(uint16_t id, int type, int x, int y, bool visible) {
    battle_setup::PutUnit(id, type, x, y).VID = visible ? 1 : 0;
    return id;
}

// 96 x 96 sea with sector lines and a scatter of islands; 89 player units in the west half and 61
// computer units in the east half, 150 in all.
void BuildBigBattle() {
    InitUnitTypes();
    InitRadarMasks();
    SetRandomSeed(7);
    MapWidth = 96;
    MapHeight = 96;
    InitSeaGrid();
    for (int i = 0; i < 40; ++i) {
        const int x = 3 + (i * 37) % 90, y = 3 + (i * 53) % 90;
        for (int dx = 0; dx < 2; ++dx) {
            for (int dy = 0; dy < 2; ++dy)
                MapGrid[x + dx][y + dy] = ValueLand;
        }
    }
    const int playerTypes[] = {43, 40, 46, 48, 20, 30, 13, 16, 23, 26, 81};
    int n = 0;
    for (int y = 4; y < 94 && n < 89; y += 5) {
        for (int x = 4; x < 48 && n < 89; x += 5) {
            if (MapGrid[x][y] != 0 && MapGrid[x][y] != 4100 && MapGrid[x][y] != 4200) continue;
            ++n;
            Place(static_cast<uint16_t>(PlayerUnitBase + n), playerTypes[n % 11], x, y, true);
        }
    }
    GNOBROD = static_cast<uint8_t>(n);
    int e = 0;
    for (int y = 4; y < 94 && e < 61; y += 6) {
        for (int x = 50; x < 94 && e < 61; x += 6) {
            if (MapGrid[x][y] != 0) continue;
            ++e;
            Place(static_cast<uint16_t>(EnemyUnitBase + e), 43, x, y, false);
        }
    }
    EnemyUnitCount = static_cast<uint8_t>(e);
    OrderMode = 1;
    Difficulty = 2;
    FogOfWar = 1;
    rules::ResetRulesSession();
}

struct Bench {
    ScopedFakeClock clock{0, 100000};  // every pause ends after two readings
    QuietView view;
    // Every global as at program load, then the clock, the view and the battle.
    Bench() {
        rules::ResetAllGlobals();
        InstallClock(&*clock);
        rules::InstallView(&view);
        BuildBigBattle();
    }
    ~Bench() { rules::ResetAllGlobals(); }
};

void BM_FloodMoveRange(benchmark::State& state) {
    Bench bench;
    const auto id = static_cast<uint16_t>(PlayerUnitBase + 45);
    Units[id].Speed = static_cast<uint8_t>(state.range(0));
    for (auto _ : state) {
        rules::FloodMoveRange(id, true);
        benchmark::DoNotOptimize(ReachGrid[1][1]);
    }
}
BENCHMARK(BM_FloodMoveRange)->Arg(3)->Arg(10)->Unit(benchmark::kNanosecond);

void BM_FindRoute(benchmark::State& state) {
    Bench bench;
    const auto id = static_cast<uint16_t>(PlayerUnitBase + 45);
    UnitRecord& u = Units[id];
    u.Speed = static_cast<uint8_t>(state.range(0));
    rules::FloodMoveRange(id, true);
    const int reach = u.Speed;
    rules::RoutePath path;
    for (auto _ : state) {
        rules::FindRoute(u.X, u.Y, u.X + reach, u.Y + reach / 2, reach, path);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_FindRoute)->Arg(3)->Arg(10)->Unit(benchmark::kNanosecond);

void BM_RadarScan(benchmark::State& state) {
    Bench bench;
    // A carrier (the largest pattern) sweeping without contacts in reach; its marks are laid and cleared.
    const auto id = static_cast<uint16_t>(PlayerUnitBase + 1);
    Units[id].TIP = 73;
    Units[id].RadarRange = 5;
    bool show = true;
    for (auto _ : state) {
        rules::RadarScan(id, show);
        show = !show;
    }
}
BENCHMARK(BM_RadarScan)->Unit(benchmark::kNanosecond);

// Every one of the 89 player units moves a step (or stands) in turn, then the phase ends and the next
// turn starts: StartPlayerTurn, 89 orders, EndPlayerPhase with the holding computer side.
void BM_PlayerPhase89Units(benchmark::State& state) {
    Bench bench;
    const GameState start = State;
    for (auto _ : state) {
        state.PauseTiming();
        State = start;
        rules::ResetRulesSession();
        state.ResumeTiming();
        rules::StartPlayerTurn();
        const uint16_t turn = GVREME;
        int orders = 0;
        while (GVREME == turn && orders < 200) {
            ++orders;
            const uint16_t id = GMARKobj;
            const UnitRecord& u = Units[id];
            if (!rules::OrderMove(u.X + 1, u.Y + 1)) {
                if (!rules::OrderStand()) rules::SelectNextUnit();
            }
        }
        benchmark::DoNotOptimize(orders);
    }
}
BENCHMARK(BM_PlayerPhase89Units)->Unit(benchmark::kNanosecond);

}  // namespace
