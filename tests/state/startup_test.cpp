/*
 * Runs start-up over shared state left dirty on purpose, then checks which values return to their
 * defaults, which are filled in and which survive. The working directory is part of the set-up, so
 * the test points it at a scratch folder for the one call and puts it back before checking.
 */
#include "state/startup.h"

#include "state/map_grid.h"
#include "test_support.h"

TEST_F(StateTest, StartUpLeavesAnEmptyGameReady) {
    // Dirty state, as if a game had run.
    MapGrid[8][8] = 4300;
    Units[60001].Active = 1;
    GameType = 3;
    PlayerNation = 4;
    Difficulty = 1;
    ProductionPoints = 99;
    GFINALE = false;  // start-up sets the release flag before anything could write the scenario file
    StartScreenShown = true;
    const std::filesystem::path root = MakeRoot();
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(root);
    InitializeAtStartUp();
    std::filesystem::current_path(here);

    EXPECT_EQ(RootPath, std::filesystem::path(root).string()) << "the whole folder name";
    // The folder's own name already passes 40 characters: prefix, suite and test name with their
    // underscores come to 51 before the process id.
    EXPECT_GT(RootPath.size(), 40u);
    EXPECT_FALSE(std::filesystem::exists(root / "BAZE")) << "a release build writes no scenario file";
    EXPECT_TRUE(GFINALE);
    EXPECT_FALSE(StartScreenShown);
    EXPECT_FALSE(DatabasesLoaded);
    EXPECT_EQ(FogOfWar, 1);
    EXPECT_EQ(QuickHelpOn, 1);
    EXPECT_EQ(VersionText, "Ver 1.25");
    EXPECT_EQ(VersionSuffix, ".0.");
    EXPECT_EQ(VersionBuild, 3);
    EXPECT_EQ(UnitTypes[109].Name.Str(), "Long-Range Radar");
    EXPECT_EQ(MapGrid[8][8], 0) << "open sea, no sector lines";
    EXPECT_EQ(Units[60001].Active, 0);
    EXPECT_EQ(MapWidth, 96);
    EXPECT_EQ(Difficulty, 2);
    EXPECT_EQ(PlayerNation, 0);
    EXPECT_EQ(ProductionPoints, 0);
    EXPECT_EQ(GameType, 3) << "only the menu sets the game type";
}
