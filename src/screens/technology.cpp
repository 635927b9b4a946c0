/*
 * Turns the technology table into display rows and supplies the wording and type codes that go
 * with them. BuildTechnologyList picks one kind out of TechnologyTable, asks the rules for the
 * player's state of each entry and writes the shared TechnologyList, so the table has to be filled
 * first. The other functions work from their arguments alone.
 */
#include "screens/technology.h"

#include "state/game_state.h"

namespace screens {

void UnitClassName(std::uint8_t group, std::string& name) {
    switch (group) {
        case 0:
            name = "Tranporter";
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
    // The group number is the index, so the empty entry must stay to keep group 4 at the list that
    // starts with 40. Unlisted places are zero, which readers take as the end.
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
    // Clears rows left by a longer list of another kind.
    TechnologyList = {};
    int n = 0;
    for (int i = 1; i <= 100; ++i) {
        const TechnologyRecord& t = TechnologyTable[i];
        // Entries with mark 0 get no row, and the stop at 50 keeps ++n within TechnologyList.
        if (t.Kind != kind || t.Mark == 0 || n == 50) continue;
        TechnologyListRow& row = TechnologyList[++n];
        row.Group = t.Group;
        row.Kind = t.Kind;
        UnitClassName(t.Group, row.ClassName);
        // Kinds count from 1: kind 3 with mark 2 reads "Extended Speed 2".
        row.Description =
            std::string(words[(kind >= 1 && kind <= 5) ? kind - 1 : 0]) + std::to_string(t.Mark);
        row.Mark = t.Mark;
        row.Price = t.Price;
        row.State = rules::PlayerTechState(t);
    }
    return n;
}

std::string TechnologyEffectText(std::uint8_t kind, std::uint8_t mark) {
    static const char* const words[] = {"armor", "fire", "speed", "radar range", "energy"};
    return std::string("Increases default unit`s ") + words[(kind >= 1 && kind <= 5) ? kind - 1 : 0] +
           " for " + std::to_string(mark) + " point" + (mark >= 2 ? "s" : "") + ".";
}

}  // namespace screens
