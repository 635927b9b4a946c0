#include "state/shore_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Builds a land grid from a picture: '#' land, anything else water.
std::vector<bool> Picture(const std::vector<std::string>& rows) {
    std::vector<bool> land;
    for (const auto& row : rows)
        for (char c : row)
            land.push_back(c == '#');
    return land;
}

uint8_t CodeAt(const std::vector<uint8_t>& codes, int width, int x, int y) {
    return codes[y * width + x];
}

}  // namespace

TEST(ShoreCatalogue, FortyFiveCanonicalShapesInAscendingMaskOrder) {
    const auto& masks = ShoreMasks();
    ASSERT_EQ(masks.size(), 45u);
    for (size_t i = 0; i < masks.size(); ++i) {
        EXPECT_EQ(CanonicalShoreMask(masks[i]), masks[i]) << i;
        EXPECT_NE(masks[i], kAllNeighboursLand);
        if (i > 0) {
            EXPECT_LT(masks[i - 1], masks[i]);
        }
        EXPECT_EQ(ShoreCodeForMask(masks[i]), kFirstShoreCode + i);
        EXPECT_EQ(ShoreMaskForCode(static_cast<uint8_t>(kFirstShoreCode + i)), masks[i]);
    }
    EXPECT_EQ(masks.front(), 0);  // a lone islet is the first piece, code 13
    EXPECT_EQ(ShoreMaskForCode(12), 0);
    EXPECT_EQ(ShoreMaskForCode(58), 0);
}

TEST(ShoreCatalogue, EveryMaskGetsAShoreCodeExceptAllLand) {
    std::set<uint8_t> used;
    for (int m = 0; m < 256; ++m) {
        const auto mask = static_cast<uint8_t>(m);
        const uint8_t code = ShoreCodeForMask(mask);
        if (CanonicalShoreMask(mask) == kAllNeighboursLand) {
            EXPECT_EQ(code, 0) << m;
            continue;
        }
        ASSERT_GE(code, kFirstShoreCode) << m;
        ASSERT_LE(code, kLastShoreCode) << m;
        used.insert(code);
    }
    EXPECT_EQ(used.size(), 45u);  // every piece is drawn by some neighbourhood
}

TEST(ShoreCatalogue, CornerCountsOnlyBetweenTwoLandEdges) {
    struct Case {
        uint8_t mask;
        uint8_t same_as;
    };
    const Case cases[] = {
        {kShoreNorth | kShoreNorthEast, kShoreNorth},                                // no east edge
        {kShoreNorthEast | kShoreSouthEast | kShoreSouthWest | kShoreNorthWest, 0},  // corners alone
        {kShoreSouth | kShoreWest | kShoreNorthWest, kShoreSouth | kShoreWest},      // no north edge
        {kShoreNorth | kShoreEast | kShoreNorthEast, kShoreNorth | kShoreEast | kShoreNorthEast},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShoreCodeForMask(c.mask), ShoreCodeForMask(c.same_as)) << int(c.mask);
    EXPECT_NE(ShoreCodeForMask(kShoreNorth | kShoreEast | kShoreNorthEast),
              ShoreCodeForMask(kShoreNorth | kShoreEast));
}

TEST(ShoreCatalogue, FourEdgesWithoutCornersIsDrawnAsANeighbouringShape) {
    const uint8_t cross = kShoreNorth | kShoreEast | kShoreSouth | kShoreWest;
    for (uint8_t mask : ShoreMasks())
        EXPECT_NE(mask, cross);
    const uint8_t drawn = ShoreMaskForCode(ShoreCodeForMask(cross));
    EXPECT_EQ(drawn & cross, cross);
    EXPECT_EQ(__builtin_popcount(drawn ^ cross), 1);
}

TEST(ShoreCatalogue, InteriorKindsDeepenAwayFromTheWater) {
    EXPECT_EQ(InteriorLandCode(2), 8);
    EXPECT_EQ(InteriorLandCode(4), 10);
    EXPECT_EQ(InteriorLandCode(6), 12);
    EXPECT_EQ(InteriorLandCode(40), 12);
}

TEST(ShoreCatalogue, ChoosesEveryCellOfAnIsland) {
    const std::vector<std::string> rows = {
        ".......",  //
        ".#####.",  //
        ".#####.",  //
        ".#####.",  //
        ".......",  //
        "......#",  //
    };
    const int w = 7, h = 6;
    const auto codes = ChooseLandCodes(w, h, Picture(rows));
    EXPECT_EQ(CodeAt(codes, w, 0, 0), 0);  // water
    EXPECT_EQ(CodeAt(codes, w, 3, 2), 8);  // interior next to the shore
    EXPECT_EQ(ShoreMaskForCode(CodeAt(codes, w, 1, 1)), kShoreEast | kShoreSouthEast | kShoreSouth);
    EXPECT_EQ(ShoreMaskForCode(CodeAt(codes, w, 3, 1)),
              kShoreEast | kShoreSouthEast | kShoreSouth | kShoreSouthWest | kShoreWest);
    EXPECT_EQ(ShoreMaskForCode(CodeAt(codes, w, 5, 3)), kShoreNorth | kShoreWest | kShoreNorthWest);
    // The corner cell of the map: beyond the border counts as the cell itself, so it
    // reads land to the east, south-east and south.
    EXPECT_EQ(ShoreMaskForCode(CodeAt(codes, w, 6, 5)), kShoreEast | kShoreSouthEast | kShoreSouth);
}

TEST(ShoreCatalogue, ALandmassDeepensInland) {
    const int w = 20, h = 20;
    std::vector<bool> land(w * h, true);
    land[0] = false;  // one water cell in the north-west corner
    const auto codes = ChooseLandCodes(w, h, land);
    EXPECT_GE(CodeAt(codes, w, 1, 1), kFirstShoreCode);  // touches the water
    EXPECT_EQ(CodeAt(codes, w, 2, 2), 8);
    EXPECT_EQ(CodeAt(codes, w, 3, 3), 9);
    EXPECT_EQ(CodeAt(codes, w, 15, 15), 12);
    const auto all_land = ChooseLandCodes(3, 3, std::vector<bool>(9, true));
    EXPECT_EQ(all_land[4], 12);
}
