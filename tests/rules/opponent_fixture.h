// A small sea for the computer opponent's tests: a fresh shared state, a square map of open sea with
// land painted where a test wants it, zones, ports, groups and computer units made by hand.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "rules/globals_reset.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_grid.h"
#include "state/random.h"
#include "state/unit_types.h"
#include "support/battle_setup.h"

class OpponentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::ResetAllGlobals();
        InitUnitTypes();
        InstallClock(&clock);
        SetRandomSeed(7);
        SetMapSize(20);
        for (int g = 1; g <= 20; ++g)
            EnemyGroups[g].Number = static_cast<std::uint8_t>(g);
    }
    void TearDown() override { rules::ResetAllGlobals(); }

    static void SetMapSize(int side) {
        MapWidth = side;
        MapHeight = side;
        for (auto& column : MapGrid)
            column.Fill(0);
    }
    static void Land(int x, int y) { MapGrid[x][y] = ValueLand; }
    static void LandRect(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                Land(x, y);
    }

    // A tactical zone (5 .. ZoneCount + 4) with its links.
    static void Zone(int z, int size, int x, int y, std::initializer_list<int> links = {}, int port = 0) {
        battle_setup::SetZone(z, size, x, y, links, port);
        if (z >= 5 && z - 4 > ZoneCount) ZoneCount = static_cast<std::uint8_t>(z - 4);
    }
    static void EdgeZone(int z, int edge, std::initializer_list<int> links) {
        Zone(z, edge, 1, 1, links);
        Zones[z].SideGroup = 1;
    }
    static int AddPort(int x, int y, int owner, int kind, int zone) {
        const int p = ++PortList[0].X;
        PortList[p] = PortRecord{static_cast<std::uint8_t>(x),
                                 static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(owner),
                                 static_cast<std::uint8_t>(owner),
                                 static_cast<std::uint8_t>(zone),
                                 static_cast<std::uint8_t>(kind),
                                 0};
        return p;
    }

    // A computer unit on the map in group g (0: none), placed in the next computer slot.
    static std::uint16_t EnemyUnit(int type, int x, int y, int g = 0, int stanje = 0) {
        const int slot = ++EnemyUnitCount;
        const auto id = static_cast<std::uint16_t>(EnemyUnitBase + slot);
        UnitRecord& u = battle_setup::PutUnit(id, type, x, y);
        u.STANJE = static_cast<std::uint8_t>(stanje);
        u.GRUPA = static_cast<std::uint8_t>(g);
        if (g != 0) battle_setup::JoinGroup(id, g);
        return id;
    }

    // A frozen clock: every read gives the same millisecond, so a loop that waits for the clock to
    // move would never end.
    FakeClock clock{1000, 0};
};
