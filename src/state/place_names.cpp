/*
 * Turns a port's index into the text shown to the player, using a fixed table chosen by the
 * current scenario's region. A label falls back to the port's coordinates when the table has no
 * usable name, so callers get a non-empty text for any valid port record.
 */
#include "state/place_names.h"

#include <array>

#include "state/game_state.h"

namespace {

using NameGroup = std::array<const char*, 10>;

// Groups 1..5 hold phonetic code words, groups 6..17 places of the region.
const std::array<NameGroup, 17> kPlaceNames = {{
    {"Alfa", "Bravo", "Charlie", "Delta", "Echo", "Baker", "Fox", "Golf", "", ""},
    {"Fox", "Golf", "Hotel", "India", "Juliet", "Jig", "Lima", "King", "", ""},
    {"Lima", "King", "Nan", "Mike", "Oscar", "Papa", "Queen", "Romeo", "", ""},
    {"Queen", "Romeo", "Roger", "Sierra", "Sugar", "Tango", "Victor", "Whiskey", "", ""},
    {"Victor", "Whiskey", "Yankee", "Zulu", "Uncle", "Zebra", "Alfa", "Bravo", "", ""},
    {"Livorno", "Venice", "Vieste", "Salerno", "Arbatax", "Messina", "", "", "", ""},
    {"Weymouth", "Newport", "Brighton", "Cherbourg", "Dieppe", "Calais", "", "", "", ""},
    {"Singapore", "Kuala Lumpur", "", "Baharu", "", "", "", "", "", ""},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Midway", "Hawai", "Samoa",
     "Los Angeles"},
    {"Guimaras", "Leyte", "Princesa", "Zamboanga", "Butuan", "Mindanao", "", "", "", ""},
    {"Pearl Harbor", "Honolulu", "Wailuku", "Hilo", "Mauna", "", "", "", "", ""},
    {"Spit", "Sand Island", "Eastern Isle", "", "", "", "", "", "", ""},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Wake", "Tuvalu", "Truk",
     "Auckland"},
    {"Kama Rock", "Kitano", "Tachiva", "Mingami", "Tobishi", "", "", "", "", ""},
    {"Midway", "Hawai", "San Francisc", "Los Angeles", "Guadalajara", "Samoa", "", "", "", ""},
    {"Moresby", "Rabaul", "Guadalcanal", "Cape York", "Brisbane", "Sydney", "Auckland", "", "", ""},
    {"Sapporo", "Hokkaido", "Sendai", "Akita", "Fukuoka", "Tokio", "Okinawa", "", "", ""},
}};

}  // namespace

std::string GetPlaceName(std::uint8_t index) {
    const std::uint8_t region = CurrentScenario.Region;
    // Region and index count from 1 and the array from 0, so this test also guards the subtraction
    // below. Region 6 with index 2 gives "Venice"; index 7 there is an unused slot and gives an
    // empty string.
    if (region < 1 || region > kPlaceNames.size() || index < 1 || index > 10) return {};
    return kPlaceNames[region - 1][index - 1];
}

std::string GetPortLabel(std::uint8_t port) {
    const PortRecord& p = PortList[port];
    const std::string prefix = p.Kind == 1 ? "Major Port " : "Port ";
    std::string cell = prefix + std::to_string(p.X) + "-" + std::to_string(p.Y);
    // With ObjectCount 9 the half is 4, so ports 1 to 4 may carry names and port 5 shows its cell,
    // such as "Port 12-30".
    if (port > ObjectCount / 2 || port > 10) return cell;
    const std::string name = GetPlaceName(port);
    return name.empty() ? cell : prefix + name;
}
