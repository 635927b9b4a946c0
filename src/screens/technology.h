// The technology on sale as the screens show it: the list of one kind with each row's state for the
// player, the class names and type codes of the type groups, and the texts. The technology screen and
// the side selection's briefing panel use them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/technology_purchases.h"
#include "state/ranged_array.h"

namespace screens {

// The offers and their states are the rules' (rules/technology_purchases.h); the screens name them
// as before.
using rules::FillTechnologyTable;
using rules::TechnologyRecord;
using rules::TechnologyRowsOffered;
using rules::TechnologyTable;
using rules::TechState;

struct TechnologyListRow {
    std::uint8_t Group = 0;
    std::uint8_t Kind = 0;
    std::string ClassName;
    std::string Description;
    std::uint8_t Mark = 0;
    std::uint16_t Price = 0;
    TechState State = TechState::Available;
};

inline RangedArray<TechnologyListRow, 1, 50> TechnologyList;

// Rebuilds TechnologyList with the offers of one kind and the player's state of each; returns the
// number of rows.
int BuildTechnologyList(std::uint8_t kind);

// "Tranporter" ... "Artillery" for the groups that have a name; other groups leave `name` alone.
void UnitClassName(std::uint8_t group, std::string& name);
// The type codes of a group's class, zero-filled after them; an empty list for other numbers.
void ClassTypeCodes(std::uint8_t group, std::array<std::uint8_t, 10>& codes);

// "Increases default unit`s armor for 2 points." and the like.
std::string TechnologyEffectText(std::uint8_t kind, std::uint8_t mark);

}  // namespace screens
