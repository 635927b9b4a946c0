/*
 * Checks that a game in progress survives a trip through a saved game file, and that a file which
 * cannot be right changes nothing. The fixture builds one mid-battle state in the shared globals.
 * The tests save it, edit the bytes of the file where needed, load it and compare the globals with
 * a copy taken earlier. Files are made of 64-byte records, a fixed header first and then the unit
 * cells, so byte edits are addressed by record and offset. The order inside a test matters: the
 * copy of the state has to be taken before a load or a reset overwrites it.
 */
#include "state/saved_games.h"

#include <fstream>

#include "newgame_support.h"
#include "state/new_game.h"
#include "state/scenario.h"
#include "state/unit_creation.h"

namespace {

// A set-up game of the fixture mission (record 1 of a scenario file in a copy of the fixture folder),
// brought into the middle of a battle: points spent below zero, a long game, losses, a captured port,
// last-known markers (one under a unit), technology of both sides, a destroyed cruiser, a campaign.
class SavedGamesTest : public NewGameTest {
  protected:
    // The tests write below root and replace SCENARIO.FLS, so they work on a copy and the fixture
    // folder stays as it is. SAVE has to be created here because saving into a folder that does
    // not exist raises an error. RunNewGameSetup comes after the scenario values and before the
    // edits, which need its units and ports in place.
    void SetUp() override {
        NewGameTest::SetUp();
        root = MakeRoot();
        std::filesystem::copy(kNewGameFixture, root, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(root / "SAVE");
        ScenarioTableType table;
        ScenarioRecord record = CurrentScenario;
        record.Number = 1;
        record.Kind = 2;
        record.PortDefenceValue = 100;
        record.ZoneTypeRange1 = 150;
        table[1] = record;
        WriteScenarioFile(root / "BAZE/SCEN/SCENARIO.FLS", table);
        ScenarioNumber = 1;
        Difficulty = 3;
        ScenarioKey = 37;
        RunNewGameSetup();

        GVREME = 300;
        // The magnitude is above 65535 on purpose: 70000 does not fit one 16-bit word, and the
        // sign is stored in a byte of its own, so both parts of the encoding are exercised.
        ProductionPoints = -70000;
        EnemyProductionPoints = 420;
        MissionScore = 77;
        Objectives[1].Arrived = 2;
        // Element 0 of this log holds no loss: its Type is the number of entries that follow, here
        // 2. LastKnownMarkers works the same way, with the count in element 0's X. Adding an entry
        // means raising the count too.
        DestroyedUnitsLog[0].Type = 2;
        DestroyedUnitsLog[1] = {46, 2};
        DestroyedUnitsLog[2] = {40, 1};
        // The player has taken the computer's port.
        PortList[2].Owner = 1;
        PortList[2].Captured = 1;
        MapGrid[PortList[2].X][PortList[2].Y] = 3900;
        // A marker on open sea, and one under the player's first destroyer.
        const UnitRecord& d = Units[60001];
        LastKnownMarkers[0].X = 2;
        LastKnownMarkers[1] = {5, 18, 0};
        MapGrid[5][18] = 5211;
        LastKnownMarkers[2] = {d.X, d.Y, 0};
        // A marked cell's value is 5200 plus the two-digit picture that was there. A background of
        // 11 becomes 5211, and 5211 % 100 gives 11 back, which is how the round-trip test works
        // out the background expected after a load.
        Units[60001].POZADINA = static_cast<std::uint16_t>(5200 + Units[60001].POZADINA % 100);
        TechLevels[1][4][1] = 2;
        TechLevels[2][5][4] = 1;
        TechLevels[1][0][3] = 1;  // transporters' speed
        TechLevels[2][0][1] = 3;
        // The computer's second cruiser was sunk: both cells are off the map.
        for (const std::uint16_t id : {std::uint16_t{60202}, std::uint16_t{60302}}) {
            UnitRecord& u = Units[id];
            // The background goes back on the map before X and Y are cleared, because they are
            // what finds the cell. A second cell has its head's id plus 100, so 60302 belongs to
            // 60202.
            MapGrid[u.X][u.Y] = u.POZADINA;
            u.X = 0;
            u.Y = 0;
        }
        // A lost ship must be inactive, without armour and off the map all at once. The loader
        // refuses a unit in play with no armour, and a lost one that still stands on a cell.
        Units[60202].Active = 0;
        Units[60202].oklop = 0;
        Campaign.Key = 211;
        Campaign.Number = 120;
        Campaign.Name = "LONG WAR";
        Campaign.Stage = 3;
        Campaign.CarriedPoints = 650;
        Campaign.TotalScore = 4321;
        Campaign.Stages[1] = {3, 40, 90};
        Campaign.Stages[2] = {1, 11, 80};
        GameType = 3;
    }

    // A file that cannot be opened gives an empty vector, not an error.
    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Records count from 1 and offsets from 0, so record 95, offset 40 is byte 94 * 64 + 40 =
    // 6056. The result is a reference, which lets a test overwrite the byte. The record must lie
    // within the file; the 0 that RecordOf returns for an absent id is not a valid argument.
    static std::uint8_t& At(std::vector<std::uint8_t>& bytes, std::size_t record, std::size_t offset) {
        return bytes[(record - 1) * kSaveRecordSize + offset];
    }
    // The record (1-based) of a unit cell's id, 0 when the file has none.
    static std::size_t RecordOf(std::vector<std::uint8_t>& bytes, std::uint16_t id) {
        // The search starts after the header, whose records are not unit cells. An id is stored
        // low byte first: 60001 is 0xEA61, so its record begins with 0x61, 0xEA.
        for (std::size_t r = kSaveHeaderRecords + 1; r <= bytes.size() / kSaveRecordSize; ++r) {
            if (At(bytes, r, 0) == (id & 0xFF) && At(bytes, r, 1) == (id >> 8)) return r;
        }
        return 0;
    }

    std::filesystem::path root;
};

// With the counter at 5 the file holds turn 4, while the running game still shows 5 whether the
// save succeeds or raises. The load at the end is what reveals the number written.
TEST_F(SavedGamesTest, ASaveAtTheStartOfATurnRecordsTheTurnBeforeAndKeepsTheCounter) {
    GVREME = 5;
    const auto path = SaveGameAtTurnStart(root / "SAVE/turn start");
    EXPECT_EQ(GVREME, 5);
    // A folder that does not exist: the save raises, and the counter is as it was all the same.
    EXPECT_THROW(SaveGameAtTurnStart(root / "no such folder/x"), SavedGameError);
    EXPECT_EQ(GVREME, 5);
    LoadGame(path);
    EXPECT_EQ(GVREME, 4);
}

TEST_F(SavedGamesTest, ASavedGameLoadsBackFieldByField) {
    const GameState saved = State;
    const auto path = SaveGame(root / "SAVE/Round Trip");
    EXPECT_EQ(path.filename(), "Round Trip.sav");

    // Another game is in play when the saved one is loaded.
    ResetGameState();
    ResetMissionState();
    // These values differ from the saved ones, so a field that the load failed to set would show
    // up in the comparison.
    MapWidth = MapHeight = 30;
    GameType = 1;
    LoadGame(path);
    FormGroupsForTest();  // the menu forms the groups again after a load

    GameState expected = saved;
    // A loaded unit carries its own number in Id, whatever the field held when the game was saved,
    // so the expected copy is filled in the same way for the units of both sides.
    for (int i = 1; i <= expected.GNOBROD; ++i)
        expected.Units[PlayerUnitBase + i].Id = static_cast<std::uint16_t>(PlayerUnitBase + i);
    for (int i = 1; i <= expected.EnemyUnitCount; ++i)
        expected.Units[EnemyUnitBase + i].Id = static_cast<std::uint16_t>(EnemyUnitBase + i);
    // The destroyer on the marker keeps the picture the marker had replaced; the marker keeps the cell.
    expected.Units[60001].POZADINA = saved.Units[60001].POZADINA % 100;
    // Not in the file: the groups (formed afresh at the edge), the decoder's scratch records.
    expected.EnemyGroups = State.EnemyGroups;
    expected.MapCellInfo = State.MapCellInfo;
    expected.OverlayCellInfo = State.OverlayCellInfo;

    EXPECT_TRUE(State.Units == expected.Units);
    // The units are compared again one by one so that a failure names the unit; the comparison of
    // the whole array tells only that something differs.
    for (long id = FirstUnitId; id <= LastUnitId; ++id) {
        EXPECT_TRUE(State.Units[id] == expected.Units[id]) << "unit " << id;
    }
    EXPECT_TRUE(State.MapGrid == expected.MapGrid);
    EXPECT_TRUE(State.PortList == expected.PortList);
    EXPECT_TRUE(State.LastKnownMarkers == expected.LastKnownMarkers);
    EXPECT_TRUE(State.DestroyedUnitsLog == expected.DestroyedUnitsLog);
    EXPECT_TRUE(State.TechLevels == expected.TechLevels);
    EXPECT_TRUE(State.Campaign == expected.Campaign);
    EXPECT_TRUE(State.Objectives == expected.Objectives);
    EXPECT_EQ(ProductionPoints, -70000);
    EXPECT_EQ(GVREME, 300);
    EXPECT_TRUE(State == expected) << "every other field as saved";
    // The groups in the expected copy were taken from the loaded state, so the comparison above
    // proves nothing about them. Their ship counts are therefore checked against the original
    // save.
    for (int g = 1; g <= EnemyGroupCount; ++g) {
        EXPECT_EQ(EnemyGroups[g].ShipCount, saved.EnemyGroups[g].ShipCount)
            << "group " << g << " counts its sunk ship";
    }
}

TEST_F(SavedGamesTest, TheFileKeepsTheRecordLayout) {
    const auto bytes = EncodeSavedGame();
    // This counts heads only. The second cells of the three cruisers add the 3 records in the size
    // below.
    const std::size_t units = GNOBROD + EnemyUnitCount;
    ASSERT_EQ(bytes.size(), (kSaveHeaderRecords + units + 3) * kSaveRecordSize)
        << "three cruisers, the sunk one too, bring a second cell each";
    // Reads a 16-bit value stored low byte first, with the record counted from 1 as in At.
    auto word = [&](std::size_t record, std::size_t offset) {
        return bytes[(record - 1) * 64 + offset] | (bytes[(record - 1) * 64 + offset + 1] << 8);
    };
    EXPECT_EQ(bytes[2], 3);                  // game type
    EXPECT_EQ(bytes[3], 300 & 0xFF);         // turn, low byte
    EXPECT_EQ(bytes[24], 1);                 // the points are negative
    // 70000 - 65536 = 4464 is what this word holds; the rest of the magnitude is stored elsewhere.
    EXPECT_EQ(word(1, 42), 70000 & 0xFFFF);  // their absolute value, low 16 bits
    EXPECT_EQ(word(1, 30), 37);
    EXPECT_EQ(word(1, 52), kFixtureMap);
    EXPECT_EQ(bytes[55], GNOBROD);
    EXPECT_EQ(word(2, 42), 77);
    EXPECT_EQ(bytes[64 * 2 + 2], 2) << "the loss count leads the loss log";
    EXPECT_EQ(bytes[64 * 2 + 23], 46) << "entry 1's type sits at offset 23";
    EXPECT_EQ(word(3, 30), 2) << "and its side in the word at 30";
    EXPECT_EQ(word(20, 0), 211);
    EXPECT_EQ(bytes[19 * 64 + 6], 8) << "the campaign name's length byte";
    EXPECT_EQ(word(37, 44), 1) << "port 2, taken by the player";
    EXPECT_EQ(word(51, 44), 5211) << "the marker record keeps the marked map value";
    // Marker n is in record 50 + n. Marker 2's map cell shows the destroyer's id, so the marked
    // value has to come from the unit's background instead.
    EXPECT_EQ(word(52, 44), Units[60001].POZADINA) << "under a unit: the unit's background";
    EXPECT_EQ(bytes[82 * 64 + 2], 2) << "group 4, player armour";
    EXPECT_EQ(word(83, 42), 0);
    EXPECT_EQ(bytes[79 * 64 + 6], 1) << "group 0, player speed, in record 80's spare bytes";
    EXPECT_EQ(bytes[79 * 64 + 10], 3) << "group 0, computer armour";
    // The player's cruiser 60003 is followed by its second cell's record.
    EXPECT_EQ(word(92 + 2, 0), 60003);
    // Unit 60001 has record 92, the first after the header, and 60002 has 93. The cruiser 60003 is
    // then in 94 and its second cell, 60103, in 95, ahead of the next unit's head.
    EXPECT_EQ(word(92 + 3, 0), 60103);
    EXPECT_EQ(bytes[(92 + 3 - 1) * 64 + 40], 53);
}

TEST_F(SavedGamesTest, DamagedFilesAreRefusedAndTheGameGoesOnAsItWas) {
    const auto path = SaveGame(root / "SAVE/good");
    const auto good = ReadBytes(path);
    // The damage function edits a copy of a good file in place, and expected is a fragment that
    // the error's message must contain, so a refusal for another reason fails the case.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* expected;
    };
    // Offsets used below in a unit record: 0 id (two bytes), 2 X, 3 Y, 4 heading, 22 state, 32
    // zone, 33 sector, 34 lane, 35 group, 37 sight pattern, 38 armour, 40 type, 52 underlying
    // unit. Changing the id's low byte to 0x55 turns 60001 into 59989, which breaks the expected
    // order.
    const std::size_t firstUnit = kSaveHeaderRecords + 1;
    const Case cases[] = {
        {"cut inside a record", [](auto& b) { b.erase(b.end() - 10, b.end()); },
         "whole number of 64-byte records"},
        {"cut inside the header", [](auto& b) { b.erase(b.begin() + 90 * 64, b.end()); }, "holds 90 records"},
        {"cut before the last unit", [](auto& b) { b.erase(b.end() - 64, b.end()); }, "ends before"},
        {"a record too many", [](auto& b) { b.insert(b.end(), 64, std::uint8_t{0}); }, "1 records follow"},
        {"a unit id out of order", [&](auto& b) { At(b, firstUnit, 0) = 0x55; }, "where unit 60001 belongs"},
        {"a unit outside the map", [&](auto& b) { At(b, firstUnit, 2) = 60; }, "stands outside the map"},
        {"too many player units", [](auto& b) { b[55] = 95; }, "number of player units 95"},
        // Every value out of range names the unit that holds it.
        {"a type outside the table", [&](auto& b) { At(b, firstUnit, 40) = 200; },
         "unit 60001: the type 200"},
        {"a heading past 7", [&](auto& b) { At(b, firstUnit, 4) = 8; }, "unit 60001: the heading 8"},
        {"a sight pattern past the masks", [&](auto& b) { At(b, firstUnit + 1, 37) = 250; },
         "unit 60002: the sight pattern 250"},
        {"a group past the table", [&](auto& b) { At(b, firstUnit, 35) = 250; }, "unit 60001: the group 250"},
        {"a zone past the table", [&](auto& b) { At(b, firstUnit, 32) = 250; }, "unit 60001: the zone 250"},
        {"a sector past 30", [&](auto& b) { At(b, firstUnit, 33) = 31; }, "unit 60001: the sector 31"},
        {"a lane past 3", [&](auto& b) { At(b, firstUnit, 34) = 4; }, "unit 60001: the lane 4"},
        {"an underlying unit outside the ids", [&](auto& b) { At(b, firstUnit, 52) = 5; },
         "unit 60001: the underlying unit 5"},
        {"a second cell's heading past 7", [&](auto& b) { At(b, RecordOf(b, 60103), 4) = 9; },
         "the second cell of unit 60003: the heading 9"},
        {"a port the map does not have",
         [](auto& b) {
             At(b, 39, 40) = 1;
             At(b, 39, 2) = 2;
         },
         "port 5 is not on map"},
        {"a marker off the map",
         [](auto& b) {
             // Record 51 is marker 1. An X of 60 is already outside this map in the unit case
             // above, so 70 is too.
             At(b, 51, 2) = 70;
             At(b, 51, 3) = 3;
         },
         "marker 1 lies outside"},
        {"too many losses", [](auto& b) { At(b, 3, 2) = 150; }, "number of losses 150"},
        {"a unit in play without armour", [&](auto& b) { At(b, firstUnit, 38) = 0; },
         "unit 60001 is in play with no armour left"},
        {"a type the table lacks", [&](auto& b) { At(b, firstUnit, 40) = 31; },
         "unit 60001 has type 31, which is no unit type"},
        {"a state the game does not know", [&](auto& b) { At(b, firstUnit, 22) = 7; },
         "unit 60001 has the state 7"},
        {"two units on one cell",
         [&](auto& b) {
             At(b, firstUnit + 1, 2) = At(b, firstUnit, 2);
             At(b, firstUnit + 1, 3) = At(b, firstUnit, 3);
         },
         "unit 60002 and unit cell 60001 both stand at"},
        {"a second cell at 0, 0",
         [&](auto& b) {
             // For a ship still afloat 0,0 is no valid place for the second cell, though a lost
             // ship's cells both lie there.
             const std::size_t tail = RecordOf(b, 60103);
             At(b, tail, 2) = 0;
             At(b, tail, 3) = 0;
         },
         "the second cell of unit 60003 lies at 0,0, not behind its head"},
        {"a second cell on its head",
         [&](auto& b) {
             const std::size_t head = RecordOf(b, 60003), tail = RecordOf(b, 60103);
             At(b, tail, 2) = At(b, head, 2);
             At(b, tail, 3) = At(b, head, 3);
         },
         "not behind its head"},
        {"a second cell behind another heading",
         [&](auto& b) {
             // Only the head turns, by one step of eight, so the second cell is no longer behind
             // it. The remainder keeps the value in 0..7 (7 becomes 0); otherwise the heading's
             // range check would refuse the file first.
             const std::size_t head = RecordOf(b, 60003);
             At(b, head, 4) = static_cast<std::uint8_t>((At(b, head, 4) + 1) % 8);
         },
         "not behind its head"},
        {"a lost unit on the map",
         [&](auto& b) {
             const std::size_t sunk = RecordOf(b, 60202);
             At(b, sunk, 2) = 5;
             At(b, sunk, 3) = 5;
         },
         "unit 60202 is lost but stands on the map at 5,5"},
        {"a file far too long", [](auto& b) { b.resize(600 * kSaveRecordSize); },
         "records, a saved game at most"},
        {"a scenario the file lacks", [](auto& b) { b[23] = 9; }, "no scenario record 9"},
        {"a map the game lacks",
         [](auto& b) {
             // The map number is a word, low byte first. Both bytes are set so that it reads
             // exactly 7, which leads the loader to the land file F7_OST.TXT.
             b[52] = 7;
             b[53] = 0;
         },
         "F7_OST.TXT"},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        c.damage(bytes);
        WriteBytes(root / "SAVE/bad.sav", bytes);
        // Taken anew for each case, so a load that did alter the state is reported under its own
        // name and does not make the later cases fail as well.
        const GameState before = State;
        try {
            LoadGame(root / "SAVE/bad.sav");
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_TRUE(State == before) << c.name;
    }
    EXPECT_THROW(LoadGame(root / "SAVE/missing.sav"), SavedGameError);
}

TEST_F(SavedGamesTest, AnActiveUnitWaitingForDeploymentStaysOffTheMap) {
    CreateUnit(60007, 80, 0);  // bought, not yet placed
    // The file holds as many player units as GNOBROD says, so without raising it the new unit
    // would not be saved. An active unit at 0,0 is accepted as waiting, unlike a lost one on a
    // cell, which is refused.
    GNOBROD = 7;
    const auto path = SaveGame(root / "SAVE/deploy");
    LoadGame(path);
    EXPECT_EQ(Units[60007].Active, 1);
    EXPECT_EQ(Units[60007].X, 0);
    ExpectMapAndUnitsAgree();
}

TEST_F(SavedGamesTest, ASunkShipsSecondCellStaysOffTheMapWhateverItsRecordSays) {
    const auto path = SaveGame(root / "SAVE/sunk");
    auto bytes = ReadBytes(path);
    // Find the second-cell record of the sunk cruiser 60202 and give it a cell.
    std::size_t record = 0;
    for (std::size_t r = kSaveHeaderRecords + 1; r <= bytes.size() / kSaveRecordSize; ++r) {
        if (At(bytes, r, 0) == (60302 & 0xFF) && At(bytes, r, 1) == (60302 >> 8)) record = r;
    }
    // Record 0 would make At index before the start of the file, so the test stops here if the
    // second cell was not found.
    ASSERT_NE(record, 0u);
    At(bytes, record, 2) = 5;
    At(bytes, record, 3) = 5;
    WriteBytes(path, bytes);
    LoadGame(path);
    // The position 5,5 in the record is dropped without an error because the head is lost, yet the
    // cell keeps its type 53. The same position in the head's own record is refused, as the
    // damaged files show.
    EXPECT_EQ(Units[60302].X, 0);
    EXPECT_EQ(Units[60302].Y, 0);
    EXPECT_EQ(Units[60302].TIP, 53);
    EXPECT_NE(MapGrid[5][5], 60302);
}

TEST_F(SavedGamesTest, SavingKeepsTheNameAsChosenAndNeverLosesThePreviousFile) {
    const struct {
        const char* chosen;
        const char* written;
    } names[] = {{"Game", "Game.sav"},
                 {"game.sav", "game.sav"},
                 {"Old.SAV", "Old.SAV"},
                 {"a.sav.bak", "a.sav.bak.sav"}};
    // The extension is added unless the name already ends in it, in capitals or not. In a.sav.bak
    // the ending is .bak, so .sav is still appended.
    for (const auto& n : names)
        EXPECT_EQ(SaveFilePath(root / "Mixed" / n.chosen), root / "Mixed" / n.written);

    std::filesystem::create_directories(root / "Saves Of Mine");
    const auto path = SaveGame(root / "Saves Of Mine/First");
    EXPECT_EQ(path, root / "Saves Of Mine/First.sav") << "the folder's case is kept";
    const auto first = ReadBytes(path);
    // The turn changes from 300 to 5 so that a second save would have different bytes. Equality
    // after the failed save then shows that the old file was left alone, and inequality after the
    // next one that it was replaced.
    GVREME = 5;
    // A folder standing under the temporary file's name makes the save fail before the previous
    // file is touched. It has to be removed before the next save can succeed.
    std::filesystem::create_directories(root /
                                        "Saves Of Mine/First.sav.tmp");  // the temporary cannot be written
    EXPECT_THROW(SaveGame(path), SavedGameError);
    EXPECT_EQ(ReadBytes(path), first) << "the previous save is whole";
    std::filesystem::remove_all(root / "Saves Of Mine/First.sav.tmp");
    SaveGame(path);
    EXPECT_NE(ReadBytes(path), first);
    EXPECT_FALSE(std::filesystem::exists(root / "Saves Of Mine/First.sav.tmp"));
    EXPECT_THROW(SaveGame(root / "no such folder/x"), SavedGameError);
}

TEST_F(SavedGamesTest, TheDialogProposesTheScenarioAndTheTurn) {
    struct Case {
        std::uint8_t gameType, nation;
        const char* proposal;
    };
    GVREME = 7;
    // The prefix needs both game type 3 and a nation that has one: nations 3 and 4 give UK and JA,
    // nation 6 gives none, and game type 1 gives none even for nation 3. The ending T7 comes from
    // the turn counter set above.
    for (const Case c : {Case{3, 3, "Cm_UK_FIXTURE MISSION T7"}, Case{3, 4, "Cm_JA_FIXTURE MISSION T7"},
                         Case{3, 6, "FIXTURE MISSION T7"}, Case{1, 3, "FIXTURE MISSION T7"}}) {
        GameType = c.gameType;
        PlayerNation = c.nation;
        EXPECT_EQ(ProposedSaveName(), c.proposal);
    }
}

}  // namespace
