// Every shipped death match and mission set up as a new game, on every difficulty with a fixed seed:
// both sides stand on the map, every unit on a cell of its kind and each on its own cell, the fixed
// and named ships where the scenario puts them, and the computer's groups formed.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "rules/enemy_groups.h"
#include "rules/globals_reset.h"
#include "shipped_data.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_grid.h"
#include "state/new_game.h"
#include "state/random.h"
#include "state/unit_types.h"
#include "support/choose_scenario.h"

namespace {

// Runs the whole new-game set-up for each shipped record of kind 1 or 2 on three difficulties and
// compares the global state it leaves with the scenario record and its two forces entries. The
// fixture clears that shared state around the test, and the test body clears it again before each
// run. The order inside a run matters: reset, unit types, clock and seed, scenario choice, enemy
// groups hook, and only then the set-up. Afterwards the checks go from single units and their
// cells to groups, fixed and named ships, and guarded ports.
class NewGameOfEveryScenario : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        rules::ResetAllGlobals();
        // Assigned after the reset, so this silent handler is the one the set-up finds, whatever
        // the reset did to the hooks.
        Hooks.ShowMessage = [](const std::string&) {};
    }
};

// Map coordinates start at 1 and both far edges count as inside. Callers test this before they
// index MapGrid, so a unit left at 0,0 is reported instead of looked up.
bool Inside(int x, int y) {
    return x >= 1 && y >= 1 && x <= MapWidth && y <= MapHeight;
}

// A failed ASSERT here leaves only this function, so the caller goes on to the next unit of the
// band.
void CheckUnitCell(std::uint16_t id) {
    const UnitRecord& u = Units[id];
    ASSERT_EQ(u.Active, 1) << "unit " << id;
    ASSERT_TRUE(Inside(u.X, u.Y)) << "unit " << id << " of type " << int(u.TIP) << " is not on the map";
    EXPECT_EQ(MapGrid[u.X][u.Y], id) << "unit " << id << " does not hold its cell " << int(u.X) << ","
                                     << int(u.Y);
    // The grid cell holds the unit's id, so the terrain under it has to come from the value kept
    // in POZADINA. The comparison works both ways: aircraft and port defences must be on land, and
    // anything else must not be.
    const bool onLand = DecodeMapValue(u.POZADINA).Land == 1;
    const bool wantsLand = IsAircraft(u.TIP) || IsPortDefence(u.TIP);
    EXPECT_EQ(onLand, wantsLand) << "unit " << id << " of type " << int(u.TIP) << " at " << int(u.X) << ","
                                 << int(u.Y);
    if (IsTwoCell(u.TIP)) {
        // The second cell of a long unit is a record of its own, found at a fixed id distance from
        // the head, with its own position, grid entry and background.
        const std::uint16_t tail = id + TailIdOffset;
        const UnitRecord& t = Units[tail];
        ASSERT_TRUE(Inside(t.X, t.Y)) << "second cell of " << id;
        EXPECT_EQ(MapGrid[t.X][t.Y], tail) << "second cell of " << id;
        EXPECT_EQ(DecodeMapValue(t.POZADINA).Land, 0) << "second cell of " << id;
        // The larger of the two axis distances is used, so a diagonal neighbour counts: a head at
        // 5,5 and a tail at 6,6 give 1. A tail on the head's own cell would fail the grid check
        // above instead, as one cell cannot hold both ids.
        EXPECT_LE(std::max(std::abs(t.X - u.X), std::abs(t.Y - u.Y)), 1) << "second cell of " << id;
    }
}

}  // namespace

TEST_F(NewGameOfEveryScenario, BothSidesStandOnTheMapOnEveryDifficulty) {
    InitUnitTypes();
    int setUps = 0;
    for (const ScenarioRecord& r : ShippedScenarios()) {
        if (r.Kind != 1 && r.Kind != 2) continue;
        for (std::uint8_t difficulty = 1; difficulty <= 3; ++difficulty) {
            SCOPED_TRACE("scenario " + std::to_string(r.Number) + " " + r.Name.Str() + " on difficulty " +
                         std::to_string(difficulty));
            // Every run starts from reset globals, so nothing carries over from the previous
            // difficulty, and the unit types are set up again after the reset.
            Reset();
            InitUnitTypes();
            ScopedFakeClock clock(1000, 1);
            SetRandomSeed(1942);
            RootPath = GameFolder().string();
            ChooseScenario(r, r.Number, difficulty);
            rules::InstallEnemyGroupsHook();
            // A failure here ends the whole test, because the checks below read state that only a
            // completed set-up provides.
            ASSERT_NO_THROW(RunNewGameSetup());
            ASSERT_TRUE(SetupDone);
            ++setUps;

            const auto player = FindForces(r.Key), computer = FindForces(r.Key + 1);
            ASSERT_TRUE(player && computer);
            // The player must get exactly the units of his entry. The computer must get at least
            // its own, and a higher count is accepted.
            EXPECT_EQ(GNOBROD, player->Units().size());
            EXPECT_GE(EnemyUnitCount, computer->Units().size());
            for (std::uint16_t id = FirstPlayerUnitId; id < FirstPlayerUnitId + GNOBROD; ++id)
                CheckUnitCell(id);
            for (std::uint16_t id = FirstEnemyUnitId; id < FirstEnemyUnitId + EnemyUnitCount; ++id)
                CheckUnitCell(id);

            // The computer's groups: one per base, holding the ships of their base.
            int bases = 0;
            // A base counts when its first unit type is not 0, and the comparison adds 1 or 0 to
            // the sum.
            for (int p = 1; p <= 20; ++p)
                bases += computer->Base(p)[0] != 0;
            EXPECT_EQ(EnemyGroupCount, bases);
            for (std::uint16_t id = FirstEnemyUnitId; id < FirstEnemyUnitId + EnemyUnitCount; ++id) {
                const UnitRecord& u = Units[id];
                if (IsPortDefence(u.TIP)) continue;
                // The group number is checked before it is used as an index into EnemyGroups.
                ASSERT_GE(u.GRUPA, 1) << "unit " << id;
                ASSERT_LE(u.GRUPA, EnemyGroupCount) << "unit " << id;
                const EnemyGroupRecord& g = EnemyGroups[u.GRUPA];
                bool member = false;
                for (int k = 1; k <= g.ShipCount; ++k)
                    member = member || g.Ships[k] == id;
                EXPECT_TRUE(member) << "unit " << id << " is missing from its group " << int(u.GRUPA);
            }

            // The fixed ships on their cells, the named ships named.
            for (int i = 1; i <= 6; ++i) {
                const FixedPlacement& f = r.FixedPlacements[i];
                if (f.Column == 0) continue;
                const std::uint16_t id = MapGrid[f.Column][f.Row];
                // The id is tested against the player's band first, so a terrain value in the cell
                // is never used to index Units.
                EXPECT_TRUE(id >= FirstPlayerUnitId && id <= LastPlayerUnitId && Units[id].TIP == f.Type)
                    << "no ship of type " << int(f.Type) << " at " << int(f.Column) << "," << int(f.Row);
            }
            for (auto [type, name] : {std::pair{r.ShipName1Type, r.ShipName1.Str()},
                                      std::pair{r.ShipName2Type, r.ShipName2.Str()}}) {
                if (type == 0) continue;
                // A type above 100 means a ship of the computer: 166 is type 66, searched from the
                // first enemy id, while 56 is searched from the first player id. The first unit of
                // that type in id order must carry the name.
                const bool computerShip = type > 100;
                const int t = computerShip ? type - 100 : type;
                std::uint16_t id = computerShip ? FirstEnemyUnitId : FirstPlayerUnitId;
                while (Units[id].TIP != t)
                    ++id;
                EXPECT_EQ(Units[id].IME.Str(), name);
            }

            // In a mission about ports a group guards every computer major port.
            if (Objectives[1].Kind == 1 || Objectives[1].Kind == 2) {
                // Entry 0 of PortList holds the number of ports in its X, and the ports themselves
                // start at 1.
                for (int p = 1; p <= PortList[0].X; ++p) {
                    if (PortList[p].Owner != 2 || PortList[p].Kind != 1) continue;
                    bool guarded = false;
                    for (int g = 1; g <= EnemyGroupCount; ++g)
                        guarded = guarded || EnemyGroups[g].Zone == PortList[p].Zone;
                    EXPECT_TRUE(guarded) << "computer major port " << p;
                }
            }
        }
    }
    // 40 death matches and 76 missions make 116 records, so 348 set-ups. The exact number shows
    // that no record was skipped.
    EXPECT_EQ(setUps, 3 * 116);
}
