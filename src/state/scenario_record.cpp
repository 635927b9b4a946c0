#include "state/scenario_record.h"

namespace {
void Put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
std::uint16_t Get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Byte offsets of the 246-byte record.
constexpr std::size_t kNumber = 0, kKey = 2, kKind = 4, kName = 5, kSpare1 = 31, kPlayerNation = 42,
                      kEnemyNation = 43, kSpare2 = 44, kSpare55 = 55, kStages = 56, kSpare88 = 88, kMap = 90,
                      kRegion = 92, kSpare93 = 93, kCheck1 = 94, kCheck2 = 96, kStartPoints = 98,
                      kDefenceValue = 100, kDefenceTypes = 102, kSpare103 = 103, kAttackPeriod = 105,
                      kRestriction = 106, kDeployAtPorts = 107, kObjective1 = 108, kObjective2 = 119,
                      kShipName1 = 130, kShipName2 = 146, kShipName1Type = 162, kShipName2Type = 163,
                      kZoneRange1 = 164, kZoneRange2 = 165, kFixed = 166, kFixedHeading = 184,
                      kSpare185 = 185, kTech1 = 186, kTech2 = 216;
}  // namespace

void EncodeObjective(const Objective& o, std::uint8_t* out) {
    out[0] = o.Kind;
    out[1] = o.MajorVictory;
    out[2] = o.Victory;
    out[3] = o.MinorVictory;
    out[4] = o.Spare4;
    out[5] = o.UnitType;
    out[6] = o.Count;
    out[7] = o.Port;
    out[8] = o.Arrived;
    out[9] = o.Spare9;
    out[10] = o.Turns;
}

Objective DecodeObjective(const std::uint8_t* in) {
    Objective o;
    o.Kind = in[0];
    o.MajorVictory = in[1];
    o.Victory = in[2];
    o.MinorVictory = in[3];
    o.Spare4 = in[4];
    o.UnitType = in[5];
    o.Count = in[6];
    o.Port = in[7];
    o.Arrived = in[8];
    o.Spare9 = in[9];
    o.Turns = in[10];
    return o;
}

ScenarioImage EncodeScenarioRecord(const ScenarioRecord& r) {
    ScenarioImage b{};
    std::uint8_t* p = b.data();
    Put16(p + kNumber, r.Number);
    Put16(p + kKey, r.Key);
    p[kKind] = r.Kind;
    r.Name.Store(p + kName);
    r.SpareTexts[1].Store(p + kSpare1);
    p[kPlayerNation] = r.PlayerNation;
    p[kEnemyNation] = r.EnemyNation;
    r.SpareTexts[2].Store(p + kSpare2);
    p[kSpare55] = r.Spare55;
    for (long s = 1; s <= 16; ++s)
        Put16(p + kStages + 2 * (s - 1), r.CampaignStages[s]);
    Put16(p + kSpare88, r.Spare88);
    Put16(p + kMap, r.MapNumber);
    p[kRegion] = r.Region;
    p[kSpare93] = r.Spare93;
    Put16(p + kCheck1, r.CheckWord1);
    Put16(p + kCheck2, r.CheckWord2);
    Put16(p + kStartPoints, r.StartPoints);
    Put16(p + kDefenceValue, r.PortDefenceValue);
    p[kDefenceTypes] = r.PortDefenceTypes;
    p[kSpare103] = r.Spare103[0];
    p[kSpare103 + 1] = r.Spare103[1];
    p[kAttackPeriod] = r.PortAttackPeriod;
    p[kRestriction] = r.PurchaseRestriction;
    p[kDeployAtPorts] = r.DeployAtPorts;
    EncodeObjective(r.Objectives[1], p + kObjective1);
    EncodeObjective(r.Objectives[2], p + kObjective2);
    r.ShipName1.Store(p + kShipName1);
    r.ShipName2.Store(p + kShipName2);
    p[kShipName1Type] = r.ShipName1Type;
    p[kShipName2Type] = r.ShipName2Type;
    p[kZoneRange1] = r.ZoneTypeRange1;
    p[kZoneRange2] = r.ZoneTypeRange2;
    for (long i = 1; i <= 6; ++i) {
        std::uint8_t* f = p + kFixed + 3 * (i - 1);
        f[0] = r.FixedPlacements[i].Type;
        f[1] = r.FixedPlacements[i].Column;
        f[2] = r.FixedPlacements[i].Row;
    }
    p[kFixedHeading] = r.FixedHeading;
    p[kSpare185] = r.Spare185;
    for (long side = 1; side <= 2; ++side) {
        for (long i = 1; i <= 10; ++i) {
            std::uint8_t* t = p + (side == 1 ? kTech1 : kTech2) + 3 * (i - 1);
            const StartTechEntry& e = r.StartTechnology[side][i];
            t[0] = e.Group;
            t[1] = e.Kind;
            t[2] = e.Level;
        }
    }
    return b;
}

ScenarioRecord DecodeScenarioRecord(const ScenarioImage& b) {
    ScenarioRecord r;
    const std::uint8_t* p = b.data();
    r.Number = Get16(p + kNumber);
    r.Key = Get16(p + kKey);
    r.Kind = p[kKind];
    r.Name.Load(p + kName);
    r.SpareTexts[1].Load(p + kSpare1);
    r.PlayerNation = p[kPlayerNation];
    r.EnemyNation = p[kEnemyNation];
    r.SpareTexts[2].Load(p + kSpare2);
    r.Spare55 = p[kSpare55];
    for (long s = 1; s <= 16; ++s)
        r.CampaignStages[s] = Get16(p + kStages + 2 * (s - 1));
    r.Spare88 = Get16(p + kSpare88);
    r.MapNumber = Get16(p + kMap);
    r.Region = p[kRegion];
    r.Spare93 = p[kSpare93];
    r.CheckWord1 = Get16(p + kCheck1);
    r.CheckWord2 = Get16(p + kCheck2);
    r.StartPoints = Get16(p + kStartPoints);
    r.PortDefenceValue = Get16(p + kDefenceValue);
    r.PortDefenceTypes = p[kDefenceTypes];
    r.Spare103 = {p[kSpare103], p[kSpare103 + 1]};
    r.PortAttackPeriod = p[kAttackPeriod];
    r.PurchaseRestriction = p[kRestriction];
    r.DeployAtPorts = p[kDeployAtPorts];
    r.Objectives[1] = DecodeObjective(p + kObjective1);
    r.Objectives[2] = DecodeObjective(p + kObjective2);
    r.ShipName1.Load(p + kShipName1);
    r.ShipName2.Load(p + kShipName2);
    r.ShipName1Type = p[kShipName1Type];
    r.ShipName2Type = p[kShipName2Type];
    r.ZoneTypeRange1 = p[kZoneRange1];
    r.ZoneTypeRange2 = p[kZoneRange2];
    for (long i = 1; i <= 6; ++i) {
        const std::uint8_t* f = p + kFixed + 3 * (i - 1);
        r.FixedPlacements[i] = FixedPlacement{f[0], f[1], f[2]};
    }
    r.FixedHeading = p[kFixedHeading];
    r.Spare185 = p[kSpare185];
    for (long side = 1; side <= 2; ++side) {
        for (long i = 1; i <= 10; ++i) {
            const std::uint8_t* t = p + (side == 1 ? kTech1 : kTech2) + 3 * (i - 1);
            r.StartTechnology[side][i] = StartTechEntry{t[0], t[1], t[2]};
        }
    }
    return r;
}
