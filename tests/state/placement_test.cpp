/*
 * Checks how units are put on the map when a game starts: at the scenario's fixed cells, in open
 * tactical zones, as groups at the computer's ports, and, for aircraft, near a port of their side.
 * A test first lays out a sea or the fixture map, then creates units and forms their groups, then
 * runs one placement routine and reads Units, EnemyGroups and MapGrid. Placement that cannot be
 * done must end in a SetupError, not in an overwritten cell or an endless search.
 */
#include "state/placement.h"

#include "newgame_support.h"
#include "state/setup_error.h"
#include "state/unit_creation.h"

namespace {

class PlacementTest : public NewGameTest {
  protected:
    // A 40 x 40 sea with the four edge zones and the given tactical zones (size, column, row).
    void OpenSea(std::vector<std::array<int, 3>> tactical) {
        MapWidth = MapHeight = 40;
        InitSeaGrid();
        const std::array<std::array<int, 4>, 4> edges = {
            {{0, 1, 2, 1}, {4, 35, 2, 2}, {0, 1, 30, 3}, {4, 35, 30, 4}}};
        for (int z = 1; z <= 4; ++z) {
            Zones[z].Size = static_cast<std::uint8_t>(edges[z - 1][0]);
            Zones[z].X = static_cast<std::uint8_t>(edges[z - 1][1]);
            Zones[z].Y = static_cast<std::uint8_t>(edges[z - 1][2]);
            Zones[z].SideGroup = static_cast<std::uint8_t>(edges[z - 1][3]);
        }
        for (std::size_t i = 0; i < tactical.size(); ++i) {
            // Tactical zones are numbered from 5, behind the four edge zones, and ZoneCount counts
            // just them: a list of three fills zones 5 to 7 and gives 3.
            ZoneRecord& z = Zones[5 + static_cast<long>(i)];
            z.Size = static_cast<std::uint8_t>(tactical[i][0]);
            z.X = static_cast<std::uint8_t>(tactical[i][1]);
            z.Y = static_cast<std::uint8_t>(tactical[i][2]);
        }
        ZoneCount = static_cast<std::uint8_t>(tactical.size());
    }

    // A computer group of the given ship types, created at the computer's edge.
    void AddGroup(const std::vector<std::uint8_t>& types) {
        const int g = ++EnemyGroupCount;
        // The count goes up before the id is made, so the first unit is EnemyUnitBase + 1;
        // CreateUnit leaves the counting to its caller.
        for (std::uint8_t t : types)
            CreateUnit(static_cast<std::uint16_t>(EnemyUnitBase + ++EnemyUnitCount), t,
                       static_cast<std::uint8_t>(g));
        FormGroupsAgain();
    }
    // FormGroupsForTest adds to ShipCount and fills free ship slots, so the groups are emptied
    // first; without that, a second AddGroup would count the first group's ships twice. It also
    // puts the groups back in the edge zone, so groups are added before a deployment, not after.
    static void FormGroupsAgain() {
        for (auto& g : EnemyGroups)
            g = EnemyGroupRecord{};
        FormGroupsForTest();
    }
    static bool Within(const UnitRecord& u, int cx, int cy, int r) {
        return std::abs(u.X - cx) <= r && std::abs(u.Y - cy) <= r;
    }
};

TEST(ZoneTypeRangeTest, CodesDecodeToTypeRanges) {
    struct Case {
        int code, first, last;
    };
    // Code 0 gives the empty range 0 to -1, which no type falls into. 150 gives the ten types from
    // 150 - 100 = 50 up to 59, 210 the forty from 10 to 49, and 53 or 205 just itself.
    for (const Case c : {Case{0, 0, -1}, Case{53, 53, 53}, Case{110, 10, 19}, Case{150, 50, 59},
                         Case{170, 70, 79}, Case{210, 10, 49}, Case{205, 205, 205}}) {
        const ZoneTypeRange r = DecodeZoneTypeRange(static_cast<std::uint8_t>(c.code));
        EXPECT_EQ(r.First, c.first) << c.code;
        EXPECT_EQ(r.Last, c.last) << c.code;
    }
}

TEST_F(PlacementTest, FixedPlacementsTakeTheUnitsOfATypeInIdOrderAndShiftOffATakenCell) {
    OpenSea({});
    CreateUnit(60001, 40, 0);
    CreateUnit(60002, 53, 0);
    CreateUnit(60003, 53, 0);
    // The count takes in 60001 to 60003 but not 60050, which is there just to block a cell.
    GNOBROD = 3;
    StandUnit(60050, 40, 20, 20);  // holds the cell of the second cruiser's entry
    CurrentScenario.FixedHeading = 2;
    CurrentScenario.FixedPlacements[1] = {53, 10, 10};
    CurrentScenario.FixedPlacements[2] = {53, 20, 20};
    CurrentScenario.FixedPlacements[3] = {48, 5, 5};  // no unit of the type: skipped
    PlaceFixedUnits();
    // The lower id gets the first entry. Unit 60102 is the second cell of 60002: its id is the
    // head's plus 100.
    EXPECT_EQ(std::pair(int(Units[60002].X), int(Units[60002].Y)), std::pair(10, 10));
    EXPECT_EQ(std::pair(int(Units[60102].X), int(Units[60102].Y)), std::pair(10, 9))
        << "heading 2: second cell above";
    EXPECT_EQ(std::pair(int(Units[60003].X), int(Units[60003].Y)), std::pair(21, 20)) << "one column east";
    EXPECT_EQ(Units[60003].Heading, 2);
    ExpectMapAndUnitsAgree();
}

TEST_F(PlacementTest, FixedPlacementNeverOverwritesAUnit) {
    OpenSea({});
    CreateUnit(60001, 40, 0);
    GNOBROD = 1;
    StandUnit(60050, 40, 20, 20);
    StandUnit(60051, 40, 21, 20);  // the shifted cell is taken as well
    CurrentScenario.FixedPlacements[1] = {40, 20, 20};
    const GameState before = State;
    // Cell 22-20 is free, yet placement gives up after one step east and leaves the unit where it
    // was.
    EXPECT_THROW(PlaceFixedUnits(), SetupError);
    EXPECT_EQ(MapGrid[21][20], 60051);
    EXPECT_EQ(Units[60001].X, before.Units[60001].X);
}

TEST_F(PlacementTest, ZoneRangesSendOnlyTheGroupsTheyNameAndSpreadThemEvenly) {
    OpenSea({{10, 2, 15}, {10, 15, 15}, {10, 28, 15}, {6, 15, 2}});
    CurrentScenario.ZoneTypeRange1 = 150;  // cruisers
    CurrentScenario.ZoneTypeRange2 = 110;  // submarines
    // Groups 1 to 5 are cruisers, 6 to 8 submarines, 9 the destroyer and 10 the aircraft, hence
    // the test for g >= 9 below.
    for (int i = 0; i < 5; ++i)
        AddGroup({53});
    for (int i = 0; i < 3; ++i)
        AddGroup({10, 10});
    AddGroup({40});  // a destroyer group stays
    AddGroup({80});  // an aircraft leads: never
    DeployInZones();
    std::map<int, int> perZone;
    for (int g = 1; g <= EnemyGroupCount; ++g) {
        const EnemyGroupRecord& group = EnemyGroups[g];
        if (g >= 9) {
            EXPECT_EQ(group.Zone, 2) << "group " << g << " stays at the edge";
            continue;
        }
        ASSERT_GE(group.Zone, 5);
        ASSERT_LE(group.Zone, 7) << "never the port zone of size 6";
        EXPECT_EQ(group.PreviousZone, group.Zone);
        ++perZone[group.Zone];
        const ZoneRecord& z = Zones[group.Zone];
        for (int s = 1; s <= 4 && group.Ships[s] != 0; ++s) {
            const UnitRecord& u = Units[group.Ships[s]];
            // The distance allowed is half the size less one: a zone of size 10 at 2-15 has its
            // centre at 7-20 and reaches 4 cells each way.
            EXPECT_TRUE(Within(u, z.X + z.Size / 2, z.Y + z.Size / 2, 4));
            EXPECT_EQ(u.ZONA, group.Zone);
            EXPECT_EQ(u.STANJE, StateChoosingSector);
            EXPECT_EQ(u.Heading, 2);
        }
    }
    // Eight groups, three open zones: each takes two before any takes a third.
    std::vector<int> counts;
    counts.reserve(perZone.size());
    for (auto [zone, n] : perZone)
        counts.push_back(n);
    // Which zone gets two groups is left to chance, so the counts are sorted; an unused zone would
    // make the list shorter and fail as well.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 3}));
    ExpectMapAndUnitsAgree();
}

TEST_F(PlacementTest, OneTacticalZoneTakesEveryGroupWithinFiveCellsOfItsCentre) {
    OpenSea({{12, 14, 14}});
    CurrentScenario.ZoneTypeRange1 = 140;
    for (int i = 0; i < 4; ++i)
        AddGroup({40, 43});
    DeployInZones();
    for (int i = 1; i <= EnemyUnitCount; ++i) {
        EXPECT_TRUE(Within(Units[EnemyUnitBase + i], 20, 20, 5));
        EXPECT_EQ(Units[EnemyUnitBase + i].ZONA, 5);
    }
}

TEST_F(PlacementTest, ZonePlacementThatCannotSucceedIsReportedNotHung) {
    struct Case {
        std::vector<std::array<int, 3>> zones;
        const char* expected;
    };
    const Case cases[] = {
        {{{6, 10, 10}, {6, 20, 20}}, "no open tactical zone"},
        {{}, "no open tactical zone"},
        {{{8, 14, 14}, {6, 30, 2}}, "no free sea cell"},
    };
    const GameState initial = State;
    for (const Case& c : cases) {
        // AddGroup raises the counts and OpenSea leaves the surplus zones of a longer list, so
        // each case starts from the untouched state.
        State = initial;
        OpenSea(c.zones);
        CurrentScenario.ZoneTypeRange1 = 140;
        AddGroup({40});
        // Land over the whole of the first zone's search square.
        if (std::string(c.expected) == "no free sea cell") {
            // Zone 5 has size 8 at 14-14, so its centre is 18-18 and the land reaches at least 8
            // cells to each side.
            for (long x = 10; x <= 30; ++x) {
                for (long y = 10; y <= 30; ++y)
                    MapGrid[x][y] = 37000;
            }
        }
        try {
            DeployInZones();
            ADD_FAILURE() << c.expected;
        } catch (const SetupError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("computer side"), std::string::npos) << e.what();
        }
    }
}

class PortPlacementTest : public PlacementTest {
  protected:
    void SetUp() override {
        PlacementTest::SetUp();
        LoadFixtureMap();  // computer major port 2 at 13-11 in the size-6 zone 6 at 11-9
        PortList[2].Kind = 1;
    }
};

TEST_F(PortPlacementTest, APortGetsAGroupWithoutTransportersThatIsLedByAShip) {
    Objectives[1].Kind = 1;
    AddGroup({10});      // led by a submarine
    // The leader would do; the transporter in second place holds back the whole group.
    AddGroup({40, 2});   // carries a transporter
    AddGroup({53, 46});  // the only group that may go
    DeployGroupsAtPorts();
    EXPECT_EQ(EnemyGroups[1].Zone, 2);
    EXPECT_EQ(EnemyGroups[2].Zone, 2);
    EXPECT_EQ(EnemyGroups[3].Zone, 6);
    // Ship 1 starts one right of and below the zone's first cell (12-10, island) and slides east;
    // ship 2 starts four right (15-10) and slides west.
    const UnitRecord& first = Units[EnemyGroups[3].Ships[1]];
    const UnitRecord& second = Units[EnemyGroups[3].Ships[2]];
    EXPECT_EQ(std::pair(int(first.X), int(first.Y)), std::pair(13, 10));
    EXPECT_EQ(std::pair(int(second.X), int(second.Y)), std::pair(15, 10));
    EXPECT_EQ(first.STANJE, StateToZonePort) << "a take-ports mission heads for the port";
    EXPECT_EQ(first.ZONA, 6);
    ExpectMapAndUnitsAgree();
}

TEST_F(PortPlacementTest, OrdinaryPortsGetNoGroupInAPortMission) {
    Objectives[1].Kind = 2;
    PortList[2].Kind = 2;
    // This destroyer group could go, so it is the ordinary port, not a lack of ships, that keeps
    // it at the edge.
    AddGroup({40});
    DeployGroupsAtPorts();
    EXPECT_EQ(EnemyGroups[1].Zone, 2);
}

TEST_F(PortPlacementTest, APortWithNoGroupLeftToDefendItWaitsWithoutOne) {
    CurrentScenario.DeployAtPorts = 1;
    AddGroup({10});  // led by a submarine: may not go
    const int zone = EnemyGroups[1].Zone, x = Units[EnemyGroups[1].Ships[1]].X;
    DeployGroupsAtPorts();
    EXPECT_EQ(EnemyGroups[1].Zone, zone);
    EXPECT_EQ(Units[EnemyGroups[1].Ships[1]].X, x);
    ExpectMapAndUnitsAgree();
}

TEST_F(PortPlacementTest, AircraftTakeDifferentPortsUntilEveryPortHasOne) {
    PortList[2].Owner = 1;  // the player owns both ports
    MapGrid[13][11] = 3700;
    for (int i = 1; i <= 3; ++i)
        CreateUnit(static_cast<std::uint16_t>(PlayerUnitBase + i), 80, 0);
    GNOBROD = 3;
    BerthUnits();
    // With three aircraft and two ports, just the first two can be held to differ; the third has
    // to share.
    EXPECT_NE(Units[60001].ZONA, Units[60002].ZONA);
    for (int i = 1; i <= 3; ++i) {
        const UnitRecord& u = Units[PlayerUnitBase + i];
        // For a berthed aircraft ZONA holds its port's number. Entry 0 of PortList keeps the count
        // and is no port, so it is ruled out before the lookup.
        ASSERT_GE(u.ZONA, 1);
        const PortRecord& home = PortList[u.ZONA];
        EXPECT_TRUE(Within(u, home.X, home.Y, 3));
        EXPECT_EQ(u.Heading, 6);
        EXPECT_EQ(DecodeMapValue(u.POZADINA).Land, 1);
    }
    ExpectMapAndUnitsAgree();
}

TEST_F(PortPlacementTest, AircraftWithoutAPortOfTheirSideAreReported) {
    CreateUnit(60201, 80, 1);
    EnemyUnitCount = 1;
    PortList[2].Owner = 1;
    try {
        BerthUnits();
        FAIL();
    } catch (const SetupError& e) {
        EXPECT_NE(std::string(e.what()).find("computer side: aircraft 60201"), std::string::npos) << e.what();
    }
}

}  // namespace
