/*
 * Checks which globals each of the two resets clears and which it leaves alone. FillBattle fills
 * battle, campaign and settings, then a test runs a reset and compares. The game reset clears the
 * battle; the mission reset clears score, points, nation and campaign but leaves the turn count,
 * so neither alone clears everything.
 */
#include "state/resets.h"

#include "test_support.h"

namespace {
// Many writes go far into their tables, such as MapGrid[100][100] or unit 60400, so a clearing
// loop that ends early is noticed. GameType is not set here; tests that depend on it set it first.
void FillBattle() {
    MapGrid[100][100] = 37000;
    OverlayGrid[1][100] = 2864;
    UnitRecord& u = Units[60001];
    u.Id = 60001;
    u.X = 4;
    u.Y = 5;
    u.IME = "Vigilant";
    u.spare26 = 9;
    u.spare47 = 9;
    u.POZADINA = 4100;
    u.Active = 1;
    u.TechSpeed = 1;
    u.TechRadar = 2;
    u.TechArmor = 3;
    u.TechFire = 4;
    u.TechRange = 5;
    u.Energy = 6;
    Units[60400].ISPOD = 60001;
    EnemyGroups[5] = EnemyGroupRecord{};
    EnemyGroups[5].Zone = 7;
    EnemyGroups[5].Ships[2] = 60203;
    // Of these two counters the game reset clears the first and keeps the second.
    EnemyGroups[5].TurnsInSector = 11;
    EnemyGroups[5].TurnsInZone = 4;
    MapWidth = MapHeight = 40;
    ScrollX = ScrollY = 3;
    GroupSelection[49] = 60002;
    GNOBROD = 10;
    EnemyUnitCount = 20;
    GVREME = 17;
    PlayerNation = 3;
    EnemyNation = 2;
    MissionScore = 500;
    ScenarioKey = 44;
    Objectives[1].Kind = 4;
    Objectives[1].Turns = 12;
    Objectives[2].Victory = 2;
    DestroyedUnitsLog[101] = {50, 1};
    LastKnownMarkers[29] = {1, 2, 3};
    PortList[25] = {1, 2, 1, 1, 0, 1, 1};
    Difficulty = 3;
    ProductionPoints = -40;
    EnemyProductionPoints = 90;
    MissionResult = 2;
    Campaign.Key = 7;
    Campaign.Name = "Atlantic";
    Campaign.Stages[16].Score = 300;
    Zones[3].Size = 2;
    AGONIC[30] = 60001;
    GameOver = 1;
}
}  // namespace

TEST_F(StateTest, GameResetClearsTheBattle) {
    // With type 2 the game reset also clears PlayerNation; with type 3 it would stay.
    GameType = 2;
    FillBattle();
    ResetGameState();

    EXPECT_EQ(MapGrid[100][100], 0);
    EXPECT_EQ(OverlayGrid[1][100], 0);
    // A free slot is all zero except its technology bytes.
    UnitRecord expected;
    // The same values FillBattle wrote. Energy counts among the kept bytes, while name, position
    // and spare bytes must be gone.
    expected.TechSpeed = 1;
    expected.TechRadar = 2;
    expected.TechArmor = 3;
    expected.TechFire = 4;
    expected.TechRange = 5;
    expected.Energy = 6;
    EXPECT_EQ(Units[60001], expected);
    EXPECT_EQ(Units[60400], UnitRecord{});

    for (long g = 1; g <= 20; ++g) {
        // The reset writes each group's own index into Number, so a cleared group is not all zero.
        EXPECT_EQ(EnemyGroups[g].Number, g);
        EXPECT_EQ(EnemyGroups[g].SectorKind, ' ');
    }
    EXPECT_EQ(EnemyGroups[5].Zone, 0);
    EXPECT_EQ(EnemyGroups[5].Ships[2], 0);
    EXPECT_EQ(EnemyGroups[5].TurnsInSector, 0);
    EXPECT_EQ(EnemyGroups[5].TurnsInZone, 4) << "carried into the next battle";

    EXPECT_EQ(MapWidth, 96);
    EXPECT_EQ(MapHeight, 96);
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(GroupSelection[49], 0);
    EXPECT_EQ(GNOBROD, 0);
    EXPECT_EQ(EnemyUnitCount, 0);
    EXPECT_EQ(GVREME, 0);
    EXPECT_EQ(PlayerNation, 0);
    EXPECT_EQ(EnemyNation, 0);
    EXPECT_EQ(MissionScore, 0);
    EXPECT_EQ(ScenarioKey, 0);
    EXPECT_EQ(Objectives[1], (Objective{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12})) << "Turns is kept";
    EXPECT_EQ(Objectives[2], Objective{});
    EXPECT_EQ(DestroyedUnitsLog[101], LossEntry{});
    EXPECT_EQ(LastKnownMarkers[29], LastKnownMarker{});
    EXPECT_EQ(PortList[25], PortRecord{});

    // What the game reset leaves alone.
    EXPECT_EQ(Difficulty, 3);
    EXPECT_EQ(ProductionPoints, -40);
    EXPECT_EQ(Campaign.Key, 7);
    EXPECT_EQ(Zones[3].Size, 2);
    EXPECT_EQ(AGONIC[30], 60001);
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(GameType, 2);
}

TEST_F(StateTest, ACampaignKeepsItsNationUntilTheMissionReset) {
    GameType = 3;
    FillBattle();
    ResetGameState();
    EXPECT_EQ(PlayerNation, 3);
    ResetMissionState();
    EXPECT_EQ(PlayerNation, 0);
}

TEST_F(StateTest, MissionResetClearsTheGame) {
    FillBattle();
    ResetMissionState();
    // The mission reset puts Difficulty back to 2, not to zero.
    EXPECT_EQ(Difficulty, 2);
    EXPECT_EQ(ProductionPoints, 0);
    EXPECT_EQ(MissionScore, 0);
    EXPECT_EQ(EnemyProductionPoints, 0);
    EXPECT_EQ(MissionResult, 0);
    EXPECT_EQ(PlayerNation, 0);
    EXPECT_EQ(Campaign, CampaignRecord{});
    EXPECT_EQ(GVREME, 17) << "the battle is the game reset's";
}
