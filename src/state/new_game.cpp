/*
 * Builds the opening state of a battle in the shared globals: map, forces of both sides,
 * placement, ship names and starting technology. The forces come from a text file that is parsed
 * into an entry, checked as a whole and only then turned into units. The steps lean on each
 * other's results, so their order matters: land comes before units, and units come before groups,
 * berths and names. A failure at any step travels up as an exception, and the two public setup
 * functions then put the state back as it was before the call.
 */
#include "state/new_game.h"

#include <string>

#include "state/campaign.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/paths.h"
#include "state/placement.h"
#include "state/port_defences.h"
#include "state/scenario.h"
#include "state/setup_error.h"
#include "state/tech_levels.h"
#include "state/text_reader.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"

namespace {

constexpr int kBases = 20;
constexpr int kMaxPlayerUnits = LastPlayerUnitId - PlayerUnitBase;  // 89
constexpr int kMaxEnemyUnits = LastEnemyUnitId - EnemyUnitBase;     // 99
constexpr int kShipsPerGroup = 4;

// Runs `body` on the shared state; when it throws, the state is put back as it was.
template <typename Body>
void AllOrNothing(Body body) {
    // Copies the whole state, so a new step needs no undo code as long as it changes only State.
    // What lives elsewhere, such as the text behind LastLandFileError, is not rolled back.
    const GameState saved = State;
    try {
        body();
    } catch (...) {
        State = saved;
        throw;
    }
}

bool IsUnitType(int type) {
    // The range test must come first, as it guards the index into UnitTypes.
    return type >= 0 && type <= 150 && !UnitTypes[type].Code.Empty();
}

// The checks the unit bands and the group record need, made before any unit exists.
void CheckForcesEntry(const ForcesEntry& entry, std::uint16_t key, std::uint8_t side) {
    // Forces use side 0 and 1, while setup errors count the sides as 1 and 2.
    const std::uint8_t errorSide = side == 0 ? 1 : 2;
    // A side without forces would start a battle that is over before its first turn (or one the
    // computer can never lose): the data is missing, not the fleet.
    if (!entry.Found) {
        ThrowSetupError(errorSide,
                        StartingForcesPath().string() + " has no entry for key " + std::to_string(key));
    }
    const std::string where =
        "TAKT.TXT, entry " + std::to_string(key) + " (line " + std::to_string(entry.KeyLine) + ")";
    int total = 0;
    for (int p = 1; p <= kBases; ++p) {
        // Base p owns four numbers, two pairs of type and count: base 1 has W[1..4], base 20 has
        // W[77..80]. A first type of 0 marks the base empty and its second pair is ignored.
        // CreateStartingForces narrows and skips in the same way, so what is checked here is what
        // gets created; change both together.
        const auto t1 = static_cast<std::uint8_t>(entry.W[4 * p - 3]);
        if (t1 == 0) continue;
        int ships = 0;
        for (int half = 0; half < 2; ++half) {
            const auto type = static_cast<std::uint8_t>(entry.W[4 * p - 3 + 2 * half]);
            const auto count = static_cast<std::uint8_t>(entry.W[4 * p - 2 + 2 * half]);
            if (count == 0) continue;
            if (!IsUnitType(type)) {
                ThrowSetupError(errorSide, where + ": base " + std::to_string(p) + " lists " +
                                               std::to_string(count) + " units of type " +
                                               std::to_string(type) + ", which is no unit type");
            }
            total += count;
            // Port defences take up unit ids but no place in a group. On the computer's side 3
            // ships and 2 port defences pass, while 3 and 2 ships make 5 and are refused.
            if (!IsPortDefenceType(type)) ships += count;
        }
        if (side == 1 && ships > kShipsPerGroup) {
            ThrowSetupError(errorSide, where + ": base " + std::to_string(p) + " holds " +
                                           std::to_string(ships) + " units, but a group takes at most " +
                                           std::to_string(kShipsPerGroup));
        }
    }
    if (total == 0) ThrowSetupError(errorSide, where + ": the entry lists no units");
    const int limit = side == 0 ? kMaxPlayerUnits : kMaxEnemyUnits;
    // Keeps the ids handed out later inside the side's band, and the total within the one-byte
    // unit counters.
    if (total > limit) {
        ThrowSetupError(errorSide, where + ": " + std::to_string(total) +
                                       " units, but the side has room for " + std::to_string(limit));
    }
}

void SetUpNewGameSteps() {
    if (GameType < 1 || GameType > 3) return;
    // Clears both grids whole, so it has to run before the land is loaded or it would wipe it.
    InitSeaGrid();
    LoadLandFile(MapNumber);
    // LoadLandFile reports failure without throwing; turning it into an exception is what sets off
    // the rollback.
    if (!LastLandFileError().empty()) {
        throw SetupError(SetupErrorText(1, "the map cannot be loaded: " + LastLandFileError()));
    }
    ClearTechLevels();
    CreateStartingForces(CurrentScenario.Key, 0);
    CreateStartingForces(CurrentScenario.Key, 1);
    Hooks.BuildEnemyGroups();
    PlaceFixedUnits();
    DeployInZones();
    DeployGroupsAtPorts();
    BerthUnits();
    // Searches the units already made, so it cannot run before the forces exist.
    NameScenarioShips();
    Hooks.LoadTextureSet(CurrentScenario.Region);
}

}  // namespace

std::filesystem::path StartingForcesPath() {
    return DataPath("BAZE/TAKT.TXT");
}

ForcesEntry ReadForcesEntry(const std::filesystem::path& path, std::uint16_t key) {
    // Two entries of 82 numbers for each of the 140 scenarios, with room to spare.
    constexpr std::size_t kForcesFileLimit = 512 * 1024;
    TextReader reader = TextReader::FromFile(path, kForcesFileLimit);
    ForcesEntry entry;
    while (!reader.AtEnd()) {
        const std::int32_t candidate = reader.ReadInt();
        const int keyLine = reader.Line();  // ReadInt skips blank lines before the integer
        reader.SkipLine();
        // The first matching key ends the search; a later duplicate is not reached. Without a
        // match the entry goes back with Found not set, and the caller must test it.
        if (static_cast<std::uint16_t>(candidate) != key) continue;
        entry.Found = true;
        entry.KeyLine = keyLine;
        for (int i = 0; i <= 80; ++i)
            entry.W[i] = static_cast<std::uint16_t>(reader.ReadInt());
        break;
    }
    return entry;
}

void CreateStartingForces(std::uint16_t key, std::uint8_t side) {
    // The computer's forces stand under the key after the player's: scenario key 10 reads entries
    // 10 and 11.
    const auto wanted = static_cast<std::uint16_t>(key + side);
    const ForcesEntry entry = ReadForcesEntry(StartingForcesPath(), wanted);
    CheckForcesEntry(entry, wanted, side);
    if (side == 1) EnemyGroupCount = 0;
    const std::uint16_t base = side == 0 ? PlayerUnitBase : EnemyUnitBase;
    std::uint16_t id = base;
    for (int p = 1; p <= kBases; ++p) {
        const auto t1 = static_cast<std::uint8_t>(entry.W[4 * p - 3]);
        if (t1 == 0) continue;
        // Counts filled bases, not base numbers: with only bases 1 and 3 filled there are 2
        // groups.
        if (side == 1) ++EnemyGroupCount;
        for (int half = 0; half < 2; ++half) {
            const auto type = static_cast<std::uint8_t>(entry.W[4 * p - 3 + 2 * half]);
            const auto count = static_cast<std::uint8_t>(entry.W[4 * p - 2 + 2 * half]);
            // The id is raised before use, so the base value itself is no unit. Counts of 3 and 2
            // give base + 1 to base + 5, and id - base is the number made.
            for (int k = 0; k < count; ++k)
                CreateUnit(++id, type, static_cast<std::uint8_t>(p));
        }
        // The count is kept as units are made, so a failure half-way leaves consistent counts for
        // the caller's restore.
        if (side == 1) {
            EnemyUnitCount = static_cast<std::uint8_t>(id - base);
        } else {
            GNOBROD = static_cast<std::uint8_t>(id - base);
        }
    }
    if (side == 1) {
        EnemyUnitCount = static_cast<std::uint8_t>(id - base);
    } else {
        GNOBROD = static_cast<std::uint8_t>(id - base);
    }
}

void ApplyScenarioTechnology() {
    for (std::uint8_t side = 1; side <= 2; ++side) {
        for (int e = 1; e <= 10; ++e) {
            const StartTechEntry entry = CurrentScenario.StartTechnology[side][e];
            if (entry.Group == 0) continue;
            if (entry.Group > MaxTechGroup) {
                ThrowSetupError(side, "starting technology entry " + std::to_string(e) +
                                          " names type group " + std::to_string(entry.Group) + " (0..12)");
            }
            // A kind outside 1..5 has no stored level, but it is still passed to ApplyTechToGroup.
            if (entry.Kind >= 1 && entry.Kind <= 5) TechLevels[side][entry.Group][entry.Kind] = entry.Level;
            ApplyTechToGroup(side, entry.Group, entry.Kind, entry.Level, 0);
        }
    }
}

void NameScenarioShips() {
    const ScenarioRecord& s = CurrentScenario;
    const std::pair<const ShortString<15>*, std::uint8_t> names[] = {{&s.ShipName1, s.ShipName1Type},
                                                                     {&s.ShipName2, s.ShipName2Type}};
    for (const auto& [name, t] : names) {
        if (t == 0) continue;
        // Values above 100 mean the computer's side: 112 is its type 12, while 12 is the player's.
        const bool computer = t > 100;
        const std::uint8_t type = computer ? static_cast<std::uint8_t>(t - 100) : t;
        const std::uint16_t first = computer ? FirstEnemyUnitId : FirstPlayerUnitId;
        const int count = computer ? EnemyUnitCount : GNOBROD;
        for (int i = 0; i < count; ++i) {
            UnitRecord& u = Units[first + i];
            // Only the first unit of the type in id order gets the name; if there is none, the
            // name is dropped silently.
            if (u.TIP == type) {
                u.IME = *name;
                break;
            }
        }
    }
}

void SetUpNewGame() {
    // Expects the scenario and map number to be loaded already.
    AllOrNothing(SetUpNewGameSteps);
}

void RunNewGameSetup() {
    // One rollback spans everything, including the scenario load, so the steps are called directly
    // rather than through SetUpNewGame.
    AllOrNothing([] {
        if (GameType == 3) {
            PrepareCampaignStage();
        } else {
            LoadScenario(ScenarioNumber);
        }
        // Map columns start at 1, so X of 0 means the first player unit has no cell yet. If it has
        // one, the map and forces are kept as they stand.
        if (Units[FirstPlayerUnitId].X == 0) SetUpNewGameSteps();
        PlaceEnemyPortDefences(CurrentScenario.PortDefenceValue, CurrentScenario.PortDefenceTypes);
        ApplyScenarioTechnology();
        // Set last, so it is reached only when every step has succeeded.
        SetupDone = 1;
    });
}
