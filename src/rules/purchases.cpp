/*
 * Checks, pays for and lists the units of one shopping visit, then turns the list into unit
 * records. BuyOrReturnUnit moves ProductionPoints at once and records the unit in a PurchaseList
 * by row; no unit record changes until CreatePurchasedUnits runs. CheckPurchase is the single
 * gate, shared with AnyPurchasePossible, so the finish rule and the buy action agree on what can
 * be bought. It adds the listed units to the live ones, which keeps the type limits and the player
 * slots from being promised twice.
 */
#include "rules/purchases.h"

#include <stdexcept>

#include "rules/deployment.h"
#include "rules/ports.h"
#include "state/game_state.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"

namespace rules {

namespace {

// The position fixes the row number: entry 0 is row 1, and the same number indexes Counts and
// Icons in every list. Moving an entry moves its row with it.
constexpr std::uint8_t kRowTypes[PurchaseRowCount] = {
    23,  26,  20,  30,                  // escorts
    40,  43,  46,  48,                  // destroyers
    10,  13,  16,  18,                  // submarines
    51,  50,  52,  54, 53, 56, 58,      // cruisers
    90,  93,  96,                       // auxiliaries
    60,  63,  66,  68,                  // battleships
    80,  81,  82,  83, 84, 86, 87, 88,  // aircraft
    71,  70,  72,  74, 73, 76, 78,      // carriers
    100, 103, 106,                      // port artillery
    107, 108, 109,                      // radars
};

struct Silhouette {
    std::uint8_t type;
    std::int8_t picture;
};
constexpr Silhouette kSilhouettes[] = {
    {2, 23},  {3, 22},  {6, 21},  {10, 5},  {13, 4},   {16, 3},   {18, 34},  {20, 16},  {23, 17},  {26, 17},
    {30, 15}, {40, 11}, {43, 10}, {46, 9},  {48, 30},  {50, 8},   {51, 28},  {52, 28},  {53, 7},   {54, 8},
    {56, 6},  {58, 35}, {60, 20}, {63, 19}, {66, 18},  {68, 37},  {70, 2},   {71, 27},  {72, 27},  {73, 1},
    {74, 2},  {76, 0},  {78, 33}, {80, 12}, {81, 36},  {82, 13},  {83, 13},  {84, 31},  {86, 14},  {87, 29},
    {88, 32}, {90, 23}, {93, 22}, {96, 21}, {100, 26}, {103, 25}, {106, 24}, {107, 39}, {108, 40}, {109, 41},
};

// Types the player positions on the battle screen. They need an own port and a site to be bought,
// and buying one switches deployment on.
bool IsPlaced(std::uint8_t t) {
    return IsAircraftType(t) || IsPortDefenceType(t);
}

// PortList[0].X holds the number of ports; the cap of 25 bounds the loop whatever that entry says.
bool OwnPortExists() {
    for (int p = 1; p <= PortList[0].X && p <= 25; ++p)
        if (PortList[p].Owner == 1) return true;
    return false;
}

// GNOBROD is the highest slot in use, not a count, so inactive slots below it have to be skipped.
int LiveOfType(std::uint8_t t) {
    int n = 0;
    for (int k = 1; k <= GNOBROD && k <= PlayerSlotCount; ++k) {
        const UnitRecord& u = Units[static_cast<std::uint16_t>(PlayerUnitBase + k)];
        if (u.Active && u.TIP == t) ++n;
    }
    return n;
}

// The checks of a purchase in their order, without changing anything.
PurchaseOutcome CheckPurchase(const PurchaseList& list, std::uint8_t t) {
    const int r = PurchaseTypeRow(t);
    if (r == 0) return {PurchaseResult::Nothing, 0};
    // A price equal to the remaining points passes and leaves 0.
    if (ProductionPoints - UnitTypes[t].Price < 0) return {PurchaseResult::Message, 57};
    switch (CurrentScenario.PurchaseRestriction) {
        case 1:
            return {PurchaseResult::Message, 251};
        case 2:
            if (t >= 10 && t <= 19) return {PurchaseResult::Message, 252};
            break;
        case 3:
            if (IsAircraftType(t)) return {PurchaseResult::Message, 253};
            break;
        case 4:
            if (t >= 70 && t <= 89) return {PurchaseResult::Message, 254};
            break;
        default:
            break;
    }
    if (IsPlaced(t)) {
        if (!OwnPortExists()) return {PurchaseResult::Message, 255};
        if (!HasAirUnitSite()) return {PurchaseResult::Message, 250};
    }
    // The limit also keeps the icon writes in bounds. A two-cell type takes two columns per unit,
    // so the 14th (c = 13) fills columns 27 and 28, the last ones there are; 20 of them would run
    // past the array.
    const int limit = IsTwoCellType(t) ? 14 : 20;
    // Live and listed units share the limit: with 5 live cruisers of a type, the list can take 9
    // more.
    if (LiveOfType(t) + list.Counts[static_cast<std::size_t>(r)] >= limit)
        return {PurchaseResult::TypeLimit, 0};
    // Points are paid now, so the unit must be sure of a slot when the list becomes units.
    if (LivePlayerUnits(1, PlayerSlotCount) + list.Pending() >= PlayerSlotCount)
        return {PurchaseResult::NoFreeSlot, 0};
    return {PurchaseResult::Bought, 0};
}

}  // namespace

std::uint8_t PurchaseRowType(int row) {
    return row >= 1 && row <= PurchaseRowCount ? kRowTypes[row - 1] : 0;
}

// Row 0 doubles as "not sold"; callers test for it before they index a list or the price table.
int PurchaseTypeRow(std::uint8_t type) {
    for (int r = 1; r <= PurchaseRowCount; ++r)
        if (kRowTypes[r - 1] == type) return r;
    return 0;
}

int UnitSilhouetteIndex(std::uint8_t type) {
    for (const Silhouette& s : kSilhouettes)
        if (s.type == type) return s.picture;
    return -1;
}

// Icons cannot be cleared with 0, because 0 is a picture index that group 0 would give.
void PurchaseList::Clear() {
    Counts.fill(0);
    for (auto& column : Icons)
        column.fill(kNoIcon);
}

int PurchaseList::Pending() const {
    int n = 0;
    for (std::uint8_t c : Counts)
        n += c;
    return n;
}

int LivePlayerUnits(int first, int last) {
    int n = 0;
    for (int k = first; k <= last; ++k)
        if (Units[static_cast<std::uint16_t>(PlayerUnitBase + k)].Active) ++n;
    return n;
}

// All checks come before the first write, which is what leaves points and list untouched on a
// refusal. Count, icons and points must change together, since a return finds the columns to clear
// from the count alone.
PurchaseOutcome BuyOrReturnUnit(PurchaseList& list, std::uint8_t t, bool buy) {
    const int r = PurchaseTypeRow(t);
    if (r == 0) return {PurchaseResult::Nothing, 0};
    const std::size_t row = static_cast<std::size_t>(r);
    const int c = list.Counts[row];
    const std::uint16_t group = UnitTypes[t].PictureGroup;
    if (buy) {
        const PurchaseOutcome check = CheckPurchase(list, t);
        if (check.Result != PurchaseResult::Bought) return check;
        ProductionPoints -= UnitTypes[t].Price;
        // Column 0 stays unused. The third two-cell unit (c = 2) goes to columns 5 and 6, with the
        // picture of group + 1 on the left and that of group on the right.
        if (IsTwoCellType(t)) {
            list.Icons[static_cast<std::size_t>(2 * c + 1)][row] =
                static_cast<std::uint16_t>((group + 1) * 8);
            list.Icons[static_cast<std::size_t>(2 * c + 2)][row] = static_cast<std::uint16_t>(group * 8);
        } else {
            // Radars share one picture group and differ by frame: 107, 108 and 109 give frames 5,
            // 6 and 7 of its eight.
            const int frame = t >= 107 && t <= 109 ? t - 102 : 0;
            list.Icons[static_cast<std::size_t>(c + 1)][row] = static_cast<std::uint16_t>(group * 8 + frame);
        }
        list.Counts[row] = static_cast<std::uint8_t>(c + 1);
        return {PurchaseResult::Bought, 0};
    }
    // Only units listed in this visit can be returned; live units of the type are not touched.
    if (c == 0) return {PurchaseResult::Nothing, 0};
    ProductionPoints += UnitTypes[t].Price;
    // Here c still counts the unit being returned, so the columns mirror those of the purchase:
    // with c = 3 they are 6 and 5.
    if (IsTwoCellType(t)) {
        list.Icons[static_cast<std::size_t>(2 * c)][row] = kNoIcon;
        list.Icons[static_cast<std::size_t>(2 * c - 1)][row] = kNoIcon;
    } else {
        list.Icons[static_cast<std::size_t>(c)][row] = kNoIcon;
    }
    list.Counts[row] = static_cast<std::uint8_t>(c - 1);
    return {PurchaseResult::Returned, 0};
}

bool AnyPurchasePossible(const PurchaseList& list) {
    for (int r = 1; r <= PurchaseRowCount; ++r)
        if (CheckPurchase(list, PurchaseRowType(r)).Result == PurchaseResult::Bought) return true;
    return false;
}

// The list is only read, so it still holds its units afterwards; a second call with it would
// create them again.
int CreatePurchasedUnits(const PurchaseList& list) {
    // Units of an earlier visit that still wait to be placed keep the deployment going: ending it here
    // would leave them paid for and off the map for good, with HQ disabled by the deployment list.
    bool stillWaiting = false;
    for (int k = 1; k <= PlayerSlotCount && DeploymentActive != 0 && !stillWaiting; ++k)
        stillWaiting = IsWaitingForDeployment(static_cast<std::uint16_t>(PlayerUnitBase + k));
    DeploymentActive = stillWaiting ? 1 : 0;
    bool any = false;
    int refunded = 0;
    for (int r = 1; r <= PurchaseRowCount; ++r) {
        const int count = list.Counts[static_cast<std::size_t>(r)];
        if (count == 0) continue;
        any = true;
        const std::uint8_t t = PurchaseRowType(r);
        if (IsPlaced(t)) DeploymentActive = 1;
        for (int i = 0; i < count; ++i) {
            for (int k = 1; k <= PlayerSlotCount; ++k) {
                const std::uint16_t id = static_cast<std::uint16_t>(PlayerUnitBase + k);
                if (Units[id].Active) continue;
                try {
                    CreateUnit(id, t, 0);
                } catch (const std::exception&) {
                    // Paid at BUY: a unit that finds no place must not cost the player its points.
                    ProductionPoints += UnitTypes[t].Price;
                    ++refunded;
                }
                // One attempt per paid unit, whether it worked or not. Searching on would create
                // or refund the same unit again at the next free slot.
                break;
            }
        }
    }
    // With nothing bought, GNOBROD and GNOAVION keep their values, but DeploymentActive has
    // already been settled above.
    if (!any) return 0;
    // Live units in slots 1, 2 and 5 give GNOBROD 5, so loops up to it reach them all.
    std::uint8_t highest = 0;
    std::uint8_t aircraft = 0;
    for (int k = 1; k <= PlayerSlotCount; ++k) {
        const UnitRecord& u = Units[static_cast<std::uint16_t>(PlayerUnitBase + k)];
        if (!u.Active) continue;
        highest = static_cast<std::uint8_t>(k);
        if (IsAircraftType(u.TIP)) ++aircraft;
    }
    GNOBROD = highest;
    GNOAVION = aircraft;
    return refunded;
}

// Units that are only in the list do not count as alive here.
bool MayFinishPurchase(const PurchaseList& list) {
    return LivePlayerUnits(1, PlayerSlotCount) > 0 || !AnyPurchasePossible(list);
}

void AddDevelopmentPoints() {
    ProductionPoints += 100;
}

}  // namespace rules
