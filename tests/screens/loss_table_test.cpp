/*
 * Checks the table of losses from the log of destroyed units to the finished drawing. Log appends
 * to the global DestroyedUnitsLog; CountLosses and LossPictures then read it for one side, and
 * DrawLossTable paints the tables of both. A type is placed twice, once in the grid of codes and
 * once in a row of pictures, and the two rows can differ. Expected coordinates are written out as
 * numbers, so a change to the table's geometry has to be made here as well.
 */
#include "screens/loss_table.h"

#include <gtest/gtest.h>

#include "after_support.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "state/game_state.h"

namespace {

using namespace screens;

class LossTableTest : public after_test::AfterTest {
  protected:
    void Log(std::uint8_t type, std::uint8_t side, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The Type of entry 0 holds the number of entries, so the increment both counts the
            // loss and gives its index; the first loss goes to entry 1.
            const int n = ++DestroyedUnitsLog[0].Type;
            DestroyedUnitsLog[n] = {type, side};
        }
    }
};

TEST_F(LossTableTest, EachTypeCountsInItsCell) {
    struct Case {
        std::uint8_t type;
        int row, cell;
        const char* code;
        // Kept apart from row because they can differ: type 87 is counted in row 11 but drawn in
        // row 10, and 41 has no cell yet has picture row 7.
        int pictureRow;
    } cases[] = {
        {10, 9, 4, "SL", 9},
        {13, 9, 3, "SU", 9},
        {93, 12, 2, "TR", 12},
        {3, 12, 2, "TR", 12},
        {96, 12, 1, "TH", 12},
        {2, 12, 3, "TL", 12},
        {90, 12, 3, "TL", 12},
        {87, 11, 4, "BH", 10},
        {66, 3, 1, "BH", 3},
        {78, 1, 1, "AF", 1},
        {71, 2, 3, "AE", 1},
        {30, 8, 1, "FR", 8},
        {20, 8, 2, "CO", 8},
        {52, 6, 1, "CA", 5},
        {88, 10, 1, "BS", 10},
        // types without a cell: port artillery, radars, codes no unit has
        {100, 0, 0, "", 0},
        {109, 0, 0, "", 0},
        {41, 0, 0, "", 7},
        {35, 0, 0, "", 0},
        {0, 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        const LossCellPlace p = LossCell(c.type);
        EXPECT_EQ(p.Row, c.row);
        EXPECT_EQ(p.Cell, c.cell);
        EXPECT_STREQ(LossCellCode(p.Row, p.Cell), c.code);
        EXPECT_EQ(LossRow(c.type), c.pictureRow);
    }
    // A place without a code must give an empty string; a null pointer would fail this comparison.
    EXPECT_STREQ(LossCellCode(4, 2), "");
    EXPECT_STREQ(LossCellCode(13, 1), "");
}

TEST_F(LossTableTest, CountsComeFromTheLogOfTheSideOnly) {
    Log(10, 1);
    Log(10, 1);
    Log(93, 2);
    Log(100, 1);  // never logged by the game, and skipped if it were
    const LossGrid player = CountLosses(1);
    EXPECT_EQ(player.Counts[9][4], 2);
    EXPECT_EQ(player.Counts[12][2], 0);
    EXPECT_EQ(player.Pictures[9], 2);
    EXPECT_EQ(CountLosses(2).Counts[12][2], 1);
}

TEST_F(LossTableTest, BattleshipPicturesStandInRowThreeWithLowerHalvesBelow) {
    Log(63, 1, 3);
    const auto pictures = LossPictures(1, 1);
    ASSERT_EQ(pictures.size(), 6u);
    const int group = UnitTypes[63].PictureGroup;
    const int xs[] = {101, 122, 143};
    // Each ship takes two entries in a row, upper half and then lower. The lower half lies 22
    // pixels further down and takes the same frame, 6, from the next picture group, which is 8
    // icons on.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pictures[2 * i].Square, (platform::Rect{xs[i], 354, xs[i] + 21, 375}));
        EXPECT_EQ(pictures[2 * i].IconIndex, group * 8 + 6);
        EXPECT_EQ(pictures[2 * i + 1].Square, (platform::Rect{xs[i], 376, xs[i] + 21, 397}));
        EXPECT_EQ(pictures[2 * i + 1].IconIndex, (group + 1) * 8 + 6);
    }
}

TEST_F(LossTableTest, LongRowStopsBeforeTheOtherTableAndSaysHowManyMore) {
    Log(43, 1, 20);
    const auto pictures = LossPictures(1, 1);
    // Fourteen squares of 21 pixels starting at x = 101 end at 395, and a fifteenth would reach
    // 416, past the 400 where the other table begins. With 20 losses the fourteenth place goes to
    // the mark.
    ASSERT_EQ(pictures.size(), 14u);
    for (const auto& p : pictures)
        EXPECT_LT(p.Square.Right, 400);
    EXPECT_EQ(pictures.back().IconIndex, -1);
    EXPECT_EQ(pictures.back().MoreCount, 7);  // 13 drawn, 7 more

    // Exactly as many as fit: all drawn, no mark.
    DestroyedUnitsLog[0].Type = 0;
    // With the count back at 0 these losses overwrite entries 1 to 14; the old entries 15 to 20
    // lie beyond the new count.
    Log(43, 2, 14);
    const auto right = LossPictures(2, 400);
    ASSERT_EQ(right.size(), 14u);
    EXPECT_GE(right.back().IconIndex, 0);
    EXPECT_LE(right.back().Square.Right, 798);
}

TEST_F(LossTableTest, DrawingWithoutPicturesOrLossesLeavesGridCodesAsAsked) {
    // No sheets loaded: the pictures are plain blue squares, nothing stops the drawing.
    Sheets = GraphicsSheets{};
    Log(43, 1);
    for (bool zeros : {false, true}) {
        platform::Bitmap b(800, 600, platform::clWhite);
        DrawLossTable(b.GetCanvas(), {zeros ? 2 : 1, !zeros, zeros});
        SCOPED_TRACE(zeros);
        EXPECT_EQ(b.Pixel(zeros ? 2 : 1, 320), platform::clBlack) << "the black box behind the codes";
        // The line over row n is at y = 309 + (n - 1) * 22, so 353 for row 3 and 529 for row 11.
        EXPECT_EQ(b.Pixel(650, 309 + 2 * 22), platform::clRed) << "row line 3";
        EXPECT_EQ(b.Pixel(650, 309 + 1 * 22), platform::clWhite) << "no line over row 2";
        EXPECT_EQ(b.Pixel(650, 309 + 10 * 22), zeros ? platform::clWhite : platform::clRed) << "row 11 line";
        // The sample is 10 pixels into the first square, which starts 100 pixels right of the
        // table's left edge.
        EXPECT_EQ(b.Pixel(zeros ? 112 : 111, 320 + 6 * 22), platform::clBlue)
            << "the lost destroyer's square";
        // Enemy table: no losses, so its codes show only when zero counts are asked for.
        bool any = false;
        // The shape of the letters is not fixed here, so a single red pixel in this corner counts
        // as a drawn code.
        for (int x = 400; x < 420; ++x)
            for (int y = 310; y < 318; ++y)
                any = any || b.Pixel(x, y) == platform::clRed;
        EXPECT_EQ(any, zeros);
    }
}

}  // namespace
