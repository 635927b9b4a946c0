// The land of a cell drawn in layers: the ground of its climate, woods, hills and heights in the shape
// their neighbours of the same kind give them, a neighbouring climate's ground under the edge of its
// own, and the views showing every land cell in the look of its own place.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "screens/map/land_climate.h"
#include "screens/map/land_look.h"
#include "screens/map/sheet_layout.h"
#include "screens/map_test_support.h"
#include "state/shore_catalogue.h"

namespace {

using namespace map_test;
namespace sh = screens::sheets;
using sh::LandClimate;
using sh::LandLayer;

// Flat pictures of their own colour for the land of every climate (whole cells) and its layers (each
// layer opaque in a square of its own, so that the pixel tells which layers lie on top).
platform::Colour LandColour(LandClimate c, int layer, int index) {  // layer 0: the land sheet
    return platform::Colour((2 + 4 * int(c)) << 16 | (layer * 40 + 3) << 8 | (index * 4 + 1));
}
constexpr platform::Rect kLayerSquare[sh::kLandLayers] = {
    {6, 6, 36, 36}, {8, 8, 34, 34}, {4, 4, 38, 38}, {12, 12, 30, 30}};

void InstallLandLooks() {
    for (int c = 0; c < sh::kLandClimates; ++c) {
        for (int layer = 0; layer <= sh::kLandLayers; ++layer) {
            platform::ImageList& list = layer == 0
                                            ? Sheets.ClimateLandImages[std::size_t(c)]
                                            : Sheets.LandLayerImages[std::size_t(c)][std::size_t(layer - 1)];
            list = platform::ImageList(42, 42, true);
            for (int i = 0; i < sh::kLandSheet.Count(); ++i) {
                platform::Bitmap picture(42, 42, platform::kMaskColour);
                picture.GetCanvas().Brush.Color = LandColour(LandClimate(c), layer, i);
                picture.GetCanvas().FillRect(layer == 0 ? platform::Rect{0, 0, 42, 42}
                                                        : kLayerSquare[layer - 1]);
                list.Add(picture, &picture);
            }
        }
    }
}

// The land-file code of interior kind k (0..4) as a map value, and of a shore code.
uint16_t Interior(int kind) {
    return uint16_t((kind + 10) * 3700);
}

int ShapeOf(std::uint8_t mask) {
    const std::uint8_t code = ShoreCodeForMask(CanonicalShoreMask(mask));
    return code == 0 ? 0 : code - kFirstInteriorCode;
}

class LandLook : public MapDrawing {
  protected:
    void SetUp() override {
        MapDrawing::SetUp();
        InstallLandLooks();
        // Meadow everywhere, in the one climate of a sea the table does not know.
        for (int x = 1; x <= MapWidth; ++x)
            for (int y = 1; y <= MapHeight; ++y)
                MapGrid[x][y] = Interior(0);
    }
    platform::Colour At(int column, int row, int x, int y) {
        renderer.RenderTerrainCell(MapGrid[column][row], column, row);
        return Cell(x, y);
    }
};

TEST_F(LandLook, WoodsHillsAndHeightsTakeTheShapeOfTheirNeighboursOfTheSameKind) {
    constexpr auto T = LandClimate::Temperate;
    const int woods = 1 + int(LandLayer::Woods), hills = 1 + int(LandLayer::Hills),
              heights = 1 + int(LandLayer::Heights);
    // A copse alone in the meadow: the ground, and the woods in the shape of an islet.
    MapGrid[5][5] = Interior(2);
    EXPECT_EQ(At(5, 5, 1, 1), LandColour(T, 0, 0));
    EXPECT_EQ(At(5, 5, 20, 20), LandColour(T, woods, ShapeOf(0)));
    // With woods to the east it reaches out to that side.
    MapGrid[6][5] = Interior(2);
    EXPECT_EQ(At(5, 5, 20, 20), LandColour(T, woods, ShapeOf(kShoreEast)));
    EXPECT_EQ(At(6, 5, 20, 20), LandColour(T, woods, ShapeOf(kShoreWest)));
    // Heights among hills rise out of hills whole on every side; the hills under them count them in.
    for (int x = 9; x <= 11; ++x)
        for (int y = 9; y <= 11; ++y)
            MapGrid[x][y] = Interior(3);
    MapGrid[10][10] = Interior(4);
    EXPECT_EQ(At(10, 10, 20, 20), LandColour(T, heights, ShapeOf(0)));
    EXPECT_EQ(At(10, 10, 5, 5), LandColour(T, hills, 0));
    EXPECT_EQ(At(10, 10, 1, 1), LandColour(T, 0, 0));
    EXPECT_EQ(At(9, 9, 20, 20), LandColour(T, hills, ShapeOf(kShoreEast | kShoreSouthEast | kShoreSouth)));
    // A stretch of hills: each whole cell in one of the two looks of the hills, and both looks show.
    for (int x = 12; x <= 19; ++x)
        for (int y = 14; y <= 21; ++y)
            MapGrid[x][y] = Interior(3);
    int second = 0;
    for (int x = 13; x <= 18; ++x)
        for (int y = 15; y <= 20; ++y) {
            const bool look = screens::HillsSecondLook(x, y);
            second += look;
            EXPECT_EQ(At(x, y, 20, 20), LandColour(T, hills, look ? sh::kLayerSecondLook : 0))
                << x << "," << y;
        }
    EXPECT_GT(second, 6);
    EXPECT_LT(second, 30);
    // Meadow in its second look, and a shore piece, are their land-sheet pictures alone.
    MapGrid[20][20] = Interior(1);
    EXPECT_EQ(At(20, 20, 20, 20), LandColour(T, 0, 1));
    MapGrid[25][25] = uint16_t((kFirstShoreCode + 542) * 100);
    EXPECT_EQ(At(25, 25, 20, 20), LandColour(T, 0, 5));
}

TEST_F(LandLook, TheLandOfEachCellHasTheClimateOfItsPlace) {
    // The Norwegian sea: snow in the north, fields in the south; along the line between them a cell of
    // the snow lies over the fields' ground, its own ground laid over in the shape of its neighbours.
    MapNumber = 520;
    MapWidth = MapHeight = 72;
    for (int x = 1; x <= MapWidth; ++x)
        for (int y = 1; y <= MapHeight; ++y)
            MapGrid[x][y] = Interior(0);
    const screens::SeaBounds& sea = *screens::SeaBoundsOf(520);
    auto climate = [&](int x, int y) {
        return screens::ClimateOfCell(sea, 72, 72, std::clamp(x, 1, 72), std::clamp(y, 1, 72));
    };
    EXPECT_EQ(At(30, 2, 20, 20), LandColour(LandClimate::Arctic, 0, 0));
    EXPECT_EQ(At(30, 71, 20, 20), LandColour(LandClimate::Temperate, 0, 0));
    int boundary = 0, sea_side = 0;
    for (int x = 2; x < 72 && boundary < 5; ++x)
        for (int y = 2; y < 72; ++y) {
            if (climate(x, y) != LandClimate::Arctic || climate(x, y + 1) != LandClimate::Temperate) continue;
            std::uint8_t mask = 0;
            const int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1}, dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
            for (int i = 0; i < 8; ++i)
                if (climate(x + dx[i], y + dy[i]) == LandClimate::Arctic)
                    mask = std::uint8_t(mask | (1 << i));
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(At(x, y, 1, 1), LandColour(LandClimate::Temperate, 0, 0));
            EXPECT_EQ(At(x, y, 20, 20),
                      LandColour(LandClimate::Arctic, 1 + int(LandLayer::Ground), ShapeOf(mask)));
            // A shore piece there is the same piece in the fields' colours, and in the snow's where
            // the snow's ground would lie; off the line it is the snow's alone.
            const uint16_t interior = MapGrid[x][y];
            MapGrid[x][y] = uint16_t((kFirstShoreCode + 542 + 3) * 100);
            EXPECT_EQ(At(x, y, 1, 1), LandColour(LandClimate::Temperate, 0, 8));
            EXPECT_EQ(At(x, y, 20, 20), LandColour(LandClimate::Arctic, 0, 8));
            MapGrid[30][2] = MapGrid[x][y];
            EXPECT_EQ(At(30, 2, 1, 1), LandColour(LandClimate::Arctic, 0, 8));
            // Sheets read again with other pictures: the piece is cut from them, not kept from before.
            if (boundary == 0) {
                platform::ImageList& fields = Sheets.ClimateLandImages[std::size_t(LandClimate::Temperate)];
                platform::ImageList before = fields;
                fields = platform::ImageList(42, 42, true);
                for (int i = 0; i < sh::kLandSheet.Count(); ++i)
                    fields.Add(platform::Bitmap(42, 42, platform::clOlive));
                EXPECT_EQ(At(x, y, 1, 1), platform::clOlive);
                fields = before;
                EXPECT_EQ(At(x, y, 1, 1), LandColour(LandClimate::Temperate, 0, 8));
            }
            // With the sea on the fields' side the coast is the snow's alone: the sea has no climate.
            bool fields_beside = false;
            for (int j = -1; j <= 0; ++j)
                for (int i = -1; i <= 1; ++i)
                    fields_beside = fields_beside || climate(x + i, y + j) != LandClimate::Arctic;
            if (!fields_beside) {
                const uint16_t below[3] = {MapGrid[x - 1][y + 1], MapGrid[x][y + 1], MapGrid[x + 1][y + 1]};
                for (int i = -1; i <= 1; ++i)
                    MapGrid[x + i][y + 1] = 0;
                EXPECT_EQ(At(x, y, 1, 1), LandColour(LandClimate::Arctic, 0, 8));
                EXPECT_EQ(At(x, y, 20, 20), LandColour(LandClimate::Arctic, 0, 8));
                for (int i = -1; i <= 1; ++i)
                    MapGrid[x + i][y + 1] = below[i + 1];
                ++sea_side;
            }
            MapGrid[30][2] = MapGrid[x][y] = interior;
            ++boundary;
            break;
        }
    EXPECT_EQ(boundary, 5);
    EXPECT_GT(sea_side, 0);
}

TEST_F(LandLook, TheViewsShowEveryLandCellInTheLookOfItsPlace) {
    // Cells of one map value that look different by their neighbours and their climate: each cell of a
    // whole view is the picture that cell has drawn alone, whatever the view keeps from cell to cell.
    MapNumber = 520;
    MapWidth = MapHeight = 72;
    for (int x = 1; x <= MapWidth; ++x)
        for (int y = 1; y <= MapHeight; ++y)
            MapGrid[x][y] = Interior((x * 7 + y * 3) % 11 < 4 ? 2 : ((x + y * 5) % 13 < 3 ? 3 : 0));
    for (screens::MapLook look : {screens::MapLook::Tactical, screens::MapLook::Strategic}) {
        renderer.SetLook(look);
        const bool tactical = look == screens::MapLook::Tactical;
        const int cells = tactical ? screens::TacticalCells : screens::StrategicCells;
        const int size = tactical ? CellSize : screens::StrategicCellSize;
        for (const auto& [sx, sy] : {std::pair{0, 0}, std::pair{20, 10}, std::pair{36, 36}}) {
            ScrollX = sx;
            ScrollY = sy;
            if (tactical)
                renderer.RedrawTacticalView();
            else
                renderer.DrawStrategicView();
            const platform::Bitmap view = renderer.MapBox().Target();
            int differ = 0;
            for (int i = 1; i <= cells; ++i)
                for (int j = 1; j <= cells; ++j) {
                    renderer.RenderTerrainCell(MapGrid[sx + i][sy + j], sx + i, sy + j);
                    for (int p : {1, 6, 10, 20})
                        differ +=
                            view.Pixel(size * (i - 1) + p * size / 42, size * (j - 1) + p * size / 42) !=
                            Cell(p * size / 42 * 42 / size, p * size / 42 * 42 / size);
                }
            EXPECT_EQ(differ, 0) << (tactical ? "tactical" : "strategic") << " at " << sx << "," << sy;
        }
    }
}

}  // namespace
