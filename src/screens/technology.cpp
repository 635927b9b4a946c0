#include "screens/technology.h"

#include "rules/commands.h"
#include "state/game_state.h"

namespace screens {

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

void FillTechnologyTable() {
    TechnologyTable = {};
    int n = 0;
    for (const Offer& o : kOffers) {
        for (int m = 0; m < 3; ++m) {
            if (o.prices[m] == 0) continue;
            TechnologyTable[++n] = {o.group, o.kind, static_cast<std::uint8_t>(m + 1), o.prices[m]};
        }
    }
}

void UnitClassName(std::uint8_t group, std::string& name) {
    switch (group) {
        case 0:
            name = "Transporter";
            break;
        case 1:
            name = "Submarine";
            break;
        case 2:
            name = "TB/CO/FR";
            break;
        case 4:
            name = "Destroyer";
            break;
        case 5:
            name = "Cruiser";
            break;
        case 6:
            name = "BattleShip";
            break;
        case 7:
            name = "Carrier";
            break;
        case 8:
            name = "Fight./Bomb.";
            break;
        case 9:
            name = "Auxiliary";
            break;
        case 11:
            name = "Artillery";
            break;
        default:
            break;
    }
}

void ClassTypeCodes(std::uint8_t group, std::array<std::uint8_t, 10>& codes) {
    static const std::array<std::uint8_t, 10> lists[] = {
        {2, 3, 6},
        {10, 13, 16, 18},
        {20, 23, 26, 30},
        {},
        {40, 43, 46, 48},
        {50, 51, 52, 53, 54, 56, 58},
        {60, 63, 66, 68},
        {70, 71, 72, 73, 74, 76, 78},
        {80, 81, 82, 83, 84, 86, 87, 88},
        {90, 93, 96},
        {100, 103, 106},
    };
    codes = group <= 10 ? lists[group] : std::array<std::uint8_t, 10>{};
}

int BuildTechnologyList(std::uint8_t kind) {
    static const char* const words[] = {"Extended Armor ", "Extended Fire ", "Extended Speed ",
                                        "Extended Radar ", "Extended Range "};
    TechnologyList = {};
    int n = 0;
    for (int i = 1; i <= 100; ++i) {
        const TechnologyRecord& t = TechnologyTable[i];
        if (t.Kind != kind || t.Mark == 0 || n == 50) continue;
        TechnologyListRow& row = TechnologyList[++n];
        row.Group = t.Group;
        row.Kind = t.Kind;
        UnitClassName(t.Group, row.ClassName);
        row.Description =
            std::string(words[(kind >= 1 && kind <= 5) ? kind - 1 : 0]) + std::to_string(t.Mark);
        row.Mark = t.Mark;
        row.Price = t.Price;
        const int level = TechLevels[1][t.Group][kind];
        row.State = t.Mark == level + 1 ? TechState::Available
                    : t.Mark <= level   ? TechState::Achieved
                                        : TechState::PreviousNeeded;
    }
    return n;
}

std::string TechnologyEffectText(std::uint8_t kind, std::uint8_t mark) {
    static const char* const words[] = {"armor", "fire", "speed", "radar range", "energy"};
    return std::string("Increases default unit's ") + words[(kind >= 1 && kind <= 5) ? kind - 1 : 0] +
           " for " + std::to_string(mark) + " point" + (mark >= 2 ? "s" : "") + ".";
}

TechRefusal CheckTechnologyPurchase(int r) {
    if (r < 1 || r > 50) return TechRefusal::RestrictedSilently;  // no row: nothing to buy
    if (rules::IsFireModeActive()) return TechRefusal::FireMode;
    const TechnologyListRow& row = TechnologyList[r];
    if (row.State == TechState::Achieved) return TechRefusal::AlreadyHave;
    if (row.State == TechState::PreviousNeeded) return TechRefusal::PreviousNeeded;
    if (ProductionPoints - row.Price < 0) return TechRefusal::NotEnoughPoints;
    const int restriction = CurrentScenario.PurchaseRestriction;
    if (restriction >= 12 && restriction <= 14) return TechRefusal::Restricted;
    if (restriction == 11 || restriction > 14) return TechRefusal::RestrictedSilently;
    return TechRefusal::None;
}

}  // namespace screens
