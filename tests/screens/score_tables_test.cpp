#include "screens/score_tables.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <vector>

#include "after_support.h"
#include "screens/score_mail_message.h"
#include "state/game_state.h"
#include "state/paths.h"

namespace {

using namespace screens;
using after_test::AfterTest;
using after_test::ReadFile;
using after_test::WriteFile;

// Fields not set here keep their defaults, so two rows made from the same arguments compare equal
// and whole tables can be compared with a freshly built one.
ScoreEntry Row(const char* name, std::uint16_t score, std::uint8_t nation = 1) {
    ScoreEntry e;
    e.Name = name;
    e.Nation = nation;
    e.GameType = 2;
    e.Score = score;
    e.Title = "Test";
    return e;
}

// Builds a full table in falling order: Full(900, 10) runs 900, 890 and so on to 760 in the
// fifteenth row, and a step of 0 makes all rows equal. The top must be at least 14 times the step,
// or the cast to 16 bits wraps.
ScoreTableRecords Full(std::uint16_t top, std::uint16_t step) {
    ScoreTableRecords t{};
    for (int i = 0; i < ScoreTableRows; ++i)
        t[static_cast<std::size_t>(i)] = Row("P", static_cast<std::uint16_t>(top - i * step));
    return t;
}

class ScoreTableTest : public AfterTest {};

TEST_F(ScoreTableTest, EntryIsStoredAtItsOffsetsWithZeroFiller) {
    ScoreEntry e;
    e.Name = "Ana";
    e.Nation = 3;
    e.Key = 0x1234;
    e.Title = "North Sea";
    e.GameType = 2;
    e.Score = 0xABCD;
    e.MajorVictories = 4;
    e.Victories = 5;
    e.MinorVictories = 6;
    e.Rank = 17;
    const auto b = StoreScoreEntry(e);
    // The name is a length byte and 15 characters at offset 0, the nation is at 16 and the key at
    // 18, low byte first. The title is a length byte and 25 characters at 20, the game type is at
    // 46, the score at 48, and the three medal counts and the rank fill 50 to 53. Bytes 17 and 47
    // are filler and must be zero.
    const std::vector<std::uint8_t> expected = {
        3, 'A', 'n',  'a',  0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0,  // name
        3, 0,   0x34, 0x12,                                                  // nation, key
        9, 'N', 'o',  'r',  't', 'h', ' ', 'S', 'e', 'a', 0, 0, 0, 0, 0, 0,
        0, 0,   0,    0,    0,   0,   0,   0,   0,   0,  // title
        2, 0,   0xCD, 0xAB, 4,   5,   6,   17};
    // Guards the hand-written list itself, so a miscounted zero shows up here and not as a
    // puzzling difference below.
    ASSERT_EQ(expected.size(), 54u);
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.end()), expected);
    EXPECT_EQ(LoadScoreEntry(b.data()), e);
}

TEST_F(ScoreTableTest, TableFileIsWrittenAndReadBackByteForByte) {
    ScoreTableRecords t = Full(900, 10);
    // One row differs from its neighbours in name and key, so rows that changed places or lost a
    // field would be noticed.
    t[3].Name = "Zoran";
    t[3].Key = 77;
    WriteScoreTable(2, t);
    const std::string bytes = ReadFile(ScoreTablePath(2));
    ASSERT_EQ(bytes.size(), 810u);
    EXPECT_EQ(ReadScoreTable(2), t);
    // A row written again from what was read gives the same bytes.
    WriteScoreTable(2, ReadScoreTable(2));
    EXPECT_EQ(ReadFile(ScoreTablePath(2)), bytes);
    // The table is written under a temporary name ending in ".new", and nothing of it may remain
    // after a successful write.
    EXPECT_FALSE(std::filesystem::exists(ScoreTablePath(2).string() + ".new"));
}

TEST_F(ScoreTableTest, MissingShortOrDamagedTableReadsAsEmptyRowsAndIsCreatedOnWrite) {
    EXPECT_EQ(ReadScoreTable(1), ScoreTableRecords{});
    EXPECT_EQ(ScoreTablePosition(1, 5), 1);

    // A short file: the rows that are there count, the rest are empty.
    ScoreTableRecords t = Full(500, 1);
    WriteScoreTable(3, t);
    std::string bytes = ReadFile(ScoreTablePath(3));
    // Keeps 128 bytes: two whole rows and 20 bytes of the third. A row that is only partly there
    // counts as empty.
    WriteFile(ScoreTablePath(3), bytes.substr(0, 54 * 2 + 20));
    const ScoreTableRecords shortTable = ReadScoreTable(3);
    EXPECT_EQ(shortTable[0], t[0]);
    EXPECT_EQ(shortTable[1], t[1]);
    EXPECT_EQ(shortTable[2], ScoreEntry{});

    // A length byte beyond the field never reads past it.
    bytes[0] = static_cast<char>(200);
    WriteFile(ScoreTablePath(3), bytes);
    EXPECT_EQ(ReadScoreTable(3)[0].Name.Str().size(), 15u);

    AddScoreEntry(1, "First");  // MissionScore 0: nothing enters, nothing is written
    EXPECT_FALSE(std::filesystem::exists(ScoreTablePath(1)));
    GameType = 1;
    MissionScore = 40;
    MissionResult = 2;
    EXPECT_EQ(AddScoreEntry(1, "First"), 1);
    EXPECT_EQ(ReadFile(ScoreTablePath(1)).size(), 810u);
}

// What stands under a table's, a rank file's or the mail settings' name without being a plain file
// (a named pipe, a link to a device, a folder, a file far too long) is never waited on or read without
// end: a table is refused by name and takes no new entry, so nothing is lost; a rank goes by its
// number; the mail settings are the built-in ones.
TEST_F(ScoreTableTest, WhatIsNotAPlainFileIsRefusedAndTheGameGoesOn) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } kinds[] = {
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a file of a gigabyte",
         [](const fs::path& p) {
             std::ofstream(p) << "x";
             fs::resize_file(p, std::uintmax_t{1} << 30);
         }},
    };
    // The rank folder is a link into the shared game folder: the test gets a folder of its own, so the
    // rank file it replaces is not the game's.
    fs::remove(root / "BAZE" / "RANK");
    fs::create_directory(root / "BAZE" / "RANK");
    const fs::path table = ScoreTablePath(1), ranks = DataPath("BAZE/RANK/1RANK.TXT"),
                   settings = DataPath("BAZE/SCORES.INI");
    ASSERT_EQ(ranks.parent_path(), root / "BAZE" / "RANK");
    GameType = 1;
    MissionScore = 40;
    MissionResult = 2;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.what);
        for (const fs::path& p : {table, ranks, settings}) {
            fs::create_directories(p.parent_path());
            fs::remove_all(p);
            k.make(p);
        }
        // A reader that waits on the pipe is let go by its other end, so the test fails rather than hangs.
        auto run = [&](const std::function<void()>& read) {
            auto done = std::async(std::launch::async, read);
            if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
                ADD_FAILURE() << "a reader waits on the file";
                for (const fs::path& p : {table, ranks, settings}) {
                    const int writer = ::open(p.c_str(), O_WRONLY | O_NONBLOCK);
                    if (writer >= 0) ::close(writer);
                }
            }
            done.get();
        };
        run([&] {
            try {
                ReadScoreTable(1);
                ADD_FAILURE() << "the table was read";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("SK1.OBJ"), std::string::npos) << e.what();
            }
            EXPECT_THROW(AddScoreEntry(1, "Ana"), std::runtime_error);
        });
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(table)) && fs::file_size(table) == 810)
            << "the table was not replaced";
        run([&] {
            ForgetRankNames();
            EXPECT_EQ(RankName(1, 3), "RANK 3");
        });
        run([&] {
            const ScoreMailSettings loaded = LoadScoreMailSettings();
            EXPECT_EQ(loaded.ScorePageAddress, ScoreMailSettings{}.ScorePageAddress);
            EXPECT_EQ(loaded.ScoreMailRecipient, ScoreMailSettings{}.ScoreMailRecipient);
        });
        for (const fs::path& p : {table, ranks, settings})
            fs::remove_all(p);
    }
}

TEST_F(ScoreTableTest, ScoreFindsItsPlace) {
    // Fourteen rows of 900 and a last one of 100: a new 900 goes below all its equals and lands at
    // 15.
    ScoreTableRecords ties = Full(900, 0);  // all 900
    ties[14].Score = 100;
    struct Case {
        const char* what;
        ScoreTableRecords table;
        // Wider than the 16 bits a row stores, so a score above 65535 can be passed in, as the
        // last case does with 70000.
        std::uint32_t score;
        std::uint8_t place;
    } cases[] = {
        {"empty table takes any positive score at 1", ScoreTableRecords{}, 1, 1},
        {"a score of 0 never enters", ScoreTableRecords{}, 0, 0},
        {"equal to the 15th does not enter a full table", Full(900, 10), 760, 0},
        {"one more enters at 15", Full(900, 10), 761, 15},
        {"best goes to 1", Full(900, 10), 901, 1},
        {"ties go below the equal ones", ties, 900, 15},
        {"between two rows", Full(900, 10), 885, 3},
        {"a huge score stops at the largest and still places", Full(900, 10), 70000, 1},
    };
    // Place 0 means that the score does not enter; other places count from 1. For 885 the rows 900
    // and 890 are better and 880 is not, which gives place 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScoreTablePosition(c.table, c.score), c.place);
    }
}

TEST_F(ScoreTableTest, InsertionShiftsRowsDownAndDropsTheLast) {
    ScoreTableRecords t = Full(900, 10);
    // The place counts from 1 while the array counts from 0, so place 1 is t[0] and the row that
    // was t[13], with 770, ends up in t[14].
    InsertScoreEntry(t, 1, Row("New", 950));
    EXPECT_EQ(t[0].Name.Str(), "New");
    EXPECT_EQ(t[1].Score, 900);
    EXPECT_EQ(t[14].Score, 770);  // the old 15th (760) is gone

    ScoreTableRecords u = Full(900, 10);
    // At the last place nothing moves: only the fifteenth row is replaced and the fourteenth keeps
    // its 770.
    InsertScoreEntry(u, 15, Row("Last", 761));
    EXPECT_EQ(u[13].Score, 770);
    EXPECT_EQ(u[14].Name.Str(), "Last");
}

TEST_F(ScoreTableTest, ScoresNeverWrap) {
    EXPECT_EQ(ClampScore(65535), 65535);
    EXPECT_EQ(ClampScore(65536), 65535);
    EXPECT_EQ(ClampScore(200000), 65535);
    GameType = 2;
    MissionScore = 65535;
    // The campaign total is 0, so the 65535 expected below can only come from MissionScore.
    Campaign.TotalScore = 0;
    EXPECT_EQ(MakeScoreEntry(2, "x").Score, 65535);
}

TEST_F(ScoreTableTest, AddScoreEntryUsesTheTableOfItsKind) {
    // The mission table is full of high scores, the death-match table is empty: a death match
    // enters its own table whatever the mission table holds.
    WriteScoreTable(2, Full(9000, 1));
    GameType = 1;
    MissionScore = 300;
    MissionResult = 3;
    PlayerNation = 4;
    CurrentScenario.Key = 12;
    CurrentScenario.Name = "Coral Sea";
    EXPECT_EQ(AddScoreEntry(1, "Kenji"), 1);
    const ScoreEntry e = ReadScoreTable(1)[0];
    EXPECT_EQ(e.Name.Str(), "Kenji");
    EXPECT_EQ(e.Nation, 4);
    EXPECT_EQ(e.Key, 12);
    EXPECT_EQ(e.Title.Str(), "Coral Sea");
    EXPECT_EQ(e.GameType, 1);
    EXPECT_EQ(e.Score, 300);
    EXPECT_EQ(e.MajorVictories, 1);
    EXPECT_EQ(e.Victories + e.MinorVictories, 0);
    EXPECT_EQ(ReadScoreTable(2), Full(9000, 1));
}

TEST_F(ScoreTableTest, MedalsPerResultAndCampaignStages) {
    struct Case {
        std::uint8_t result, major, victory, minor;
    } cases[] = {{3, 1, 0, 0}, {2, 0, 1, 0}, {1, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.result));
        GameType = 2;
        MissionResult = c.result;
        const ScoreEntry e = MakeScoreEntry(2, "n");
        EXPECT_EQ(e.MajorVictories, c.major);
        EXPECT_EQ(e.Victories, c.victory);
        EXPECT_EQ(e.MinorVictories, c.minor);
    }
    // For a campaign the key, title and score come from Campaign and not from the current scenario
    // and mission score.
    GameType = 3;
    Campaign.Key = 201;
    Campaign.Name = "Pacific";
    Campaign.TotalScore = 1500;
    // Stages count from 1. These results hold two 3s, two 2s and one 1, giving two major
    // victories, two victories and one minor; the 0 earns no medal.
    const std::uint8_t results[] = {3, 3, 2, 1, 0, 2};
    for (int s = 1; s <= 6; ++s)
        Campaign.Stages[s] = {results[s - 1], 100, 200};
    Campaign.Stages[16] = {3, 100, 200};  // the sixteenth stage's medal is not counted
    const ScoreEntry e = MakeScoreEntry(3, "Camp");
    EXPECT_EQ(e.Key, 201);
    EXPECT_EQ(e.Title.Str(), "Pacific");
    EXPECT_EQ(e.Score, 1500);
    EXPECT_EQ(e.MajorVictories, 2);
    EXPECT_EQ(e.Victories, 2);
    EXPECT_EQ(e.MinorVictories, 1);
}

TEST_F(ScoreTableTest, ClearingWritesFifteenEmptyRows) {
    // The table is filled first, so the zeros expected afterwards must come from the clearing. An
    // empty row is 54 zero bytes.
    WriteScoreTable(3, Full(900, 10));
    ClearScoreTable(3);
    EXPECT_EQ(ReadFile(ScoreTablePath(3)), std::string(810, '\0'));
}

TEST_F(ScoreTableTest, MissionRankByThresholds) {
    // With a maximum of 650 the thresholds are 50 apart and each one reached improves the rank by
    // one from 28. 600 reaches twelve of them and gives 16, 599 reaches eleven and gives 17. A
    // mission never ranks better than 16, however high the score.
    struct Case {
        std::uint32_t score, max;
        std::uint8_t rank;
    } cases[] = {
        {600, 650, 16},
        {599, 650, 17},
        {49, 650, 28},
        {50, 650, 27},
        {0, 650, 28},
        {5000, 650, 16},
        // 13 x 1 / 13 ... thresholds of a max of 6.5 steps: round(6 * 1 / 13) = 0, so 0 passes t(1)
        {0, 6, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " of " << c.max);
        EXPECT_EQ(MissionRankFor(c.score, c.max), c.rank);
    }
}

TEST_F(ScoreTableTest, CampaignRankByThresholdsAndNeverBestForNothing) {
    // S = 2800: t(i) = 100 i; rank 1 at or above t(27) = 2700.
    struct Case {
        std::uint32_t total, sum;
        std::uint8_t rank;
    } cases[] = {
        {2700, 2800, 1},
        {2699, 2800, 2},
        {99, 2800, 28},
        {100, 2800, 27},
        {0, 0, 28},
        {500, 0, 28},
        // half to even: S = 14, t(1) = round(0.5) = 0, t(3) = round(1.5) = 2
        {0, 14, 27},
        {1, 14, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " of " << c.sum);
        EXPECT_EQ(CampaignRankFor(c.total, c.sum), c.rank);
    }
    // The game's campaign with no won stage and no score is the lowest rank.
    GameType = 3;
    EXPECT_EQ(CampaignRank(), 28);
}

TEST_F(ScoreTableTest, RankNamesFromTheNationsFileWithFallback) {
    std::filesystem::remove(root / "BAZE" / "RANK");
    // The first two characters are the rank number, the next six are skipped whatever they hold,
    // and the name is taken from the 23 characters after them without the surrounding spaces. In
    // the first line the name and its padding fill exactly 23, so "rest" is left out. Both kinds
    // of line ending are accepted.
    WriteFile(root / "BAZE" / "RANK" / "2RANK.TXT",
              " 1 RANK Grossadmiral           rest ignored past the field\r\n"
              "16xxxxxx   Stabsoberbootsmann\n"
              "28 RANK A name that is longer than twenty-three\n");
    EXPECT_EQ(RankName(2, 1), "Grossadmiral");
    EXPECT_EQ(RankName(2, 16), "Stabsoberbootsmann");
    EXPECT_EQ(RankName(2, 28), "A name that is longer t");
    // The file exists but has no line for rank 5, so the name is made from the number.
    EXPECT_EQ(RankName(2, 5), "RANK 5");
    EXPECT_EQ(RankName(7, 5), "RANK 5");  // no file for the nation
}

TEST_F(ScoreTableTest, ShippedRankFilesNameEveryRankOfEveryNation) {
    bool someLong = false;
    for (std::uint8_t nation = 1; nation <= 8; ++nation) {
        for (std::uint8_t rank = 1; rank <= 28; ++rank) {
            const std::string name = RankName(nation, rank);
            SCOPED_TRACE(testing::Message() << int(nation) << "/" << int(rank));
            // A name starting with "RANK " is the fallback, which would mean that the shipped file
            // lacks that line.
            EXPECT_NE(name.rfind("RANK ", 0), 0u) << name;
            EXPECT_LE(name.size(), 23u);
            // At least one shipped name must be longer than 15 characters, which shows that rank
            // names are not cut to the length of a player name.
            someLong = someLong || name.size() > 15;
        }
    }
    EXPECT_TRUE(someLong);
}

TEST_F(ScoreTableTest, TypedNamesGoIntoTheCodePageCountedInLetters) {
    // The literals are split because a hexadecimal escape takes in every hex digit that follows:
    // joined to the text, \xBD would swallow the "e" of "eljko".
    EXPECT_EQ(ScoreNameFromUtf8("\xC5\xBD"
                                "eljko"),
              "\x8E"
              "eljko");  // Ž has a place in code page 1250
    EXPECT_EQ(ScoreNameFromUtf8("Jos\xC3\xA9"), "Jos\xE9");
    EXPECT_EQ(ScoreNameFromUtf8("\xE5\x90\x8D"), "?");  // a letter the code page cannot hold
    // Seven bytes but six letters, because the first letter takes two bytes in UTF-8. The
    // three-byte character below counts as one.
    EXPECT_EQ(Utf8LetterCount("\xC5\xBD"
                              "eljko"),
              6u);
    EXPECT_EQ(Utf8LetterCount("\xE5\x90\x8D"), 1u);
    GameType = 2;
    // Seventeen letters are cut to the 15 that the name field holds.
    EXPECT_EQ(MakeScoreEntry(2, "ABCDEFGHIJKLMNOPQ").Name.Str(), "ABCDEFGHIJKLMNO");
}

TEST_F(ScoreTableTest, UnwritableTableKeepsTheOldOneAndSaysSo) {
    WriteScoreTable(2, Full(900, 10));
    // A folder where the temporary file would go makes the write fail before anything is replaced.
    std::filesystem::create_directories(ScoreTablePath(2).string() + ".new");
    // The table that fails to be written is empty, so any damage to the old rows would show in the
    // comparison that follows.
    EXPECT_THROW(WriteScoreTable(2, ScoreTableRecords{}), std::runtime_error);
    EXPECT_EQ(ReadScoreTable(2), Full(900, 10));
}

}  // namespace
