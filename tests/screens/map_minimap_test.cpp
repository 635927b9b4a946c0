// The minimap: its scale and place for every map size, the colours of cells at each scale, the port
// rings, and the not-XOR frame.
#include "screens/map_test_support.h"

namespace {

using namespace map_test;
using screens::MapLook;

class MiniMap : public MapDrawing {
  protected:
    platform::Bitmap& Box() { return renderer.MiniMapBox().Target(); }
    void Size(int w, int h) {
        MapWidth = w;
        MapHeight = h;
        renderer.SetMiniMapScale();
    }
    // The centre of the minimap square of a cell (for scale 2 its bottom-right pixel, inside the outline).
    platform::Colour At(int x, int y) {
        const int s = MiniMapScale;
        return Box().Pixel(s * (x - 1) + s / 2, s * (y - 1) + s / 2);
    }
    platform::Colour Outline(int x, int y) {
        return Box().Pixel(MiniMapScale * (x - 1), MiniMapScale * (y - 1));
    }
};

TEST_F(MiniMap, ScaleAndPlaceForEveryMapSize) {
    struct Case {
        int W, H, Scale;
        platform::Rect Box;
    };
    const Case cases[] = {
        {96, 96, 2, platform::Bounds(764, 7, 192, 192)},
        {66, 36, 3, platform::Bounds(761, 49, 198, 108)},
        {36, 36, 4, platform::Bounds(788, 31, 144, 144)},
        {18, 18, 4, platform::Bounds(824, 67, 72, 72)},
        {48, 42, 4, platform::Bounds(764, 19, 192, 168)},
        {54, 54, 3, platform::Bounds(779, 22, 162, 162)},
        {72, 60, 2, platform::Bounds(788, 43, 144, 120)},
        // Sizes between the usual ones get the scale that fits.
        {40, 40, 4, platform::Bounds(780, 23, 160, 160)},
        {50, 20, 4, platform::Bounds(760, 63, 200, 80)},
        {52, 52, 3, platform::Bounds(782, 25, 156, 156)},
        {70, 70, 2, platform::Bounds(790, 33, 140, 140)},
        {100, 100, 2, platform::Bounds(760, 3, 200, 200)},
        {10, 12, 4, platform::Bounds(840, 79, 40, 48)},
    };
    for (const Case& c : cases) {
        MiniMapScale = 0;
        MapWidth = c.W;
        MapHeight = c.H;
        const platform::Rect r = renderer.SetMiniMapScale();
        EXPECT_EQ(MiniMapScale, c.Scale) << c.W << " x " << c.H;
        EXPECT_EQ(r, c.Box) << c.W << " x " << c.H;
        EXPECT_EQ(MiniMapOffsetX, r.Left - 760);
        EXPECT_EQ(MiniMapOffsetY, r.Top - 3);
    }
}

TEST_F(MiniMap, CellColoursAtScaleFour) {
    Size(30, 30);
    MapGrid[2][2] = 37000;
    MapGrid[3][2] = 55510;
    MapGrid[4][2] = 3700;  // player major port
    MapGrid[5][2] = 4000;  // computer port
    Unit(60001, 40, 6, 2);
    Unit(60091, 40, 7, 2);  // an object
    Unit(60201, 40, 8, 2);  // a computer unit, even a visible one, stays out of the full redraw
    Units[60201].POZADINA = 37000;
    MapGrid[8][2] = 60201;
    renderer.DrawMiniMap();
    EXPECT_EQ(At(1, 1), platform::clBlue);
    EXPECT_EQ(At(2, 2), platform::clGreen);
    EXPECT_EQ(At(3, 2), platform::clGreen);
    EXPECT_EQ(At(4, 2), platform::clNavy);
    EXPECT_EQ(Outline(4, 2), platform::clYellow);
    EXPECT_EQ(At(5, 2), platform::clRed);
    EXPECT_EQ(Outline(5, 2), platform::clSilver);
    EXPECT_EQ(At(6, 2), platform::clNavy);
    EXPECT_EQ(At(7, 2), platform::clYellow);
    EXPECT_EQ(At(8, 2), platform::clGreen);
    EXPECT_EQ(Outline(4, 3), platform::clBlue);  // no ring at this scale
    // The navy ground around the minimap area on the form.
    EXPECT_EQ(renderer.ScreenCanvas().Pixel(759, 2), platform::clNavy);
    EXPECT_EQ(renderer.ScreenCanvas().Pixel(962, 202), platform::clNavy);
    EXPECT_NE(renderer.ScreenCanvas().Pixel(963, 203), platform::clNavy);
}

// Values that name no unit (60000, and those past the unit table) are passed over as the views pass
// them over: the whole redraw looks up no unit for them and shows the sea it starts from.
TEST_F(MiniMap, WholeRedrawPassesOverValuesThatNameNoUnit) {
    for (int scale : {4, 2}) {
        Size(scale == 4 ? 30 : 90, scale == 4 ? 30 : 90);
        MapGrid[3][3] = 60000;
        MapGrid[4][3] = 60401;
        MapGrid[5][3] = 65535;
        MapGrid[6][3] = 37000;
        ASSERT_NO_THROW(renderer.DrawMiniMap()) << "scale " << scale;
        for (int x : {3, 4, 5})
            EXPECT_EQ(At(x, 3), platform::clBlue) << "scale " << scale << " column " << x;
        EXPECT_EQ(At(6, 3), platform::clGreen);
    }
}

TEST_F(MiniMap, PortRingsAtTheSmallerScales) {
    for (int side : {60, 80}) {
        State.MapGrid = Grid{};
        State.PortList = PortListTable{};
        Size(side, side);
        battle_setup::AddPort(10, 10, 1, 1, 0);   // player major port
        battle_setup::AddPort(20, 20, 2, 2, 0);   // computer port
        battle_setup::AddPort(side, 1, 2, 1, 0);  // a port in the map's corner
        renderer.DrawMiniMap();
        EXPECT_EQ(At(10, 10), platform::clNavy) << side;
        EXPECT_EQ(At(20, 20), platform::clRed) << side;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                EXPECT_EQ(At(10 + dx, 10 + dy), platform::clYellow) << side;
                EXPECT_EQ(Outline(10 + dx, 10 + dy), platform::clYellow) << side;
                EXPECT_EQ(At(20 + dx, 20 + dy), platform::clSilver) << side;
            }
        EXPECT_EQ(At(12, 10), platform::clBlue) << side;
        EXPECT_EQ(At(side - 1, 2), platform::clYellow) << side;
    }
}

TEST_F(MiniMap, SingleCellUpdates) {
    Size(30, 30);
    MapGrid[3][3] = 37000;
    Unit(60201, 40, 4, 4);
    Unit(60001, 40, 5, 4);
    renderer.DrawMiniMap();
    renderer.UpdateMiniMapCells(3, 3, 4, 4);
    EXPECT_EQ(At(3, 3), platform::clGreen);
    EXPECT_EQ(At(4, 4), platform::clRed);
    renderer.UpdateMiniMapCells(0, 0, 5, 4);
    EXPECT_EQ(At(5, 4), platform::clNavy);
    // A moved unit's old cell shows its terrain again; an old cell with a zero coordinate is left alone.
    renderer.UpdateMiniMapCells(4, 4, 0, 0);
    EXPECT_EQ(At(4, 4), platform::clBlue);
    renderer.UpdateMiniMapCells(5, 0, 0, 0);
    EXPECT_EQ(At(5, 4), platform::clNavy);
    EXPECT_NO_THROW(renderer.UpdateMiniMapCells(31, 31, 0, 101));
}

TEST_F(MiniMap, FrameDrawnTwiceLeavesThePixelsAsTheyWere) {
    Size(96, 96);
    MapGrid[12][6] = 37000;  // under the frame's top edge
    renderer.DrawMiniMap();  // with its frame at (0, 0)
    renderer.DrawMiniMapFrame(0, 0);
    const platform::Bitmap plain = Box();
    renderer.DrawMiniMapFrame(5, 5);
    // Scale 2 in the tactical view: 36 pixels square from (10, 10); green on the sea, azure on the land.
    EXPECT_EQ(Box().Pixel(10, 10), platform::Colour(0x00FF00));
    EXPECT_EQ(Box().Pixel(45, 10), platform::Colour(0x00FF00));
    EXPECT_EQ(Box().Pixel(10, 45), platform::Colour(0x00FF00));
    EXPECT_EQ(Box().Pixel(45, 45), platform::Colour(0x00FF00));
    EXPECT_EQ(Box().Pixel(46, 20), platform::clBlue);
    EXPECT_EQ(Box().Pixel(20, 20), platform::clBlue);
    EXPECT_EQ(Box().Pixel(22, 10), platform::Colour(0xFF7F00));
    renderer.DrawMiniMapFrame(5, 5);
    EXPECT_EQ(std::vector<uint32_t>(plain.Data(), plain.Data() + 192 * 192),
              std::vector<uint32_t>(Box().Data(), Box().Data() + 192 * 192));
}

TEST_F(MiniMap, StrategicFrameIsTwiceAsLarge) {
    Size(66, 66);
    renderer.SetLook(MapLook::Strategic);
    renderer.DrawMiniMap();
    // Scale 3 in the strategic view: 108 pixels square from the origin.
    EXPECT_EQ(Box().Pixel(0, 0), platform::Colour(0x00FF00));
    EXPECT_EQ(Box().Pixel(107, 107), platform::Colour(0x00FF00));
    EXPECT_EQ(Box().Pixel(108, 107), platform::clBlue);
    EXPECT_EQ(Box().Pixel(50, 50), platform::clBlue);
}

}  // namespace

namespace {

using namespace map_test;

class MiniMapRedraw : public MapDrawing {
  protected:
    platform::Colour At(int x, int y) {
        const int s = MiniMapScale;
        return renderer.MiniMapBox().Target().Pixel(s * (x - 1) + s / 2, s * (y - 1) + s / 2);
    }
};

// A whole redraw may reuse what it drew last time, but never shows less than a fresh one would.
TEST_F(MiniMapRedraw, WholeRedrawShowsEveryChangeSinceTheLast) {
    MapWidth = MapHeight = 60;
    renderer.SetMiniMapScale();
    MapGrid[10][10] = 37000;
    Unit(60201, 40, 20, 20);
    renderer.DrawMiniMap();
    // A single-cell update in between is painted over by the whole redraw (computer units never show).
    renderer.UpdateMiniMapCells(0, 0, 20, 20);
    EXPECT_EQ(At(20, 20), platform::clRed);
    renderer.DrawMiniMap();
    EXPECT_EQ(At(20, 20), platform::clBlue);
    // The map changed.
    MapGrid[11][10] = 37000;
    renderer.DrawMiniMap();
    EXPECT_EQ(At(11, 10), platform::clGreen);
    // What lies under a unit changed, the map value (the unit's id) did not.
    Units[60201].POZADINA = 4000;
    renderer.DrawMiniMap();
    EXPECT_EQ(At(20, 20), platform::clRed);
    EXPECT_EQ(At(21, 21), platform::clBlue);  // open sea beside a port outside the port list keeps its colour
    // A port joined the list: its ring shows.
    MapGrid[30][30] = 3900;
    battle_setup::AddPort(30, 30, 1, 2, 0);
    renderer.DrawMiniMap();
    EXPECT_EQ(At(31, 31), platform::clSilver);
    // The view moved: one frame, at the new origin.
    const platform::Bitmap before = renderer.MiniMapBox().Target();
    ScrollX = 10;
    renderer.DrawMiniMap();
    EXPECT_EQ(renderer.MiniMapBox().Target().Pixel(30, 30), platform::Colour(0x00FF00));
    EXPECT_EQ(renderer.MiniMapBox().Target().Pixel(0, 0), platform::clBlue);
    ScrollX = 0;
    renderer.DrawMiniMap();
    EXPECT_EQ(
        std::vector<uint32_t>(before.Data(), before.Data() + before.Width() * before.Height()),
        std::vector<uint32_t>(renderer.MiniMapBox().Target().Data(),
                              renderer.MiniMapBox().Target().Data() + before.Width() * before.Height()));
}

}  // namespace
