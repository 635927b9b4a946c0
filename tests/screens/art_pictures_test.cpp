// What the map drawing relies on in the generated pictures: opaque terrain, free emblem spots, a sea
// that tiles, shore pieces that show their neighbour masks and join their neighbours, corner pieces
// that stay in their corner, and the two sides told apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "screens/map/graphics_sheets.h"
#include "screens/map/object_pictures.h"
#include "screens/map/sheet_layout.h"
#include "sheet_test_support.h"
#include "state/shore_catalogue.h"

namespace {

using sheet_test::Picture;
using sheet_test::Transparent;

class ArtPictures : public sheet_test::LoadedSheets {};

namespace sh = screens::sheets;
const char* const kClimateNames[sh::kLandClimates] = {"temperate", "mediterranean", "tropical", "arctic"};

// Runs `check` with the land of every climate loaded in turn.
template <class Check>
void ForEachLandSet(Check&& check) {
    for (int c = 0; c < sh::kLandClimates; ++c) {
        SCOPED_TRACE(kClimateNames[c]);
        LoadLandSet(static_cast<sh::LandClimate>(c));
        check();
    }
}

int TransparentCount(const platform::Bitmap& pic) {
    int n = 0;
    for (int y = 0; y < pic.Height(); ++y) {
        for (int x = 0; x < pic.Width(); ++x)
            n += Transparent(pic, x, y);
    }
    return n;
}

TEST_F(ArtPictures, TerrainTilesAreOpaque) {
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(TransparentCount(Picture(BackgroundImages, i)), 0) << "background " << i;
    ForEachLandSet([] {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(TransparentCount(Picture(LandImages, i)), 0) << "interior land " << i;
    });
}

// The emblem spot of a heading (and the bar under it for sonar types), from the map drawing.
struct Spot {
    int x, y;
};
Spot EmblemSpot(int type, int heading) {
    if (type >= 80 && type <= 89) {
        if (heading == 0 || heading == 2 || heading == 6) return {0, 29};
        if (heading == 1 || heading == 3 || heading == 4) return {0, 0};
        return {14, 29};
    }
    if (type >= 107 && type <= 109) return {28, 4};
    static const Spot kShip[8] = {{13, 3}, {28, 8}, {28, 30}, {28, 26}, {13, 3}, {28, 8}, {28, 4}, {28, 26}};
    return kShip[heading];
}

TEST_F(ArtPictures, EmblemSpotsStayFreeInEveryUnitPicture) {
    for (int type = 1; type <= 109; ++type) {
        if (UnitTypes[type].Code.Empty() || (type >= 100 && type <= 106))
            continue;  // port artillery: no emblem
        const bool sonar = SonarTypes.Contains(type);
        for (int heading = 0; heading < 8; ++heading) {
            // Radars show the same column whatever their heading.
            const int frame = type >= 107 ? type - 102 : heading;
            const Spot s = EmblemSpot(type, heading);
            for (const platform::ImageList* list : {&UnitIcons, &EnemyUnitIcons}) {
                const platform::Bitmap pic = Picture(*list, UnitTypes[type].PictureGroup * 8 + frame);
                int covered = 0;
                for (int y = 0; y < 10; ++y) {
                    for (int x = 0; x < 14; ++x)
                        covered += !Transparent(pic, s.x + x, s.y + y);
                }
                for (int y = 10; sonar && y < 12; ++y) {
                    for (int x = 1; x < 7; ++x)
                        covered += !Transparent(pic, s.x + x, s.y + y);
                }
                EXPECT_EQ(covered, 0) << "type " << type << " heading " << heading
                                      << (list == &UnitIcons ? " player" : " computer");
            }
        }
    }
}

TEST_F(ArtPictures, MarkersLeaveRoomForTheEmblemOfTheTypeSeen) {
    for (int i = 7; i <= 11; ++i) {
        const platform::Bitmap pic = Picture(SymbolImages, i);
        int covered = 0;
        for (int y = 26; y < 36; ++y) {
            for (int x = 15; x < 29; ++x)
                covered += !Transparent(pic, x, y);
        }
        EXPECT_EQ(covered, 0) << "marker " << i;
        EXPECT_GT(TransparentCount(pic), 0);
        EXPECT_LT(TransparentCount(pic), 42 * 42) << "marker " << i << " is empty";
    }
}

double Distance(platform::Colour a, platform::Colour b) {
    return std::abs(platform::RedOf(a) - platform::RedOf(b)) +
           std::abs(platform::GreenOf(a) - platform::GreenOf(b)) +
           std::abs(platform::BlueOf(a) - platform::BlueOf(b));
}

TEST_F(ArtPictures, SeaBlockTilesWithoutSeams) {
    // The nine tiles laid 3 x 3 and repeated: the colour step across a tile border must be no larger than
    // the steps inside the tiles.
    platform::Bitmap block(126, 126);
    for (int i = 0; i < 9; ++i) {
        const platform::Bitmap t = Picture(BackgroundImages, 11 + i);
        for (int y = 0; y < 42; ++y) {
            for (int x = 0; x < 42; ++x)
                block.SetPixel((i % 3) * 42 + x, (i / 3) * 42 + y, t.Pixel(x, y));
        }
    }
    double inside = 0, across = 0;
    int n_inside = 0, n_across = 0;
    for (int y = 0; y < 126; ++y) {
        for (int x = 0; x < 126; ++x) {
            const double dx = Distance(block.Pixel(x, y), block.Pixel((x + 1) % 126, y));
            const double dy = Distance(block.Pixel(x, y), block.Pixel(x, (y + 1) % 126));
            ((x + 1) % 42 == 0 ? across : inside) += dx;
            ((x + 1) % 42 == 0 ? n_across : n_inside) += 1;
            ((y + 1) % 42 == 0 ? across : inside) += dy;
            ((y + 1) % 42 == 0 ? n_across : n_inside) += 1;
        }
    }
    EXPECT_LE(across / n_across, 1.3 * inside / n_inside + 1.0);
}

// The middle of each edge and each corner pixel of a shore piece.
struct Probe {
    int x, y;
};
constexpr Probe kEdge[4] = {{21, 0}, {41, 21}, {21, 41}, {0, 21}};  // north, east, south, west
constexpr Probe kCorner[4] = {
    {41, 0}, {41, 41}, {0, 41}, {0, 0}};  // north-east, south-east, south-west, north-west
constexpr std::uint8_t kEdgeBit[4] = {kShoreNorth, kShoreEast, kShoreSouth, kShoreWest};
constexpr std::uint8_t kCornerBit[4] = {kShoreNorthEast, kShoreSouthEast, kShoreSouthWest, kShoreNorthWest};

TEST_F(ArtPictures, ShorePiecesShowTheirNeighbourMasks) {
    ForEachLandSet([] {
        for (int code = kFirstShoreCode; code <= kLastShoreCode; ++code) {
            const std::uint8_t mask = ShoreMaskForCode(std::uint8_t(code));
            const platform::Bitmap pic = Picture(LandImages, code - 8);
            SCOPED_TRACE(testing::Message() << "code " << code << " mask " << int(mask));
            EXPECT_FALSE(Transparent(pic, 21, 21));
            for (int e = 0; e < 4; ++e)
                EXPECT_EQ(Transparent(pic, kEdge[e].x, kEdge[e].y), !(mask & kEdgeBit[e])) << "edge " << e;
            for (int c = 0; c < 4; ++c) {
                const bool edges_land = (mask & kEdgeBit[c]) && (mask & kEdgeBit[(c + 1) % 4]);
                if (edges_land)
                    EXPECT_EQ(Transparent(pic, kCorner[c].x, kCorner[c].y), !(mask & kCornerBit[c]))
                        << "corner " << c;
                else
                    EXPECT_TRUE(Transparent(pic, kCorner[c].x, kCorner[c].y)) << "corner " << c;
            }
        }
    });
}

// The neighbour mask of cell (cx, cy) of a w x h patch of land (bit i of `land` is cell (i % w, i / w));
// beyond the patch is land.
std::uint8_t MaskAt(int cx, int cy, int land, int w, int h) {
    auto is_land = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h || (land >> (y * w + x)) & 1;
    };
    std::uint8_t mask = 0;
    const int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1}, dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    for (int i = 0; i < 8; ++i) {
        if (is_land(cx + dx[i], cy + dy[i])) mask |= std::uint8_t(1 << i);
    }
    return CanonicalShoreMask(mask);
}
std::uint8_t CodeAt(int cx, int cy, int land, int w, int h) {
    const std::uint8_t code = ShoreCodeForMask(MaskAt(cx, cy, land, w, h));
    return code ? code : kFirstInteriorCode;
}
// Four land edges and no land corner: the one shape without a piece of its own, drawn as a near one.
constexpr std::uint8_t kBorrowedShape = kShoreNorth | kShoreEast | kShoreSouth | kShoreWest;

// Every land pattern around two land cells side by side (a 4 x 3 patch) and one above the other
// (3 x 4): where one piece of `list` shows water at the common edge, its neighbour shows water at the
// same place, give or take a pixel or two where the line crosses it.
void ExpectPiecesJoin(const platform::ImageList& list) {
    for (bool across : {true, false}) {
        const int w = across ? 4 : 3, h = across ? 3 : 4;
        const int ax = 1, ay = 1, bx = across ? 2 : 1, by = across ? 1 : 2;
        int worst = 0;
        for (int land = 0; land < (1 << 12); ++land) {
            if (!((land >> (ay * w + ax)) & 1) || !((land >> (by * w + bx)) & 1)) continue;
            if (MaskAt(ax, ay, land, w, h) == kBorrowedShape || MaskAt(bx, by, land, w, h) == kBorrowedShape)
                continue;
            const platform::Bitmap a = Picture(list, CodeAt(ax, ay, land, w, h) - 8);
            const platform::Bitmap b = Picture(list, CodeAt(bx, by, land, w, h) - 8);
            int differ = 0;
            for (int i = 0; i < 42; ++i) {
                differ += across ? Transparent(a, 41, i) != Transparent(b, 0, i)
                                 : Transparent(a, i, 41) != Transparent(b, i, 0);
            }
            worst = std::max(worst, differ);
        }
        // A coast that crosses the edge slantwise moves by a pixel or two between the last column of one
        // piece and the first of the next, at each end of the stretch of land and of a reef before it.
        EXPECT_LE(worst, 6) << (across ? "side by side" : "one above the other");
    }
}

TEST_F(ArtPictures, NeighbouringLandPiecesJoinAlongTheirCommonEdge) {
    ForEachLandSet([] { ExpectPiecesJoin(LandImages); });
}

// The layers that shape woods, hills, heights and a climate's ground: a whole cell of a layer is the
// land tile of its kind, so the middle of a patch joins the land drawn whole; a shaped cell leaves
// the middle of every side towards land of another kind to what lies under it, covers the middle of
// every side towards its own kind, and the smooth layers join their neighbours like the shore does.
TEST_F(ArtPictures, LandLayersShapeTheirKindAmongTheNeighbours) {
    constexpr int kKindOfLayer[sh::kLandLayers] = {0, 2, 3, 4};
    for (int c = 0; c < sh::kLandClimates; ++c) {
        for (int l = 0; l < sh::kLandLayers; ++l) {
            SCOPED_TRACE(testing::Message() << kClimateNames[c] << " layer " << l);
            const platform::ImageList& layer = Sheets.LandLayerImages[std::size_t(c)][std::size_t(l)];
            ASSERT_EQ(layer.Count(), sh::kLandSheet.Count());
            const platform::Bitmap whole = Picture(layer, 0);
            const platform::Bitmap kind = Picture(Sheets.ClimateLandImages[std::size_t(c)], kKindOfLayer[l]);
            int differ = 0;
            for (int y = 0; y < 42; ++y)
                for (int x = 0; x < 42; ++x)
                    differ += whole.Pixel(x, y) != kind.Pixel(x, y);
            EXPECT_EQ(differ, 0);
            for (int code = kFirstShoreCode; code <= kLastShoreCode; ++code) {
                const std::uint8_t mask = ShoreMaskForCode(std::uint8_t(code));
                const platform::Bitmap pic = Picture(layer, code - 8);
                for (int e = 0; e < 4; ++e) {
                    EXPECT_EQ(Transparent(pic, kEdge[e].x, kEdge[e].y), !(mask & kEdgeBit[e]))
                        << "code " << code << " edge " << e;
                }
            }
            if (l >= 2) ExpectPiecesJoin(layer);
        }
    }
}

TEST_F(ArtPictures, TheTwoMeadowsMatchAlongEveryEdge) {
    // The map mixes the two meadows cell by cell and lays them beside the shore pieces, whose land is
    // the first meadow: their edges must be the same grass, pixel for pixel, or the mix shows a grid.
    ForEachLandSet([] {
        const platform::Bitmap first = Picture(LandImages, 0), second = Picture(LandImages, 1);
        int differ = 0, inside = 0;
        for (int i = 0; i < 42; ++i) {
            for (auto [x, y] : {std::pair{i, 0}, {i, 41}, {0, i}, {41, i}})
                differ += first.Pixel(x, y) != second.Pixel(x, y);
        }
        for (int y = 12; y < 30; ++y)
            for (int x = 12; x < 30; ++x)
                inside += first.Pixel(x, y) != second.Pixel(x, y);
        EXPECT_EQ(differ, 0);
        EXPECT_GT(inside, 50) << "the second meadow looks just like the first";
        // Along a shore piece's land edge, the grass is the meadow's grass.
        const platform::Bitmap north_shore = Picture(
            LandImages, ShoreCodeForMask(0xFF & ~kShoreNorth & ~kShoreNorthEast & ~kShoreNorthWest) - 8);
        int shore_differ = 0;
        for (int x = 12; x < 30; ++x)
            shore_differ += north_shore.Pixel(x, 41) != first.Pixel(x, 41);
        EXPECT_EQ(shore_differ, 0);
    });
}

TEST_F(ArtPictures, EachClimateHasLandOfItsOwnColour) {
    // The mean colour of the ground and of the woods: snow, scrub, jungle and fields must not be mistaken
    // for one another.
    platform::Colour mean[sh::kLandClimates][2];
    int c = 0;
    ForEachLandSet([&] {
        for (int kind : {0, 2}) {
            const platform::Bitmap pic = Picture(LandImages, kind);
            long r = 0, g = 0, b = 0;
            for (int y = 0; y < 42; ++y)
                for (int x = 0; x < 42; ++x) {
                    r += platform::RedOf(pic.Pixel(x, y));
                    g += platform::GreenOf(pic.Pixel(x, y));
                    b += platform::BlueOf(pic.Pixel(x, y));
                }
            mean[c][kind / 2] =
                platform::RGB(static_cast<std::uint8_t>(r / 1764), static_cast<std::uint8_t>(g / 1764),
                              static_cast<std::uint8_t>(b / 1764));
        }
        ++c;
    });
    for (int a = 0; a < sh::kLandClimates; ++a)
        for (int b = a + 1; b < sh::kLandClimates; ++b)
            for (int kind = 0; kind < 2; ++kind)
                EXPECT_GT(Distance(mean[a][kind], mean[b][kind]), 40)
                    << kClimateNames[a] << " and " << kClimateNames[b] << (kind ? " woods" : " ground");
}

TEST_F(ArtPictures, CornerPiecesStayInTheCornerTheyCross) {
    for (const platform::ImageList* list : {&TwoCellImages, &EnemyTwoCellImages}) {
        for (int i = 0; i < list->Count(); ++i) {
            const int piece = i % 4 + 1;
            const int cx = (piece == 2 || piece == 3) ? 42 : 0, cy = (piece == 3 || piece == 4) ? 42 : 0;
            const platform::Bitmap pic = Picture(*list, i);
            int opaque = 0, astray = 0;
            for (int y = 0; y < 42; ++y) {
                for (int x = 0; x < 42; ++x) {
                    if (Transparent(pic, x, y)) continue;
                    ++opaque;
                    astray += std::abs(x + 0.5 - cx) + std::abs(y + 0.5 - cy) > 16;
                }
            }
            EXPECT_GT(opaque, 10) << "piece " << i << " is empty";
            EXPECT_EQ(astray, 0) << "piece " << i;
        }
    }
}

TEST_F(ArtPictures, PlayerAndComputerUnitsDifferInColourNotInShape) {
    for (int i = 0; i < UnitIcons.Count(); ++i) {
        const platform::Bitmap a = Picture(UnitIcons, i), b = Picture(EnemyUnitIcons, i);
        int shape_differs = 0, pixels = 0;
        double colour = 0;
        for (int y = 0; y < 42; ++y) {
            for (int x = 0; x < 42; ++x) {
                shape_differs += Transparent(a, x, y) != Transparent(b, x, y);
                if (!Transparent(a, x, y) && !Transparent(b, x, y)) {
                    colour += Distance(a.Pixel(x, y), b.Pixel(x, y));
                    ++pixels;
                }
            }
        }
        EXPECT_EQ(shape_differs, 0) << "picture " << i;
        if (pixels > 0) {
            EXPECT_GT(colour / pixels, 30.0) << "picture " << i;
        }
    }
}

TEST_F(ArtPictures, SightTintsLetHalfTheSeaThrough) {
    for (int i : {14, 15}) {
        const int clear = TransparentCount(Picture(SymbolImages, i));
        EXPECT_GT(clear, 42 * 42 / 3) << i;
        EXPECT_LT(clear, 42 * 42 * 2 / 3) << i;
    }
}

}  // namespace

namespace {

// A diagonal two-cell ship laid on the map as the map drawing lays it: the head and stern pictures on
// their cells, and on the two side cells the corner pieces that the overlay table puts there, each
// looked up through the neighbour the drawing finds first. The four cells must show the one ship that
// the band draws for that heading.
TEST_F(ArtPictures, DiagonalShipsReassembleFromHeadSternAndCornerPieces) {
    struct Side {
        int dx, dy, piece;
    };
    const struct {
        int heading, stern_dx, stern_dy;
        Side first, second;
    } headings[] = {
        {1, -1, -1, {-1, 0, 2}, {0, -1, 4}},
        {3, 1, -1, {0, -1, 3}, {1, 0, 1}},
        {5, 1, 1, {0, 1, 2}, {1, 0, 4}},
        {7, -1, 1, {-1, 0, 3}, {0, 1, 1}},
    };
    const platform::Bitmap two = sheet_test::LoadBmp("BMP/MR_new.BMP");
    for (int type = 50; type <= 79; ++type) {
        if (UnitTypes[type].Code.Empty() || !TwoCellTypes.Contains(type)) continue;
        const int band = UnitTypes[type].TwoCellRow - 100;
        // Picture rows of the ship: those of the type that claims its picture group first.
        int head_row = UnitTypes[type].PictureGroup;
        for (const auto& h : headings) {
            SCOPED_TRACE(testing::Message() << "type " << type << " heading " << h.heading);
            // The 2 x 2 block in map cells, its top-left at the smaller of the two cells' coordinates.
            const int left = std::min(0, h.stern_dx), top = std::min(0, h.stern_dy);
            platform::Bitmap laid(84, 84, platform::kMaskColour);
            auto put = [&](const platform::Bitmap& pic, int cx, int cy) {
                for (int y = 0; y < 42; ++y) {
                    for (int x = 0; x < 42; ++x) {
                        if (!Transparent(pic, x, y))
                            laid.SetPixel((cx - left) * 42 + x, (cy - top) * 42 + y, pic.Pixel(x, y));
                    }
                }
            };
            put(Picture(UnitIcons, head_row * 8 + h.heading), 0, 0);
            put(Picture(UnitIcons, (head_row + 1) * 8 + h.heading), h.stern_dx, h.stern_dy);
            for (const Side& s : {h.first, h.second}) {
                static const int kFirst[5][2] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
                static const int kSecond[5][2] = {{0, 0}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
                int nx = s.dx + kFirst[s.piece][0], ny = s.dy + kFirst[s.piece][1];
                const bool head_or_stern = (nx == 0 && ny == 0) || (nx == h.stern_dx && ny == h.stern_dy);
                if (!head_or_stern) nx = s.dx + kSecond[s.piece][0], ny = s.dy + kSecond[s.piece][1];
                const int offset = (nx == 0 && ny == 0) ? 4 : 0;
                put(Picture(TwoCellImages, band * 8 + offset + s.piece - 1), s.dx, s.dy);
            }
            const screens::sheets::TwoCellBlock& b = screens::sheets::kTwoCellBlock[h.heading];
            const screens::sheets::TileOrigin o = screens::sheets::TwoCellTileOrigin(band, b.TopLeft);
            int differ = 0;
            for (int y = 0; y < 84; ++y) {
                for (int x = 0; x < 84; ++x)
                    differ += laid.Pixel(x, y) != two.Pixel(o.X + x, o.Y + y);
            }
            EXPECT_EQ(differ, 0);
        }
    }
}

}  // namespace

namespace {

// A breakwater, fuel jetty or pier joined to the land on one edge covers the middle of that edge, so it meets
// the shore beside it, and leaves the far edge to the open water it runs out into.
TEST_F(ArtPictures, ShoreWorksCoverTheEdgeTheyJoinAndReachOutToSea) {
    for (int region = 1; region <= sh::kRegions; ++region) {
        LoadTextureSet(region);
        for (int work = 0; work < 3; ++work) {
            for (int edge = 0; edge < 4; ++edge) {
                const int index = screens::JoinedPicture(screens::ShoreWork(work), edge);
                const platform::Bitmap pic = Picture(TextureImages, index);
                // Pixel i of edge e, walking along it.
                auto at = [&](int e, int i) {
                    const int x = e == 1 ? 41 : (e == 3 ? 0 : i), y = e == 0 ? 0 : (e == 2 ? 41 : i);
                    return !Transparent(pic, x, y);
                };
                // The middle of the edge, where the land beside a cell always reaches.
                int root = 0, far = 0;
                for (int i = 0; i < 42; ++i) {
                    root += i >= 10 && i < 32 && at(edge, i);
                    far += at((edge + 2) % 4, i);
                }
                EXPECT_EQ(root, 22) << "region " << region << ", picture " << index;
                EXPECT_LT(far, 10) << "region " << region << ", picture " << index;
            }
        }
    }
}

}  // namespace
