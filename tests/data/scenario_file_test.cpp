// The shipped scenario file: the records, keys, titles, campaigns and rarer fields the game's
// scenarios are built on, and the counts and ranges of every column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "shipped_data.h"
#include "state/game_state.h"
#include "state/scenario.h"

namespace {

// Holds the expected contents of the scenario file as tables and compares the records read from it
// with them. The tables are keyed by record number, which is also the position in the file, so
// each test reaches its record at number minus one. Rows exist only for records with something
// special, and the tests also demand that records without a row are empty in that respect. Two
// helpers count and span column values over the playable records, so that a change to a single
// record shows up in the totals. Tests that look up keys set the global RootPath first and clear
// it afterwards.
struct TitleRow {
    int number, key, kind;
    const char* title;  // nullptr: a title of our own
};

// clang-format off
const TitleRow kTitles[] = {
    {1, 37, 2, "HAWAII ATTACK"},
    {2, 140, 2, "DEVIL ISLAND"},
    {3, 60, 2, "BISMARCK"},
    {4, 174, 2, "WOLF PACK"},
    {5, 75, 2, "RAAF"},
    {6, 176, 2, "CORVETTES"},
    {7, 184, 2, "ATLANTIC 1941"},
    {8, 218, 1, "LUFTWAFFE HUNT"},
    {9, 244, 1, "FREE HUNT GB"},
    {10, 65, 2, "DRAGOON CARRIERS"},
    {11, 95, 2, "SINGAPORE"},
    {12, 492, 2, "SWORDFISH HUNT"},
    {13, 200, 2, "PATROL BOATS"},
    {14, 340, 2, "AIR SUPREMACY"},
    {15, 178, 2, "ALERT"},
    {16, 400, 2, "U-BOATS"},
    {17, 110, 2, "BATTLESHIPS"},
    {18, 180, 2, "JAVA"},
    {19, 42, 2, "PEARL HARBOR"},
    {20, 135, 2, "DEFENSE"},
    {21, 44, 2, "FLEET CRUISERS"},
    {22, 425, 2, "ATLANTIC ISLAND"},
    {23, 72, 2, "CORAL SEA"},
    {24, 137, 2, "IRON SEA"},
    {25, 186, 2, "MYKONOS"},
    {26, 182, 2, "ATLANTIC 1943"},
    {27, 22, 2, "IMPERIAL OCEAN"},
    {28, 160, 2, "LONG CONVOY"},
    {29, 150, 2, "SKAGERRAK"},
    {30, 155, 2, "SINK CRUISERS"},
    {31, 46, 2, "MIDWAY"},
    {32, 58, 2, "TARGET LOS ANGELES"},
    {33, 48, 2, "WEST PACIFIC"},
    {34, 17, 2, "PACIFIC WAR"},
    {35, 32, 2, "LEYTE TRANSPORT"},
    {36, 54, 2, nullptr},
    {37, 56, 2, "IWO JIMA"},
    {38, 52, 2, "BRISBANE CONVOY"},
    {39, 62, 2, "CLEAR WEST COAST"},
    {40, 67, 2, "US MARINES"},
    {41, 87, 2, "FALL OF AUSTRALIA"},
    {42, 27, 2, "BATTLE FOR LEYTE"},
    {43, 92, 2, "CONQUER OF JAPAN"},
    {44, 77, 2, "HMAS PERTH"},
    {45, 102, 2, "ROAD TO OKINAWA"},
    {46, 147, 2, "LUFTWAFFE PACIFIC"},
    {47, 10, 2, "ORANGE PORTS"},
    {48, 35, 2, "EMPEROR DEFENSE"},
    {49, 83, 2, "PRINCE OF WALES"},
    {50, 13, 2, "SAN BERNARDINO"},
    {51, 30, 2, "PACIFIC RACE"},
    {52, 50, 2, "SOUTH PACIFIC"},
    {53, 115, 2, "HEAVY DUTY"},
    {54, 172, 2, "TOKIO EXPRESS"},
    {55, 188, 2, "TORPEDO BOATS"},
    {56, 152, 2, "BISMARCK ON PACIFIC"},
    {57, 196, 2, "DESTROY RAF"},
    {58, 198, 2, "US NAVY SUBS"},
    {59, 97, 1, nullptr},
    {60, 107, 1, "GERMANS ON PACIFIC"},
    {61, 127, 1, "SUBMARINES!"},
    {62, 222, 1, "US NAVY I "},
    {63, 226, 1, "IMPERIAL NAVY II"},
    {64, 236, 1, "SILENT HUNT"},
    {65, 238, 1, "ANTIGUA"},
    {66, 132, 1, "RETURN TO MIDWAY"},
    {67, 112, 1, nullptr},
    {68, 117, 1, nullptr},
    {69, 122, 1, nullptr},
    {70, 211, 3, "USN PACIFIC WAR"},
    {71, 205, 3, "KRIEGSMARINE"},
    {72, 207, 3, "ROYAL NAVY"},
    {73, 213, 3, "JAPAN CAMPAIGN"},
    {74, 224, 1, "IMPERIAL NAVY I "},
    {75, 228, 1, "ROYAL NAVY I"},
    {76, 230, 1, "KRIEGSMARINE II "},
    {77, 232, 1, "ROYAL AIR FORCE"},
    {78, 167, 1, "F. HUNT LANCASTER"},
    {79, 234, 1, nullptr},
    {80, 240, 1, "FREE HUNT USN"},
    {81, 242, 1, "FREE HUNT JAPAN"},
    {82, 158, 1, "FREE HUNT RAAF"},
    {83, 202, 1, "FREE HUNT U-BOAT"},
    {84, 204, 1, "FREE HUNT CARRIERS"},
    {85, 206, 1, "FREE HUNT HAWAII"},
    {86, 208, 1, "FREE HUNT YAMATO"},
    {87, 137, 1, "FREE HUNT IWO JIMA"},
    {88, 210, 2, "FLEET SUBMARINES"},
    {89, 20, 2, "KAMIKAZE"},
    {90, 214, 2, "OPERATION SIDNEY"},
    {91, 236, 2, "BOMBER OPERATION"},
    {92, 216, 1, "FREE HUNT PACIFIC"},
    {93, 167, 1, "FREE HUNT TORPEDOS"},
    {94, 162, 1, "FREE HUNT CONVOY"},
    {95, 244, 1, "FREE HUNT PEARL H."},
    {96, 40, 1, "MIDWAY II"},
    {97, 320, 2, "CONQUER OF ITALY"},
    {98, 375, 2, "HEAVY CRUISER"},
    {99, 380, 2, "FRIGATE HUNT"},
    {100, 494, 2, "SANTA CRUZ"},
    {101, 25, 2, "LAMANSH"},
    {102, 390, 2, "AZORES TRANSPORT"},
    {103, 385, 2, "NORWAY CONVOY"},
    {104, 370, 2, "INVASION"},
    {105, 405, 2, "GROSSADMIRAL"},
    {106, 315, 2, "NORWAY PORTS"},
    {107, 120, 2, "DRANG NACH OST"},
    {108, 165, 2, "CONVOY PK30"},
    {109, 170, 2, nullptr},
    {110, 190, 2, nullptr},
    {111, 147, 2, "NORMANDY"},
    {112, 162, 2, "Destroy USAF"},
    {113, 220, 1, "KRIEGSMARINE I "},
    {114, 246, 1, "FREE HUNT GERMANY"},
    {115, 248, 1, "FREE HUNT GERMANY2"},
    {116, 250, 1, "FREE HUNT ITALY"},
    {117, 252, 1, "FREE HUNT MALAYA"},
    {118, 254, 1, "FREE HUNT SUBS"},
    {119, 142, 1, "FREE HUNT B-29"},
    {120, 152, 1, "FREE HUNT USN 1944"},
};

// The expected fixed ships of one record. Each entry is type, column and row, and a record has
// room for six; the comparison fills missing entries with zeros.
struct FixedRow {
    int number, heading;
    std::vector<std::array<int, 3>> entries;
};
// Record 3, for example, puts a ship of type 40 at column 2, row 3. A record with fixed ships
// needs a row here, because those without one must have column 0 in their first placement.
const FixedRow kFixed[] = {
    {1, 0, {{16, 18, 2}, {13, 25, 34}}},
    {3, 0, {{40, 2, 3}, {50, 3, 5}, {70, 3, 7}, {40, 2, 9}}},
    {6, 0, {{26, 4, 1}, {26, 3, 2}, {26, 2, 3}, {26, 1, 4}}},
    {7, 0, {{10, 2, 2}, {10, 3, 3}, {63, 5, 4}, {53, 25, 1}, {56, 26, 2}, {93, 24, 3}}},
    {11, 2, {{3, 7, 1}, {3, 9, 1}, {3, 11, 1}, {46, 8, 2}, {46, 10, 2}, {43, 9, 3}}},
    {16, 0, {{10, 4, 19}, {13, 5, 20}, {13, 6, 21}, {13, 5, 22}, {10, 4, 23}}},
    {19, 4, {{63, 14, 13}, {63, 15, 14}, {63, 16, 15}, {53, 17, 16}, {73, 25, 34}, {48, 26, 33}}},
    {21, 2, {{26, 20, 1}, {26, 21, 2}, {26, 22, 3}, {26, 23, 4}, {20, 18, 2}, {20, 19, 3}}},
    {23, 0, {{56, 7, 18}, {53, 6, 17}}},
    {26, 0, {{43, 27, 38}, {43, 27, 46}, {53, 28, 40}, {53, 28, 44}, {73, 30, 42}, {93, 27, 42}}},
    {27, 0, {{13, 35, 2}, {16, 37, 4}, {40, 41, 26}, {48, 43, 28}, {10, 49, 44}, {43, 51, 46}}},
    {31, 4, {{10, 24, 13}, {10, 25, 14}, {53, 26, 15}}},
    {32, 4, {{30, 12, 1}, {30, 11, 2}, {30, 10, 3}, {53, 9, 4}}},
    {33, 0, {{50, 2, 44}, {53, 3, 45}}},
    {34, 4, {{53, 53, 14}, {63, 52, 15}, {53, 53, 16}, {46, 12, 51}, {56, 11, 52}, {18, 12, 53}}},
    {36, 0, {{13, 24, 9}, {16, 23, 10}, {40, 22, 11}, {13, 2, 44}, {16, 3, 45}}},
    {39, 4, {{40, 13, 16}, {40, 14, 17}, {40, 14, 15}, {60, 15, 14}, {60, 15, 18}}},
    {42, 6, {{18, 7, 24}, {10, 8, 23}}},
    {45, 6, {{56, 4, 32}, {43, 5, 33}, {43, 6, 34}, {43, 7, 35}}},
    {47, 0, {{53, 5, 6}, {46, 3, 5}, {46, 3, 7}}},
    {48, 0, {{53, 14, 22}, {53, 18, 40}, {43, 26, 17}}},
    {49, 2, {{53, 22, 3}, {40, 21, 1}, {40, 23, 1}}},
    {50, 2, {{70, 12, 22}, {40, 11, 20}, {40, 13, 20}, {53, 27, 16}, {53, 28, 17}}},
    {51, 0, {{53, 37, 3}, {53, 39, 5}, {66, 6, 36}, {70, 7, 18}, {40, 5, 16}, {40, 5, 20}}},
    {54, 6, {{3, 22, 2}, {3, 24, 2}, {3, 9, 35}, {3, 10, 35}, {53, 11, 35}, {53, 23, 2}}},
    {97, 6, {{66, 38, 37}, {53, 36, 39}, {53, 40, 39}, {46, 35, 41}, {46, 41, 41}, {76, 38, 40}}},
    {98, 0, {{43, 2, 16}, {20, 1, 15}, {20, 1, 17}}},
    {101, 4, {{16, 27, 15}, {16, 25, 17}, {16, 23, 19}}},
    {106, 0, {{46, 2, 2}, {46, 3, 3}, {46, 4, 4}, {46, 5, 5}}},
    {108, 0, {{16, 3, 13}, {16, 5, 15}}},
    {109, 0, {{43, 1, 16}, {43, 2, 17}, {46, 3, 18}, {53, 5, 20}, {50, 4, 21}, {51, 3, 22}}},
};

// A type above 100 names a ship of the computer, so 166 stands for its type 66, while 68 is a ship
// of the player. Type 0 with an empty name means there is no second ship.
struct NameRow {
    int number;
    const char* name1;
    int type1;
    const char* name2;
    int type2;
};
const NameRow kNames[] = {
    {3, "BIZMARK", 166, "", 0},
    {23, "HMAS PERTH", 56, "HMAS HOBART", 53},
    {31, "SARATOGA", 76, "YORKTOWN", 73},
    {33, "HMAS CANBERA", 50, "HMAS AUSTRALIA", 53},
    {44, "HMAS PERTH", 56, "", 0},
    {49, "PRINCE OF WALES", 166, "REPULSE", 156},
    {56, "BISMARCK", 68, "", 0},
    {82, "HMAS PERTH", 56, "", 0},
};

// The starting technology of both sides. Each entry is group, kind and level, and a side has ten
// slots, of which the unlisted ones must be zero.
struct TechRow {
    int number;
    std::vector<std::array<int, 3>> side1, side2;
};
const TechRow kTech[] = {
    {2, {{1, 3, 1}, {5, 1, 1}, {5, 2, 1}, {2, 4, 2}}, {{4, 1, 2}, {5, 1, 1}, {6, 1, 1}}},
    {3, {{4, 1, 1}, {7, 1, 1}, {5, 2, 1}}, {{6, 1, 2}, {6, 2, 1}}},
    {5, {{8, 1, 1}, {8, 2, 1}, {8, 3, 2}}, {{5, 1, 1}, {5, 2, 1}}},
};
// clang-format on

const std::vector<ScenarioRecord>& Records() {
    // Record n sits at index n - 1 here, unlike in ScenarioTable, where it sits at index n.
    return ShippedScenarios();
}

// Leaves out the four campaigns of kind 3, so 116 of the 120 records remain. Campaigns have no
// objective, map or enemy of their own and would distort the counts and ranges.
bool Playable(const ScenarioRecord& r) {
    return r.Kind == 1 || r.Kind == 2;
}

// How many playable records (death matches and missions) hold each value of a column.
template <typename F>
std::map<int, int> CountBy(F column) {
    // A value no record holds gets no entry, so comparing with a full expected map also proves
    // that no other value occurs.
    std::map<int, int> counts;
    for (const auto& r : Records())
        if (Playable(r)) ++counts[column(r)];
    return counts;
}

// The lowest and highest value of a column among the playable records whose first objective is of
// the given kind.
template <typename F>
std::pair<int, int> RangeOf(F column, int kind) {
    // The start values lie outside the expected ranges. If no record has the kind, the result is 1
    // << 30 and -1, which matches no row and fails the test.
    int lo = 1 << 30, hi = -1;
    for (const auto& r : Records()) {
        if (!Playable(r) || r.Objectives[1].Kind != kind) continue;
        lo = std::min(lo, int(column(r)));
        hi = std::max(hi, int(column(r)));
    }
    return {lo, hi};
}

}  // namespace

// Compares in the opposite direction to the other tests: the built-in table is encoded and must
// give the shipped file byte for byte, so unused bytes and padding count too.
TEST(ScenarioFile, HoldsTheTableAsTheWriterBuildsIt) {
    ASSERT_EQ(Records().size(), 120u);
    DefineBuiltInScenarios();
    // The entry after the last record must be unused, so the built-in table is no longer than the
    // file.
    EXPECT_EQ(ScenarioTable[121].Number, 0);
    // Binary mode keeps the bytes as they are; text mode would translate line ends on Windows and
    // shift the records.
    std::ifstream in(GameFolder() / "BAZE" / "SCEN" / "SCENARIO.FLS", std::ios::binary);
    // The extra parentheses around the first iterator are needed, as without them the line would
    // declare a function.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // Must hold before the loop, which reads at fixed offsets: record 120 starts after 119 full
    // records and ends exactly with the file.
    ASSERT_EQ(bytes.size(), 120u * kScenarioRecordSize);
    for (int n = 1; n <= 120; ++n) {
        const ScenarioImage image = EncodeScenarioRecord(ScenarioTable[n]);
        EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin() + (n - 1) * kScenarioRecordSize))
            << n;
    }
}

TEST(ScenarioFile, EveryRecordHasItsNumberKeyKindAndTitle) {
    ASSERT_EQ(Records().size(), 120u);
    // Collects the names of the rows without a title. Being a set, it shrinks if two of them are
    // equal, which the size check after the loop relies on.
    std::set<std::string> ours;
    int trailingBlank = 0, notUpper = 0;
    for (const TitleRow& row : kTitles) {
        // The record is taken by position and then asked for its number, which proves that both
        // agree. The other tests index by number on the strength of this.
        const ScenarioRecord& r = Records()[row.number - 1];
        EXPECT_EQ(r.Number, row.number);
        EXPECT_EQ(r.Key, row.key) << row.number;
        EXPECT_EQ(r.Kind, row.kind) << row.number;
        const std::string name = r.Name.Str();
        if (row.title) {
            EXPECT_EQ(name, row.title) << row.number;
        } else {
            // Such a name is not compared with a fixed text, only held to the rules below: long
            // enough, distinct, without outer blanks and unlike any listed title.
            ours.insert(name);
        }
        EXPECT_GE(name.size(), 4u) << row.number;
        EXPECT_LE(name.size(), 19u) << row.number;
        trailingBlank += name.back() == ' ';
        // The character is taken as unsigned because islower is undefined for negative values,
        // which a plain char above 127 may have.
        notUpper += std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::islower(c); });
        EXPECT_TRUE(r.SpareTexts[1].Empty() && r.SpareTexts[2].Empty()) << row.number;
    }
    EXPECT_EQ(ours.size(), 8u) << "the eight titles of our own differ from each other";
    for (const auto& title : ours) {
        EXPECT_EQ(title.find_first_not_of(' '), 0u) << title;
        EXPECT_NE(title.back(), ' ') << title;
        // Compares with every listed title exactly, so a name differing only in case or blanks
        // would pass.
        for (const TitleRow& row : kTitles)
            if (row.title) {
                EXPECT_NE(title, row.title);
            }
    }
    // The blank at the end is part of the stored title, as in "US NAVY I ", and must survive
    // reading. The four come from the listed titles, since the other names may not end in one.
    EXPECT_EQ(trailingBlank, 4);
    // The single title with small letters is "Destroy USAF" of record 112.
    EXPECT_EQ(notUpper, 1);
}

TEST(ScenarioFile, CampaignsListTheirStagesAndNothingElse) {
    // Stages are the scenario keys in playing order, and stageRecords the record numbers those
    // keys must lead to.
    struct CampaignCase {
        int number, key, nation;
        std::vector<int> stages, stageRecords;
    };
    // The first stage of campaign 70 has key 42, which finds record 19. Its key 236 belongs to
    // both records 64 and 91, and the expected 64 is the first of them.
    const CampaignCase campaigns[] = {
        {70,
         211,
         1,
         {42, 72, 46, 44, 62, 48, 56, 67, 32, 27, 102, 236, 20, 92},
         {19, 23, 31, 21, 39, 33, 37, 40, 35, 42, 45, 64, 89, 43}},
        {71,
         205,
         2,
         {150, 425, 165, 25, 400, 184, 120, 315, 405, 230},
         {29, 22, 108, 101, 16, 7, 107, 106, 105, 76}},
        {72, 207, 3, {370, 375, 228, 60, 232, 186, 238}, {104, 98, 75, 3, 77, 25, 65}},
        {73, 213, 4, {37, 95, 83, 54, 87, 58, 196, 22, 172, 35}, {1, 11, 49, 36, 41, 32, 57, 27, 54, 48}},
    };
    RootPath = GameFolder().string();
    for (const CampaignCase& c : campaigns) {
        const ScenarioRecord& r = Records()[c.number - 1];
        EXPECT_EQ(r.PlayerNation, c.nation);
        for (int s = 1; s <= 16; ++s) {
            // The slots after the last stage must be 0, because a zero key ends the list. Campaign
            // 70 has 14 stages, so slots 15 and 16 are checked for 0.
            const int want = s <= static_cast<int>(c.stages.size()) ? c.stages[s - 1] : 0;
            EXPECT_EQ(r.CampaignStages[s], want) << c.number << " stage " << s;
        }
        for (size_t s = 0; s < c.stages.size(); ++s) {
            // The lookup returns a record number starting at 1, hence the minus one when the
            // expected number is used as an index below.
            EXPECT_EQ(FindScenarioByKey(static_cast<std::uint16_t>(c.stages[s])), c.stageRecords[s])
                << c.key << " stage " << s + 1;
            // A stage plays the campaign's nation.
            EXPECT_EQ(Records()[c.stageRecords[s] - 1].PlayerNation, c.nation) << c.key << " stage " << s + 1;
        }
        // Asks for the stage after the last, 15 for campaign 70, and must get 0 for the end of the
        // campaign. All four campaign keys are below 256, so the narrowing cast keeps them.
        EXPECT_EQ(NextCampaignStage(static_cast<std::uint8_t>(c.key),
                                    static_cast<std::uint8_t>(c.stages.size() + 1)),
                  0);
        // Everything but number, key, kind, name, nation and stages is empty.
        ScenarioRecord bare = r;
        // Blanks the fields a campaign may fill and compares the rest in encoded form, so data in
        // any other field shows up without naming each one.
        bare.Number = 0, bare.Key = 0, bare.Kind = 0, bare.Name = "", bare.PlayerNation = 0;
        bare.CampaignStages.Fill(0);
        ScenarioRecord empty;
        // The heading is the one remaining field that is not zero in a campaign record, so the
        // empty record needs the same 6.
        empty.FixedHeading = 6;
        EXPECT_EQ(EncodeScenarioRecord(bare), EncodeScenarioRecord(empty)) << c.number;
    }
    RootPath.clear();
}

TEST(ScenarioFile, DuplicateKeysFindTheFirstRecord) {
    // Pairs of record numbers that share a key, the lower number first: 24 and 87 both have key
    // 137.
    const std::pair<int, int> duplicates[] = {{24, 87}, {46, 111}, {56, 120}, {94, 112},
                                              {78, 93}, {64, 91},  {9, 95}};
    // Counts keys over all records, campaigns included, so a campaign key that clashed with a
    // scenario key would change the total too.
    std::map<int, int> keys;
    for (const auto& r : Records())
        ++keys[r.Key];
    int twice = 0;
    for (const auto& [key, n] : keys)
        twice += n == 2;
    // Equals the number of pairs above, so a new clash between two records has to be added there
    // as well.
    EXPECT_EQ(twice, 7);
    RootPath = GameFolder().string();
    for (const auto& [first, second] : duplicates) {
        ASSERT_EQ(Records()[first - 1].Key, Records()[second - 1].Key);
        // Key 137 must give 24 and never 87. The order of records in the file therefore decides
        // which one a key can reach, and swapping the two would change the scenario played.
        EXPECT_EQ(FindScenarioByKey(Records()[first - 1].Key), first);
    }
    RootPath.clear();
}

TEST(ScenarioFile, FixedPlacementsShipNamesAndTechnologyAreThoseOfTheTable) {
    // The numbers of the records that have a row in each table. The last loop uses them to find
    // the records that must have nothing.
    std::set<int> withFixed, withNames, withTech;
    for (const FixedRow& row : kFixed) {
        withFixed.insert(row.number);
        const ScenarioRecord& r = Records()[row.number - 1];
        EXPECT_EQ(r.FixedHeading, row.heading) << row.number;
        for (int i = 0; i < 6; ++i) {
            // Entries past the end of the row are expected as three zeros. Record 3 lists four
            // ships, so its fifth and sixth slots must be empty.
            const std::array<int, 3> want =
                i < static_cast<int>(row.entries.size()) ? row.entries[i] : std::array<int, 3>{};
            // The record's slots start at 1, the row's entries at 0.
            const FixedPlacement& got = r.FixedPlacements[i + 1];
            EXPECT_EQ((std::array<int, 3>{got.Type, got.Column, got.Row}), want)
                << row.number << " entry " << i + 1;
        }
    }
    for (const NameRow& row : kNames) {
        withNames.insert(row.number);
        const ScenarioRecord& r = Records()[row.number - 1];
        EXPECT_EQ(r.ShipName1.Str(), row.name1);
        EXPECT_EQ(r.ShipName1Type, row.type1);
        EXPECT_EQ(r.ShipName2.Str(), row.name2);
        EXPECT_EQ(r.ShipName2Type, row.type2);
    }
    for (const TechRow& row : kTech) {
        withTech.insert(row.number);
        const ScenarioRecord& r = Records()[row.number - 1];
        // Pointers to both lists, so that the side number can choose between them: side 1 is at
        // index 0.
        const std::vector<std::array<int, 3>>* sides[2] = {&row.side1, &row.side2};
        for (int s = 1; s <= 2; ++s)
            for (int i = 1; i <= 10; ++i) {
                const auto& e = r.StartTechnology[s][i];
                const auto& v = *sides[s - 1];
                // Record 3 lists two entries for side 2, so slots 3 to 10 of that side must be
                // zero.
                const std::array<int, 3> want =
                    i <= static_cast<int>(v.size()) ? v[i - 1] : std::array<int, 3>{};
                EXPECT_EQ((std::array<int, 3>{e.Group, e.Kind, e.Level}), want)
                    << row.number << " side " << s;
            }
    }
    // The absence check: without it, data added to a record that no table mentions would go
    // unnoticed. Only the leading fields are looked at, as lists are filled from the first slot.
    for (const auto& r : Records()) {
        if (!withFixed.count(r.Number)) {
            EXPECT_EQ(r.FixedPlacements[1].Column, 0) << r.Number;
        }
        if (!withNames.count(r.Number)) {
            EXPECT_TRUE(r.ShipName1.Empty() && r.ShipName2Type == 0) << r.Number;
        }
        if (!withTech.count(r.Number)) {
            EXPECT_EQ(r.StartTechnology[1][1].Group + r.StartTechnology[2][1].Group, 0);
        }
    }
}

TEST(ScenarioFile, ColumnsHoldTheStatedCounts) {
    // Counted without CountBy because campaigns have a nation as well, so these numbers add up to
    // 120 and not to 116.
    std::map<int, int> nations;
    for (const auto& r : Records())
        ++nations[r.PlayerNation];  // campaigns count too
    EXPECT_EQ(nations,
              (std::map<int, int>{{1, 52}, {2, 18}, {3, 14}, {4, 18}, {5, 5}, {6, 5}, {7, 4}, {8, 4}}));
    // From here on every full count adds up to 116, the number of playable records. Changing one
    // record therefore moves one from a value to another, and both entries must be edited.
    EXPECT_EQ(CountBy([](auto& r) { return r.Kind; }), (std::map<int, int>{{1, 40}, {2, 76}}));
    EXPECT_EQ(CountBy([](auto& r) { return r.PortDefenceTypes; }),
              (std::map<int, int>{{0, 52}, {1, 8}, {2, 14}, {3, 42}}));
    EXPECT_EQ(CountBy([](auto& r) { return r.PortAttackPeriod; }),
              (std::map<int, int>{{0, 93}, {1, 6}, {2, 9}, {100, 8}}));
    EXPECT_EQ(CountBy([](auto& r) { return r.DeployAtPorts; }), (std::map<int, int>{{0, 116}}));
    EXPECT_EQ(CountBy([](auto& r) { return r.FixedHeading; }),
              (std::map<int, int>{{0, 27}, {2, 4}, {4, 6}, {6, 79}}));
    EXPECT_EQ(CountBy([](auto& r) { return r.ZoneTypeRange1; }), (std::map<int, int>{{110, 45},
                                                                                     {150, 22},
                                                                                     {170, 15},
                                                                                     {160, 12},
                                                                                     {140, 6},
                                                                                     {0, 6},
                                                                                     {210, 2},
                                                                                     {3, 1},
                                                                                     {16, 1},
                                                                                     {18, 1},
                                                                                     {26, 1},
                                                                                     {50, 1},
                                                                                     {56, 1},
                                                                                     {60, 1},
                                                                                     {73, 1}}));
    EXPECT_EQ(CountBy([](auto& r) { return r.ZoneTypeRange2; }), (std::map<int, int>{{0, 66},
                                                                                     {110, 17},
                                                                                     {170, 12},
                                                                                     {150, 7},
                                                                                     {160, 6},
                                                                                     {140, 2},
                                                                                     {20, 1},
                                                                                     {26, 1},
                                                                                     {30, 1},
                                                                                     {50, 1},
                                                                                     {120, 1},
                                                                                     {210, 1}}));
    // Only the values that occur are fixed here, not how many records use each.
    std::set<int> values;
    for (const auto& [v, n] : CountBy([](auto& r) { return r.PortDefenceValue; }))
        values.insert(v);
    EXPECT_EQ(values, (std::set<int>{0, 50, 70, 100, 120, 150, 160, 170, 180, 200, 250, 300}));
    // Joins the kind of the first objective and the kind of the record into one number: 102 is
    // objective kind 1 in a mission, 501 is kind 5 in a death match. The map shows that all 40
    // death matches have objective kind 5 and no mission has it.
    EXPECT_EQ(CountBy([](auto& r) { return r.Objectives[1].Kind * 100 + r.Kind; }),
              (std::map<int, int>{{101 + 1, 24}, {201 + 1, 6}, {301 + 1, 37}, {401 + 1, 9}, {501, 40}}));
    EXPECT_EQ(CountBy([](auto& r) { return r.Objectives[2].Kind; }), (std::map<int, int>{{0, 116}}));

    std::map<int, std::vector<int>> listed = {{100, {47, 50, 51, 54, 91, 97, 101, 106}}};
    for (const auto& r : Records()) {
        if (!Playable(r)) continue;
        const bool attack100 = std::count(listed[100].begin(), listed[100].end(), r.Number) > 0;
        // An equality of two conditions, so it fails for a listed record without the value 100 and
        // also for an unlisted record that has it. The eight listed numbers match the count of 8
        // above.
        EXPECT_EQ(r.PortAttackPeriod == 100, attack100) << r.Number;
    }
    // Record number to restriction value. Every record not listed, campaigns included, must have
    // 0.
    const std::map<int, int> restrictions = {{10, 2},  {38, 2},  {46, 2}, {60, 2},  {114, 2},
                                             {116, 2}, {120, 2}, {51, 3}, {101, 3}, {4, 4},
                                             {22, 4},  {36, 4},  {44, 4}};
    for (const auto& r : Records()) {
        const auto it = restrictions.find(r.Number);
        EXPECT_EQ(r.PurchaseRestriction, it == restrictions.end() ? 0 : it->second) << r.Number;
    }
    // The three records using code 210. Records 25 and 38 have it in the first column and record
    // 26 in the second, which accounts for the counts of 2 and 1 above.
    const std::map<int, std::pair<int, int>> zone210 = {{25, {210, 0}}, {26, {150, 210}}, {38, {210, 140}}};
    for (const auto& [n, codes] : zone210) {
        EXPECT_EQ(Records()[n - 1].ZoneTypeRange1, codes.first);
        EXPECT_EQ(Records()[n - 1].ZoneTypeRange2, codes.second);
    }
}

TEST(ScenarioFile, ColumnsSpanTheStatedRanges) {
    struct Range {
        const char* what;
        int kind;
        // A plain function pointer, which works because the lambdas in the table capture nothing.
        int (*column)(const ScenarioRecord&);
        int lo, hi;
    };
    // Both ends must really be reached by some record, so these are exact extremes and not mere
    // limits. A record inside the range can change freely, but one that held an end alone cannot.
    const Range ranges[] = {
        {"death match major victory", 5, [](auto& r) { return int(r.Objectives[1].MajorVictory); }, 2, 24},
        {"death match victory", 5, [](auto& r) { return int(r.Objectives[1].Victory); }, 13, 62},
        {"death match minor victory", 5, [](auto& r) { return int(r.Objectives[1].MinorVictory); }, 17, 82},
        {"conquest major victory", 1, [](auto& r) { return int(r.Objectives[1].MajorVictory); }, 7, 30},
        {"conquest victory", 1, [](auto& r) { return int(r.Objectives[1].Victory); }, 8, 35},
        {"conquest minor victory", 1, [](auto& r) { return int(r.Objectives[1].MinorVictory); }, 9, 40},
        {"defence major victory", 2, [](auto& r) { return int(r.Objectives[1].MajorVictory); }, 5, 8},
        {"defence victory", 2, [](auto& r) { return int(r.Objectives[1].Victory); }, 4, 7},
        {"defence minor victory", 2, [](auto& r) { return int(r.Objectives[1].MinorVictory); }, 3, 6},
        {"defence turns", 2, [](auto& r) { return int(r.Objectives[1].Turns); }, 12, 22},
        {"hunt major victory", 3, [](auto& r) { return int(r.Objectives[1].MajorVictory); }, 5, 21},
        {"hunt victory", 3, [](auto& r) { return int(r.Objectives[1].Victory); }, 7, 26},
        {"hunt minor victory", 3, [](auto& r) { return int(r.Objectives[1].MinorVictory); }, 9, 34},
        {"hunt count", 3, [](auto& r) { return int(r.Objectives[1].Count); }, 1, 10},
        {"escort major victory", 4, [](auto& r) { return int(r.Objectives[1].MajorVictory); }, 4, 10},
        {"escort victory", 4, [](auto& r) { return int(r.Objectives[1].Victory); }, 3, 8},
        {"escort minor victory", 4, [](auto& r) { return int(r.Objectives[1].MinorVictory); }, 2, 6},
        {"escort port", 4, [](auto& r) { return int(r.Objectives[1].Port); }, 1, 7},
        {"escort turns", 4, [](auto& r) { return int(r.Objectives[1].Turns); }, 11, 26},
    };
    for (const Range& range : ranges)
        EXPECT_EQ(RangeOf(range.column, range.kind), std::make_pair(range.lo, range.hi)) << range.what;

    std::set<int> huntTypes, escortTypes;
    // The lows start above and the highs below every value expected here, so the first playable
    // record sets both.
    int lo[4] = {1 << 30, 1 << 30, 1 << 30, 1 << 30}, hi[4] = {-1, -1, -1, -1};
    std::set<int> enemies;
    for (const auto& r : Records()) {
        if (!Playable(r)) continue;
        const Objective& o = r.Objectives[1];
        if (o.Kind == 3) huntTypes.insert(o.UnitType);
        if (o.Kind == 4) escortTypes.insert(o.UnitType);
        // Thresholds grade fewer turns (kinds 1, 3, 5) or more ships and ports (kinds 2, 4) as better.
        if (o.Kind == 2 || o.Kind == 4) {
            // Strict comparisons, so no two grades share a threshold and each grade can be told
            // from the next.
            EXPECT_TRUE(o.MajorVictory > o.Victory && o.Victory > o.MinorVictory) << r.Number;
        } else {
            EXPECT_TRUE(o.MajorVictory < o.Victory && o.Victory < o.MinorVictory) << r.Number;
        }
        // The order fixes what index 0 to 3 of lo and hi mean in the checks after the loop.
        const int v[4] = {r.MapNumber, r.Region, r.StartPoints, r.EnemyNation};
        for (int i = 0; i < 4; ++i)
            lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
        enemies.insert(r.EnemyNation);
        // At least one of the two words has to be set, as the sum of two zeros would fail.
        EXPECT_NE(r.CheckWord1 + r.CheckWord2, 0) << r.Number;
    }
    // Compares the whole set, so a hunt for a type not listed fails, and so does a listed type
    // that no mission hunts any more.
    EXPECT_EQ(huntTypes,
              (std::set<int>{3, 10, 16, 18, 20, 26, 30, 40, 53, 56, 58, 63, 66, 73, 78, 80, 81, 86, 87, 88}));
    EXPECT_EQ(escortTypes, (std::set<int>{2, 3, 26}));
    EXPECT_EQ(std::make_pair(lo[0], hi[0]), std::make_pair(40, 561)) << "map numbers";
    EXPECT_EQ(std::make_pair(lo[1], hi[1]), std::make_pair(1, 17)) << "regions";
    EXPECT_EQ(std::make_pair(lo[2], hi[2]), std::make_pair(0, 2950)) << "start points";
    EXPECT_EQ(std::make_pair(lo[3], hi[3]), std::make_pair(1, 8)) << "enemy nations";
    std::set<int> regions;
    for (const auto& r : Records())
        if (Playable(r)) regions.insert(r.Region);
    // Together with the range of 1 to 17 above, 17 different values leave no gap, so each region
    // number occurs in a playable record.
    EXPECT_EQ(regions.size(), 17u) << "every region's textures and place names are used";
}
