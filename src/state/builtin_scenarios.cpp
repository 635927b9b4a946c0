/*
 * Fills the shared ScenarioTable from constant tables compiled into the program. One table has a
 * row for each death match and mission, another has the campaigns, whose stages point at those
 * rows by key, and three smaller tables add starting ships, ship names and starting technology to
 * some scenarios by number. DefineBuiltInScenarios blanks the table, copies the main rows, lays
 * the smaller tables over them and ends with the check words, which are worked out from fields
 * already in place. A later step can overwrite an earlier one, so the order of its loops matters.
 */
#include <cstdint>

#include "state/scenario.h"

// The game's scenarios: 40 death matches, 76 missions and 4 campaigns. Each death match and mission
// names its map (a land file under BAZE/ZEM, built from data/maps) and its starting forces (the
// entries of its key and key + 1 in BAZE/TAKT.TXT); the data tests check that every record fits
// them.

namespace {

// campaign.cpp uses the same three numbers for GameType, 1 and 2 for a single scenario and 3 for a
// campaign, so keep the two in step when changing them.
constexpr std::uint8_t kDeathMatch = 1;
constexpr std::uint8_t kMission = 2;
// No row of kScenarios carries this kind; DefineBuiltInScenarios writes it to each record that
// comes from kCampaigns.
constexpr std::uint8_t kCampaign = 3;

// The kind decides which other fields a row fills. Kinds 1 and 5 use the three thresholds alone,
// kind 2 adds turns, kind 3 adds unitType and count, and kind 4 adds unitType, port and turns; the
// rest are 0. Number 11, for example, has {4, 4, 3, 2, 3, 0, 4, 11}: thresholds 4, 3 and 2, unit
// type 3, no count, port 4 and 11 turns. Every death match has kind 5 and no mission does.
struct ObjectiveRow {
    // The thresholds rise from major to minor victory in kinds 1, 3 and 5 but fall in kinds 2 and
    // 4, so a comparison has to know the kind: number 1 has 12, 15, 19 and number 2 has 5, 4, 3.
    // Each field is one byte, and because the rows are brace-initialised constants, a value above
    // 255 does not compile.
    std::uint8_t kind, major, victory, minor, unitType, count, port, turns;
};

// One death match or mission. Nations: 1 United States, 2 Third Reich, 3 Great Britain, 4 Japan,
// 5 Canada, 6 Australia, 7 New Zealand, 8 Italy.
struct ScenarioRow {
    // The number is the record's place in ScenarioTable and must be unique, or the later row
    // replaces the earlier one. The key may repeat: 137 belongs to numbers 24 and 87, which
    // therefore share their starting forces. As a scenario also uses key + 1, a new key with
    // forces of its own has to leave a gap to its neighbours, as 95 and 97 do.
    std::uint16_t number, key;
    std::uint8_t kind;
    const char* name;
    std::uint8_t player, enemy;
    // Needs 16 bits, as map numbers go up to 561. Many rows can share a map; 360 alone serves
    // missions and death matches with quite different forces.
    std::uint16_t map;
    // The map does not settle the region: map 480 appears with regions 1, 2, 3, 4 and 5, so each
    // row has to give both.
    std::uint8_t region;
    // In a campaign stage PrepareCampaignStage adds the carried points to the start points, so the
    // figure here comes on top of what the player saved. Both fields go past one byte, with values
    // up to 2950 and 300.
    std::uint16_t startPoints, portDefenceValue;
    // The rows use 0 to 3 for the defence types, 0, 1, 2 or 100 for the attack period and 0, 2, 3
    // or 4 for the restriction. A row can have a defence value while its types are 0, as number 1
    // does with 300 and 0, so one field does not tell whether the other is set.
    std::uint8_t portDefenceTypes, portAttackPeriod, purchaseRestriction;
    ObjectiveRow objective;
    // The second range value can be lower than the first, as with 160 and 50 in number 3, so do
    // not rely on their order. The headings used are 0, 2, 4 and 6; a scenario that also has a row
    // in kFixedPlacements repeats its heading there.
    std::uint8_t zoneTypeRange1, zoneTypeRange2, fixedHeading;
};

// clang-format off
//   number, key, kind, name, player, enemy, map, region, start points, port defence value and types,
//   port attack period, purchase restriction, {objective kind, major victory, victory, minor victory,
//   unit type, count, port, turns}, zone type ranges 1 and 2, fixed heading
constexpr ScenarioRow kScenarios[] = {
    {  1,  37, kMission   , "HAWAII ATTACK"      , 4, 1,  41, 11,    0, 300, 0,   0, 0, {3, 12, 15, 19, 63,  4, 0,  0}, 110, 150, 0},
    {  2, 140, kMission   , "DEVIL ISLAND"       , 1, 4, 330, 13, 1200, 160, 3,   2, 0, {2,  5,  4,  3,  0,  0, 0, 12}, 110, 150, 0},
    {  3,  60, kMission   , "BISMARCK"           , 3, 2, 480,  1,  600, 300, 3,   0, 0, {3,  5,  7,  9, 66,  1, 0,  0}, 160,  50, 0},
    {  4, 174, kMission   , "WOLF PACK"          , 2, 3, 481,  2,  150, 100, 0,   0, 4, {3, 20, 25, 33,  3, 10, 0,  0},   3, 110, 0},
    {  5,  75, kMission   , "RAAF"               , 6, 4, 160, 16, 1500, 250, 2,   0, 0, {3,  9, 12, 16, 40,  3, 0,  0}, 110, 150, 0},
    {  6, 176, kMission   , "CORVETTES"          , 2, 3, 401,  7,  800, 120, 3,   0, 0, {3, 12, 15, 20, 20,  4, 0,  0},   0,   0, 0},
    {  7, 184, kMission   , "ATLANTIC 1941"      , 2, 3, 481,  1,  300,   0, 0,   0, 0, {3, 16, 20, 26,  3,  6, 0,  0},  18, 110, 0},
    {  8, 218, kDeathMatch, "LUFTWAFFE HUNT"     , 3, 2, 400,  7,    0, 100, 2,   0, 0, {5, 15, 42, 55,  0,  0, 0,  0}, 110,   0, 0},
    {  9, 244, kDeathMatch, "FREE HUNT GB"       , 3, 2, 480,  3, 1000, 180, 3,   0, 0, {5, 17, 47, 62,  0,  0, 0,  0}, 110,   0, 0},
    { 10,  65, kMission   , "DRAGOON CARRIERS"   , 1, 2, 440,  6,  450, 100, 0,   2, 2, {1, 26, 30, 35,  0,  0, 0,  0}, 110, 150, 0},
    { 11,  95, kMission   , "SINGAPORE"          , 4, 3, 270,  8,    0, 170, 1,   0, 0, {4,  4,  3,  2,  3,  0, 4, 11}, 110, 150, 2},
    { 12, 492, kMission   , "SWORDFISH HUNT"     , 8, 3, 441,  6, 1200,  50, 3,   0, 0, {3, 15, 19, 24, 86,  5, 0,  0},   0,   0, 0},
    { 13, 200, kMission   , "PATROL BOATS"       , 1, 4, 330, 13,  600,   0, 0,   0, 0, {3, 17, 21, 27, 26,  6, 0,  0}, 140,  26, 0},
    { 14, 340, kMission   , "AIR SUPREMACY"      , 1, 4, 301, 15,  150, 300, 1,   0, 0, {3, 19, 24, 31, 80,  8, 0,  0}, 170, 160, 0},
    { 15, 178, kMission   , "ALERT"              , 3, 2, 400,  7, 1500, 150, 3,   2, 0, {2,  6,  5,  4,  0,  0, 0, 14}, 110, 150, 0},
    { 16, 400, kMission   , "U-BOATS"            , 2, 3, 481,  2,  800, 100, 0,   0, 0, {3, 20, 24, 32,  3,  8, 0,  0},  16, 110, 0},
    { 17, 110, kMission   , "BATTLESHIPS"        , 1, 4, 360,  9,  300,   0, 0,   0, 0, {3, 10, 13, 17, 63,  3, 0,  0},  60, 110, 6},
    { 18, 180, kMission   , "JAVA"               , 1, 4, 271,  8, 2000, 200, 3,   2, 0, {1, 10, 12, 13,  0,  0, 0,  0}, 110, 150, 6},
    { 19,  42, kMission   , "PEARL HARBOR"       , 1, 4,  40, 11, 1000,   0, 0,   1, 0, {2,  5,  4,  3,  0,  0, 0, 16}, 110, 140, 4},
    { 20, 135, kMission   , "DEFENSE"            , 1, 4, 360,  9,  450,   0, 0,   2, 0, {2,  5,  4,  3,  0,  0, 0, 18}, 110, 170, 6},
    { 21,  44, kMission   , "FLEET CRUISERS"     , 1, 4, 330, 13,    0,  70, 3,   0, 0, {3, 10, 13, 17, 58,  3, 0,  0}, 150,  20, 2},
    { 22, 425, kMission   , "ATLANTIC ISLAND"    , 2, 3, 481,  4, 1200, 100, 0,   0, 4, {1,  7,  8,  9,  0,  0, 0,  0}, 110, 170, 6},
    { 23,  72, kMission   , "CORAL SEA"          , 1, 4, 160, 16,  600,   0, 0,   0, 0, {3,  7, 10, 12, 73,  2, 0,  0},  50, 110, 0},
    { 24, 137, kMission   , "IRON SEA"           , 1, 4, 250, 14,  150, 160, 3,   0, 0, {3,  8, 10, 13, 66,  2, 0,  0}, 160, 170, 6},
    { 25, 186, kMission   , "MYKONOS"            , 3, 8, 440,  6, 1500, 300, 3,   2, 0, {1, 27, 31, 36,  0,  0, 0,  0}, 210,   0, 6},
    { 26, 182, kMission   , "ATLANTIC 1943"      , 5, 2, 480,  2,  800,   0, 0,   0, 0, {3, 15, 19, 25, 16,  5, 0,  0}, 150, 210, 0},
    { 27,  22, kMission   , "IMPERIAL OCEAN"     , 4, 1, 331, 13,  300, 250, 2,   0, 0, {1, 16, 19, 21,  0,  0, 0,  0}, 110, 170, 0},
    { 28, 160, kMission   , "LONG CONVOY"        , 5, 2, 480,  5, 2000, 120, 3,   0, 0, {4,  5,  4,  2,  3,  0, 2, 13}, 110, 160, 6},
    { 29, 150, kMission   , "SKAGERRAK"          , 2, 3, 520,  3, 1000,   0, 0,   0, 0, {1, 17, 20, 22,  0,  0, 0,  0}, 110, 170, 6},
    { 30, 155, kMission   , "SINK CRUISERS"      , 1, 4, 360,  9,  450, 100, 2,   0, 0, {3, 16, 20, 26, 53,  5, 0,  0}, 150, 110, 6},
    { 31,  46, kMission   , "MIDWAY"             , 1, 4, 120, 12,    0, 180, 3,   0, 0, {3, 13, 16, 21, 73,  4, 0,  0},  73, 110, 4},
    { 32,  58, kMission   , "TARGET LOS ANGELES" , 4, 1, 300, 15, 1200,   0, 0,   0, 0, {1,  8,  9, 10,  0,  0, 0,  0}, 110, 170, 4},
    { 33,  48, kMission   , "WEST PACIFIC"       , 1, 4, 330, 13,  600, 170, 2,   1, 0, {1, 28, 33, 37,  0,  0, 0,  0}, 110, 170, 0},
    { 34,  17, kMission   , "PACIFIC WAR"        , 1, 4, 360,  9,  150,  50, 3,   2, 0, {1, 11, 13, 14,  0,  0, 0,  0}, 110, 170, 4},
    { 35,  32, kMission   , "LEYTE TRANSPORT"    , 1, 4, 200, 10, 1500,   0, 0,   0, 0, {4,  6,  4,  3,  3,  0, 2, 15}, 110, 170, 6},
    { 36,  54, kMission   , "SILENT SERVICE"     , 4, 1, 331, 13,  800, 300, 1,   0, 4, {3,  5,  8, 10, 78,  1, 0,  0}, 110, 170, 0},
    { 37,  56, kMission   , "IWO JIMA"           , 1, 4, 250, 14,  300, 150, 3,   0, 0, {1, 12, 14, 16,  0,  0, 0,  0}, 110, 170, 6},
    { 38,  52, kMission   , "BRISBANE CONVOY"    , 6, 4, 160, 16, 2000,   0, 0,   0, 2, {4,  6,  5,  4,  3,  0, 5, 17}, 210, 140, 6},
    { 39,  62, kMission   , "CLEAR WEST COAST"   , 1, 4, 301, 15, 1000,  50, 0,   0, 0, {3, 13, 17, 21, 18,  4, 0,  0}, 110, 170, 4},
    { 40,  67, kMission   , "US MARINES"         , 1, 4, 330, 13,  450, 200, 3,   1, 0, {1, 29, 34, 39,  0,  0, 0,  0}, 110, 160, 6},
    { 41,  87, kMission   , "FALL OF AUSTRALIA"  , 4, 6, 161, 16,    0,   0, 0,   2, 0, {1, 18, 21, 24,  0,  0, 0,  0}, 110, 160, 6},
    { 42,  27, kMission   , "BATTLE FOR LEYTE"   , 1, 4, 200, 10, 1200,  70, 0,   0, 0, {1, 13, 15, 17,  0,  0, 0,  0}, 110, 160, 6},
    { 43,  92, kMission   , "CONQUER OF JAPAN"   , 1, 4, 230, 17,  600,  70, 3,   1, 0, {1, 19, 22, 25,  0,  0, 0,  0}, 110, 160, 6},
    { 44,  77, kMission   , "HMAS PERTH"         , 6, 4, 271,  8,  150,   0, 0,   0, 4, {3,  8, 11, 14, 56,  2, 0,  0},  56, 110, 6},
    { 45, 102, kMission   , "ROAD TO OKINAWA"    , 1, 4, 230, 17, 1500,  50, 0,   0, 0, {1, 20, 23, 27,  0,  0, 0,  0}, 110, 110, 6},
    { 46, 147, kMission   , "LUFTWAFFE PACIFIC"  , 1, 2, 360,  9,  800, 160, 3,   0, 2, {3, 17, 21, 28, 86,  6, 0,  0}, 110, 110, 6},
    { 47,  10, kMission   , "ORANGE PORTS"       , 1, 4, 360,  9,  300, 300, 3, 100, 0, {1, 14, 16, 18,  0,  0, 0,  0}, 110, 110, 0},
    { 48,  35, kMission   , "EMPEROR DEFENSE"    , 4, 1, 231, 17, 2000,  70, 0,   1, 0, {2,  7,  6,  5,  0,  0, 0, 20}, 110, 110, 0},
    { 49,  83, kMission   , "PRINCE OF WALES"    , 4, 3, 270,  8, 1000, 250, 2,   0, 0, {3,  6,  8, 10, 66,  1, 0,  0}, 110, 110, 2},
    { 50,  13, kMission   , "SAN BERNARDINO"     , 1, 4, 200, 10,  450, 120, 3, 100, 0, {3,  9, 11, 15, 66,  2, 0,  0}, 110, 110, 2},
    { 51,  30, kMission   , "PACIFIC RACE"       , 1, 4, 360,  9,    0,  50, 0, 100, 3, {1, 15, 17, 20,  0,  0, 0,  0}, 110, 110, 0},
    { 52,  50, kMission   , "SOUTH PACIFIC"      , 6, 4, 160, 16, 1200, 100, 2,   2, 0, {1,  9, 10, 12,  0,  0, 0,  0}, 110, 110, 6},
    { 53, 115, kMission   , "HEAVY DUTY"         , 1, 4, 360,  9,  600, 180, 3,   0, 0, {3, 13, 17, 22, 56,  4, 0,  0}, 160, 110, 6},
    { 54, 172, kMission   , "TOKIO EXPRESS"      , 4, 1, 331, 13,  150,  70, 0, 100, 0, {4,  7,  5,  4,  3,  0, 5, 19}, 110,   0, 6},
    { 55, 188, kMission   , "TORPEDO BOATS"      , 8, 3, 441,  6, 1500, 170, 2,   0, 0, {4,  8,  6,  4, 26,  0, 7, 20},  26,   0, 6},
    { 56, 152, kMission   , "BISMARCK ON PACIFIC", 2, 1, 361,  9,  800,  50, 3,   0, 0, {3, 11, 14, 18, 73,  3, 0,  0}, 160,   0, 6},
    { 57, 196, kMission   , "DESTROY RAF"        , 4, 3, 270,  8,  300,  50, 0,   0, 0, {3, 14, 18, 23, 81,  4, 0,  0},   0,   0, 6},
    { 58, 198, kMission   , "US NAVY SUBS"       , 1, 4, 330, 13, 2000, 300, 1,   0, 0, {3, 21, 25, 33,  3, 10, 0,  0}, 110,   0, 6},
    { 59,  97, kDeathMatch, "STORM OVER SAMOA"   , 1, 4, 360,  9, 1000, 150, 3,   0, 0, {5,  3, 14, 19,  0,  0, 0,  0}, 110,   0, 6},
    { 60, 107, kDeathMatch, "GERMANS ON PACIFIC" , 2, 1, 361,  9,  450,  70, 0,   0, 2, {5,  3, 16, 20,  0,  0, 0,  0}, 150,   0, 6},
    { 61, 127, kDeathMatch, "SUBMARINES!"        , 5, 2, 480,  4,    0, 120, 1,   0, 0, {5, 16, 43, 57,  0,  0, 0,  0}, 110,   0, 6},
    { 62, 222, kDeathMatch, "US NAVY I "         , 1, 4, 360,  9, 1200, 200, 3,   0, 0, {5,  4, 17, 22,  0,  0, 0,  0}, 150,   0, 6},
    { 63, 226, kDeathMatch, "IMPERIAL NAVY II"   , 4, 7, 331, 13,  600,  50, 0,   0, 0, {5,  4, 18, 24,  0,  0, 0,  0}, 150,   0, 6},
    { 64, 236, kDeathMatch, "SILENT HUNT"        , 1, 4, 360,  9, 2950, 100, 0,   0, 0, {5, 24, 62, 82,  0,  0, 0,  0}, 110,   0, 6},
    { 65, 238, kDeathMatch, "ANTIGUA"            , 3, 2, 480,  5, 1500,  70, 3,   0, 0, {5,  5, 19, 25,  0,  0, 0,  0}, 150,   0, 6},
    { 66, 132, kDeathMatch, "RETURN TO MIDWAY"   , 1, 4, 120, 12,  800,  70, 0,   0, 0, {5, 18, 48, 64,  0,  0, 0,  0}, 170,   0, 6},
    { 67, 112, kDeathMatch, "CARRIER DUEL"       , 1, 4, 360,  9,  300,   0, 0,   0, 0, {5, 18, 49, 65,  0,  0, 0,  0}, 170,   0, 6},
    { 68, 117, kDeathMatch, "CRUISER ALLEY"      , 1, 4, 360,  9, 2000, 160, 3,   0, 0, {5, 14, 39, 52,  0,  0, 0,  0}, 150,   0, 6},
    { 69, 122, kDeathMatch, "SOUTHERN CROSS"     , 7, 4, 360,  9, 1000,  50, 0,   0, 0, {5,  5, 21, 27,  0,  0, 0,  0}, 150,   0, 6},
    { 74, 224, kDeathMatch, "IMPERIAL NAVY I "   , 4, 1, 331, 13,  450, 150, 2,   0, 0, {5,  6, 22, 29,  0,  0, 0,  0}, 150,   0, 6},
    { 75, 228, kDeathMatch, "ROYAL NAVY I"       , 3, 2, 561,  3,    0, 250, 3,   0, 0, {5,  7, 23, 30,  0,  0, 0,  0}, 150,   0, 6},
    { 76, 230, kDeathMatch, "KRIEGSMARINE II "   , 2, 3, 520,  4, 1200,  70, 0,   0, 0, {5,  7, 24, 32,  0,  0, 0,  0}, 150,   0, 6},
    { 77, 232, kDeathMatch, "ROYAL AIR FORCE"    , 3, 2, 400,  7,  600, 200, 2,   0, 0, {5, 16, 44, 59,  0,  0, 0,  0}, 110,   0, 6},
    { 78, 167, kDeathMatch, "F. HUNT LANCASTER"  , 3, 2, 400,  7,  150, 100, 3,   0, 0, {5, 22, 58, 77,  0,  0, 0,  0}, 110,   0, 6},
    { 79, 234, kDeathMatch, "NIGHT ACTION"       , 1, 4, 360,  9, 1500,  50, 0,   0, 0, {5,  8, 26, 34,  0,  0, 0,  0}, 150,   0, 6},
    { 80, 240, kDeathMatch, "FREE HUNT USN"      , 1, 4, 360,  9,  800,  70, 2,   0, 0, {5,  8, 27, 35,  0,  0, 0,  0}, 150,   0, 6},
    { 81, 242, kDeathMatch, "FREE HUNT JAPAN"    , 4, 1, 361,  9,  300, 170, 3,   0, 0, {5,  9, 28, 37,  0,  0, 0,  0}, 150,   0, 6},
    { 82, 158, kDeathMatch, "FREE HUNT RAAF"     , 6, 4, 160, 16, 2000,  70, 0,   0, 0, {5, 13, 38, 50,  0,  0, 0,  0}, 150,   0, 6},
    { 83, 202, kDeathMatch, "FREE HUNT U-BOAT"   , 2, 5, 481,  1, 1000, 160, 1,   0, 0, {5, 19, 51, 67,  0,  0, 0,  0}, 110,   0, 6},
    { 84, 204, kDeathMatch, "FREE HUNT CARRIERS" , 1, 4, 360,  9,  450, 300, 3,   0, 0, {5, 19, 52, 69,  0,  0, 0,  0}, 170,   0, 6},
    { 85, 206, kDeathMatch, "FREE HUNT HAWAII"   , 1, 4,  40, 11,    0,  50, 0,   0, 0, {5, 20, 53, 70,  0,  0, 0,  0}, 150,   0, 6},
    { 86, 208, kDeathMatch, "FREE HUNT YAMATO"   , 4, 1, 361,  9, 1200, 100, 0,   0, 0, {5,  9, 29, 39,  0,  0, 0,  0}, 160,   0, 6},
    { 87, 137, kDeathMatch, "FREE HUNT IWO JIMA" , 1, 4, 250, 14,  600, 120, 3,   0, 0, {5, 21, 54, 72,  0,  0, 0,  0}, 150,   0, 6},
    { 88, 210, kMission   , "FLEET SUBMARINES"   , 1, 4, 330, 13,  150,  70, 0,   0, 0, {3, 19, 23, 31,  3,  7, 0,  0}, 110,   0, 6},
    { 89,  20, kMission   , "KAMIKAZE"           , 1, 4, 230, 17, 1500,   0, 0,   0, 0, {3, 21, 26, 34, 80, 10, 0,  0}, 170,   0, 6},
    { 90, 214, kMission   , "OPERATION SIDNEY"   , 4, 6, 161, 16,  800, 180, 3,   0, 0, {3,  6,  9, 11, 56,  1, 0,  0}, 150,   0, 6},
    { 91, 236, kMission   , "BOMBER OPERATION"   , 1, 4, 360,  9,  300,  50, 0, 100, 0, {3, 14, 18, 24, 53,  4, 0,  0}, 170,   0, 6},
    { 92, 216, kDeathMatch, "FREE HUNT PACIFIC"  , 1, 4, 360,  9, 2000, 100, 0,   0, 0, {5, 10, 31, 40,  0,  0, 0,  0}, 150,   0, 6},
    { 93, 167, kDeathMatch, "FREE HUNT TORPEDOS" , 7, 2, 400,  7, 1000,  50, 3,   0, 0, {5, 23, 59, 79,  0,  0, 0,  0}, 140,   0, 6},
    { 94, 162, kDeathMatch, "FREE HUNT CONVOY"   , 1, 4, 360,  9,  450, 160, 3,   0, 0, {5, 23, 61, 80,  0,  0, 0,  0}, 150,   0, 6},
    { 95, 244, kDeathMatch, "FREE HUNT PEARL H." , 1, 4,  40, 11,    0,   0, 0,   0, 0, {5, 21, 56, 74,  0,  0, 0,  0}, 150,   0, 6},
    { 96,  40, kDeathMatch, "MIDWAY II"          , 1, 4, 120, 12, 1200, 150, 2,   0, 0, {5, 22, 57, 75,  0,  0, 0,  0}, 170,   0, 6},
    { 97, 320, kMission   , "CONQUER OF ITALY"   , 7, 8, 440,  6,  600, 250, 3, 100, 0, {1, 30, 35, 40,  0,  0, 0,  0}, 160,   0, 6},
    { 98, 375, kMission   , "HEAVY CRUISER"      , 3, 2, 480,  3,  150, 100, 0,   0, 0, {3,  7,  9, 12, 56,  1, 0,  0}, 160,   0, 0},
    { 99, 380, kMission   , "FRIGATE HUNT"       , 8, 3, 481,  5, 1500, 200, 2,   0, 0, {3, 17, 22, 28, 30,  6, 0,  0}, 140,  30, 6},
    {100, 494, kMission   , "SANTA CRUZ"         , 4, 1, 331, 13,  800, 100, 3,   0, 0, {3,  9, 12, 15, 73,  2, 0,  0}, 170,   0, 6},
    {101,  25, kMission   , "LAMANSH"            , 2, 3, 401,  7,  300,   0, 0, 100, 3, {1, 21, 24, 28,  0,  0, 0,  0},   0,   0, 4},
    {102, 390, kMission   , "AZORES TRANSPORT"   , 3, 2, 480,  4, 2000,  70, 2,   0, 0, {4,  8,  7,  5,  3,  0, 4, 22}, 160,   0, 6},
    {103, 385, kMission   , "NORWAY CONVOY"      , 3, 2, 561,  2, 1000, 170, 3,   0, 0, {4,  9,  7,  6,  3,  0, 1, 24}, 160,   0, 6},
    {104, 370, kMission   , "INVASION"           , 3, 2, 400,  7,  450, 100, 0,   1, 0, {2,  8,  7,  6,  0,  0, 0, 22}, 160,   0, 6},
    {105, 405, kMission   , "GROSSADMIRAL"       , 2, 3, 520,  2,    0, 160, 1,   0, 0, {1, 22, 26, 29,  0,  0, 0,  0}, 170,   0, 6},
    {106, 315, kMission   , "NORWAY PORTS"       , 2, 3, 520,  3, 1200, 300, 3, 100, 0, {1, 23, 27, 31,  0,  0, 0,  0},   0,   0, 0},
    {107, 120, kMission   , "DRANG NACH OST"     , 2, 3, 520,  4,  600,   0, 0,   0, 0, {1, 24, 28, 32,  0,  0, 0,  0}, 170,   0, 6},
    {108, 165, kMission   , "CONVOY PK30"        , 2, 3, 520,  5,  150, 250, 1,   0, 0, {4, 10,  8,  6,  2,  0, 7, 26},   0,   0, 0},
    {109, 170, kMission   , "HUNTER KILLERS"     , 1, 4, 360,  9, 1500, 120, 3,   0, 0, {3, 18, 22, 29, 10,  6, 0,  0}, 110, 120, 0},
    {110, 190, kMission   , "THUNDER FROM ABOVE" , 1, 4, 360,  9,  800, 100, 0,   0, 0, {3, 11, 14, 19, 88,  3, 0,  0}, 170,   0, 6},
    {111, 147, kMission   , "NORMANDY"           , 1, 2, 400,  7,  300,   0, 0,   0, 0, {1, 25, 29, 33,  0,  0, 0,  0}, 160,   0, 6},
    {112, 162, kMission   , "Destroy USAF"       , 4, 1, 231, 17, 2000, 180, 3,   0, 0, {3, 18, 23, 30, 87,  6, 0,  0}, 170,   0, 6},
    {113, 220, kDeathMatch, "KRIEGSMARINE I "    , 2, 5, 481,  3, 1000,   0, 0,   0, 0, {5, 10, 32, 42,  0,  0, 0,  0}, 170,   0, 6},
    {114, 246, kDeathMatch, "FREE HUNT GERMANY"  , 2, 3, 481,  2,  450,   0, 0,   0, 2, {5, 11, 33, 44,  0,  0, 0,  0}, 170,   0, 6},
    {115, 248, kDeathMatch, "FREE HUNT GERMANY2" , 5, 2, 480,  1,    0,  50, 3,   0, 0, {5, 12, 34, 45,  0,  0, 0,  0}, 160,   0, 6},
    {116, 250, kDeathMatch, "FREE HUNT ITALY"    , 8, 3, 441,  6, 1200, 100, 0,   0, 2, {5, 12, 36, 47,  0,  0, 0,  0}, 140,   0, 6},
    {117, 252, kDeathMatch, "FREE HUNT MALAYA"   , 7, 4, 271,  8,  600,   0, 0,   0, 0, {5, 13, 37, 49,  0,  0, 0,  0}, 140,   0, 6},
    {118, 254, kDeathMatch, "FREE HUNT SUBS"     , 5, 8, 480,  3,  150, 150, 3,   0, 0, {5,  2, 13, 17,  0,  0, 0,  0}, 110,   0, 6},
    {119, 142, kDeathMatch, "FREE HUNT B-29"     , 1, 4, 230, 17, 1500, 250, 3,   0, 0, {5, 17, 46, 60,  0,  0, 0,  0}, 170,   0, 6},
    {120, 152, kDeathMatch, "FREE HUNT USN 1944" , 1, 4, 361,  9,  800,   0, 0,   0, 2, {5, 14, 41, 54,  0,  0, 0,  0}, 140,   0, 6},
};

struct CampaignRow {
    // campaign.cpp narrows a campaign's number and key to 8 bits, so neither may pass 255; the
    // rows use 70 to 73 and 205 to 213. A key of 261 would reach NextCampaignStage as 5.
    std::uint16_t number, key;
    const char* name;
    // Has to match the player nation of every stage. StartCampaign sets PlayerNation from this
    // field, but PrepareCampaignStage then takes the nation from the stage's own scenario, so a
    // stage of another nation would make the player change sides. The four campaigns all keep to
    // this.
    std::uint8_t nation;
    // Holds scenario keys, not numbers: the first stage of USN PACIFIC WAR is 42, the key of
    // number 19, while number 42 has the key 27. Places a row does not list are 0, a key that no
    // row uses.
    std::uint16_t stages[16];
};

// Numbers 70 to 73 fill the gap that kScenarios leaves between 69 and 74, so no campaign
// overwrites a scenario in the shared table. The longest chain takes 14 of the 16 places. A stage
// may be a death match as well as a mission: key 230 in KRIEGSMARINE is number 76.
constexpr CampaignRow kCampaigns[] = {
    {70, 211, "USN PACIFIC WAR", 1, {42, 72, 46, 44, 62, 48, 56, 67, 32, 27, 102, 236, 20, 92}},
    {71, 205, "KRIEGSMARINE", 2, {150, 425, 165, 25, 400, 184, 120, 315, 405, 230}},
    {72, 207, "ROYAL NAVY", 3, {370, 375, 228, 60, 232, 186, 238}},
    {73, 213, "JAPAN CAMPAIGN", 4, {37, 95, 83, 54, 87, 58, 196, 22, 172, 35}},
};

// A row is applied as a whole. All six entries are copied, so a scenario with fewer ships gets
// zero entries in the remaining places, and a group of more than six does not fit.
struct FixedRow {
    std::uint16_t number;
    // One heading serves the whole group. It ends up in the record's FixedHeading over the value
    // from kScenarios; the two agree for each number listed, such as 2 for number 11, so change
    // them together.
    std::uint8_t heading;
    // In number 1 the entry {16, 18, 2} puts a ship of type 16 at column 18, row 2. The cells
    // belong to the map that the scenario's main row names, so a new map there means checking
    // these positions again.
    FixedPlacement entries[6];
};

// Ships that start on given cells (type, column, row), all facing `heading`.
constexpr FixedRow kFixedPlacements[] = {
    {  1, 0, {{16, 18, 2}, {13, 25, 34}}},
    {  3, 0, {{40, 2, 3}, {50, 3, 5}, {70, 3, 7}, {40, 2, 9}}},
    {  6, 0, {{26, 4, 1}, {26, 3, 2}, {26, 2, 3}, {26, 1, 4}}},
    {  7, 0, {{10, 2, 2}, {10, 3, 3}, {63, 5, 4}, {53, 25, 1}, {56, 26, 2}, {93, 24, 3}}},
    { 11, 2, {{3, 7, 1}, {3, 9, 1}, {3, 11, 1}, {46, 8, 2}, {46, 10, 2}, {43, 9, 3}}},
    { 16, 0, {{10, 4, 19}, {13, 5, 20}, {13, 6, 21}, {13, 5, 22}, {10, 4, 23}}},
    { 19, 4, {{63, 14, 13}, {63, 15, 14}, {63, 16, 15}, {53, 17, 16}, {73, 25, 34}, {48, 26, 33}}},
    { 21, 2, {{26, 20, 1}, {26, 21, 2}, {26, 22, 3}, {26, 23, 4}, {20, 18, 2}, {20, 19, 3}}},
    { 23, 0, {{56, 7, 18}, {53, 6, 17}}},
    { 26, 0, {{43, 27, 38}, {43, 27, 46}, {53, 28, 40}, {53, 28, 44}, {73, 30, 42}, {93, 27, 42}}},
    { 27, 0, {{13, 35, 2}, {16, 37, 4}, {40, 41, 26}, {48, 43, 28}, {10, 49, 44}, {43, 51, 46}}},
    { 31, 4, {{10, 24, 13}, {10, 25, 14}, {53, 26, 15}}},
    { 32, 4, {{30, 12, 1}, {30, 11, 2}, {30, 10, 3}, {53, 9, 4}}},
    { 33, 0, {{50, 2, 44}, {53, 3, 45}}},
    { 34, 4, {{53, 53, 14}, {63, 52, 15}, {53, 53, 16}, {46, 12, 51}, {56, 11, 52}, {18, 12, 53}}},
    { 36, 0, {{13, 24, 9}, {16, 23, 10}, {40, 22, 11}, {13, 2, 44}, {16, 3, 45}}},
    { 39, 4, {{40, 13, 16}, {40, 14, 17}, {40, 14, 15}, {60, 15, 14}, {60, 15, 18}}},
    { 42, 6, {{18, 7, 24}, {10, 8, 23}}},
    { 45, 6, {{56, 4, 32}, {43, 5, 33}, {43, 6, 34}, {43, 7, 35}}},
    { 47, 0, {{53, 5, 6}, {46, 3, 5}, {46, 3, 7}}},
    { 48, 0, {{53, 14, 22}, {53, 18, 40}, {43, 26, 17}}},
    { 49, 2, {{53, 22, 3}, {40, 21, 1}, {40, 23, 1}}},
    { 50, 2, {{70, 12, 22}, {40, 11, 20}, {40, 13, 20}, {53, 27, 16}, {53, 28, 17}}},
    { 51, 0, {{53, 37, 3}, {53, 39, 5}, {66, 6, 36}, {70, 7, 18}, {40, 5, 16}, {40, 5, 20}}},
    { 54, 6, {{3, 22, 2}, {3, 24, 2}, {3, 9, 35}, {3, 10, 35}, {53, 11, 35}, {53, 23, 2}}},
    { 97, 6, {{66, 38, 37}, {53, 36, 39}, {53, 40, 39}, {46, 35, 41}, {46, 41, 41}, {76, 38, 40}}},
    { 98, 0, {{43, 2, 16}, {20, 1, 15}, {20, 1, 17}}},
    {101, 4, {{16, 27, 15}, {16, 25, 17}, {16, 23, 19}}},
    {106, 0, {{46, 2, 2}, {46, 3, 3}, {46, 4, 4}, {46, 5, 5}}},
    {108, 0, {{16, 3, 13}, {16, 5, 15}}},
    {109, 0, {{43, 1, 16}, {43, 2, 17}, {46, 3, 18}, {53, 5, 20}, {50, 4, 21}, {51, 3, 22}}},
};

// A scenario can name at most two ships, each found by its type. In number 3 the type 166 is above
// 100, so BIZMARK is a computer ship of type 166 - 100 = 66, the same unit type that the
// scenario's objective names. In number 56 the type 68 is not above 100 and stands for itself.
struct ShipNameRow {
    std::uint16_t number;
    const char* name1;
    // With 100 added for a computer ship, one byte leaves room for computer types up to 155.
    std::uint8_t type1;
    const char* name2;
    // Is 0 in the rows that name one ship.
    std::uint8_t type2;
};

// A type above 100 names a computer ship of type value - 100.
constexpr ShipNameRow kShipNames[] = {
    {3, "BIZMARK", 166, "", 0},
    {23, "HMAS PERTH", 56, "HMAS HOBART", 53},
    {31, "SARATOGA", 76, "YORKTOWN", 73},
    {33, "HMAS CANBERA", 50, "HMAS AUSTRALIA", 53},
    {44, "HMAS PERTH", 56, "", 0},
    {49, "PRINCE OF WALES", 166, "REPULSE", 156},
    {56, "BISMARCK", 68, "", 0},
    {82, "HMAS PERTH", 56, "", 0},
};

// Each side has ten places, and those a row does not list are zero: number 3 gives side 1 three
// entries and side 2 two, which leaves seven and eight empty. In number 5 the entry {8, 3, 2}
// means type group 8, kind 3, level 2.
struct TechRow {
    std::uint16_t number;
    StartTechEntry side1[10];
    StartTechEntry side2[10];
};

// Starting technology (type group, kind, level) of the player (side 1) and the computer (side 2).
constexpr TechRow kStartTechnology[] = {
    {2, {{1, 3, 1}, {5, 1, 1}, {5, 2, 1}, {2, 4, 2}}, {{4, 1, 2}, {5, 1, 1}, {6, 1, 1}}},
    {3, {{4, 1, 1}, {7, 1, 1}, {5, 2, 1}}, {{6, 1, 2}, {6, 2, 1}}},
    {5, {{8, 1, 1}, {8, 2, 1}, {8, 3, 2}}, {{5, 1, 1}, {5, 2, 1}}},
};
// clang-format on

// The two check words of a death match or mission: weighted sums of the map and record numbers and
// of the first objective's thresholds. Nothing in the game compares them.
void SetCheckWords(ScenarioRecord& r) {
    // Number 1 on map 41 gives 41 * 31 + 1 * 7 = 1278. The largest sum in the table, map 561 with
    // number 103, is 17391 + 721 = 18112, so the cast to 16 bits loses nothing.
    r.CheckWord1 = static_cast<std::uint16_t>(r.MapNumber * 31u + r.Number * 7u);
    // Objectives are counted from 1, and the built-in rows fill just this first one.
    const Objective& o = r.Objectives[1];
    // Number 1 with thresholds 12, 15 and 19 gives 36 + 75 + 133 = 244. The different weights make
    // the sum change when two unequal thresholds are swapped.
    r.CheckWord2 = static_cast<std::uint16_t>(o.MajorVictory * 3u + o.Victory * 5u + o.MinorVictory * 7u);
}

// Returns a reference, so the loops below fill the shared table in place; a copy would be lost.
// The number is used as the index directly, without an offset, so each row's number must be one
// the table holds.
ScenarioRecord& Slot(std::uint16_t number) {
    return ScenarioTable[number];
}

}  // namespace

// Rebuilds the whole table, so a second call drops whatever was changed in a record since the
// first. Numbers that no table lists stay blank apart from their heading.
void DefineBuiltInScenarios() {
    for (ScenarioRecord& r : ScenarioTable) {
        // Blanking comes first because the tables below fill only some fields and some records;
        // without it a repeated call would leave old values in the others.
        r = ScenarioRecord{};
        // Heading 6 lasts only in records without a row in kScenarios, such as the campaigns 70 to
        // 73. Each death match and mission gets its own heading further down, even when that is 0.
        r.FixedHeading = 6;
    }
    for (const ScenarioRow& row : kScenarios) {
        ScenarioRecord& r = Slot(row.number);
        r.Number = row.number;
        r.Key = row.key;
        r.Kind = row.kind;
        r.Name = row.name;
        r.PlayerNation = row.player;
        r.EnemyNation = row.enemy;
        r.MapNumber = row.map;
        r.Region = row.region;
        r.StartPoints = row.startPoints;
        r.PortDefenceValue = row.portDefenceValue;
        r.PortDefenceTypes = row.portDefenceTypes;
        r.PortAttackPeriod = row.portAttackPeriod;
        r.PurchaseRestriction = row.purchaseRestriction;
        // The record has room for objectives from index 1 on; element 1 is also the one that
        // SetCheckWords reads, so both places must use the same index.
        Objective& o = r.Objectives[1];
        o.Kind = row.objective.kind;
        o.MajorVictory = row.objective.major;
        o.Victory = row.objective.victory;
        o.MinorVictory = row.objective.minor;
        o.UnitType = row.objective.unitType;
        o.Count = row.objective.count;
        o.Port = row.objective.port;
        o.Turns = row.objective.turns;
        r.ZoneTypeRange1 = row.zoneTypeRange1;
        r.ZoneTypeRange2 = row.zoneTypeRange2;
        // Replaces the 6 set while blanking. Scenarios listed in kFixedPlacements have this value
        // written once more below.
        r.FixedHeading = row.fixedHeading;
    }
    for (const CampaignRow& row : kCampaigns) {
        // Campaign records get no map, enemy nation or objective. Those stay blank here, and each
        // stage brings its own when PrepareCampaignStage loads the scenario behind its key.
        ScenarioRecord& r = Slot(row.number);
        r.Number = row.number;
        r.Key = row.key;
        r.Kind = kCampaign;
        r.Name = row.name;
        r.PlayerNation = row.nation;
        // Stages are counted from 1, as Campaign.Stage is, so the row's entry 0 goes to
        // CampaignStages[1], where StartCampaign reads the first key. All 16 places are copied,
        // zeros included.
        for (int s = 0; s < 16; ++s)
            r.CampaignStages[s + 1] = row.stages[s];
    }
    for (const FixedRow& row : kFixedPlacements) {
        ScenarioRecord& r = Slot(row.number);
        // The record counts its placements from 1, so the row's entries 0 to 5 go to places 1 to
        // 6.
        for (int i = 0; i < 6; ++i)
            r.FixedPlacements[i + 1] = row.entries[i];
        // This loop has to follow the one over kScenarios, or that one would put its own heading
        // back over this.
        r.FixedHeading = row.heading;
    }
    // Only the name fields are touched here, so this loop could change places with the one before
    // or after it, but not with the blanking at the top.
    for (const ShipNameRow& row : kShipNames) {
        // The number must be that of an existing scenario: a row for an unused one would put names
        // into a record that has no key or map.
        ScenarioRecord& r = Slot(row.number);
        r.ShipName1 = row.name1;
        r.ShipName1Type = row.type1;
        r.ShipName2 = row.name2;
        r.ShipName2Type = row.type2;
    }
    // Numbers 2, 3 and 5 are the only ones with a row, so the other records keep the starting
    // technology of a blank record.
    for (const TechRow& row : kStartTechnology) {
        ScenarioRecord& r = Slot(row.number);
        // One loop serves both sides because both lists hold ten entries. The first index is the
        // side, 1 for the player and 2 for the computer, and the second runs from 1 to 10.
        for (int i = 0; i < 10; ++i) {
            r.StartTechnology[1][i + 1] = row.side1[i];
            r.StartTechnology[2][i + 1] = row.side2[i];
        }
    }
    // Runs once the map, number and objective of every scenario are in place, since the sums are
    // taken from the finished records. Campaigns are left out, having neither a map nor
    // thresholds. A new step that changes one of those fields belongs before this loop.
    for (const ScenarioRow& row : kScenarios)
        SetCheckWords(Slot(row.number));
}
