// Buying units on the purchase screen: the rows of types for sale, the list of one visit (counts and
// the icons shown per row), the checks of a purchase with their refusals, and turning the list into
// units when the player finishes.
#pragma once

#include <array>
#include <cstdint>

namespace rules {

inline constexpr int PurchaseRowCount = 47;
inline constexpr int PurchaseIconColumns = 29;  // 0..28; the grid shows 1..20
// An icon column that shows nothing (no picture index can take this value).
inline constexpr std::uint16_t kNoIcon = 0xFFFF;
// Player slots a bought unit may take: 60001..60089.
inline constexpr int PlayerSlotCount = 89;

// The type of a purchase row 1..47, 0 for any other row; the row of a type, 0 when it is not sold.
std::uint8_t PurchaseRowType(int row);
int PurchaseTypeRow(std::uint8_t type);
// The picture of a type in the 120 x 33 silhouette list, -1 for a type without one.
int UnitSilhouetteIndex(std::uint8_t type);

// The units bought during one visit, by row, and the icons of each row's columns.
struct PurchaseList {
    std::array<std::uint8_t, PurchaseRowCount + 1> Counts{};
    std::array<std::array<std::uint16_t, PurchaseRowCount + 1>, PurchaseIconColumns> Icons{};
    PurchaseList() { Clear(); }
    void Clear();
    int Pending() const;
};

enum class PurchaseResult {
    Bought,
    Returned,
    Nothing,     // a return on a row with nothing bought this visit
    Message,     // refused with the message screen's code
    TypeLimit,   // "YOU CAN`T HAVE MORE UNITS OF THIS TYPE."
    NoFreeSlot,  // every player slot is taken or promised
};
struct PurchaseOutcome {
    PurchaseResult Result = PurchaseResult::Nothing;
    std::uint8_t MessageCode = 0;
};

inline constexpr const char* TypeLimitText = "YOU CAN`T HAVE MORE UNITS OF THIS TYPE.";
inline constexpr const char* NoFreeSlotText = "YOU CAN`T HAVE MORE UNITS IN THIS MISSION.";
inline constexpr const char* BuySomethingText = "YOU MUST BUY SOMETHING.";

// Buys (pays at once) or returns (refunds) one unit of `type` in the list. Every refusal leaves the
// points and the list as they were.
PurchaseOutcome BuyOrReturnUnit(PurchaseList& list, std::uint8_t type, bool buy);

// Whether a unit of some row could be bought now (points, restriction, ports, limits, slots).
bool AnyPurchasePossible(const PurchaseList& list);

// Live player units in slots first..last (1..89).
int LivePlayerUnits(int first, int last);

// Turns the list into units at the first free player slots; DeploymentActive when aircraft, port
// artillery or radars were bought (the battle screen places them). Then GNOBROD and GNOAVION. A unit
// that cannot be created (no free cell at its side's edge) gets its price back; returns how many.
int CreatePurchasedUnits(const PurchaseList& list);

// FINISH may leave: some player unit is alive, or nothing can be bought at all.
bool MayFinishPurchase(const PurchaseList& list);

// The development build's PARE button on the battle screen: 100 production points more.
void AddDevelopmentPoints();

}  // namespace rules
