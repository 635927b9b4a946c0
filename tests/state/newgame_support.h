// Shared set-up of the new-game tests: the unit types, a fake clock (so every reseed draws afresh),
// the fixture folder (a 20 x 20 map with a player and a computer port, a forces file, two name files)
// as RootPath, and a mission of the fixture as the current scenario.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/random.h"
#include "state/resets.h"
#include "state/unit_types.h"
#include "test_support.h"

inline const std::string kNewGameFixture = std::string(FIXTURE_DIR) + "/state/newgame";
inline constexpr std::uint16_t kFixtureMap = 901;

class NewGameTest : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        InstallClock(&clock);
        SetRandomSeed(12345);
        InitUnitTypes();
        ResetGameState();
        ResetMissionState();
        RootPath = kNewGameFixture;
        GameType = 2;
        PlayerNation = 1;
        EnemyNation = 2;
        MapNumber = kFixtureMap;
        CurrentScenario.Name = "FIXTURE MISSION";
        CurrentScenario.Key = 37;
        CurrentScenario.Region = 11;
        CurrentScenario.MapNumber = kFixtureMap;
        CurrentScenario.PlayerNation = 1;
        CurrentScenario.EnemyNation = 2;
        CurrentScenario.FixedHeading = 6;
        // The state tests do not link the rules: this double forms the groups as the computer
        // opponent does (one group per base, at the computer's edge zone).
        Hooks.BuildEnemyGroups = [] { FormGroupsForTest(); };
    }

    // The fixture map on a fresh sea.
    void LoadFixtureMap() {
        InitSeaGrid();
        LoadLandFile(kFixtureMap);
        ASSERT_EQ(LastLandFileError(), "");
    }

    static void FormGroupsForTest() {
        for (int i = 1; i <= EnemyUnitCount; ++i) {
            const auto id = static_cast<std::uint16_t>(EnemyUnitBase + i);
            if (Units[id].TIP >= 100 && Units[id].TIP <= 109) continue;
            EnemyGroupRecord& g = EnemyGroups[Units[id].GRUPA];
            ++g.ShipCount;
            g.Zone = g.PreviousZone = 2;  // the computer (nation 2) enters by the east edge zone 2
            for (int s = 1; s <= 4; ++s) {
                if (g.Ships[s] == 0) {
                    g.Ships[s] = id;
                    break;
                }
            }
        }
    }

    // A unit of `type` standing at (x, y), written straight into the tables.
    static void StandUnit(std::uint16_t id, std::uint8_t type, std::uint8_t x, std::uint8_t y) {
        UnitRecord& u = Units[id];
        u.Active = 1;
        u.TIP = type;
        u.X = x;
        u.Y = y;
        u.POZADINA = MapGrid[x][y];
        MapGrid[x][y] = id;
    }

    // Every cell of the map that holds a unit id matches that unit's position, and back.
    static void ExpectMapAndUnitsAgree() {
        std::set<std::pair<int, int>> cells;
        for (long id = FirstUnitId; id <= LastUnitId; ++id) {
            const UnitRecord& u = Units[id];
            if (u.X == 0) continue;
            EXPECT_EQ(MapGrid[u.X][u.Y], id) << "unit " << id << " at " << int(u.X) << "-" << int(u.Y);
            EXPECT_TRUE(cells.insert({u.X, u.Y}).second) << "two units on " << int(u.X) << "-" << int(u.Y);
            EXPECT_LT(u.POZADINA, PlayerUnitBase) << "unit " << id << " keeps a unit id as its background";
        }
        for (long x = 1; x <= 100; ++x) {
            for (long y = 1; y <= 100; ++y) {
                const std::uint16_t v = MapGrid[x][y];
                if (v >= PlayerUnitBase) {
                    EXPECT_EQ(Units[v].X, x);
                    EXPECT_EQ(Units[v].Y, y);
                }
            }
        }
    }

    FakeClock clock{1000, 1};
};
