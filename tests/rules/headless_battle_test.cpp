// A whole battle without a window: two small forces play ten turns through the turn cycle and the
// player's orders, with the recording view, a fixed seed and the fake clock. After every order the map
// grid and the unit table agree.
#include <random>

#include "rules/commands.h"
#include "rules/move_range.h"
#include "rules/radar.h"
#include "rules/turn_cycle.h"
#include "rules_fixture.h"
#include "state/random.h"

namespace rules_test {
namespace {

struct BattleOutcome {
    std::vector<std::string> calls;
    std::vector<std::string> events;
    int turns = 0;
    int orders = 0;
    int shots = 0;
    uint8_t result = 0;
};

class HeadlessBattle : public RulesTest {
  protected:
    void BuildBattle() {
        SetMapSize(30, 30);
        AddLand(2, 2, 4, 7);      // the player's coast
        AddLand(13, 12, 15, 16);  // an island in the middle
        AddLand(26, 23, 28, 28);  // the computer's coast
        AddPort(5, 5, 1, 1);
        AddPort(25, 25, 2, 1);
        Objectives[1].Kind = 2;  // hold the own major ports for ten turns
        Objectives[1].Turns = 10;
        Objectives[1].MajorVictory = 1;
        Objectives[1].Victory = 1;
        Objectives[1].MinorVictory = 1;

        AddPlayerUnit(43, 6, 8);      // destroyer
        AddPlayerUnit(46, 8, 6);      // heavy destroyer
        AddPlayerUnit(53, 8, 10, 0);  // cruiser, second cell at (7,10)
        AddPlayerUnit(63, 10, 8);     // battleship
        AddPlayerUnit(13, 9, 12);     // submarine
        AddPlayerUnit(93, 6, 6);      // auxiliary
        AddPlayerUnit(80, 3, 4);      // fighter on its base
        AddPlayerUnit(103, 4, 5);     // port artillery by the port

        AddEnemyUnit(43, 20, 20);
        AddEnemyUnit(40, 22, 17);
        AddEnemyUnit(53, 18, 24, 4);
        AddEnemyUnit(13, 24, 14);
        AddEnemyUnit(3, 21, 26);
        AddEnemyUnit(103, 26, 24, 4);
        for (uint16_t id = FirstEnemyUnitId; id <= EnemyUnitBase + EnemyUnitCount; ++id) {
            Units[id].STANJE = 0;
        }
        for (uint16_t id = FirstPlayerUnitId; id <= PlayerUnitBase + GNOBROD; ++id)
            Units[id].oklop -= 1;
    }

    // Every reach mark on the map belongs to the selected unit's shown range.
    ::testing::AssertionResult MarksBelongToTheSelectedUnit() const {
        const UnitRecord& u = Units[GMARKobj == 0 ? FirstPlayerUnitId : GMARKobj];
        const int s = rules::ReachOf(GMARKobj == 0 ? FirstPlayerUnitId : GMARKobj);
        for (int x = 1; x <= MapWidth; ++x) {
            for (int y = 1; y <= MapHeight; ++y) {
                if (DecodeMapCell(x, y).ReachMark == 0) continue;
                if (GMARKobj == 0 || std::abs(x - u.X) > s || std::abs(y - u.Y) > s) {
                    return ::testing::AssertionFailure() << "stale reach mark at " << x << "," << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    static std::pair<int, int> NearestEnemy(int x, int y) {
        std::pair<int, int> best{x, y};
        int bestDistance = 1 << 30;
        for (uint16_t id = FirstEnemyUnitId; id <= EnemyUnitBase + EnemyUnitCount; ++id) {
            const UnitRecord& e = Units[id];
            if (e.Active == 0 || e.X == 0) continue;
            const int d = (e.X - x) * (e.X - x) + (e.Y - y) * (e.Y - y);
            if (d < bestDistance) {
                bestDistance = d;
                best = {e.X, e.Y};
            }
        }
        return best;
    }

    BattleOutcome Play(uint32_t seed) {
        Restart();
        SetRandomSeed(seed);
        BuildBattle();
        EXPECT_TRUE(MapAndUnitsAgree());

        BattleOutcome out;
        std::minstd_rand script(seed);
        view_.onAwaitShot = [&](uint16_t observer) {
            EXPECT_TRUE(MapAndUnitsAgree());
            for (int i = 1; i <= AODSTREL[0]; ++i) {
                if (rules::FireOrder(AODSTREL[i])) {
                    ++out.shots;
                    EXPECT_TRUE(MapAndUnitsAgree());
                    return rules::ShotWait::Fired;
                }
            }
            (void)observer;
            return rules::ShotWait::Declined;
        };

        const bool failedBefore = HasFailure();
        rules::StartPlayerTurn();
        EXPECT_EQ(GVREME, 1);
        int lastTurn = GVREME;
        while (view_.missionEnded == 0 && out.orders < 400) {
            const uint16_t id = GMARKobj;
            ++out.orders;
            if (id != 0 && rules::IsSelectionCandidate(id)) {
                // Gather the cells the selected unit's shown range marks.
                std::vector<std::pair<int, int>> marked;
                for (int x = 1; x <= MapWidth; ++x) {
                    for (int y = 1; y <= MapHeight; ++y) {
                        if (DecodeMapCell(x, y).ReachMark != 0) marked.emplace_back(x, y);
                    }
                }
                const int pick = static_cast<int>(script() % 10);
                if (view_.repairEnabled && pick < 3) {
                    EXPECT_TRUE(rules::OrderRepair());
                } else if (marked.empty() || pick < 1) {
                    EXPECT_TRUE(rules::OrderStand());
                } else {
                    // Mostly towards the nearest computer unit, sometimes anywhere in reach.
                    auto [x, y] = marked[script() % marked.size()];
                    if (pick >= 4) {
                        const auto [ex, ey] = NearestEnemy(Units[id].X, Units[id].Y);
                        int best = 1 << 30;
                        for (const auto& [mx, my] : marked) {
                            const int d = (mx - ex) * (mx - ex) + (my - ey) * (my - ey);
                            if (d < best) {
                                best = d;
                                x = mx;
                                y = my;
                            }
                        }
                    }
                    EXPECT_TRUE(rules::OrderMove(x, y)) << x << "," << y;
                }
            } else {
                rules::SelectNextUnit();  // the click on empty sea
            }
            EXPECT_TRUE(MapAndUnitsAgree()) << "after order " << out.orders << " in turn " << GVREME;
            EXPECT_TRUE(MarksBelongToTheSelectedUnit()) << "after order " << out.orders;
            EXPECT_LE(AODSTREL[0], 20);
            EXPECT_LE(LastKnownMarkers[0].X, 29);
            if (GVREME != lastTurn) {
                EXPECT_EQ(GVREME, lastTurn + 1);
                lastTurn = GVREME;
            }
            if (HasFailure() && !failedBefore) break;
        }
        out.turns = GVREME;
        out.result = MissionResult;
        out.calls = view_.calls;
        out.events = view_.events;
        return out;
    }
};

TEST_F(HeadlessBattle, TenTurnsEndGradedAndReplayTheSame) {
    const BattleOutcome first = Play(20261221);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(view_.missionEnded, 1);
    EXPECT_EQ(first.turns, 10);
    EXPECT_EQ(first.result, 3);  // the own major port held
    EXPECT_GT(first.shots, 0);
    EXPECT_GE(first.orders, 10 * 7);  // every unit on the map ordered in every turn
    EXPECT_GT(MissionScore, 0);

    EXPECT_GT(DestroyedUnitsLog[0].Type, 0);  // the player sank some of the computer's ships
    const BattleOutcome again = Play(20261221);
    for (std::size_t i = 0; i < std::min(again.calls.size(), first.calls.size()); ++i) {
        if (again.calls[i] != first.calls[i]) {
            ADD_FAILURE() << "first difference at " << i << ": " << first.calls[i] << " / " << again.calls[i];
            break;
        }
    }
    EXPECT_EQ(again.calls.size(), first.calls.size());
    EXPECT_EQ(again.events, first.events);
    EXPECT_EQ(again.shots, first.shots);
}

}  // namespace
}  // namespace rules_test
