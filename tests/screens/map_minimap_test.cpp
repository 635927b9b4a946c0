// The minimap: its scale and place for every map size, the colours of cells at each scale, the port
// rings, and the not-XOR frame.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/Png.h"
#include "screens/golden.h"
#include "screens/map_test_support.h"
#include "state/map_grid.h"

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
    // `fresh` draws the minimap from nothing, in the look `kept` has now.
    static void DrawFromNothing(screens::MapRenderer& kept, screens::MapRenderer& fresh) {
        fresh.SetLook(kept.Look());
        fresh.SetMiniMapScale();
        fresh.DrawMiniMap();
    }
    static std::vector<uint32_t> BoxPixels(screens::MapRenderer& r) {
        const platform::Bitmap& b = r.MiniMapBox().Target();
        return std::vector<uint32_t>(b.Data(), b.Data() + b.Width() * b.Height());
    }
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

// The whole minimap is what its steps make one cell at a time: all sea, the cell routine over every cell
// that is not open sea, over the 3 x 3 block around every listed port (at the smaller scales), then the
// player's units and objects as squares of their own. A busy corner of map at each scale: ports of all
// kinds side by side and beside each other, one port the list leaves out, land, units on ports, second
// cells, objects, the computer's units, a value that is neither terrain nor unit, the map's edges.
TEST_F(MiniMapRedraw, WholeRedrawIsEverySingleCellStep) {
    for (const int side : {30, 60, 90}) {
        SCOPED_TRACE(side);
        screens::ResetAllGlobals();
        InitUnitTypes();
        MapWidth = side;
        MapHeight = side * 2 / 3;
        for (int x = 1; x <= 8; ++x)
            MapGrid[x][5] = 37000;  // a strip of land
        MapGrid[1][1] = 55500;      // shore in the corner
        battle_setup::AddPort(2, 1, 1, 1, 0);
        battle_setup::AddPort(4, 2, 2, 1, 0);
        battle_setup::AddPort(5, 2, 1, 2, 0);                 // two ports side by side
        battle_setup::AddPort(7, 4, 2, 2, 0);                 // a port beside the land
        MapGrid[9][9] = 3900;                                 // a port outside the list
        MapGrid[10][10] = 37000;                              // land beside it
        battle_setup::AddPort(MapWidth, MapHeight, 1, 2, 0);  // in the far corner
        Unit(60001, 40, 3, 3);                                // beside two ports
        Unit(60002, 40, 2, 1);                                // on a port
        Unit(60201, 40, 4, 2);                                // a computer unit on a port
        Unit(60202, 40, 6, 3);
        Unit(60091, 40, 8, 8);  // an object
        Unit(60101, 40, 8, 9);  // a second cell
        Units[60101].POZADINA = 37000;
        MapGrid[6][6] = 60450;  // neither terrain nor a unit
        MapGrid[3][4] = 4410;   // a marker beside a port
        renderer.SetMiniMapScale();
        renderer.DrawMiniMap();

        screens::MapRenderer steps;
        steps.SetMiniMapScale();
        platform::Canvas& c = steps.MiniMapBox();
        const int s = MiniMapScale;
        c.Pen = {platform::clBlue, 1, platform::PenMode::Copy, platform::PenStyle::Solid};
        c.Brush = {platform::clBlue, platform::BrushStyle::Solid};
        c.Rectangle(0, 0, MapWidth * s, MapHeight * s);
        for (int x = 1; x <= MapWidth; ++x)
            for (int y = 1; y <= MapHeight; ++y)
                if (MapGrid[x][y] != 0) steps.UpdateMiniMapCells(x, y, 0, 0);
        if (s != 4)
            for (int p = 1; p <= PortList[0].X; ++p)
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        steps.UpdateMiniMapCells(PortList[p].X + dx, PortList[p].Y + dy, 0, 0);
        for (int x = 1; x <= MapWidth; ++x)
            for (int y = 1; y <= MapHeight; ++y) {
                const uint16_t v = MapGrid[x][y];
                platform::Colour colour = platform::kInvalidColour;
                if ((v >= 60001 && v <= 60090) || (v >= 60100 && v <= 60200)) colour = platform::clNavy;
                if (v >= 60091 && v <= 60099) colour = platform::clYellow;
                if (colour == platform::kInvalidColour) continue;
                c.Pen.Color = colour;
                c.Brush.Color = colour;
                c.Rectangle(s * (x - 1), s * (y - 1), s * x, s * y);
            }
        steps.DrawMiniMapFrame(ScrollX, ScrollY);
        const platform::Bitmap& want = steps.MiniMapBox().Target();
        const platform::Bitmap& got = renderer.MiniMapBox().Target();
        ASSERT_EQ(got.Width(), want.Width());
        ASSERT_EQ(got.Height(), want.Height());
        for (int y = 0; y < want.Height(); ++y)
            for (int x = 0; x < want.Width(); ++x)
                ASSERT_EQ(got.Pixel(x, y), want.Pixel(x, y))
                    << "pixel " << x << ", " << y << " of cell " << x / s + 1 << ", " << y / s + 1;
    }
}

// A whole redraw repaints only what changed on a box that holds its last picture. After every kind of
// change, and at each scale, it shows what a renderer drawing its first minimap shows.
TEST_F(MiniMapRedraw, KeptMinimapIsWhatAFreshOneDraws) {
    auto move = [](uint16_t id, int dx, int dy) {
        UnitRecord& u = Units[id];
        MapGrid[u.X][u.Y] = u.POZADINA;
        u.X = static_cast<uint8_t>(u.X + dx);
        u.Y = static_cast<uint8_t>(u.Y + dy);
        u.POZADINA = MapGrid[u.X][u.Y];
        MapGrid[u.X][u.Y] = id;
    };
    struct Step {
        const char* what;
        std::function<void(screens::MapRenderer&)> make;
    };
    const Step steps[] = {
        {"nothing", [](screens::MapRenderer&) {}},
        {"a unit moved", [&](screens::MapRenderer&) { move(60001, 1, 0); }},
        {"a unit moved beside a port", [&](screens::MapRenderer&) { move(60001, 0, -1); }},
        {"a unit moved onto a port", [&](screens::MapRenderer&) { move(60002, -1, 0); }},
        {"a unit left a port", [&](screens::MapRenderer&) { move(60002, 1, 0); }},
        {"what lies under a computer unit", [](screens::MapRenderer&) { Units[60201].POZADINA = 37000; }},
        {"a marker beside a port the list leaves out", [](screens::MapRenderer&) { MapGrid[10][11] = 4410; }},
        {"the marker faded", [](screens::MapRenderer&) { MapGrid[10][11] = 0; }},
        {"a computer unit shown and the frame moved as a scroll moves it",
         [](screens::MapRenderer& r) {
             r.UpdateMiniMapCells(0, 0, 12, 12);
             r.DrawMiniMapFrame(ScrollX, ScrollY);
             ScrollX = 3;
             r.DrawMiniMapFrame(ScrollX, ScrollY);
             r.UpdateMiniMapCells(12, 12, 0, 0);
             r.UpdateMiniMapCells(0, 0, 4, 3);
         }},
        {"the strategic look", [](screens::MapRenderer& r) { r.SetLook(MapLook::Strategic); }},
        {"a port taken", [](screens::MapRenderer&) { MapGrid[9][9] = 4000; }},
        {"a port joined the list", [](screens::MapRenderer&) { battle_setup::AddPort(20, 5, 2, 1, 0); }},
        {"someone else drew on the box",
         [](screens::MapRenderer& r) { r.MiniMapBox().Target().SetPixel(5, 5, platform::clWhite); }},
        {"land on the map", [](screens::MapRenderer&) { MapGrid[15][15] = 37000; }},
    };
    for (const int side : {30, 60, 90}) {
        SCOPED_TRACE(side);
        screens::ResetAllGlobals();
        InitUnitTypes();
        MapWidth = MapHeight = side;
        battle_setup::AddPort(4, 4, 1, 1, 0);
        battle_setup::AddPort(8, 8, 2, 2, 0);
        MapGrid[9][10] = 3900;  // a port outside the list
        Unit(60001, 40, 5, 6);
        Unit(60002, 40, 9, 8);
        Unit(60201, 40, 3, 4);
        screens::MapRenderer kept;
        kept.SetMiniMapScale();
        kept.DrawMiniMap();
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.make(kept);
            kept.DrawMiniMap();
            screens::MapRenderer fresh;
            DrawFromNothing(kept, fresh);
            ASSERT_EQ(BoxPixels(kept), BoxPixels(fresh));
        }
    }
}

// Long runs of random changes as battles make them: units stepping (onto ports, off them, beside them,
// the single-cell updates a move draws), ports changing hands under units or not, markers coming and
// fading, the ground under a unit changing, the view scrolled with its frames, the look switched, the
// box or the form drawn over. After every redraw the box and the navy ground around it are exactly what
// a renderer drawing its first minimap gives.
TEST_F(MiniMapRedraw, RandomChangesGiveTheFreshPicture) {
    std::mt19937 random(22);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::vector<uint16_t> ids = {60001, 60002, 60003, 60004, 60091, 60101, 60201, 60202, 60203};
    for (const int side : {30, 60, 90}) {
        SCOPED_TRACE(side);
        screens::ResetAllGlobals();
        InitUnitTypes();
        MapWidth = side;
        MapHeight = side * 3 / 4;
        for (int k = 0; k < side * 4; ++k)
            MapGrid[pick(1, MapWidth)][pick(1, MapHeight)] = 37000;
        std::vector<std::pair<int, int>> ports;
        for (int k = 0; k < 6; ++k) {
            const int x = pick(1, 12), y = pick(1, 12);  // close together, rings overlapping
            if (MapGrid[x][y] / 100 >= CodePlayerMajorPort) continue;
            battle_setup::AddPort(x, y, pick(1, 2), pick(1, 2), 0);
            ports.emplace_back(x, y);
        }
        MapGrid[13][13] = 3900;  // a port outside the list
        ports.emplace_back(13, 13);
        for (const uint16_t id : ids) {
            int x = 0, y = 0;
            do {
                x = pick(1, 14), y = pick(1, 14);
            } while (MapGrid[x][y] >= FirstUnitId);
            Unit(id, 40, x, y);
        }
        screens::MapRenderer kept;
        const platform::Rect box = kept.SetMiniMapScale();  // where the box covers the form
        kept.DrawMiniMap();
        auto step = [&](uint16_t id) {
            UnitRecord& u = Units[id];
            const int x = std::clamp(u.X + pick(-1, 1), 1, MapWidth);
            const int y = std::clamp(u.Y + pick(-1, 1), 1, MapHeight);
            if (MapGrid[x][y] >= FirstUnitId) return;
            const int oldX = u.X, oldY = u.Y;
            MapGrid[u.X][u.Y] = u.POZADINA;
            u.X = static_cast<uint8_t>(x);
            u.Y = static_cast<uint8_t>(y);
            u.POZADINA = MapGrid[x][y];
            MapGrid[x][y] = id;
            if (pick(0, 1) == 0) kept.UpdateMiniMapCells(oldX, oldY, x, y);
        };
        for (int round = 0; round < 300; ++round) {
            SCOPED_TRACE(round);
            for (int change = pick(1, 4); change > 0; --change) {
                const int what = pick(0, 99);
                if (what < 45) {
                    step(ids[std::size_t(pick(0, int(ids.size()) - 1))]);
                } else if (what < 55) {  // a port changes hands, whether a unit lies on it or not
                    const auto [x, y] = ports[std::size_t(pick(0, int(ports.size()) - 1))];
                    uint16_t& v =
                        MapGrid[x][y] >= FirstUnitId ? Units[MapGrid[x][y]].POZADINA : MapGrid[x][y];
                    if (v / 100 >= CodePlayerMajorPort && v / 100 <= CodeEnemyPort)
                        v = static_cast<uint16_t>((v / 100 - CodePlayerMajorPort) % 2 == 0 ? v + 100
                                                                                           : v - 100);
                } else if (what < 65) {  // a marker comes or fades on open sea
                    const int x = pick(1, 16), y = pick(1, 16);
                    if (MapGrid[x][y] == 0)
                        MapGrid[x][y] = 4410;
                    else if (MapGrid[x][y] == 4410)
                        MapGrid[x][y] = 0;
                } else if (what < 70) {  // the ground under a unit
                    Units[ids[std::size_t(pick(0, int(ids.size()) - 1))]].POZADINA = pick(0, 1) ? 37000 : 0;
                } else if (what < 85) {  // the view scrolled: the frame taken off and drawn anew
                    kept.DrawMiniMapFrame(ScrollX, ScrollY);
                    ScrollX = pick(0, MapWidth / 2);
                    ScrollY = pick(0, MapHeight / 2);
                    kept.DrawMiniMapFrame(ScrollX, ScrollY);
                } else if (what < 88) {
                    kept.SetLook(kept.Look() == MapLook::Tactical ? MapLook::Strategic : MapLook::Tactical);
                } else if (what < 90) {
                    kept.MiniMapBox().Target().SetPixel(pick(0, 20), pick(0, 20), platform::clWhite);
                } else if (what < 92) {
                    kept.ScreenCanvas().Target().Fill(platform::clWhite);
                } else if (what < 94) {  // a computer unit shown for a moment, as a move draws it
                    kept.UpdateMiniMapCells(0, 0, Units[60201].X, Units[60201].Y);
                }
            }
            kept.DrawMiniMap();
            screens::MapRenderer fresh;
            DrawFromNothing(kept, fresh);
            ASSERT_EQ(BoxPixels(kept), BoxPixels(fresh));
            const platform::Bitmap& formA = kept.ScreenCanvas().Target();
            const platform::Bitmap& formB = fresh.ScreenCanvas().Target();
            for (int y = 2; y < 203; ++y)
                for (int x = 759; x < 963; ++x)
                    if (!box.Contains(x, y)) {
                        ASSERT_EQ(formA.Pixel(x, y), formB.Pixel(x, y)) << "the ground at " << x << ", " << y;
                    }
        }
        platform::SavePng(kept.MiniMapBox().Target(), golden::ReviewPath("minimap_after_random_changes_" +
                                                                         std::to_string(side) + ".png"));
    }
}

}  // namespace
