// Technology levels: the per side, type group and kind levels (`TechLevels`, in game_state.h), the
// mapping between type codes and type groups, and applying the levels to units.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

// Technology kinds.
enum class TechnologyKind : std::uint8_t { Armour = 1, Fire = 2, Speed = 3, Radar = 4, Range = 5 };

inline constexpr std::uint8_t TechPurchaseMode = 100;  // ApplyTechToUnit: add one armour point

// direction 1: code is a type code, the result is (its group, 0). direction 0: code is a group, the
// result is (first type, last type). No value for a code without a group, or for groups 3 and 10.
std::optional<std::pair<std::int32_t, std::int32_t>> TypeGroupRange(std::uint8_t code,
                                                                    std::uint8_t direction);

void ClearTechLevels();
// The level of kind 1..5 for the type's group; 0 for any other kind or a type without a group.
std::uint8_t GetTechLevel(std::uint8_t side, std::uint8_t type, std::uint8_t kind);
// Stores the level of kind 1..5; other kinds store nothing.
void SetTechLevel(std::uint8_t side, std::uint8_t group, std::uint8_t kind, std::uint8_t level);
// Recomputes one unit from its type and its side's levels; mode TechPurchaseMode or 0 (full).
void ApplyTechToUnit(std::uint16_t id, std::uint8_t mode);
// Applies the levels to every live unit of the side whose type lies in the group (kind and level are
// not used: the levels come from TechLevels).
void ApplyTechToGroup(std::uint8_t side, std::uint8_t group, std::uint8_t kind, std::uint8_t level,
                      std::uint8_t mode);
