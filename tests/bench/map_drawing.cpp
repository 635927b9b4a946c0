// Drawing the battle map over the game's own art in the largest shipped battle, each redraw against a
// plain copy of the same pixels measured in the same run (the counter "ratio_to_copy"):
//  - the tactical view, 18 x 18 cells (756 x 756 pixels), over the part of the map with the most units
//    that still shows open sea, with last-known-position markers and corner pieces put on its sea;
//    redrawn where it stands (a repaint) and at an origin that changes by a cell every time (the view
//    following a unit). The counters say what the view holds;
//  - the strategic view, 36 x 36 cells of 21 pixels (756 x 756);
//  - the whole minimap after a unit has moved (the map differs from the last redraw every time), against
//    a copy of the minimap's own pixels ("ratio_to_copy") and of the whole minimap area with its navy
//    ground ("ratio_to_area_copy"); drawn from nothing (a box someone else drew on); and a repaint of an
//    unchanged minimap;
// and what redrawing one cell after a move costs (terrain left, unit arrived, both minimap cells).
// The counters are taken on the thread's processor clock, so that other work on the machine counts less;
// the ratios are medians' business: run with --benchmark_repetitions.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstring>
#include <vector>

#include "screens/globals_reset.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/renderer.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/random.h"
#include "state/unit_types.h"
#include "support/shipped_scenarios.h"

namespace {

// The thread's own processor time: on a machine shared with other work, the wall clock also counts
// the time the thread waited for a core.
struct Clock {
    using time_point = double;
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
    }
};

double Ns(double a, double b) {
    return b - a;
}

double PlainCopy(std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to) {
    auto t0 = Clock::now();
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    return Ns(t0, Clock::now());
}

// The pixels drawn, read as the screen reads them (taking them for writing would count as a change).
const std::uint32_t* Pixels(platform::Canvas& canvas) {
    const platform::Bitmap& b = canvas.Target();
    return b.Data();
}

// What the benchmarked tactical view shows.
struct ViewContents {
    int units = 0, sea = 0, land = 0, markers = 0, corners = 0;
};
ViewContents Contents;

bool IsUnit(std::uint16_t v) {
    return v >= FirstUnitId && v <= LastUnitId;
}

ViewContents Count(int ox, int oy) {
    ViewContents c;
    for (int x = ox + 1; x <= ox + 18; ++x)
        for (int y = oy + 1; y <= oy + 18; ++y) {
            const std::uint16_t v = MapGrid[x][y];
            const std::uint16_t under = IsUnit(v) ? Units[v].POZADINA : v;
            if (IsUnit(v)) ++c.units;
            if (under == 0) ++c.sea;
            if (under >= 37000 && under < PlayerUnitBase) ++c.land;
            if (under / 100 >= 44 && under / 100 <= 76) ++c.markers;
            if (under % 10 > 0 && under < PlayerUnitBase) ++c.corners;
        }
    return c;
}

// The largest shipped battle (the widest map, then the most units), every unit in sight, the view with
// the most units among those that keep a quarter of their cells open sea; six markers and four corner
// pieces beside units go on its sea.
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
    const game_test::ShippedScenario* chosen = nullptr;
    long best = -1;
    for (const auto& b : battles) {
        screens::ResetAllGlobals();
        RootPath = GAME_DIR;
        InitUnitTypes();
        try {
            game_test::SetUpShippedScenario(b);
        } catch (const std::exception&) {
            continue;
        }
        const long size = long(MapWidth) * MapHeight * 1000 + GNOBROD + EnemyUnitCount;
        if (size > best) best = size, chosen = &b;
    }
    if (!chosen) return false;
    screens::ResetAllGlobals();
    RootPath = GAME_DIR;
    InitUnitTypes();
    LoadGameBitmaps();
    // The same forces in the same places every run: placement reseeds from the clock.
    static FakeClock clock{100000, 3};
    InstallClock(&clock);
    SetRandomSeed(7);
    game_test::SetUpShippedScenario(*chosen);
    ResetTerrainList();
    CreateViewBuffers();
    for (auto& u : Units)
        if (u.X != 0) u.VID = 1;
    int most = -1;
    for (int ox = 0; ox + 18 <= MapWidth; ++ox)
        for (int oy = 0; oy + 18 <= MapHeight; ++oy) {
            const ViewContents c = Count(ox, oy);
            if (4 * c.sea >= 18 * 18 && c.units > most) most = c.units, ScrollX = ox, ScrollY = oy;
        }
    int markers = 0;
    for (int x = ScrollX + 1; x <= ScrollX + 18 && markers < 6; x += 3)
        for (int y = ScrollY + 1; y <= ScrollY + 18 && markers < 6; y += 5)
            if (MapGrid[x][y] == 0) MapGrid[x][y] = static_cast<std::uint16_t>(4410 + 100 * (markers++ * 5));
    // A piece lies on the side cell of a diagonal ship: its first neighbour for the piece holds the ship.
    static constexpr int Step[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // pieces 1..4
    int corners = 0;
    for (int x = ScrollX + 2; x < ScrollX + 18 && corners < 4; ++x)
        for (int y = ScrollY + 2; y < ScrollY + 18 && corners < 4; ++y)
            for (int piece = 1; piece <= 4 && MapGrid[x][y] == 0; ++piece)
                if (IsUnit(MapGrid[x + Step[piece - 1][0]][y + Step[piece - 1][1]])) {
                    MapGrid[x][y] = 1;
                    OverlayGrid[x][y] = static_cast<std::uint16_t>((10 * 1 + piece + 4) * 100);
                    ++corners;
                }
    Contents = Count(ScrollX, ScrollY);
    ok = Contents.units > 0;
    return ok;
}

void ReportContents(benchmark::State& state) {
    state.counters["units"] = Contents.units;
    state.counters["sea"] = Contents.sea;
    state.counters["land"] = Contents.land;
    state.counters["markers"] = Contents.markers;
    state.counters["corners"] = Contents.corners;
}

// The view redrawn where it stands, as every paint of the battle screen does.
void BM_RedrawTacticalView(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle with units in the game folder");
    screens::MapRenderer renderer;
    std::vector<std::uint32_t> from(756 * 756, 1), to(756 * 756);
    renderer.RedrawTacticalView();
    double drawNs = 0, copyNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        renderer.RedrawTacticalView();
        benchmark::DoNotOptimize(Pixels(renderer.MapBox()));
        drawNs += Ns(t0, Clock::now());
        copyNs += PlainCopy(from, to);
    }
    state.counters["ratio_to_copy"] = drawNs / copyNs;
    ReportContents(state);
}
BENCHMARK(BM_RedrawTacticalView)->Unit(benchmark::kMicrosecond);

// The view redrawn one cell to the side and back, as it follows a unit: a column of cells is new.
void BM_RedrawTacticalViewMoved(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle with units in the game folder");
    screens::MapRenderer renderer;
    std::vector<std::uint32_t> from(756 * 756, 1), to(756 * 756);
    const int sx = ScrollX;
    const int other = sx + 18 < MapWidth ? sx + 1 : sx - 1;
    double drawNs = 0, copyNs = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        ScrollX = n++ % 2 == 0 ? other : sx;
        auto t0 = Clock::now();
        renderer.RedrawTacticalView();
        benchmark::DoNotOptimize(Pixels(renderer.MapBox()));
        drawNs += Ns(t0, Clock::now());
        copyNs += PlainCopy(from, to);
    }
    ScrollX = sx;
    state.counters["ratio_to_copy"] = drawNs / copyNs;
    ReportContents(state);
}
BENCHMARK(BM_RedrawTacticalViewMoved)->Unit(benchmark::kMicrosecond);

void BM_DrawStrategicView(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle with units in the game folder");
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
        benchmark::DoNotOptimize(Pixels(renderer.MapBox()));
        drawNs += Ns(t0, Clock::now());
        copyNs += PlainCopy(from, to);
    }
    ScrollX = sx;
    ScrollY = sy;
    state.counters["ratio_to_copy"] = drawNs / copyNs;
}
BENCHMARK(BM_DrawStrategicView)->Unit(benchmark::kMicrosecond);

// A player's ship one cell east and back: the map the whole minimap is drawn from differs every time.
std::uint16_t MovingShip() {
    for (std::uint16_t i = FirstPlayerUnitId; i <= LastPlayerUnitId; ++i) {
        const UnitRecord& u = Units[i];
        if (u.X > 1 && u.X < MapWidth && MapGrid[u.X][u.Y] == i && MapGrid[u.X + 1][u.Y] == 0) return i;
    }
    return 0;
}

void StepShip(std::uint16_t id, int dx) {
    UnitRecord& u = Units[id];
    MapGrid[u.X][u.Y] = u.POZADINA;
    u.X = static_cast<std::uint8_t>(u.X + dx);
    u.POZADINA = MapGrid[u.X][u.Y];
    MapGrid[u.X][u.Y] = id;
}

void BM_DrawMiniMapAfterAMove(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle with units in the game folder");
    const std::uint16_t id = MovingShip();
    if (id == 0) return state.SkipWithError("no player ship with open sea east of it");
    screens::MapRenderer renderer;
    const platform::Rect box = renderer.SetMiniMapScale();
    std::vector<std::uint32_t> boxFrom(std::size_t(box.Width() * box.Height()), 1), boxTo(boxFrom.size());
    std::vector<std::uint32_t> areaFrom(204 * 201, 1), areaTo(areaFrom.size());
    renderer.DrawMiniMap();
    double drawNs = 0, boxNs = 0, areaNs = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        StepShip(id, n++ % 2 == 0 ? 1 : -1);
        auto t0 = Clock::now();
        renderer.DrawMiniMap();
        benchmark::DoNotOptimize(Pixels(renderer.MiniMapBox()));
        drawNs += Ns(t0, Clock::now());
        boxNs += PlainCopy(boxFrom, boxTo);
        areaNs += PlainCopy(areaFrom, areaTo);
    }
    if (n % 2 == 1) StepShip(id, -1);
    state.counters["ratio_to_copy"] = drawNs / boxNs;
    state.counters["ratio_to_area_copy"] = drawNs / areaNs;
    state.counters["scale"] = MiniMapScale;
    state.counters["pixels"] = double(box.Width() * box.Height());
}
BENCHMARK(BM_DrawMiniMapAfterAMove)->Unit(benchmark::kMicrosecond);

// The whole minimap drawn from nothing every time, as after a port changed hands or when something else
// drew on its box.
void BM_DrawMiniMapWhole(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle with units in the game folder");
    screens::MapRenderer renderer;
    const platform::Rect box = renderer.SetMiniMapScale();
    std::vector<std::uint32_t> boxFrom(std::size_t(box.Width() * box.Height()), 1), boxTo(boxFrom.size());
    std::vector<std::uint32_t> areaFrom(204 * 201, 1), areaTo(areaFrom.size());
    double drawNs = 0, boxNs = 0, areaNs = 0;
    for (auto _ : state) {
        renderer.MiniMapBox().Target().SetPixel(0, 0, platform::clWhite);
        auto t0 = Clock::now();
        renderer.DrawMiniMap();
        benchmark::DoNotOptimize(Pixels(renderer.MiniMapBox()));
        drawNs += Ns(t0, Clock::now());
        boxNs += PlainCopy(boxFrom, boxTo);
        areaNs += PlainCopy(areaFrom, areaTo);
    }
    state.counters["ratio_to_copy"] = drawNs / boxNs;
    state.counters["ratio_to_area_copy"] = drawNs / areaNs;
}
BENCHMARK(BM_DrawMiniMapWhole)->Unit(benchmark::kMicrosecond);

// The battle screen painted again with nothing changed on the map.
void BM_DrawMiniMapUnchanged(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle with units in the game folder");
    screens::MapRenderer renderer;
    const platform::Rect box = renderer.SetMiniMapScale();
    std::vector<std::uint32_t> from(std::size_t(box.Width() * box.Height()), 1), to(from.size());
    renderer.DrawMiniMap();
    double drawNs = 0, copyNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        renderer.DrawMiniMap();
        benchmark::DoNotOptimize(Pixels(renderer.MiniMapBox()));
        drawNs += Ns(t0, Clock::now());
        copyNs += PlainCopy(from, to);
    }
    state.counters["ratio_to_copy"] = drawNs / copyNs;
}
BENCHMARK(BM_DrawMiniMapUnchanged)->Unit(benchmark::kMicrosecond);

// A unit steps from one cell to the next and back, as a move redraws them: the cell it left, the cell
// it reached (in the view), and both cells of the minimap.
void BM_RedrawOneCellAfterAMove(benchmark::State& state) {
    if (!SetUpBattle()) return state.SkipWithError("no shipped battle with units in the game folder");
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
