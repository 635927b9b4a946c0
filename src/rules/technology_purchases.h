// Buying technology: the table of the marks on sale with their prices, where the player stands with
// each, the checks a purchase passes and the purchase itself (the points, the level, and the class's
// units made over). The technology screen shows the table and calls BuyTechnology; so can a test.
#pragma once

#include <cstdint>

#include "state/ranged_array.h"

namespace rules {

struct TechnologyRecord {
    std::uint8_t Group = 0;
    std::uint8_t Kind = 0;  // 1 armor, 2 fire, 3 speed, 4 radar
    std::uint8_t Mark = 0;
    std::uint16_t Price = 0;
};

inline constexpr int TechnologyRowsOffered = 73;
inline RangedArray<TechnologyRecord, 1, 100> TechnologyTable;

// Refills TechnologyTable with the 73 offers: kind by kind, group by group, mark by mark.
void FillTechnologyTable();

enum class TechState : std::uint8_t { Available = 0, Achieved = 1, PreviousNeeded = 2 };
// The player's state of an offer: the next mark of the class is available, marks up to the level
// reached are achieved, later marks need the one before.
TechState PlayerTechState(const TechnologyRecord& offer);

// Why a purchase is refused, in the order the checks are made.
enum class TechRefusal {
    None,
    FireMode,           // the battle waits for the player's shot
    AlreadyHave,        // "You already have this technology"
    PreviousNeeded,     // "You should have ... first."
    NotEnoughPoints,    // message 57
    Restricted,         // restrictions 12..14: messages 252..254
    RestrictedSilently  // restriction 11 and above 14
};
TechRefusal CheckTechnologyPurchase(const TechnologyRecord& offer);

// Buys an offer for the player when every check passes: its price comes off the production points,
// the class reaches the mark, and the player's live units of the class take it on (one armour point
// more, as a purchase gives). Returns the refusal, None when bought; a refusal changes nothing.
TechRefusal BuyTechnology(const TechnologyRecord& offer);

}  // namespace rules
