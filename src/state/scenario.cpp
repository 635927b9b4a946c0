#include "state/scenario.h"

#include <fstream>

#include "common/whole_file.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/paths.h"

namespace fs = std::filesystem;

namespace {
// A record for every scenario the game can hold.
constexpr std::size_t kScenarioFileLimit = std::size_t{MaxScenarios} * kScenarioRecordSize;

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path) {
    try {
        const std::string bytes = files::ReadWholeFile(path, kScenarioFileLimit);
        return {bytes.begin(), bytes.end()};
    } catch (const files::WholeFileError& e) {
        throw ScenarioFileError(path.string() + ": the scenario file cannot be read: " + e.Problem());
    }
}

ScenarioRecord RecordAt(const std::vector<std::uint8_t>& bytes, std::size_t index) {
    ScenarioImage image;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(index * kScenarioRecordSize), kScenarioRecordSize,
                image.begin());
    return DecodeScenarioRecord(image);
}
}  // namespace

fs::path ScenarioFilePath() {
    return DataPath("/BAZE/SCEN/SCENARIO.FLS");
}

std::vector<ScenarioRecord> ReadScenarioFile(const fs::path& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    if (bytes.size() % kScenarioRecordSize != 0) {
        throw ScenarioFileError(path.string() + ": " + std::to_string(bytes.size()) +
                                " bytes is not a whole number of 246-byte scenario records");
    }
    std::vector<ScenarioRecord> records;
    for (std::size_t i = 0; i < bytes.size() / kScenarioRecordSize; ++i)
        records.push_back(RecordAt(bytes, i));
    return records;
}

void WriteScenarioFile(const fs::path& path, const ScenarioTableType& table) {
    std::vector<std::uint8_t> bytes;
    for (long n = 1; n <= MaxScenarios && table[n].Number != 0; ++n) {
        const ScenarioImage image = EncodeScenarioRecord(table[n]);
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw ScenarioFileError(path.string() + ": cannot create the scenario file");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw ScenarioFileError(path.string() + ": cannot write the scenario file");
}

void AdjustObjectiveForDifficulty(Objective& o, std::uint8_t difficulty) {
    // Byte arithmetic, as the fields are bytes.
    auto add = [](std::uint8_t& field, int delta) { field = static_cast<std::uint8_t>(field + delta); };
    const bool turnsToBeat = o.Kind == 1 || o.Kind == 5;
    const bool turnsToHold = o.Kind == 2 || o.Kind == 3 || o.Kind == 4;
    if (difficulty == 1) {
        if (turnsToBeat) {
            add(o.MajorVictory, 2);
            add(o.Victory, 2);
            add(o.MinorVictory, 2);
        } else if (turnsToHold) {
            add(o.Turns, 3);
        }
    } else if (difficulty == 3) {
        if (turnsToBeat) {
            add(o.MajorVictory, -1);
            add(o.Victory, -2);
            add(o.MinorVictory, -2);
        } else if (turnsToHold && o.Turns != 0) {
            add(o.Turns, -2);
        }
    }
}

void LoadScenario(std::uint16_t n) {
    const fs::path path = ScenarioFilePath();
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    const std::size_t count = bytes.size() / kScenarioRecordSize;
    if (n == 0 || n > count) {
        throw ScenarioFileError(path.string() + ": no scenario record " + std::to_string(n) +
                                " (the file holds " + std::to_string(count) + ")");
    }
    const ScenarioRecord r = RecordAt(bytes, n - 1u);

    // Only the fields the game plays from; the record number, kind, stages, spare bytes and the
    // objectives area of CurrentScenario keep what they held.
    ScenarioRecord& c = CurrentScenario;
    c.Key = r.Key;
    c.Name = r.Name;
    c.SpareTexts = r.SpareTexts;
    c.PlayerNation = r.PlayerNation;
    c.EnemyNation = r.EnemyNation;
    c.MapNumber = r.MapNumber;
    c.Region = r.Region;
    c.CheckWord1 = r.CheckWord1;
    c.CheckWord2 = r.CheckWord2;
    c.StartPoints = r.StartPoints;
    c.PortDefenceValue = r.PortDefenceValue;
    c.PortDefenceTypes = r.PortDefenceTypes;
    c.Spare103 = r.Spare103;
    c.PortAttackPeriod = r.PortAttackPeriod;
    c.PurchaseRestriction = r.PurchaseRestriction;
    c.DeployAtPorts = r.DeployAtPorts;
    c.ShipName1 = r.ShipName1;
    c.ShipName2 = r.ShipName2;
    c.ShipName1Type = r.ShipName1Type;
    c.ShipName2Type = r.ShipName2Type;
    c.ZoneTypeRange1 = r.ZoneTypeRange1;
    c.ZoneTypeRange2 = r.ZoneTypeRange2;
    c.FixedPlacements = r.FixedPlacements;
    // Only the four straight headings put a two-cell ship's second cell beside its head; any other
    // value would lay it on the head itself. Such a record is played with the default heading north.
    const std::uint8_t heading = r.FixedHeading;
    c.FixedHeading = heading == 0 || heading == 2 || heading == 4 || heading == 6 ? heading : 6;
    c.StartTechnology = r.StartTechnology;

    Objectives[1] = r.Objectives[1];
    Objectives[2] = r.Objectives[2];
    AdjustObjectiveForDifficulty(Objectives[1], Difficulty);
}

std::uint16_t FindScenarioByKey(std::uint16_t key) {
    for (const ScenarioRecord& r : ReadScenarioFile(ScenarioFilePath())) {
        if (r.Key == key) return r.Number;
    }
    return 0;
}

std::uint16_t NextCampaignStage(std::uint8_t campaignKey, std::uint8_t stage) {
    if (stage < 1 || stage > 17) ThrowRangeError(stage, 1, 17);
    std::uint16_t result = 0;
    for (const ScenarioRecord& r : ReadScenarioFile(ScenarioFilePath())) {
        if (r.Kind == 3 && r.Key == campaignKey) {
            result = stage <= 16 ? r.CampaignStages[stage] : r.Spare88;  // a later record wins
        }
    }
    if (result == 0) Campaign.Finished = 1;
    return result;
}

void BuildScenarioDatabase() {
    WriteScenarioDatabase();
}

void WriteScenarioDatabase() {
    if (GFINALE) return;
    Hooks.ShowMessage("PRAVI SCENARIO BAZU,GFINALE=FALSE");
    DefineBuiltInScenarios();
    WriteScenarioFile(ScenarioFilePath(), ScenarioTable);
}
