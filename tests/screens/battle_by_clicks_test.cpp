// A whole shipped death match played on the battle screen by injected clicks alone: the player selects
// by the rules' choice, moves each unit towards the enemy with a right click on a reach-marked cell,
// fires when fire mode asks, stands when nothing is in reach, until the mission ends. After every click
// the map grid and the unit table agree.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_screen_fixture.h"
#include "probe_images.h"
#include "rules/commands.h"
#include "rules/fire.h"
#include "rules/turn_cycle.h"
#include "support/player_goals.h"
#include "support/shipped_scenarios.h"

namespace battle_screen_test {
namespace {

// ScrollX and ScrollY hold the column and row just before the view, so with ScrollX 5 the columns
// 6 to 23 are visible. Cells outside this window have to be scrolled to before they can be
// clicked.
bool InView(int x, int y) {
    return x > ScrollX && x <= ScrollX + 18 && y > ScrollY && y <= ScrollY + 18;
}

// The map grid and the unit table agree: every unit in play on its cell, every unit cell its unit's.
std::string Disagreement() {
    // Both directions are needed: this pass finds cells naming a wrong unit, the second finds
    // units whose cell names something else, such as two units claiming one cell.
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            const uint16_t v = MapGrid[x][y];
            if (v < FirstUnitId) continue;
            // The range test comes first so that an id above LastUnitId never indexes Units.
            if (v > LastUnitId || Units[v].X != x || Units[v].Y != y)
                return "cell " + std::to_string(x) + "," + std::to_string(y) + " names " + std::to_string(v);
        }
    }
    for (uint16_t id = FirstUnitId; id <= LastUnitId; ++id) {
        const UnitRecord& u = Units[id];
        // Map cells count from 1, so X == 0 marks a unit that has no cell to check.
        if (u.Active == 0 || u.X == 0) continue;
        if (!rules::OnMap(u.X, u.Y) || MapGrid[u.X][u.Y] != id)
            return "unit " + std::to_string(id) + " off its cell";
    }
    return "";
}

// Plays by reposting Act to the message queue until done is set. It borrows its three pointers,
// and the posted closures capture this, so the player must outlive the pumping of the queue.
class ClickingPlayer {
  public:
    ClickingPlayer(BattleScreenTest* test, platform::HeadlessBackend* queue, screens::BattleScreen* form)
        : test_(test), queue_(queue), form_(form) {}

    // Counts looks that reached a decision, including scrolling clicks and the look on which Fire
    // gives up.
    int clicks = 0;
    int shots = 0;
    std::vector<std::string> failures;
    bool done = false;

    // One look at the screen and one click, then the next look is posted behind the click.
    void Act() {
        if (done) return;
        if (const std::string d = Disagreement(); !d.empty() && failures.size() < 20)
            failures.push_back("turn " + std::to_string(GVREME) + ": " + d);
        if (GameOver != 0 || !form_->Visible) {
            done = true;
            return;
        }
        // Fire mode is tested before the selection, since GMARKobj may still name a unit while a
        // shot is awaited.
        if (rules::IsFireModeActive()) {
            Fire();
        } else if (GMARKobj != 0 && rules::IsPlayerMainUnit(GMARKobj) &&
                   rules::IsSelectionCandidate(GMARKobj)) {
            Order(GMARKobj);
        } else {
            ClickEmptySea();
        }
        ++clicks;
        // Posting instead of calling lets the queued click be handled first; a direct call would
        // see unchanged state and recurse.
        queue_->Post([this] { Act(); });
    }

  private:
    void Click(int column, int row, platform::MouseButton b) {
        const platform::Point p = test_->CellCentre(column, row);
        queue_->Click(p.X, p.Y, b);
    }
    void CentreOn(int column, int row) {
        // Each map cell covers s by s pixels, and the click aims at its middle: column 10 at scale
        // 3 gives Left + 27 + 1. A scale of 0 is treated as 1.
        const int s = std::max<int>(1, MiniMapScale);
        queue_->Click(form_->SMPBox.Left + (column - 1) * s + s / 2,
                      form_->SMPBox.Top + (row - 1) * s + s / 2);
    }
    // The first cell the fire click can hit: a visible computer ship, its second cell or a hostile
    // object in range of the waiting unit.
    void Fire() {
        const uint16_t observer =
            rules::Session().fireObserver != 0 ? rules::Session().fireObserver : GMARKobj;
        // For ids above EnemyUnitBase, activity and visibility are read from the head unit, while
        // position and range belong to the cell of v itself. That lets a ship be hit through its
        // second cell when only that one is in range.
        const auto target = [&](uint16_t v) {
            const UnitRecord& t = Units[v];
            const UnitRecord& ship = Units[v > EnemyUnitBase ? rules::HeadId(v) : v];
            return ship.Active != 0 && t.X != 0 && ship.VID == 1 && rules::IsInRadarRange(observer, v);
        };
        // Ids 60091 to 60099 are tried first, then those above EnemyUnitBase; the lowest id that
        // qualifies wins.
        for (uint16_t v = 60091; v <= LastUnitId; ++v) {
            if (v > 60099 && v <= EnemyUnitBase) continue;
            if (!target(v)) continue;
            const UnitRecord& t = Units[v];
            // After scrolling, fire mode is still waiting, so the next look searches again and can
            // shoot. Only the shooting click counts in shots.
            if (!InView(t.X, t.Y)) {
                CentreOn(t.X, t.Y);  // scrolling is allowed while fire mode waits
                return;
            }
            ++shots;
            Click(t.X, t.Y, platform::MouseButton::Right);
            return;
        }
        std::string what = "fire mode with nothing to fire at: observer " + std::to_string(observer) +
                           " at " + std::to_string(Units[observer].X) + "," +
                           std::to_string(Units[observer].Y);
        // AODSTREL[0] holds the number of contacts, and the contacts follow from index 1.
        for (int i = 1; i <= AODSTREL[0]; ++i) {
            const uint16_t c = AODSTREL[i];
            what += "; contact " + std::to_string(c) + " type " + std::to_string(Units[c].TIP) + " at " +
                    std::to_string(Units[c].X) + "," + std::to_string(Units[c].Y) + " seen " +
                    std::to_string(Units[c].VID) + " in range " +
                    std::to_string(rules::IsInRadarRange(observer, c));
        }
        failures.push_back(what);
        // Stopping here keeps the player from repeating the same fruitless search until the round
        // limit.
        done = true;
    }
    void Order(uint16_t id) {
        const UnitRecord& u = Units[id];
        if (!InView(u.X, u.Y)) {
            CentreOn(u.X, u.Y);
            return;
        }
        int gx = 0, gy = 0;
        test_player::GoalOf(u, gx, gy);
        int bx = 0, by = 0;
        // InView limits the search to cells that can be clicked without scrolling. bx stays 0 when
        // none is found, which is unambiguous because columns start at 1.
        test_player::NearestReachableCell(u, gx, gy, InView, bx, by);
        if (bx != 0) {
            Click(bx, by, platform::MouseButton::Right);
        } else {
            queue_->Click(758 + 20, 466 + 12);  // STAND
        }
    }
    void ClickEmptySea() {
        for (int x = ScrollX + 1; x <= ScrollX + 18; ++x)
            for (int y = ScrollY + 1; y <= ScrollY + 18; ++y)
                if (rules::OnMap(x, y) && MapGrid[x][y] < PlayerUnitBase) {
                    Click(x, y, platform::MouseButton::Left);
                    return;
                }
        // With no suitable cell in view, the click goes to the same point as STAND in Order.
        queue_->Click(758 + 20, 466 + 12);
    }

    BattleScreenTest* test_;
    platform::HeadlessBackend* queue_;
    screens::BattleScreen* form_;
};

class BattleByClicks : public BattleScreenTest {};

TEST_F(BattleByClicks, AShippedDeathMatchIsPlayedToItsEndByClicksAlone) {
    std::string error;
    const std::vector<game_test::ShippedScenario> battles = game_test::ShippedBattles(error);
    if (battles.empty()) GTEST_SKIP() << "no shipped scenarios: " << error;
    const game_test::ShippedScenario* chosen = nullptr;
    // Only the first match is kept. The pointer refers into battles, which therefore has to stay
    // alive and unchanged.
    for (const auto& b : battles)
        if (b.record.Kind == 1 && chosen == nullptr) chosen = &b;
    ASSERT_NE(chosen, nullptr) << "no death match shipped";
    probe::InstallProbeImages();
    // A fixed seed, set before the scenario is set up, keeps the random draws repeatable from run
    // to run.
    SetRandomSeed(5);
    game_test::SetUpShippedScenario(*chosen);
    screens::BattleScreen& f = ShowBattle();
    ASSERT_EQ(GVREME, 1);
    ClickingPlayer player(this, queue, &f);
    queue->Post([&] { player.Act(); });
    const int turnLimit = 80;
    try {
        // The loop ends when the player is done, when the turn passes 80, or after 200000 rounds,
        // so a battle that makes no progress still terminates.
        for (int round = 0; round < 200000 && !player.done && GVREME <= turnLimit; ++round)
            platform::App().ProcessMessages();
    } catch (const platform::HeadlessStall&) {
        std::string boxes;
        for (const std::string& b : platform::App().DialogLog)
            boxes += " [" + b + "]";
        // FAIL leaves the test at once, so the message carries the whole state needed to see what
        // the screen was waiting for.
        FAIL() << "the battle waited for input at turn " << GVREME << ", order mode " << int(OrderMode)
               << ", player done " << player.done << ", boxes" << boxes << ", last screen "
               << (shown.empty() ? "" : shown.back()) << ", game over " << int(GameOver) << ", shown "
               << f.Visible << ", active " << f.Active() << ", failures "
               << (player.failures.empty() ? "" : player.failures.front());
    }
    Settle();
    // The streamed part is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(player.failures.empty()) << player.failures.front();
    EXPECT_GT(player.clicks, GVREME);
    EXPECT_GT(player.shots, 0) << "fire mode was reached and answered";
    // Act stops on any nonzero GameOver, but only the value 1 passes here; reaching the turn limit
    // with GameOver at 0 fails.
    EXPECT_EQ(GameOver, 1) << "the mission ended within " << turnLimit << " turns; at turn " << GVREME;
    EXPECT_NE(std::find(shown.begin(), shown.end(), "end of mission"), shown.end());
    EXPECT_FALSE(f.Visible);
    std::cout << "death match " << chosen->number << ": " << GVREME << " turns, " << player.clicks
              << " clicks, " << player.shots << " shots, result " << int(MissionResult) << "\n";
}

}  // namespace
}  // namespace battle_screen_test
