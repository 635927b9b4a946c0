/*
 * Builds the strings and small layout values for the screens around a battle, each call working
 * its result out afresh from its arguments and the loaded game state. ObjectiveText reads
 * Objectives and UnitTypes, and RestrictionText reads CurrentScenario, so both need that state
 * filled in first; the other functions depend on their arguments alone. Nothing here changes the
 * game state, so the functions can be called in any order.
 */
#include "screens/briefing_texts.h"

#include <unordered_map>

#include "state/game_state.h"
#include "state/place_names.h"
#include "state/unit_types.h"

namespace screens {

namespace {
// Exactly 1 takes no ending, so a count of 0 still reads as a plural.
std::string Plural(int shown) {
    return shown == 1 ? "" : "s";
}
}  // namespace

std::string ObjectiveText(int n) {
    // The range is checked before Objectives is indexed, so a bad n gives an empty text instead of
    // a read outside the two entries.
    if (n < 1 || n > 2) return "";
    const Objective& o = Objectives[n];
    // The name is looked up before the kind is known, so UnitType has to be a valid index into
    // UnitTypes even for kinds whose sentence names no unit.
    const std::string typeName = UnitTypes[o.UnitType].Name.Str();
    switch (o.Kind) {
        case 1:
            return "Conquer all enemy major ports";
        case 2:
            return "Defend your major ports for " + std::to_string(o.Turns) + " turns";
        case 3:
            return "Eliminate " + std::to_string(o.Count) + " enemy " + typeName + Plural(o.Count);
        // The number of ships to escort comes from Victory, not from Count as in kind 3: Victory 3
        // and Turns 12 give "Escort your 3 ...s to the Port ... in 12 turns".
        case 4:
            return "Escort your " + std::to_string(o.Victory) + " " + typeName + Plural(o.Victory) +
                   " to the Port " + GetPlaceName(o.Port) + " in " + std::to_string(o.Turns) + " turns";
        case 5:
            return "Destroy all enemy units.";
        case 6:
            return "Destroy as many as possible enemy transporters in " + std::to_string(o.Turns) + " turns";
        default:
            return "";
    }
}

void RestrictionText(std::uint8_t code, std::string& line1, std::string& line2) {
    static const char* const lines[5][2] = {
        {"None", ""},
        {"Our factories are under attack:", "No purchases in this mission."},
        {"Storm ocean:", "Submarines can not operate."},
        {"No airfields on islands:", "Planes can not operate."},
        {"Bad weather:", "Carriers and planes can not operate"}};
    // An unknown code (only from a damaged scenario file) names no restriction.
    line1 = code <= 4 ? lines[code][0] : "";
    line2 = code <= 4 ? lines[code][1] : "";
    // This test comes after the table lookup because it overwrites both lines. The match is
    // case-sensitive and may lie anywhere in the name.
    if (CurrentScenario.Name.Str().find("FREE HUNT") != std::string::npos) {
        line1 = "";
        line2 = "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS";
    }
}

// The units begin with a space so that they can be put straight after a number. Kind 6 has a
// sentence in ObjectiveText but gets no unit here.
std::string ThresholdUnit(std::uint8_t kind) {
    switch (kind) {
        case 1:
        case 3:
        case 5:
            return " TURNS";
        case 2:
            return " FRIENDLY PORTS";
        case 4:
            return " ESCORTED SHIPS";
        default:
            return "";
    }
}

std::string DeadlineText(int deadline, int turn) {
    // The current turn counts as one of those left: deadline 10 seen in turn 8 gives 10 + 1 - 8 =
    // 3, for turns 8, 9 and 10. The smallest number shown is 2, so the plural fits.
    if (deadline > turn) return std::to_string(deadline + 1 - turn) + " TURNS";
    if (deadline == turn) return "LAST TURN";
    return "-";
}

std::string ScenarioPictureTitle(std::uint8_t gameType, const std::string& name) {
    const char* prefix = gameType == 1   ? "DEATH-MATCH: "
                         : gameType == 2 ? "MISSION: "
                         : gameType == 3 ? "CAMPAIGN MISSION: "
                                         : "";
    // The cut applies to prefix and name together. "CAMPAIGN MISSION: " takes 18 of the 45
    // characters and leaves 27 for the name; a game type outside 1 to 3 has no prefix and leaves
    // all 45.
    return (prefix + name).substr(0, 45);
}

std::string ScenarioPictureName(std::uint16_t key) {
    // The rows are written by picture because several keys can share one; the first call turns
    // them round into a map from key to name, and later calls reuse it. The map stores pointers to
    // string literals, which outlive the local rows.
    static const std::unordered_map<std::uint16_t, const char*> table = [] {
        struct Row {
            const char* name;
            std::initializer_list<std::uint16_t> keys;
        };
        const Row rows[] = {
            {"b101", {218}},
            {"E101", {232}},
            {"E102", {186, 190}},
            {"E103", {70}},
            {"E104", {83}},
            {"E105", {176, 252}},
            {"E106", {228}},
            {"E107", {178}},
            {"E108", {85}},
            {"E109", {60, 360}},
            {"E112", {238}},
            {"G101", {15, 112, 152}},
            {"G102", {248}},
            {"G103", {107, 167, 184}},
            {"G104", {155}},
            {"G105", {400}},
            {"G106", {147, 425, 492}},
            {"G107", {165}},
            {"G108", {220}},
            {"G109", {105}},
            {"G110", {170}},
            {"G111", {162}},
            {"G112", {120}},
            {"x42", {42}},
            {"X102", {102}},
            {"X122", {122}},
            {"X132", {132}},
            {"G113", {230}},
            {"G114", {180}},
            {"G115", {25}},
            {"G116", {246}},
            {"J101", {212, 224}},
            {"J103", {242}},
            {"J105", {95}},
            {"J106", {208, 234}},
            {"J108", {35, 196}},
            {"J109", {172}},
            {"J112", {226}},
            {"J113", {210}},
            {"U100", {140}},
            {"U101", {222}},
            {"U102", {50}},
            {"U103", {142, 240}},
            {"U105", {182}},
            {"U106", {30}},
            {"U108", {150, 250}},
            {"U110", {135}},
            {"U112", {80}},
            {"U113", {110}},
            {"U116", {65, 204, 214}},
            {"U117", {320}},
            {"U118", {90}},
            {"U119", {13}},
            {"U120", {115, 188}},
            {"U121", {10, 200}},
            {"U122", {160}},
            {"U123", {174, 198, 202}},
            {"U124", {194, 236}},
            {"u105", {75, 375}},
            {"X17", {17}},
            {"X22", {22}},
            {"X27", {27}},
            {"X32", {32}},
            {"X37", {37, 206}},
            {"X44", {44}},
            {"X46", {40, 46, 340}},
            {"X48", {48}},
            {"X52", {52, 216}},
            {"X54", {54}},
            {"X56", {56}},
            {"X58", {58}},
            {"X62", {62}},
            {"X67", {67, 158}},
            {"X72", {72}},
            {"X77", {77, 244}},
            {"X87", {87}},
            {"X92", {92, 137}},
            {"X97", {97}},
            {"X117", {117}},
            {"X127", {127}},
        };
        std::unordered_map<std::uint16_t, const char*> m;
        for (const Row& r : rows) {
            // emplace keeps the entry already present, so a key listed under two pictures would
            // stay with the earlier row.
            for (std::uint16_t k : r.keys)
                m.emplace(k, r.name);
        }
        return m;
    }();
    auto it = table.find(key);
    return it == table.end() ? "B100" : it->second;
}

PicturePlace ScenarioPictureOrigin(int w, int h) {
    // A 640 x 480 picture lies at (80, 57), as 115 / 2 drops the half; a 900 pixel wide one starts
    // at X = -50.
    return {(800 - w) / 2, (595 - h) / 2};
}

double ComputeFontScale(int pixelsPerInch) {
    // 120 pixels per inch gives 0.8, while 96 and 144 both give 1. The constant is 96.0 because an
    // integer division would give 0 here.
    return pixelsPerInch > 96 && pixelsPerInch <= 120 ? 96.0 / pixelsPerInch : 1.0;
}

}  // namespace screens
