// The technology on sale: the table of the marks offered with their prices, the list of one kind with
// each row's state for the player, the class names and type codes of the type groups, and the checks
// a purchase passes. The technology screen and the side selection's briefing panel use them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/ranged_array.h"

namespace screens {

struct TechnologyRecord {
    std::uint8_t Group = 0;
    std::uint8_t Kind = 0;  // 1 armor, 2 fire, 3 speed, 4 radar
    std::uint8_t Mark = 0;
    std::uint16_t Price = 0;
};

enum class TechState : std::uint8_t { Available = 0, Achieved = 1, PreviousNeeded = 2 };

struct TechnologyListRow {
    std::uint8_t Group = 0;
    std::uint8_t Kind = 0;
    std::string ClassName;
    std::string Description;
    std::uint8_t Mark = 0;
    std::uint16_t Price = 0;
    TechState State = TechState::Available;
};

inline constexpr int TechnologyRowsOffered = 73;
inline RangedArray<TechnologyRecord, 1, 100> TechnologyTable;
inline RangedArray<TechnologyListRow, 1, 50> TechnologyList;

// Refills TechnologyTable with the 73 offers: kind by kind, group by group, mark by mark.
void FillTechnologyTable();
// Rebuilds TechnologyList with the offers of one kind and the player's state of each; returns the
// number of rows.
int BuildTechnologyList(std::uint8_t kind);

// "Transporter" ... "Artillery" for the groups that have a name; other groups leave `name` alone.
void UnitClassName(std::uint8_t group, std::string& name);
// The type codes of a group's class, zero-filled after them; an empty list for other numbers.
void ClassTypeCodes(std::uint8_t group, std::array<std::uint8_t, 10>& codes);

// "Increases default unit's armor for 2 points." and the like.
std::string TechnologyEffectText(std::uint8_t kind, std::uint8_t mark);

// Why a purchase of list row r is refused, in the order the checks are made.
enum class TechRefusal {
    None,
    FireMode,           // the battle waits for the player's shot
    AlreadyHave,        // "You already have this technology"
    PreviousNeeded,     // "You should have ... first."
    NotEnoughPoints,    // message 57
    Restricted,         // restrictions 12..14: messages 252..254
    RestrictedSilently  // restriction 11 and above 14
};
TechRefusal CheckTechnologyPurchase(int row);

}  // namespace screens
