/*
 * Expands a compact price list into the rows of TechnologyTable and judges or carries out a
 * purchase for side 1. PlayerTechState compares a row's mark with the level held in TechLevels,
 * CheckTechnologyPurchase adds the conditions on battle, points and scenario, and BuyTechnology
 * changes state once that check returns None.
 */
#include "rules/technology_purchases.h"

#include "rules/commands.h"
#include "state/game_state.h"
#include "state/tech_levels.h"

namespace rules {

namespace {

struct Offer {
    std::uint8_t kind, group;
    std::uint16_t prices[3];  // 0: no such mark
};

constexpr Offer kOffers[] = {
    {1, 0, {45, 46, 50}},    {1, 1, {30, 40, 0}},     {1, 2, {22, 23, 0}},   {1, 4, {50, 60, 0}},
    {1, 5, {65, 66, 67}},    {1, 6, {67, 67, 68}},    {1, 7, {70, 72, 73}},  {1, 8, {55, 55, 56}},
    {1, 9, {20, 24, 26}},    {2, 1, {78, 0, 0}},      {2, 2, {65, 67, 0}},   {2, 4, {75, 78, 0}},
    {2, 5, {85, 86, 86}},    {2, 6, {86, 87, 88}},    {2, 7, {88, 90, 92}},  {2, 8, {65, 69, 70}},
    {3, 1, {71, 85, 0}},     {3, 2, {52, 55, 55}},    {3, 4, {79, 83, 0}},   {3, 5, {90, 92, 99}},
    {3, 6, {99, 110, 120}},  {3, 7, {100, 110, 125}}, {3, 8, {75, 85, 120}}, {3, 9, {65, 67, 69}},
    {4, 1, {101, 102, 103}}, {4, 2, {31, 92, 0}},     {4, 4, {100, 110, 0}}, {4, 5, {115, 136, 0}},
    {4, 6, {120, 0, 0}},
};

}  // namespace

// Rows follow the order of kOffers, and a zero price yields no row: {2, 1, {78, 0, 0}} gives one,
// {1, 1, {30, 40, 0}} gives two.
void FillTechnologyTable() {
    TechnologyTable = {};
    int n = 0;
    for (const Offer& o : kOffers) {
        for (int m = 0; m < 3; ++m) {
            if (o.prices[m] == 0) continue;
            // The increment comes first because the table starts at index 1. Group and Kind swap
            // places here relative to Offer.
            TechnologyTable[++n] = {o.group, o.kind, static_cast<std::uint8_t>(m + 1), o.prices[m]};
        }
    }
}

TechState PlayerTechState(const TechnologyRecord& offer) {
    const int level = TechLevels[1][offer.Group][offer.Kind];
    // At level 1, mark 1 is achieved, mark 2 available and mark 3 must wait, so marks cannot be
    // skipped.
    return offer.Mark == level + 1 ? TechState::Available
           : offer.Mark <= level   ? TechState::Achieved
                                   : TechState::PreviousNeeded;
}

TechRefusal CheckTechnologyPurchase(const TechnologyRecord& offer) {
    if (IsFireModeActive()) return TechRefusal::FireMode;
    const TechState state = PlayerTechState(offer);
    if (state == TechState::Achieved) return TechRefusal::AlreadyHave;
    if (state == TechState::PreviousNeeded) return TechRefusal::PreviousNeeded;
    // A price equal to the balance passes and leaves zero points.
    if (ProductionPoints - offer.Price < 0) return TechRefusal::NotEnoughPoints;
    const int restriction = CurrentScenario.PurchaseRestriction;
    // Values below 11 fall through both tests and permit the purchase.
    if (restriction >= 12 && restriction <= 14) return TechRefusal::Restricted;
    if (restriction == 11 || restriction > 14) return TechRefusal::RestrictedSilently;
    return TechRefusal::None;
}

TechRefusal BuyTechnology(const TechnologyRecord& offer) {
    const TechRefusal refusal = CheckTechnologyPurchase(offer);
    if (refusal != TechRefusal::None) return refusal;
    ProductionPoints -= offer.Price;
    SetTechLevel(1, offer.Group, offer.Kind, offer.Mark);
    ApplyTechToGroup(1, offer.Group, offer.Kind, offer.Mark, TechPurchaseMode);
    return TechRefusal::None;
}

}  // namespace rules
