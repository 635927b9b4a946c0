/*
 * Maps type codes to groups through one table, keeps the levels in TechLevels and turns them into
 * unit values. Storing a level changes no unit: the new values appear when ApplyTechToUnit or
 * ApplyTechToGroup runs afterwards, so SetTechLevel must come first. Applying starts from the base
 * values in UnitTypes, which must be filled by then.
 */
#include "state/tech_levels.h"

#include "state/game_state.h"
#include "state/unit_types.h"

namespace {
struct GroupBand {
    std::int32_t group, first, last;
};
// Groups 3 and 10 hold no types; codes 31..39 and above 109 belong to no group.
constexpr GroupBand kGroups[] = {
    {0, 0, 9},   {1, 10, 19}, {2, 20, 30}, {4, 40, 49},    {5, 50, 59},    {6, 60, 69},
    {7, 70, 79}, {8, 80, 89}, {9, 90, 99}, {11, 100, 106}, {12, 107, 109},
};
}  // namespace

// One linear search serves both directions. Code 45 with direction 1 gives (4, 0), and code 4 with
// direction 0 gives (40, 49); a direction other than 0 or 1 matches nothing.
std::optional<std::pair<std::int32_t, std::int32_t>> TypeGroupRange(std::uint8_t code,
                                                                    std::uint8_t direction) {
    for (const GroupBand& b : kGroups) {
        if (direction == 1 && code >= b.first && code <= b.last) return std::pair{b.group, 0};
        if (direction == 0 && code == b.group) return std::pair{b.first, b.last};
    }
    return std::nullopt;
}

void ClearTechLevels() {
    for (auto& side : TechLevels) {
        for (auto& group : side)
            group.Fill(0);
    }
}

std::uint8_t GetTechLevel(std::uint8_t side, std::uint8_t type, std::uint8_t kind) {
    if (kind < 1 || kind > 5) return 0;
    const auto group = TypeGroupRange(type, 1);
    if (!group) return 0;
    return TechLevels[side][group->first][kind];
}

void SetTechLevel(std::uint8_t side, std::uint8_t group, std::uint8_t kind, std::uint8_t level) {
    if (kind < 1 || kind > 5) return;
    TechLevels[side][group][kind] = level;
}

void ApplyTechToUnit(std::uint16_t id, std::uint8_t mode) {
    UnitRecord& u = Units[id];
    const std::uint8_t side = SideOfUnit(id);
    const UnitTypeRecord& t = UnitTypes[u.TIP];
    const std::uint8_t armour = GetTechLevel(side, u.TIP, 1);
    const std::uint8_t fire = GetTechLevel(side, u.TIP, 2);
    const std::uint8_t speed = GetTechLevel(side, u.TIP, 3);
    const std::uint8_t radar = GetTechLevel(side, u.TIP, 4);
    const std::uint8_t range = GetTechLevel(side, u.TIP, 5);

    // At level 0 the armour is left as it stands, in both modes.
    if (armour > 0) {
        if (mode == TechPurchaseMode) {
            // A purchase adds one point and keeps the damage, however many levels it jumps.
            if (armour != u.TechArmor) ++u.oklop;
        } else {
            u.oklop = static_cast<std::uint8_t>(t.Armor + armour);
        }
    }
    // These four are rebuilt from the type's base on each call, so repeating it does not add a
    // level twice: base fire 3 with level 2 gives 5 both times.
    u.PALJBA = static_cast<std::uint8_t>(t.Fire + fire);
    u.Speed = static_cast<std::uint8_t>(t.Speed + speed);
    u.RadarRange = static_cast<std::uint8_t>(t.RadarRange + radar);
    u.Energy = static_cast<std::uint8_t>(t.Energy + range);
    // Stored only after the purchase branch has compared the new level with the old TechArmor; a
    // second purchase call at the same level then adds no point.
    u.TechArmor = armour;
    u.TechFire = fire;
    u.TechSpeed = speed;
    u.TechRadar = radar;
    u.TechRange = range;
}

void ApplyTechToGroup(std::uint8_t side, std::uint8_t group, std::uint8_t /*kind*/, std::uint8_t /*level*/,
                      std::uint8_t mode) {
    const auto range = TypeGroupRange(group, 0);
    if (!range) return;
    // Any side other than 1 is taken as the enemy.
    const long first = side == 1 ? FirstPlayerUnitId : FirstEnemyUnitId;
    const long last = side == 1 ? PlayerUnitBase + GNOBROD : EnemyUnitBase + EnemyUnitCount;
    for (long id = first; id <= last; ++id) {
        const UnitRecord& u = Units[id];
        if (u.Active == 1 && u.TIP >= range->first && u.TIP <= range->second) {
            ApplyTechToUnit(static_cast<std::uint16_t>(id), mode);
        }
    }
}
