// Which scene a scenario picture shows: its theatre from the battle's map, its ships from the forces
// both sides start with, its hour and weather from the picture's name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "scenes.h"

namespace artgen {

// The unit types and counts each scenario key starts with, for the player (key) and the computer
// (key + 1), from the text of the starting forces file.
using Forces = std::map<int, std::vector<int>>;
Forces ParseForces(const std::string& text);
// The kind of ship a unit type shows in a painting; false for aircraft and ground units.
bool KindOfType(int type, ShipKind& kind);

// The theatre of a battle fought on land file `map`.
Theatre TheatreOfMap(int map);

// Whether a picture of `theatre` shows a sea that a battle on land file `map` is fought on: its own, the
// open sea, or for the seas that reach over the whole Pacific, the islands and Japan.
bool TheatreFitsMap(Theatre theatre, int map);

// The scenario keys whose briefing shows picture `name`, the first the one whose ships it shows; none
// for a name no scenario uses.
std::vector<int> ScenarioKeysOfPicture(const std::string& name);

// The scene of scenario picture `name` (as the scenario picture table names it).
Scene ScenarioScene(const std::string& name, int width, int height, const Forces& forces);

}  // namespace artgen
