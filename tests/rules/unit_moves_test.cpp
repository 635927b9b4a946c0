// One unit's whole action: the step target, the walk, and what follows a move.
#include "rules/unit_moves.h"

#include "rules/move_range.h"
#include "rules/overlays.h"
#include "rules_fixture.h"

namespace rules_test {
namespace {

class MoveTest : public RulesTest {
  protected:
    // Keeps the player's move from choosing the next unit and ending the phase in these tests.
    void SetUp() override { GroupMode = 2; }
};

TEST_F(MoveTest, StepTargetAimsAtTheEdgeOfTheReachBox) {
    struct Case {
        int type, x, y, dx, dy;
        int aimX, aimY;
    };
    const Case cases[] = {
        {40, 10, 10, 18, 7, 14, 9},    // 8 east, 3 north, speed 4: the column axis leads, -3 div 2 = -1
        {43, 10, 10, 16, 16, 13, 13},  // a diagonal tie: the column axis leads
        {43, 10, 10, 12, 9, 12, 9},    // inside the box: the destination itself
        {43, 10, 10, 10, 20, 10, 13},  // the row axis leads
        {43, 22, 10, 40, 10, 24, 10},  // the box is cut at the map edge
        {43, 10, 10, 0, 10, 7, 10},    // column 0 is no "no order": the unit steers west
    };
    for (const Case& c : cases) {
        State.Units = UnitTable{};
        SetMapSize(24, 24);
        GNOBROD = 0;
        const uint16_t id = AddPlayerUnit(c.type, c.x, c.y);
        Units[id].X2 = static_cast<uint8_t>(c.dx);
        Units[id].Y2 = static_cast<uint8_t>(c.dy);
        rules::PlanMoveStep(id);
        EXPECT_EQ(Units[id].X2, c.aimX) << c.dx << "," << c.dy;
        EXPECT_EQ(Units[id].Y2, c.aimY) << c.dx << "," << c.dy;
    }
}

TEST_F(MoveTest, StepTargetAvoidsBlockedAimsAndOtherComputerShips) {
    // The aim cell is land: the nearest reachable cell of the first ring is taken.
    const uint16_t id = AddPlayerUnit(43, 10, 10);
    AddLand(13, 9, 13, 11);
    Units[id].X2 = 20;
    Units[id].Y2 = 10;
    rules::PlanMoveStep(id);
    EXPECT_EQ(Units[id].X2, 12);
    EXPECT_EQ(Units[id].Y2, 9);

    // Computer ships keep a free cell between each other; a corvette (type 20) need not. The computer's
    // port artillery and radars are no ships to keep clear of.
    struct Case {
        int type;
        uint8_t state;
        bool keepsApart;
        int otherType = 43;
    };
    for (const Case c : {Case{43, 1, true}, Case{43, StateToZonePort, false}, Case{20, 1, false},
                         Case{30, 1, false}, Case{43, 1, false, 103}, Case{43, 1, false, 109}}) {
        State.Units = UnitTable{};
        SetMapSize(24, 24);
        GNOBROD = 0;
        EnemyUnitCount = 0;
        const uint16_t other = AddEnemyUnit(c.otherType, 15, 10);
        const uint16_t mover = AddEnemyUnit(c.type, 10, 10);
        Units[mover].STANJE = c.state;
        Units[mover].Speed = 4;
        Units[mover].X2 = 14;
        Units[mover].Y2 = 10;
        rules::PlanMoveStep(mover);
        const bool nextToOther = std::abs(Units[mover].X2 - 15) <= 1 && std::abs(Units[mover].Y2 - 10) <= 1;
        EXPECT_EQ(nextToOther, !c.keepsApart)
            << "type " << c.type << " state " << int(c.state) << " beside type " << c.otherType;
        (void)other;
    }
}

TEST_F(MoveTest, EveryPlanStartsFromAnEmptyReachTable) {
    const uint16_t fast = AddPlayerUnit(43, 10, 10);
    const uint16_t still = AddPlayerUnit(43, 15, 15);
    Units[fast].X2 = 12;
    Units[fast].Y2 = 10;
    rules::PlanMoveStep(fast);
    ASSERT_EQ(Units[fast].X2, 12);
    ASSERT_EQ(ReachGrid[1][0], 1);  // the first plan filled the table around its unit

    Units[still].Speed = 0;
    Units[still].X2 = 16;
    Units[still].Y2 = 15;
    rules::PlanMoveStep(still);
    EXPECT_EQ(Units[still].X2, 0);
    EXPECT_EQ(Units[still].Y2, 0);
    EXPECT_EQ(ReachGrid[1][0], 0);  // nothing of the other unit's reach is left
}

TEST_F(MoveTest, PlainMoveRestoresTheOldCellAndEndsTheOrder) {
    SetTerrain(10, 10, 10);
    const uint16_t id = AddPlayerUnit(43, 10, 10);
    Units[id].X2 = 13;
    Units[id].Y2 = 10;
    rules::ExecuteUnitMove(id);
    const UnitRecord& u = Units[id];
    EXPECT_EQ(u.X, 13);
    EXPECT_EQ(u.Y, 10);
    EXPECT_EQ(MapGrid[13][10], id);
    EXPECT_EQ(MapGrid[10][10], 10);
    EXPECT_EQ(u.X2, 0);
    EXPECT_EQ(u.Y2, 0);
    EXPECT_EQ(u.Acted, 1);
    EXPECT_EQ(view_.Count("sound 43"), 1);
    // Release build: 18 ms between the three steps, 200 ms after the scan.
    EXPECT_EQ(pauses_, (std::vector<int>{18, 18, 200}));
    EXPECT_TRUE(MapAndUnitsAgree());
    // No reach marks are left on the map.
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y)
            EXPECT_EQ(DecodeMapCell(x, y).ReachMark, 0) << x << "," << y;
    }
}

TEST_F(MoveTest, TwoCellShipsTailFollowsTheHead) {
    const uint16_t id = AddPlayerUnit(53, 10, 10, 2);  // heading south: tail at (10,9)
    Units[id].X2 = 13;
    Units[id].Y2 = 10;
    rules::ExecuteUnitMove(id);
    const UnitRecord& tail = Units[id + 100];
    EXPECT_EQ(Units[id].X, 13);
    EXPECT_EQ(tail.X, 12);  // the head's second route cell
    EXPECT_EQ(tail.Y, 10);
    EXPECT_EQ(tail.Heading, Units[id].Heading);
    EXPECT_TRUE(MapAndUnitsAgree());

    // A diagonal move lays corner pieces beside the new diagonal and takes the old ones away.
    Units[id].Acted = 0;
    Units[id].X2 = 15;
    Units[id].Y2 = 12;
    rules::ExecuteUnitMove(id);
    EXPECT_EQ(Units[id].Heading, 1);
    EXPECT_TRUE(MapAndUnitsAgree());
    int pieces = 0;
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            if (OverlayGrid[x][y] != 0) ++pieces;
        }
    }
    EXPECT_EQ(pieces, 2);
    EXPECT_NE(OverlayGrid[14][12], 0);
    EXPECT_NE(OverlayGrid[15][11], 0);
    EXPECT_EQ(MapGrid[14][12] % 10, 1);
}

TEST_F(MoveTest, StandingUnitsScanWithoutMoving) {
    const uint16_t id = AddPlayerUnit(43, 10, 10);
    rules::ShowMoveRange(id, true);
    Units[id].X2 = 10;
    Units[id].Y2 = 10;
    rules::ExecuteUnitMove(id);
    EXPECT_EQ(Units[id].X, 10);
    EXPECT_EQ(Units[id].X2, 0);
    EXPECT_EQ(Units[id].Acted, 1);
    EXPECT_EQ(DecodeMapCell(11, 10).ReachMark, 0);
    EXPECT_EQ(DecodeMapCell(11, 10).SightState, 2);  // swept by the destroyer's sonar
    EXPECT_EQ(view_.Count("sound"), 0);
}

TEST_F(MoveTest, TransportersMoveButNeverScan) {
    const uint16_t id = AddPlayerUnit(3, 10, 10);
    AddEnemyUnit(43, 13, 11);
    Units[id].X2 = 12;
    Units[id].Y2 = 10;
    rules::ExecuteUnitMove(id);
    EXPECT_EQ(Units[id].X, 12);
    EXPECT_EQ(view_.Count("circle"), 0);
    EXPECT_EQ(DecodeMapCell(13, 10).SightState, 0);
    EXPECT_EQ(AODSTREL[0], 0);
}

TEST_F(MoveTest, PortArtilleryAndHoldingUnitsOnlyScan) {
    const uint16_t gun = AddEnemyUnit(103, 10, 10);
    const uint16_t holder = AddEnemyUnit(43, 5, 5);
    Units[holder].STANJE = StateHolding;
    const uint16_t target = AddPlayerUnit(43, 11, 11);
    for (uint16_t id : {gun, holder}) {
        Units[id].X2 = 20;
        Units[id].Y2 = 20;
    }
    rules::ExecuteUnitMove(gun);
    rules::ExecuteUnitMove(holder);
    EXPECT_EQ(Units[gun].X, 10);
    EXPECT_EQ(Units[holder].X, 5);
    EXPECT_LT(Units[target].oklop, UnitTypes[43].Armor);  // the gun fired at the destroyer
    EXPECT_EQ(Units[gun].X2, 0);
}

TEST_F(MoveTest, ComputerAircraftStrikesAroundItsStrikeCellWithoutMoving) {
    const uint16_t plane = AddEnemyUnit(86, 5, 5, 0, true);
    Units[plane].X3 = 15;
    Units[plane].Y3 = 15;
    const uint16_t ship = AddPlayerUnit(43, 16, 15);
    rules::ExecuteUnitMove(plane);
    EXPECT_EQ(Units[plane].X, 5);
    EXPECT_EQ(MapGrid[5][5], plane);
    EXPECT_EQ(Units[plane].VID, 1);
    EXPECT_LT(Units[ship].oklop, UnitTypes[43].Armor);
    ASSERT_GE(pauses_.size(), 2u);
    EXPECT_EQ(pauses_[0], 200);
    EXPECT_EQ(pauses_[1], 900);
}

TEST_F(MoveTest, UnitsOffTheMapNeverAct) {
    const uint16_t waiting = AddPlayerUnit(80, 0, 0);
    Units[waiting].X2 = 5;
    Units[waiting].Y2 = 5;
    rules::ExecuteUnitMove(waiting);
    EXPECT_EQ(Units[waiting].Acted, 0);
    EXPECT_EQ(MapGrid[5][5], 0);
    EXPECT_TRUE(view_.calls.empty());
}

TEST_F(MoveTest, OnlyPlayerMainUnitsOutsideGroupMovesChooseTheNextUnit) {
    GroupMode = 0;
    const uint16_t first = AddPlayerUnit(43, 10, 10);
    const uint16_t second = AddPlayerUnit(43, 12, 12);
    GMARKobj = first;
    Units[first].X2 = 11;
    Units[first].Y2 = 10;
    rules::ExecuteUnitMove(first);
    EXPECT_EQ(GMARKobj, second);
    EXPECT_EQ(Units[second].Selected, 1);

    GroupMode = 2;
    Units[second].X2 = 13;
    Units[second].Y2 = 12;
    rules::ExecuteUnitMove(second);
    EXPECT_EQ(GMARKobj, second);  // in a group move the group decides what comes next
    EXPECT_EQ(view_.Count("banner"), 0);
}

}  // namespace
}  // namespace rules_test

namespace rules_test {
namespace {

class OverlayTest : public RulesTest {};

TEST_F(OverlayTest, CornerPiecesAreCountedOnceAndNeverBelowZero) {
    SetTerrain(2, 1, 10);
    const uint16_t ship = AddPlayerUnit(63, 2, 2, 1);  // south-east, tail at (1,1): sides (1,2) and (2,1)
    EXPECT_EQ(OverlayGrid[2][1], 1800);                // set 1, piece 4, visible (+4), in slot 1
    EXPECT_EQ(OverlayGrid[1][2], 1600);                // piece 2
    EXPECT_EQ(MapGrid[2][1], 11);
    EXPECT_EQ(MapGrid[1][2], 1);
    // Putting them again counts them once; removing them twice never borrows from the sight digit.
    rules::UpdateDiagonalOverlays(ship, false);
    EXPECT_EQ(MapGrid[2][1], 11);
    rules::UpdateDiagonalOverlays(ship, true);
    rules::UpdateDiagonalOverlays(ship, true);
    EXPECT_EQ(OverlayGrid[2][1], 0);
    EXPECT_EQ(MapGrid[2][1], 10);
    // A computer ship's pieces carry the enemy mark, and a hidden ship's are not visible.
    const uint16_t enemy = AddEnemyUnit(53, 10, 10, 7, false);  // north-east, tail (9,11)
    EXPECT_EQ(OverlayGrid[9][10], 73 * 100);                    // set 2 + 5, piece 3, hidden
    EXPECT_EQ(OverlayGrid[10][11], 71 * 100);
    (void)enemy;
}

TEST_F(OverlayTest, CellInViewIncludesTheRowAndColumnJustOutside) {
    ScrollX = 4;
    ScrollY = 2;
    EXPECT_TRUE(rules::IsCellInView(4, 2));
    EXPECT_TRUE(rules::IsCellInView(22, 20));
    EXPECT_FALSE(rules::IsCellInView(23, 10));
    EXPECT_FALSE(rules::IsCellInView(10, 1));
}

}  // namespace
}  // namespace rules_test
