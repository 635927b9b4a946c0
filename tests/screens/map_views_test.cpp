// The tactical and strategic views: where each map cell lands in the map box, what is left alone, and
// the cells beyond the map's edge; and the rules' cell calls showing one cell in place.
#include <functional>
#include <vector>

#include "screens/golden.h"
#include "screens/map_test_support.h"

namespace {

using namespace map_test;
using screens::MapLook;

class MapViews : public MapDrawing {
  protected:
    platform::Bitmap& Box() { return renderer.MapBox().Target(); }
    // The centre pixel of view cell (i, j), 1-based.
    platform::Colour TacticalAt(int i, int j) { return Box().Pixel(42 * (i - 1) + 21, 42 * (j - 1) + 21); }
    platform::Colour StrategicAt(int i, int j) { return Box().Pixel(21 * (i - 1) + 10, 21 * (j - 1) + 10); }
};

TEST_F(MapViews, TacticalViewPlacesEveryCellAtItsPlace) {
    ScrollX = 4;
    ScrollY = 7;
    MapGrid[5][8] = 100;      // object 1 in the first view cell
    MapGrid[6][8] = 3700;     // a port in the second column
    MapGrid[22][25] = 37000;  // land in the last view cell
    MapGrid[5][9] = 4150;     // a reach-marked sector line in the second row
    renderer.RedrawTacticalView();
    EXPECT_EQ(TacticalAt(1, 1), P(List::Texture, 0));
    EXPECT_EQ(TacticalAt(2, 1), P(List::Symbol, 0));
    EXPECT_EQ(TacticalAt(18, 18), P(List::Land, 0));
    EXPECT_EQ(Box().Pixel(20, 42 + 20), platform::clNavy);
    // Plain sea everywhere else, each tile fixed to its map cell.
    for (int i = 1; i <= 18; ++i)
        for (int j = 1; j <= 18; ++j)
            if (MapGrid[ScrollX + i][ScrollY + j] == 0) {
                ASSERT_EQ(Box().Pixel(42 * (i - 1) + 1, 42 * (j - 1) + 1),
                          P(List::Terrain, screens::SeaTextureIndex(ScrollX + i, ScrollY + j)))
                    << i << ", " << j;
            }
}

TEST_F(MapViews, TwoBreakwatersOfOneCodeEachJoinTheirOwnShore) {
    // The same cell value twice in one view: the picture cached for the first must not serve the second.
    MapGrid[2][2] = 400;
    MapGrid[1][2] = 37000;  // land to the west of the first
    MapGrid[6][6] = 400;
    MapGrid[6][7] = 37000;  // land to the south of the second
    MapGrid[9][9] = 400;    // a third out at sea
    renderer.RedrawTacticalView();
    EXPECT_EQ(TacticalAt(2, 2), P(List::Texture, 23));
    EXPECT_EQ(TacticalAt(6, 6), P(List::Texture, 22));
    EXPECT_EQ(TacticalAt(9, 9), P(List::Texture, 3));
}

TEST_F(MapViews, UnitsVisibleOrHiddenAndValuesThatAreNeither) {
    Unit(60001, 40, 2, 2);
    Unit(60201, 40, 3, 2).VID = 0;
    MapGrid[3][2] = 60201;
    Units[60201].POZADINA = 37000;
    MapGrid[4][2] = 60000;  // neither terrain nor a unit: left as it was
    MapGrid[5][2] = 60450;
    MapGrid[6][2] = 59950;  // the last shore piece, reach-marked: terrain like every value below 60000
    Box().Fill(0x0A0B0C);
    renderer.RedrawTacticalView();
    EXPECT_EQ(TacticalAt(2, 2), P(List::Units, Units[60001].BMP * 8));
    EXPECT_EQ(TacticalAt(3, 2), P(List::Land, 0));
    EXPECT_EQ(TacticalAt(4, 2), platform::Colour(0x0A0B0C));
    EXPECT_EQ(TacticalAt(5, 2), platform::Colour(0x0A0B0C));
    EXPECT_EQ(Box().Pixel(5 * 42 + 10, 42 + 10), P(List::Land, 49));
}

TEST_F(MapViews, CellsBeyondTheMapShowTheOffMapFill) {
    MapWidth = 20;
    MapHeight = 20;
    MapGrid[21][1] = 37000;  // left from a larger map: never shown
    ScrollX = 10;
    renderer.RedrawTacticalView();
    EXPECT_EQ(TacticalAt(10, 1), P(List::Terrain, screens::SeaTextureIndex(20, 1)));
    EXPECT_EQ(TacticalAt(11, 1), screens::OffMapColour);
    EXPECT_EQ(TacticalAt(18, 18), screens::OffMapColour);
    // Far past the grid's own hundred columns nothing is read.
    MapWidth = MapHeight = 100;
    ScrollX = ScrollY = 90;
    EXPECT_NO_THROW(renderer.RedrawTacticalView());
    EXPECT_EQ(TacticalAt(11, 11), screens::OffMapColour);
    renderer.SetLook(MapLook::Strategic);
    EXPECT_NO_THROW(renderer.DrawStrategicView());
    EXPECT_EQ(StrategicAt(36, 36), screens::OffMapColour);
}

TEST_F(MapViews, StrategicViewShowsThirtySixCellsOfTwentyOnePixels) {
    renderer.SetLook(MapLook::Strategic);
    MapWidth = MapHeight = 60;
    ScrollX = 3;
    ScrollY = 2;
    MapGrid[5][3] = 37000;   // view cell (2, 1)
    MapGrid[39][38] = 3900;  // the last view cell
    MapGrid[6][3] = 60450;   // neither terrain nor unit: the blue ground
    Unit(60001, 40, 4, 4);   // view cell (1, 2)
    renderer.DrawStrategicView();
    EXPECT_EQ(StrategicAt(2, 1), P(List::Land, 0));
    EXPECT_EQ(StrategicAt(1, 1), P(List::Terrain, 5));
    EXPECT_EQ(Box().Pixel(21, 0), P(List::Terrain, 5));  // the land picture's transparent border
    EXPECT_EQ(StrategicAt(36, 36), P(List::Symbol, 2));
    EXPECT_EQ(Box().Pixel(755, 755), P(List::Terrain, 5));
    EXPECT_EQ(StrategicAt(3, 1), platform::clBlue);
    EXPECT_EQ(StrategicAt(1, 2), P(List::Units, Units[60001].BMP * 8));
}

// A map box whose canvas is clipped (a paint box partly covered) gets, inside the clip, exactly the
// pixels of an unclipped view, cells cut by the clip included, and keeps its own pixels outside it. (The
// strategic look halves units' cells without the clip, so its case holds terrain alone.)
TEST_F(MapViews, ClippedMapBoxMatchesTheWholeViewInsideTheClip) {
    for (const MapLook look : {MapLook::Strategic, MapLook::Tactical}) {
        SCOPED_TRACE(look == MapLook::Tactical ? "tactical" : "strategic");
        renderer.SetLook(look);
        MapWidth = MapHeight = 60;
        ScrollX = 1;
        ScrollY = 1;
        MapGrid[11][11] = 37000;                               // land where the clip cuts a tactical cell
        MapGrid[21][20] = 3900;                                // and a strategic one
        if (look == MapLook::Tactical) Unit(60001, 40, 5, 4);  // a unit over open sea in a cut cell
        const auto draw = [&] {
            if (look == MapLook::Tactical)
                renderer.RedrawTacticalView();
            else
                renderer.DrawStrategicView();
        };
        Box().Fill(0x0A0B0C);
        draw();
        const platform::Bitmap whole = Box();
        const platform::Rect clip{130, 100, 400, 383};  // edges inside cells of both looks
        Box().Fill(0x0A0B0C);
        renderer.MapBox().SetClipRect(clip);
        draw();
        renderer.MapBox().ResetClipRect();
        for (int y = 0; y < Box().Height(); ++y)
            for (int x = 0; x < Box().Width(); ++x) {
                const platform::Colour want =
                    clip.Contains(x, y) ? whole.Pixel(x, y) : platform::Colour(0x0A0B0C);
                ASSERT_EQ(Box().Pixel(x, y), want) << x << ", " << y;
            }
    }
}

TEST_F(MapViews, CellCallsShowTheCellInTheLookShown) {
    ScrollX = 2;
    ScrollY = 2;
    renderer.RedrawTacticalView();
    Unit(60001, 40, 5, 6);
    renderer.DrawUnitCell(60001);
    EXPECT_EQ(TacticalAt(3, 4), P(List::Units, Units[60001].BMP * 8));
    renderer.DrawUnitCellAt(60001, 7, 7);
    EXPECT_EQ(TacticalAt(5, 5), P(List::Units, Units[60001].BMP * 8));
    renderer.DrawTerrainCell(37000, 4, 3);
    EXPECT_EQ(TacticalAt(2, 1), P(List::Land, 0));
    renderer.DrawExplosionCell(60001, 3);
    EXPECT_EQ(TacticalAt(3, 4), P(List::Explosion, 3));
    EXPECT_NO_THROW(renderer.DrawExplosionCell(60001, 40));
    // Outside the view (the column ScrollX itself included) nothing is copied.
    const platform::Bitmap before = Box();
    renderer.DrawTerrainCell(37000, 2, 5);
    renderer.DrawTerrainCell(37000, 21, 5);
    renderer.DrawTerrainCell(37000, 5, 2);
    EXPECT_EQ(std::vector<uint32_t>(before.Data(), before.Data() + 756 * 756),
              std::vector<uint32_t>(Box().Data(), Box().Data() + 756 * 756));
    // In the strategic look a cell goes to its 21-pixel place.
    renderer.SetLook(MapLook::Strategic);
    renderer.DrawStrategicView();
    renderer.DrawTerrainCell(37000, 30, 30);
    EXPECT_EQ(StrategicAt(28, 28), P(List::Land, 0));
}

TEST_F(MapViews, StripCellGoesIntoTheViewBufferAtItsPixel) {
    MapGrid[4][4] = 37000;
    ViewBuffer.Fill(platform::clWhite);
    EXPECT_TRUE(renderer.DrawCellIntoViewBuffer(4, 4, 17 * 42, 0));
    EXPECT_EQ(ViewBuffer.Pixel(17 * 42 + 20, 20), P(List::Land, 0));
    MapGrid[4][5] = 60450;
    EXPECT_FALSE(renderer.DrawCellIntoViewBuffer(4, 5, 0, 42));
    EXPECT_EQ(ViewBuffer.Pixel(20, 62), platform::clWhite);
}

// A small scene with every kind of cell, compared whole with its golden picture.
// The list's pictures in the opposite order: the same list, other pictures.
void Reverse(platform::ImageList& list) {
    platform::ImageList reversed(list.Width(), list.Height(), list.Masked);
    platform::Bitmap picture;
    for (int i = list.Count() - 1; i >= 0; --i) {
        list.GetBitmap(i, picture);
        reversed.Add(picture, &picture);
    }
    list = std::move(reversed);
}

std::vector<uint32_t> PixelsOf(const platform::Bitmap& b) {
    return {b.Data(), b.Data() + std::size_t(b.Width()) * std::size_t(b.Height())};
}

// A renderer keeps the terrain cells it drew from view to view. Whatever changed in between, its next
// view is the one a renderer that never drew before makes, in both looks.
TEST_F(MapViews, KeptCellsDrawWhatAFreshRendererDraws) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"the texture set", [] { Reverse(TextureImages); }},
        {"the land set", [] { Reverse(LandImages); }},
        {"the terrain list", [] { Reverse(TerrainImages); }},
        {"the symbols", [] { Reverse(SymbolImages); }},
        {"the port flags", [] { Reverse(SmallFlagImages); }},
        {"the marker emblems", [] { Reverse(EnemyEmblemImages); }},
        {"the air-search patterns", [] { Reverse(PatternImages); }},
        {"a list drawn opaque", [] { LandImages.Masked = false; }},
        {"a picture added",
         [] {
             platform::Bitmap red(42, 42, platform::clRed);
             TextureImages.Clear();
             for (int i = 0; i < 34; ++i)
                 TextureImages.Add(red, &red);
         }},
        {"the nations", [] { PlayerNation = 3, EnemyNation = 4; }},
        {"the map", [] { MapGrid[4][4] = 3800, MapGrid[5][5] = 37021; }},
        {"the view origin", [] { ScrollX = 1; }},
    };
    for (const MapLook look : {MapLook::Tactical, MapLook::Strategic}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            probe::InstallProbeImages();
            PlayerNation = 1;
            EnemyNation = 2;
            ScrollX = ScrollY = 0;
            for (auto& column : MapGrid)
                column.Fill(0);
            MapGrid[2][2] = 100;    // an object
            MapGrid[3][2] = 3700;   // the player's port and its flag
            MapGrid[4][2] = 3800;   // the computer's
            MapGrid[5][2] = 4410;   // a marker, radar-swept
            MapGrid[6][2] = 37030;  // land swept from the air
            MapGrid[7][2] = 55520;  // a shore piece, sonar-swept
            MapGrid[8][2] = 4150;   // a reach-marked sector line
            MapGrid[9][2] = 37000;
            Unit(60001, 40, 2, 3);  // a unit over the sea
            screens::MapRenderer kept;
            kept.SetLook(look);
            auto draw = [look](screens::MapRenderer& r) {
                if (look == MapLook::Tactical)
                    r.RedrawTacticalView();
                else
                    r.DrawStrategicView();
                return PixelsOf(r.MapBox().Target());
            };
            const std::vector<uint32_t> before = draw(kept);
            change.make();
            const std::vector<uint32_t> after = draw(kept);
            screens::MapRenderer fresh;
            fresh.SetLook(look);
            EXPECT_NE(after, before) << "the change shows nowhere: the case proves nothing";
            EXPECT_EQ(after, draw(fresh));
        }
    }
}

TEST_F(MapViews, TacticalSceneMatchesItsGolden) {
    MapGrid[2][2] = 3700;
    MapGrid[3][2] = 4010;
    MapGrid[4][2] = 4410;
    MapGrid[5][2] = 37030;
    MapGrid[6][2] = 55520;
    MapGrid[7][2] = 4150;
    MapGrid[2][4] = 300;
    Unit(60001, 63, 4, 4, 1).Selected = 1;
    battle_setup::PutSecondCell(60001);
    Unit(60002, 80, 6, 4, 5);
    Unit(60201, 40, 8, 4, 2).Acted = 1;
    Unit(60003, 40, 2, 6, 3).Acted = 1;
    OverlayGrid[3][4] = static_cast<uint16_t>((10 * 1 + 2 + 4) * 100);
    MapGrid[3][4] = 1;
    OverlayGrid[4][3] = static_cast<uint16_t>(10 * 1 + 4 + 4);
    MapGrid[4][3] = 1;
    renderer.RedrawTacticalView();
    platform::Bitmap part(8 * 42, 6 * 42);
    part.GetCanvas().CopyRect(platform::Rect{0, 0, 8 * 42, 6 * 42}, Box(),
                              platform::Rect{0, 0, 8 * 42, 6 * 42});
    EXPECT_TRUE(golden::MatchesGolden(part, "tactical_scene"));
}

}  // namespace
