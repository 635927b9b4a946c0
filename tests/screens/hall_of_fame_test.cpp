#include "screens/hall_of_fame.h"

#include <gtest/gtest.h>

#include "after_support.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Font.h"
#include "screens/score_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/scenario.h"

namespace {

using namespace screens;
using after_test::Make;
using after_test::StandIn;
using platform::App;

// Medals start at x = 284 and step by 24, so the fourteenth ends at 284 + 13 * 24 + 22 = 618, just
// inside 620. The first argument picks the set: 1 gives pictures 0 to 2, while 2 and 4 give 3 to
// 5. The "+2" entry takes the fourteenth place and has Index -1.
TEST(HallOfFameMedals, MedalsInOrderAndARowTooLongForItsRoom) {
    const auto three = EntryMedals(1, 1, 1, 1);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].Index, 0);
    EXPECT_EQ(three[1].Index, 1);
    EXPECT_EQ(three[2].Index, 2);
    EXPECT_EQ(three[0].Left, 284);
    EXPECT_EQ(three[2].Left, 332);
    const auto reich = EntryMedals(2, 0, 1, 1);
    EXPECT_EQ(reich[0].Index, 4);
    EXPECT_EQ(reich[1].Index, 5);
    // Fourteen fit before the score column; fifteen show thirteen and "+2".
    const auto fourteen = EntryMedals(3, 14, 0, 0);
    ASSERT_EQ(fourteen.size(), 14u);
    EXPECT_LE(fourteen.back().Left + 22, 620);
    const auto fifteen = EntryMedals(4, 5, 5, 5);
    ASSERT_EQ(fifteen.size(), 14u);
    EXPECT_EQ(fifteen.back().Index, -1);
    EXPECT_EQ(fifteen.back().More, 2);
    EXPECT_EQ(fifteen[12].Index, 5);  // the thirteenth is a minor victory of the second set
}

class HallOfFameTest : public after_test::AfterScreenTest {
  protected:
    void SetUp() override {
        AfterScreenTest::SetUp();
        hall = &Make<HallOfFame>(HallOfFameForm);
        after_test::Windowed(*hall);
        mail = &Make<StandIn>(ScoreMailForm);
    }
    static ScoreTableRecords Table() {
        ScoreTableRecords t{};
        const char* names[] = {"Marko", "Hans", "Elizabeth", "Kenji", "Luigi"};
        const std::uint8_t nations[] = {1, 2, 3, 4, 8};
        for (int i = 0; i < 5; ++i) {
            ScoreEntry& e = t[static_cast<std::size_t>(i)];
            e.Name = names[i];
            e.Nation = nations[i];
            e.GameType = 3;
            e.Title = "Campaign " + std::to_string(i + 1);
            e.Score = static_cast<std::uint16_t>(3000 - 400 * i);
            e.MajorVictories = static_cast<std::uint8_t>(5 - i);
            e.Victories = static_cast<std::uint8_t>(i);
            e.MinorVictories = i == 0 ? 10 : 1;
            e.Rank = static_cast<std::uint8_t>(1 + 5 * i);
        }
        return t;
    }
    const platform::Bitmap& Drawn() {
        Screen();
        return hall->Surface();
    }
    HallOfFame* hall = nullptr;
    StandIn* mail = nullptr;
};

TEST_F(HallOfFameTest, TableRowsShowFlagsMedalsAndBars) {
    WriteScoreTable(3, Table());
    ScoreTableKind = 3;
    PlayerNation = 2;
    hall->Show();
    const auto& s = Drawn();
    EXPECT_EQ(hall->lbIME.Caption, "CAMPAIGN");
    EXPECT_EQ(hall->BackgroundNation, 2);
    // Row 0 holds the headings and entries start at row 1, so the fifteenth is at 63 + 34 * 15 =
    // 573.
    auto y = [](int k) { return 63 + 34 * k; };
    // Silver bars of the empty rows and behind the headings.
    EXPECT_EQ(s.Pixel(700, y(0) + 10), platform::clSilver);
    EXPECT_EQ(s.Pixel(400, y(15) + 18), platform::clSilver);
    // Row 2 (Hans, nation 2): the flag stretched into (120, y + 2)-(146, y + 19).
    platform::Bitmap flag(52, 33);
    // Flag pictures count from 0, so nation 2 has picture 1. Shrinking it with the same
    // StretchDraw call gives the exact colour to expect.
    FlagImages.Draw(flag.GetCanvas(), 0, 0, 1);
    platform::Bitmap small(26, 17);
    small.GetCanvas().StretchDraw({0, 0, 26, 17}, flag);
    EXPECT_EQ(s.Pixel(120 + 13, y(2) + 2 + 8), small.Pixel(13, 8));
    // Row 1 has 15 medals: 13 drawn and a "+2"; the score column stays clear of medals.
    platform::Bitmap white(70, 100, platform::clWhite);
    hall->MedalImages.Draw(white.GetCanvas(), 0, 0, 0);
    platform::Bitmap medal(22, 31);
    medal.GetCanvas().StretchDraw({0, 0, 22, 31}, white);
    EXPECT_EQ(s.Pixel(284 + 11, y(1) - 2 + 15), medal.Pixel(11, 15));
    // The thirteenth place starts at 284 + 288 = 572. It holds a minor victory, so only a corner
    // pixel is compared with the major medal's.
    EXPECT_EQ(s.Pixel(284 + 12 * 24 + 1, y(1) - 2 + 1), medal.Pixel(1, 1));
    SaveReview("hall_of_fame_campaign");
}

// A name of fifteen wide letters, as the name entry allows, and a title of twenty-five stop at their
// columns' ends: the name before the flag, the title before the first medal.
TEST_F(HallOfFameTest, NamesAndTitlesStayInTheirColumns) {
    ScoreTableRecords t{};
    t[0].Name = std::string(15, 'W');
    t[0].Title = std::string(25, 'W');
    t[0].GameType = 2;
    t[0].Score = 100;
    t[0].Rank = 20;  // nation 0: no flag drawn over the end of the name
    WriteScoreTable(2, t);
    ScoreTableKind = 2;
    hall->Show();
    const auto& s = Drawn();
    // Ink: whatever is not the row's silver bar.
    auto ink = [&](int left, int right) {
        int n = 0;
        for (int y = 63 + 34 + 3; y < 63 + 34 + 20; ++y)
            for (int x = left; x < right; ++x)
                n += s.Pixel(x, y) != platform::clSilver;
        return n;
    };
    EXPECT_GT(ink(17, NameColumnEnd), 20);
    EXPECT_EQ(ink(NameColumnEnd, 150), 0) << "the name stops before the flag's place";
    EXPECT_GT(ink(150, TitleColumnEnd), 20);
    EXPECT_EQ(ink(TitleColumnEnd, 625), 0) << "the title stops before the medals";
    SaveReview("hall_of_fame_wide_names");
}

// The title of every scenario and campaign the game ships ends before the first medal, the long ones in a
// smaller letter.
TEST_F(HallOfFameTest, EveryScenarioTitleEndsBeforeTheMedals) {
    const auto records = ReadScenarioFile(ScenarioFilePath());
    ASSERT_GT(records.size(), 50u);
    int smaller = 0;
    for (const ScenarioRecord& r : records) {
        const std::string title = r.Name.Str();
        const platform::Font f = TitleFont(title);
        EXPECT_LE(150 + platform::MeasureTextWidth(f, title), TitleColumnEnd - 2) << title;
        smaller += f.Size < 10;
    }
    EXPECT_GT(smaller, 0);
    EXPECT_EQ(TitleFont("WOLF PACK").Size, 10);
}

// Every rank title of every nation, as the game ships them, is written whole in the rank column
// (the longer ones in the smaller font), so none is cut at the table's edge.
TEST_F(HallOfFameTest, EveryRankTitleFitsTheRankColumn) {
    for (std::uint8_t nation = 1; nation <= 8; ++nation) {
        for (std::uint8_t rank = 1; rank <= 28; ++rank) {
            const std::string name = RankName(nation, rank);
            EXPECT_LE(platform::MeasureTextWidth(RankFont(name), name), RankColumnEnd - RankColumnLeft)
                << "nation " << int(nation) << ", rank " << int(rank) << ": " << name;
        }
    }
    // The longest title drawn in a row ends inside the bar.
    ScoreTableRecords t{};
    t[0].Name = "Hans";
    t[0].Nation = 3;
    t[0].GameType = 3;
    t[0].Score = 100;
    t[0].Rank = 11;
    WriteScoreTable(3, t);
    ScoreTableKind = 3;
    hall->Show();
    const auto& s = Drawn();
    const int top = 63 + 34 + 3;
    int ink = 0;
    for (int y = top; y < top + 17; ++y)
        for (int x = RankColumnEnd - 6; x < RankColumnEnd; ++x)
            ink += s.Pixel(x, y) != platform::clSilver;
    EXPECT_EQ(ink, 0) << RankName(3, 11) << " reaches the end of its bar";
}

// Names are stored in the game's code page and converted only where they are drawn: letters of the
// code page show as themselves, a byte the code page lacks as the replacement mark, and neither stops
// the table.
TEST_F(HallOfFameTest, CodePageNamesAreDrawnAsTheirLetters) {
    EXPECT_EQ(platform::Cp1250ToUtf8("\xC8\xED\x9E"
                                     "ek"),
              "\xC4\x8C\xC3\xAD\xC5\xBE"
              "ek");
    EXPECT_EQ(platform::Cp1250ToUtf8("A\x98"
                                     "B"),
              "A\xEF\xBF\xBD"
              "B");
    ScoreTableRecords t{};
    const char* names[] = {
        "\xC8\xED\x9E"
        "ek",
        "Cizek",
        "A\x98"
        "B"};
    for (int i = 0; i < 3; ++i) {
        ScoreEntry& e = t[static_cast<std::size_t>(i)];
        e.Name = names[i];
        e.GameType = 1;
        e.Score = static_cast<std::uint16_t>(300 - i);
        e.Nation = 1;
        e.Rank = 20;
    }
    WriteScoreTable(1, t);
    EXPECT_EQ(ReadScoreTable(1)[0].Name.Str(), names[0]) << "read back byte for byte";
    ScoreTableKind = 1;
    hall->Show();
    const platform::Bitmap s = Drawn();
    EXPECT_TRUE(App().DialogLog.empty());
    auto row = [&](int k) {
        std::vector<platform::Colour> pixels;
        for (int y = 63 + 34 * k + 3; y < 63 + 34 * k + 20; ++y)
            for (int x = 17; x < NameColumnEnd; ++x)
                pixels.push_back(s.Pixel(x, y));
        return pixels;
    };
    EXPECT_NE(row(1), row(2)) << "the accents are drawn";
    const std::vector<platform::Colour> unknown = row(3);
    EXPECT_NE(std::count(unknown.begin(), unknown.end(), platform::clNavy), 0) << "the byte stops nothing";
    SaveReview("hall_of_fame_code_page");
}

TEST_F(HallOfFameTest, TableButtonsSwitchTheKindAndRepaint) {
    hall->Show();
    Screen();
    struct Case {
        int x, y;
        std::uint8_t kind;
        const char* title;
    } cases[] = {{589 + 40, 32 + 10, 2, "MISSION"},
                 {697 + 40, 32 + 10, 3, "CAMPAIGN"},
                 {478 + 40, 32 + 10, 1, "DEATH MATCH"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ClickAt(*hall, c.x, c.y);
        EXPECT_EQ(ScoreTableKind, c.kind);
        EXPECT_EQ(hall->lbIME.Caption, c.title);
    }
    ClickAt(*hall, 477 + 100, 6 + 10);
    EXPECT_EQ(mail->Shown, 1);
    ClickAt(*hall, 696 + 40, 7 + 9);
    EXPECT_FALSE(hall->Visible);
}

TEST_F(HallOfFameTest, ClearingAsksFirstAndWritesEmptyRows) {
    WriteScoreTable(2, Table());
    ScoreTableKind = 2;
    hall->Show();
    Screen();
    // Queued clicks use screen coordinates, so the form's origin is added to each position.
    const platform::Point o = hall->ClientOrigin();
    // No: the table stays.
    Queue().Click(o.X + 152 + 50, o.Y + 8 + 8);
    // The answer is queued before ProcessMessages because the click opens a question that waits
    // for it.
    AnswerNo();
    App().ProcessMessages();
    EXPECT_EQ(App().DialogLog,
              std::vector<std::string>{"Are you sure you want to delete Mission Score Table?"});
    EXPECT_EQ(ReadScoreTable(2), Table());
    // Yes: fifteen empty rows.
    Queue().Click(o.X + 152 + 50, o.Y + 8 + 8);
    Queue().KeyDown(platform::keys::Return);
    App().ProcessMessages();
    // Clearing writes a full-size file of zeros, 15 rows of 54 bytes, rather than deleting it.
    EXPECT_EQ(after_test::ReadFile(ScoreTablePath(2)), std::string(810, '\0'));
}

TEST_F(HallOfFameTest, WithoutAGameTheBackgroundIsARandomNationAndTheGameDrawsNothing) {
    PlayerNation = 0;
    SetRandomSeed(1234);
    // This is the first number after seed 1234. Seeding again and drawing it after the form was
    // shown proves that the random background took nothing from the game's sequence.
    const int expected = Random(100000);
    SetRandomSeed(1234);
    hall->Show();
    Screen();
    EXPECT_GE(hall->BackgroundNation, 1);
    EXPECT_LE(hall->BackgroundNation, 4);
    EXPECT_EQ(PlayerNation, 0);
    EXPECT_EQ(Random(100000), expected) << "the game's generator is left alone";
}

TEST_F(HallOfFameTest, MissingTablesAndPicturesPaintAnEmptyTable) {
    // remove() fails on a filled folder, so BMP has to be a link or empty here.
    std::filesystem::remove(root / "BMP");
    ScoreTableKind = 1;
    hall->Show();
    EXPECT_NO_THROW(Screen());
    EXPECT_TRUE(App().DialogLog.empty());
    EXPECT_FALSE(std::filesystem::exists(ScoreTablePath(1)));
}

TEST_F(HallOfFameTest, MedalListIsMadeOncePerVisit) {
    hall->Show();
    Screen();
    EXPECT_EQ(hall->MedalImages.Count(), 6);
    // Coming back from the score mail runs the activation again; the list stays as it is.
    ClickAt(*hall, 477 + 100, 6 + 10);
    // The six pictures are two sets of three; a second load that appended would give twelve.
    EXPECT_EQ(hall->MedalImages.Count(), 6);
}

}  // namespace
