/*
 * Compares entries of the loaded picture lists with the places on the bitmap sheets they should
 * have been cut from. The lists, RootPath, MapNumber and Sheets are globals shared with the
 * loader, so a test that points RootPath at a damaged folder or sets MapNumber puts it back at its
 * end. The later tests spoil one sheet at a time and check that a failed load leaves the earlier
 * pictures in use.
 */
#include "screens/map/graphics_sheets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/Canvas.h"
#include "platform/Errors.h"
#include "screens/map/land_climate.h"
#include "screens/map/sheet_layout.h"
#include "sheet_test_support.h"
#include "state/game_state.h"

namespace {

namespace fs = std::filesystem;
namespace sh = screens::sheets;
using sheet_test::LoadBmp;
using sheet_test::PictureIsTile;

class GraphicsSheetsTest : public sheet_test::LoadedSheets {};

// The unit lists hold 55 picture rows of 8 headings, 440 entries, and the two-cell lists 18 bands
// of 8 corner pieces, 144. The texture and terrain lists are expected empty because LoadTextureSet
// and ResetTerrainList fill them later, yet their tile size and masking are already fixed.
TEST_F(GraphicsSheetsTest, EveryListGetsItsCountTileSizeAndMasking) {
    struct Case {
        const char* name;
        const platform::ImageList& list;
        int count, width, height;
        bool masked;
    } cases[] = {
        {"BackgroundImages", BackgroundImages, 20, 42, 42, true},
        {"SymbolImages", SymbolImages, 16, 42, 42, true},
        {"CornerImages", CornerImages, 16, 42, 42, true},
        {"LandImages", LandImages, 50, 42, 42, true},
        {"FlagImages", FlagImages, 8, 52, 33, false},
        {"EmblemImages", EmblemImages, 48, 14, 10, false},
        {"ActedEmblemImages", ActedEmblemImages, 48, 14, 10, false},
        {"EnemyEmblemImages", EnemyEmblemImages, 48, 14, 10, false},
        {"UnitIcons", UnitIcons, 55 * 8, 42, 42, true},
        {"EnemyUnitIcons", EnemyUnitIcons, 55 * 8, 42, 42, true},
        {"TwoCellImages", TwoCellImages, 144, 42, 42, true},
        {"EnemyTwoCellImages", EnemyTwoCellImages, 144, 42, 42, true},
        {"PatternImages", PatternImages, 3, 42, 42, true},
        {"SilhouetteImages", SilhouetteImages, 42, 120, 33, false},
        {"ExplosionImages", ExplosionImages, 15, 42, 42, true},
        {"SmallFlagImages", SmallFlagImages, 8, 17, 12, false},
        {"DamageImages", DamageImages, 4, 17, 17, false},
        {"TechKindImages", TechKindImages, 5, 13, 15, false},
        {"TextureImages (per game)", TextureImages, 0, 42, 42, true},
        {"TerrainImages (per battle)", TerrainImages, 0, 42, 42, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.list.Count(), c.count);
        EXPECT_EQ(c.list.Width(), c.width);
        EXPECT_EQ(c.list.Height(), c.height);
        EXPECT_EQ(c.list.Masked, c.masked);
    }
    EXPECT_FALSE(BrushBitmap.Empty());
}

TEST_F(GraphicsSheetsTest, StepsTheProgressBarSeventeenTimes) {
    int steps = 0;
    LoadGameBitmaps([&] { ++steps; });
    EXPECT_EQ(steps, 17);
}

// An index is picture row * 8 + heading, where 0 is east and the count goes clockwise to 6 for
// north. On the two-cell sheet a band takes 85 pixels and column c starts at 42 * c + c / 2, as a
// one-pixel gap follows each pair of tiles: band 12, tile (7, 1) is x = 294 + 3 = 297, y = 12 * 85
// + 42 = 1062. The single-cell sheets step by 43 both ways.
TEST_F(GraphicsSheetsTest, UnitPicturesComeFromTheirSheetRowsAndBands) {
    const platform::Bitmap two = LoadBmp("BMP/MR_new.BMP"), two_pc = LoadBmp("BMP/MR_newPC.BMP");
    const platform::Bitmap obj = LoadBmp("BMP/MR_OBJ.BMP"), obj2 = LoadBmp("BMP/MR_OBJ2.BMP"),
                           obj3pc = LoadBmp("BMP/MR_OBJ3pc.BMP");
    struct Case {
        const char* what;
        const platform::ImageList& list;
        int index;
        const platform::Bitmap& sheet;
        int x, y;
    } cases[] = {
        {"battleship head heading east, band 2 tile (3, 0)", UnitIcons, 2 * 8 + 0, two, 127, 170},
        {"battleship stern heading north, band 2 tile (0, 1)", UnitIcons, 3 * 8 + 6, two, 0, 212},
        {"heavy carrier head heading south-east, band 12 tile (7, 1)", UnitIcons, 0 * 8 + 1, two, 297, 1062},
        {"fleet cruiser head heading west, extra row 45 from band 5", UnitIcons, 45 * 8 + 4, two, 85, 467},
        {"escort carrier stern heading north-west, extra row 54 from band 17", UnitIcons, 54 * 8 + 5, two,
         467, 1487},
        {"computer battleship head heading east", EnemyUnitIcons, 2 * 8 + 0, two_pc, 127, 170},
        {"destroyer heading south-west, first sheet row 4", UnitIcons, 4 * 8 + 3, obj, 3 * 43, 4 * 43},
        {"bomber heading north, second sheet row 4", UnitIcons, 20 * 8 + 6, obj2, 6 * 43, 4 * 43},
        {"computer long-range radar, third sheet row 11 column 7", EnemyUnitIcons, 44 * 8 + 7, obj3pc, 7 * 43,
         11 * 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(PictureIsTile(c.list, c.index, c.sheet, c.x, c.y));
    }
}

TEST_F(GraphicsSheetsTest, CornerPiecesFollowTheCornerTableOfEveryBand) {
    const platform::Bitmap two = LoadBmp("BMP/MR_new.BMP"), two_pc = LoadBmp("BMP/MR_newPC.BMP");
    for (int band = 0; band < sh::kTwoCellBands; ++band) {
        for (int j = 0; j < 8; ++j) {
            // The expected origin comes from the layout header, so a loader using the same table
            // would agree with it even if the table were wrong; the fixed numbers after the loop
            // cover that.
            const sh::TileOrigin o = sh::TwoCellTileOrigin(band, sh::kTwoCellCorner[j]);
            SCOPED_TRACE(testing::Message() << "band " << band << " piece " << j);
            EXPECT_TRUE(PictureIsTile(TwoCellImages, band * 8 + j, two, o.X, o.Y));
            EXPECT_TRUE(PictureIsTile(EnemyTwoCellImages, band * 8 + j, two_pc, o.X, o.Y));
        }
    }
    // Spot checks of the table itself: band 0, piece 1 beside the stern is tile (9, 1); band 3, piece 4
    // beside the head is tile (11, 0).
    EXPECT_TRUE(PictureIsTile(TwoCellImages, 0, two, 42 * 9 + 4, 42));
    EXPECT_TRUE(PictureIsTile(TwoCellImages, 3 * 8 + 7, two, 42 * 11 + 5, 3 * 85));
}

// Pictures run down a column of three before moving right, 121 pixels to a column and 34 to a row.
// The first block has 8 columns, so entry 23 is column 7, row 2, at (847, 68). The second block
// starts at y = 102: entry 41 is its number 17, column 5, row 2, at (605, 102 + 68).
TEST_F(GraphicsSheetsTest, SilhouettesAreCutColumnByColumnInTwoBlocks) {
    const platform::Bitmap sheet = LoadBmp("BMP/VELIKA.BMP");
    const struct {
        int index, x, y;
    } cases[] = {{0, 0, 0},    {2, 0, 68},   {3, 121, 0},   {23, 847, 68},
                 {24, 0, 102}, {26, 0, 170}, {41, 605, 170}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_TRUE(PictureIsTile(SilhouetteImages, c.index, sheet, c.x, c.y));
    }
}

// Region r is row r - 1 of the sheet, 43 pixels to a row, so region 3 starts at y = 86. Across,
// the 34 textures have a one-pixel gap after each pair: number 5 is at 42 * 5 + 2 = 212 and the
// last, number 33, at 85 * 16 + 42 = 1402.
TEST_F(GraphicsSheetsTest, TextureSetOfARegionComesFromItsRow) {
    const platform::Bitmap sheet = LoadBmp("BMP/MR_TEX.BMP");
    LoadTextureSet(3);
    EXPECT_EQ(TextureImages.Count(), 34);
    EXPECT_TRUE(TextureImages.Masked);
    EXPECT_TRUE(PictureIsTile(TextureImages, 0, sheet, 0, 86));
    EXPECT_TRUE(PictureIsTile(TextureImages, 5, sheet, 212, 86));
    EXPECT_TRUE(PictureIsTile(TextureImages, 33, sheet, 85 * 16 + 42, 86));
    LoadTextureSet(17);
    EXPECT_TRUE(PictureIsTile(TextureImages, 1, sheet, 42, 43 * 16));
}

// Regions run from 1 to 17, so 0 and 18 are the values just outside. The refused load has to throw
// without touching the list, which still holds region 5's pictures.
TEST_F(GraphicsSheetsTest, TextureSetOfAnUnknownRegionIsRefusedAndKeepsTheList) {
    LoadTextureSet(5);
    const platform::Bitmap before = sheet_test::Picture(TextureImages, 7);
    for (int region : {0, 18, -1}) {
        SCOPED_TRACE(region);
        EXPECT_THROW(LoadTextureSet(region), platform::GraphicError);
        ASSERT_EQ(TextureImages.Count(), 34);
        EXPECT_TRUE(PictureIsTile(TextureImages, 7, before, 0, 0));
    }
}

TEST_F(GraphicsSheetsTest, TerrainListIsAnOpaqueCopyOfTheBackgrounds) {
    ResetTerrainList();
    ResetTerrainList();  // every battle refills it
    // Twenty after two resets shows that a reset empties the list first; appending would give 40.
    ASSERT_EQ(TerrainImages.Count(), 20);
    EXPECT_FALSE(TerrainImages.Masked);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(PictureIsTile(TerrainImages, i, sheet_test::Picture(BackgroundImages, i), 0, 0));
}

TEST_F(GraphicsSheetsTest, ViewBuffersAreNewEveryBattle) {
    CreateViewBuffers();
    // A mark on the old bitmap: if the second call kept it, the brush would still be blue instead
    // of the red that a new cell bitmap gets.
    CellBitmap.GetCanvas().Brush.Color = platform::clBlue;
    CreateViewBuffers();
    EXPECT_EQ(ViewBuffer.Width(), 756);
    EXPECT_EQ(ViewBuffer.Height(), 756);
    EXPECT_FALSE(ViewBuffer.Transparent);
    EXPECT_EQ(CellBitmap.Width(), 42);
    EXPECT_EQ(CellBitmap.Height(), 42);
    EXPECT_EQ(CellBitmap.GetCanvas().Brush.Color, platform::clRed);
}

// AddTwoCellPicture returns true and appends eight headings when the row belongs to a two-cell
// unit; otherwise it returns false and leaves the list alone. Part 1 is the head tiles of the
// band, part 2 the stern tiles. Rows 55 and 56 lie past the unit lists' 55 rows and are refused
// without an error.
TEST_F(GraphicsSheetsTest, TwoCellTypesClaimTheirPictureRows) {
    const platform::Bitmap two = LoadBmp("BMP/MR_new.BMP");
    const struct {
        int row;
        bool claimed;
        int band, part;
    } cases[] = {
        {0, true, 12, 1},  {1, true, 12, 2},  // the heavy carrier; the fleet carrier shares its rows
        {2, true, 2, 1},   {3, true, 2, 2},   {45, true, 5, 1},
        {54, true, 17, 2}, {4, false, 0, 0},  // destroyers: one cell
        {25, false, 0, 0},                    // no type
        {44, false, 0, 0},                    // radars
        {55, false, 0, 0}, {56, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        platform::ImageList list(42, 42, true);
        EXPECT_EQ(AddTwoCellPicture(c.row, SheetSide::Player, two, list), c.claimed);
        ASSERT_EQ(list.Count(), c.claimed ? 8 : 0);
        for (int heading = 0; c.claimed && heading < 8; ++heading) {
            const sh::TileOrigin o = sh::TwoCellTileOrigin(
                c.band, c.part == 1 ? sh::kTwoCellHead[heading] : sh::kTwoCellStern[heading]);
            EXPECT_TRUE(PictureIsTile(list, heading, two, o.X, o.Y)) << "heading " << heading;
        }
    }
}

// A copy of the game's BMP folder (links to its files) with one sheet replaced.
class BrokenSheet {
  public:
    BrokenSheet(const std::string& file, const std::function<void(const fs::path&)>& spoil) {
        // The process number and the sheet name keep test processes running side by side out of
        // each other's folders; whatever an earlier run left there is removed next.
        root_ = fs::temp_directory_path() / ("navalwar-sheets-" + std::to_string(::getpid()) + "-" + file);
        fs::remove_all(root_);
        fs::create_directories(root_ / "BMP");
        for (const auto& e : fs::directory_iterator(fs::path(GAME_DIR) / "BMP")) {
            // The spoiled sheet gets no link: the spoil function writes to that path, and writing
            // through a link would overwrite the game's real file. A spoil function that does
            // nothing leaves the sheet missing.
            if (e.is_regular_file() && e.path().filename() != file)
                fs::create_symlink(e.path(), root_ / "BMP" / e.path().filename());
        }
        spoil(root_ / "BMP" / file);
    }
    ~BrokenSheet() { fs::remove_all(root_); }
    std::string Root() const { return root_.string(); }

  private:
    fs::path root_;
};

// Each kind of damage has to end in a GraphicError whose text names the sheet or the size it
// needs. That size is the two-cell layout's: 12 * 42 + 5 = 509 wide and 18 * 85 - 1 = 1529 high,
// so a bitmap of 510 x 1000 is wide enough but too low.
TEST_F(GraphicsSheetsTest, BadSheetIsReportedByNameAndLeavesTheListsAsTheyWere) {
    const platform::Bitmap unit_before = sheet_test::Picture(UnitIcons, 100);
    const fs::path good = fs::path(GAME_DIR) / "BMP";
    const struct {
        const char* what;
        std::string file;
        std::function<void(const fs::path&)> spoil;
        const char* says;
    } cases[] = {
        {"missing", "MR_SIM.BMP", [](const fs::path&) {}, "MR_SIM.BMP"},
        {"truncated", "MR_OBJ2pc.BMP",
         [&](const fs::path& p) {
             std::ifstream in(good / "MR_OBJ2pc.BMP", std::ios::binary);
             std::vector<char> head(200);
             in.read(head.data(), head.size());
             std::ofstream(p, std::ios::binary).write(head.data(), head.size());
         },
         "MR_OBJ2pc.BMP"},
        {"too small", "MR_new.BMP",
         [](const fs::path& p) { platform::Bitmap(510, 1000).SaveToFile(p.string()); },
         "need at least 509 x 1529"},
        {"not a bitmap", "VELIKA.BMP", [](const fs::path& p) { std::ofstream(p) << "not a picture"; },
         "VELIKA.BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BrokenSheet broken(c.file, c.spoil);
        RootPath = broken.Root();
        try {
            LoadGameBitmaps();
            ADD_FAILURE() << "no error";
        } catch (const platform::GraphicError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\\'), std::string::npos)
                << "a path as this system writes it";
        }
        // The lists are checked after each failed load, so one that was emptied or partly refilled
        // before the bad sheet was reached shows here. Entry 100 is row 12, heading 4.
        EXPECT_EQ(UnitIcons.Count(), 440);
        EXPECT_EQ(SymbolImages.Count(), 16);
        EXPECT_TRUE(PictureIsTile(UnitIcons, 100, unit_before, 0, 0));
    }
    RootPath = GAME_DIR;
}

// Without the region textures a game still begins: the sheet is named once in the run, and plain
// squares stand in for the region's objects.
TEST_F(GraphicsSheetsTest, MissingTexturesAreReportedOnceAndPlainSquaresStandIn) {
    BrokenSheet broken(sh::kTextureFile, [](const fs::path&) {});
    RootPath = broken.Root();
    ::testing::internal::CaptureStderr();
    for (int region : {3, 5}) {
        ASSERT_NO_THROW(LoadTextureSet(region));
        ASSERT_EQ(TextureImages.Count(), sh::kTexturesPerRegion);
        platform::Bitmap tile;
        TextureImages.GetBitmap(7, tile);
        EXPECT_EQ(tile.Pixel(20, 20), kMissingTextureFill);
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    std::size_t lines = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        lines += line.find(sh::kTextureFile) != std::string::npos;
    EXPECT_EQ(lines, 1u) << log;
    EXPECT_NE(log.find(broken.Root() + "/BMP/" + sh::kTextureFile), std::string::npos) << log;
    RootPath = GAME_DIR;
}

TEST_F(GraphicsSheetsTest, TheLandOfAGameIsTheLandOfItsSeasClimate) {
    // The map decides, since Norway shares its regions with the Atlantic; a map the table does not know
    // goes by its region.
    using enum sh::LandClimate;
    const struct {
        int map, region;
        sh::LandClimate climate;
        const char* sheet;
    } cases[] = {
        {520, 3, Arctic, "BMP/MR_ZEM_SNOW.BMP"},
        {561, 2, Arctic, "BMP/MR_ZEM_SNOW.BMP"},
        {480, 3, Temperate, "BMP/MR_ZEM.BMP"},
        {400, 7, Temperate, "BMP/MR_ZEM.BMP"},
        {440, 6, Mediterranean, "BMP/MR_ZEM_SCRUB.BMP"},
        {40, 11, Tropical, "BMP/MR_ZEM_JUNGLE.BMP"},
        {270, 8, Tropical, "BMP/MR_ZEM_JUNGLE.BMP"},
        {160, 16, Tropical, "BMP/MR_ZEM_JUNGLE.BMP"},
        {999, 6, Mediterranean, "BMP/MR_ZEM_SCRUB.BMP"},
        {0, 12, Tropical, "BMP/MR_ZEM_JUNGLE.BMP"},
        {0, 17, Temperate, "BMP/MR_ZEM.BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " region " << c.region);
        EXPECT_EQ(screens::LandClimateOfSea(c.map, c.region), c.climate);
        // The map has to be set before the load: LoadTextureSet is given only the region and takes
        // the map from this global to choose the land. Maps 520 and 480 share region 3 and still
        // get different land.
        MapNumber = static_cast<std::uint16_t>(c.map);
        LoadTextureSet(c.region);
        EXPECT_EQ(Sheets.LandSet, c.climate);
        ASSERT_EQ(LandImages.Count(), 50);
        const platform::Bitmap sheet = LoadBmp(c.sheet);
        for (int i : {0, 4, 5, 49})
            EXPECT_TRUE(
                PictureIsTile(LandImages, i, sheet, sh::kLandSheet.Origin(i).X, sh::kLandSheet.Origin(i).Y));
    }
    // Loading the sheets again in a game keeps the game's land.
    LoadGameBitmaps();
    EXPECT_EQ(Sheets.LandSet, sh::LandClimate::Temperate);
    // Arctic is not what map 0 and region 17 would give, so keeping it shows that the reload goes
    // by the land in use and does not choose again.
    LoadLandSet(sh::LandClimate::Arctic);
    LoadGameBitmaps();
    EXPECT_EQ(Sheets.LandSet, sh::LandClimate::Arctic);
    EXPECT_TRUE(PictureIsTile(LandImages, 2, LoadBmp("BMP/MR_ZEM_SNOW.BMP"), 2 * 43, 0));
    MapNumber = 0;
}

// A map in the table gets its climate whatever the region, so two different regions must agree. A
// map missing from it falls back on the region: 6 gives Mediterranean, and the check works as long
// as region 1 gives something else.
TEST_F(GraphicsSheetsTest, EveryShippedBattleHasASeaInTheClimateTable) {
    // A sea that fell back on its region would show the wrong land without anyone noticing.
    for (const auto& e : fs::directory_iterator(fs::path(GAME_DIR) / "BAZE" / "ZEM")) {
        const std::string name = e.path().filename().string();
        if (name.size() < 9 || name[0] != 'F') continue;
        const int map = std::stoi(name.substr(1));
        EXPECT_EQ(screens::LandClimateOfSea(map, 1), screens::LandClimateOfSea(map, 6)) << name;
    }
}

// Map 520 is Arctic, so loading textures for it needs the damaged snow sheet. That load must fail
// before it replaces the textures of region 4, or the game would be left with new textures on old
// land.
TEST_F(GraphicsSheetsTest, BadLandSheetKeepsTheGamesLandAndTextures) {
    LoadTextureSet(4);
    LoadLandSet(sh::LandClimate::Tropical);
    const platform::Bitmap land_before = sheet_test::Picture(LandImages, 7);
    const platform::Bitmap texture_before = sheet_test::Picture(TextureImages, 7);
    BrokenSheet broken("MR_ZEM_SNOW.BMP",
                       [](const fs::path& p) { platform::Bitmap(100, 100).SaveToFile(p.string()); });
    RootPath = broken.Root();
    MapNumber = 520;
    EXPECT_THROW(LoadTextureSet(3), platform::GraphicError);
    EXPECT_THROW(LoadLandSet(sh::LandClimate::Arctic), platform::GraphicError);
    EXPECT_THROW(LoadLandSet(static_cast<sh::LandClimate>(7)), platform::GraphicError);
    EXPECT_EQ(Sheets.LandSet, sh::LandClimate::Tropical);
    EXPECT_TRUE(PictureIsTile(LandImages, 7, land_before, 0, 0));
    EXPECT_TRUE(PictureIsTile(TextureImages, 7, texture_before, 0, 0));
    RootPath = GAME_DIR;
    MapNumber = 0;
}

}  // namespace
