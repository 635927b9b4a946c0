// The shipped starting forces (TAKT.TXT) and ship names (IME/F30_N*.TXT), read as the game reads them.
#include <gtest/gtest.h>

#include <set>

#include "shipped_data.h"
#include "state/game_state.h"
#include "state/unit_types.h"

TEST(StartingForces, EveryScenarioKeyHasBothEntriesWithinTheIdBands) {
    InitUnitTypes();
    std::set<int> keys;
    for (const ScenarioRecord& r : ShippedScenarios())
        if (r.Kind == 1 || r.Kind == 2) keys.insert(r.Key);
    ASSERT_EQ(keys.size(), 109u);
    for (int key : keys) {
        for (int side = 0; side <= 1; ++side) {
            SCOPED_TRACE("entry " + std::to_string(key + side));
            const auto e = FindForces(key + side);
            ASSERT_TRUE(e.has_value());
            // The body is one line starting with 0, so no body line is ever taken for a key line.
            EXPECT_EQ(e->w[0], 0);
            EXPECT_EQ(e->bodyLines, 1);
            bool ended = false;
            for (int p = 1; p <= 20; ++p) {
                const auto b = e->Base(p);
                if (b[0] == 0) {
                    EXPECT_EQ(b[1] + b[2] + b[3], 0) << "base " << p << " is empty but lists units";
                    ended = true;
                    continue;
                }
                // The computer's groups are numbered by their bases, so they come without gaps.
                if (side == 1) {
                    EXPECT_FALSE(ended) << "base " << p << " follows an empty base";
                }
                EXPECT_GE(b[1], 1) << "base " << p;
                for (int k : {0, 2})
                    if (b[k] != 0) {
                        EXPECT_FALSE(UnitTypes[b[k]].Code.Empty()) << "type " << b[k] << " does not exist";
                    }
                if (b[2] == 0) {
                    EXPECT_EQ(b[3], 0) << "base " << p;
                }
                int ships = 0;
                for (int k : {0, 2})
                    if (!IsPortDefence(b[k])) ships += b[k + 1];
                // A computer group holds at most four units, and one with a ship at most three: no
                // patrol sector takes more, and a group that finds no sector never leaves its edge.
                // Aircraft strike from their base and never patrol, so their groups may hold four.
                if (side == 1) {
                    EXPECT_LE(ships, 4) << "base " << p;
                    const bool hasShip = (b[0] < 80 && !IsPortDefence(b[0])) ||
                                         (b[2] != 0 && b[2] < 80 && !IsPortDefence(b[2]));
                    if (hasShip) {
                        EXPECT_LE(ships, 3) << "base " << p << " is a group of ships too big for any sector";
                    }
                }
            }
            EXPECT_LE(e->Units().size(), side == 0 ? 89u : 99u);
            EXPECT_GE(e->Units().size(), 1u);
        }
    }
}

TEST(ShipNames, EveryNationHasEveryGroup) {
    const char* files[] = {"F30_NUSA.TXT", "F30_NGER.TXT", "F30_NBRI.TXT", "F30_NJAP.TXT",
                           "F30_NCAN.TXT", "F30_NAUS.TXT", "F30_NNEZ.TXT", "F30_NITA.TXT"};
    const int groups[] = {2,  3,  6,  10, 13, 16, 20, 23, 26, 30, 40, 43,  46,  50,
                          53, 56, 63, 66, 70, 73, 76, 80, 83, 86, 93, 100, 103, 109};
    for (const char* file : files)
        for (int g : groups) {
            SCOPED_TRACE(std::string(file) + " group " + std::to_string(g));
            const NameList list = ReadShipNames(file, g);
            ASSERT_EQ(list.error, "");
            ASSERT_GE(list.names.size(), 10u);
            std::set<std::string> distinct;
            for (const auto& name : list.names) {
                EXPECT_FALSE(name.empty());
                EXPECT_LE(name.size(), 15u) << name;
                distinct.insert(name);
            }
            EXPECT_EQ(distinct.size(), list.names.size()) << "a name occurs twice";
        }
}
