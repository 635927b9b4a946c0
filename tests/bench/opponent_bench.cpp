// The computer's whole phase, played from the same position every time; pauses return at once through a
// fake clock with a huge step.
// - BM_FirstEnemyPhaseOfTheBiggestShippedBattle: the shipped battle with the most computer units, set up
//   through the game's own new-game path, in its first turn (no contact yet: the ships set out).
// - BM_EnemyPhaseOf99UnitsInContact: a battle laid out by hand on the largest map with the most computer
//   units a battle holds (99: twenty groups of four ships and nineteen port guns and radars), some of
//   its ships on their way to zone centres behind land, the player's ships in sight of the port guns
//   and of groups, so that the phase scans, fires, remembers and closes in on them. Run with the
//   distances by sea kept from the turns before (0, as in a running battle) and worked out afresh (1,
//   the first phase on a map).
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <vector>

#include "rules/battle_view.h"
#include "rules/enemy_groups.h"
#include "rules/enemy_phase.h"
#include "rules/globals_reset.h"
#include "rules/rules_common.h"
#include "rules/rules_hooks.h"
#include "rules/sea_distance.h"
#include "rules/turn_cycle.h"
#include "rules/zones.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_grid.h"
#include "state/new_game.h"
#include "state/random.h"
#include "state/resets.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "support/battle_setup.h"
#include "support/choose_scenario.h"

namespace {

// Starts from reset globals on each call, so one candidate leaves nothing behind for the next.
// Returns false when the new-game setup throws, with the globals then only partly set up.
bool SetUpBattle(std::uint16_t number, const ScenarioRecord& r, FakeClock& clock) {
    rules::ResetAllGlobals();
    // Goes in after the reset, which puts every global, the clock included, back as at program
    // load.
    InstallClock(&clock);
    InitUnitTypes();
    InitRadarMasks();
    ResetGameState();
    ResetMissionState();
    RootPath = GAME_DIR;
    ChooseScenario(r, number, 2);
    FogOfWar = 1;
    rules::InstallEnemyGroupsHook();
    rules::InstallRulesHooks();
    try {
        RunNewGameSetup();
    } catch (const std::exception&) {
        return false;
    }
    rules::SetupZoneSectors();
    OrderMode = 1;
    GVREME = 1;
    return true;
}

void BM_FirstEnemyPhaseOfTheBiggestShippedBattle(benchmark::State& state) {
    FakeClock clock(0, 1000000);
    rules::ResetAllGlobals();
    RootPath = GAME_DIR;
    const std::filesystem::path path = ScenarioFilePath();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("no scenario file in the game folder");
        return;
    }
    const std::vector<ScenarioRecord> records = ReadScenarioFile(path);
    std::uint16_t biggest = 0;
    int most = -1;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].Kind != 1 && records[i].Kind != 2) continue;
        const auto number = static_cast<std::uint16_t>(i + 1);
        if (SetUpBattle(number, records[i], clock) && EnemyUnitCount > most) {
            most = EnemyUnitCount;
            biggest = number;
        }
    }
    if (biggest == 0 || !SetUpBattle(biggest, records[biggest - 1u], clock)) {
        state.SkipWithError("no battle could be set up");
        rules::ResetAllGlobals();
        return;
    }
    const GameState start = State;
    for (auto _ : state) {
        state.PauseTiming();
        State = start;
        rules::ResetRulesSession();
        clock.Set(0);
        SetRandomSeed(1);
        state.ResumeTiming();
        rules::RunEnemyTurn();
    }
    state.SetLabel(records[biggest - 1u].Name.Str() + ", " + std::to_string(most) + " computer units");
    rules::ResetAllGlobals();
}

BENCHMARK(BM_FirstEnemyPhaseOfTheBiggestShippedBattle)->Unit(benchmark::kMicrosecond);

void Land(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y)
            MapGrid[x][y] = ValueLand;
    }
}

std::uint16_t PlaceUnit(std::uint16_t id, int type, int x, int y) {
    UnitRecord& u = battle_setup::PutUnit(id, type, x, y);
    u.BMP = UnitTypes[type].PictureGroup;
    u.Variant = UnitTypes[type].CornerSet;
    u.VID = IsPlayerUnit(id) ? 1 : 0;
    if (rules::IsTwoCellType(type)) battle_setup::PutSecondCell(id);
    return id;
}

// The largest map: open sea with a wall of land down the middle (rows 10..90 of column 50), a few
// islands, four tactical zones in the corners. Groups 1..8 sail for the zone centre across the wall,
// groups 9..20 choose sectors in their zones; a port gun or radar stands by each group, and the
// player's ships (armoured enough to last the phase) lie next to nine of the guns and three groups.
// False when a unit would stand on land.
bool SetUpBattleInContact() {
    rules::ResetAllGlobals();
    InitUnitTypes();
    InitRadarMasks();
    ResetGameState();
    ResetMissionState();
    MapWidth = MapSizeMax;
    MapHeight = MapSizeMax;
    InitSeaGrid();
    Land(50, 10, 50, 90);
    Land(20, 45, 28, 52);
    Land(72, 42, 78, 48);
    Land(70, 62, 74, 70);
    GameType = 1;
    PlayerNation = 1;
    EnemyNation = 4;
    FogOfWar = 1;
    Difficulty = 2;
    battle_setup::SetZone(1, 0, 1, 1, {5, 6});
    battle_setup::SetZone(5, 12, 8, 8, {6, 7});
    battle_setup::SetZone(6, 12, 80, 8, {5, 8});
    battle_setup::SetZone(7, 12, 8, 80, {5, 8});
    battle_setup::SetZone(8, 12, 80, 80, {6, 7});
    ZoneCount = 4;
    rules::SetupZoneSectors();

    constexpr int kTypes[4] = {43, 53, 20, 46};
    std::uint16_t id = FirstEnemyUnitId;
    for (int g = 1; g <= 20; ++g) {
        EnemyGroups[g].Number = static_cast<std::uint8_t>(g);
        // Clusters on a 5 x 4 grid, west and east of the wall.
        const int cx = 8 + ((g - 1) % 5) * 20 + ((g - 1) % 5 >= 2 ? 5 : 0);
        const int cy = 12 + ((g - 1) / 5) * 22;
        const int zone = 5 + (cx > 50 ? 1 : 0) + (cy > 50 ? 2 : 0);
        EnemyGroups[g].Zone = static_cast<std::uint8_t>(zone);
        EnemyGroups[g].PreviousZone = EnemyGroups[g].Zone;
        for (int j = 0; j < 4; ++j) {
            const int x = cx + (j % 2) * 3;
            const int y = cy + (j / 2) * 3;
            PlaceUnit(id, kTypes[j], x, y);
            UnitRecord& u = Units[id];
            u.GRUPA = static_cast<std::uint8_t>(g);
            u.ZONA = EnemyGroups[g].Zone;
            if (g <= 8) {
                // Across the wall: the zone on the other side of it.
                const int across = (cx < 50 ? 6 : 5) + (cy > 50 ? 2 : 0);
                u.STANJE = StateToZoneCentre;
                u.X3 = static_cast<std::uint8_t>(Zones[across].X + Zones[across].Size / 2);
                u.Y3 = static_cast<std::uint16_t>(Zones[across].Y + Zones[across].Size / 2);
                u.ZONA = static_cast<std::uint8_t>(across);
                EnemyGroups[g].Zone = static_cast<std::uint8_t>(across);
            } else {
                u.STANJE = StateChoosingSector;
            }
            battle_setup::JoinGroup(id, g);
            ++id;
        }
        EnemyUnitCount = static_cast<std::uint8_t>(id - FirstEnemyUnitId);
    }
    // The port guns and radars, one on the sea beside each of the first nineteen groups.
    constexpr int kDefences[3] = {103, 106, 109};
    for (int g = 1; g <= 19; ++g) {
        const UnitRecord& lead = Units[EnemyGroups[g].Ships[1]];
        PlaceUnit(id, kDefences[g % 3], lead.X - 2, lead.Y - 2);
        ++id;
    }
    EnemyUnitCount = static_cast<std::uint8_t>(id - FirstEnemyUnitId);

    // The player's ships: one by the guns of each even group, one amid groups 11, 13 and 15.
    for (int k = 1; k <= 12; ++k) {
        int x = 0;
        int y = 0;
        if (k <= 9) {
            const UnitRecord& gun = Units[FirstEnemyUnitId + 79 + 2 * k];
            x = gun.X;
            y = gun.Y - 1;
        } else {
            const UnitRecord& lead = Units[EnemyGroups[2 * k - 9].Ships[1]];
            x = lead.X + 1;
            y = lead.Y + 1;
        }
        const auto p = static_cast<std::uint16_t>(PlayerUnitBase + k);
        PlaceUnit(p, 46, x, y);
        Units[p].oklop = 250;
        GNOBROD = static_cast<std::uint8_t>(k);
    }
    OrderMode = 1;
    GVREME = 3;
    for (std::uint16_t v = FirstUnitId; v <= LastUnitId; ++v) {
        if (Units[v].Active != 0 && Units[v].X != 0 && Units[v].POZADINA >= ValueLand) return false;
    }
    return true;
}

void BM_EnemyPhaseOf99UnitsInContact(benchmark::State& state) {
    FakeClock clock(0, 1000000);
    if (!SetUpBattleInContact()) {
        state.SkipWithError("a unit of the battle stands on land");
        rules::ResetAllGlobals();
        return;
    }
    InstallClock(&clock);
    SetRandomSeed(1);
    // Two phases first: the groups take their sectors and set out, and the distances by sea of their
    // waypoints are worked out.
    rules::RunEnemyTurn();
    rules::RunEnemyTurn();
    const GameState start = State;
    const bool afresh = state.range(0) != 0;
    int shots = 0;
    int remembered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        State = start;
        if (afresh) rules::ForgetSeaDistances();
        clock.Set(0);
        SetRandomSeed(1);
        state.ResumeTiming();
        rules::RunEnemyTurn();
        state.PauseTiming();
        shots = 0;
        for (std::uint16_t p = FirstPlayerUnitId; p <= PlayerUnitBase + GNOBROD; ++p)
            shots += start.Units[p].oklop - Units[p].oklop;
        remembered = AGONIC[0];
        state.ResumeTiming();
    }
    state.counters["computer units"] = EnemyUnitCount;
    state.counters["hits on the player"] = shots;
    state.counters["player units seen"] = remembered;
    rules::ResetAllGlobals();
}

BENCHMARK(BM_EnemyPhaseOf99UnitsInContact)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
