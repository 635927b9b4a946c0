// Pictures of whole views over the game's own art, for a person to look at: a shipped battle as it
// starts, written into the build's review/ folder. Nothing here is compared with a golden, so better
// art never breaks a test; the checks only make sure the pictures show the map and not a blank.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Png.h"
#include "rules/enemy_groups.h"
#include "rules/move_range.h"
#include "rules/rules_hooks.h"
#include "screens/golden.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/land_climate.h"
#include "screens/map/object_pictures.h"
#include "screens/map/renderer.h"
#include "sheet_test_support.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_grid.h"
#include "state/new_game.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "support/choose_scenario.h"

namespace {

class MapReview : public ::testing::Test {
  protected:
    void SetUp() override {
        RootPath = GAME_DIR;
        InitUnitTypes();
        Sheets = sheet_test::RealSheets();
        Hooks.LoadTextureSet = [](std::uint8_t region) { LoadTextureSet(region); };
        rules::InstallEnemyGroupsHook();
        rules::InstallRulesHooks();
    }

    // Scenario `number` of the file (from 1) set up as the briefing does, with every unit in sight so
    // that both sides' pictures show.
    void StartBattle(std::uint16_t number) {
        State = GameState{};
        RootPath = GAME_DIR;
        const auto records = ReadScenarioFile(ScenarioFilePath());
        ASSERT_GE(records.size(), number);
        ChooseScenario(records[number - 1], number, 2);
        RunNewGameSetup();
        ResetTerrainList();
        CreateViewBuffers();
        for (auto& u : Units)
            if (u.X != 0) u.VID = 1;
    }
    // The view origin that puts the player's first unit near the middle.
    static void CentreOnFirstUnit(int cells) {
        for (std::uint16_t id = FirstPlayerUnitId; id <= LastPlayerUnitId; ++id) {
            if (Units[id].X == 0) continue;
            ScrollX = std::clamp(Units[id].X - cells / 2, 0, std::max(0, MapWidth - cells));
            ScrollY = std::clamp(Units[id].Y - cells / 2, 0, std::max(0, MapHeight - cells));
            return;
        }
    }
    static int Colours(const platform::Bitmap& b) {
        std::set<platform::Colour> seen;
        for (int y = 0; y < b.Height(); y += 3)
            for (int x = 0; x < b.Width(); x += 3)
                seen.insert(b.Pixel(x, y));
        return int(seen.size());
    }

    screens::MapRenderer renderer;
};

TEST_F(MapReview, ShippedBattleAsItStarts) {
    // The first death match, the first mission, and the battle on the map of the highest number.
    const auto records = ReadScenarioFile(ScenarioFilePath());
    std::vector<std::uint16_t> chosen;
    std::uint16_t highest = 0;
    for (int kind : {1, 2})
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].Kind == kind) {
                chosen.push_back(static_cast<std::uint16_t>(i + 1));
                break;
            }
    for (std::size_t i = 0; i < records.size(); ++i)
        if ((records[i].Kind == 1 || records[i].Kind == 2) &&
            (highest == 0 || records[i].MapNumber > records[highest - 1].MapNumber))
            highest = static_cast<std::uint16_t>(i + 1);
    chosen.push_back(highest);
    for (std::uint16_t number : chosen) {
        SCOPED_TRACE(number);
        StartBattle(number);
        if (HasFatalFailure()) return;
        // The screen as the battle form lays it out: the map box at the top left, the minimap at the right.
        platform::Bitmap screen(1024, 768, platform::clSilver);
        const platform::Rect mini = renderer.SetMiniMapScale();
        platform::Bitmap miniBox(mini.Width(), mini.Height());
        renderer.SetMiniMapBox(&miniBox.GetCanvas());
        renderer.SetScreen(&screen.GetCanvas());

        renderer.SetLook(screens::MapLook::Tactical);
        CentreOnFirstUnit(screens::TacticalCells);
        for (std::uint16_t id = FirstPlayerUnitId; id <= LastPlayerUnitId; ++id)
            if (Units[id].X != 0) {
                Units[id].Selected = 1;
                rules::ShowMoveRange(id, true);
                break;
            }
        renderer.RedrawTacticalView();
        renderer.DrawMiniMap();
        screen.GetCanvas().Draw(0, 0, renderer.MapBox().Target());
        screen.GetCanvas().Draw(mini.Left, mini.Top, miniBox);
        const std::string n = std::to_string(number);
        platform::SavePng(screen, golden::ReviewPath("map_tactical_" + n + ".png"));
        EXPECT_GT(Colours(renderer.MapBox().Target()), 50);

        renderer.SetLook(screens::MapLook::Strategic);
        CentreOnFirstUnit(screens::StrategicCells);
        renderer.DrawStrategicView();
        renderer.DrawMiniMap();
        screen.GetCanvas().Draw(0, 0, renderer.MapBox().Target());
        screen.GetCanvas().Draw(mini.Left, mini.Top, miniBox);
        platform::SavePng(screen, golden::ReviewPath("map_strategic_" + n + ".png"));
        EXPECT_GT(Colours(renderer.MapBox().Target()), 50);
        renderer.SetMiniMapBox(nullptr);
        renderer.SetScreen(nullptr);
    }
}

// The view origin of a window of `cells` cells that shows the most land, woods, hills and heights
// weighing most, while keeping a fifth of it sea, so that the coast and every kind of land show.
int CentreOnTheCoast(int cells) {
    auto weight = [](int x, int y) {
        std::uint16_t v = MapGrid[x][y];
        if (v >= PlayerUnitBase) v = Units[v].POZADINA;
        const CellInfo info = DecodeMapValue(v);
        if (info.Land != 1) return 0;
        return info.CodeGroup >= 12 && info.CodeGroup <= 14 ? 4 : 1;
    };
    int best = -1;
    for (int y0 = 0; y0 + cells <= MapHeight; y0 += 2)
        for (int x0 = 0; x0 + cells <= MapWidth; x0 += 2) {
            int land = 0, score = 0;
            for (int y = y0 + 1; y <= y0 + cells; ++y)
                for (int x = x0 + 1; x <= x0 + cells; ++x) {
                    const int w = weight(x, y);
                    land += w > 0;
                    score += w;
                }
            if (land * 5 > cells * cells * 4 || score <= best) continue;
            best = score;
            ScrollX = x0;
            ScrollY = y0;
        }
    return best;
}

// The view in `look` over the richest stretch of coast, drawn as the battle screen draws it.
const platform::Bitmap& DrawOverTheCoast(screens::MapRenderer& renderer, screens::MapLook look) {
    const bool tactical = look == screens::MapLook::Tactical;
    renderer.SetLook(look);
    CentreOnTheCoast(tactical ? screens::TacticalCells : screens::StrategicCells);
    if (tactical)
        renderer.RedrawTacticalView();
    else
        renderer.DrawStrategicView();
    return renderer.MapBox().Target();
}

TEST_F(MapReview, EachClimateWithItsOwnLand) {
    // A battle on a sea of each climate, its richest stretch of coast in both looks: snow and rock,
    // scrub, jungle and green fields, each from its own sheet.
    namespace sh = screens::sheets;
    const auto records = ReadScenarioFile(ScenarioFilePath());
    const char* const names[sh::kLandClimates] = {"temperate", "scrub", "jungle", "snow"};
    for (int c = 0; c < sh::kLandClimates; ++c) {
        const auto climate = static_cast<sh::LandClimate>(c);
        SCOPED_TRACE(names[c]);
        // Of the seas of the climate, the one with the richest stretch of land.
        std::uint16_t number = 0;
        int best = -1;
        std::set<std::uint16_t> maps;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if ((records[i].Kind != 1 && records[i].Kind != 2) ||
                screens::LandClimateOfSea(records[i].MapNumber, records[i].Region) != climate ||
                !maps.insert(records[i].MapNumber).second)
                continue;
            StartBattle(static_cast<std::uint16_t>(i + 1));
            if (HasFatalFailure()) return;
            const int score = CentreOnTheCoast(screens::TacticalCells);
            if (score > best) {
                best = score;
                number = static_cast<std::uint16_t>(i + 1);
            }
        }
        ASSERT_NE(number, 0) << "no battle on a sea of this climate";
        StartBattle(number);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Sheets.LandSet, climate);
        for (screens::MapLook look : {screens::MapLook::Tactical, screens::MapLook::Strategic}) {
            const bool tactical = look == screens::MapLook::Tactical;
            const platform::Bitmap& view = DrawOverTheCoast(renderer, look);
            platform::SavePng(
                view, golden::ReviewPath(std::string("map_") + (tactical ? "tactical_" : "strategic_") +
                                         names[c] + ".png"));
            EXPECT_GT(Colours(view), 50);
        }
    }
}

TEST_F(MapReview, ThePacificNorthAndSouthEachInTheClimateOfItsLatitude) {
    // A battle on the whole Pacific: the corners of its map in both looks, the land of each cell in
    // the climate of its place: California's scrub and Oregon's fields in the north-east, Japan's
    // fields in the north-west, New Guinea's jungle over the scrub of Australia in the south-west.
    namespace sh = screens::sheets;
    const auto records = ReadScenarioFile(ScenarioFilePath());
    std::uint16_t number = 0;
    for (std::size_t i = 0; i < records.size() && number == 0; ++i)
        if ((records[i].Kind == 1 || records[i].Kind == 2) && records[i].MapNumber == 360)
            number = static_cast<std::uint16_t>(i + 1);
    ASSERT_NE(number, 0) << "no battle on the whole Pacific";
    StartBattle(number);
    if (HasFatalFailure()) return;
    const struct {
        const char* name;
        bool east, south;
        std::set<sh::LandClimate> climates;  // of the land the tactical view shows
    } corners[] = {
        {"north_east", true, false, {sh::LandClimate::Mediterranean, sh::LandClimate::Temperate}},
        {"north_west", false, false, {sh::LandClimate::Temperate}},
        {"south_west", false, true, {sh::LandClimate::Tropical, sh::LandClimate::Mediterranean}},
    };
    for (const auto& corner : corners) {
        SCOPED_TRACE(corner.name);
        for (screens::MapLook look : {screens::MapLook::Tactical, screens::MapLook::Strategic}) {
            const bool tactical = look == screens::MapLook::Tactical;
            const int cells = tactical ? screens::TacticalCells : screens::StrategicCells;
            renderer.SetLook(look);
            ScrollX = corner.east ? MapWidth - cells : 0;
            ScrollY = corner.south ? MapHeight - cells - (tactical ? 8 : 0) : 0;
            if (tactical)
                renderer.RedrawTacticalView();
            else
                renderer.DrawStrategicView();
            const platform::Bitmap& view = renderer.MapBox().Target();
            platform::SavePng(view, golden::ReviewPath(std::string("map_pacific_") + corner.name +
                                                       (tactical ? "_tactical.png" : "_strategic.png")));
            EXPECT_GT(Colours(view), 50);
            if (!tactical) continue;
            std::set<sh::LandClimate> seen;
            for (int y = ScrollY + 1; y <= ScrollY + cells; ++y)
                for (int x = ScrollX + 1; x <= ScrollX + cells; ++x) {
                    const CellInfo info = DecodeMapValue(MapGrid[x][y] < PlayerUnitBase ? MapGrid[x][y] : 0);
                    if (info.Land == 1)
                        seen.insert(renderer.LandLookAt(x, y, 5).Pictures[0].Climate);  // its own climate
                }
            EXPECT_EQ(seen, corner.climates);
        }
    }
}

TEST_F(MapReview, ShoreWorksStandAgainstTheLand) {
    // On every shipped map each breakwater, fuel jetty and pier has land on an edge for its root; the
    // first of each climate's seas is drawn in the middle of a view for a person to look at.
    namespace sh = screens::sheets;
    const auto records = ReadScenarioFile(ScenarioFilePath());
    const char* const names[sh::kLandClimates] = {"temperate", "scrub", "jungle", "snow"};
    std::set<std::uint16_t> maps;
    std::set<int> drawn;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if ((records[i].Kind != 1 && records[i].Kind != 2) || !maps.insert(records[i].MapNumber).second)
            continue;
        SCOPED_TRACE(records[i].MapNumber);
        StartBattle(static_cast<std::uint16_t>(i + 1));
        if (HasFatalFailure()) return;
        int firstX = 0, firstY = 0;
        for (int y = 1; y <= MapHeight; ++y)
            for (int x = 1; x <= MapWidth; ++x) {
                std::uint16_t v = MapGrid[x][y];
                if (v >= PlayerUnitBase) v = Units[v].POZADINA;
                const CellInfo info = DecodeMapValue(v);
                if (info.CodeGroup != 0 || info.Code < 1 ||
                    screens::ShoreWorkOfPicture(info.Code - 1) == screens::ShoreWork::None)
                    continue;
                EXPECT_NE(screens::LandBeside(x, y), 0u) << "the work at " << x << ", " << y << " is afloat";
                if (firstX == 0) firstX = x, firstY = y;
            }
        const int climate = int(Sheets.LandSet);
        if (firstX == 0 || !drawn.insert(climate).second) continue;
        renderer.SetLook(screens::MapLook::Tactical);
        constexpr int cells = screens::TacticalCells;
        ScrollX = std::clamp(firstX - cells / 2, 0, std::max(0, MapWidth - cells));
        ScrollY = std::clamp(firstY - cells / 2, 0, std::max(0, MapHeight - cells));
        renderer.RedrawTacticalView();
        const platform::Bitmap& view = renderer.MapBox().Target();
        platform::SavePng(view,
                          golden::ReviewPath(std::string("map_shore_works_") + names[climate] + ".png"));
        EXPECT_GT(Colours(view), 50);
    }
}

TEST_F(MapReview, TheNorthernSeasAndTheCoastsWhereTwoClimatesMeet) {
    // The Channel, the North Atlantic and Norway at their richest stretch of coast; and on every sea
    // whose land changes climate, the first stretch of coast where a shore piece lies on the line between
    // two climates, drawn in the middle of the view: the beach changes its colours there as raggedly as
    // the land behind it, with no step across the coast.
    const auto records = ReadScenarioFile(ScenarioFilePath());
    const struct {
        int map;
        const char* name;
    } seas[] = {{400, "channel"}, {480, "north_atlantic"}, {520, "norway"},
                {360, "pacific"}, {300, "west_coast"},     {160, "coral_sea"}};
    for (const auto& sea : seas) {
        SCOPED_TRACE(sea.name);
        std::uint16_t number = 0;
        for (std::size_t i = 0; i < records.size() && number == 0; ++i)
            if ((records[i].Kind == 1 || records[i].Kind == 2) && records[i].MapNumber == sea.map)
                number = static_cast<std::uint16_t>(i + 1);
        ASSERT_NE(number, 0);
        StartBattle(number);
        if (HasFatalFailure()) return;
        const std::string name = sea.name;
        for (screens::MapLook look : {screens::MapLook::Tactical, screens::MapLook::Strategic}) {
            const bool tactical = look == screens::MapLook::Tactical;
            if (sea.map == 360 || sea.map == 300 || sea.map == 160) break;
            const platform::Bitmap& view = DrawOverTheCoast(renderer, look);
            platform::SavePng(
                view, golden::ReviewPath("map_" + name + (tactical ? "_tactical.png" : "_strategic.png")));
            EXPECT_GT(Colours(view), 50);
        }
        // Of the shore cells on the line between two climates, the one with the most shore around it,
        // so that the coast shows on either side of the line.
        auto shore = [](int x, int y) {
            if (x < 1 || y < 1 || x > MapWidth || y > MapHeight) return -1;
            std::uint16_t v = MapGrid[x][y];
            if (v >= PlayerUnitBase) v = Units[v].POZADINA;
            const CellInfo info = DecodeMapValue(v);
            return info.CodeGroup >= 15 && info.CodeGroup <= 16 ? info.Code - 550 : -1;
        };
        int seamX = 0, seamY = 0, most = 0;
        for (int y = 1; y <= MapHeight; ++y)
            for (int x = 1; x <= MapWidth; ++x) {
                const int index = shore(x, y);
                if (index < 0) continue;
                const screens::LandLook l = renderer.LandLookAt(x, y, index);
                if (l.Count < 2 || l.Pictures[0].Climate == l.Pictures[1].Climate) continue;
                int around = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        around += shore(x + dx, y + dy) >= 0;
                if (around > most) most = around, seamX = x, seamY = y;
            }
        if (seamX == 0) continue;
        renderer.SetLook(screens::MapLook::Tactical);
        constexpr int cells = screens::TacticalCells;
        ScrollX = std::clamp(seamX - cells / 2, 0, std::max(0, MapWidth - cells));
        ScrollY = std::clamp(seamY - cells / 2, 0, std::max(0, MapHeight - cells));
        renderer.RedrawTacticalView();
        platform::SavePng(renderer.MapBox().Target(),
                          golden::ReviewPath("map_climate_seam_" + name + ".png"));
        EXPECT_GT(Colours(renderer.MapBox().Target()), 50);
    }
}

}  // namespace
