// Repair, points and score, mission grading and the end of the mission, ports and convoys.
#include <array>

#include "rules/commands.h"
#include "rules/mission.h"
#include "rules/ports.h"
#include "rules/repair.h"
#include "rules/scoring.h"
#include "rules/unit_moves.h"
#include "rules_fixture.h"
#include "state/scenario.h"

namespace rules_test {
namespace {

// Small positions are built by hand in the global tables, a rule is called, and the result is read
// back from globals such as MissionResult, GameOver, ProductionPoints and MissionScore. The
// objective sits in Objectives[1] and the turn in GVREME; grades run from 3 for a major victory
// down to 0 for a defeat. Many tests loop over cases and empty the unit and port tables first,
// because units and ports add up from one case to the next. The port tests also follow the chain
// through, from a unit's move to the capture, the points and the end of the mission.
class RepairTest : public RulesTest {
  public:
    // A unit with auxiliaries (type, x, y) added after it.
    uint16_t Add(int type, int x, int y, const std::vector<std::array<int, 3>>& auxiliaries) {
        // The unit to be repaired takes the lowest id and the auxiliaries follow in list order,
        // which the case about id order relies on.
        const uint16_t id = AddPlayerUnit(type, x, y);
        for (const auto& a : auxiliaries)
            AddPlayerUnit(a[0], a[1], a[2]);
        return id;
    }
    // These are ordinary ports (kind 2); owner 1 is the player and 2 the computer.
    void Port(int x, int y, int owner) { AddPort(x, y, owner, 2); }
};

TEST_F(RepairTest, RateComesFromTheFirstAdjacentAuxiliaryOrAnOwnPort) {
    struct Case {
        const char* what;
        std::function<uint16_t(RepairTest&)> build;
        int rate;
    };
    // An adjacent type 96 gives rate 3, while types 93 and 90 and an own port give 2. The search
    // stops at the first auxiliary that touches: with a 90 at id 2 and a 96 at id 3 the rate is 2,
    // not the better 3.
    const Case cases[] = {
        {"heavy auxiliary",
         [](RepairTest& t) {
             return t.Add(43, 10, 10, {{96, 11, 11}});
         },
         3},
        {"auxiliary ship",
         [](RepairTest& t) {
             return t.Add(43, 10, 10, {{93, 9, 10}});
         },
         2},
        {"light auxiliary",
         [](RepairTest& t) {
             return t.Add(43, 10, 10, {{90, 10, 9}});
         },
         2},
        {"first in id order",
         [](RepairTest& t) {
             return t.Add(43, 10, 10, {{90, 9, 9}, {96, 11, 11}});
         },
         2},
        {"two cells away",
         [](RepairTest& t) {
             return t.Add(43, 10, 10, {{96, 12, 10}});
         },
         0},
        {"by the second cell",
         [](RepairTest& t) {
             // The cruiser's head is at 10,10 and its second cell at 9,10, so the auxiliary at
             // 8,10 touches the second cell but is two columns from the head.
             return t.Add(53, 10, 10, {{96, 8, 10}});
         },
         3},
        {"off the map",
         [](RepairTest& t) {
             // By distance alone 0,0 would be a diagonal neighbour of 1,1, but column 0 means the
             // auxiliary is not on the map, so it must not repair.
             return t.Add(43, 1, 1, {{96, 0, 0}});
         },
         0},
        {"own port",
         [](RepairTest& t) {
             t.Port(10, 10, 1);
             return t.Add(43, 10, 10, {});
         },
         2},
        {"second cell in own port",
         [](RepairTest& t) {
             t.Port(9, 10, 1);
             return t.Add(53, 10, 10, {});
         },
         2},
        {"computer port",
         [](RepairTest& t) {
             t.Port(10, 10, 2);
             return t.Add(43, 10, 10, {});
         },
         0},
    };
    for (const Case& c : cases) {
        State.Units = UnitTable{};
        State.PortList = PortListTable{};
        // The unit count goes back to 0 together with the table, so that ids start again at
        // PlayerUnitBase + 1.
        GNOBROD = 0;
        SetMapSize(24, 24);
        const uint16_t id = c.build(*this);
        EXPECT_EQ(rules::RepairRate(id), c.rate) << c.what;
    }
}

TEST_F(RepairTest, ButtonOnlyForDamagedUnactedShips) {
    struct Case {
        int type;
        int armourDelta;
        uint8_t acted;
        bool enabled;
    };
    // The button needs armour below the type's base value, a unit that has not acted and a ship.
    // Each of the last four rows breaks one of these: full armour, armour above the base, already
    // acted, and an aircraft.
    const Case cases[] = {
        {43, -1, 0, true}, {43, 0, 0, false}, {43, 1, 0, false}, {43, -1, 1, false}, {80, -1, 0, false}};
    for (const Case& c : cases) {
        State.Units = UnitTable{};
        GNOBROD = 0;
        SetMapSize(24, 24);
        // A heavy auxiliary stands next to the unit in every case, so a disabled button cannot be
        // due to a repair rate of 0.
        const uint16_t id = Add(c.type, 10, 10, {{96, 11, 10}});
        Units[id].oklop = static_cast<uint8_t>(UnitTypes[c.type].Armor + c.armourDelta);
        Units[id].Acted = c.acted;
        rules::UpdateRepairButton(id);
        EXPECT_EQ(view_.repairEnabled, c.enabled) << c.type << " " << c.armourDelta << " " << int(c.acted);
    }
}

TEST_F(RepairTest, RepairRestoresUpToTheBaseArmourAndEndsTheAction) {
    // With GroupMode at 0 the order is followed by the choice of the next unit, which the check of
    // GMARKobj below depends on.
    GroupMode = 0;
    const uint16_t id = Add(43, 10, 10, {{96, 11, 10}});
    // One point is missing while the heavy auxiliary could restore 3. The repair stops at the base
    // armour, and the event text reports the 1 point restored, not the rate.
    Units[id].oklop = static_cast<uint8_t>(UnitTypes[43].Armor - 1);
    GMARKobj = id;
    EXPECT_TRUE(rules::OrderRepair());
    EXPECT_EQ(Units[id].oklop, UnitTypes[43].Armor);
    EXPECT_EQ(Units[id].Acted, 1);
    ASSERT_GE(view_.events.size(), 2u);
    EXPECT_EQ(view_.events[0], "DE Unit 1");
    EXPECT_EQ(view_.events[1], "           repaired for 1 armor");
    EXPECT_EQ(GMARKobj, id + 1);  // the auxiliary is next
    EXPECT_FALSE(rules::OrderMove(30, 30));
}

class ScoreTest : public RulesTest {};

// A kill pays 14 percent of the price in points and 10 percent in score, and a loss costs 14
// percent in points. Exact halves go to the even neighbour: a price of 75 gives 10.5 and 7.5,
// which become 10 and 8. An unknown code such as 77 changes neither counter.
TEST_F(ScoreTest, KillsLossesAndPortsScoreInExactHalves) {
    struct Case {
        int code, type;
        int points, score;
        int kind;
    };
    // Prices: 25 (type 2), 75 (type 50), 125 (type 70), 105 (type 60).
    const Case cases[] = {
        {30, 2, 4, 2, 0},     // 3.5 -> 4, 2.5 -> 2
        {30, 50, 10, 8, 0},   // 10.5 -> 10, 7.5 -> 8
        {30, 70, 18, 12, 0},  // 17.5 -> 18, 12.5 -> 12
        {30, 70, 18, 0, 5},   // a destroy-all mission scores no kills
        {40, 60, -15, 0, 0},  // 14.7 -> 15 lost
        {10, 0, 30, 0, 0},   {20, 0, 15, 8, 0}, {50, 0, 20, 0, 0}, {77, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Both counters are cleared because the rule adds to them. The points may fall below zero,
        // as the loss that leaves -15 shows.
        ProductionPoints = 0;
        MissionScore = 0;
        Objectives[1].Kind = static_cast<uint8_t>(c.kind);
        rules::AddPointsAndScore(c.code, c.type);
        EXPECT_EQ(ProductionPoints, c.points) << c.code << " " << c.type;
        EXPECT_EQ(MissionScore, c.score) << c.code << " " << c.type;
        // The view has to be refreshed even for the unknown code 77: the case before it left PP:20
        // on show, and PP:0 is expected now.
        EXPECT_EQ(view_.points, "PP:" + std::to_string(c.points));
        EXPECT_EQ(view_.score, "BOD:" + std::to_string(c.score));
    }
}

TEST_F(ScoreTest, EndBonusByResultTurnsLeftAndDifficulty) {
    struct Case {
        int kind, major, victory, minor, turns, turn, result, difficulty, startScore, score;
    };
    // Result 2 is worth 300 and result 1 is worth 100, plus 25 for each turn left. In the kind 1
    // rows with result 2, turns left are counted from the Victory field, so 20 - 15 gives 5. Kinds
    // 2 and 4 count from the Turns field instead, so 10 - 7 gives 3.
    const Case cases[] = {
        {1, 12, 20, 25, 0, 15, 2, 2, 0, 425},        // 300 + 25 x 5
        {1, 50, 20, 25, 0, 15, 2, 2, 0, 305},        // a major threshold of 47 or more counts turns once
        {1, 12, 20, 25, 0, 15, 0, 3, 0, 50},         // a defeat on ADMIRAL still gets 50
        {1, 12, 20, 25, 0, 15, 0, 1, 30, 30},        // on CADET a score below 50 stays
        {1, 12, 20, 25, 0, 15, 2, 1, 0, 375},        // and one of 50 or more loses 50
        {2, 3, 2, 1, 10, 12, 2, 2, 0, 300},          // two turns past the limit: no negative bonus
        {4, 3, 2, 1, 10, 7, 1, 2, 0, 175},           // 100 + 25 x 3
        {1, 12, 20, 25, 0, 15, 100, 2, 10, 10},      // an abort gets nothing
        {1, 12, 20, 25, 0, 15, 3, 2, 65500, 65535},  // the score never wraps
    };
    for (const Case& c : cases) {
        Objectives[1] = Objective{};
        Objectives[1].Kind = static_cast<uint8_t>(c.kind);
        Objectives[1].MajorVictory = static_cast<uint8_t>(c.major);
        Objectives[1].Victory = static_cast<uint8_t>(c.victory);
        Objectives[1].MinorVictory = static_cast<uint8_t>(c.minor);
        Objectives[1].Turns = static_cast<uint8_t>(c.turns);
        GVREME = static_cast<uint16_t>(c.turn);
        MissionResult = static_cast<uint8_t>(c.result);
        Difficulty = static_cast<uint8_t>(c.difficulty);
        // The starting score matters because the bonus is added to what was already earned. From
        // 65500 the sum would pass 65535, the top of the 16-bit field, and has to stop there.
        MissionScore = static_cast<uint16_t>(c.startScore);
        rules::AddPointsAndScore(100, 0);
        EXPECT_EQ(MissionScore, c.score)
            << "kind " << c.kind << " result " << c.result << " difficulty " << c.difficulty;
    }
}

TEST_F(ScoreTest, MaximumScoreCountsTheEnemyForceAndItsOrdinaryPorts) {
    EnemyForceValue = 1000;
    for (int i = 0; i < 3; ++i)
        AddPort(2 + i, 2, 2, 2);
    AddPort(10, 2, 2, 1);  // a major port does not count
    AddPort(12, 2, 1, 2);  // nor a player's port
    // The force counts at 7 percent, each ordinary computer port at 8, and 550 is fixed: 70 + 24 +
    // 550 gives 644.
    EXPECT_EQ(rules::MaxMissionScore(), 644);
    EnemyForceValue = 150;
    EXPECT_EQ(rules::MaxMissionScore(), 10 + 24 + 550);  // 10.5 -> 10
    Objectives[1].Kind = 5;
    EnemyForceValue = 1000;
    // A kind 5 mission scores no kills, so the force drops out and 24 + 550 remain.
    EXPECT_EQ(rules::MaxMissionScore(), 574);
    // The call also writes 0 to this global in a kind 5 mission, so its value cannot be read
    // afterwards.
    EXPECT_EQ(EnemyForceValue, 0);
}

class MissionTest : public RulesTest {
  protected:
    // The whole objective is replaced, so UnitType, Count, Arrived and Port go back to zero. A
    // test that needs them has to set them after this call.
    void Objective1(int kind, int major, int victory, int minor, int turns = 0) {
        Objectives[1] = Objective{};
        Objectives[1].Kind = static_cast<uint8_t>(kind);
        Objectives[1].MajorVictory = static_cast<uint8_t>(major);
        Objectives[1].Victory = static_cast<uint8_t>(victory);
        Objectives[1].MinorVictory = static_cast<uint8_t>(minor);
        Objectives[1].Turns = static_cast<uint8_t>(turns);
    }
};

TEST_F(MissionTest, EveryKindIsGradedAtItsThresholdsOnEveryDifficulty) {
    // The difficulty moves the thresholds (turn limits of kinds 1, 3, 5; the turns to hold of 2 and 4);
    // at each moved threshold the grade changes exactly there.
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        // These kinds are graded by speed: the earlier the goal is reached, the better the grade.
        for (int kind : {1, 3, 5}) {
            Objective o{};
            o.Kind = static_cast<uint8_t>(kind);
            o.MajorVictory = 5;
            o.Victory = 8;
            o.MinorVictory = 12;
            AdjustObjectiveForDifficulty(o, static_cast<uint8_t>(difficulty));
            // The pairs are built from the thresholds after the adjustment, so they hold on each
            // difficulty. With unshifted values of 5, 8 and 12, the turns 5, 6, 8, 9 and 12 would
            // give 3, 2, 2, 1 and 1.
            const std::pair<int, int> turnsAndGrades[] = {{o.MajorVictory, 3},
                                                          {o.MajorVictory + 1, 2},
                                                          {o.Victory, 2},
                                                          {o.Victory + 1, 1},
                                                          {o.MinorVictory, 1}};
            for (auto [turn, grade] : turnsAndGrades) {
                State.Units = UnitTable{};
                State.PortList = PortListTable{};
                State.DestroyedUnitsLog = DestroyedUnitsTable{};
                GNOBROD = 0;
                EnemyUnitCount = 0;
                SetMapSize(24, 24);
                Objectives[1] = o;
                Objectives[1].UnitType = 43;
                Objectives[1].Count = 1;
                AddPlayerUnit(43, 3, 3);
                // The goal of each kind reached: no enemy major port, one destroyer sunk, no enemy left.
                if (kind == 1) AddPort(10, 10, 1, 1);
                if (kind == 3) {
                    // Entries start at slot 1 and the Type field of slot 0 holds their number, so
                    // both have to be written for the loss to count. The second value of an entry
                    // is the side that lost the unit, 2 for the computer.
                    DestroyedUnitsLog[1] = {43, 2};
                    DestroyedUnitsLog[0].Type = 1;
                }
                GVREME = static_cast<uint16_t>(turn);
                rules::CheckMissionAfterMove();
                EXPECT_EQ(GameOver, 1);
                EXPECT_EQ(MissionResult, grade)
                    << "kind " << kind << " difficulty " << difficulty << " turn " << turn;
            }
            // One turn past the minor threshold the end of the turn makes it a defeat.
            State.Units = UnitTable{};
            GNOBROD = 0;
            AddPlayerUnit(43, 3, 3);
            // Each kind needs its goal left open, so that the turn limit alone decides. This enemy
            // does it for kind 5, the count of 200 for kind 3 and the computer's major port for
            // kind 1.
            AddEnemyUnit(43, 20, 20);
            Objectives[1] = o;
            Objectives[1].Count = 200;
            AddPort(12, 12, 2, 1);
            GVREME = static_cast<uint16_t>(o.MinorVictory);
            rules::CheckMissionEndOfTurn();
            EXPECT_EQ(GameOver, 1) << "kind " << kind << " difficulty " << difficulty;
            EXPECT_EQ(MissionResult, 0);
        }
        // These kinds are graded by how much was held or delivered once the turns are over, so a
        // higher count is better.
        for (int kind : {2, 4}) {
            Objective o{};
            o.Kind = static_cast<uint8_t>(kind);
            o.MajorVictory = 3;
            o.Victory = 2;
            o.MinorVictory = 1;
            o.Turns = 10;
            o.UnitType = 3;
            AdjustObjectiveForDifficulty(o, static_cast<uint8_t>(difficulty));
            // With thresholds of 3, 2 and 1 the count is also the expected grade, from 0 for a
            // defeat to 3.
            for (int n = 0; n <= 3; ++n) {
                State.Units = UnitTable{};
                State.PortList = PortListTable{};
                GNOBROD = 0;
                SetMapSize(24, 24);
                Objectives[1] = o;
                // A living unit of the escorted type keeps kind 4 from ending before its time is
                // up.
                AddPlayerUnit(3, 3, 3);
                for (int p = 0; p < n; ++p)
                    AddPort(5 + 2 * p, 10, 1, 1);
                // The count is set both as held major ports, which kind 2 reads, and as arrivals,
                // which kind 4 reads, so one loop serves both.
                Objectives[1].Arrived = static_cast<uint8_t>(n);
                // One turn early the mission must stay open, even with a count that already earns
                // the best grade.
                GVREME = static_cast<uint16_t>(o.Turns - 1);
                rules::CheckMissionEndOfTurn();
                EXPECT_EQ(GameOver, 0) << "kind " << kind << " difficulty " << difficulty;
                GVREME = o.Turns;
                rules::CheckMissionEndOfTurn();
                EXPECT_EQ(GameOver, 1);
                EXPECT_EQ(MissionResult, n)
                    << "kind " << kind << " difficulty " << difficulty << " count " << n;
            }
        }
    }
}

TEST_F(MissionTest, TakingTheLastEnemyMajorPortEndsAKindOneMission) {
    Objective1(1, 5, 8, 12);
    AddPlayerUnit(43, 3, 3);
    AddPort(10, 10, 2, 1);
    struct Case {
        int turn, result;
    };
    // With limits of 5, 8 and 12, a capture in turn 5 is graded 3, one in turn 6 misses the first
    // limit and gets 2, and one in turn 12 still gets 1. The check after a move includes the last
    // turn itself.
    for (const Case c : {Case{5, 3}, Case{6, 2}, Case{12, 1}}) {
        PortList[1].Owner = 2;
        GVREME = static_cast<uint16_t>(c.turn);
        rules::CheckMissionAfterMove();
        // From the second round on GameOver is still 1 from the round before, so this also shows
        // that a check clears the flag while the goal is open.
        EXPECT_EQ(GameOver, 0);
        PortList[1].Owner = 1;
        rules::CheckMissionAfterMove();
        EXPECT_EQ(GameOver, 1);
        EXPECT_EQ(MissionResult, c.result) << c.turn;
    }
    // The end-of-turn test ends it as a defeat at the minor threshold, and also past it.
    PortList[1].Owner = 2;
    for (int turn : {12, 14}) {
        GVREME = static_cast<uint16_t>(turn);
        // No grade has the value 9, so the 0 below must have been written by the check.
        MissionResult = 9;
        rules::CheckMissionEndOfTurn();
        EXPECT_EQ(GameOver, 1) << turn;
        EXPECT_EQ(MissionResult, 0) << turn;
    }
}

TEST_F(MissionTest, KindThreeCountsOnlyComputerLossesOfTheType) {
    Objective1(3, 5, 8, 12);
    Objectives[1].UnitType = 43;
    Objectives[1].Count = 2;
    AddPlayerUnit(43, 3, 3);
    GVREME = 7;
    // Of these three entries only the last counts: the first is a loss of the player's and the
    // second has another type. That makes one of the two needed.
    DestroyedUnitsLog[1] = {43, 1};
    DestroyedUnitsLog[2] = {40, 2};
    DestroyedUnitsLog[3] = {43, 2};
    DestroyedUnitsLog[0].Type = 3;
    rules::CheckMissionAfterMove();
    EXPECT_EQ(GameOver, 0);
    DestroyedUnitsLog[4] = {43, 2};
    DestroyedUnitsLog[0].Type = 4;
    rules::CheckMissionAfterMove();
    EXPECT_EQ(GameOver, 1);
    // The goal is reached in turn 7, after the limit of 5 but within 8, which gives 2.
    EXPECT_EQ(MissionResult, 2);
}

TEST_F(MissionTest, KindTwoIsGradedByHeldMajorPortsOnceItsTurnsHavePassed) {
    Objective1(2, 3, 2, 1, 10);
    AddPlayerUnit(43, 3, 3);
    AddPort(5, 5, 1, 1);
    AddPort(8, 5, 1, 1);
    AddPort(11, 5, 2, 1);
    const uint16_t idle = AddEnemyUnit(43, 20, 20);  // never acts: it must not keep the mission going
    Units[idle].Acted = 0;
    GVREME = 9;
    rules::CheckMissionEndOfTurn();
    EXPECT_EQ(GameOver, 0);
    GVREME = 10;
    rules::CheckMissionEndOfTurn();
    EXPECT_EQ(GameOver, 1);
    // Two of the three major ports belong to the player, which meets the Victory threshold of 2
    // but not the 3 of a major victory.
    EXPECT_EQ(MissionResult, 2);
    // A turn past the limit must end the mission too, so the test is for reaching the limit, not
    // for hitting it exactly.
    GVREME = 11;
    rules::CheckMissionEndOfTurn();
    EXPECT_EQ(GameOver, 1);
}

TEST_F(MissionTest, KindFourEndsWhenTheEscortedShipsAreGoneOrTimeIsUp) {
    Objective1(4, 3, 2, 1, 10);
    Objectives[1].UnitType = 3;
    const uint16_t escort = AddPlayerUnit(43, 3, 3);
    const uint16_t transporter = AddPlayerUnit(3, 5, 5);
    // Two arrivals already meet the Victory threshold, but the mission stays open while an
    // escorted ship is still at sea and turns are left.
    Objectives[1].Arrived = 2;
    GVREME = 4;
    rules::CheckMissionAfterMove();
    EXPECT_EQ(GameOver, 0);
    Units[transporter].Active = 0;  // the last escorted ship sunk
    rules::CheckMissionAfterMove();
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(MissionResult, 2);
    // Every unit lost after enough arrivals: the defeat is replaced by the escort grade.
    Units[escort].Active = 0;
    rules::CheckMissionAfterMove();
    EXPECT_EQ(MissionResult, 2);
    // Time is up once every unit on the map has acted.
    Units[escort].Active = 1;
    Units[transporter].Active = 1;
    // Without arrivals the grade is 0, so the end below has to come from the turn limit and the
    // acted flags.
    Objectives[1].Arrived = 0;
    GVREME = 10;
    Units[escort].Acted = 1;
    rules::CheckMissionAfterMove();
    // It is the last turn, but the transporter has not acted and could still arrive.
    EXPECT_EQ(GameOver, 0);
    Units[transporter].Acted = 1;
    rules::CheckMissionAfterMove();
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(MissionResult, 0);
}

TEST_F(MissionTest, KindFiveCountsPortDefencesAndEndsAtItsMinorThreshold) {
    Objective1(5, 5, 8, 12);
    AddPlayerUnit(43, 3, 3);
    // Type 107 is a port defence and not a ship, yet the mission must stay open while it is
    // active.
    const uint16_t radar = AddEnemyUnit(107, 20, 20);
    GVREME = 6;
    rules::CheckMissionAfterMove();
    EXPECT_EQ(GameOver, 0);
    Units[radar].Active = 0;
    rules::CheckMissionAfterMove();
    EXPECT_EQ(MissionResult, 2);
    Units[radar].Active = 1;
    GVREME = 12;
    // The defence is active again in turn 12, the minor threshold, so the end of the turn makes it
    // a defeat.
    rules::CheckMissionEndOfTurn();
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(MissionResult, 0);
}

TEST_F(MissionTest, LosingEveryUnitOrAbortingEndsAnyMission) {
    // Kind 6 is none of the graded kinds 1 to 5, which leaves the loss of every unit and the abort
    // as ways to end.
    Objective1(6, 5, 8, 12);
    const uint16_t ship = AddPlayerUnit(43, 3, 3);
    rules::CheckMissionAfterMove();
    EXPECT_EQ(GameOver, 0);
    // A result of 100 marks an abort. The check ends the mission on seeing it and must leave the
    // value as it is, without grading over it.
    MissionResult = 100;
    rules::CheckMissionAfterMove();
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(MissionResult, 100);
    // The abort mark is cleared so that the next end can only come from the lost ship.
    MissionResult = 0;
    Units[ship].Active = 0;
    rules::CheckMissionEndOfTurn();
    EXPECT_EQ(GameOver, 1);
}

TEST_F(MissionTest, EndMissionRunsOnceAndKeepsTheCampaignBook) {
    Objective1(1, 5, 8, 12);
    GameType = 3;
    Campaign.Stage = 2;
    Campaign.Key = 7;
    MissionResult = 2;
    GVREME = 6;
    ProductionPoints = 120;
    rules::EndMission();
    // The second call must change nothing: another bonus would raise the score above 350 and the
    // view would be told twice.
    rules::EndMission();
    EXPECT_EQ(view_.missionEnded, 1);
    // The goal was reached in turn 6 with a Victory limit of 8, so two turns are left.
    EXPECT_EQ(MissionScore, 300 + 25 * 2);
    EXPECT_EQ(Campaign.Stages[2].Result, 2);
    EXPECT_EQ(Campaign.Stages[2].Score, 350);
    // With no enemy force and no ports in this battle, the fixed 550 is all that could be scored.
    EXPECT_EQ(Campaign.Stages[2].MaxScore, 550);
    EXPECT_EQ(Campaign.CarriedPoints, 120);
    EXPECT_EQ(Campaign.TotalScore, 350);
    EXPECT_EQ(Campaign.Finished, 1);  // no scenario file: no further stage, and the player is told
    EXPECT_EQ(view_.Count("box "), 1);
    // Nothing more happens in the ended battle.
    EXPECT_TRUE(rules::BattleStopped());
    rules::CheckMissionAfterMove();
    EXPECT_EQ(GameOver, 1);
}

class PortTest : public RulesTest {
  protected:
    void SetUp() override {
        GroupMode = 2;  // no next-unit choice after the moves below
        // A kind 3 objective has no port goal, so a capture neither ends the mission nor leaves a
        // garrison unless a test picks another kind.
        Objectives[1].Kind = 3;
    }
};

TEST_F(PortTest, OnlyWarshipsTakePorts) {
    struct Case {
        int type;
        bool takes;
    };
    // The submarine, transporter, fighter and auxiliary are refused. The destroyer and battleship
    // take the port, and so does port artillery, type 103.
    for (const Case c : {Case{13, false}, Case{3, false}, Case{80, false}, Case{93, false}, Case{43, true},
                         Case{63, true}, Case{103, true}}) {
        State.Units = UnitTable{};
        State.PortList = PortListTable{};
        GNOBROD = 0;
        SetMapSize(24, 24);
        AddPort(10, 10, 2, 2);
        AddPlayerUnit(c.type, 10, 10);
        // The second argument is the owner the port is taken from: 2 when the player's unit is the
        // taker, 1 when the computer's is.
        rules::CheckPortCapture(PlayerUnitBase + 1, 2);
        EXPECT_EQ(PortList[1].Owner == 1, c.takes) << c.type;
    }
}

TEST_F(PortTest, CapturesPayOnceAndTellThePlayer) {
    AddPort(10, 10, 2, 2);
    const uint16_t ship = AddPlayerUnit(43, 10, 10);
    rules::CheckPortCapture(ship, 2);
    EXPECT_EQ(PortList[1].Owner, 1);
    // The mark stays on the port after it changes hands again, which is why a later recapture pays
    // nothing.
    EXPECT_EQ(PortList[1].Captured, 1);
    // POZADINA keeps the map value hidden under the ship and goes back to the grid when the ship
    // leaves. Without the change here, the old owner's symbol would reappear.
    EXPECT_EQ(Units[ship].POZADINA, 3900);  // the port's symbol is now the player's
    EXPECT_EQ(ProductionPoints, 15);
    EXPECT_EQ(MissionScore, 8);
    // The player's capture message is 100 plus the port's number.
    EXPECT_EQ(view_.messages, (std::vector<int>{101}));
    // The computer takes it back: message 130 + p, no points.
    MapGrid[10][10] = Units[ship].POZADINA;
    // Column 0 takes the ship off the map. Its background was put back first, so that the next
    // arrival picks up the port's symbol and not the ship.
    Units[ship].X = 0;
    const uint16_t enemy = AddEnemyUnit(43, 10, 10);
    rules::CheckPortCapture(enemy, 1);
    EXPECT_EQ(PortList[1].Owner, 2);
    EXPECT_EQ(Units[enemy].POZADINA, 4000);
    EXPECT_EQ(view_.messages, (std::vector<int>{101, 131}));
    // Retaking it pays nothing.
    MapGrid[10][10] = Units[enemy].POZADINA;
    Units[enemy].X = 0;
    Units[enemy].Active = 0;
    const uint16_t cruiser = AddPlayerUnit(53, 11, 10, 0);  // its second cell stands on the port
    rules::CheckPortCapture(cruiser, 2);
    EXPECT_EQ(PortList[1].Owner, 1);
    EXPECT_EQ(ProductionPoints, 15);
    EXPECT_EQ(view_.messages, (std::vector<int>{101, 131, 101}));
}

TEST_F(PortTest, LastMajorPortTakenEndsAKindOneMissionAtOnce) {
    Objectives[1].Kind = 1;
    Objectives[1].MajorVictory = 5;
    Objectives[1].Victory = 8;
    Objectives[1].MinorVictory = 12;
    GVREME = 6;
    AddPort(12, 10, 2, 1);
    const uint16_t ship = AddPlayerUnit(43, 10, 10);
    // X2 and Y2 are the destination that ExecuteUnitMove carries out, here the port two columns to
    // the east.
    Units[ship].X2 = 12;
    Units[ship].Y2 = 10;
    // This single call runs the whole chain: the move, the capture, the check of the objective and
    // the end of the mission.
    rules::ExecuteUnitMove(ship);
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(MissionResult, 2);
    EXPECT_EQ(view_.missionEnded, 1);
    // A major port pays 30 points, twice as much as an ordinary one.
    EXPECT_EQ(ProductionPoints, 30);
}

TEST_F(PortTest, ComputerCaptureGarrisonsOnlyInPortMissions) {
    struct Case {
        const char* what;
        int kind, type, x;  // the taker's head stands at (x, 10); the port is at (10, 10)
        bool holds;
    };
    const Case cases[] = {
        {"a destroyer in a port mission", 1, 43, 10, true},
        {"a destroyer in another mission", 3, 43, 10, false},
        // A two-cell ship whose second cell takes the port: the ship itself holds it, not its second cell.
        {"a cruiser's second cell in a port mission", 1, 53, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        State.Units = UnitTable{};
        State.PortList = PortListTable{};
        EnemyUnitCount = 0;
        SetMapSize(24, 24);
        Objectives[1].Kind = static_cast<uint8_t>(c.kind);
        AddPort(10, 10, 1, 2, 5);
        const uint16_t taker = AddEnemyUnit(c.type, c.x, 10);
        const uint16_t mate = AddEnemyUnit(43, 20, 20);
        EnemyGroupCount = 1;
        // The group is bound for the port's zone, 5. When a garrison stays behind in a port
        // mission, the group's ships have to look for a new sector.
        EnemyGroups[1].Zone = 5;
        EnemyGroups[1].Ships[1] = mate;
        // State 2 differs from both outcomes, so an untouched ship can be told from one sent to
        // choose again.
        Units[mate].STANJE = 2;
        rules::CheckPortCapture(taker, 1);
        EXPECT_EQ(PortList[1].Owner, 2);
        EXPECT_EQ(Units[taker].STANJE, c.holds ? StateHolding : 0);
        EXPECT_EQ(Units[mate].STANJE, c.holds ? StateChoosingSector : 2);
    }
}

TEST_F(PortTest, ReachingTheLastMajorPortOfItsZoneGarrisonsInPortMissions) {
    struct Case {
        int kind, x, y;
        bool holds;
    };
    const Case cases[] = {
        {1, 12, 12, true},   // the last major port of zone 5
        {2, 12, 12, true},   // a defence mission too
        {1, 5, 5, false},    // an earlier major port of the zone does not count
        {1, 8, 8, false},    // an ordinary port
        {3, 12, 12, false},  // not a port mission
    };
    for (const Case& c : cases) {
        State.Units = UnitTable{};
        State.PortList = PortListTable{};
        EnemyUnitCount = 0;
        SetMapSize(24, 24);
        Objectives[1].Kind = static_cast<uint8_t>(c.kind);
        // The last major port of a zone is meant in list order. The port at 5,5 comes earlier in
        // zone 5, and the one at 20,20 ends the list but lies in zone 6, so 12,12 is the one that
        // counts.
        AddPort(5, 5, 2, 1, 5);
        AddPort(8, 8, 2, 2, 5);
        AddPort(12, 12, 2, 1, 5);
        AddPort(20, 20, 2, 1, 6);
        const uint16_t ship = AddEnemyUnit(43, c.x, c.y);
        const uint16_t mate = AddEnemyUnit(43, 15, 3);
        Units[ship].ZONA = 5;
        EnemyGroupCount = 1;
        EnemyGroups[1].Zone = 5;
        EnemyGroups[1].Ships[1] = mate;
        Units[mate].STANJE = 2;
        // The computer already owns these ports, so nothing is captured; arriving at the right one
        // is enough to become its garrison.
        rules::CheckObjectivePortReached(ship);
        EXPECT_EQ(Units[ship].STANJE, c.holds ? StateHolding : 0) << c.kind << " at " << c.x;
        EXPECT_EQ(Units[mate].STANJE, c.holds ? StateChoosingSector : 2) << c.kind << " at " << c.x;
    }
}

TEST_F(PortTest, AirUnitSitesNeedFreeLandNearAnOwnPort) {
    AddLand(1, 1, 24, 6);
    AddPort(10, 7, 1, 1);
    // Distance is the larger of the column and row differences. From the port at 10,7 the site at
    // 13,4 is 3 away on both axes, while 14,6 is 4 columns away and too far.
    EXPECT_TRUE(rules::CanPlaceAirUnit(13, 4, 1));   // exactly 3 diagonally
    EXPECT_FALSE(rules::CanPlaceAirUnit(14, 6, 1));  // 4 on one axis
    EXPECT_FALSE(rules::CanPlaceAirUnit(10, 8, 1));  // sea
    EXPECT_FALSE(rules::CanPlaceAirUnit(13, 4, 2));  // not the computer's port
    const uint16_t plane = AddPlayerUnit(80, 12, 5);
    EXPECT_FALSE(rules::CanPlaceAirUnit(12, 5, 1));  // taken
    Units[plane].Acted = 1;
    // The plane itself still stands at 12,5, so the refusal at 11,5 comes from the site stored in
    // X3 and Y3.
    Units[plane].X3 = 11;
    Units[plane].Y3 = 5;
    EXPECT_FALSE(rules::CanPlaceAirUnit(11, 5, 1));
    EXPECT_TRUE(view_.Has("box You have already placed air unit here."));
    EXPECT_TRUE(rules::HasAirUnitSite());
    // Once the only port has changed hands, no land cell qualifies any longer.
    PortList[1].Owner = 2;
    EXPECT_FALSE(rules::HasAirUnitSite());
}

TEST_F(PortTest, EscortedShipsLeaveTheMapAtTheirDestination) {
    Objectives[1].Kind = 4;
    Objectives[1].UnitType = 53;
    Objectives[1].Port = 1;
    Objectives[1].Turns = 10;
    Objectives[1].MajorVictory = 3;
    Objectives[1].Victory = 2;
    Objectives[1].MinorVictory = 1;
    GVREME = 2;
    AddPort(14, 10, 1, 2);
    // This ship stays behind, so the end of the mission comes from the last escorted ship leaving
    // and not from the player having no units left.
    AddPlayerUnit(43, 3, 3);
    const uint16_t cruiser = AddPlayerUnit(53, 11, 10, 0);
    // An enemy close to the destination gives a scan on arrival something to find, which makes the
    // empty target list below meaningful.
    AddEnemyUnit(43, 15, 12);
    Units[cruiser].X2 = 14;
    Units[cruiser].Y2 = 10;
    rules::ExecuteUnitMove(cruiser);
    EXPECT_EQ(Units[cruiser].Active, 0);
    EXPECT_EQ(Units[cruiser].X, 0);
    // The second cell has its own record at the ship's id plus 100, and it has to leave the map
    // together with the head.
    EXPECT_EQ(Units[cruiser + 100].X, 0);
    // The port shows its owner's symbol again, and the second cell's place beside it is plain sea.
    EXPECT_EQ(MapGrid[14][10], 3900);
    EXPECT_EQ(MapGrid[13][10], 0);
    EXPECT_EQ(Objectives[1].Arrived, 1);
    EXPECT_EQ(ProductionPoints, 20);
    EXPECT_EQ(AODSTREL[0], 0);  // it did not scan on arrival
    // Leaving at the destination is not a loss, although the unit is inactive afterwards like a
    // sunk one.
    EXPECT_EQ(DestroyedUnitsLog[0].Type, 0);
    EXPECT_EQ(MissionResult, 1);  // no escorted ship left: graded by arrivals
    EXPECT_TRUE(MapAndUnitsAgree());
    // A destination that is not a port of the map never counts.
    Objectives[1].Port = 9;
    EXPECT_FALSE(rules::IsConvoyAtDestination(cruiser));
}

}  // namespace
}  // namespace rules_test
