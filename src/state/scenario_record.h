// The scenario record (one playable scenario: death match, mission or campaign) and its objective,
// with their 246- and 11-byte file images in SCENARIO.FLS. The file layout is fixed; the in-memory
// records are plain data, converted by EncodeScenarioRecord / DecodeScenarioRecord at explicit offsets.
#pragma once

#include <array>
#include <cstdint>

#include "state/ranged_array.h"
#include "state/short_string.h"

// Objective kinds.
enum class ObjectiveKind : std::uint8_t {
    None = 0,
    ConquerMajorPorts = 1,
    DefendMajorPorts = 2,
    EliminateType = 3,
    EscortToPort = 4,
    DestroyAll = 5,
    DestroyTransporters = 6,
};

struct Objective {
    std::uint8_t Kind = 0;  // ObjectiveKind values
    std::uint8_t MajorVictory = 0;
    std::uint8_t Victory = 0;
    std::uint8_t MinorVictory = 0;
    std::uint8_t Spare4 = 0;
    std::uint8_t UnitType = 0;
    std::uint8_t Count = 0;
    std::uint8_t Port = 0;
    std::uint8_t Arrived = 0;
    std::uint8_t Spare9 = 0;
    std::uint8_t Turns = 0;

    bool operator==(const Objective&) const = default;
};

struct FixedPlacement {
    std::uint8_t Type = 0;
    std::uint8_t Column = 0;  // 0 = empty entry
    std::uint8_t Row = 0;
    bool operator==(const FixedPlacement&) const = default;
};

struct StartTechEntry {
    std::uint8_t Group = 0;  // 0 = empty entry
    std::uint8_t Kind = 0;   // technology kind 1..5
    std::uint8_t Level = 0;
    bool operator==(const StartTechEntry&) const = default;
};

// Scenario kinds (the values of GameType).
enum class ScenarioKind : std::uint8_t { DeathMatch = 1, Mission = 2, Campaign = 3 };

struct ScenarioRecord {
    std::uint16_t Number = 0;  // 1-based position in the file; 0 ends the built-in table
    std::uint16_t Key = 0;     // not unique
    std::uint8_t Kind = 0;     // ScenarioKind values
    ShortString<25> Name;
    RangedArray<ShortString<10>, 1, 2> SpareTexts;
    std::uint8_t PlayerNation = 0;
    std::uint8_t EnemyNation = 0;  // 0 in campaign records
    std::uint8_t Spare55 = 0;
    RangedArray<std::uint16_t, 1, 16> CampaignStages;  // campaign records: stage keys, first 0 ends
    std::uint16_t Spare88 = 0;                         // read as stage 17 by NextCampaignStage
    std::uint16_t MapNumber = 0;
    std::uint8_t Region = 0;  // 1..17
    std::uint8_t Spare93 = 0;
    std::uint16_t CheckWord1 = 0;
    std::uint16_t CheckWord2 = 0;
    std::uint16_t StartPoints = 0;
    std::uint16_t PortDefenceValue = 0;
    std::uint8_t PortDefenceTypes = 0;
    std::array<std::uint8_t, 2> Spare103{};
    std::uint8_t PortAttackPeriod = 0;
    std::uint8_t PurchaseRestriction = 0;
    std::uint8_t DeployAtPorts = 0;
    RangedArray<Objective, 1, 2> Objectives;
    ShortString<15> ShipName1;
    ShortString<15> ShipName2;
    std::uint8_t ShipName1Type = 0;  // 1..100 player type; >100 computer type + 100
    std::uint8_t ShipName2Type = 0;
    std::uint8_t ZoneTypeRange1 = 0;
    std::uint8_t ZoneTypeRange2 = 0;
    RangedArray<FixedPlacement, 1, 6> FixedPlacements;
    std::uint8_t FixedHeading = 0;  // 0, 2, 4 or 6; the built-in table writes 6 when a scenario sets none
    std::uint8_t Spare185 = 0;
    RangedArray<RangedArray<StartTechEntry, 1, 10>, 1, 2> StartTechnology;  // [side][entry]

    bool operator==(const ScenarioRecord&) const = default;
};

inline constexpr std::size_t kObjectiveSize = 11;
inline constexpr std::size_t kScenarioRecordSize = 246;
using ScenarioImage = std::array<std::uint8_t, kScenarioRecordSize>;

ScenarioImage EncodeScenarioRecord(const ScenarioRecord& record);
ScenarioRecord DecodeScenarioRecord(const ScenarioImage& image);
void EncodeObjective(const Objective& objective, std::uint8_t* out);
Objective DecodeObjective(const std::uint8_t* in);
