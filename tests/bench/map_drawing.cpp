// Drawing the battle map over the game's own art on a shipped battle, each whole view against a plain
// copy of the same pixels measured in the same run (the counter "ratio_to_copy"):
//  - the tactical view, 18 x 18 cells (756 x 756 pixels) where the map is busiest, with both sides'
//    units, sea, shore, ports, last-known-position markers and corner pieces;
//  - the strategic view, 36 x 36 cells of 21 pixels (756 x 756);
//  - the whole minimap with its navy ground (204 x 201 pixels);
// and what redrawing one cell after a move costs (terrain left, unit arrived, both minimap cells).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "screens/globals_reset.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/renderer.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/unit_types.h"
#include "support/shipped_scenarios.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ns(Clock::time_point a, Clock::time_point b) {
    return double(std::chrono::nanoseconds(b - a).count());
}

double PlainCopy(std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to) {
    auto t0 = Clock::now();
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    return Ns(t0, Clock::now());
}

// The shipped battle on the map of the highest number, every unit in sight, the view where most cells
// hold something other than open sea, a few markers and corner pieces in it.
bool SetUpBattle() {
    static bool done = false, ok = false;
    if (done) return ok;
    done = true;
    screens::ResetAllGlobals();  // the benchmarks below share this battle
    RootPath = GAME_DIR;
    InitUnitTypes();
    LoadGameBitmaps();
    Hooks.LoadTextureSet = [](std::uint8_t region) { LoadTextureSet(region); };
    std::string error;
    const auto battles = game_test::ShippedBattles(error);
    if (battles.empty()) return false;
    const game_test::ShippedScenario* chosen = &battles[0];
    for (const auto& b : battles)
        if (b.record.MapNumber > chosen->record.MapNumber) chosen = &b;
    game_test::SetUpShippedScenario(*chosen);
    ResetTerrainList();
    CreateViewBuffers();
    for (auto& u : Units)
        if (u.X != 0) u.VID = 1;
    int best = -1;
    for (int ox = 0; ox + 18 <= MapWidth; ox += 2)
        for (int oy = 0; oy + 18 <= MapHeight; oy += 2) {
            int busy = 0;
            for (int x = ox + 1; x <= ox + 18; ++x)
                for (int y = oy + 1; y <= oy + 18; ++y)
                    busy += MapGrid[x][y] >= 100 ? (MapGrid[x][y] >= PlayerUnitBase ? 4 : 1) : 0;
            if (busy > best) best = busy, ScrollX = ox, ScrollY = oy;
        }
    int markers = 0;
    for (int x = ScrollX + 1; x <= ScrollX + 18 && markers < 6; x += 3)
        for (int y = ScrollY + 1; y <= ScrollY + 18 && markers < 6; y += 5)
            if (MapGrid[x][y] == 0) MapGrid[x][y] = static_cast<std::uint16_t>(4410 + 100 * (markers++ * 5));
    int corners = 0;
    for (int x = ScrollX + 2; x < ScrollX + 18 && corners < 4; ++x)
        for (int y = ScrollY + 2; y < ScrollY + 18 && corners < 4; ++y)
            if (MapGrid[x][y] == 0 && MapGrid[x][y - 1] >= PlayerUnitBase) {
                MapGrid[x][y] = 1;
                OverlayGrid[x][y] = (10 * 1 + 1 + 4) * 100;
                ++corners;
            }
    ok = true;
    return true;
}

void BM_RedrawTacticalView(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle in the game folder");
    screens::MapRenderer renderer;
    std::vector<std::uint32_t> from(756 * 756, 1), to(756 * 756);
    double drawNs = 0, copyNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        renderer.RedrawTacticalView();
        benchmark::DoNotOptimize(renderer.MapBox().Target().Data());
        drawNs += Ns(t0, Clock::now());
        copyNs += PlainCopy(from, to);
    }
    state.counters["ratio_to_copy"] = drawNs / copyNs;
}
BENCHMARK(BM_RedrawTacticalView)->Unit(benchmark::kMicrosecond);

void BM_DrawStrategicView(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle in the game folder");
    screens::MapRenderer renderer;
    renderer.SetLook(screens::MapLook::Strategic);
    const int sx = ScrollX, sy = ScrollY;
    ScrollX = std::max(0, std::min(ScrollX - 9, MapWidth - 36));
    ScrollY = std::max(0, std::min(ScrollY - 9, MapHeight - 36));
    std::vector<std::uint32_t> from(756 * 756, 1), to(756 * 756);
    double drawNs = 0, copyNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        renderer.DrawStrategicView();
        benchmark::DoNotOptimize(renderer.MapBox().Target().Data());
        drawNs += Ns(t0, Clock::now());
        copyNs += PlainCopy(from, to);
    }
    ScrollX = sx;
    ScrollY = sy;
    state.counters["ratio_to_copy"] = drawNs / copyNs;
}
BENCHMARK(BM_DrawStrategicView)->Unit(benchmark::kMicrosecond);

void BM_DrawMiniMap(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle in the game folder");
    screens::MapRenderer renderer;
    renderer.SetMiniMapScale();
    std::vector<std::uint32_t> from(204 * 201, 1), to(204 * 201);
    double drawNs = 0, copyNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        renderer.DrawMiniMap();
        benchmark::DoNotOptimize(renderer.MiniMapBox().Target().Data());
        drawNs += Ns(t0, Clock::now());
        copyNs += PlainCopy(from, to);
    }
    state.counters["ratio_to_copy"] = drawNs / copyNs;
    state.counters["scale"] = MiniMapScale;
}
BENCHMARK(BM_DrawMiniMap)->Unit(benchmark::kMicrosecond);

// A unit steps from one cell to the next and back, as a move redraws them: the cell it left, the cell
// it reached (in the view), and both cells of the minimap.
void BM_RedrawOneCellAfterAMove(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle in the game folder");
    std::uint16_t id = 0;
    for (std::uint16_t i = FirstPlayerUnitId; i <= LastPlayerUnitId && id == 0; ++i)
        if (Units[i].X > 1 && Units[i].X < MapWidth && Units[i].TIP < 80) id = i;
    if (id == 0) return state.SkipWithError("no player ship on the map");
    UnitRecord& u = Units[id];
    const int sx = ScrollX, sy = ScrollY;
    ScrollX = std::max(0, std::min(u.X - 9, MapWidth - 18));
    ScrollY = std::max(0, std::min(u.Y - 9, MapHeight - 18));
    screens::MapRenderer renderer;
    renderer.SetMiniMapScale();
    renderer.RedrawTacticalView();
    const int x = u.X, y = u.Y;
    double ns = 0;
    std::int64_t moves = 0;
    for (auto _ : state) {
        const int from = (moves % 2 == 0) ? x : x + 1, to = (moves % 2 == 0) ? x + 1 : x;
        auto t0 = Clock::now();
        renderer.DrawTerrainCell(u.POZADINA, from, y);
        u.X = static_cast<std::uint8_t>(to);
        renderer.DrawUnitCell(id);
        renderer.UpdateMiniMapCells(from, y, to, y);
        ns += Ns(t0, Clock::now());
        ++moves;
    }
    u.X = static_cast<std::uint8_t>(x);
    ScrollX = sx;
    ScrollY = sy;
    state.counters["us_per_move"] = ns / double(moves) / 1000.0;
}
BENCHMARK(BM_RedrawOneCellAfterAMove)->Unit(benchmark::kMicrosecond);

}  // namespace
