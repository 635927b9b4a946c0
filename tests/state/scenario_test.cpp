/*
 * Checks the 246-byte image of a scenario record, the SCENARIO.FLS file made of such images, and
 * the functions that load from it or search it. The image and difficulty tests work in memory. The
 * file tests use a fixture whose WriteRecords has to put a file on disk before a load or a search
 * can succeed. Loading and stage lookup leave results in globals (CurrentScenario, Objectives,
 * Campaign), so the tests set these first to see what changes. Records are numbered from 1, and a
 * search answers 0 when it finds nothing.
 */
#include "state/scenario.h"

#include <fstream>

#include "test_support.h"

namespace {
// A record with a distinct value in every field, so a field at a wrong offset shows.
ScenarioRecord SampleRecord() {
    ScenarioRecord r;
    r.Number = 0x0102;
    r.Key = 0x0304;
    r.Kind = 2;
    // At 18 characters the name is shorter than the 25 bytes between its length byte at 5 and the
    // next field at 31, so its filler gets tested too.
    r.Name = "Convoy to Murmansk";
    r.SpareTexts[1] = "a";
    r.SpareTexts[2] = "bc";
    r.PlayerNation = 3;
    r.EnemyNation = 2;
    r.Spare55 = 0x55;
    for (long s = 1; s <= 16; ++s)
        r.CampaignStages[s] = static_cast<std::uint16_t>(0x1000 + s);
    r.Spare88 = 0x8888;
    r.MapNumber = 0x0A0B;
    r.Region = 17;
    r.Spare93 = 0x93;
    r.CheckWord1 = 0xC1C2;
    r.CheckWord2 = 0xD1D2;
    r.StartPoints = 0x0258;
    r.PortDefenceValue = 0x0196;
    r.PortDefenceTypes = 3;
    r.Spare103 = {0x31, 0x32};
    r.PortAttackPeriod = 5;
    r.PurchaseRestriction = 4;
    r.DeployAtPorts = 1;
    // After the kind the values run on from 11 and from 21, so byte i of an objective (i from 1 to
    // 10) must be 10 + i or 20 + i in the image.
    r.Objectives[1] = Objective{4, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    r.Objectives[2] = Objective{6, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    r.ShipName1 = "Intrepid";
    r.ShipName2 = "Relentless";
    r.ShipName1Type = 43;
    r.ShipName2Type = 163;
    r.ZoneTypeRange1 = 7;
    r.ZoneTypeRange2 = 8;
    for (long i = 1; i <= 6; ++i) {
        r.FixedPlacements[i] = {static_cast<std::uint8_t>(100 + i), static_cast<std::uint8_t>(10 + i),
                                static_cast<std::uint8_t>(20 + i)};
    }
    r.FixedHeading = 6;
    r.Spare185 = 0xB9;
    // The first byte tells side and entry apart: side 1 gives 51 to 60, side 2 gives 101 to 110.
    // The second byte cycles through 1 to 5, and the third is the side itself.
    for (long side = 1; side <= 2; ++side) {
        for (long i = 1; i <= 10; ++i) {
            r.StartTechnology[side][i] = {static_cast<std::uint8_t>(side * 50 + i),
                                          static_cast<std::uint8_t>(i % 5 + 1),
                                          static_cast<std::uint8_t>(side)};
        }
    }
    return r;
}

// Reads a 16-bit value stored low byte first: bytes 02 01 give 0x0102. The caller must leave room
// for the byte at at + 1.
std::uint16_t Word(const ScenarioImage& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Sets just what the lookups go by. The stages left alone read as 0, which the campaign test
// relies on to end a campaign.
ScenarioRecord Record(std::uint16_t number, std::uint16_t key, std::uint8_t kind) {
    ScenarioRecord r;
    r.Number = number;
    r.Key = key;
    r.Kind = kind;
    return r;
}
}  // namespace

// The offsets are written out as literals, so a field that is moved or resized fails here even if
// encoder and decoder still agree with each other.
TEST(ScenarioRecordImage, PutsEveryFieldAtItsOffset) {
    const ScenarioRecord r = SampleRecord();
    const ScenarioImage b = EncodeScenarioRecord(r);
    EXPECT_EQ(b.size(), 246u);
    EXPECT_EQ(Word(b, 0), 0x0102);
    EXPECT_EQ(Word(b, 2), 0x0304);
    EXPECT_EQ(b[4], 2);
    EXPECT_EQ(b[5], 18);  // length of the name
    EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 24), "Convoy to Murmansk");
    EXPECT_EQ(b[24], 0) << "filler";
    EXPECT_EQ(b[31], 1);
    EXPECT_EQ(b[32], 'a');
    EXPECT_EQ(b[42], 3);
    EXPECT_EQ(b[43], 2);
    EXPECT_EQ(b[44], 2);
    EXPECT_EQ(b[46], 'c');
    EXPECT_EQ(b[55], 0x55);
    // Sixteen stages of two bytes fill 56 to 87, so stage 16 (0x1010) starts at 86.
    EXPECT_EQ(Word(b, 56), 0x1001);
    EXPECT_EQ(Word(b, 86), 0x1010);
    EXPECT_EQ(Word(b, 88), 0x8888);
    EXPECT_EQ(Word(b, 90), 0x0A0B);
    EXPECT_EQ(b[92], 17);
    EXPECT_EQ(b[93], 0x93);
    EXPECT_EQ(Word(b, 94), 0xC1C2);
    EXPECT_EQ(Word(b, 96), 0xD1D2);
    EXPECT_EQ(Word(b, 98), 0x0258);
    EXPECT_EQ(Word(b, 100), 0x0196);
    EXPECT_EQ(b[102], 3);
    EXPECT_EQ(b[103], 0x31);
    EXPECT_EQ(b[104], 0x32);
    EXPECT_EQ(b[105], 5);
    EXPECT_EQ(b[106], 4);
    EXPECT_EQ(b[107], 1);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(b[108 + i], i == 0 ? 4 : 10 + i) << "objective 1 byte " << i;
        EXPECT_EQ(b[119 + i], i == 0 ? 6 : 20 + i) << "objective 2 byte " << i;
    }
    EXPECT_EQ(b[130], 8);
    EXPECT_EQ(b[131], 'I');
    EXPECT_EQ(b[146], 10);
    EXPECT_EQ(b[162], 43);
    EXPECT_EQ(b[163], 163);
    EXPECT_EQ(b[164], 7);
    EXPECT_EQ(b[165], 8);
    // Six placements of three bytes fill 166 to 183. The first is 101, 11, 21, and the last byte
    // of the sixth is 26.
    EXPECT_EQ(b[166], 101);
    EXPECT_EQ(b[167], 11);
    EXPECT_EQ(b[168], 21);
    EXPECT_EQ(b[183], 26);
    EXPECT_EQ(b[184], 6);
    EXPECT_EQ(b[185], 0xB9);
    // Two sides of ten three-byte entries fill 186 to 245. Side 2 starts 30 bytes in, at 216, and
    // its tenth entry at 216 + 27 = 243.
    EXPECT_EQ(b[186], 51);
    EXPECT_EQ(b[215], 1);
    EXPECT_EQ(b[216], 101);
    EXPECT_EQ(b[243], 110);
    EXPECT_EQ(b[245], 2);

    EXPECT_EQ(DecodeScenarioRecord(b), r) << "read back field by field";
}

// Decoding and encoding again must give back the same 246 bytes, including the filler behind short
// texts and the spare fields. The pattern puts non-zero bytes in the filler, so an encoder that
// cleared it would fail.
TEST(ScenarioRecordImage, KeepsTheBytesOfARecordItDidNotWrite) {
    ScenarioImage b;
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i * 7 + 3);
    // The pattern would put 5 * 7 + 3 = 38 here, more than the 25 characters the name has room
    // for. The lengths set below cover an empty text (44) and one that fills its 15 bytes (130).
    b[5] = 3;  // short lengths, so the filler is real filler
    b[31] = 1;
    b[44] = 0;
    b[130] = 15;
    b[146] = 2;
    EXPECT_EQ(EncodeScenarioRecord(DecodeScenarioRecord(b)), b);
}

// Difficulty 2 changes nothing. For kinds 1 and 5 the three values after the kind move: +2 each at
// difficulty 1, and -1, -2, -2 at difficulty 3. For kinds 2 and 4 the last value, the turn limit,
// moves by +3 or -2, but a limit of 0 is not shortened. Kinds 0 and 6 stay as they are.
TEST(AdjustObjectiveForDifficulty, FollowsTheDifficultyTable) {
    struct Case {
        // Used in the failure message alone; the function under test takes the kind from the
        // objective's first value.
        std::uint8_t kind, difficulty;
        Objective before, after;
    };
    // At difficulty 3 these become 21 - 1 = 20, 24 - 2 = 22 and 27 - 2 = 25. The kind 5 row runs
    // the same steps below zero, where a byte wraps: 0 - 1 and 1 - 2 both give 255.
    const Objective ports{1, 21, 24, 27, 0, 0, 0, 0, 0, 0, 9};
    const Objective escort{4, 1, 2, 3, 0, 0, 0, 0, 0, 0, 12};
    const Objective noTurns{2, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
    const Case cases[] = {
        {1, 1, ports, {1, 23, 26, 29, 0, 0, 0, 0, 0, 0, 9}},
        {1, 2, ports, ports},
        {1, 3, ports, {1, 20, 22, 25, 0, 0, 0, 0, 0, 0, 9}},
        {4, 1, escort, {4, 1, 2, 3, 0, 0, 0, 0, 0, 0, 15}},
        {4, 3, escort, {4, 1, 2, 3, 0, 0, 0, 0, 0, 0, 10}},
        {2, 3, noTurns, noTurns},  // no turn limit to shorten
        {2, 1, noTurns, {2, 1, 2, 3, 0, 0, 0, 0, 0, 0, 3}},
        {6, 1, {6, 1, 2, 3, 0, 0, 0, 0, 0, 0, 9}, {6, 1, 2, 3, 0, 0, 0, 0, 0, 0, 9}},
        {0, 3, {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 9}, {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 9}},
        {5, 3, {5, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {5, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0}},  // byte fields
    };
    for (const Case& c : cases) {
        Objective o = c.before;
        AdjustObjectiveForDifficulty(o, c.difficulty);
        EXPECT_EQ(o, c.after) << "kind " << int(c.kind) << " difficulty " << int(c.difficulty);
    }
}

class ScenarioFileTest : public StateTest {
  protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base has to be called by hand, and before
        // the root is made.
        StateTest::SetUp();
        MakeRoot();
    }
    // Writes the records in order, numbered by position unless they say otherwise.
    void WriteRecords(const std::vector<ScenarioRecord>& records) {
        ScenarioTableType table;
        long n = 1;
        // Slot n takes the nth record with its Number as the caller set it. A Number of 0 ends the
        // written file at that slot.
        for (const ScenarioRecord& r : records)
            table[n++] = r;
        std::filesystem::create_directories(scratch / "BAZE" / "SCEN");
        WriteScenarioFile(scratch / "BAZE" / "SCEN" / "SCENARIO.FLS", table);
    }
};

TEST_F(ScenarioFileTest, LoadScenarioCopiesTheRecordAndAdjustsTheFirstObjective) {
    ScenarioRecord r = SampleRecord();
    r.Number = 2;
    // Both objectives start out equal, so the different results below can come from nothing but
    // their position.
    r.Objectives[1] = Objective{1, 21, 24, 27, 0, 0, 0, 0, 0, 0, 9};
    r.Objectives[2] = Objective{1, 21, 24, 27, 0, 0, 0, 0, 0, 0, 9};
    WriteRecords({Record(1, 5, 1), r});
    Difficulty = 1;
    CurrentScenario.Number = 77;  // not maintained: stays
    LoadScenario(2);
    EXPECT_EQ(CurrentScenario.Key, r.Key);
    EXPECT_EQ(CurrentScenario.Name.Str(), "Convoy to Murmansk");
    EXPECT_EQ(CurrentScenario.MapNumber, r.MapNumber);
    EXPECT_EQ(CurrentScenario.Region, 17);
    EXPECT_EQ(CurrentScenario.CheckWord2, r.CheckWord2);
    EXPECT_EQ(CurrentScenario.Spare103, r.Spare103);
    EXPECT_EQ(CurrentScenario.ShipName2.Str(), "Relentless");
    EXPECT_EQ(CurrentScenario.FixedPlacements, r.FixedPlacements);
    EXPECT_EQ(CurrentScenario.StartTechnology, r.StartTechnology);
    EXPECT_EQ(CurrentScenario.Number, 77);
    EXPECT_EQ(Objectives[1], (Objective{1, 23, 26, 29, 0, 0, 0, 0, 0, 0, 9}));
    EXPECT_EQ(Objectives[2], r.Objectives[2]) << "the second objective is never adjusted";
}

// Only 0, 2, 4 and 6 are kept. Odd values and those above 6 are played as 6, which is north here;
// 8 shows that being even is not enough.
TEST_F(ScenarioFileTest, AFixedHeadingThatIsNoStraightHeadingIsPlayedAsNorth) {
    struct Case {
        int stored, played;
    };
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{4, 4}, Case{6, 6}, Case{1, 6}, Case{3, 6}, Case{7, 6},
                         Case{8, 6}, Case{255, 6}}) {
        ScenarioRecord r = SampleRecord();
        r.Number = 1;
        r.FixedHeading = static_cast<std::uint8_t>(c.stored);
        WriteRecords({r});
        LoadScenario(1);
        EXPECT_EQ(CurrentScenario.FixedHeading, c.played) << c.stored;
    }
}

TEST_F(ScenarioFileTest, LoadScenarioRefusesARecordTheFileDoesNotHold) {
    WriteRecords({Record(1, 5, 1), Record(2, 6, 2)});
    // A marker that no record in the file carries, so a load that copied something before it threw
    // would show.
    CurrentScenario.Key = 99;
    EXPECT_THROW(LoadScenario(0), ScenarioFileError);
    EXPECT_THROW(LoadScenario(3), ScenarioFileError);
    EXPECT_EQ(CurrentScenario.Key, 99) << "nothing changed";
    std::filesystem::remove(scratch / "BAZE" / "SCEN" / "SCENARIO.FLS");
    EXPECT_THROW(LoadScenario(1), ScenarioFileError);
}

// The result is a record number that LoadScenario accepts. Note that NextCampaignStage settles
// duplicate keys the other way and takes the last.
TEST_F(ScenarioFileTest, FindScenarioByKeyTakesTheFirstOfDuplicateKeys) {
    WriteRecords({Record(1, 5, 1), Record(2, 21, 2), Record(3, 8, 2), Record(4, 21, 2)});
    EXPECT_EQ(FindScenarioByKey(21), 2);
    EXPECT_EQ(FindScenarioByKey(8), 3);
    EXPECT_EQ(FindScenarioByKey(9), 0);
    // Loading by number still reaches the later record.
    LoadScenario(4);
    EXPECT_EQ(CurrentScenario.Key, 21);
}

// The stage passed in is the one that is read: key 3, stage 7 gives 107. A stage entry of 0, a key
// without a campaign record (kind 3) and stage 17 each return 0 and set Finished.
TEST_F(ScenarioFileTest, NextCampaignStageReadsTheStagesOfTheLastMatchingCampaign) {
    ScenarioRecord seven = Record(1, 3, 3);
    for (long s = 1; s <= 7; ++s)
        seven.CampaignStages[s] = static_cast<std::uint16_t>(100 + s);
    ScenarioRecord full = Record(2, 4, 3);
    for (long s = 1; s <= 16; ++s)
        full.CampaignStages[s] = static_cast<std::uint16_t>(200 + s);
    ScenarioRecord mission = Record(3, 5, 2);
    mission.CampaignStages[1] = 999;  // not a campaign: never read
    ScenarioRecord first = Record(4, 6, 3), later = Record(5, 6, 3);
    first.CampaignStages[1] = 61;
    later.CampaignStages[1] = 62;
    WriteRecords({seven, full, mission, first, later});

    const struct {
        std::uint8_t key, stage;
        std::uint16_t result;
        bool finished;
    } cases[] = {
        {3, 1, 101, false}, {3, 7, 107, false}, {3, 8, 0, true},   {4, 16, 216, false},
        {4, 17, 0, true},   {5, 1, 0, true},    {6, 1, 62, false}, {9, 1, 0, true},
    };
    for (const auto& c : cases) {
        // Cleared for each case, or a 1 left by the case before would hide a call that fails to
        // set it.
        Campaign.Finished = 0;
        EXPECT_EQ(NextCampaignStage(c.key, c.stage), c.result) << int(c.key) << "/" << int(c.stage);
        EXPECT_EQ(Campaign.Finished, c.finished ? 1 : 0) << int(c.key) << "/" << int(c.stage);
    }
    // Stage 17 is still accepted because a campaign of 16 full stages has to end there; 18 is out
    // of range even for key 3, which has 7.
    EXPECT_THROW(NextCampaignStage(3, 18), RangeError);
}

TEST_F(ScenarioFileTest, AnEmptyFileHoldsNoScenario) {
    WriteRecords({});
    EXPECT_EQ(std::filesystem::file_size(ScenarioFilePath()), 0u);
    EXPECT_EQ(FindScenarioByKey(1), 0);
    EXPECT_EQ(NextCampaignStage(1, 1), 0);
    EXPECT_EQ(Campaign.Finished, 1);
}

// 300 bytes are one whole record and 54 bytes over, so the size is no multiple of 246 and the
// search must throw.
TEST_F(ScenarioFileTest, APartRecordIsAnErrorNamingTheFile) {
    WriteText(scratch / "BAZE" / "SCEN" / "SCENARIO.FLS", std::string(300, '\0'));
    try {
        FindScenarioByKey(1);
        FAIL() << "no error";
    } catch (const ScenarioFileError& e) {
        EXPECT_NE(std::string(e.what()).find("SCENARIO.FLS"), std::string::npos) << e.what();
    }
}

// The fourth record has Number 0, so the fifth is lost although it is numbered: three records
// remain, 738 bytes.
TEST_F(ScenarioFileTest, TheWriterStopsAtTheFirstUnnumberedRecord) {
    WriteRecords({Record(1, 5, 1), Record(2, 6, 2), Record(3, 7, 3), Record(0, 8, 1), Record(5, 9, 1)});
    const std::vector<ScenarioRecord> back = ReadScenarioFile(ScenarioFilePath());
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(std::filesystem::file_size(ScenarioFilePath()), 3u * 246u);
    EXPECT_EQ(back[2].Key, 7);
}

TEST_F(ScenarioFileTest, OnlyADevelopmentBuildWritesTheScenarioFile) {
    // The folder is there before the first call, so the missing file below is due to GFINALE and
    // not to a missing path.
    std::filesystem::create_directories(scratch / "BAZE" / "SCEN");
    GFINALE = true;
    BuildScenarioDatabase();
    EXPECT_FALSE(std::filesystem::exists(scratch / "BAZE" / "SCEN" / "SCENARIO.FLS"));
    EXPECT_TRUE(messages.empty());

    GFINALE = false;
    BuildScenarioDatabase();
    ASSERT_TRUE(std::filesystem::exists(scratch / "BAZE" / "SCEN" / "SCENARIO.FLS"));
    EXPECT_EQ(messages, std::vector<std::string>{"PRAVI SCENARIO BAZU,GFINALE=FALSE"});
    const std::vector<ScenarioRecord> back = ReadScenarioFile(ScenarioFilePath());
    // The vector counts from 0 and the table from 1, hence i + 1.
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i], ScenarioTable[static_cast<long>(i + 1)]);
}
