/*
 * Loads small map files through LoadLandFile and checks what reaches the shared game state: map
 * size, grid cells, ports, zones and the object count. A load writes over a sea grid laid
 * beforehand, so InitSeaGrid has to run first. A refused load must leave one message, a text in
 * LastLandFileError and a state equal to the snapshot taken before it. Fixture files serve the
 * good cases; texts written by the tests serve the refused, cut and damaged ones.
 */
#include "state/land_file.h"

#include <fstream>
#include <iterator>

#include "state/map_grid.h"
#include "test_support.h"

namespace {
const std::filesystem::path kLandRoot = std::filesystem::path(FIXTURE_DIR) / "state" / "land";

// What a land file may change, to show that a refused file changed none of it.
struct LandSnapshot {
    // The initialisers copy the globals at the moment of construction, so an object made before a
    // load can be compared with one made after it.
    Grid grid = MapGrid;
    PortListTable ports = PortList;
    ZoneTable zones = Zones;
    std::uint8_t objects = ObjectCount;
    std::int32_t width = MapWidth, height = MapHeight;
    std::uint8_t zoneCount = ZoneCount;
    bool operator==(const LandSnapshot&) const = default;
};
}  // namespace

class LandFileTest : public StateTest {
  protected:
    void LoadFixture(std::uint16_t n) {
        RootPath = kLandRoot.string();
        InitSeaGrid();
        LoadLandFile(n);
        ASSERT_TRUE(messages.empty()) << LastLandFileError();
    }
};

TEST_F(LandFileTest, MajorPortsAreMajorWhereAnObjectiveIsAboutThem) {
    // Kind 2 makes the first two ports major: their cells hold 3700 and 3800 instead of 3900 and
    // 4000, and the sixth field of their records is 1 instead of 2. Ports 3 and 4 stay ordinary.
    Objectives[1].Kind = 2;
    LoadFixture(1);
    EXPECT_EQ(MapWidth, 20);
    EXPECT_EQ(MapHeight, 20);
    // Entry 0 is no port: its X is the number of ports, which follow from entry 1.
    ASSERT_EQ(PortList[0].X, 4);
    EXPECT_EQ(PortList[1], (PortRecord{10, 12, 1, 1, 0, 1, 1}));
    EXPECT_EQ(PortList[2], (PortRecord{15, 18, 2, 2, 0, 1, 0}));
    EXPECT_EQ(PortList[3], (PortRecord{4, 4, 1, 1, 7, 2, 0})) << "zone 7 holds this port";
    EXPECT_EQ(PortList[4], (PortRecord{16, 2, 2, 2, 0, 2, 0}));
    EXPECT_EQ(MapGrid[10][12], 3700);
    EXPECT_EQ(MapGrid[15][18], 3800);
    EXPECT_EQ(MapGrid[4][4], 3900);
    EXPECT_EQ(MapGrid[16][2], 4000);
}

TEST_F(LandFileTest, WithoutSuchAnObjectiveEveryPortIsAnOrdinaryPort) {
    Objectives[1].Kind = 5;
    Objectives[2].Kind = 0;
    LoadFixture(1);
    EXPECT_EQ(PortList[1], (PortRecord{10, 12, 1, 1, 0, 2, 0}));
    EXPECT_EQ(PortList[2], (PortRecord{15, 18, 2, 2, 0, 2, 0}));
    EXPECT_EQ(MapGrid[10][12], 3900);
    EXPECT_EQ(MapGrid[15][18], 4000);
}

TEST_F(LandFileTest, WritesLandShoreLinesObjectsAndRuns) {
    LoadFixture(1);
    // At (1, 16) the sea grid had put 4200, since row 16 is a multiple of 8, so 4100 can only come
    // from the file. The cells expected to be 0 lie off the sector lines, where 0 means untouched
    // sea.
    const struct {
        long x, y;
        std::uint16_t value;
    } cells[] = {
        {1, 16, 4100},                   // a sector line of the file
        {1, 1, 37000},  {2, 2, 51800},   // land of the first and last kinds
        {3, 1, 55500},  {3, 2, 59900},   // first and last shore pieces
        {7, 5, 100},    {6, 6, 2000},    // object cells
        {7, 7, 0},      {1, 3, 0},       // a = 2 and an unknown code write nothing
        {5, 3, 37000},  {5, 9, 37000},   // the run down column 5
        {5, 10, 0},     {2, 11, 37000},  // the run along row 11 from column 2 ...
        {9, 11, 37000}, {10, 11, 0},     // ... to column 9
        {9, 14, 0},     {15, 15, 0},     // a reversed pair fills nothing
        {18, 19, 0},                     // a last point without a partner
        {8, 8, 4300},   {16, 3, 4100},   // the sea grid's lines stay where nothing fell
    };
    for (const auto& c : cells)
        EXPECT_EQ(MapGrid[c.x][c.y], c.value) << c.x << "," << c.y;
    EXPECT_EQ(ObjectCount, 2);
}

TEST_F(LandFileTest, ReadsTheZones) {
    // These old values show what a load clears: the size of zone 3 goes back to 0, while its
    // sectors and zone 26 keep theirs.
    Zones[3].Size = 9;
    Zones[3].Sectors[2].Group = 4;  // sectors are the battle's: kept
    Zones[26].Size = 9;             // zone 26 is left whole
    LoadFixture(1);
    EXPECT_EQ(ZoneCount, 4);
    EXPECT_EQ(Zones[1].Size, 0);
    EXPECT_EQ(Zones[1].SideGroup, 2);
    EXPECT_EQ(Zones[2].Size, 2);
    EXPECT_EQ(Zones[2].SideGroup, 3);
    EXPECT_EQ(Zones[3].Size, 0);
    EXPECT_EQ(Zones[3].SideGroup, 1);
    EXPECT_EQ(Zones[3].Sectors[2].Group, 4);
    EXPECT_EQ(Zones[26].Size, 9);
    const ZoneRecord& z = Zones[7];
    EXPECT_EQ(z.Size, 6);
    EXPECT_EQ(z.X, 14);
    EXPECT_EQ(z.Y, 14);
    EXPECT_EQ(z.Links[1], 8);
    EXPECT_EQ(z.Links[2], 0);
    EXPECT_EQ(z.Port, 3);
    EXPECT_EQ(Zones[8].Links[1], 7);
}

TEST_F(LandFileTest, FindsAFileWhateverTheCaseOfItsNameAndItsLineEnds) {
    LoadFixture(2);  // f2_ost.txt, CRLF
    EXPECT_EQ(MapWidth, 12);
    EXPECT_EQ(MapHeight, 10);
    EXPECT_EQ(MapGrid[2][2], 3900);
    EXPECT_EQ(MapGrid[4][4], 37000);
    EXPECT_EQ(PortList[1].Zone, 5);
    EXPECT_EQ(ZoneCount, 1);
}

// A file may stop between two map lines, as if the closing line of zeros were there. Stopping
// inside a line is an error, as the cut cases below show.
TEST_F(LandFileTest, AFileEndingInItsMapSectionEndsTheMapThere) {
    ZoneCount = 2;
    LoadFixture(3);
    EXPECT_EQ(MapGrid[2][2], 37000);
    EXPECT_EQ(MapGrid[3][3], 4000);
    EXPECT_EQ(PortList[0].X, 1);
    EXPECT_EQ(ZoneCount, 2) << "no zone line: the count stays";
}

TEST_F(LandFileTest, MapZeroLoadsNothing) {
    RootPath = kLandRoot.string();
    MapGrid[1][1] = 1234;
    PortList[0].X = 3;
    LoadLandFile(0);
    EXPECT_EQ(MapGrid[1][1], 1234);
    EXPECT_EQ(PortList[0].X, 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(LandFileTest, ABadFileIsReportedAndChangesNothing) {
    // All 26 columns fit the 30 x 30 map, so the only thing left to refuse is the 26th port: the
    // table takes 25.
    std::string manyPorts = "30 30\n";
    for (int i = 1; i <= 26; ++i)
        manyPorts += "1 3 " + std::to_string(i) + " 1\n";
    manyPorts += "0 0 0 0\n";
    // A full text has the size line, map lines of four numbers (code second, then column and row)
    // closed by four zeros, three single numbers, and zone lines of eleven numbers closed by 0. In
    // a zone line the second number is the size and the last is the port.
    const struct {
        const char* why;
        std::string text;  // empty: no file at all
        const char* detail;
    } cases[] = {
        {"missing", "", "cannot open"},
        {"empty", " \n", "map width"},
        {"cut in the size line", "20", "map height"},
        {"cut in a map line", "20 20\n1 8 3", "row of a map line"},
        {"cut in a zone line", "20 20\n0 0 0 0\n0\n0\n0\n5 6 1 1 0", "zone line"},
        {"not a number", "20 20\n1 8 x 4\n0 0 0 0\n", "line 2"},
        {"letters after digits", "20 20\n1 8 3y 4\n", "3y"},
        {"land code 58", "20 20\n1 58 3 4\n0 0 0 0\n", "58"},
        {"land code 59", "20 20\n1 59 3 4\n0 0 0 0\n", "59"},
        {"column 0", "20 20\n1 8 0 4\n0 0 0 0\n", "range"},
        {"row 101", "20 20\n1 8 3 101\n0 0 0 0\n", "range"},
        {"a run off the map", "20 20\n1 60 99 4\n1 60 120 4\n0 0 0 0\n", "range"},
        {"map size 0", "0 20\n0 0 0 0\n", "size"},
        {"map size 101", "101 20\n0 0 0 0\n", "size"},
        // Numbers past a byte are refused, not kept modulo 256: 356 would pass as 100, 264 as land code 8.
        {"map width 356", "356 20\n0 0 0 0\n", "the number 356 lies outside 0..255"},
        {"land code 264", "20 20\n1 264 3 4\n0 0 0 0\n", "line 2: the number 264"},
        {"a zone size 262", "20 20\n0 0 0 0\n0\n0\n0\n5 262 1 1 0 0 0 0 0 1 0\n0\n", "the number 262"},
        {"a 26th port", manyPorts, "range"},
        {"zone 27", "20 20\n0 0 0 0\n0\n0\n0\n27 6 1 1 0 0 0 0 0 1 0\n0\n", "range"},
        {"a zone's port 26", "20 20\n0 0 0 0\n0\n0\n0\n5 6 1 1 0 0 0 0 0 1 26\n0\n", "range"},
    };
    const std::filesystem::path root = MakeRoot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Removes the file of the previous case, so that a case without a text really finds none.
        std::filesystem::remove_all(root / "BAZE");
        if (!c.text.empty()) WriteText(root / "BAZE" / "ZEM" / "F9_OST.TXT", c.text);
        // A map in play, so that a change would show.
        MapWidth = MapHeight = 30;
        InitSeaGrid();
        MapGrid[3][4] = 55500;
        PortList[0].X = 1;
        PortList[1] = {3, 4, 1, 1, 0, 2, 0};
        Zones[5].Size = 6;
        ObjectCount = 3;
        ZoneCount = 1;
        const LandSnapshot before;
        messages.clear();

        LoadLandFile(9);
        EXPECT_EQ(messages, std::vector<std::string>{"FATAL ERROR LOADING FILE"});
        EXPECT_TRUE(LandSnapshot{} == before);
        EXPECT_NE(LastLandFileError().find("F9_OST.TXT"), std::string::npos) << LastLandFileError();
        EXPECT_NE(LastLandFileError().find(c.detail), std::string::npos) << LastLandFileError();
    }
}

// Each shorter beginning of a good file, and 300 copies with up to three bytes replaced, must
// either be refused with nothing changed or load with map width and port count in bounds.
TEST_F(LandFileTest, CutOrDamagedFilesNeverHalfLoad) {
    std::ifstream in(kLandRoot / "BAZE" / "ZEM" / "F1_OST.TXT", std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> variants;
    for (std::size_t n = 0; n < good.size(); ++n)
        variants.push_back(good.substr(0, n));
    // A fixed seed repeats the same damage on every run, so the variant number in a failure is
    // enough to find it again.
    std::uint32_t seed = 12345;
    const char replacements[] = {'0', '5', '9', '-', ' ', '\n', 'x', '\0'};
    for (int i = 0; i < 300; ++i) {
        std::string damaged = good;
        for (int k = 0; k < 3; ++k) {
            seed = seed * 1103515245u + 12345u;
            // Bits 4 to 6 of the seed choose among the 8 replacements and the bits from 8 up
            // choose the place; the same place can come up twice.
            damaged[(seed >> 8) % damaged.size()] = replacements[(seed >> 4) % sizeof replacements];
        }
        variants.push_back(damaged);
    }
    const std::filesystem::path root = MakeRoot();
    Objectives[1].Kind = 1;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        WriteText(root / "BAZE" / "ZEM" / "F4_OST.TXT", variants[i]);
        State.MapWidth = State.MapHeight = 96;
        // An accepted variant leaves its land and ports behind, so both are reset before the next
        // snapshot.
        InitSeaGrid();
        PortList.Fill(PortRecord{});
        const LandSnapshot before;
        messages.clear();
        LoadLandFile(4);
        if (!messages.empty()) {
            ASSERT_TRUE(LandSnapshot{} == before) << "variant " << i;
            ASSERT_FALSE(LastLandFileError().empty());
        } else {
            // Some cuts are accepted, such as one right after a map line, so only bounds can be
            // checked here.
            ASSERT_GE(MapWidth, 1);
            ASSERT_LE(MapWidth, 100);
            ASSERT_LE(PortList[0].X, 25);
        }
    }
}
