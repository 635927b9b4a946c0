// The side selection: the games of a kind in file order, any number of them or none, the choice kept
// while the focus comes and goes, and the map preview of maps of every shape.
#include "screens/side_selection.h"

#include <gtest/gtest.h>

#include "screens/difficulty_screen.h"
#include "screens/screen_routines.h"
#include "screens_fixture.h"
#include "state/map_grid.h"
#include "state/scenario.h"

namespace {

using namespace screens;

// The tests set up the selection screen through these helpers. CreateScreens must have run first,
// because the cast takes SideSelectionForm from the registry and dereferences the result without a
// check.
class SideSelectionTest : public before_test::ScreensTest {
  protected:
    SideSelection& Side() { return *dynamic_cast<SideSelection*>(SideSelectionForm); }
    // Tag is 0 while LoadGameList runs, so that a selection raised by the filling has no effect;
    // SelectGame does nothing in that state. Tag 1 afterwards lets clicks select again.
    void Fill(std::uint8_t type) {
        GameType = type;
        Side().Tag = 0;
        Side().LoadGameList();
        Side().Tag = 1;
    }
    // Row 0 is the heading, so the first game is row 1. The click lands in column 3, 20 pixels
    // from the left edge and halfway down the cell, and the messages are processed before
    // returning, so a caller can check the choice at once.
    void ClickRow(int row) {
        const platform::Rect r = Side().dg1.CellRect(3, row);
        const platform::Point p = Side().dg1.ClientToScreen({r.Left + 20, r.Top + r.Height() / 2});
        queue->Click(p.X, p.Y);
        platform::App().ProcessMessages();
    }
};

TEST_F(SideSelectionTest, TheListHoldsTheGamesOfTheKindInFileOrder) {
    CreateScreens();
    const std::vector<ScenarioRecord> file = ReadScenarioFile(ScenarioFilePath());
    for (std::uint8_t type : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
        Fill(type);
        std::vector<std::uint16_t> want;
        for (const ScenarioRecord& r : file)
            if (r.Kind == type) want.push_back(r.Number);
        std::vector<std::uint16_t> got;
        // Entry 0 of ScenarioList holds the column headings, so games run from 1 to Rows() and the
        // grid has one row more than there are games.
        for (int row = 1; row <= Side().Rows(); ++row)
            got.push_back(Side().ScenarioList[static_cast<std::size_t>(row)].Number);
        EXPECT_EQ(got, want) << int(type);
        EXPECT_EQ(Side().ScenarioList[0].Name.Str(), "Name");
        EXPECT_EQ(Side().dg1.RowCount, static_cast<int>(want.size()) + 1);
    }
    // While the list is filled a selection does nothing.
    const GameState before = State;
    Side().Tag = 0;
    Side().SelectGame(1);
    EXPECT_EQ(State, before);
}

TEST_F(SideSelectionTest, AKindWithoutGamesSaysSoAndKeepsStartDisabled) {
    CreateScreens();
    Fill(4);
    EXPECT_EQ(Side().Rows(), 0);
    Side().Show();
    EXPECT_TRUE(Side().lbNONE.Visible);
    EXPECT_FALSE(Side().dg1.Visible);
    EXPECT_FALSE(Side().SBtNEXT.Enabled);
    Review("side_selection_empty");
}

TEST_F(SideSelectionTest, MoreGamesOfAKindThanTheOldTableHeldAreAllListed) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("side_many_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "BAZE/SCEN");
    ScenarioTableType table;
    // Entries are filled from 1, and all have kind 1, so Fill(1) has to list every one of the 130.
    for (int i = 1; i <= 130; ++i) {
        table[i].Number = static_cast<std::uint16_t>(i);
        table[i].Key = static_cast<std::uint16_t>(i);
        table[i].Kind = 1;
        table[i].Name = "GAME " + std::to_string(i);
    }
    WriteScenarioFile(root / "BAZE/SCEN/SCENARIO.FLS", table);
    CreateScreens();
    // RootPath moves after CreateScreens, so the screens are created against the real game folder
    // and the list is then read from the temporary one.
    RootPath = root.string();
    Fill(1);
    EXPECT_EQ(Side().Rows(), 130);
    EXPECT_EQ(Side().ScenarioList[130].Name.Str(), "GAME 130");
    std::filesystem::remove_all(root);
}

TEST_F(SideSelectionTest, TheChoiceStaysWhenTheFocusComesBack) {
    CreateScreens();
    MainMenuForm->Show();
    Fill(2);
    ASSERT_GT(Side().Rows(), 3);
    Side().Show();
    EXPECT_FALSE(Side().SBtNEXT.Enabled);
    ClickRow(3);
    const ScenarioRecord& third = Side().ScenarioList[3];
    ASSERT_EQ(ScenarioKey, third.Key);
    EXPECT_TRUE(Side().SBtNEXT.Enabled);
    // Another screen takes the focus here, so showing the selection again activates it a second
    // time; that must not clear the key, the row or the Start button.
    DifficultyScreenForm->Show();
    Side().Show();
    EXPECT_EQ(ScenarioKey, third.Key);
    EXPECT_EQ(Side().SelectedGameRow, 3);
    EXPECT_TRUE(Side().SBtNEXT.Enabled);
    // A repaint keeps the briefing panel.
    SideSelectionForm->Invalidate();
    platform::App().ComposeNow();
    EXPECT_TRUE(Side().PanelDrawn());
    // The player's flag on the panel is on the screen, not the background beneath it.
    const platform::Colour flag = Side().BriefingPanel().Pixel(57 + 10, 6 + 10);
    const platform::Point panel = SideSelectionForm->ClientOrigin();
    // The panel lies at (1, 175) of the client area and the flag at (57, 6) of the panel. Ten
    // pixels into the flag is therefore client point (68, 191).
    EXPECT_EQ(At(panel.X + 1 + 57 + 10, panel.Y + 175 + 6 + 10), flag);
    platform::Bitmap back = LoadScreenPicture("BMP/MENI/tirp.jpg");
    // The backdrop has another colour at that same point, so the match above cannot come from a
    // panel that was left undrawn.
    EXPECT_NE(back.Pixel(1 + 57 + 10, 175 + 6 + 10), flag);
    // Selecting again loads the new game.
    ClickRow(1);
    EXPECT_EQ(ScenarioKey, Side().ScenarioList[1].Key);
}

TEST_F(SideSelectionTest, ThePreviewDrawsLandAndPortsAndFitsEveryShape) {
    CreateScreens();
    MapWidth = MapHeight = 20;
    InitSeaGrid();
    MapGrid[2][2] = ValueLand;
    // A port is stored in its cell as its code times 100.
    MapGrid[3][3] = CodePlayerMajorPort * 100;
    MapGrid[4][4] = CodeEnemyPort * 100;
    const platform::Bitmap p = DrawMapPreviewBitmap();
    ASSERT_EQ(p.Width(), 300);
    const int o = 100;  // (300 - 20 * 5) / 2
    // Cells count from 1 and are 5 pixels wide, so cell (2, 2) starts at 105 and its centre is
    // 107.
    EXPECT_EQ(p.Pixel(o + 5 + 2, o + 5 + 2), platform::clGreen);
    EXPECT_EQ(p.Pixel(o + 10 + 2, o + 10 + 2), platform::clNavy);
    // The major port has a yellow edge around a navy centre: its cell starts at 110, and 112 is
    // the centre.
    EXPECT_EQ(p.Pixel(o + 10, o + 10), platform::clYellow);
    EXPECT_EQ(p.Pixel(o + 15 + 2, o + 15 + 2), platform::clRed);
    EXPECT_EQ(p.Pixel(o + 25 + 2, o + 25 + 2), platform::clBlue);  // open sea
    EXPECT_EQ(p.Pixel(o - 2, o - 2), platform::clBlack);

    // A tall map keeps inside the picture: its last row still shows.
    MapWidth = 30;
    MapHeight = 90;
    InitSeaGrid();
    MapGrid[30][90] = ValueLand;
    const platform::Bitmap tall = DrawMapPreviewBitmap();
    // At 90 rows a cell shrinks to 300 / 90 = 3 pixels. The map is then 90 by 270, with margins of
    // 105 and 15, and the centre of cell (30, 90) is (193, 283).
    EXPECT_EQ(tall.Pixel(105 + 29 * 3 + 1, 15 + 89 * 3 + 1), platform::clGreen);
    EXPECT_EQ(tall.Pixel(100, 150), platform::clBlack);
}

}  // namespace
