// Every shipped death match and mission set up on every difficulty, and every campaign stage, with a
// fixed seed and clock, as the briefing sets it up, with the real computer groups; the game state must
// then hold together: every unit on a cell of its kind, no two units on one cell, the map and the units
// agreeing, the counts within the id bands and every computer ship in its group.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/enemy_groups.h"
#include "state/campaign.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_grid.h"
#include "state/new_game.h"
#include "state/random.h"
#include "state/resets.h"
#include "state/scenario.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"
#include "support/choose_scenario.h"

namespace {

// What the set-up of one scenario got wrong, empty when nothing.
std::vector<std::string> Faults() {
    // Faults are collected as texts and not asserted on the spot, so one bad set-up reports all it
    // got wrong and the caller can put the scenario in front of each.
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(text); };
    // Ids start at the base plus one, so the distance from the base to the last id is the largest
    // count the band can hold.
    if (GNOBROD > LastPlayerUnitId - PlayerUnitBase)
        fault("player units beyond their band: " + std::to_string(GNOBROD));
    if (EnemyUnitCount > LastEnemyUnitId - EnemyUnitBase) fault("computer units beyond their band");
    // Cells taken by heads and tails alike. The set reveals shared cells here and serves the
    // search for leftover ids in the grid further down.
    std::set<std::pair<int, int>> cells;
    // Used for both cells of a long unit. Only the head is asked whether it is active.
    auto check = [&](std::uint16_t id, bool head) {
        const UnitRecord& u = Units[id];
        const std::string name = "unit " + std::to_string(id) + " (type " + std::to_string(u.TIP) + ")";
        if (head && u.Active == 0) fault(name + " is not active");
        if (u.X == 0) {
            fault(name + " is not on the map");
            // Without a position the remaining checks have nothing to compare, and the unit must
            // not enter the set of cells.
            return;
        }
        if (u.X > MapWidth || u.Y < 1 || u.Y > MapHeight) fault(name + " stands outside the map");
        if (MapGrid[u.X][u.Y] != id) fault(name + ": the map does not hold it at its cell");
        if (!cells.insert({u.X, u.Y}).second) fault(name + " shares its cell");
        // Values from PlayerUnitBase up are unit ids, so such a background would mean the unit was
        // put on top of another and the terrain below was lost.
        if (u.POZADINA >= PlayerUnitBase) fault(name + " keeps a unit id as its background");
        const bool onLand = DecodeMapValue(u.POZADINA).Land == 1;
        const bool landUnit = IsAircraftType(u.TIP) || IsPortDefenceType(u.TIP);
        if (onLand != landUnit) fault(name + (landUnit ? " stands at sea" : " stands on land"));
    };
    for (int i = 1; i <= GNOBROD + EnemyUnitCount; ++i) {
        // One counter runs through both bands. With 3 player units, i = 3 gives PlayerUnitBase + 3
        // and i = 4 gives EnemyUnitBase + 1.
        const auto id =
            static_cast<std::uint16_t>(i <= GNOBROD ? PlayerUnitBase + i : EnemyUnitBase + i - GNOBROD);
        check(id, true);
        if (IsTwoCellType(Units[id].TIP)) check(static_cast<std::uint16_t>(id + TailIdOffset), false);
    }
    // The opposite direction of the check above: an id in the grid must belong to a cell some unit
    // really occupies, which catches ids left behind when a unit was moved during set-up.
    for (long x = 1; x <= MapWidth; ++x) {
        for (long y = 1; y <= MapHeight; ++y) {
            const std::uint16_t v = MapGrid[x][y];
            if (v >= PlayerUnitBase && !cells.count({x, y}))
                fault("cell " + std::to_string(x) + "-" + std::to_string(y) +
                      " holds a unit that is elsewhere");
        }
    }
    for (int i = 1; i <= EnemyUnitCount; ++i) {
        const auto id = static_cast<std::uint16_t>(EnemyUnitBase + i);
        const UnitRecord& u = Units[id];
        if (IsPortDefenceType(u.TIP)) continue;
        if (u.GRUPA < 1 || u.GRUPA > EnemyGroupCount) {
            fault("computer unit " + std::to_string(id) + " is in group " + std::to_string(u.GRUPA) + " of " +
                  std::to_string(EnemyGroupCount));
            // The group number is out of range, so it must not index EnemyGroups below.
            continue;
        }
        bool listed = false;
        // All four slots are compared, without regard to the group's own ship count.
        for (int s = 1; s <= 4; ++s)
            listed = listed || EnemyGroups[u.GRUPA].Ships[s] == id;
        if (!listed) fault("computer unit " + std::to_string(id) + " is missing from its group");
    }
    return faults;
}

TEST(NewGameAllScenarios, EveryScenarioSetsUpOnEveryDifficulty) {
    // A copy of the whole state, put back at the end so that later tests find what they would have
    // found without this one.
    const GameState initial = State;
    RootPath = GAME_DIR;
    const std::vector<ScenarioRecord> records = ReadScenarioFile(ScenarioFilePath());
    ASSERT_FALSE(records.empty());
    InitUnitTypes();
    FakeClock clock(5000, 1);
    InstallClock(&clock);
    // Copied before the enemy groups hook goes in, so the restore at the end also removes that
    // hook.
    const StateHooks hooks = Hooks;
    rules::InstallEnemyGroupsHook();
    // Kept in a local because the path is assigned again after each reset.
    const std::string root = RootPath;

    int setUps = 0;
    for (const ScenarioRecord& record : records) {
        if (record.Kind != 1 && record.Kind != 2) continue;
        for (std::uint8_t difficulty = 1; difficulty <= 3; ++difficulty) {
            ResetGameState();
            ResetMissionState();
            RootPath = root;
            // Each run gets its own repeatable seed: scenario 12 on difficulty 3 uses 123.
            SetRandomSeed(record.Number * 10u + difficulty);
            ChooseScenario(record, record.Number, difficulty);
            const std::string scenario = "scenario " + std::to_string(record.Number) + " \"" +
                                         record.Name.Str() + "\" (key " + std::to_string(record.Key) +
                                         "), difficulty " + std::to_string(difficulty);
            try {
                RunNewGameSetup();
            } catch (const std::exception& e) {
                // Recorded without leaving the test, so one scenario that throws does not hide the
                // results of the others or skip the clean-up at the end.
                ADD_FAILURE() << scenario << ": " << e.what();
                continue;
            }
            ++setUps;
            EXPECT_EQ(SetupDone, 1) << scenario;
            for (const std::string& f : Faults())
                ADD_FAILURE() << scenario << ": " << f;
        }
    }
    // Guards against passing with nothing tested, for example when no record has a playable kind.
    EXPECT_GT(setUps, 0);

    // Every stage of every campaign: its key finds its scenario, whose map, nations and forces set up.
    int stages = 0;
    for (const ScenarioRecord& record : records) {
        if (record.Kind != 3) continue;
        // The list of stages ends at the first key of 0 or after 16 entries.
        for (int s = 1; s <= 16 && record.CampaignStages[s] != 0; ++s) {
            ResetGameState();
            ResetMissionState();
            RootPath = root;
            SetRandomSeed(record.Number * 100u + static_cast<unsigned>(s));
            GameType = 3;
            StartCampaign(record);
            // Overrides the stage after StartCampaign, so any stage can be set up without playing
            // those before it. The key must be changed along with it, since it selects the
            // scenario.
            Campaign.Stage = static_cast<std::uint8_t>(s);
            ScenarioKey = record.CampaignStages[s];
            const std::string stage = "campaign \"" + record.Name.Str() + "\" stage " + std::to_string(s) +
                                      " (key " + std::to_string(ScenarioKey) + ")";
            try {
                RunNewGameSetup();
            } catch (const std::exception& e) {
                ADD_FAILURE() << stage << ": " << e.what();
                continue;
            }
            ++stages;
            // Shows that the set-up found the scenario through the key, as no record was chosen
            // directly here.
            EXPECT_EQ(CurrentScenario.Key, record.CampaignStages[s]) << stage;
            for (const std::string& f : Faults())
                ADD_FAILURE() << stage << ": " << f;
        }
    }
    EXPECT_GT(stages, 0);
    // The installed clock is a local object, so it has to be taken out before the function
    // returns.
    InstallClock(nullptr);
    Hooks = hooks;
    State = initial;
}

}  // namespace
