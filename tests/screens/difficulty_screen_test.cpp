// The difficulty and nation-text screen: the level layout file and what each of its lines draws, the
// level kept while the focus comes and goes, the rank insignia cut from their strip, and the nation
// texts.
#include "screens/difficulty_screen.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "screens/screen_routines.h"
#include "screens_fixture.h"
#include "state/text_reader.h"
#include "state/unit_types.h"

namespace {

using namespace screens;

class DifficultyScreenTest : public before_test::ScreensTest {
  protected:
    // Needs CreateScreens to have run, since the result of the cast is used without a check.
    DifficultyScreen& Texts() { return *dynamic_cast<DifficultyScreen*>(DifficultyScreenForm); }
};

// Turns single layout items into drawing steps without a canvas, so places and picture numbers can
// be compared directly. A refused item gives no steps and an error text.
TEST(LevelLayout, EachLineDrawsItsPictureInsigniaOrFrame) {
    InitUnitTypes();
    // Unit pictures are numbered in groups of eight, and most types here use the one at offset 6;
    // type 107 uses 5 and type 109 uses 7.
    const int ship = UnitTypes[40].PictureGroup;
    const int cruiser = UnitTypes[50].PictureGroup;
    struct Case {
        // With a first value of 1 to 3 the item is a unit in that panel: panels start at x 42, 294
        // and 546, columns are 28 apart and rows 42 apart from y 88. So 2, 3, 2 lands at 294 + 56
        // and 88 + 42 = 130. With 10, 20 or 30 the middle values are pixel offsets from the
        // panel's x and from y 14, so 30, 2, 1 lands at 548, 15. Type 50 takes two pictures, one
        // below the other.
        LevelItem item;
        std::vector<LevelDrawOp> ops;
        bool refused;
    } cases[] = {
        {{1, 1, 1, 40}, {{LevelDrawKind::UnitPicture, 42, 88, ship * 8 + 6}}, false},
        {{2, 3, 2, 40}, {{LevelDrawKind::UnitPicture, 294 + 56, 130, ship * 8 + 6}}, false},
        {{1, 1, 3, 50},
         {{LevelDrawKind::UnitPicture, 42, 172, cruiser * 8 + 6},
          {LevelDrawKind::UnitPicture, 42, 214, cruiser * 8 + 14}},
         false},
        {{3, 1, 1, 107}, {{LevelDrawKind::UnitPicture, 546, 88, UnitTypes[107].PictureGroup * 8 + 5}}, false},
        {{3, 1, 1, 109}, {{LevelDrawKind::UnitPicture, 546, 88, UnitTypes[109].PictureGroup * 8 + 7}}, false},
        {{10, 5, 7, 10}, {{LevelDrawKind::Frame, 47, 21, 0}}, false},
        {{20, 0, 0, 3}, {{LevelDrawKind::Insignia, 294, 14, 3}}, false},
        {{30, 2, 1, 7}, {{LevelDrawKind::Insignia, 548, 15, 7}}, false},
        {{1, 1, 1, 11}, {}, true},   // no unit type 11
        {{2, 1, 1, 200}, {}, true},  // nor any past the type table
        {{20, 0, 0, 8}, {}, true},   // only eight insignia
        {{5, 1, 1, 40}, {}, true},   // no fifth panel
        {{40, 1, 1, 3}, {}, true},   // nor a fourth
        {{0, 1, 1, 40}, {}, true},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(LevelItemOps(c.item, error), c.ops) << int(c.item.P) << " " << int(c.item.C);
        EXPECT_EQ(!error.empty(), c.refused) << int(c.item.P) << " " << int(c.item.C);
    }
}

TEST(LevelLayout, TheFileIsReadToItsEndAndBadTextIsReported) {
    EXPECT_TRUE(ParseLevelLayout("", "empty").empty());
    EXPECT_TRUE(ParseLevelLayout("  \r\n\r\n", "blank").empty());
    // A last line that ends early is still an item, with its missing fourth number read as 0.
    EXPECT_EQ(ParseLevelLayout("1 2 3 40\r\n10 5 7", "short"),
              (std::vector<LevelItem>{{1, 2, 3, 40}, {10, 5, 7, 0}}));
    // A number past a byte is the file's error, not another picture: 296 would draw type 40.
    for (const char* wide : {"300 1 1 40\n", "1 1 1 296\n", "1 -1 1 40\n"}) {
        try {
            ParseLevelLayout(wide, "LEVEL.TXT");
            // Records the failure and goes on, so the remaining texts are still tried.
            ADD_FAILURE() << "no error for " << wide;
        } catch (const TextFormatError& e) {
            EXPECT_NE(std::string(e.what()).find("LEVEL.TXT, line 1: the number"), std::string::npos)
                << e.what();
        }
    }
    try {
        ParseLevelLayout("1 1 1 40\n2 x 1 40\n", "LEVEL.TXT");
        FAIL() << "no error for a word in the numbers";
    } catch (const TextFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("LEVEL.TXT"), std::string::npos);
        // The error must name the line of the bad word, here the second, and not just the file.
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos);
    }
    // The shipped layout is whole: every line draws something.
    InitUnitTypes();
    const std::vector<LevelItem> shipped = ReadLevelLayout(std::string(GAME_DIR) + "/BAZE/LEVEL.TXT");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(shipped.empty());
    for (const LevelItem& item : shipped) {
        std::string error;
        EXPECT_FALSE(LevelItemOps(item, error).empty()) << error;
    }
}

TEST_F(DifficultyScreenTest, TheLevelIsResetOnShowingAndKeptWhenTheFocusComesBack) {
    CreateScreens();
    MainMenuForm->Show();
    // Starts away from the default, so that the reset to 2 on showing can be seen.
    Difficulty = 1;
    // Tag 0 opens the screen for choosing the level; the nation texts use Tag 1.
    DifficultyScreenForm->Tag = 0;
    DifficultyScreenForm->Show();
    EXPECT_EQ(Difficulty, 2);
    EXPECT_EQ(Texts().SBtCAP.Font.Color, platform::clRed);
    ClickControl(Texts().SBtADM);
    platform::App().ProcessMessages();
    EXPECT_EQ(Difficulty, 3);
    EXPECT_EQ(Texts().SBtADM.Font.Color, platform::clRed);
    EXPECT_EQ(Texts().SBtCAP.Font.Color, platform::clNavy);
    // The focus goes to another screen of the game and comes back.
    SideSelectionForm->Show();
    // This Show is a return of the focus, not a new opening, so the chosen level 3 must survive
    // where the first Show reset it.
    DifficultyScreenForm->Show();
    EXPECT_EQ(Difficulty, 3);
    EXPECT_EQ(Texts().SBtADM.Font.Color, platform::clRed);
    // Painting builds the insignia once; OK frees them.
    platform::App().ComposeNow();
    EXPECT_TRUE(Texts().InsigniaLoaded());
    ASSERT_EQ(Texts().RankInsigniaImages.Count(), 8);
    // OK releases the images, so the count was checked before this call.
    Texts().Button1Click();
    EXPECT_FALSE(Texts().InsigniaLoaded());
    EXPECT_EQ(Texts().RankInsigniaImages.Count(), 0);
}

TEST_F(DifficultyScreenTest, InsigniaAreTheStripsBandsAtTheirPitch) {
    CreateScreens();
    // Loads the images directly, without waiting for a paint to do it.
    Texts().LoadRankInsignia();
    platform::Bitmap strip;
    strip.LoadFromFile(std::string(GAME_DIR) + "/BMP/MR_CIN.BMP");
    for (int i = 0; i < 8; ++i) {
        platform::Bitmap pic;
        Texts().RankInsigniaImages.GetBitmap(i, pic);
        // Three points on a diagonal of the picture are compared with the strip, where picture i
        // starts at row 16 * i, so the last one starts at row 112. A wrong pitch would shift the
        // later pictures further and further.
        for (auto [x, y] : {std::pair{0, 0}, {25, 7}, {50, 14}})
            EXPECT_EQ(pic.Pixel(x, y), strip.Pixel(x, 16 * i + y)) << i << " " << x << "," << y;
    }
}

// Shows the screen anew for each nation at two font scales. Nation 2 has the smaller size of 10,
// and the unknown nations 0 and 5 get no text but still the size of 12.
TEST_F(DifficultyScreenTest, NationTextsInTheirSizesAndNoneForOtherNations) {
    CreateScreens();
    DifficultyScreenForm->Tag = 1;
    struct Case {
        std::uint8_t nation;
        int size;
        bool text;
    } cases[] = {{1, 12, true}, {2, 10, true}, {3, 12, true}, {4, 12, true}, {5, 12, false}, {0, 12, false}};
    for (double scale : {1.0, 0.8}) {
        // Set before Show, which works out the memo's font size from it.
        FontScale = scale;
        for (const Case& c : cases) {
            PlayerNation = c.nation;
            DifficultyScreenForm->Show();
            EXPECT_EQ(Texts().Memo.Font.Size, ScaledFontSize(c.size)) << int(c.nation) << " at " << scale;
            EXPECT_EQ(Texts().Memo.Lines.Count() > 0, c.text) << int(c.nation);
            EXPECT_FALSE(Texts().SBtCAP.Visible);
            // Hidden again so that the next case gets a showing of its own with the new nation.
            DifficultyScreenForm->Hide();
        }
    }
    // Relies on FontScale still being 0.8 from the last pass of the loop above.
    EXPECT_EQ(ScaledFontSize(12), 10);  // 9.6 at 0.8
    EXPECT_EQ(NationTextFile(2), "BAZE/TXT/ger.TXT");
    EXPECT_EQ(NationTextFile(9), "");
}

}  // namespace
