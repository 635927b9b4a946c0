// Nation markings on aircraft: the map paints them over the picture at the wing spots of the heading, in
// the pattern of the nation the aircraft's side plays, and the generated pictures carry a wing under every
// marking pixel. Review pictures show every aircraft of every nation at all eight headings on the sea.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Png.h"
#include "screens/golden.h"
#include "screens/map/nation_markings.h"
#include "screens/map/sheet_layout.h"
#include "screens/map_test_support.h"
#include "sheet_test_support.h"
#include "units.h"

namespace {

using map_test::MapDrawing;
using screens::sheets::AircraftWingMarks;
using screens::sheets::TileOrigin;

constexpr int kAircraftTypes[] = {80, 81, 82, 83, 84, 86, 87, 88};

using Pixel = std::pair<int, int>;

std::set<Pixel> Changed(const platform::Bitmap& a, const platform::Bitmap& b) {
    std::set<Pixel> out;
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) out.insert({x, y});
    return out;
}

bool InEmblemSpot(Pixel p, int type, int heading) {
    const TileOrigin s = screens::sheets::EmblemSpot(type, heading);
    const int x = p.first - s.X, y = p.second - s.Y;
    if (x >= 0 && x < 14 && y >= 0 && y < 10) return true;
    return SonarTypes.Contains(type) && x >= 1 && x < 7 && y >= 10 && y < 12;  // the sonar bar
}

// The pixels a marking of the nation paints round a centre, with their colours.
std::vector<std::pair<Pixel, platform::Colour>> MarkingPixels(int nation, TileOrigin centre) {
    std::vector<std::pair<Pixel, platform::Colour>> out;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (const auto c = screens::NationMarkingAt(nation, dx, dy))
                out.push_back({{centre.X + dx, centre.Y + dy}, *c});
    return out;
}

TEST_F(MapDrawing, AircraftCarryTheMarkingsOfTheNationTheirSidePlays) {
    for (const uint16_t id : {uint16_t(60001), uint16_t(60201)}) {
        for (const int type : kAircraftTypes) {
            for (int heading = 0; heading < 8; ++heading) {
                State.Units = UnitTable{};
                MapGrid[5][5] = 0;
                Unit(id, type, 5, 5, heading);
                PlayerNation = EnemyNation = 0;
                renderer.RenderUnitCell(id);
                const platform::Bitmap plain = CellBitmap;
                for (int nation = 1; nation <= 8; ++nation) {
                    SCOPED_TRACE(testing::Message() << "id " << id << " type " << type << " heading "
                                                    << heading << " nation " << nation);
                    // The other side plays another nation: only this side's own may show.
                    PlayerNation = uint8_t(id < EnemyUnitBase ? nation : nation % 8 + 1);
                    EnemyNation = uint8_t(id < EnemyUnitBase ? nation % 8 + 1 : nation);
                    renderer.RenderUnitCell(id);
                    const auto marks = AircraftWingMarks(screens::PictureTypeOf(type), heading);
                    std::set<Pixel> expected;
                    for (const TileOrigin m : {marks.Port, marks.Starboard}) {
                        for (const auto& [p, colour] : MarkingPixels(nation, m)) {
                            expected.insert(p);
                            EXPECT_EQ(Cell(p.first, p.second), colour);
                        }
                    }
                    const std::set<Pixel> changed = Changed(plain, CellBitmap);
                    EXPECT_EQ(changed, expected);
                    for (const Pixel& p : changed)
                        EXPECT_FALSE(InEmblemSpot(p, type, heading)) << p.first << ", " << p.second;
                }
            }
        }
    }
}

TEST_F(MapDrawing, WingMarksLieOnTheWingsOfTheHeading) {
    // A fighter in the middle of its tile at these headings: wings across its flight, a pixel forward of
    // its centre.
    struct Case {
        int Heading;
        TileOrigin Port, Starboard;
    };
    const Case cases[] = {
        {0, {22, 14}, {22, 28}},  // east: port wing to the north
        {2, {28, 22}, {14, 22}},  // south: port wing to the east
        {4, {20, 28}, {20, 14}},  // west: port wing to the south
    };
    for (const Case& c : cases) {
        const auto m = AircraftWingMarks(80, c.Heading);
        EXPECT_EQ(m.Port, c.Port) << c.Heading;
        EXPECT_EQ(m.Starboard, c.Starboard) << c.Heading;
    }
    Unit(60001, 80, 5, 5, 0);
    PlayerNation = 4;  // Japan: a red disc
    renderer.RenderUnitCell(60001);
    EXPECT_EQ(Cell(22, 28), screens::marking_colours::Red);
    EXPECT_EQ(Cell(22, 14), screens::marking_colours::Red);
}

TEST_F(MapDrawing, OnlyAircraftCarryMarkings) {
    PlayerNation = 3;
    for (const int type : {40, 13, 103, 108}) {
        State.Units = UnitTable{};
        MapGrid[5][5] = 0;
        Unit(60001, type, 5, 5, 0);
        PlayerNation = 0;
        renderer.RenderUnitCell(60001);
        const platform::Bitmap plain = CellBitmap;
        PlayerNation = 3;
        renderer.RenderUnitCell(60001);
        EXPECT_TRUE(Changed(plain, CellBitmap).empty()) << "type " << type;
    }
}

// The generated pictures: every pixel a marking may paint lies on the aircraft, clear of the emblem spot,
// and the two markings stay apart.
class AircraftArt : public sheet_test::LoadedSheets {};

TEST_F(AircraftArt, EveryMarkingPixelLiesOnTheAircraft) {
    std::set<Pixel> pattern;  // every pixel any nation paints
    for (int nation = 1; nation <= 8; ++nation)
        for (const auto& [p, c] : MarkingPixels(nation, {0, 0}))
            pattern.insert(p);
    for (const int type : kAircraftTypes) {
        for (int heading = 0; heading < 8; ++heading) {
            const auto marks = AircraftWingMarks(screens::PictureTypeOf(type), heading);
            EXPECT_GE(std::abs(marks.Port.X - marks.Starboard.X) + std::abs(marks.Port.Y - marks.Starboard.Y),
                      6)
                << "type " << type << " heading " << heading;
            for (const platform::ImageList* list : {&UnitIcons, &EnemyUnitIcons}) {
                const platform::Bitmap pic =
                    sheet_test::Picture(*list, UnitTypes[type].PictureGroup * 8 + heading);
                for (const TileOrigin m : {marks.Port, marks.Starboard}) {
                    for (const Pixel& d : pattern) {
                        const Pixel p{m.X + d.first, m.Y + d.second};
                        SCOPED_TRACE(testing::Message() << "type " << type << " heading " << heading
                                                        << " pixel " << p.first << ", " << p.second);
                        ASSERT_TRUE(p.first >= 0 && p.first < 42 && p.second >= 0 && p.second < 42);
                        EXPECT_FALSE(sheet_test::Transparent(pic, p.first, p.second));
                        EXPECT_FALSE(InEmblemSpot(p, type, heading));
                    }
                }
            }
        }
    }
}

TEST_F(AircraftArt, NoAircraftReachesItsEmblemSpot) {
    // Drawn without the spot cleared: the placement alone keeps it free.
    for (const int type : kAircraftTypes) {
        for (int heading = 0; heading < 8; ++heading) {
            for (const artgen::Side side : {artgen::Side::Player, artgen::Side::Computer}) {
                const artgen::Image pic = artgen::AircraftPicture(type, heading, side, false);
                int covered = 0;
                for (int y = 0; y < 42; ++y)
                    for (int x = 0; x < 42; ++x)
                        covered += pic.Get(x, y) != artgen::kKey && InEmblemSpot({x, y}, type, heading);
                EXPECT_EQ(covered, 0) << "type " << type << " heading " << heading;
            }
        }
    }
}

TEST_F(AircraftArt, AtTheDiagonalsEveryAircraftKeepsItsWingtipsInsideItsTile) {
    // Drawn pixels on the tile's outer ring would mean a wingtip or propeller cut off by the edge.
    for (const int type : kAircraftTypes) {
        for (const int heading : {1, 3, 5, 7}) {
            for (const artgen::Side side : {artgen::Side::Player, artgen::Side::Computer}) {
                const artgen::Image pic = artgen::AircraftPicture(type, heading, side);
                int onEdge = 0;
                for (int i = 0; i < 42; ++i) {
                    for (const Pixel& p : {Pixel{i, 0}, Pixel{i, 41}, Pixel{0, i}, Pixel{41, i}})
                        onEdge += pic.Get(p.first, p.second) != artgen::kKey;
                }
                EXPECT_EQ(onEdge, 0) << "type " << type << " heading " << heading;
            }
        }
    }
}

// Every aircraft type (rows) at the eight headings (columns), the player's on the left and the
// computer's on the right, drawn by the map with the marking of one nation on both sides.
TEST_F(AircraftArt, ReviewEveryNationsAircraftOnTheSea) {
    State = GameState{};
    RootPath = GAME_DIR;
    ResetTerrainList();
    CreateViewBuffers();
    MapWidth = MapHeight = 18;
    screens::MapRenderer renderer;
    for (int nation = 1; nation <= 8; ++nation) {
        State.Units = UnitTable{};
        State.MapGrid = Grid{};
        PlayerNation = EnemyNation = uint8_t(nation);
        for (int row = 0; row < 8; ++row) {
            for (int heading = 0; heading < 8; ++heading) {
                for (const bool computer : {false, true}) {
                    const auto id = uint16_t((computer ? 60201 : 60001) + row * 8 + heading);
                    UnitRecord& u = battle_setup::PutUnit(id, kAircraftTypes[row],
                                                          heading + 1 + (computer ? 9 : 0), row + 1);
                    u.Heading = uint8_t(heading);
                    u.BMP = UnitTypes[u.TIP].PictureGroup;
                    u.VID = 1;
                }
            }
        }
        ScrollX = ScrollY = 0;
        renderer.RedrawTacticalView();
        platform::Bitmap out(17 * 42, 8 * 42);
        out.GetCanvas().CopyRect(platform::Bounds(0, 0, 17 * 42, 8 * 42), renderer.MapBox(),
                                 platform::Bounds(0, 0, 17 * 42, 8 * 42));
        platform::SavePng(out, golden::ReviewPath("aircraft_markings_" + std::to_string(nation) + ".png"));
        // The marking's colours show on the map.
        const auto marks = AircraftWingMarks(80, 0);
        const auto colour = screens::NationMarkingAt(nation, 0, -2);
        ASSERT_TRUE(colour.has_value());
        EXPECT_EQ(out.Pixel(marks.Port.X, marks.Port.Y - 2), *colour);
    }
    State = GameState{};
}

}  // namespace
