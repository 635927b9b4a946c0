// The texts the screens before a battle build from the game state: the objective sentences, the
// purchase restriction lines, the threshold units, the deadline of a turn limit and the title of the
// scenario picture. Shared by the briefing, the side selection, the purchase screen, the message
// screen and the scenario picture.
#pragma once

#include <cstdint>
#include <string>

namespace screens {

// The sentence of objective n (1 or 2) of Objectives; empty for kind 0 or an unknown kind.
std::string ObjectiveText(int n);

// The two lines of a purchase restriction code; a scenario named "... FREE HUNT ..." always gives
// the free-hunt line whatever the code.
void RestrictionText(std::uint8_t code, std::string& line1, std::string& line2);

// The unit after a threshold of an objective kind: " TURNS", " FRIENDLY PORTS", " ESCORTED SHIPS"
// or nothing.
std::string ThresholdUnit(std::uint8_t kind);

// A turn limit seen in turn `turn`: "<n> TURNS" while it lies ahead, "LAST TURN" on it, "-" after it.
std::string DeadlineText(int deadline, int turn);

// "DEATH-MATCH: ", "MISSION: " or "CAMPAIGN MISSION: " + the scenario's name, at most 45 characters.
std::string ScenarioPictureTitle(std::uint8_t gameType, const std::string& name);

// The picture of a scenario key under BMP/1/ (without ".JPG"); "B100" for a key not in the table.
std::string ScenarioPictureName(std::uint16_t key);

// Where a picture of w x h lies so that it is centred in the 800 x 595 picture area (integer
// division toward zero; a larger picture gets a negative offset and is cut).
struct PicturePlace {
    int X = 0;
    int Y = 0;
    bool operator==(const PicturePlace&) const = default;
};
PicturePlace ScenarioPictureOrigin(int w, int h);

// The display's font scale from its pixels per inch: 96 / ppi above 96 and up to 120, else 1.
double ComputeFontScale(int pixelsPerInch);

}  // namespace screens
