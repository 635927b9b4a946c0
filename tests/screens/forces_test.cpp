#include <gtest/gtest.h>

#include "after_support.h"
#include "platform/Canvas.h"
#include "screens/forces_screen.h"
#include "state/game_state.h"
#include "support/battle_setup.h"

namespace {

using namespace screens;
using after_test::Make;

class ForcesTest : public after_test::AfterScreenTest {
  protected:
    void SetUp() override {
        AfterScreenTest::SetUp();
        forces = &Make<ForcesScreen>(ForcesScreenForm);
        after_test::Windowed(*forces);
        PlayerNation = 1;
        EnemyNation = 4;
        GameType = 2;
    }
    static void Add(int type, int n, bool active = true) {
        for (int i = 0; i < n; ++i) {
            const int slot = GNOBROD + 1;
            UnitRecord& u =
                battle_setup::PutUnit(static_cast<std::uint16_t>(PlayerUnitBase + slot), type, 0, 0);
            u.BMP = UnitTypes[type].PictureGroup;
            u.Active = active ? 1 : 0;
            GNOBROD = static_cast<std::uint8_t>(slot);
        }
    }
    static void Lose(int type, int side, int n) {
        for (int i = 0; i < n; ++i) {
            const int k = ++DestroyedUnitsLog[0].Type;
            DestroyedUnitsLog[k] = {static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(side)};
        }
    }
    static int InBox(const ForceLayout& l, int box) {
        int n = 0;
        for (const auto& s : l.Slots)
            n += s.Box == box;
        return n;
    }
    ForcesScreen* forces = nullptr;
};

TEST_F(ForcesTest, UnitsGoIntoTheirBoxesUntilFull) {
    Add(53, 16);        // cruisers: the 16th is left out
    Add(80, 9);         // aircraft: the 9th is left out
    Add(3, 9);          // transporters: the 9th starts a second row
    Add(103, 2);        // port artillery never appears
    Add(107, 1);        // nor radars
    Add(43, 2, false);  // lost units neither
    const ForceLayout l = ForceSlotPositions(768);
    EXPECT_EQ(InBox(l, 3), 15);
    EXPECT_EQ(l.More[3], 1);
    EXPECT_EQ(InBox(l, 7), 8);
    EXPECT_EQ(l.More[7], 1);
    EXPECT_EQ(InBox(l, 8), 9);
    EXPECT_EQ(l.More[8], 0);
    EXPECT_EQ(InBox(l, 4), 0);
    EXPECT_EQ(l.Slots.size(), 15u + 8u + 9u);
    const ForceSlot& ninth = l.Slots.back();
    EXPECT_EQ(ninth.X, 420);
    EXPECT_EQ(ninth.Y, 547 + 42);
    // Cruisers: 5 to a row, rows 84 apart; the last drawn at slot 14.
    EXPECT_EQ(l.Slots[14].X, 547 + 4 * 42);
    EXPECT_EQ(l.Slots[14].Y, 70 + 2 * 84);
    // In the 800 x 600 window the transporters' second row is off the screen: it is counted instead.
    const ForceLayout window = ForceSlotPositions(600);
    EXPECT_EQ(InBox(window, 8), 8);
    EXPECT_EQ(window.More[8], 1);
}

TEST_F(ForcesTest, BoxOfEachType) {
    const struct {
        int type, box;
    } cases[] = {{70, 1}, {78, 1}, {66, 2}, {50, 3}, {48, 4},  {30, 5},  {20, 5},
                 {18, 6}, {88, 7}, {2, 8},  {96, 8}, {100, 0}, {109, 0}, {35, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ForceBoxOf(static_cast<std::uint8_t>(c.type)), c.box) << c.type;
}

TEST_F(ForcesTest, OrderOfBattlePage) {
    Add(73, 2);
    Add(63, 3);
    Add(56, 4);
    Add(43, 5);
    Add(20, 3);
    Add(13, 4);
    Add(83, 3);
    Add(3, 4);
    Add(103, 1);
    ForcesScreenMode = 1;
    forces->Show();
    platform::App().ComposeNow();
    const auto& s = forces->Surface();
    // An empty slot of the destroyers' box is a blue rectangle; a taken one shows the unit.
    EXPECT_EQ(s.Pixel(41 + 4 * 42 + 20, 376 + 42 + 20), platform::clBlue);
    platform::Bitmap flag(52, 33);
    FlagImages.Draw(flag.GetCanvas(), 0, 0, 0);
    EXPECT_EQ(s.Pixel(372 + 10, 5 + 10), flag.Pixel(10, 10));
    SaveReview("forces_order_of_battle");
    ClickAt(*forces, 700, 20);
    EXPECT_FALSE(forces->Visible);
}

TEST_F(ForcesTest, DestroyedUnitsPageShowsEveryCodeAlsoWithoutLosses) {
    ForcesScreenMode = 2;
    forces->Show();
    platform::App().ComposeNow();
    const platform::Bitmap before = forces->Surface();
    // With no losses both grids show their codes with 0 (aqua on the left, red on the right).
    bool aqua = false, red = false;
    for (int x = 2; x < 100; ++x)
        for (int y = 310; y < 320; ++y)
            aqua = aqua || before.Pixel(x, y) == platform::clAqua;
    for (int x = 400; x < 500; ++x)
        for (int y = 310; y < 320; ++y)
            red = red || before.Pixel(x, y) == platform::clRed;
    EXPECT_TRUE(aqua);
    EXPECT_TRUE(red);
    SaveReview("forces_destroyed_units_none");

    Lose(63, 1, 2);
    Lose(43, 2, 20);
    Lose(103, 2, 1);
    forces->Invalidate();
    platform::App().ComposeNow();
    EXPECT_NE(forces->Surface().Pixel(111, 354 + 10), before.Pixel(111, 354 + 10))
        << "the battleship's picture";
    SaveReview("forces_destroyed_units");
    // A click anywhere closes the page.
    ClickAt(*forces, 300, 200);
    EXPECT_FALSE(forces->Visible);
}

TEST_F(ForcesTest, MissingPicturesDrawThePagesAnyway) {
    std::filesystem::remove(root / "BMP");
    Sheets = GraphicsSheets{};
    Add(63, 2);
    Lose(43, 1, 1);
    for (std::uint8_t mode : {std::uint8_t{1}, std::uint8_t{2}}) {
        ForcesScreenMode = mode;
        forces->Show();
        EXPECT_NO_THROW(platform::App().ComposeNow());
        forces->Hide();
    }
    EXPECT_TRUE(platform::App().DialogLog.empty());
}

}  // namespace
