// Radar and sonar scans, contacts, fire mode, shots and destruction.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "rules/commands.h"
#include "rules/enemy_phase.h"
#include "rules/fire.h"
#include "rules/radar.h"
#include "rules/unit_moves.h"
#include "rules_fixture.h"

namespace rules_test {
namespace {

using rules::ShotWait;

class SightTest : public RulesTest {};

TEST_F(SightTest, WhoSeesWhom) {
    struct Case {
        int scanner, target;
        bool seen;
    };
    const Case cases[] = {
        {63, 13, false}, {43, 13, true},  {82, 13, true},   {52, 16, true},    // submarines: sonar types only
        {63, 80, false}, {73, 80, true},  {72, 86, true},   {82, 81, true},    // aircraft: air search, 72, 82
        {43, 86, false}, {107, 80, true}, {13, 103, false}, {13, 107, false},  // submarines never see guns
        {43, 103, true}, {13, 43, true},  {2, 63, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::CanDetect(c.scanner, c.target), c.seen) << c.scanner << " sees " << c.target;
    }
}

TEST_F(SightTest, SweptCellsRaiseTheirSightState) {
    struct Case {
        int observer;
        uint16_t before;
        uint16_t after;
    };
    const Case cases[] = {
        {63, 0, 10},        {63, 20, 20},       {43, 10, 20},       {43, 30, 40},  // sea: radar 1, sonar 2
        {63, 4153, 4113},   {43, 4100, 4120},                                      // the reach mark goes
        {73, 37000, 37030}, {73, 37020, 37040}, {73, 37010, 37030},                // land from the air
        {63, 37000, 37010},                                                        // land, no air search
    };
    for (const Case& c : cases) {
        State.Units = UnitTable{};
        GNOBROD = 0;
        SetMapSize(24, 24);
        SetTerrain(11, 10, c.before);
        const uint16_t id = AddPlayerUnit(c.observer, 10, 10);
        rules::MarkCellSeen(11, 10, MapGrid[11][10], id);
        EXPECT_EQ(MapGrid[11][10], c.after) << c.observer << " over " << c.before;
    }
    // A unit's cell changes only in the POZADINA of the unit standing there.
    const uint16_t id = AddPlayerUnit(63, 5, 5);
    const uint16_t enemy = AddEnemyUnit(43, 6, 5);
    rules::MarkCellSeen(6, 5, enemy, id);
    EXPECT_EQ(MapGrid[6][5], enemy);
    EXPECT_EQ(Units[enemy].POZADINA, 10);
}

TEST_F(SightTest, ScanListsContactsOnceUnderTheirMainIdAndSkipsCellsOffTheMap) {
    const uint16_t scanner = AddPlayerUnit(63, 2, 2);  // battleship, sight pattern 3
    // A cruiser heading east with its head outside the pattern and its tail inside it.
    const uint16_t cruiser = AddEnemyUnit(53, 5, 3, 0);
    const uint16_t destroyer = AddEnemyUnit(43, 2, 4);
    Units[scanner].PALJBA = 0;  // no fire mode
    rules::RadarScan(scanner, true);
    ASSERT_EQ(AODSTREL[0], 2);
    EXPECT_EQ(AODSTREL[1], cruiser);  // found through its second cell at (4,3), row 3 comes first
    EXPECT_EQ(AODSTREL[2], destroyer);
    EXPECT_EQ(Units[cruiser].VID, 1);
    EXPECT_EQ(Units[cruiser + 100].VID, 1);
    EXPECT_EQ(NewContact, 1);
    ASSERT_GE(view_.events.size(), 2u);
    EXPECT_EQ(view_.events[0], "New contact: DE Unit 2");
    EXPECT_EQ(view_.events[1], "New contact: CR Unit 1");
    // Cells of the pattern off the map edge are skipped; the swept ones inside are marked.
    EXPECT_EQ(DecodeMapCell(1, 1).SightState, 1);
    EXPECT_EQ(DecodeMapCell(4, 2).SightState, 1);
    // Clearing at the end of the phase takes the marks off again.
    rules::RadarScan(scanner, false);
    EXPECT_EQ(DecodeMapCell(1, 1).SightState, 0);
    EXPECT_EQ(Units[destroyer].POZADINA, 0);
}

TEST_F(SightTest, ComputerShipFiresUntilEachContactIsGoneOrItsShotsRunOut) {
    const uint16_t shooter = AddEnemyUnit(46, 10, 10);  // heavy destroyer, 3 shots
    const uint16_t a = AddPlayerUnit(40, 11, 10);
    const uint16_t b = AddPlayerUnit(40, 10, 11);
    Units[a].oklop = 1;
    Units[b].oklop = 1;
    rules::RadarScan(shooter, true);
    EXPECT_EQ(Units[a].Active, 0);
    EXPECT_EQ(Units[b].Active, 0);
    EXPECT_EQ(Units[shooter].PALJBA, 1);
    // Two lines per attacked unit, newest first; then the two loss lines.
    const auto& e = view_.events;
    EXPECT_EQ(std::count(e.begin(), e.end(), "          -under artillery attack"), 2);
    EXPECT_EQ(DestroyedUnitsLog[0].Type, 2);
    EXPECT_TRUE(MapAndUnitsAgree());
    // Destroyed units are not remembered.
    EXPECT_EQ(AGONIC[0], 0);
}

// A computer ship fires in its own phase at what its sight pattern covers after its move, and only at
// that: a corvette sees its four edge neighbours, a destroyer its eight neighbours, a light cruiser two
// cells in a diamond. A light carrier (its head east of its second cell) one cell beyond the pattern
// draws no shot and is not remembered, so no other computer ship closes in on it either.
TEST_F(SightTest, ComputerShipsBesideACarrierFireOnlyWhenItLiesInTheirSightPattern) {
    struct Case {
        int type;
        int dx, dy;  // from the carrier's head
        bool fires;
    };
    const Case cases[] = {
        {20, 1, 1, false},  {20, 1, 0, true},    // corvette
        {46, 2, 1, false},  {46, 1, -1, true},   // heavy destroyer
        {50, 3, 0, false},  {50, 2, 0, true},    // light cruiser
        {50, 2, -2, false}, {50, -2, -1, true},  // and through the carrier's second cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " at " + std::to_string(c.dx) + "," +
                     std::to_string(c.dy));
        Restart();
        const uint16_t carrier = AddPlayerUnit(70, 10, 10);
        const uint16_t ship = AddEnemyUnit(c.type, 10 + c.dx, 10 + c.dy);
        Units[ship].STANJE = StateHolding;
        const int armour = Units[carrier].oklop;
        rules::RunEnemyTurn();
        EXPECT_EQ(Units[carrier].oklop < armour, c.fires);
        EXPECT_EQ(AGONIC[0], c.fires ? 1 : 0);
    }
}

TEST_F(SightTest, ComputerRemembersWhatItSawAndAimsAtTheEscortedTypeFirst) {
    Objectives[1].Kind = 4;
    Objectives[1].UnitType = 3;
    Objectives[1].Port = 1;
    const uint16_t shooter = AddEnemyUnit(40, 10, 10);  // 2 shots
    const uint16_t battleship = AddPlayerUnit(63, 11, 10);
    const uint16_t transporter = AddPlayerUnit(3, 10, 11);
    rules::RadarScan(shooter, true);
    EXPECT_EQ(AODSTREL[1], transporter);
    EXPECT_EQ(Units[transporter].oklop, UnitTypes[3].Armor - 2);
    EXPECT_EQ(Units[battleship].oklop, UnitTypes[63].Armor);
    EXPECT_EQ(AGONIC[0], 2);
    EXPECT_EQ(AGONIC[1], transporter);
    EXPECT_EQ(AGONIC[2], battleship);
    // Seeing them again adds nothing.
    Units[shooter].PALJBA = 0;
    rules::RadarScan(shooter, true);
    EXPECT_EQ(AGONIC[0], 2);
}

TEST_F(SightTest, AContactAlreadyInSightIsNotReportedAgain) {
    const uint16_t scanner = AddPlayerUnit(43, 10, 10);
    Units[scanner].PALJBA = 0;
    const uint16_t seen = AddEnemyUnit(43, 11, 10, 0, true);
    rules::RadarScan(scanner, true);
    EXPECT_EQ(AODSTREL[0], 1);
    EXPECT_EQ(AODSTREL[1], seen);
    EXPECT_EQ(NewContact, 0);
    EXPECT_TRUE(view_.events.empty());
}

TEST_F(SightTest, SightPatternsBeyondTheMasksAreScannedAsTheLargest) {
    const uint16_t id = AddPlayerUnit(63, 10, 10);
    Units[id].RadarRange = 9;  // technology may push a unit's pattern past the last mask
    const uint16_t far = AddEnemyUnit(43, 13, 11);
    Units[id].PALJBA = 0;
    rules::RadarScan(id, true);
    EXPECT_EQ(AODSTREL[0], 1);
    EXPECT_TRUE(rules::IsInRadarRange(id, far));
}

TEST_F(SightTest, ContactsBeyondTheListAreIgnored) {
    // A carrier's 37-cell pattern full of hidden computer ships: the list keeps its first 20.
    SetMapSize(24, 24);
    const uint16_t carrier = AddPlayerUnit(73, 10, 10);
    Units[carrier].PALJBA = 0;
    int placed = 0;
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
            if ((dx != 0 || dy != 0) && RadarMasks[5][dx][dy] != 0) {
                AddEnemyUnit(43, 10 + dx, 10 + dy);
                ++placed;
            }
        }
    }
    ASSERT_GT(placed, 20);
    rules::RadarScan(carrier, true);
    EXPECT_EQ(AODSTREL[0], 20);
}

TEST_F(SightTest, FireModeWaitsForEachShotUntilShotsOrContactsRunOut) {
    const uint16_t player = AddPlayerUnit(40, 10, 10);  // 2 shots
    const uint16_t a = AddEnemyUnit(43, 11, 10);
    const uint16_t b = AddEnemyUnit(43, 10, 11);
    Units[a].oklop = 1;
    GMARKobj = player;
    std::vector<bool> accepted;
    view_.onAwaitShot = [&](uint16_t observer) {
        EXPECT_EQ(observer, player);
        EXPECT_TRUE(rules::IsFireModeActive());
        EXPECT_FALSE(view_.hqEnabled);
        // Orders other than the shot are refused while fire mode waits.
        EXPECT_FALSE(rules::OrderMove(12, 12));
        EXPECT_FALSE(rules::OrderStand());
        EXPECT_FALSE(rules::OrderRepair());
        accepted.push_back(rules::FireOrder(Units[a].Active != 0 ? a : b));
        return ShotWait::Fired;
    };
    rules::RadarScan(player, true);
    EXPECT_EQ(view_.awaitCount, 2);
    EXPECT_EQ(accepted, (std::vector<bool>{true, true}));
    EXPECT_EQ(Units[a].Active, 0);
    EXPECT_EQ(Units[b].oklop, UnitTypes[43].Armor - 1);
    EXPECT_EQ(OrderMode, 1);
    EXPECT_TRUE(view_.hqEnabled);
    EXPECT_FALSE(rules::FireOrder(b));  // no longer in fire mode
}

TEST_F(SightTest, FireOrderTakesOnlyVisibleTargetsInRange) {
    const uint16_t player = AddPlayerUnit(40, 10, 10);
    const uint16_t near = AddEnemyUnit(43, 11, 10);
    const uint16_t far = AddEnemyUnit(43, 20, 20, 0, true);
    const uint16_t sub = AddEnemyUnit(13, 11, 11, 0, true);
    Units[player].TIP = 23;  // a patrol boat: no sonar
    GMARKobj = player;
    std::vector<bool> answers;
    view_.onAwaitShot = [&](uint16_t) {
        answers = {rules::FireOrder(far), rules::FireOrder(sub), rules::FireOrder(0), rules::FireOrder(near)};
        return ShotWait::Fired;
    };
    Units[player].PALJBA = 1;
    rules::RadarScan(player, true);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true}));
}

TEST_F(SightTest, ClosingTheProgramLeavesFireModeAndStopsTheMove) {
    GroupMode = 0;
    const uint16_t player = AddPlayerUnit(40, 10, 10);
    AddPlayerUnit(40, 5, 5);
    AddEnemyUnit(43, 11, 10);
    GMARKobj = player;
    view_.onAwaitShot = [](uint16_t) { return ShotWait::Closing; };
    Units[player].X2 = 10;
    Units[player].Y2 = 10;
    rules::ExecuteUnitMove(player);
    EXPECT_EQ(view_.awaitCount, 1);
    EXPECT_EQ(OrderMode, 1);
    EXPECT_TRUE(rules::BattleStopped());
    EXPECT_EQ(GMARKobj, player);  // no next unit was chosen
    EXPECT_EQ(Units[player].X2, 10);
}

// A unit in play without armour (only a damaged file can give one) takes shots that spend nothing;
// neither side's fire may then go on for ever.
TEST_F(SightTest, FireEndsAtAContactWithoutArmour) {
    // The computer: a volley at such a contact ends, and the shots go to the next contact.
    EXPECT_EXIT(
        {
            alarm(10);  // a loop that never ends is ended by the alarm, and the test fails
            const uint16_t shooter = AddEnemyUnit(46, 10, 10);
            const uint16_t bare = AddPlayerUnit(40, 11, 10);
            const uint16_t sound = AddPlayerUnit(40, 10, 11);
            Units[bare].oklop = 0;
            rules::RadarScan(shooter, true);
            const bool spentOnTheOther = Units[sound].oklop < UnitTypes[40].Armor && Units[bare].Active != 0;
            std::exit(spentOnTheOther ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");

    // The player: fire mode does not wait again after a click that spent nothing, and a list whose
    // only contact has no armour does not open fire mode at all.
    struct Case {
        bool soundContactToo;
        int waits;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        State.Units = UnitTable{};
        GNOBROD = 0;
        EnemyUnitCount = 0;
        SetMapSize(24, 24);
        view_.awaitCount = 0;
        const uint16_t player = AddPlayerUnit(40, 10, 10);
        const uint16_t bare = AddEnemyUnit(43, 11, 10);
        Units[bare].oklop = 0;
        if (c.soundContactToo) AddEnemyUnit(43, 10, 11);
        GMARKobj = player;
        view_.onAwaitShot = [&](uint16_t) {
            EXPECT_FALSE(rules::FireOrder(bare));
            return view_.awaitCount > 20 ? ShotWait::Closing : ShotWait::Fired;
        };
        rules::RadarScan(player, true);
        EXPECT_EQ(view_.awaitCount, c.waits)
            << (c.soundContactToo ? "with" : "without") << " a sound contact";
        EXPECT_EQ(Units[player].PALJBA, UnitTypes[40].Fire);
        EXPECT_EQ(OrderMode, 1);
    }
}

class FireTest : public RulesTest {};

TEST_F(FireTest, PortGunTurnsTheShorterWay) {
    struct Case {
        int heading, tx, ty;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {0, 9, 9, {7, 6, 5}},      // north-west: anticlockwise
        {0, 9, 10, {1, 2, 3, 4}},  // west: clockwise, the opposite heading included
        {0, 11, 10, {}},           // already facing
        {6, 11, 11, {7, 0, 1}},    // from north to south-east
    };
    for (const Case& c : cases) {
        State.Units = UnitTable{};
        EnemyUnitCount = 0;
        SetMapSize(24, 24);
        const uint16_t gun = AddEnemyUnit(103, 10, 10, c.heading, true);
        pauses_.clear();
        view_.calls.clear();
        rules::TurnTurretTowards(gun, 10, 10, c.tx, c.ty);
        EXPECT_EQ(Units[gun].Heading, c.steps.empty() ? c.heading : c.steps.back());
        EXPECT_EQ(pauses_, std::vector<int>(c.steps.size(), 120));
        EXPECT_EQ(view_.Count("unit"), static_cast<int>(c.steps.size()));
    }
}

TEST_F(FireTest, SinkingATwoCellShipClearsBothCellsAndItsCornerPieces) {
    const uint16_t shooter = AddPlayerUnit(43, 10, 10);
    const uint16_t cruiser = AddEnemyUnit(53, 12, 12, 1, true);  // south-east: tail (11,11)
    SetTerrain(13, 13, 0);
    ASSERT_NE(OverlayGrid[11][12], 0);
    Units[cruiser].oklop = 1;
    Units[cruiser].GRUPA = 3;
    EnemyGroupCount = 3;
    EnemyGroups[3].ShipCount = 1;
    EnemyGroups[3].Ships[1] = cruiser;
    EnemyGroups[3].Zone = 5;
    EnemyGroups[3].Sector = 2;
    Zones[5].Sectors[2].Group = 3;
    rules::FireAtUnit(shooter, cruiser + 100);  // the shot at the tail sinks the ship
    EXPECT_EQ(Units[cruiser].Active, 0);
    EXPECT_EQ(Units[cruiser].X, 0);
    EXPECT_EQ(Units[cruiser + 100].X, 0);
    EXPECT_EQ(MapGrid[12][12], 0);
    EXPECT_EQ(MapGrid[11][11], 0);
    EXPECT_EQ(OverlayGrid[11][12], 0);
    EXPECT_EQ(OverlayGrid[12][11], 0);
    EXPECT_EQ(MapGrid[11][12] % 10, 0);
    EXPECT_TRUE(view_.Has("sound 250"));
    for (int frame = 4; frame <= 8; ++frame) {
        EXPECT_TRUE(view_.Has("explosion " + std::to_string(cruiser + 100) + " " + std::to_string(frame)));
        EXPECT_TRUE(view_.Has("explosion " + std::to_string(cruiser) + " " + std::to_string(frame)));
    }
    ASSERT_EQ(DestroyedUnitsLog[0].Type, 1);
    EXPECT_EQ(DestroyedUnitsLog[1], (LossEntry{53, 2}));
    // The emptied group has nothing left and its sector is free again.
    const EnemyGroupRecord& g = EnemyGroups[3];
    EXPECT_EQ(g.ShipCount, 0);
    EXPECT_EQ(g.Zone, 0);
    EXPECT_EQ(g.Sector, 0);
    EXPECT_EQ(g.SectorKind, 'H');
    EXPECT_EQ(g.Ships[1], 0);
    EXPECT_EQ(Zones[5].Sectors[2].Group, 0);
    // A kill of price 80 gives Round(11.2) points and 8 score.
    EXPECT_EQ(ProductionPoints, 11);
    EXPECT_EQ(MissionScore, 8);
    EXPECT_TRUE(MapAndUnitsAgree());
}

TEST_F(FireTest, ShotAtASecondCellDamagesTheShipAndMarksTheWeapon) {
    const uint16_t sub = AddEnemyUnit(13, 10, 10);
    const uint16_t cruiser = AddPlayerUnit(53, 12, 10, 0);
    rules::FireAtUnit(sub, cruiser + 100);
    EXPECT_EQ(Units[cruiser].oklop, UnitTypes[53].Armor - 1);
    EXPECT_EQ(Units[cruiser].AttackMarks, 3);
    EXPECT_EQ(Units[cruiser].PatrolLegs, 100);
    EXPECT_EQ(Units[sub].PALJBA, UnitTypes[13].Fire - 1);
    EXPECT_TRUE(view_.Has("sound 113"));
    EXPECT_TRUE(view_.Has("explosion " + std::to_string(cruiser + 100) + " 0"));
    EXPECT_EQ(pauses_.back(), 1080);
    rules::LogAttack(sub, cruiser);
    ASSERT_GE(view_.events.size(), 2u);
    EXPECT_EQ(view_.events[0], "CR Unit 1");
    EXPECT_EQ(view_.events[1], "          -under torpedo attack");
}

TEST_F(FireTest, AttackLinesNameTheWeaponThatHit) {
    const std::pair<int, const char*> cases[] = {
        {13, "          -under torpedo attack"},
        {43, "          -under artillery attack"},
        {86, "          -under air attack"},
        {103, "          -under port artillery attack"},
    };
    for (auto [type, line] : cases) {
        State.Units = UnitTable{};
        GNOBROD = 0;
        EnemyUnitCount = 0;
        view_.events.clear();
        const uint16_t attacker = AddEnemyUnit(type, 10, 10);
        const uint16_t target = AddPlayerUnit(63, 14, 10);
        rules::RecordAttackKind(attacker, target);
        rules::LogAttack(attacker, target);
        ASSERT_EQ(view_.events.size(), 2u) << type;
        EXPECT_EQ(view_.events[0], "BB Unit 1") << type;
        EXPECT_EQ(view_.events[1], line) << type;
    }
}

TEST_F(FireTest, LossLinesNameTheUnitAndWhereItWent) {
    SetMapSize(24, 48);
    const uint16_t gun = AddEnemyUnit(103, 13, 40, 4, true);  // facing the ship to the west
    const uint16_t ship = AddPlayerUnit(43, 12, 40);
    const uint16_t plane = AddPlayerUnit(80, 14, 40);
    Units[ship].IME = "  Sparrow ";
    Units[ship].oklop = 1;
    Units[plane].oklop = 1;
    GFINALE = false;
    rules::FireAtUnit(gun, ship);
    EXPECT_EQ(view_.events[0], "DE Sparrow     sank at 12-40");
    Units[gun].PALJBA = 1;
    rules::FireAtUnit(gun, plane);
    EXPECT_EQ(view_.events[0], "FT Unit 2     destroyed at 14-40");
    // In a development build only the explosion frames and the gun's turn pause, not the hit itself.
    const std::vector<int> frames(5, 60);
    std::vector<int> expected = frames;
    expected.insert(expected.end(), 4, 120);  // the gun turns round to the aircraft in the east
    expected.insert(expected.end(), frames.begin(), frames.end());
    EXPECT_EQ(pauses_, expected);
    EXPECT_EQ(Units[ship].PortAttackMark, 4);
    EXPECT_EQ(ProductionPoints, -7 - 10);  // 0.14 x 50 = 7; 0.14 x 75 = 10.5, a half to the even 10
}

TEST_F(FireTest, PauseAfterAHitDependsOnTheAttacker) {
    const std::pair<int, int> cases[] = {{13, 1080}, {23, 322},  {43, 466}, {53, 416}, {63, 484},
                                         {73, 1000}, {86, 1000}, {93, 420}, {103, 484}};
    for (auto [type, ms] : cases)
        EXPECT_EQ(rules::PauseAfterHit(type, false), ms) << type;
    EXPECT_EQ(rules::PauseAfterHit(43, true), 1560);
}

TEST_F(FireTest, RangeNeedsSightAndThePattern) {
    const uint16_t destroyer = AddPlayerUnit(43, 10, 10);  // pattern 1: the 3 x 3 square
    const uint16_t battleship = AddPlayerUnit(63, 5, 5);   // pattern 3
    const uint16_t sub = AddEnemyUnit(13, 11, 11);
    const uint16_t far = AddEnemyUnit(43, 12, 10);
    const uint16_t corner = AddEnemyUnit(43, 7, 7);
    const uint16_t edge = AddEnemyUnit(43, 5, 8);
    EXPECT_TRUE(rules::IsInRadarRange(destroyer, sub));
    EXPECT_FALSE(rules::IsInRadarRange(destroyer, far));
    EXPECT_FALSE(rules::IsInRadarRange(battleship, corner));  // (2,2) lies outside pattern 3
    EXPECT_FALSE(rules::IsInRadarRange(battleship, edge));    // and so does (0,3)
    Units[sub].X = 0;
    EXPECT_FALSE(rules::IsInRadarRange(destroyer, sub));
}

}  // namespace
}  // namespace rules_test
