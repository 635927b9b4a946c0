#include "rules/scoring.h"

#include <algorithm>
#include <string>

#include "rules/battle_view.h"
#include "rules/rules_common.h"

namespace rules {
namespace {

// The score never wraps: it stops at the top of its 16 bits and at 0.
void AddScore(int64_t delta) {
    MissionScore = static_cast<uint16_t>(std::clamp<int64_t>(MissionScore + delta, 0, 65535));
}

// Turns left at the end of the mission, by the first objective's kind; never below 0, so a mission won
// after its threshold turn gives no bonus for turns left rather than a negative one.
int64_t TurnsLeft() {
    const Objective& o = FirstObjective();
    const int result = MissionResult;
    int64_t d = 0;
    switch (o.Kind) {
        case 1:
        case 3:
        case 5:
            if (result == 1) d = o.MinorVictory - GVREME;
            if (result == 2) d = o.Victory - GVREME;
            if (result == 3) d = o.MajorVictory - GVREME;
            break;
        case 2:
        case 4:
            if (result >= 1 && result <= 3) d = o.Turns - GVREME;
            break;
        default:
            break;
    }
    return std::max<int64_t>(d, 0);
}

}  // namespace

int64_t RoundHalfEven(int64_t numerator, int64_t denominator) {
    const int64_t q = numerator / denominator;
    const int64_t r = numerator % denominator;
    if (2 * r > denominator) return q + 1;
    if (2 * r == denominator) return q + (q & 1);
    return q;
}

void AddPointsAndScore(int code, int unitType) {
    const int64_t price = InBand(unitType, 0, 150) ? UnitTypes[unitType].Price : 0;
    switch (code) {
        case 10:
            ProductionPoints += 30;
            break;
        case 20:
            ProductionPoints += 15;
            AddScore(8);
            break;
        case 30:
            ProductionPoints += static_cast<int32_t>(RoundHalfEven(14 * price, 100));
            if (FirstObjectiveKind() != 5) AddScore(RoundHalfEven(10 * price, 100));
            break;
        case 40:
            ProductionPoints -= static_cast<int32_t>(RoundHalfEven(14 * price, 100));
            break;
        case 50:
            ProductionPoints += 20;
            break;
        case 100: {
            const int64_t d = TurnsLeft();
            if (MissionResult == 1) AddScore(100);
            if (MissionResult == 2) AddScore(300);
            if (MissionResult == 3) AddScore(500);
            AddScore(FirstObjective().MajorVictory >= 47 ? d : 25 * d);
            if (Difficulty == 1 && MissionScore >= 50) AddScore(-50);
            if (Difficulty == 3) AddScore(50);
            break;
        }
        default:
            break;
    }
    View().SetPointsAndScoreLabels("PP:" + std::to_string(ProductionPoints),
                                   "BOD:" + std::to_string(MissionScore));
}

uint16_t MaxMissionScore() {
    int n = 0;
    for (int p = 1; p <= PortList[0].X && p <= static_cast<int>(PortListTable::kHigh); ++p) {
        if (PortList[p].StartOwner == 2 && PortList[p].Kind == 2) ++n;
    }
    // In a destroy-all mission the enemy force earns nothing, and the shared value says so afterwards.
    if (FirstObjectiveKind() == 5) EnemyForceValue = 0;
    return static_cast<uint16_t>(RoundHalfEven(7 * static_cast<int64_t>(EnemyForceValue), 100) + 8 * n + 550);
}

}  // namespace rules
