#include "state/saved_games.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/paths.h"
#include "state/resets.h"
#include "state/scenario.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"

namespace fs = std::filesystem;

namespace {

using Record = std::array<std::uint8_t, kSaveRecordSize>;

constexpr std::size_t kLossLogBytes = 204;  // entries 0..101 of two bytes
constexpr int kLossChunks = 17;
constexpr int kStages = 16;
constexpr int kPortPairs = 13;
constexpr int kMarkerRecords = 30;  // elements 0..29
constexpr int kTechGroups = 12;     // groups 1..12; group 0 rides in record 80's spare bytes

// Where byte k of a loss-log chunk is stored, and whether that place is a word.
constexpr std::array<std::size_t, 12> kLossOffsets = {2, 3, 23, 30, 42, 44, 52, 38, 39, 55, 56, 22};
constexpr std::array<bool, 12> kLossWord = {false, false, false, true,  true,  true,
                                            true,  false, false, false, false, false};
// Technology kinds 1..5 of each side in a technology record.
constexpr std::array<std::size_t, 5> kTechPlayer = {2, 3, 23, 28, 30};
constexpr std::array<bool, 5> kTechPlayerWord = {false, false, false, false, true};
constexpr std::array<std::size_t, 5> kTechEnemy = {42, 24, 44, 52, 38};
constexpr std::array<bool, 5> kTechEnemyWord = {true, false, true, true, false};
constexpr std::size_t kGroupZeroPlayer = 4;
constexpr std::size_t kGroupZeroEnemy = 10;

void Put8(Record& r, std::size_t off, unsigned v) {
    r[off] = static_cast<std::uint8_t>(v);
}
void Put16(Record& r, std::size_t off, unsigned v) {
    r[off] = static_cast<std::uint8_t>(v & 0xFF);
    r[off + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
std::uint8_t Get8(const Record& r, std::size_t off) {
    return r[off];
}
std::uint16_t Get16(const Record& r, std::size_t off) {
    return static_cast<std::uint16_t>(r[off] | (r[off + 1] << 8));
}

void PutTech(Record& r, std::size_t off, bool word, unsigned v) {
    word ? Put16(r, off, v) : Put8(r, off, v);
}
std::uint8_t GetTech(const Record& r, std::size_t off, bool word) {
    return static_cast<std::uint8_t>(word ? Get16(r, off) : Get8(r, off));
}

// ---- The unit image ----------------------------------------------------------------------------

Record EncodeUnit(const UnitRecord& u, std::uint16_t id, std::uint16_t background) {
    Record r{};
    Put16(r, 0, id);
    Put8(r, 2, u.X);
    Put8(r, 3, u.Y);
    Put8(r, 4, u.Heading);
    Put8(r, 5, u.Variant);
    u.IME.Store(&r[6]);
    Put8(r, 22, u.STANJE);
    Put8(r, 23, u.X2);
    Put8(r, 24, u.Y2);
    Put8(r, 25, u.VID);
    Put8(r, 26, u.spare26);
    Put8(r, 27, u.spare27);
    Put8(r, 28, u.X3);
    Put16(r, 30, u.Y3);
    Put8(r, 32, u.ZONA);
    Put8(r, 33, u.SEKTOR);
    Put8(r, 34, u.SINA);
    Put8(r, 35, u.GRUPA);
    Put8(r, 36, u.Speed);
    Put8(r, 37, u.RadarRange);
    Put8(r, 38, u.oklop);
    Put8(r, 39, u.PALJBA);
    Put8(r, 40, u.TIP);
    Put16(r, 42, background);
    Put16(r, 44, u.BMP);
    Put8(r, 46, u.spare46);
    Put8(r, 47, u.spare47);
    Put8(r, 48, u.Selected);
    Put8(r, 49, u.Acted);
    Put8(r, 50, u.PatrolLegs);
    Put16(r, 52, u.ISPOD);
    Put8(r, 54, u.Active);
    Put8(r, 55, u.AttackMarks);
    Put8(r, 56, u.PortAttackMark);
    Put8(r, 57, u.TechSpeed);
    Put8(r, 58, u.TechRadar);
    Put8(r, 59, u.TechArmor);
    Put8(r, 60, u.TechFire);
    Put8(r, 61, u.TechRange);
    Put8(r, 62, u.Energy);
    return r;
}

UnitRecord DecodeUnit(const Record& r) {
    UnitRecord u;
    u.Id = Get16(r, 0);
    u.X = Get8(r, 2);
    u.Y = Get8(r, 3);
    u.Heading = Get8(r, 4);
    u.Variant = Get8(r, 5);
    u.IME.Load(&r[6]);
    u.STANJE = Get8(r, 22);
    u.X2 = Get8(r, 23);
    u.Y2 = Get8(r, 24);
    u.VID = Get8(r, 25);
    u.spare26 = Get8(r, 26);
    u.spare27 = Get8(r, 27);
    u.X3 = Get8(r, 28);
    u.Y3 = Get16(r, 30);
    u.ZONA = Get8(r, 32);
    u.SEKTOR = Get8(r, 33);
    u.SINA = Get8(r, 34);
    u.GRUPA = Get8(r, 35);
    u.Speed = Get8(r, 36);
    u.RadarRange = Get8(r, 37);
    u.oklop = Get8(r, 38);
    u.PALJBA = Get8(r, 39);
    u.TIP = Get8(r, 40);
    u.POZADINA = Get16(r, 42);
    u.BMP = Get16(r, 44);
    u.spare46 = Get8(r, 46);
    u.spare47 = Get8(r, 47);
    u.Selected = Get8(r, 48);
    u.Acted = Get8(r, 49);
    u.PatrolLegs = Get8(r, 50);
    u.ISPOD = Get16(r, 52);
    u.Active = Get8(r, 54);
    u.AttackMarks = Get8(r, 55);
    u.PortAttackMark = Get8(r, 56);
    u.TechSpeed = Get8(r, 57);
    u.TechRadar = Get8(r, 58);
    u.TechArmor = Get8(r, 59);
    u.TechFire = Get8(r, 60);
    u.TechRange = Get8(r, 61);
    u.Energy = Get8(r, 62);
    return u;
}

Record EncodeTail(std::uint16_t tail, std::uint16_t background) {
    const UnitRecord& s = Units[tail];
    Record r{};
    Put16(r, 0, tail);
    Put8(r, 2, s.X);
    Put8(r, 3, s.Y);
    Put8(r, 4, s.Heading);
    Put8(r, 25, s.VID);
    Put8(r, 40, s.TIP);
    Put16(r, 42, background);
    Put16(r, 44, s.BMP);
    Put16(r, 52, s.ISPOD);
    return r;
}

std::uint16_t SavedBackground(std::uint16_t id) {
    const std::uint16_t unmarked = UnmarkedBackground(id);
    return unmarked == kNoUnmarkedBackground ? Units[id].POZADINA : unmarked;
}

std::vector<std::uint16_t> SavedSlots() {
    std::vector<std::uint16_t> ids;
    for (int i = 1; i <= GNOBROD; ++i)
        ids.push_back(static_cast<std::uint16_t>(PlayerUnitBase + i));
    for (int i = 1; i <= EnemyUnitCount; ++i)
        ids.push_back(static_cast<std::uint16_t>(EnemyUnitBase + i));
    return ids;
}

// ---- Reading -----------------------------------------------------------------------------------

// The checked content of a saved-game file, before anything of the running game changes.
struct SavedGame {
    std::vector<Record> records;
    struct Unit {
        UnitRecord head;
        bool hasTail = false;
        UnitRecord tail;  // only X, Y, Heading, VID, TIP, POZADINA, BMP, ISPOD are stored
    };
    std::vector<Unit> units;
};

[[noreturn]] void Refuse(const fs::path& path, const std::string& what) {
    throw SavedGameError(path.filename().string() + ": " + what + "; the game goes on as it was");
}

std::string RecordText(std::size_t index) {
    return "record " + std::to_string(index + 1);
}

SavedGame ReadSavedGame(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Refuse(path, "cannot open the saved game " + path.string());
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Refuse(path, "cannot read the saved game");
    if (bytes.size() % kSaveRecordSize != 0) {
        Refuse(path, "the file is not a whole number of 64-byte records (" + std::to_string(bytes.size()) +
                         " bytes)");
    }
    const std::size_t count = bytes.size() / kSaveRecordSize;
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
    auto within = [&](const char* what, unsigned value, unsigned lo, unsigned hi) {
        if (value < lo || value > hi) {
            Refuse(path, std::string(what) + " " + std::to_string(value) + " lies outside " +
                             std::to_string(lo) + ".." + std::to_string(hi));
        }
    };
    within("the game type", Get8(h, 2), 1, 3);
    within("the difficulty", Get8(h, 28), 1, 3);
    within("the player's nation", Get8(h, 38), 1, 8);
    within("the computer's nation", Get8(h, 39), 1, 8);
    within("the number of player units", Get8(h, 55), 0, LastPlayerUnitId - PlayerUnitBase);
    within("the number of computer units", Get8(h, 56), 0, LastEnemyUnitId - EnemyUnitBase);
    within("the number of computer groups", Get8(h, 22), 0, EnemyGroupTable::kHigh);
    within("the scenario number", Get8(h, 23) | (Get8(h, 5) << 8), 1, 65535);
    within("the number of losses", Get8(game.records[2], 2), 0, DestroyedUnitsTable::kHigh);
    within("the number of last-known markers", Get8(game.records[49], 2), 0, LastKnownMarkerTable::kHigh);

    std::vector<std::uint16_t> expected;
    for (int i = 1; i <= Get8(h, 55); ++i)
        expected.push_back(static_cast<std::uint16_t>(PlayerUnitBase + i));
    for (int i = 1; i <= Get8(h, 56); ++i)
        expected.push_back(static_cast<std::uint16_t>(EnemyUnitBase + i));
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
        within("a unit's type", u.TIP, 0, UnitTypeTable::kHigh);
        within("a unit's heading", u.Heading, 0, 7);
        within("a unit's sight pattern", u.RadarRange, 0, RadarMaskTable::kHigh);
        within("a unit's group", u.GRUPA, 0, EnemyGroupTable::kHigh);
        within("a unit's zone", u.ZONA, 0, ZoneTable::kHigh);
        within("a unit's sector", u.SEKTOR, 0, 30);
        within("a unit's lane", u.SINA, 0, 3);
        if (u.ISPOD != 0) within("a unit's underlying unit", u.ISPOD, FirstUnitId, LastUnitId);
        if (u.Active != 0 && u.X != 0)
            within("the background of a unit on the map", u.POZADINA, 0, PlayerUnitBase - 1);
        ++index;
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
            s.X = Get8(t, 2);
            s.Y = Get8(t, 3);
            s.Heading = Get8(t, 4);
            s.VID = Get8(t, 25);
            s.TIP = Get8(t, 40);
            s.POZADINA = Get16(t, 42);
            s.BMP = Get16(t, 44);
            s.ISPOD = Get16(t, 52);
            within("a second cell's heading", s.Heading, 0, 7);
            if (s.ISPOD != 0) within("a second cell's underlying unit", s.ISPOD, FirstUnitId, LastUnitId);
            if (u.Active != 0 && s.X != 0) {
                within("the background of a second cell on the map", s.POZADINA, 0, PlayerUnitBase - 1);
            }
            ++index;
        }
        game.units.push_back(unit);
    }
    if (index != game.records.size()) {
        Refuse(path, std::to_string(game.records.size() - index) + " records follow the last unit's");
    }
}

// Puts the checked game into the state; the map-dependent checks come after the land file is in.
void ApplySavedGame(const SavedGame& game, const fs::path& path) {
    const auto& rec = game.records;
    const Record& h = rec[0];
    ResetGameState();
    GameType = Get8(h, 2);
    GVREME = static_cast<std::uint16_t>(Get8(h, 3) | (Get8(h, 4) << 8));
    EnemyGroupCount = Get8(h, 22);
    ScenarioNumber = static_cast<std::uint16_t>(Get8(h, 23) | (Get8(h, 5) << 8));
    Difficulty = Get8(h, 28);
    ScenarioKey = Get16(h, 30);
    PlayerNation = Get8(h, 38);
    EnemyNation = Get8(h, 39);
    const std::int64_t points =
        static_cast<std::int64_t>(Get16(h, 42)) | (static_cast<std::int64_t>(Get16(h, 46)) << 16);
    ProductionPoints = static_cast<std::int32_t>(Get8(h, 24) != 0 ? -points : points);
    EnemyProductionPoints = Get16(h, 44);
    MapNumber = Get16(h, 52);
    GNOBROD = Get8(h, 55);
    EnemyUnitCount = Get8(h, 56);

    LoadScenario(ScenarioNumber);
    InitSeaGrid();
    LoadLandFile(MapNumber);
    if (!LastLandFileError().empty()) Refuse(path, "its map cannot be loaded: " + LastLandFileError());
    auto onMap = [](long x, long y) { return x >= 1 && y >= 1 && x <= MapWidth && y <= MapHeight; };

    const Record& score = rec[1];
    Objectives[1].Arrived = Get8(score, 3);
    MissionScore = Get16(score, 42);
    EnemyForceValue = Get16(score, 44);

    std::array<std::uint8_t, kLossLogBytes> log{};
    for (int c = 0; c < kLossChunks; ++c) {
        for (std::size_t k = 0; k < 12; ++k) {
            const Record& r = rec[2 + static_cast<std::size_t>(c)];
            log[12 * static_cast<std::size_t>(c) + k] = static_cast<std::uint8_t>(
                kLossWord[k] ? Get16(r, kLossOffsets[k]) : Get8(r, kLossOffsets[k]));
        }
    }
    for (long i = 0; i <= DestroyedUnitsTable::kHigh; ++i) {
        DestroyedUnitsLog[i] =
            LossEntry{log[2 * static_cast<std::size_t>(i)], log[2 * static_cast<std::size_t>(i) + 1]};
    }

    const Record& camp = rec[19];
    Campaign.Key = Get16(camp, 0);
    Campaign.Number = Get8(camp, 2);
    Campaign.Stage = Get8(camp, 3);
    Campaign.Name.Load(&camp[6]);
    Campaign.CarriedPoints = Get16(camp, 42);
    Campaign.TotalScore = Get16(camp, 44);
    Campaign.Finished = Get8(camp, 49);
    Campaign.SpareWord = Get16(camp, 52);
    for (int s = 1; s <= kStages; ++s) {
        const Record& r = rec[19 + static_cast<std::size_t>(s)];
        Campaign.Stages[s] = CampaignStage{Get8(r, 2), Get16(r, 42), Get16(r, 52)};
    }

    // A port owned by nobody in the file is skipped; a pair whose first port is missing is skipped whole.
    auto restorePort = [&](int p, std::uint8_t owner, std::uint8_t start, std::uint8_t kind,
                           std::uint8_t captured) {
        if (p > PortList[0].X || PortList[p].X == 0) {
            Refuse(path, "port " + std::to_string(p) + " is not on map " + std::to_string(MapNumber));
        }
        if (owner > 2 || (kind != 1 && kind != 2))
            Refuse(path, "port " + std::to_string(p) + " has no valid owner or kind");
        PortRecord& port = PortList[p];
        port.Owner = owner;
        port.StartOwner = start;
        port.Kind = kind;
        port.Captured = captured;
        const std::uint16_t value = kind == 1 ? (owner == 1 ? 3700 : 3800) : (owner == 1 ? 3900 : 4000);
        MapGrid[port.X][port.Y] = value;
    };
    for (int i = 0; i < kPortPairs; ++i) {
        const Record& r = rec[36 + static_cast<std::size_t>(i)];
        if (Get8(r, 40) == 0) continue;
        restorePort(2 * i + 1, Get8(r, 40), static_cast<std::uint8_t>(Get16(r, 42)), Get8(r, 2), Get8(r, 49));
        const auto ownerQ = static_cast<std::uint8_t>(Get16(r, 44));
        if (ownerQ != 0 && 2 * i + 2 <= PortListTable::kHigh) {
            restorePort(2 * i + 2, ownerQ, Get8(r, 46), Get8(r, 3), Get8(r, 54));
        }
    }

    for (int k = 0; k < kMarkerRecords; ++k) {
        const Record& r = rec[49 + static_cast<std::size_t>(k)];
        LastKnownMarker& m = LastKnownMarkers[k];
        m = LastKnownMarker{Get8(r, 2), Get8(r, 3), Get16(r, 42)};
        if (k == 0 || m.X == 0 || m.Y == 0) continue;
        const std::uint16_t value = Get16(r, 44);
        if (!onMap(m.X, m.Y))
            Refuse(path, "last-known marker " + std::to_string(k) + " lies outside the map");
        if (value >= PlayerUnitBase)
            Refuse(path, "last-known marker " + std::to_string(k) + " holds a unit id as its map value");
        MapGrid[m.X][m.Y] = value;
    }

    for (int g = 1; g <= kTechGroups; ++g) {
        const Record& r = rec[79 + static_cast<std::size_t>(g - 1)];
        for (std::size_t k = 0; k < 5; ++k) {
            TechLevels[1][g][static_cast<long>(k + 1)] = GetTech(r, kTechPlayer[k], kTechPlayerWord[k]);
            TechLevels[2][g][static_cast<long>(k + 1)] = GetTech(r, kTechEnemy[k], kTechEnemyWord[k]);
        }
    }
    for (std::size_t k = 0; k < 5; ++k) {
        TechLevels[1][0][static_cast<long>(k + 1)] = Get8(rec[79], kGroupZeroPlayer + k);
        TechLevels[2][0][static_cast<long>(k + 1)] = Get8(rec[79], kGroupZeroEnemy + k);
    }

    for (const SavedGame::Unit& unit : game.units) {
        const UnitRecord& u = unit.head;
        Units[u.Id] = u;
        // An active unit off the map (a bought aircraft waiting to be placed) stays off it.
        if (u.Active != 0 && u.X != 0) {
            if (!onMap(u.X, u.Y)) Refuse(path, "unit " + std::to_string(u.Id) + " stands outside the map");
            MapGrid[u.X][u.Y] = u.Id;
        }
        if (!unit.hasTail) continue;
        const auto tailId = static_cast<std::uint16_t>(u.Id + TailIdOffset);
        UnitRecord& s = Units[tailId];
        if (u.Active != 0) {
            s.X = unit.tail.X;
            s.Y = unit.tail.Y;
            if (s.X != 0) {
                if (!onMap(s.X, s.Y))
                    Refuse(path, "the second cell of unit " + std::to_string(u.Id) + " lies outside the map");
                MapGrid[s.X][s.Y] = tailId;
            }
        } else {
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

fs::path SaveFolder() {
    return DataPath("SAVE");
}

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
    std::string name = (prefix + CurrentScenario.Name.Str()).substr(0, 33);
    name = (name + " T").substr(0, 35);
    return name + std::to_string(GVREME);
}

fs::path SaveFilePath(const fs::path& chosen) {
    std::string name = chosen.filename().string();
    std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : std::string();
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (tail == ".sav") return chosen;
    fs::path result = chosen;
    result += ".sav";
    return result;
}

std::uint16_t UnmarkedBackground(std::uint16_t id) {
    const UnitRecord& u = Units[id];
    std::uint16_t result = kNoUnmarkedBackground;
    if (u.X == 0) return result;
    const int count = LastKnownMarkers[0].X;
    for (int k = 1; k <= count && k <= LastKnownMarkerTable::kHigh; ++k) {
        const LastKnownMarker& m = LastKnownMarkers[k];
        if (m.X != u.X || m.Y != u.Y) continue;
        const std::int32_t code = DecodeMapValue(u.POZADINA).Code;
        result = static_cast<std::uint16_t>(u.POZADINA - code * 100 + m.ReplacedCode * 100);
    }
    return result;
}

std::vector<std::uint8_t> EncodeSavedGame() {
    std::vector<Record> records;

    Record h{};
    Put8(h, 2, GameType);
    Put8(h, 3, GVREME & 0xFF);
    Put8(h, 4, GVREME >> 8);
    Put8(h, 22, EnemyGroupCount);
    Put8(h, 23, ScenarioNumber & 0xFF);
    Put8(h, 5, ScenarioNumber >> 8);
    Put8(h, 24, ProductionPoints < 0 ? 1 : 0);
    Put8(h, 28, Difficulty);
    Put16(h, 30, ScenarioKey);
    Put8(h, 38, PlayerNation);
    Put8(h, 39, EnemyNation);
    const std::uint32_t points =
        static_cast<std::uint32_t>(std::llabs(static_cast<long long>(ProductionPoints)));
    Put16(h, 42, points & 0xFFFF);
    Put16(h, 46, points >> 16);
    Put16(h, 44, EnemyProductionPoints);
    Put16(h, 52, MapNumber);
    Put8(h, 55, GNOBROD);
    Put8(h, 56, EnemyUnitCount);
    records.push_back(h);

    Record score{};
    Put8(score, 3, Objectives[1].Arrived);
    Put16(score, 42, MissionScore);
    Put16(score, 44, EnemyForceValue);
    records.push_back(score);

    std::array<std::uint8_t, kLossLogBytes> log{};
    for (long i = 0; i <= DestroyedUnitsTable::kHigh; ++i) {
        log[2 * static_cast<std::size_t>(i)] = DestroyedUnitsLog[i].Type;
        log[2 * static_cast<std::size_t>(i) + 1] = DestroyedUnitsLog[i].Side;
    }
    for (int c = 0; c < kLossChunks; ++c) {
        Record r{};
        for (std::size_t k = 0; k < 12; ++k) {
            const std::uint8_t b = log[12 * static_cast<std::size_t>(c) + k];
            kLossWord[k] ? Put16(r, kLossOffsets[k], b) : Put8(r, kLossOffsets[k], b);
        }
        records.push_back(r);
    }

    Record camp{};
    Put16(camp, 0, Campaign.Key);
    Put8(camp, 2, Campaign.Number);
    Put8(camp, 3, Campaign.Stage);
    Campaign.Name.Store(&camp[6]);
    Put16(camp, 42, Campaign.CarriedPoints);
    Put16(camp, 44, Campaign.TotalScore);
    Put8(camp, 49, Campaign.Finished);
    Put16(camp, 52, Campaign.SpareWord);
    records.push_back(camp);
    for (int s = 1; s <= kStages; ++s) {
        Record r{};
        Put8(r, 2, Campaign.Stages[s].Result);
        Put16(r, 42, Campaign.Stages[s].Score);
        Put16(r, 52, Campaign.Stages[s].MaxScore);
        records.push_back(r);
    }

    for (int i = 0; i < kPortPairs; ++i) {
        Record r{};
        const int p = 2 * i + 1;
        const int q = 2 * i + 2;
        if (PortList[p].X != 0) {
            Put8(r, 40, PortList[p].Owner);
            Put16(r, 42, PortList[p].StartOwner);
            Put8(r, 2, PortList[p].Kind);
            Put8(r, 49, PortList[p].Captured);
        }
        if (q <= PortListTable::kHigh && PortList[q].X != 0) {
            Put16(r, 44, PortList[q].Owner);
            Put8(r, 46, PortList[q].StartOwner);
            Put8(r, 3, PortList[q].Kind);
            Put8(r, 54, PortList[q].Captured);
        }
        records.push_back(r);
    }

    for (int k = 0; k < kMarkerRecords; ++k) {
        const LastKnownMarker& m = LastKnownMarkers[k];
        Record r{};
        Put8(r, 2, m.X);
        Put8(r, 3, m.Y);
        Put16(r, 42, m.ReplacedCode);
        if (k != 0 && m.X != 0 && m.Y != 0) {
            const std::uint16_t value = MapGrid[m.X][m.Y];
            Put16(r, 44, value >= PlayerUnitBase ? Units[value].POZADINA : value);
        }
        records.push_back(r);
    }

    for (int g = 1; g <= kTechGroups; ++g) {
        Record r{};
        for (std::size_t k = 0; k < 5; ++k) {
            PutTech(r, kTechPlayer[k], kTechPlayerWord[k], TechLevels[1][g][static_cast<long>(k + 1)]);
            PutTech(r, kTechEnemy[k], kTechEnemyWord[k], TechLevels[2][g][static_cast<long>(k + 1)]);
        }
        if (g == 1) {
            for (std::size_t k = 0; k < 5; ++k) {
                Put8(r, kGroupZeroPlayer + k, TechLevels[1][0][static_cast<long>(k + 1)]);
                Put8(r, kGroupZeroEnemy + k, TechLevels[2][0][static_cast<long>(k + 1)]);
            }
        }
        records.push_back(r);
    }

    for (std::uint16_t id : SavedSlots()) {
        const UnitRecord& u = Units[id];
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
    const std::vector<std::uint8_t> bytes = EncodeSavedGame();
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw SavedGameError(path.filename().string() + ": cannot write " + temporary.string());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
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
    return path;
}

void LoadGame(const fs::path& path) {
    SavedGame game = ReadSavedGame(path);
    CheckSavedGame(game, path);
    const GameState saved = State;
    try {
        ApplySavedGame(game, path);
    } catch (...) {
        State = saved;
        throw;
    }
    Hooks.LoadTextureSet(CurrentScenario.Region);
}
