/*
 * Turns codes and numbers of the game state into the sentences, titles, picture names and
 * placements used by the screens around a battle. The functions are independent of each other and
 * keep no state, apart from a picture table built at its first use. Some read the globals for
 * objectives, unit types and the scenario name, so these must be loaded before the call; codes
 * outside the known range mostly give an empty text.
 */
#include "screens/briefing_texts.h"

#include <unordered_map>

#include "state/game_state.h"
#include "state/place_names.h"
#include "state/scenario_pictures.h"
#include "state/unit_types.h"

namespace screens {

namespace {
std::string Plural(int shown) {
    return shown == 1 ? "" : "s";
}
}  // namespace

std::string ObjectiveText(int n) {
    if (n < 1 || n > 2) return "";
    const Objective& o = Objectives[n];
    // The type's name is looked up before the kind is known, so UnitType must be a valid index
    // even for kinds whose sentence does not use it.
    const std::string typeName = UnitTypes[o.UnitType].Name.Str();
    switch (o.Kind) {
        case 1:
            return "Conquer all enemy major ports";
        case 2:
            return "Defend your major ports for " + std::to_string(o.Turns) + " turns";
        case 3:
            return "Eliminate " + std::to_string(o.Count) + " enemy " + typeName + Plural(o.Count);
        case 4:
            // For an escort the number of ships is the Victory threshold and not Count, so the
            // sentence names what a plain victory takes.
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
    // This test comes last on purpose, because it overwrites whatever the code has put into both
    // lines.
    if (CurrentScenario.Name.Str().find("FREE HUNT") != std::string::npos) {
        line1 = "";
        line2 = "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS";
    }
}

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
    // The current turn counts as one still to play: deadline 10 seen in turn 8 gives "3 TURNS".
    if (deadline > turn) return std::to_string(deadline + 1 - turn) + " TURNS";
    if (deadline == turn) return "LAST TURN";
    return "-";
}

std::string ScenarioPictureTitle(std::uint8_t gameType, const std::string& name) {
    const char* prefix = gameType == 1   ? "DEATH-MATCH: "
                         : gameType == 2 ? "MISSION: "
                         : gameType == 3 ? "CAMPAIGN MISSION: "
                                         : "";
    // The cut applies to prefix and name together, so a longer prefix leaves less room for the
    // name.
    return (prefix + name).substr(0, 45);
}

std::string ScenarioPictureName(std::uint16_t key) {
    static const std::unordered_map<std::uint16_t, const char*> table = [] {
        std::unordered_map<std::uint16_t, const char*> m;
        for (const state::ScenarioPictureKeys& r : state::kScenarioPictureKeys) {
            // A 0 marks an unused key slot and is skipped. emplace keeps the entry already there,
            // so for a key listed twice the first record wins.
            for (int k : r.keys)
                if (k != 0) m.emplace(static_cast<std::uint16_t>(k), r.name);
        }
        return m;
    }();
    auto it = table.find(key);
    return it == table.end() ? "B100" : it->second;
}

PicturePlace ScenarioPictureOrigin(int w, int h) {
    // A picture 900 wide gives X = -50 and loses 50 pixels on either side.
    return {(800 - w) / 2, (595 - h) / 2};
}

double ComputeFontScale(int pixelsPerInch) {
    // 120 pixels per inch gives 0.8; beyond 120 the scale returns to 1.
    return pixelsPerInch > 96 && pixelsPerInch <= 120 ? 96.0 / pixelsPerInch : 1.0;
}

}  // namespace screens
