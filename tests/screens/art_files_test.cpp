// The generated game files: every picture and sound the game names exists, and every sheet and
// picture has the size that its layout or its screen needs.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "screens/map/sheet_layout.h"
#include "screens/nation_pictures.h"
#include "screens/tutorial_texts.h"
#include "sheet_test_support.h"

namespace {

namespace sh = screens::sheets;
using sheet_test::GamePath;

// Pixel size of a picture. {0, 0} is what PictureSize gives for a name it cannot find, so a
// missing file reaches the tests as a size and not as a loading error.
struct Size {
    int width, height;
};

// Gets the size by decoding the whole picture, so a file that exists but holds a picture of other
// dimensions is noticed too. The name is relative to the game folder and goes through the same
// GamePath and FindFile lookup as the existence checks.
Size PictureSize(const std::string& relative) {
    const auto found = platform::FindFile(GamePath(relative));
    // The 0 x 0 result fails the exact checks of the sheet test by itself. The screen test has to
    // ask for a width above 0, because an empty picture would fit inside any area that only sets a
    // limit.
    if (!found) return {0, 0};
    // The name needs at least four characters: with fewer, the unsigned subtraction wraps round
    // and substr throws. For "BMP/MENI/tirp.jpg", 17 characters long, the tail starts at 13 and is
    // ".jpg".
    const std::string ext = relative.substr(relative.size() - 4);
    // The choice rests on the name asked for, not on the file found, and knows just these two
    // spellings. A name ending in ".Jpg" would go to the bitmap loader below.
    if (ext == ".JPG" || ext == ".jpg") {
        platform::JpegImage j;
        // Loads the path FindFile returned, since the letter case on disk may differ from that of
        // the name asked for and a case-sensitive file system would not open the latter.
        j.LoadFromFile(*found);
        return {j.Width(), j.Height()};
    }
    platform::Bitmap b;
    b.LoadFromFile(*found);
    return {b.Width(), b.Height()};
}

// Looks names up without opening the files; sizes are the business of the tests below. Spellings
// that differ only in case, such as PORAZ.jpg and PORAZ.JPG, are separate entries, so the lookup
// has to succeed for both.
TEST(ArtFiles, EveryFileTheGameNamesExists) {
    // As the screens write them; a name is found whatever its letter case.
    const char* named[] = {
        "BMP/0.BMP",
        "BMP/BRUSH2.BMP",
        "BMP/bmPOM1.BMP",
        "BMP/MR_POZ.BMP",
        "BMP/MR_SIM.BMP",
        "BMP/MR_COSAK.BMP",
        "BMP/MR_ZEM.BMP",
        "BMP/MR_ZEM_SCRUB.BMP",
        "BMP/MR_ZEM_JUNGLE.BMP",
        "BMP/MR_ZEM_SNOW.BMP",
        "BMP/ZASTAVE.BMP",
        "BMP/MR_OZN.BMP",
        "BMP/MR_OZN2.BMP",
        "BMP/MR_OZNpc.BMP",
        "BMP/MR_OBJ.BMP",
        "BMP/MR_OBJ2.BMP",
        "BMP/MR_OBJ3.BMP",
        "BMP/MR_OBJpc.BMP",
        "BMP/MR_OBJ2pc.BMP",
        "BMP/MR_OBJ3pc.BMP",
        "BMP/MR_new.BMP",
        "BMP/MR_newPC.BMP",
        "BMP/MR_SARA.BMP",
        "BMP/VELIKA.BMP",
        "BMP/MR_BUM.BMP",
        "BMP/MR_MZAS.BMP",
        "BMP/MR_STETA.BMP",
        "BMP/ssMR_TECH.BMP",
        "BMP/MR_TEX.BMP",
        "BMP/MR_MED.BMP",
        "BMP/MR_CIN.BMP",
        "BMP/MENI/HQ.BMP",
        "BMP/MENI/SUBMIT.BMP",
        "BMP/MENI/ABOUT.JPG",
        "BMP/MENI/UVOD1024.BMP",
        "BMP/MENI/uvod1024.bmp",
        "BMP/MENI/GOTOVjapan.JPG",
        "BMP/MENI/GOTOVaus.jpg",
        "BMP/MENI/GOTOVschar.jpg",
        "BMP/MENI/GOTOVUSA.JPG",
        "BMP/MENI/GOTOVcan.jpg",
        "BMP/MENI/POBusa.jpg",
        "BMP/MENI/POBnem.jpg",
        "BMP/MENI/POBeng.jpg",
        "BMP/MENI/POBjap.jpg",
        "BMP/MENI/victory.jpg",
        "BMP/MENI/PORAZ.jpg",
        "BMP/MENI/PORAZ.JPG",
        "BMP/MENI/GOTOVSCHAR.JPG",
        "BMP/MENI/GOTOVENG.JPG",
        "BMP/MENI/GOTOVJAPAN.JPG",
        "BMP/MENI/GOTOVCAN.JPG",
        "BMP/MENI/GOTOVaus.JPG",
        "BMP/MENI/GOTOVitaly.JPG",
        "BMP/MENI/GOTOVnos.jpg",
        "BMP/MENI/LOSSES.JPG",
        "BMP/MENI/ZNAK.BMP",
        "BMP/MENI/LOGO.BMP",
        "BMP/MENI/AVIO.JPG",
        "BMP/MENI/LUKAPC.JPG",
        "BMP/MENI/LUKA.JPG",
        "BMP/MENI/PORUKA.JPG",
        "BMP/MENI/maska.BMP",
        "BMP/MENI/maska2.BMP",
        "BMP/MENI/backmain1024.BMP",
        "BMP/MENI/label1024.BMP",
        "BMP/MENI/ssTECH.JPG",
        "BMP/MENI/sareni1024.JPG",
        "BMP/MENI/LEVEL.JPG",
        "BMP/MENI/tirp.JPG",
        "BMP/MENI/tirp.jpg",
        "BMP/MENI/KRATKITIRP.jpg",
        "BMP/MENI/ram1024.jpg",
        "BMP/1/CADET.JPG",
        "BMP/1/CAPTAIN.JPG",
        "BMP/1/ADMIRAL.JPG",
        "EFF/SIR10.WAV",
        "EFF/SIR_SON.WAV",
        "EFF/SIR20.WAV",
        "EFF/SIR30.WAV",
        "EFF/SIR_AV.WAV",
        "EFF/BUM_FRCO.WAV",
        "EFF/BUM_SUB.WAV",
        "EFF/BUM_DE.WAV",
        "EFF/BUM_CR.WAV",
        "EFF/BUM_BB.WAV",
        "EFF/BUM_AV.WAV",
        "EFF/BUM_ART.WAV",
        "EFF/POTOP.WAV",
        "EFF/1CLICK.wav",
    };
    // EXPECT and not ASSERT, here and in the loops below, so that one run reports every missing
    // file with its name.
    for (const char* f : named)
        EXPECT_TRUE(platform::FindFile(GamePath(f))) << f;
    // The pictures of their own of the forces screen, the hall of fame, an aborted mission's end, a
    // won mission's end after the hall of fame and the tutorial's pages.
    for (const std::uint8_t nation : screens::NationsWithPictures)
        for (const auto screen :
             {screens::NationPictureScreen::Forces, screens::NationPictureScreen::HallOfFame,
              screens::NationPictureScreen::Aborted})
            EXPECT_TRUE(platform::FindFile(GamePath(screens::NationPicture(screen, nation))))
                << screens::NationPicture(screen, nation);
    // Goes through nations 1 to 8 and not NationsWithPictures, so the function must give the name
    // of an existing file for a nation outside that list as well.
    for (std::uint8_t nation = 1; nation <= 8; ++nation)
        EXPECT_TRUE(platform::FindFile(GamePath(screens::VictoryAfterHallOfFamePicture(nation))))
            << screens::VictoryAfterHallOfFamePicture(nation);
    // Pages count from 0, so the last one asked for is TutorialPages - 1, and the number shown on
    // failure is that index.
    for (int page = 0; page < screens::TutorialPages; ++page)
        EXPECT_TRUE(platform::FindFile(GamePath(screens::TutorialPicture(page)))) << page;

    // The scenario pictures, by the names the scenario keys give (u105 and U105 are one file).
    const char* scenario[] = {
        "b101", "E101", "E102", "E103", "E104", "E105", "E106", "E107", "E108", "E109", "E112", "G101",
        "G102", "G103", "G104", "G105", "G106", "G107", "G108", "G109", "G110", "G111", "G112", "x42",
        "X102", "X122", "X132", "G113", "G114", "G115", "G116", "J101", "J103", "J105", "J106", "J108",
        "J109", "J112", "J113", "U100", "U101", "U102", "U103", "U105", "U106", "U108", "U110", "U112",
        "U113", "U116", "U117", "U118", "U119", "U120", "U121", "U122", "U123", "U124", "u105", "X17",
        "X22",  "X27",  "X32",  "X37",  "X44",  "X46",  "X48",  "X52",  "X54",  "X56",  "X58",  "X62",
        "X67",  "X72",  "X77",  "X87",  "X92",  "X97",  "X117", "X127", "B100"};
    // The entries are bare names: "b101" becomes "BMP/1/b101.JPG".
    for (const char* name : scenario)
        EXPECT_TRUE(platform::FindFile(GamePath(std::string("BMP/1/") + name + ".JPG"))) << name;
}

// Checks the grid sheets against the layout constants, then a list of files against sizes written
// out as numbers.
TEST(ArtFiles, EverySheetHasTheSizeOfItsLayout) {
    std::vector<std::pair<const sh::GridSheet*, const char*>> grids;
    // Sheets named one by one: a grid sheet added to the layout is checked only once it is entered
    // here, while the land layers are collected by the loop below.
    const sh::GridSheet* all[] = {
        &sh::kBackgroundSheet,    &sh::kSymbolSheet,       &sh::kCornerSheet,      &sh::kLandSheets[0],
        &sh::kLandSheets[1],      &sh::kLandSheets[2],     &sh::kLandSheets[3],    &sh::kFlagSheet,
        &sh::kEmblemSheet,        &sh::kActedEmblemSheet,  &sh::kEnemyEmblemSheet, &sh::kPatternSheet,
        &sh::kExplosionSheet,     &sh::kSmallFlagSheet,    &sh::kDamageSheet,      &sh::kTechKindSheet,
        &sh::kUnitSheets[0],      &sh::kUnitSheets[1],     &sh::kUnitSheets[2],    &sh::kEnemyUnitSheets[0],
        &sh::kEnemyUnitSheets[1], &sh::kEnemyUnitSheets[2]};
    std::vector<const sh::GridSheet*> sheets(std::begin(all), std::end(all));
    // Both loop variables must stay references. The vector keeps the address of each layer, and
    // the address of a loop copy would dangle by the time the sizes are checked.
    for (const auto& climate : sh::kLandLayerSheets)
        for (const sh::GridSheet& layer : climate)
            sheets.push_back(&layer);
    for (const sh::GridSheet* g : sheets) {
        SCOPED_TRACE(g->File);
        const Size s = PictureSize(std::string("BMP/") + g->File);
        // Each tile takes one pixel more than its own size, across and down, the last column and
        // row included. Twenty columns and one row of 42 x 42 tiles make 20 * 43 = 860 by 43.
        EXPECT_EQ(s.width, g->Columns * (g->TileWidth + 1));
        EXPECT_EQ(s.height, g->Rows * (g->TileHeight + 1));
    }
    // These numbers do not come from the layout constants, so for a sheet that is also checked
    // above, changing the layout and the picture together still fails here until the number is
    // changed too.
    const struct {
        const char* file;
        int width, height;
    } others[] = {
        {"BMP/MR_POZ.BMP", 860, 43},   {"BMP/MR_ZEM.BMP", 215, 430},  {"BMP/MR_ZEM_SNOW.BMP", 215, 430},
        {"BMP/MR_OBJ2.BMP", 344, 731}, {"BMP/MR_new.BMP", 510, 1530}, {"BMP/MR_newPC.BMP", 510, 1530},
        {"BMP/VELIKA.BMP", 968, 204},  {"BMP/MR_TEX.BMP", 1445, 731}, {"BMP/MR_MED.BMP", 213, 202},
        {"BMP/MR_CIN.BMP", 51, 128},   {"BMP/ZASTAVE.BMP", 424, 34},  {"BMP/MR_OZN.BMP", 45, 176},
        {"BMP/0.BMP", 42, 42},         {"BMP/bmPOM1.BMP", 70, 100},
    };
    for (const auto& o : others) {
        SCOPED_TRACE(o.file);
        const Size s = PictureSize(o.file);
        EXPECT_EQ(s.width, o.width);
        EXPECT_EQ(s.height, o.height);
    }
}

TEST(ArtFiles, ScreenPicturesFitWhereTheScreensDrawThem) {
    // (x, y) where a screen draws the picture and the area it must cover or stay inside.
    const struct {
        const char* file;
        // The area is given by its right and bottom edges on the screen, not by its extent from
        // (x, y). ZNAK.BMP at (747, 99) with limits 1024 and 257 may be at most 277 x 158.
        int x, y, area_width, area_height;
        bool covers;  // true: the picture fills the area; false: it only has to fit inside it
    } cases[] = {
        {"BMP/MENI/sareni1024.JPG", 0, 0, 1024, 768, true},
        {"BMP/MENI/uvod1024.bmp", 0, 0, 1024, 768, true},
        {"BMP/MENI/ram1024.jpg", 0, 0, 1024, 768, true},
        {"BMP/MENI/ZNAK.BMP", 747, 99, 1024, 257, false},
        {"BMP/MENI/LOGO.BMP", 777, 257, 1024, 768, false},
        {"BMP/MENI/HQ.BMP", 0, 0, 800, 600, true},
        {"BMP/MENI/SUBMIT.BMP", 0, 0, 800, 600, true},
        {"BMP/MENI/LEVEL.JPG", 0, 0, 800, 600, true},
        {"BMP/MENI/tirp.jpg", 0, 0, 800, 600, true},
        {"BMP/MENI/GOTOVUSA.JPG", 0, 0, 800, 600, true},
        {"BMP/MENI/PORAZ.jpg", 0, 0, 800, 600, true},
        {"BMP/MENI/victory.jpg", 0, 0, 800, 600, true},
        {"BMP/MENI/FORCESUSA.JPG", 0, 0, 800, 600, true},
        {"BMP/MENI/FAMEITALY.JPG", 0, 0, 800, 600, true},
        {"BMP/MENI/ABORTJAPAN.JPG", 0, 0, 800, 600, true},
        {"BMP/MENI/LOSSES.JPG", 0, 0, 800, 600, true},
        {"BMP/MENI/TUTOR3.JPG", 0, 0, 757, 417, true},
        {"BMP/MENI/ssTECH.JPG", 0, 0, 800, 600, true},
        {"BMP/MENI/AVIO.JPG", 0, 0, 346, 240, true},
        {"BMP/MENI/PORUKA.JPG", 0, 0, 346, 240, true},
        {"BMP/MENI/ABOUT.JPG", 0, 0, 346, 240, true},
        {"BMP/MENI/maska.BMP", 0, 0, 205, 285, true},
        {"BMP/MENI/maska2.BMP", 0, 0, 205, 156, true},
        {"BMP/MENI/backmain1024.BMP", 760, 0, 1024, 768, true},
        {"BMP/MENI/label1024.BMP", 758, 597, 1024, 768, true},
        {"BMP/MENI/KRATKITIRP.jpg", 1, 368, 791, 600, false},
        {"BMP/1/CADET.JPG", 23, 72, 102, 168, false},  // over the grey box (26, 75)-(102, 168)
        {"BMP/1/B100.JPG", 0, 0, 800, 595, false},
        {"BMP/1/X132.JPG", 0, 0, 800, 595, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Size s = PictureSize(c.file);
        // Without this a missing picture would pass the cases that only have to fit, as 747 + 0 is
        // below 1024. Being an ASSERT, it ends the test at the first such file, and the cases
        // after it are not looked at.
        ASSERT_GT(s.width, 0);
        if (c.covers) {
            EXPECT_GE(c.x + s.width, c.area_width);
            EXPECT_GE(c.y + s.height, c.area_height);
        }
        // The upper limits hold for covering pictures too, so together with the checks above they
        // fix the size exactly: backmain1024.BMP, drawn from x = 760 to 1024 and y = 0 to 768,
        // must be 264 x 768.
        EXPECT_LE(c.x + s.width, c.area_width);
        EXPECT_LE(c.y + s.height, c.area_height);
    }
    // The panel pictures are the exact size of their bitmaps.
    EXPECT_EQ(PictureSize("BMP/MENI/maska.BMP").width, 205);
    // Keep these two numbers in step with the mask rows of the table, which start at (0, 0) and
    // cover their areas, and so already demand 205 x 285 and 205 x 156.
    EXPECT_EQ(PictureSize("BMP/MENI/maska2.BMP").height, 156);
}

}  // namespace
