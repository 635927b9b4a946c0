// The shipped scenario file: its records as a reader of our own sees the bytes (the file's layout,
// not the game's decoder), the counts and ranges of every column, and the cross-references between
// records (campaign stages, duplicate keys) and to the types, groups and ship names they name.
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
#include "state/tech_levels.h"
#include "state/unit_types.h"

namespace {

// The file's bytes and one record's fields read at the offsets of the file layout: unsigned bytes and
// little-endian words, strings as a length byte and that many characters.
const std::vector<unsigned char>& FileBytes() {
    // The static local is filled on the first call and kept for the whole run, so the pointers
    // that Raw hands out into this vector stay valid. A file that can't be opened yields an empty
    // vector, which the size assertions in the tests turn into a failure.
    static const std::vector<unsigned char> bytes = [] {
        std::ifstream in(GameFolder() / "BAZE" / "SCEN" / "SCENARIO.FLS", std::ios::binary);
        // The extra parentheses around the first iterator are needed: without them the expression
        // could be read as a type, a function returning a vector, instead of a vector built from
        // two iterators.
        return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    }();
    return bytes;
}
// A view of one record that owns nothing: p points at the record's first byte inside FileBytes,
// and each offset counts from there. No accessor checks its offset against the record's length.
struct RawRecord {
    const unsigned char* p;
    int Byte(int at) const { return p[at]; }
    // The bytes are unsigned, so the result lies in 0..65535 and is never negative. The low byte
    // comes first: bytes 44 and 1 give 44 + 256 = 300.
    int Word(int at) const { return p[at] | (p[at + 1] << 8); }
    // The length byte sits at the offset itself and the characters start one further on. A title
    // at offset 5 with length 4 takes its characters from offsets 6 to 9, and whatever follows
    // them in the field is ignored.
    std::string Text(int at) const { return std::string(reinterpret_cast<const char*>(p + at + 1), p[at]); }
};
// Record numbers count from 1, so record 1 starts at byte 0 and record 120 at 119 *
// kScenarioRecordSize. The number isn't checked, and the file must hold that many records.
RawRecord Raw(int number) {
    return RawRecord{FileBytes().data() + (number - 1) * kScenarioRecordSize};
}

const std::vector<ScenarioRecord>& Records() {
    return ShippedScenarios();
}

// Campaigns are kind 3 and carry no map, objectives or forces of their own, so the column
// statistics leave them out. Kind 1 is a death match and kind 2 a mission.
bool Playable(const ScenarioRecord& r) {
    return r.Kind == 1 || r.Kind == 2;
}

// How many playable records (death matches and missions) hold each value of a column.
template <typename F>
std::map<int, int> CountBy(F column) {
    // A value that no record holds gets no entry. Comparing the whole map with an expected one
    // therefore catches a new value as well as a changed count, and the counts of a complete map
    // add up to the 116 playable records.
    std::map<int, int> counts;
    for (const auto& r : Records())
        if (Playable(r)) ++counts[column(r)];
    return counts;
}

// Finds the smallest and largest value of a column among the playable records whose first
// objective has the given kind. If none matches, the start values come back as {1 << 30, -1},
// which equals no real range, so a missing kind fails the comparison instead of passing unnoticed.
template <typename F>
std::pair<int, int> RangeOf(F column, int kind) {
    int lo = 1 << 30, hi = -1;
    for (const auto& r : Records()) {
        if (!Playable(r) || r.Objectives[1].Kind != kind) continue;
        lo = std::min(lo, int(column(r)));
        hi = std::max(hi, int(column(r)));
    }
    return {lo, hi};
}

}  // namespace

// Checks the game's decoder against bytes read directly at fixed offsets, so a field that is
// shifted, swapped or read at the wrong width shows up under its own name. The decoded arrays are
// indexed from 1 while offsets count from 0, hence the (s - 1) and (k - 1) terms in the address
// arithmetic.
TEST(ScenarioFile, TheGamesReaderSeesWhatTheFileHoldsAtEachOffset) {
    // These are assertions rather than expectations because the loop below indexes both containers
    // up to record 120 without a further check.
    ASSERT_EQ(FileBytes().size(), 120u * kScenarioRecordSize);
    ASSERT_EQ(Records().size(), 120u);
    for (int n = 1; n <= 120; ++n) {
        SCOPED_TRACE(n);
        const ScenarioRecord& r = Records()[n - 1];
        const RawRecord raw = Raw(n);
        EXPECT_EQ(raw.Word(0), n) << "a record's number is its place in the file";
        EXPECT_EQ(r.Number, raw.Word(0));
        EXPECT_EQ(r.Key, raw.Word(2));
        EXPECT_EQ(r.Kind, raw.Byte(4));
        EXPECT_EQ(r.Name.Str(), raw.Text(5));
        EXPECT_EQ(r.PlayerNation, raw.Byte(42));
        EXPECT_EQ(r.EnemyNation, raw.Byte(43));
        // Sixteen words fill offsets 56 to 87: stage 1 is at 56 and stage 16 at 86.
        for (int s = 1; s <= 16; ++s)
            EXPECT_EQ(r.CampaignStages[s], raw.Word(56 + 2 * (s - 1))) << "stage " << s;
        EXPECT_EQ(r.MapNumber, raw.Word(90));
        EXPECT_EQ(r.Region, raw.Byte(92));
        EXPECT_EQ(r.CheckWord1, raw.Word(94));
        EXPECT_EQ(r.CheckWord2, raw.Word(96));
        EXPECT_EQ(r.StartPoints, raw.Word(98));
        EXPECT_EQ(r.PortDefenceValue, raw.Word(100));
        EXPECT_EQ(r.PortDefenceTypes, raw.Byte(102));
        EXPECT_EQ(r.PortAttackPeriod, raw.Byte(105));
        EXPECT_EQ(r.PurchaseRestriction, raw.Byte(106));
        EXPECT_EQ(r.DeployAtPorts, raw.Byte(107));
        for (int k = 1; k <= 2; ++k) {
            const Objective& o = r.Objectives[k];
            // An objective takes 11 bytes, so the first covers 108 to 118 and the second 119 to
            // 129, ending right before the first ship name at 130.
            const int at = 108 + 11 * (k - 1);
            // Comparing whole arrays makes one failure print all eight values of both sides, which
            // shows at once whether a single field differs or all of them are shifted.
            EXPECT_EQ(
                (std::array<int, 8>{o.Kind, o.MajorVictory, o.Victory, o.MinorVictory, o.UnitType, o.Count,
                                    o.Port, o.Turns}),
                (std::array<int, 8>{raw.Byte(at), raw.Byte(at + 1), raw.Byte(at + 2), raw.Byte(at + 3),
                                    raw.Byte(at + 5), raw.Byte(at + 6), raw.Byte(at + 7), raw.Byte(at + 10)}))
                << "objective " << k;
            // Bytes 4, 8 and 9 of an objective belong to no decoded field. Bytes can't be
            // negative, so a sum of zero proves that each of them is zero.
            EXPECT_EQ(raw.Byte(at + 4) + raw.Byte(at + 8) + raw.Byte(at + 9), 0) << "objective " << k;
        }
        // The two names start 16 bytes apart, which leaves room for the length byte and 15
        // characters in the first one.
        EXPECT_EQ(r.ShipName1.Str(), raw.Text(130));
        EXPECT_EQ(r.ShipName2.Str(), raw.Text(146));
        EXPECT_EQ(r.ShipName1Type, raw.Byte(162));
        EXPECT_EQ(r.ShipName2Type, raw.Byte(163));
        EXPECT_EQ(r.ZoneTypeRange1, raw.Byte(164));
        EXPECT_EQ(r.ZoneTypeRange2, raw.Byte(165));
        for (int i = 1; i <= 6; ++i) {
            const FixedPlacement& f = r.FixedPlacements[i];
            // Six placements of three bytes run from 166 to 183, so the heading that they share
            // follows at 184.
            const int at = 166 + 3 * (i - 1);
            EXPECT_EQ((std::array<int, 3>{f.Type, f.Column, f.Row}),
                      (std::array<int, 3>{raw.Byte(at), raw.Byte(at + 1), raw.Byte(at + 2)}))
                << "placement " << i;
        }
        EXPECT_EQ(r.FixedHeading, raw.Byte(184));
        for (int side = 1; side <= 2; ++side) {
            for (int i = 1; i <= 10; ++i) {
                const auto& e = r.StartTechnology[side][i];
                // Each side has ten entries of three bytes, 30 in all. Side 2, entry 10 is at 186
                // + 30 + 27 = 243, so the last byte read from a record is 245.
                const int at = 186 + 30 * (side - 1) + 3 * (i - 1);
                EXPECT_EQ((std::array<int, 3>{e.Group, e.Kind, e.Level}),
                          (std::array<int, 3>{raw.Byte(at), raw.Byte(at + 1), raw.Byte(at + 2)}))
                    << "side " << side << " entry " << i;
            }
        }
        // The spare bytes and texts stay empty.
        EXPECT_EQ(raw.Byte(31) + raw.Byte(44) + raw.Byte(55) + raw.Word(88) + raw.Byte(93) + raw.Word(103) +
                      raw.Byte(185),
                  0);
    }
}

// Goes the other way from the test above: it encodes the built-in table and compares every encoded
// byte with the file. This also covers bytes that no field comparison looks at, such as what
// follows a text's last character. A change to the built-in table or to the encoder has to be
// matched by the shipped file.
TEST(ScenarioFile, HoldsTheTableAsTheWriterBuildsIt) {
    DefineBuiltInScenarios();
    // The table is used from index 1, and a Number of 0 in the entry after the last game shows
    // that the built-in list stops at 120.
    EXPECT_EQ(ScenarioTable[121].Number, 0);
    ASSERT_EQ(FileBytes().size(), 120u * kScenarioRecordSize);
    for (int n = 1; n <= 120; ++n) {
        const ScenarioImage image = EncodeScenarioRecord(ScenarioTable[n]);
        EXPECT_TRUE(
            std::equal(image.begin(), image.end(), FileBytes().begin() + (n - 1) * kScenarioRecordSize))
            << n;
    }
}

// Works on the raw bytes, so the limits on keys and titles hold for the file itself, whatever the
// decoder does with them. The exact tallies mean that adding, removing or retitling a game can
// require new numbers here.
TEST(ScenarioFile, KeysAndTitlesKeepTheirStatedForm) {
    std::set<std::string> titles;
    std::map<int, int> kinds;
    int trailingBlank = 0, notUpper = 0;
    for (int n = 1; n <= 120; ++n) {
        const RawRecord raw = Raw(n);
        EXPECT_GE(raw.Word(2), 10) << n;
        EXPECT_LE(raw.Word(2), 494) << n;
        ++kinds[raw.Byte(4)];
        const std::string name = raw.Text(5);
        EXPECT_GE(name.size(), 4u) << n;
        EXPECT_LE(name.size(), 19u) << n;
        EXPECT_NE(name.front(), ' ') << n;
        titles.insert(name);
        // The comparison yields 0 or 1, so the sum counts the titles that end in a blank.
        trailingBlank += name.back() == ' ';
        // Taking the character as unsigned char matters: std::islower is undefined for negative
        // values other than EOF, which a plain char above 127 could produce.
        notUpper += std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::islower(c); });
    }
    // The three kinds add up to all 120 records: 40 + 76 + 4.
    EXPECT_EQ(kinds, (std::map<int, int>{{1, 40}, {2, 76}, {3, 4}}));
    EXPECT_EQ(titles.size(), 120u) << "no two games share a title";
    EXPECT_EQ(trailingBlank, 4);
    EXPECT_EQ(notUpper, 1);
}

TEST(ScenarioFile, CampaignsListGamesOfTheirNationAndNothingElse) {
    // RootPath is shared state that outlives the test, so it is set before the key lookups and
    // cleared again at the end.
    RootPath = GameFolder().string();
    std::map<int, int> stagesByNation;
    for (int n = 1; n <= 120; ++n) {
        const ScenarioRecord& r = Records()[n - 1];
        if (r.Kind != 3) continue;
        SCOPED_TRACE("campaign " + std::to_string(n));
        int stages = 0;
        // Counts the stages up to the first zero. The limit of 16 is tested first, so index 17 is
        // never read when all the slots are in use.
        while (stages < 16 && r.CampaignStages[stages + 1] != 0)
            ++stages;
        for (int s = stages + 1; s <= 16; ++s)
            EXPECT_EQ(r.CampaignStages[s], 0) << "a stage after the end, " << s;
        // Keyed by nation, so two campaigns of one nation would overwrite each other and leave
        // fewer entries than the four expected below.
        stagesByNation[r.PlayerNation] = stages;
        std::set<int> records;
        for (int s = 1; s <= stages; ++s) {
            // Stages refer to games by key, not by record number. The lookup returns a number
            // counted from 1, hence the found - 1 when it is used as an index.
            const int found = FindScenarioByKey(r.CampaignStages[s]);
            ASSERT_GT(found, 0) << "stage " << s << " names key " << r.CampaignStages[s];
            const ScenarioRecord& stage = Records()[found - 1];
            EXPECT_TRUE(Playable(stage)) << "stage " << s << " is a death match or a mission";
            EXPECT_EQ(stage.PlayerNation, r.PlayerNation) << "stage " << s << " plays the campaign's nation";
            records.insert(found);
            // Stage numbers passed here count from 1, so asking for s gives the key stored in slot
            // s. The casts keep only the low byte, so a campaign key above 255 would be looked up
            // as a different key.
            EXPECT_EQ(NextCampaignStage(static_cast<std::uint8_t>(r.Key), static_cast<std::uint8_t>(s)),
                      r.CampaignStages[s]);
        }
        // The set holds the record numbers found rather than the keys, so it shrinks if two stages
        // lead to the same game.
        EXPECT_EQ(records.size(), static_cast<std::size_t>(stages)) << "no mission comes twice";
        // One past the last stage must give 0, the value that marks the end of a campaign. For the
        // campaign with 14 stages this asks for stage 15.
        EXPECT_EQ(NextCampaignStage(static_cast<std::uint8_t>(r.Key), static_cast<std::uint8_t>(stages + 1)),
                  0);
        // Everything but number, key, kind, name, nation and stages is empty.
        ScenarioRecord bare = r;
        // Blanks the fields a campaign may fill, then compares the encoded images, so any other
        // field that holds something makes the test fail without having to be named here. The
        // heading is the exception: campaigns carry 6, and the blank record is given the same
        // value.
        bare.Number = 0, bare.Key = 0, bare.Kind = 0, bare.Name = "", bare.PlayerNation = 0;
        bare.CampaignStages.Fill(0);
        ScenarioRecord empty;
        empty.FixedHeading = 6;
        EXPECT_EQ(EncodeScenarioRecord(bare), EncodeScenarioRecord(empty));
    }
    EXPECT_EQ(stagesByNation, (std::map<int, int>{{1, 14}, {2, 10}, {3, 7}, {4, 10}}));
    RootPath.clear();
}

// Several games may share a key, and a lookup by key must then settle on the one that comes first
// in the file. Records are gathered in file order, so the front of each list is the lowest number.
// With seven keys used twice, the 120 records have 113 different keys.
TEST(ScenarioFile, DuplicateKeysFindTheFirstRecord) {
    std::map<int, std::vector<int>> byKey;
    for (const auto& r : Records())
        byKey[r.Key].push_back(r.Number);
    int twice = 0;
    RootPath = GameFolder().string();
    for (const auto& [key, numbers] : byKey) {
        EXPECT_LE(numbers.size(), 2u) << key;
        if (numbers.size() < 2) continue;
        ++twice;
        EXPECT_EQ(FindScenarioByKey(static_cast<std::uint16_t>(key)), numbers.front()) << key;
    }
    EXPECT_EQ(twice, 7);
    RootPath.clear();
}

TEST(ScenarioFile, FixedPlacementsShipNamesAndTechnologyNameWhatExists) {
    // The type table has to be filled before the checks below, which take an empty name to mean
    // that a type doesn't exist.
    InitUnitTypes();
    int withFixed = 0, withNames = 0, withTech = 0;
    for (const auto& r : Records()) {
        SCOPED_TRACE(r.Number);
        // Fixed placements: packed from the first entry, real unit types, a heading of the four.
        int placed = 0;
        for (int i = 1; i <= 6; ++i) {
            const FixedPlacement& f = r.FixedPlacements[i];
            // The column decides whether an entry is in use. An unused one must have a zero type
            // and row too, so no half-filled entry slips through.
            if (f.Column == 0) {
                EXPECT_EQ(f.Type + f.Row, 0) << "an empty entry " << i;
                continue;
            }
            // Before entry i, exactly i - 1 entries must have been filled. With entries 1 and 3 in
            // use and 2 empty, placed is 1 at i = 3 where 2 is expected, and the check fails.
            EXPECT_EQ(placed, i - 1) << "entry " << i << " after an empty one";
            ++placed;
            EXPECT_FALSE(UnitTypes[f.Type].Name.Empty()) << "type " << int(f.Type);
            EXPECT_GT(f.Row, 0);
        }
        withFixed += placed > 0;
        EXPECT_TRUE(r.FixedHeading == 0 || r.FixedHeading == 2 || r.FixedHeading == 4 || r.FixedHeading == 6);
        // Ship names: a name goes with the type of the unit it is given to, a player type (1..100)
        // or a computer one (above 100), which exists.
        const std::pair<int, std::string> names[2] = {{r.ShipName1Type, r.ShipName1.Str()},
                                                      {r.ShipName2Type, r.ShipName2.Str()}};
        for (const auto& [type, name] : names) {
            // Type and name must be both present or both absent, so a name without a type fails
            // just as a type without a name does.
            EXPECT_EQ(type == 0, name.empty()) << name;
            if (type == 0) continue;
            // Takes the computer's offset of 100 off again: 103 becomes type 3, while 100 itself
            // is still a player type and stays as it is.
            const int unitType = type > 100 ? type - 100 : type;
            EXPECT_FALSE(UnitTypes[unitType].Name.Empty()) << "type " << type;
        }
        // Counting the first name is enough, because the next check forbids a second name without
        // a first.
        withNames += r.ShipName1Type != 0;
        EXPECT_TRUE(r.ShipName1Type != 0 || r.ShipName2Type == 0) << "a second name without a first";
        // Start technology: packed entries of groups that have types, kinds 1..5, levels 1..3.
        bool any = false;
        for (int side = 1; side <= 2; ++side) {
            bool ended = false;
            for (int i = 1; i <= 10; ++i) {
                const auto& e = r.StartTechnology[side][i];
                // An entry is empty only if both group and kind are zero. One with just one of
                // them set goes on to the checks below, where a kind of 0 is rejected.
                if (e.Group == 0 && e.Kind == 0) {
                    ended = true;
                    continue;
                }
                // The flag starts afresh for each side, so each list must be packed from its own
                // first entry.
                EXPECT_FALSE(ended) << "side " << side << " entry " << i << " after an empty one";
                EXPECT_TRUE(TypeGroupRange(e.Group, 0).has_value()) << "group " << int(e.Group);
                EXPECT_TRUE(e.Kind >= 1 && e.Kind <= 5) << int(e.Kind);
                EXPECT_TRUE(e.Level >= 1 && e.Level <= 3) << int(e.Level);
                any = true;
            }
        }
        // A record counts once, even if both sides have start technology.
        withTech += any;
    }
    EXPECT_EQ(withFixed, 31);
    EXPECT_EQ(withNames, 8);
    EXPECT_EQ(withTech, 3);
}

// Pins down how often each value occurs. Apart from the nations and the purchase restrictions,
// which take in all 120 records, the checks cover the 116 playable ones. Whole maps are compared,
// so a single edited record usually changes two counts: the value it loses and the value it gains.
TEST(ScenarioFile, ColumnsHoldTheStatedCounts) {
    std::map<int, int> nations;
    for (const auto& r : Records())
        ++nations[r.PlayerNation];  // campaigns count too
    EXPECT_EQ(nations,
              (std::map<int, int>{{1, 52}, {2, 18}, {3, 14}, {4, 18}, {5, 5}, {6, 5}, {7, 4}, {8, 4}}));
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
    std::set<int> values;
    for (const auto& [v, n] : CountBy([](auto& r) { return r.PortDefenceValue; }))
        values.insert(v);
    EXPECT_EQ(values, (std::set<int>{0, 50, 70, 100, 120, 150, 160, 170, 180, 200, 250, 300}));
    // Packs two columns into one number, objective kind times 100 plus record kind. 102 is thus a
    // mission with objective kind 1, and 501 a death match with objective kind 5. The four mission
    // entries add up to 76, and no death match has any objective but kind 5.
    EXPECT_EQ(CountBy([](auto& r) { return r.Objectives[1].Kind * 100 + r.Kind; }),
              (std::map<int, int>{{101 + 1, 24}, {201 + 1, 6}, {301 + 1, 37}, {401 + 1, 9}, {501, 40}}));
    EXPECT_EQ(CountBy([](auto& r) { return r.Objectives[2].Kind; }), (std::map<int, int>{{0, 116}}));

    // The counts above don't say which records hold a value, so the rare ones are also pinned to
    // their record numbers. This map can't be const, since operator[] may insert.
    std::map<int, std::vector<int>> listed = {{100, {47, 50, 51, 54, 91, 97, 101, 106}}};
    for (const auto& r : Records()) {
        if (!Playable(r)) continue;
        const bool attack100 = std::count(listed[100].begin(), listed[100].end(), r.Number) > 0;
        EXPECT_EQ(r.PortAttackPeriod == 100, attack100) << r.Number;
    }
    const std::map<int, int> restrictions = {{10, 2},  {38, 2},  {46, 2}, {60, 2},  {114, 2},
                                             {116, 2}, {120, 2}, {51, 3}, {101, 3}, {4, 4},
                                             {22, 4},  {36, 4},  {44, 4}};
    // Campaigns are included here, and a record that isn't listed must hold 0. The table therefore
    // names every restricted game, not just some of them.
    for (const auto& r : Records()) {
        const auto it = restrictions.find(r.Number);
        EXPECT_EQ(r.PurchaseRestriction, it == restrictions.end() ? 0 : it->second) << r.Number;
    }
    // Together with the counts above, two in the first column and one in the second, these are all
    // the playable records that use code 210.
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
        // A plain function pointer is enough because the lambdas capture nothing. Their int casts
        // are needed: the conversion requires a return type of exactly int, whatever the type of
        // the column.
        int (*column)(const ScenarioRecord&);
        int lo, hi;
    };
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
    // Both ends must match exactly, so the limits have to occur in the file. For defence turns
    // some game must have 12 and another 22, and none may lie outside.
    for (const Range& range : ranges)
        EXPECT_EQ(RangeOf(range.column, range.kind), std::make_pair(range.lo, range.hi)) << range.what;

    std::set<int> huntTypes, escortTypes;
    // Both arrays share the order of v below: map number, region, start points, enemy nation.
    int lo[4] = {1 << 30, 1 << 30, 1 << 30, 1 << 30}, hi[4] = {-1, -1, -1, -1};
    std::set<int> enemies;
    for (const auto& r : Records()) {
        if (!Playable(r)) continue;
        const Objective& o = r.Objectives[1];
        if (o.Kind == 3) huntTypes.insert(o.UnitType);
        if (o.Kind == 4) escortTypes.insert(o.UnitType);
        // Thresholds grade fewer turns (kinds 1, 3, 5) or more ships and ports (kinds 2, 4) as better.
        if (o.Kind == 2 || o.Kind == 4) {
            // The comparisons are strict, so no two grades share a threshold. A game graded 8, 7,
            // 6 passes here, while 8, 8, 6 would not.
            EXPECT_TRUE(o.MajorVictory > o.Victory && o.Victory > o.MinorVictory) << r.Number;
        } else {
            EXPECT_TRUE(o.MajorVictory < o.Victory && o.Victory < o.MinorVictory) << r.Number;
        }
        const int v[4] = {r.MapNumber, r.Region, r.StartPoints, r.EnemyNation};
        for (int i = 0; i < 4; ++i)
            lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
        enemies.insert(r.EnemyNation);
        // At least one of the two check words must be set in a playable game; either may be zero
        // on its own.
        EXPECT_NE(r.CheckWord1 + r.CheckWord2, 0) << r.Number;
    }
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
    // The regions were shown above to lie in 1..17, so 17 different values mean that each number
    // in that range occurs.
    EXPECT_EQ(regions.size(), 17u) << "every region's textures and place names are used";
}
