/*
 * Checks how DataPath turns a written name into a file on disk, and how TextReader takes numbers
 * and characters from a text. The path tests build a folder tree and compare the answer with the
 * spelling found there. The reader tests depend on the order of their calls, since each read
 * starts where the last one stopped.
 */
#include "state/paths.h"
#include "state/text_reader.h"
#include "test_support.h"

TEST_F(StateTest, DataPathsTakeBothSeparatorsAndAnyCase) {
    const std::filesystem::path root = MakeRoot();
    WriteText(root / "BAZE" / "ZEM" / "f1_ost.txt", "1");
    WriteText(root / "BAZE" / "TAKT.TXT", "1");
    const struct {
        const char* written;
        std::filesystem::path found;
    } cases[] = {
        {"BAZE\\ZEM\\F1_OST.TXT", root / "BAZE" / "ZEM" / "f1_ost.txt"},
        {"/BAZE/ZEM/F1_OST.TXT", root / "BAZE" / "ZEM" / "f1_ost.txt"},
        {"\\baze/Zem\\f1_OST.txt", root / "BAZE" / "ZEM" / "f1_ost.txt"},
        {"\\BAZE\\TAKT.TXT", root / "BAZE" / "TAKT.TXT"},
        {"/BAZE/NONE.TXT", root / "BAZE" / "NONE.TXT"},            // not there: the name as written
        {"/baze/zem/NEW.SAV", root / "BAZE" / "ZEM" / "NEW.SAV"},  // in the folders that are there
        {"/NOPE/ZEM/X.TXT", root / "NOPE" / "ZEM" / "X.TXT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataPath(c.written), c.found) << c.written;
}

// Two names on disk that differ only in case: the exact one wins, else the first in byte order, the
// same answer the platform layer gives for its pictures and sounds.
TEST_F(StateTest, DataPathsChooseAmongNamesThatDifferOnlyInCaseByByteOrder) {
    const std::filesystem::path root = MakeRoot();
    for (const char* name : {"Take.txt", "TAKE.TXT", "take.Txt"})
        WriteText(root / "BAZE" / name, name);
    WriteText(root / "baze" / "TAKE.TXT", "another folder");
    // The choice is made part by part. Capitals come before small letters in byte order, so
    // Baze/take.TXT, which matches nothing exactly, goes to folder BAZE and there to TAKE.TXT;
    // baze/take.txt finds its folder exactly and stays in it.
    const struct {
        const char* written;
        std::filesystem::path found;
    } cases[] = {
        {"BAZE/take.txt", root / "BAZE" / "TAKE.TXT"},
        {"BAZE/Take.txt", root / "BAZE" / "Take.txt"},
        {"Baze/take.TXT", root / "BAZE" / "TAKE.TXT"},
        {"baze/take.txt", root / "baze" / "TAKE.TXT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataPath(c.written), c.found) << c.written;
}

TEST_F(StateTest, DataPathsKeepALongRootWhole) {
    // Far longer than any cut a short string would make.
    std::filesystem::path root = MakeRoot();
    // Four names of 30 characters with their separators add 124 to the root.
    for (int i = 0; i < 4; ++i)
        root /= "a_folder_name_of_some_length_" + std::to_string(i);
    WriteText(root / "BAZE" / "SCEN" / "SCENARIO.FLS", "");
    RootPath = root.string();
    ASSERT_GT(RootPath.size(), 65u);
    EXPECT_EQ(ScenarioFilePath(), root / "BAZE" / "SCEN" / "SCENARIO.FLS");
    EXPECT_TRUE(std::filesystem::exists(ScenarioFilePath()));
}

TEST(TextReader, ReadsNumbersAcrossBlanksAndLineEnds) {
    TextReader r(" 12\t-3\r\n+7 trailing text\r\n\r\n  300\n", "T.TXT");
    EXPECT_EQ(r.ReadInt(), 12);
    EXPECT_EQ(r.ReadInt(), -3);
    EXPECT_EQ(r.ReadInt(), 7);
    // ReadInt stops right behind the 7, so the blank before the next word is the first character
    // read here.
    EXPECT_EQ(r.ReadChars(4), " tra");
    r.SkipLine();
    EXPECT_EQ(r.ReadInt(), 300);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.ReadInt(), 0) << "past the end: 0, no error";
    EXPECT_EQ(r.ReadInt(), 0);
}

TEST(TextReader, ReadCharsStopsAtTheLineEnd) {
    TextReader r("ab\r\ncd\n", "N.TXT");
    EXPECT_EQ(r.ReadChars(16), "ab");
    r.SkipLine();
    EXPECT_EQ(r.ReadChars(1), "c");
    EXPECT_EQ(r.Line(), 2);
}

TEST(TextReader, TextThatIsNotANumberNamesTheFileAndLine) {
    const char* bad[] = {"1\n2\nabc", "1\n2\n-", "1\n2\n4x", "1\n2\n99999999999"};
    for (const char* text : bad) {
        TextReader r(text, "X.TXT");
        r.ReadInt();
        r.ReadInt();
        try {
            r.ReadInt();
            ADD_FAILURE() << "no error for " << text;
        } catch (const TextFormatError& e) {
            EXPECT_NE(std::string(e.what()).find("X.TXT, line 3"), std::string::npos) << e.what();
        }
    }
}
