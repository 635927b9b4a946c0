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

TEST(ShoreCatalogue, InteriorKindsAllowedDeepenAwayFromTheWater) {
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
    EXPECT_EQ(CodeAt(codes, w, 2, 2), 8);                // the meadow the shore pieces join
    EXPECT_LE(CodeAt(codes, w, 3, 3), 9);                // no woods or hills this near the water
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x > 1 || y > 1) {
                EXPECT_TRUE(CodeAt(codes, w, x, y) >= 8 && CodeAt(codes, w, x, y) <= 12) << x << "," << y;
            }
    const auto all_land = ChooseLandCodes(3, 3, std::vector<bool>(9, true));
    EXPECT_TRUE(all_land[4] >= 8 && all_land[4] <= 12);
}

TEST(ShoreCatalogue, InteriorKindsFormPatchesNotRingsAlongTheCoast) {
    // A large island: far from the water every kind of land shows up, cells at one distance from
    // the coast differ (no ring), and most cells share their kind with a neighbour (patches, not noise).
    const int w = 60, h = 60;
    std::vector<bool> land(w * h, false);
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
            land[static_cast<size_t>(y) * w + x] = true;
    const auto codes = ChooseLandCodes(w, h, land);
    int count[13] = {};
    std::set<int> ring;
    int alike = 0, inner = 0;
    for (int y = 8; y < h - 8; ++y) {
        for (int x = 8; x < w - 8; ++x) {
            const int c = CodeAt(codes, w, x, y);
            ++count[c];
            if (x == 8 || y == 8) ring.insert(c);
            const int right = CodeAt(codes, w, x + 1, y), below = CodeAt(codes, w, x, y + 1);
            const bool meadow = c <= 9;
            alike += (right == c || below == c || (meadow && (right <= 9 || below <= 9)));
            ++inner;
        }
    }
    for (int code = 8; code <= 12; ++code)
        EXPECT_GT(count[code], 0) << "no cell of kind " << code;
    EXPECT_GT(ring.size(), 2u);
    EXPECT_GT(alike * 10, inner * 8);
    // The same map always gets the same codes.
    EXPECT_EQ(ChooseLandCodes(w, h, land), codes);
    // Depth caps the kind: at depth 3 only the two meadows.
    for (int x = 0; x < 50; ++x)
        EXPECT_LE(InteriorLandCodeAt(x, 7, 3), 9);
}
