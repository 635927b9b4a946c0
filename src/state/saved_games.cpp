/*
 * Turns the running game into a sequence of 64-byte records and back. Saving builds the complete
 * byte image in memory, writes it to a temporary file beside the target and renames that over the
 * target. Loading runs in three steps: the file is read within a size bound, its content is
 * checked without touching the running game, and then it is applied to the shared State, which
 * LoadGame puts back if applying throws. Writer and reader find the fixed records by position, so
 * the order in which EncodeSavedGame appends them must match the indices used by CheckSavedGame
 * and ApplySavedGame. On the map, the land file goes in first, then ports, last-known markers and
 * units, each laid over what is already there.
 */
#include "state/saved_games.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "common/whole_file.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/paths.h"
#include "state/resets.h"
#include "state/saved_game_layout.h"
#include "state/scenario.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"

namespace fs = std::filesystem;

namespace {

using saved_game::Get16;
using saved_game::Get8;
using saved_game::Put16;
using saved_game::Put8;
using saved_game::Record;

// The log is cut into kLossChunks records of 12 bytes each: 17 * 12 = 204 = 102 entries * 2 bytes.
// The three numbers have to change together.
constexpr std::size_t kLossLogBytes = 204;  // entries 0..101 of two bytes
constexpr int kLossChunks = 17;
constexpr int kStages = 16;
// Pair i holds ports 2i+1 and 2i+2, so 13 pairs span the port numbers 1..26.
constexpr int kPortPairs = 13;
constexpr int kMarkerRecords = 30;  // elements 0..29
constexpr int kTechGroups = 12;     // groups 1..12; group 0 rides in record 80's spare bytes

// Where a unit's second cell lies for each heading: behind the head, against the direction it faces.
constexpr std::array<int, 8> kBehindX = {-1, -1, 0, 1, 1, 1, 0, -1};
// Both tables are indexed by heading 0..7: with the head at 10,10, heading 0 puts the second cell
// at 9,10 and heading 1 at 9,9. They are plain arrays without a range check, so a heading has to
// be checked before it is used here.
constexpr std::array<int, 8> kBehindY = {0, -1, -1, -1, 0, 1, 1, 1};

// ---- The unit image ----------------------------------------------------------------------------

Record EncodeUnit(const UnitRecord& u, std::uint16_t id, std::uint16_t background) {
    // Works on a copy, because the stored id and background may differ from the live unit's and
    // the running game must not change by being saved. The id is that of the slot, which is what
    // CheckSavedGame expects at this place in the file.
    UnitRecord image = u;
    image.Id = id;
    image.POZADINA = background;
    Record r{};
    saved_game::Write(r, image, saved_game::kUnitImage);
    return r;
}

UnitRecord DecodeUnit(const Record& r) {
    UnitRecord u;
    saved_game::Read(r, u, saved_game::kUnitImage);
    return u;
}

// The second cell gets the short record: just the fields listed in kTailImage are written, and the
// remaining bytes stay 0.
Record EncodeTail(std::uint16_t tail, std::uint16_t background) {
    UnitRecord image = Units[tail];
    image.Id = tail;
    image.POZADINA = background;
    Record r{};
    saved_game::Write(r, image, saved_game::kTailImage);
    return r;
}

// The ground to store for a unit: when a last-known marker lies on its cell, the value with the
// marker's replaced code put back, otherwise the unit's own POZADINA.
std::uint16_t SavedBackground(std::uint16_t id) {
    const std::uint16_t unmarked = UnmarkedBackground(id);
    return unmarked == kNoUnmarkedBackground ? Units[id].POZADINA : unmarked;
}

// Lists the slots by count, lost units included, since a reader derives the expected ids from the
// two counts alone. The player's come first, then the computer's, each ascending; CheckSavedGame
// builds the same list and refuses a file in another order.
std::vector<std::uint16_t> SavedSlots() {
    std::vector<std::uint16_t> ids;
    for (int i = 1; i <= GNOBROD; ++i)
        ids.push_back(static_cast<std::uint16_t>(PlayerUnitBase + i));
    for (int i = 1; i <= EnemyUnitCount; ++i)
        ids.push_back(static_cast<std::uint16_t>(EnemyUnitBase + i));
    return ids;
}

// The states a file may hold in STANJE. A state added to the game has to be added here as well, or
// saved games containing it are refused on loading.
bool IsKnownUnitState(std::uint8_t state) {
    switch (state) {
        case StateNone:
        case StateToLaneEnd:
        case StatePatrolling:
        case StateToZoneCentre:
        case StateChoosingSector:
        case StateToZonePort:
        case StateHolding:
            return true;
        default:
            return false;
    }
}

// ---- Reading -----------------------------------------------------------------------------------

// The checked content of a saved-game file, before anything of the running game changes.
struct SavedGame {
    // The raw file in order, with record n of the layout at index n-1.
    std::vector<Record> records;
    struct Unit {
        UnitRecord head;
        bool hasTail = false;
        UnitRecord tail;  // only X, Y, Heading, VID, TIP, POZADINA, BMP, ISPOD are stored
    };
    // Filled by CheckSavedGame in file order; ApplySavedGame takes the units from here and does
    // not decode their records again.
    std::vector<Unit> units;
};

// The message promises an unchanged game. That holds during reading and checking because State is
// not written there, and during applying because LoadGame restores its copy.
[[noreturn]] void Refuse(const fs::path& path, const std::string& what) {
    throw SavedGameError(path.filename().string() + ": " + what + "; the game goes on as it was");
}

// Messages count records from 1, as the layout does, while indices count from 0.
std::string RecordText(std::size_t index) {
    return "record " + std::to_string(index + 1);
}

SavedGame ReadSavedGame(const fs::path& path) {
    // The header records and every unit slot of both sides with a second cell each: nothing longer
    // is a saved game, and reading it whole first would only spend memory.
    constexpr std::uintmax_t kMaxRecords =
        kSaveHeaderRecords + 2 * ((LastPlayerUnitId - PlayerUnitBase) + (LastEnemyUnitId - EnemyUnitBase));
    // An error while asking for the size is not reported here: the test below is skipped and the
    // read that follows has to deal with the path.
    std::error_code sizeError;
    const std::uintmax_t size = fs::is_regular_file(path, sizeError) ? fs::file_size(path, sizeError) : 0;
    if (!sizeError && size > kMaxRecords * kSaveRecordSize) {
        Refuse(path, "the file holds " + std::to_string(size / kSaveRecordSize) +
                         " records, a saved game at most " + std::to_string(kMaxRecords));
    }
    // A named pipe, a device or a link to one is refused before a byte is read: opening a pipe would
    // wait for ever, and a device may never end.
    std::string bytes;
    try {
        // The bound is handed on as well, because the size test above may have been skipped and a
        // file can grow between the two calls.
        bytes = files::ReadWholeFile(path, kMaxRecords * kSaveRecordSize);
    } catch (const files::WholeFileError& e) {
        Refuse(path, "cannot load the saved game " + path.string() + ": " + e.Problem());
    }
    if (bytes.size() % kSaveRecordSize != 0) {
        Refuse(path, "the file is not a whole number of 64-byte records (" + std::to_string(bytes.size()) +
                         " bytes)");
    }
    const std::size_t count = bytes.size() / kSaveRecordSize;
    // From here on the fixed records can be indexed without further tests; the vector itself does
    // not check its indices.
    if (count < kSaveHeaderRecords) {
        Refuse(path, "the file holds " + std::to_string(count) + " records, a saved game at least " +
                         std::to_string(kSaveHeaderRecords));
    }
    SavedGame game;
    game.records.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kSaveRecordSize), kSaveRecordSize,
                    reinterpret_cast<char*>(game.records[i].data()));
    }
    return game;
}

// Checks what can be checked without the data files and collects the unit records.
void CheckSavedGame(SavedGame& game, const fs::path& path) {
    const Record& h = game.records[0];
    // Both bounds are inclusive, and a value outside them ends the load with a message naming the
    // value and the range.
    auto within = [&](const std::string& what, unsigned value, unsigned lo, unsigned hi) {
        if (value < lo || value > hi) {
            Refuse(path, what + " " + std::to_string(value) + " lies outside " + std::to_string(lo) + ".." +
                             std::to_string(hi));
        }
    };
    // A scratch GameState lets the header be decoded with the same table the real load uses,
    // without touching State. Numbers split over two bytes are joined on the way: 44 at byte 23
    // and 1 at byte 5 give scenario number 44 + 256 = 300.
    auto header = std::make_unique<GameState>();
    saved_game::Read(h, *header, saved_game::kGameHeader);
    within("the game type", header->GameType, 1, 3);
    within("the difficulty", header->Difficulty, 1, 3);
    within("the player's nation", header->PlayerNation, 1, 8);
    within("the computer's nation", header->EnemyNation, 1, 8);
    within("the number of player units", header->GNOBROD, 0, LastPlayerUnitId - PlayerUnitBase);
    within("the number of computer units", header->EnemyUnitCount, 0, LastEnemyUnitId - EnemyUnitBase);
    within("the number of computer groups", header->EnemyGroupCount, 0, EnemyGroupTable::kHigh);
    within("the scenario number", header->ScenarioNumber, 1, 65535);
    // Element 0 of the loss log and of the marker table carries the table's count, in its first
    // byte. Checking it against the table's end keeps later loops over the entries inside the
    // table.
    within("the number of losses", Get8(game.records[2], saved_game::kLossPlaces[0].offset), 0,
           DestroyedUnitsTable::kHigh);
    within("the number of last-known markers", Get8(game.records[49], saved_game::kMarker[0].offset), 0,
           LastKnownMarkerTable::kHigh);

    // Built from the file's own counts, not with SavedSlots, which would read the counts of the
    // game still running.
    std::vector<std::uint16_t> expected;
    for (int i = 1; i <= header->GNOBROD; ++i)
        expected.push_back(static_cast<std::uint16_t>(PlayerUnitBase + i));
    for (int i = 1; i <= header->EnemyUnitCount; ++i)
        expected.push_back(static_cast<std::uint16_t>(EnemyUnitBase + i));
    // Walks the records behind the fixed ones: a unit takes one record, or two when its type has a
    // second cell. A two-cell unit at index i therefore puts the next unit at i + 2.
    std::size_t index = kSaveHeaderRecords;
    for (std::uint16_t id : expected) {
        if (index >= game.records.size())
            Refuse(path, "the file ends before the record of unit " + std::to_string(id));
        SavedGame::Unit unit;
        unit.head = DecodeUnit(game.records[index]);
        if (unit.head.Id != id) {
            Refuse(path, RecordText(index) + " holds unit id " + std::to_string(unit.head.Id) +
                             " where unit " + std::to_string(id) + " belongs");
        }
        const UnitRecord& u = unit.head;
        const std::string name = "unit " + std::to_string(id);
        // This range test has to come before UnitTypes is indexed with the type below; otherwise a
        // bad type would surface as a RangeError instead of a refusal that names the unit.
        within(name + ": the type", u.TIP, 0, UnitTypeTable::kHigh);
        // Also guards the lookup in kBehindX and kBehindY further down.
        within(name + ": the heading", u.Heading, 0, 7);
        within(name + ": the sight pattern", u.RadarRange, 0, RadarMaskTable::kHigh);
        within(name + ": the group", u.GRUPA, 0, EnemyGroupTable::kHigh);
        within(name + ": the zone", u.ZONA, 0, ZoneTable::kHigh);
        within(name + ": the sector", u.SEKTOR, 0, 30);
        within(name + ": the lane", u.SINA, 0, 3);
        if (u.ISPOD != 0) within(name + ": the underlying unit", u.ISPOD, FirstUnitId, LastUnitId);
        // The rules rely on these: a unit in play has a type of the table and armour left (a shot at
        // a unit without armour spends nothing, so a fire loop would never end), and the computer's
        // plans know only their own states.
        if (u.TIP != 0 && UnitTypes[u.TIP].Code.Empty())
            Refuse(path, name + " has type " + std::to_string(u.TIP) + ", which is no unit type");
        if (u.Active != 0 && u.TIP == 0) Refuse(path, name + " is in play without a type");
        if (u.Active != 0 && u.oklop == 0) Refuse(path, name + " is in play with no armour left");
        if (!IsKnownUnitState(u.STANJE))
            Refuse(path,
                   name + " has the state " + std::to_string(u.STANJE) + ", which the game does not know");
        if (u.Active == 0 && u.X != 0) {
            Refuse(path, name + " is lost but stands on the map at " + std::to_string(u.X) + "," +
                             std::to_string(u.Y));
        }
        // Map values from PlayerUnitBase up are unit ids, so a background in that range would make
        // the ground under the unit look like another unit.
        if (u.Active != 0 && u.X != 0)
            within(name + ": the background on the map", u.POZADINA, 0, PlayerUnitBase - 1);
        ++index;
        // The saved type alone decides whether a second record follows, by the same test
        // EncodeSavedGame uses. The two must agree, or the ids of the following units no longer
        // line up.
        if (IsTwoCellType(u.TIP)) {
            if (index >= game.records.size()) {
                Refuse(path, "the file ends before the second cell of unit " + std::to_string(id));
            }
            const Record& t = game.records[index];
            const auto tailId = static_cast<std::uint16_t>(id + TailIdOffset);
            if (Get16(t, 0) != tailId) {
                Refuse(path, RecordText(index) + " holds id " + std::to_string(Get16(t, 0)) +
                                 " where the second cell " + std::to_string(tailId) + " belongs");
            }
            unit.hasTail = true;
            UnitRecord& s = unit.tail;
            saved_game::Read(t, s, saved_game::kTailImage);
            within("the second cell of " + name + ": the heading", s.Heading, 0, 7);
            if (s.ISPOD != 0)
                within("the second cell of " + name + ": the underlying unit", s.ISPOD, FirstUnitId,
                       LastUnitId);
            // A ship in play on the map has its second cell right behind its head; one waiting off the
            // map has none on it. A sunk ship's second cell is never put on the map.
            if (u.Active != 0 && u.X != 0) {
                // For a head at 20,15 with heading 4, which has offsets 1 and 0, the second cell
                // must be stored at 21,15. The sums are int, so a result below 0 cannot wrap round
                // and match a stored byte.
                const int bx = u.X + kBehindX[u.Heading];
                const int by = u.Y + kBehindY[u.Heading];
                if (s.X != bx || s.Y != by) {
                    Refuse(path, "the second cell of " + name + " lies at " + std::to_string(s.X) + "," +
                                     std::to_string(s.Y) + ", not behind its head at " + std::to_string(u.X) +
                                     "," + std::to_string(u.Y) + " heading " + std::to_string(u.Heading));
                }
                within("the second cell of " + name + ": the background on the map", s.POZADINA, 0,
                       PlayerUnitBase - 1);
            } else if (u.Active != 0 && s.X != 0) {
                Refuse(path, "the second cell of " + name + " stands on the map without its head");
            }
            ++index;
        }
        game.units.push_back(unit);
    }
    // The counts in the header must account for the whole file; leftover records mean that counts
    // and content do not belong together.
    if (index != game.records.size()) {
        Refuse(path, std::to_string(game.records.size() - index) + " records follow the last unit's");
    }
}

// Puts a unit cell on the map; every cell holds at most one.
void PutOnMap(const fs::path& path, std::uint16_t id, long x, long y) {
    // Tested before MapGrid is read, since the table throws a RangeError of its own for an index
    // outside it.
    const bool onMap = x >= 1 && y >= 1 && x <= MapWidth && y <= MapHeight;
    // Ids above either side's unit band belong to second cells. The distinction serves the message
    // alone, which then names the ship the player knows.
    const std::string name = id > LastEnemyUnitId || (id > LastPlayerUnitId && id < FirstEnemyUnitId)
                                 ? "the second cell of unit " + std::to_string(id - TailIdOffset)
                                 : "unit " + std::to_string(id);
    if (!onMap) Refuse(path, name + " stands outside the map");
    const std::uint16_t holder = MapGrid[x][y];
    if (holder >= PlayerUnitBase) {
        Refuse(path, name + " and unit cell " + std::to_string(holder) + " both stand at " +
                         std::to_string(x) + "," + std::to_string(y));
    }
    // The ground value that is overwritten is not kept here: the unit's POZADINA from the file
    // stands for it.
    MapGrid[x][y] = id;
}

// The points are stored as a sign and a 32-bit magnitude in two words. For -70000 the sign byte is
// 1, the low word 4464 and the high word 1, since 65536 + 4464 = 70000. The sum is made in 64 bits
// so that negating it cannot overflow.
void ReadPoints(const Record& h) {
    const std::int64_t points = static_cast<std::int64_t>(Get16(h, saved_game::kPointsLow)) |
                                (static_cast<std::int64_t>(Get16(h, saved_game::kPointsHigh)) << 16);
    ProductionPoints = static_cast<std::int32_t>(Get8(h, saved_game::kPointsSign) != 0 ? -points : points);
}

void WritePoints(Record& h) {
    // Widened before the absolute value is taken, because the magnitude of the lowest 32-bit
    // number does not fit in a signed 32-bit integer.
    const std::uint32_t points =
        static_cast<std::uint32_t>(std::llabs(static_cast<long long>(ProductionPoints)));
    Put8(h, saved_game::kPointsSign, ProductionPoints < 0 ? 1 : 0);
    Put16(h, saved_game::kPointsLow, points & 0xFFFF);
    Put16(h, saved_game::kPointsHigh, points >> 16);
}

// Puts the checked game into the state; the map-dependent checks come after the land file is in.
void ApplySavedGame(const SavedGame& game, const fs::path& path) {
    const auto& rec = game.records;
    // From this line on the running game is being overwritten, and an exception relies on LoadGame
    // to undo it.
    ResetGameState();
    GVREME = 0;
    ScenarioNumber = 0;
    saved_game::Read(rec[0], State, saved_game::kGameHeader);
    ReadPoints(rec[0]);

    // The header has to be in State by now: it supplies the scenario number here and the map
    // number for the land file below.
    LoadScenario(ScenarioNumber);
    InitSeaGrid();
    LoadLandFile(MapNumber);
    // The outcome of LoadLandFile is read from LastLandFileError, so it must be looked at before
    // anything is built on the map.
    if (!LastLandFileError().empty()) Refuse(path, "its map cannot be loaded: " + LastLandFileError());
    auto onMap = [](long x, long y) { return x >= 1 && y >= 1 && x <= MapWidth && y <= MapHeight; };

    saved_game::Read(rec[1], State, saved_game::kScoreHeader);
    Objectives[1].Arrived = Get8(rec[1], saved_game::kArrived);

    std::array<std::uint8_t, kLossLogBytes> log{};
    for (int c = 0; c < kLossChunks; ++c) {
        // Byte k of chunk c is byte 12c + k of the log. Entry 7 is bytes 14 and 15, which are
        // places 2 and 3 of chunk 1: offsets 23 and 30 of record 4.
        for (std::size_t k = 0; k < saved_game::kLossPlaces.size(); ++k) {
            const Record& r = rec[2 + static_cast<std::size_t>(c)];
            log[12 * static_cast<std::size_t>(c) + k] = saved_game::GetPlace(r, saved_game::kLossPlaces[k]);
        }
    }
    for (long i = 0; i <= DestroyedUnitsTable::kHigh; ++i) {
        DestroyedUnitsLog[i] =
            LossEntry{log[2 * static_cast<std::size_t>(i)], log[2 * static_cast<std::size_t>(i) + 1]};
    }

    saved_game::Read(rec[19], Campaign, saved_game::kCampaignHeader);
    for (int s = 1; s <= kStages; ++s)
        saved_game::Read(rec[19 + static_cast<std::size_t>(s)], Campaign.Stages[s], saved_game::kStage);

    // A port owned by nobody in the file is skipped; a pair whose first port is missing is skipped whole.
    auto restorePort = [&](int p, const PortRecord& saved) {
        // Element 0 of PortList holds the number of ports in X. The positions come from the land
        // file just loaded, so a port the map does not have cannot be restored.
        if (p > PortList[0].X || PortList[p].X == 0) {
            Refuse(path, "port " + std::to_string(p) + " is not on map " + std::to_string(MapNumber));
        }
        if (saved.Owner > 2 || (saved.Kind != 1 && saved.Kind != 2))
            Refuse(path, "port " + std::to_string(p) + " has no valid owner or kind");
        PortRecord& port = PortList[p];
        port.Owner = saved.Owner;
        port.StartOwner = saved.StartOwner;
        port.Kind = saved.Kind;
        port.Captured = saved.Captured;
        // The cell value follows from kind and owner: kind 1 gives 3700 for owner 1 and 3800 for
        // owner 2, kind 2 gives 3900 and 4000. Owner 0 does not get this far, as the loop below
        // skips it.
        const std::uint16_t value =
            saved.Kind == 1 ? (saved.Owner == 1 ? 3700 : 3800) : (saved.Owner == 1 ? 3900 : 4000);
        MapGrid[port.X][port.Y] = value;
    };
    for (int i = 0; i < kPortPairs; ++i) {
        const Record& r = rec[36 + static_cast<std::size_t>(i)];
        PortRecord first, second;
        saved_game::Read(r, first, saved_game::kFirstPort);
        saved_game::Read(r, second, saved_game::kSecondPort);
        if (first.Owner == 0) continue;
        restorePort(2 * i + 1, first);
        if (second.Owner != 0 && 2 * i + 2 <= PortListTable::kHigh) restorePort(2 * i + 2, second);
    }

    for (int k = 0; k < kMarkerRecords; ++k) {
        const Record& r = rec[49 + static_cast<std::size_t>(k)];
        LastKnownMarker& m = LastKnownMarkers[k];
        m = LastKnownMarker{};
        saved_game::Read(r, m, saved_game::kMarker);
        // Element 0 is the count and marks no cell; an entry with a zero coordinate is unused.
        if (k == 0 || m.X == 0 || m.Y == 0) continue;
        const std::uint16_t value = Get16(r, saved_game::kMarkerMapValue);
        if (!onMap(m.X, m.Y))
            Refuse(path, "last-known marker " + std::to_string(k) + " lies outside the map");
        if (value >= PlayerUnitBase)
            Refuse(path, "last-known marker " + std::to_string(k) + " holds a unit id as its map value");
        // Must happen before the units are placed: a unit standing on a marked cell then puts its
        // id over this value, whereas the other order would wipe the unit off the map.
        MapGrid[m.X][m.Y] = value;
    }

    for (int g = 1; g <= kTechGroups; ++g) {
        const Record& r = rec[79 + static_cast<std::size_t>(g - 1)];
        for (std::size_t k = 0; k < 5; ++k) {
            // The first index of TechLevels is the side, 1 for the player and 2 for the computer;
            // kinds count from 1 while the place tables count from 0.
            TechLevels[1][g][static_cast<long>(k + 1)] = saved_game::GetPlace(r, saved_game::kTechPlayer[k]);
            TechLevels[2][g][static_cast<long>(k + 1)] = saved_game::GetPlace(r, saved_game::kTechEnemy[k]);
        }
    }
    for (std::size_t k = 0; k < 5; ++k) {
        TechLevels[1][0][static_cast<long>(k + 1)] = Get8(rec[79], saved_game::kGroupZeroPlayer + k);
        TechLevels[2][0][static_cast<long>(k + 1)] = Get8(rec[79], saved_game::kGroupZeroEnemy + k);
    }

    for (const SavedGame::Unit& unit : game.units) {
        const UnitRecord& u = unit.head;
        Units[u.Id] = u;
        // An active unit off the map (a bought aircraft waiting to be placed) stays off it.
        if (u.Active != 0 && u.X != 0) PutOnMap(path, u.Id, u.X, u.Y);
        if (!unit.hasTail) continue;
        const auto tailId = static_cast<std::uint16_t>(u.Id + TailIdOffset);
        // Only the fields stored for a second cell are set; the rest of the record stays as
        // ResetGameState left it.
        UnitRecord& s = Units[tailId];
        if (u.Active != 0) {
            s.X = unit.tail.X;
            s.Y = unit.tail.Y;
            if (s.X != 0) PutOnMap(path, tailId, s.X, s.Y);
        } else {
            // Whatever position the file gives for a lost ship's second cell is dropped.
            s.X = 0;
            s.Y = 0;
        }
        s.Heading = unit.tail.Heading;
        s.VID = unit.tail.VID;
        s.TIP = unit.tail.TIP;
        s.POZADINA = unit.tail.POZADINA;
        s.BMP = unit.tail.BMP;
        s.ISPOD = unit.tail.ISPOD;
    }
    // The game is set up: the briefing must not build a new one over it.
    SetupDone = 1;
}

}  // namespace

// Yields a path and creates nothing; when the folder is missing, the name is kept as written.
fs::path SaveFolder() {
    return DataPath("SAVE");
}

// For game type 3 with nation 2, a scenario named Alpha and turn 7 this gives "Cm_GER_Alpha T7".
// Nations without a case get no prefix.
std::string ProposedSaveName() {
    std::string prefix;
    if (GameType == 3) {
        switch (PlayerNation) {
            case 1:
                prefix = "Cm_US_";
                break;
            case 2:
                prefix = "Cm_GER_";
                break;
            case 3:
                prefix = "Cm_UK_";
                break;
            case 4:
                prefix = "Cm_JA_";
                break;
            default:
                break;
        }
    }
    // The prefix counts towards the 33 characters. With " T" the name is at most 35 long, so the
    // turn number, up to five digits, is never cut off.
    std::string name = (prefix + CurrentScenario.Name.Str()).substr(0, 33);
    name = (name + " T").substr(0, 35);
    return name + std::to_string(GVREME);
}

fs::path SaveFilePath(const fs::path& chosen) {
    std::string name = chosen.filename().string();
    std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : std::string();
    // The case of the ending does not matter: "GAME.SAV" is kept as it is. The cast to unsigned
    // char is needed because tolower is undefined for negative values, which a plain char can
    // hold.
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (tail == ".sav") return chosen;
    fs::path result = chosen;
    // Appends rather than replacing an extension, so "v1.2" becomes "v1.2.sav" and keeps its full
    // name.
    result += ".sav";
    return result;
}

// Returns kNoUnmarkedBackground for a unit off the map or on a cell without a marker, so callers
// must test for that value before using the result as ground.
std::uint16_t UnmarkedBackground(std::uint16_t id) {
    const UnitRecord& u = Units[id];
    std::uint16_t result = kNoUnmarkedBackground;
    if (u.X == 0) return result;
    const int count = LastKnownMarkers[0].X;
    for (int k = 1; k <= count && k <= LastKnownMarkerTable::kHigh; ++k) {
        const LastKnownMarker& m = LastKnownMarkers[k];
        if (m.X != u.X || m.Y != u.Y) continue;
        const std::int32_t code = DecodeMapValue(u.POZADINA).Code;
        // Swaps the code part of the background and keeps the remainder: with POZADINA 1207, a
        // decoded code of 12 and a replaced code of 3 the result is 1207 - 1200 + 300 = 307. If
        // several markers share the cell, the last one counts.
        result = static_cast<std::uint16_t>(u.POZADINA - code * 100 + m.ReplacedCode * 100);
    }
    return result;
}

// Appends 1 + 1 + 17 + 1 + 16 + 13 + 30 + 12 = 91 fixed records and then the units. The game state
// is only read.
std::vector<std::uint8_t> EncodeSavedGame() {
    std::vector<Record> records;

    Record h{};
    saved_game::Write(h, State, saved_game::kGameHeader);
    WritePoints(h);
    records.push_back(h);

    Record score{};
    saved_game::Write(score, State, saved_game::kScoreHeader);
    Put8(score, saved_game::kArrived, Objectives[1].Arrived);
    records.push_back(score);

    std::array<std::uint8_t, kLossLogBytes> log{};
    for (long i = 0; i <= DestroyedUnitsTable::kHigh; ++i) {
        log[2 * static_cast<std::size_t>(i)] = DestroyedUnitsLog[i].Type;
        log[2 * static_cast<std::size_t>(i) + 1] = DestroyedUnitsLog[i].Side;
    }
    for (int c = 0; c < kLossChunks; ++c) {
        Record r{};
        for (std::size_t k = 0; k < saved_game::kLossPlaces.size(); ++k)
            saved_game::PutPlace(r, saved_game::kLossPlaces[k], log[12 * static_cast<std::size_t>(c) + k]);
        records.push_back(r);
    }

    Record camp{};
    saved_game::Write(camp, Campaign, saved_game::kCampaignHeader);
    records.push_back(camp);
    for (int s = 1; s <= kStages; ++s) {
        Record r{};
        saved_game::Write(r, Campaign.Stages[s], saved_game::kStage);
        records.push_back(r);
    }

    for (int i = 0; i < kPortPairs; ++i) {
        Record r{};
        const int p = 2 * i + 1;
        const int q = 2 * i + 2;
        // A port the map does not have leaves its places 0, which the loader sees as owner 0 and
        // skips.
        if (PortList[p].X != 0) saved_game::Write(r, PortList[p], saved_game::kFirstPort);
        // The table bound is tested first, because indexing PortList beyond its end throws.
        if (q <= PortListTable::kHigh && PortList[q].X != 0)
            saved_game::Write(r, PortList[q], saved_game::kSecondPort);
        records.push_back(r);
    }

    for (int k = 0; k < kMarkerRecords; ++k) {
        const LastKnownMarker& m = LastKnownMarkers[k];
        Record r{};
        saved_game::Write(r, m, saved_game::kMarker);
        if (k != 0 && m.X != 0 && m.Y != 0) {
            const std::uint16_t value = MapGrid[m.X][m.Y];
            // When a unit stands on the marked cell the grid holds its id, so the ground is taken
            // from that unit's POZADINA. The loader refuses a unit id in this place.
            Put16(r, saved_game::kMarkerMapValue, value >= PlayerUnitBase ? Units[value].POZADINA : value);
        }
        records.push_back(r);
    }

    for (int g = 1; g <= kTechGroups; ++g) {
        Record r{};
        for (std::size_t k = 0; k < 5; ++k) {
            saved_game::PutPlace(r, saved_game::kTechPlayer[k], TechLevels[1][g][static_cast<long>(k + 1)]);
            saved_game::PutPlace(r, saved_game::kTechEnemy[k], TechLevels[2][g][static_cast<long>(k + 1)]);
        }
        // Type group 0 has no record of its own and shares the one of group 1.
        if (g == 1) {
            for (std::size_t k = 0; k < 5; ++k) {
                Put8(r, saved_game::kGroupZeroPlayer + k, TechLevels[1][0][static_cast<long>(k + 1)]);
                Put8(r, saved_game::kGroupZeroEnemy + k, TechLevels[2][0][static_cast<long>(k + 1)]);
            }
        }
        records.push_back(r);
    }

    for (std::uint16_t id : SavedSlots()) {
        const UnitRecord& u = Units[id];
        // The background is worked out separately for head and second cell, as a marker may lie
        // under just one of them.
        records.push_back(EncodeUnit(u, id, SavedBackground(id)));
        if (IsTwoCellType(u.TIP)) {
            const auto tail = static_cast<std::uint16_t>(id + TailIdOffset);
            records.push_back(EncodeTail(tail, SavedBackground(tail)));
        }
    }

    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * kSaveRecordSize);
    for (const Record& r : records)
        bytes.insert(bytes.end(), r.begin(), r.end());
    return bytes;
}

fs::path SaveGame(const fs::path& chosen) {
    fs::path path = SaveFilePath(chosen);
    // Encoded before a file is opened, so an exception while encoding leaves the disk untouched.
    const std::vector<std::uint8_t> bytes = EncodeSavedGame();
    // Lies in the same folder as the target, so the rename below stays within one directory. Until
    // then an earlier save of that name keeps its content.
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw SavedGameError(path.filename().string() + ": cannot write " + temporary.string());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, because buffered bytes may reach the disk only now and a full
        // disk would otherwise go unnoticed.
        out.close();
        if (!out) {
            std::error_code ignored;
            // A failure to remove the leftover is ignored, so that the caller hears of the write
            // error itself.
            fs::remove(temporary, ignored);
            throw SavedGameError(path.filename().string() + ": writing " + temporary.string() + " failed");
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw SavedGameError(path.filename().string() + ": cannot replace " + path.string() + ": " +
                             error.message());
    }
    // The path really written, which may have gained ".sav" compared with the chosen one.
    return path;
}

fs::path SaveGameAtTurnStart(const fs::path& chosen) {
    // The destructor puts the turn back on every way out, including an exception from SaveGame.
    struct TurnPutBack {
        std::uint16_t turn = GVREME;
        ~TurnPutBack() { GVREME = turn; }
    } putBack;
    // The file carries the turn before the current one: in turn 5 it says 4. The number in the
    // file comes from GVREME, so it has to be lowered while SaveGame encodes.
    GVREME = static_cast<std::uint16_t>(putBack.turn - 1);
    return SaveGame(chosen);
}

void LoadGame(const fs::path& path) {
    // Reading and checking throw before State is written, so they need no protection; the copy is
    // taken just before the first change.
    SavedGame game = ReadSavedGame(path);
    CheckSavedGame(game, path);
    const GameState saved = State;
    try {
        ApplySavedGame(game, path);
    } catch (...) {
        // Catches everything, including a RangeError from a table, and passes the original
        // exception on after the restore.
        State = saved;
        throw;
    }
    // Done last, when the load has succeeded, so that a refused file does not change the textures;
    // the region is that of the loaded scenario.
    Hooks.LoadTextureSet(CurrentScenario.Region);
}
