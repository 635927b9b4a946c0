// Every death match and mission of the shipped scenario file on its map with its starting forces:
// the land file loads, and the map, its ports and zones, the fixed placements and both sides' forces
// fit the scenario, so that setting the game up can neither stall nor overwrite a unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "rules/globals_reset.h"
#include "rules/zones.h"
#include "shipped_data.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/scenario.h"
#include "state/ship_names.h"
#include "state/unit_types.h"

namespace {

struct Rect {
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

bool Inside(int x, int y) {
    return x >= 1 && y >= 1 && x <= MapWidth && y <= MapHeight;
}
bool Sea(int x, int y) {
    return Inside(x, y) && DecodeMapCell(x, y).Land == 0;
}

// The cells where the ships of edge zone z are put (the three passes of the edge search).
Rect SpawnArea(int z) {
    const ZoneRecord& e = Zones[z];
    return e.Size == 0 ? Rect{e.X, e.Y, e.X + 9, e.Y + 5} : Rect{e.X - 4, e.Y, e.X + 5, e.Y + 5};
}

int SideGroup(int nation) {
    static const int groups[9] = {0, 1, 2, 3, 4, 1, 3, 3, 2};
    return groups[nation];
}

// The edge zone where a side group's ships enter first: the last one with that group.
int EdgeOf(int sideGroup) {
    int found = 0;
    for (int z = 1; z <= 4; ++z)
        if (Zones[z].SideGroup == sideGroup) found = z;
    return found;
}

class ScenarioOnItsMap : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::ResetAllGlobals();
        InitUnitTypes();
        RootPath = GameFolder().string();
        Difficulty = 2;
        Hooks.ShowMessage = [this](const std::string& text) { messages_.push_back(text); };
    }
    void TearDown() override { rules::ResetAllGlobals(); }
    std::vector<std::string> messages_;
};

std::set<int> ZoneRange(int code) {
    std::set<int> types;
    if (code == 0) return types;
    if (code == 210) {
        for (int t = 10; t <= 49; ++t)
            types.insert(t);
    } else if (code >= 101 && code <= 200) {
        for (int t = code - 100; t <= code - 91; ++t)
            types.insert(t);
    } else {
        types.insert(code);
    }
    return types;
}

void CheckMap(const ScenarioRecord& r);

}  // namespace

TEST_F(ScenarioOnItsMap, EveryDeathMatchAndMissionFitsItsMapAndForces) {
    ASSERT_EQ(ShippedScenarios().size(), 120u);
    for (const ScenarioRecord& r : ShippedScenarios()) {
        if (r.Kind != 1 && r.Kind != 2) continue;
        SCOPED_TRACE("scenario " + std::to_string(r.Number) + " " + r.Name.Str() + " on map " +
                     std::to_string(r.MapNumber));
        LoadScenario(r.Number);
        InitSeaGrid();
        LoadLandFile(r.MapNumber);
        ASSERT_EQ(LastLandFileError(), "");
        ASSERT_TRUE(messages_.empty());
        CheckMap(r);
    }
}

namespace {

void CheckMap(const ScenarioRecord& r) {
    const Objective& o = Objectives[1];
    const int w = MapWidth, h = MapHeight;

    // A size the side-selection preview draws, at least a tactical view high.
    const bool previewable =
        (w >= 18 && w <= 36) || (w >= 42 && w <= 48) || (w >= 54 && w <= 60) || (w >= 66 && w <= 96);
    EXPECT_TRUE(previewable) << "width " << w;
    EXPECT_GE(h, 18);
    EXPECT_LE(h, w <= 60 ? 60 : 100);

    // The four edge zones: one per side group, on the west or east edge, over open sea.
    std::set<int> groups;
    for (int z = 1; z <= 4; ++z) {
        const ZoneRecord& e = Zones[z];
        groups.insert(e.SideGroup);
        ASSERT_TRUE(e.Size == 0 || e.Size == 4) << "edge zone " << z;
        EXPECT_EQ(e.X, e.Size == 0 ? 1 : w - 5) << "edge zone " << z;
        const Rect a = SpawnArea(z);
        for (int y = a.y0; y <= a.y1; ++y)
            for (int x = a.x0; x <= a.x1; ++x)
                EXPECT_TRUE(Sea(x, y)) << "edge zone " << z << " at " << x << "," << y;
    }
    EXPECT_EQ(groups, (std::set<int>{1, 2, 3, 4}));
    const int playerEdge = EdgeOf(SideGroup(r.PlayerNation)), enemyEdge = EdgeOf(SideGroup(r.EnemyNation));
    EXPECT_NE(Zones[playerEdge].Size, Zones[enemyEdge].Size) << "both sides enter on the same edge";

    // Tactical zones: inside the map, links packed, port zones pointing at their ports, open zones
    // with room at their centre for the groups sent there.
    int open = 0;
    for (int z = 1; z <= ZoneCount + 4; ++z) {
        const ZoneRecord& zone = Zones[z];
        bool gap = false;
        for (int k = 1; k <= 5; ++k) {
            const int l = zone.Links[k];
            if (l == 0) gap = true;
            EXPECT_FALSE(l != 0 && gap) << "zone " << z << " has a gap in its links";
            EXPECT_LE(l, ZoneCount + 4) << "zone " << z;
            EXPECT_NE(l, z);
        }
        if (z <= 4) continue;
        ASSERT_GT(zone.Size, 0) << "zone " << z;
        EXPECT_TRUE(Inside(zone.X, zone.Y) && Inside(zone.X + zone.Size - 1, zone.Y + zone.Size - 1))
            << "zone " << z;
        if (zone.Size == 6) {
            ASSERT_GE(zone.Port, 1) << "zone " << z;
            ASSERT_LE(zone.Port, PortList[0].X) << "zone " << z;
            EXPECT_EQ(PortList[zone.Port].Zone, z);
            // The three start cells of a group sent to the port find sea inside the zone.
            auto acceptable = [&](int x, int y) { return Sea(x, y) && Sea(x, y - 1); };
            bool a = false, b = false, c = false;
            for (int k = 1; k <= 5; ++k) {
                a = a || acceptable(zone.X + k, zone.Y + 1);
                c = c || acceptable(zone.X + k, zone.Y + 4);
            }
            for (int k = 4; k >= 0; --k)
                b = b || acceptable(zone.X + k, zone.Y + 1);
            EXPECT_TRUE(a && b && c) << "port zone " << z;
        } else {
            ++open;
            EXPECT_EQ(zone.Size % 6, 0) << "zone " << z;
            const int cx = zone.X + zone.Size / 2, cy = zone.Y + zone.Size / 2;
            int room = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx)
                    room += Sea(cx + dx, cy + dy) && Sea(cx + dx, cy + dy - 1);
            EXPECT_GE(room, 60) << "zone " << z << " centre";
        }
    }
    if (r.ZoneTypeRange1 || r.ZoneTypeRange2) {
        EXPECT_GE(open, 1) << "no open zone to deploy into";
    }

    // Ports: land beside each for defences and aircraft, place names for the first ten.
    const int ports = PortList[0].X;
    int computerMajors = 0, playerMajors = 0, playerPorts = 0, computerPorts = 0;
    for (int p = 1; p <= ports; ++p) {
        const PortRecord& port = PortList[p];
        bool land = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                land = land || (Inside(port.X + dx, port.Y + dy) && !Sea(port.X + dx, port.Y + dy));
        EXPECT_TRUE(land) << "port " << p << " has no land beside it";
        EXPECT_NE(port.Zone, 0) << "port " << p << " has no zone";
        (port.Owner == 1 ? playerPorts : computerPorts) += 1;
        if (port.Kind == 1) (port.Owner == 1 ? playerMajors : computerMajors) += 1;
    }
    EXPECT_GE(ObjectCount, 2 * std::min(ports, 10)) << "place names";
    if (o.Kind == 1) {
        EXPECT_GE(computerMajors, 1);
    }
    if (o.Kind == 2) {
        EXPECT_GE(playerMajors, o.MajorVictory);
    }
    if (o.Kind == 4) {
        ASSERT_GE(o.Port, 1);
        ASSERT_LE(o.Port, ports);
        // The destination is reachable by sea from where the player's ships enter.
        std::vector<char> seen(static_cast<size_t>(w + 2) * (h + 2), 0);
        std::vector<std::pair<int, int>> stack = {{Zones[playerEdge].X, Zones[playerEdge].Y}};
        while (!stack.empty()) {
            auto [x, y] = stack.back();
            stack.pop_back();
            if (!Sea(x, y) || seen[y * (w + 2) + x]) continue;
            seen[y * (w + 2) + x] = 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    stack.push_back({x + dx, y + dy});
        }
        EXPECT_TRUE(seen[PortList[o.Port].Y * (w + 2) + PortList[o.Port].X])
            << "escort destination unreachable";
    }

    // Fixed placements: both cells of each ship on sea, clear of the edge zones and of each other.
    std::set<std::pair<int, int>> cells;
    for (int i = 1; i <= 6; ++i) {
        const FixedPlacement& f = r.FixedPlacements[i];
        if (f.Column == 0) continue;
        std::vector<std::pair<int, int>> mine = {{f.Column, f.Row}};
        if (IsTwoCell(f.Type)) {
            const int dx[8] = {-1, 0, 0, 0, 1, 0, 0, 0}, dy[8] = {0, 0, -1, 0, 0, 0, 1, 0};
            mine.push_back({f.Column + dx[r.FixedHeading], f.Row + dy[r.FixedHeading]});
        }
        for (auto [x, y] : mine) {
            EXPECT_TRUE(Sea(x, y)) << "fixed cell " << x << "," << y;
            for (int z = 1; z <= 4; ++z)
                EXPECT_FALSE(SpawnArea(z).Holds(x, y)) << "fixed cell in edge zone " << z;
            EXPECT_TRUE(cells.insert({x, y}).second) << "fixed cells overlap at " << x << "," << y;
        }
    }

    // Both sides' forces on this map.
    const auto player = FindForces(r.Key), computer = FindForces(r.Key + 1);
    ASSERT_TRUE(player && computer) << "starting forces of key " << r.Key;

    // Every group of computer ships fits a patrol sector of a zone its edge leads to; a group that
    // fits none holds at its edge for the whole battle.
    rules::SetupZoneSectors();
    int roomiest = 0;
    for (int k = 1; k <= 5; ++k) {
        const int l = Zones[enemyEdge].Links[k];
        if (l < 5 || l > ZoneCount + 4) continue;
        for (int s = 1; s <= Zones[l].SectorCount; ++s)
            roomiest = std::max<int>(roomiest, Zones[l].Sectors[s].VELICINA);
    }
    for (int p = 1; p <= 20; ++p) {
        const auto b = computer->Base(p);
        if (b[0] == 0 || IsAircraft(b[0]) || IsPortDefence(b[0])) continue;
        const int ships = b[1] + (b[2] != 0 && !IsPortDefence(b[2]) ? b[3] : 0);
        EXPECT_LE(ships, roomiest) << "computer group " << p << " fits no sector beyond its edge";
    }
    auto cellsOf = [](const ShippedForces& e) {
        int n = 0;
        for (int type : e.Units())
            n += IsAircraft(type) || IsPortDefence(type) ? 0 : (IsTwoCell(type) ? 2 : 1);
        return n;
    };
    EXPECT_LE(cellsOf(*player), 72) << "the player's ships do not fit their edge zones";
    EXPECT_LE(cellsOf(*computer), 72) << "the computer's ships do not fit their edge zones";
    bool playerAir = false, computerAir = false, capture = false;
    for (int type : player->Units())
        playerAir = playerAir || IsAircraft(type), capture = capture || (type >= 20 && type <= 79);
    for (int type : computer->Units())
        computerAir = computerAir || IsAircraft(type);
    if (playerAir) {
        EXPECT_GE(playerPorts, 1) << "player aircraft without a port";
    }
    if (computerAir) {
        EXPECT_GE(computerPorts, 1) << "computer aircraft without a port";
    }
    if (o.Kind == 1) {
        EXPECT_TRUE(capture) << "no ship that can take a port";
    }
    const int defences = r.PortDefenceValue ? computerPorts * (r.PortDefenceValue / 100 + 1) : 0;
    EXPECT_LE(static_cast<int>(computer->Units().size()) + defences, 99) << "computer id band";

    std::map<int, int> fixedTypes;
    for (int i = 1; i <= 6; ++i)
        if (r.FixedPlacements[i].Column) ++fixedTypes[r.FixedPlacements[i].Type];
    for (auto [type, n] : fixedTypes)
        EXPECT_GE(player->Count(type), n) << "fixed placements of type " << type;
    for (auto [type, name] :
         {std::pair{r.ShipName1Type, r.ShipName1.Str()}, std::pair{r.ShipName2Type, r.ShipName2.Str()}}) {
        if (type == 0) continue;
        const auto& side = type > 100 ? *computer : *player;
        EXPECT_GE(side.Count(type > 100 ? type - 100 : type), 1) << "no ship to bear the name " << name;
    }
    // Every starting unit draws a name of its own from its nation's list, none a numbered fallback.
    for (auto [entry, nation] : {std::pair{&*player, r.PlayerNation}, std::pair{&*computer, r.EnemyNation}}) {
        std::map<int, int> perGroup;
        for (int type : entry->Units())
            ++perGroup[ShipNameGroup(static_cast<std::uint8_t>(type))];
        for (auto [group, n] : perGroup) {
            EXPECT_LE(
                n,
                static_cast<int>(
                    ReadShipNames(ShipNameFileName(static_cast<std::uint8_t>(nation)), group).names.size()))
                << "more units than names in group " << group << " of "
                << ShipNameFileName(static_cast<std::uint8_t>(nation));
        }
    }
    if (o.Kind == 3) {
        EXPECT_GE(computer->Count(o.UnitType), o.Count) << "too few targets of type " << int(o.UnitType);
    }
    if (o.Kind == 4) {
        EXPECT_GE(player->Count(o.UnitType), o.MajorVictory) << "too few ships to escort";
    }

    // Missions about ports send a group to every computer major port: enough groups must stay at
    // the edge after the zone deployment, led by neither a submarine nor an aircraft, without a
    // transporter.
    if (o.Kind == 1 || o.Kind == 2) {
        std::set<int> ranges = ZoneRange(r.ZoneTypeRange1);
        for (int type : ZoneRange(r.ZoneTypeRange2))
            ranges.insert(type);
        int eligible = 0;
        for (int p = 1; p <= 20; ++p) {
            const auto b = computer->Base(p);
            if (b[0] == 0) continue;
            const bool toZone = ranges.count(b[0]) && !IsAircraft(b[0]);
            const bool transporter = (b[0] >= 1 && b[0] <= 9) || (b[3] > 0 && b[2] >= 1 && b[2] <= 9);
            const bool led = (b[0] >= 10 && b[0] <= 19) || IsAircraft(b[0]);
            eligible += !toZone && !transporter && !led;
        }
        EXPECT_GE(eligible, computerMajors) << "groups for the computer's major ports";
    }
}

}  // namespace
