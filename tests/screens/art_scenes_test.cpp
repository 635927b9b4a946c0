// How the painted scenes are laid out: each scenario picture shows the theatre of its map and the
// kinds of ship its forces have, ships and aircraft never cover one another or what the screens draw
// over a picture, and the Third Reich never sails a carrier.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario_scenes.h"
#include "scenes.h"
#include "screen_pictures.h"
#include "screens/briefing_texts.h"
#include "state/scenario.h"

namespace {

using namespace artgen;

const Forces& ShippedForces() {
    static const Forces forces = [] {
        std::ifstream in(std::string(SOURCE_DIR) + "/data/BAZE/TAKT.TXT");
        std::ostringstream text;
        text << in.rdbuf();
        return ParseForces(text.str());
    }();
    return forces;
}

std::string Describe(const Box& b) {
    std::ostringstream out;
    out << "(" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")";
    return out.str();
}

void ExpectClearLayout(const Scene& s, const std::string& name) {
    const std::vector<PlacedShip> ships = LayOutShips(s);
    const std::vector<Box> planes = LayOutAircraft(s);
    std::vector<Box> boxes;
    for (const PlacedShip& p : ships)
        boxes.push_back(p.box);
    boxes.insert(boxes.end(), planes.begin(), planes.end());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= s.width && b.y1 <= s.height)
            << name << " " << Describe(b);
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(b.Overlaps(boxes[j]))
                << name << ": " << Describe(b) << " covers " << Describe(boxes[j]);
        for (const Box& k : s.keep_clear)
            EXPECT_FALSE(b.Overlaps(k)) << name << ": " << Describe(b) << " lies under " << Describe(k);
    }
    // Nearer ships are drawn larger than farther ships of the same kind.
    for (const PlacedShip& a : ships) {
        for (const PlacedShip& b : ships) {
            if (a.view.kind == b.view.kind && a.y > b.y + 2 && s.theatre != Theatre::PearlHarbor) {
                EXPECT_GE(a.length, b.length) << name;
            }
        }
    }
}

TEST(ArtScenes, EveryScenarioPictureIsLaidOutWithoutOverlaps) {
    for (const std::string& name : ScenarioPictureNames()) {
        const Scene s = ScenarioScene(name, 760, 540, ShippedForces());
        EXPECT_FALSE(LayOutShips(s).empty()) << name << " shows no ship";
        ExpectClearLayout(s, name);
        for (const SideView& v : s.ships)
            EXPECT_FALSE(v.nation == 2 && v.kind == ShipKind::Carrier)
                << name << ": a carrier of the Third Reich";
    }
}

TEST(ArtScenes, KeepClearBoxesStayEmpty) {
    // As the start screen: badge and logo on the right, a fleet and aircraft that would fill the picture.
    Scene s;
    s.width = 1024;
    s.height = 768;
    s.seed = 11;
    s.aircraft = 5;
    for (int i = 0; i < 6; ++i)
        s.ships.push_back({i % 2 ? ShipKind::Cruiser : ShipKind::Battleship, 1, i});
    s.keep_clear = {{730, 80, 1024, 380}};
    ExpectClearLayout(s, "start screen");
    EXPECT_GE(LayOutShips(s).size(), 4u);
}

TEST(ArtScenes, TheatreFollowsTheMap) {
    const struct {
        int map;
        Theatre theatre;
    } cases[] = {{40, Theatre::PearlHarbor}, {41, Theatre::PearlHarbor},  {520, Theatre::Fjord},
                 {561, Theatre::Fjord},      {400, Theatre::WhiteCliffs}, {441, Theatre::Mediterranean},
                 {480, Theatre::Convoy},     {230, Theatre::Japan},       {330, Theatre::Tropical},
                 {160, Theatre::Tropical},   {301, Theatre::Coast}};
    for (const auto& c : cases)
        EXPECT_EQ(TheatreOfMap(c.map), c.theatre) << "map " << c.map;
}

TEST(ArtScenes, EveryScenarioShowsAPictureOfItsOwnSea) {
    // A picture that scenarios on different seas share shows the open sea: never palm trees in the
    // North Atlantic, the Channel or off Norway because a Pacific battle uses the same picture.
    DefineBuiltInScenarios();
    int shared = 0;
    for (long i = 1; i <= MaxScenarios && ScenarioTable[i].Number != 0; ++i) {
        const ScenarioRecord& r = ScenarioTable[i];
        if (r.Kind == 3) continue;
        const std::string name = screens::ScenarioPictureName(r.Key);
        SCOPED_TRACE(testing::Message() << "scenario key " << r.Key << " picture " << name);
        const std::vector<int> keys = ScenarioKeysOfPicture(name);
        // (A scenario without a picture of its own shows the fleet at sea of B100.)
        if (name != "B100") {
            EXPECT_NE(std::find(keys.begin(), keys.end(), r.Key), keys.end());
        }
        const Theatre theatre = ScenarioScene(name, 760, 540, ShippedForces()).theatre;
        EXPECT_TRUE(TheatreFitsMap(theatre, r.MapNumber)) << "map " << r.MapNumber;
        shared += theatre == Theatre::OpenSea && TheatreOfMap(r.MapNumber) != Theatre::OpenSea;
    }
    EXPECT_GT(shared, 0);
    const std::vector<int> mixed = ScenarioKeysOfPicture("G103");  // the Pacific, the Channel, the Atlantic
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(ScenarioScene("G103", 760, 540, ShippedForces()).theatre, Theatre::OpenSea);
    EXPECT_EQ(ScenarioScene("E101", 760, 540, ShippedForces()).theatre, Theatre::WhiteCliffs);
}

TEST(ArtScenes, ShipsComeFromBothSidesForces) {
    // Key 17 is fought by the United States (1) against Japan (4).
    const Forces forces = ParseForces(
        "17 player: PACIFIC WAR\n0 63 1 70 2 0 0\n18 computer: PACIFIC WAR\n0 13 2 0 0 80 3 0 0\n");
    const Scene s = ScenarioScene("X17", 760, 540, forces);
    auto has = [&](ShipKind kind, int nation) {
        for (const SideView& v : s.ships)
            if (v.kind == kind && v.nation == nation) return true;
        return false;
    };
    EXPECT_TRUE(has(ShipKind::Carrier, 1));
    EXPECT_TRUE(has(ShipKind::Battleship, 1));
    EXPECT_TRUE(has(ShipKind::Submarine, 4));
    EXPECT_FALSE(has(ShipKind::Cruiser, 1));
    EXPECT_GT(s.aircraft, 0);
}

TEST(ArtScenes, PearlHarborShowsBattleshipRow) {
    const Scene s = ScenarioScene("x42", 760, 540, ShippedForces());
    EXPECT_EQ(s.theatre, Theatre::PearlHarbor);
    int row = 0;
    double y = -1;
    for (const PlacedShip& p : LayOutShips(s)) {
        if (p.view.kind != ShipKind::Battleship) continue;
        if (y < 0) y = p.y;
        row += std::abs(p.y - y) < 12;
    }
    EXPECT_GE(row, 3);
    EXPECT_EQ(s.aircraft_nation, 4);
}

TEST(ArtScenes, ForcesTextIsReadTolerantly) {
    const struct {
        const char* text;
        int key;
        std::vector<int> types;
    } cases[] = {
        {"10 player: A\n0 43 2 46 1 0 0\n", 10, {43, 43, 46}},
        {"10 player: A\n0 43\n", 10, {}},  // a pair cut short
        {"10 player: A\n", 10, {}},        // no line of numbers
        {"0 43 2\n11 computer: B\n0 13 9 0 0\n",
         11,
         {13, 13, 13, 13}},  // numbers before any heading; counts capped
    };
    for (const auto& c : cases) {
        const Forces f = ParseForces(c.text);
        const auto it = f.find(c.key);
        const std::vector<int> got = it == f.end() ? std::vector<int>{} : it->second;
        EXPECT_EQ(got, c.types) << c.text;
    }
}

}  // namespace
