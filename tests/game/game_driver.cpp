/*
 * Plays a headless battle between a scripted player and the computer's side and collects the
 * failures it finds, a trace and a digest of the final state. PlayBattle resets the shared game
 * state, fixes the clock and the random seed, installs a view and an action observer, runs the
 * caller's set-up and hands over to PlayTurns, which gives orders until the mission ends, the turn
 * limit passes or play gets stuck. The rules call back into the view and the observer in the
 * middle of an order, and both report to one Recorder, so the invariants are checked during orders
 * as well as after them. The game state is global, so battles must run one after another.
 */
#include "game_driver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <sstream>

#include "rules/battle_view.h"
#include "rules/commands.h"
#include "rules/fire.h"
#include "rules/game_road.h"
#include "rules/globals_reset.h"
#include "rules/map_orders.h"
#include "rules/opponent_observer.h"
#include "rules/opponent_sectors.h"
#include "rules/overlays.h"
#include "rules/rules_common.h"
#include "rules/technology_purchases.h"
#include "rules/turn_cycle.h"
#include "rules/zones.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/random.h"
#include "state/resets.h"
#include "state/saved_games.h"
#include "state/tech_levels.h"
#include "state/unit_types.h"
#include "support/player_goals.h"
#include "support/xor_figures.h"

namespace game_test {

namespace {

// Step of one cell forward for headings 0 to 7, with x growing east and y growing south. The
// second cell of a ship is its head minus this step: heading 4 at 31,12 puts it at 32,12.
constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};

std::string Cell(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// Finds the computer ships that make no way: after each of its actions a ship stands on a cell; a ship
// whose cells alternate between two cells, far from its waypoint, for kShuttleActions actions in a row
// is going back and forth.
class ShuttleWatch {
  public:
    // Called after each computer action. An id below EnemyUnitBase wraps to a huge slot number, so
    // the one size test turns away ids on both sides of the range.
    void Saw(std::uint16_t id) {
        const UnitRecord& u = Units[id];
        const auto slot = static_cast<std::size_t>(id - EnemyUnitBase);
        if (slot >= ships_.size() || u.X == 0) return;
        Ship& ship = ships_[slot];
        const std::array<int, 2> here{u.X, u.Y};
        // The distance is the larger of the two axis differences, so a diagonal step counts as one
        // cell.
        const bool far =
            std::max(std::abs(u.X - u.X3), std::abs(u.Y - static_cast<int>(u.Y3))) >= kShuttleDistance;
        // A ship near its waypoint drops to 0, and one that is seen far away for the first time,
        // or that stood still, starts again at 1. Far from the waypoint, the cells A, B, A, B give
        // runs of 1, 2, 3, 4, and a following C falls back to 2, because B and C may begin a new
        // pair.
        if (!far || ship.run == 0 || here == ship.last) {
            ship.run = far ? 1 : 0;
        } else if (ship.run >= 2 && here == ship.beforeLast) {
            ++ship.run;
        } else {
            ship.run = 2;  // a new pair: the last cell and this one
        }
        ship.beforeLast = ship.last;
        ship.last = here;
        // The flag outlives the run, so a ship that shuttles again later still adds only one to
        // the count.
        if (ship.run >= kShuttleActions && !ship.counted) {
            ship.counted = true;
            ++count_;
        }
    }
    int Count() const { return count_; }

  private:
    // A run of 0 means there is no usable last cell yet, so the zeroed cells are not compared as a
    // pair.
    struct Ship {
        std::array<int, 2> last{};
        std::array<int, 2> beforeLast{};
        int run = 0;
        bool counted = false;
    };
    std::array<Ship, 100> ships_{};
    int count_ = 0;
};

// The battle being played: where failures and the trace go.
struct Recorder {
    // Both pointers refer to locals of PlayBattle and are valid only while it runs.
    BattleResult* result = nullptr;
    int lastTurn = 0;
    xor_figures::Tracker* figures = nullptr;

    void Trace(std::string line) { result->trace.push_back(std::move(line)); }
    // Adds the drawing tracker's problems to those of the rules state, and stamps each with the
    // turn and the place it was noticed.
    void Check(const std::string& where) {
        std::vector<std::string> problems = CheckInvariants(result->reloaded);
        if (figures) {
            for (std::string& f : figures->Problems())
                problems.push_back(std::move(f));
        }
        for (const std::string& f : problems) {
            // One broken invariant tends to show up again at each later check, so these entries
            // stop once the list holds 50 failures.
            if (result->failures.size() < 50) {
                result->failures.push_back("turn " + std::to_string(GVREME) + ", " + where + ": " + f);
            }
        }
        // Between two checks the turn may stay or advance by one. Taking over the new value
        // afterwards, even a wrong one, means a single jump is reported once and not at each later
        // check.
        if (GVREME < lastTurn || GVREME > lastTurn + 1) {
            result->failures.push_back("turn went from " + std::to_string(lastTurn) + " to " +
                                       std::to_string(GVREME) + " at " + where);
        }
        lastTurn = GVREME;
    }
};

// The view's callbacks have no Recorder of their own and reach it through this pointer. PlayBattle
// sets it before it installs the view and clears it at the end.
Recorder* recorder = nullptr;

// The player's fire: the first visible computer unit or hostile object in range of the waiting unit.
std::uint16_t ChooseShot(std::uint16_t observer) {
    // The target must be active, on the map (X is 0 for a unit that is off it), visible and in the
    // observer's range. Slots are tried in id order, so the same state gives the same target.
    const auto fits = [&](std::uint16_t v) {
        const UnitRecord& t = Units[v];
        return t.Active != 0 && t.X != 0 && t.VID == 1 && rules::IsInRadarRange(observer, v);
    };
    for (std::uint16_t v = FirstEnemyUnitId; v <= rules::LastEnemySlot(); ++v) {
        if (fits(v)) return v;
    }
    for (std::uint16_t v = 60091; v <= 60099; ++v) {
        if (fits(v)) return v;
    }
    return 0;
}

// Stands in for the battle screen. Drawing calls feed the figure tracker, whose problems
// Recorder::Check collects, while messages and events go to the trace.
class DriverView : public rules::NullBattleView {
  public:
    xor_figures::Tracker figures;
    void DrawRangeCircle(std::uint16_t id) override { figures.Circle(id); }
    void DrawMiniMapFrame(int x, int y) override { figures.Frame(x, y); }
    void DrawMiniMap() override { figures.MiniMapRedrawn(); }
    void RedrawTacticalView() override { figures.TacticalViewRedrawn(); }
    void DrawGroupPlan(int x, int y) override { figures.Plan(x, y); }
    void InsertEventLine(int, std::string_view line) override {
        recorder->Trace("event " + std::string(line));
    }
    void ShowMessageScreen(std::uint8_t code) override { recorder->Trace("message " + std::to_string(code)); }
    void ShowMessageBox(std::string_view text) override { recorder->Trace("box " + std::string(text)); }
    void MissionEnded() override {
        ++recorder->result->missionEndedCalls;
        recorder->Trace("mission ended " + std::to_string(MissionResult));
    }
    // The rules call this while an order is still running, so the check here sees the state in
    // mid-order. The shot is traced before it is tried, and playerShots grows only when FireOrder
    // accepts it.
    rules::ShotWait AwaitPlayerShot(std::uint16_t observer) override {
        const std::uint16_t target = ChooseShot(observer);
        if (target == 0) return rules::ShotWait::Declined;
        recorder->Trace("shot " + std::to_string(observer) + " at " + std::to_string(target));
        if (rules::FireOrder(target)) ++recorder->result->playerShots;
        recorder->Check("shot of " + std::to_string(observer));
        return rules::ShotWait::Fired;
    }
};

// One order for the selected unit: the reach-marked cell nearest its goal, or STAND.
bool GiveOrder(std::uint16_t id) {
    const UnitRecord& u = Units[id];
    int gx = 0;
    int gy = 0;
    test_player::GoalOf(u, gx, gy);
    int bx = 0;
    int by = 0;
    test_player::NearestReachableCell(
        u, gx, gy, [](int, int) { return true; }, bx, by);
    // Map cells count from 1, so a bx still at 0 means no reachable cell was found. A refused move
    // falls through to STAND, and the result is false only when STAND is refused too, which
    // PlayTurns takes as a failure.
    if (bx != 0) {
        recorder->Trace("order " + std::to_string(id) + " to " + Cell(bx, by));
        if (rules::OrderMove(bx, by)) return true;
    }
    recorder->Trace("order " + std::to_string(id) + " stand");
    return rules::OrderStand();
}

// At the start of a turn the scripted player buys the cheapest mark on sale that the rules let it
// buy for a class it has afloat, as the technology screen's BUY does.
void BuyTechnology(Recorder& rec, BattleResult& result) {
    rules::FillTechnologyTable();
    const rules::TechnologyRecord* cheapest = nullptr;
    for (int i = 1; i <= rules::TechnologyRowsOffered; ++i) {
        const rules::TechnologyRecord& offer = rules::TechnologyTable[i];
        if (rules::CheckTechnologyPurchase(offer) != rules::TechRefusal::None) continue;
        // A group without a type range leaves this empty. The loop condition then fails at once
        // and the offer counts as not afloat.
        const auto types = TypeGroupRange(offer.Group, 0);
        bool afloat = false;
        for (std::uint16_t id = FirstPlayerUnitId; types && id <= rules::LastPlayerSlot() && !afloat; ++id) {
            const UnitRecord& u = Units[id];
            afloat = u.Active == 1 && u.TIP >= types->first && u.TIP <= types->second;
        }
        // The strict comparison keeps the earlier row when two prices are equal, so the choice is
        // repeatable. At most one mark is bought per call.
        if (afloat && (cheapest == nullptr || offer.Price < cheapest->Price)) cheapest = &offer;
    }
    if (cheapest == nullptr) return;
    rec.Trace("technology " + std::to_string(cheapest->Group) + "/" + std::to_string(cheapest->Kind) + "/" +
              std::to_string(cheapest->Mark));
    if (rules::BuyTechnology(*cheapest) == rules::TechRefusal::None) ++result.technologiesBought;
    rec.Check("technology");
}

// Sums up the state in one string, so that two runs can be compared. A slot is left out only when
// it is both inactive and off the map, so a lost unit still standing on the map shows up. The int
// casts keep byte-sized fields from printing as characters.
std::string Digest() {
    std::ostringstream out;
    for (std::uint16_t id = FirstUnitId; id <= LastUnitId; ++id) {
        const UnitRecord& u = Units[id];
        if (u.Active == 0 && u.X == 0) continue;
        out << id << ":" << int(u.X) << "," << int(u.Y) << "," << int(u.Heading) << "," << int(u.oklop) << ","
            << int(u.STANJE) << "," << int(u.SEKTOR) << "," << int(u.SINA) << "," << int(u.PatrolLegs) << ";";
    }
    for (int g = 1; g <= 20; ++g) {
        const EnemyGroupRecord& group = EnemyGroups[g];
        out << "g" << g << ":" << int(group.Zone) << "," << int(group.Sector) << "," << int(group.ShipCount)
            << ";";
    }
    out << "pp" << ProductionPoints << ",score" << MissionScore;
    return out.str();
}

void ResetEverything() {
    rules::ResetAllGlobals();
    InitUnitTypes();
    InitRadarMasks();
    ResetGameState();
    ResetMissionState();
}

// What LOAD GAME and the battle screen's start-of-battle work do with a saved game: read it (the
// computer's groups formed again), then start its battle: the zones' sectors and the next player phase.
void SaveAndLoad(Recorder& rec, BattleResult& result, const BattleOptions& options) {
    const std::filesystem::path file = SaveGame(std::filesystem::path(options.saveFolder) / "round_trip");
    rules::LoadSavedGame(file);
    rules::LeaveBriefing();  // the loaded game's briefing, left with OK
    // This must be set before the next check: it makes CheckInvariants accept group counts above
    // the ships afloat, for the rest of the battle. It also keeps PlayTurns from loading a second
    // time.
    result.reloaded = true;
    rec.Trace("saved and loaded at turn " + std::to_string(GVREME));
    // The turn check starts afresh from the loaded turn.
    rec.lastTurn = GVREME;
    // The battle screen's activation after LOAD GAME: its paint shows the tactical view and the minimap.
    rec.figures->TacticalViewRedrawn();
    rec.figures->MiniMapRedrawn();
    rules::StartBattle();
    rec.Check("load");
}

void PlayTurns(Recorder& rec, BattleResult& result, const BattleOptions& options) {
    // With no turns to play, only the zones are set up and the resulting state is checked once.
    if (options.turnLimit <= 0) {
        rules::SetupZoneSectors();
        OrderMode = 1;
        rec.Check("set-up");
        return;
    }
    // What the battle screen's first activation does; its first paint shows the minimap and its frame.
    rec.figures->SetFrameShown(true);
    rec.figures->MiniMapRedrawn();
    rules::StartBattle();
    rec.Check("first turn");

    int turnOfCount = GVREME;
    int ordersThisTurn = 0;
    // Nothing in this loop advances the turn itself. GVREME moves inside the rules calls, so it
    // has to be read again on each pass.
    while (!rules::Session().missionEnded && GameOver == 0 && GVREME <= options.turnLimit) {
        // The turn that StartBattle leaves behind is already in turnOfCount, so the save and the
        // purchase first become possible on the turn after it.
        if (GVREME != turnOfCount) {
            turnOfCount = GVREME;
            ordersThisTurn = 0;
            rec.Trace("turn " + std::to_string(GVREME));
            if (GVREME == options.saveAndLoadAtTurn && !result.reloaded) SaveAndLoad(rec, result, options);
            if (options.buyTechnology) BuyTechnology(rec, result);
        }
        // Counts passes, including those that only select the next unit, so a turn that cannot
        // finish ends as a failure instead of a hang. With a limit of 200, the 201st pass is
        // reported.
        if (++ordersThisTurn > options.ordersPerTurn) {
            result.failures.push_back("turn " + std::to_string(GVREME) + " never ends: " +
                                      std::to_string(options.ordersPerTurn) + " orders given");
            return;
        }
        const std::uint16_t id = GMARKobj;
        // The selection can be empty or name a unit that cannot take an order now. Asking for the
        // next unit then moves play on.
        if (id != 0 && rules::IsPlayerMainUnit(id) && rules::IsSelectionCandidate(id)) {
            if (!GiveOrder(id)) {
                result.failures.push_back("turn " + std::to_string(GVREME) + ": unit " + std::to_string(id) +
                                          " refused every order");
                return;
            }
            rec.Check("order of " + std::to_string(id));
        } else {
            rec.Trace("next unit");
            rules::SelectNextUnit();
            rec.Check("next unit");
        }
    }
}

}  // namespace

// Returns one text for each broken rule and changes nothing in the game, so it can run at any
// point of an order. After a load, afterLoad relaxes the group count rule.
std::vector<std::string> CheckInvariants(bool afterLoad) {
    std::vector<std::string> problems;
    const auto fail = [&](std::string text) { problems.push_back(std::move(text)); };

    // The map and the unit table agree.
    int unitsOnMap = 0;
    const auto checkUnit = [&](std::uint16_t id) {
        const UnitRecord& u = Units[id];
        if (u.Active == 0 || u.X == 0) return;
        ++unitsOnMap;
        // Leaves before MapGrid is indexed with a position outside it. The unit has been counted
        // by then, so the totals below will differ as well.
        if (!rules::OnMap(u.X, u.Y)) return fail("unit " + std::to_string(id) + " off the map grid");
        if (MapGrid[u.X][u.Y] != id) {
            fail("unit " + std::to_string(id) + " at " + Cell(u.X, u.Y) + " but the cell holds " +
                 std::to_string(MapGrid[u.X][u.Y]));
        }
        if (u.POZADINA >= PlayerUnitBase) fail("unit " + std::to_string(id) + " stands on a unit");
        if (rules::IsTwoCellType(u.TIP)) {
            // A two-cell ship fills two map cells, and its second cell is counted here through its
            // head.
            ++unitsOnMap;
            const auto tail = static_cast<std::uint16_t>(id + TailIdOffset);
            const UnitRecord& s = Units[tail];
            // OnMap has to come before the MapGrid look-up, which relies on the cell being on the
            // grid.
            if (s.X != u.X - kDx[u.Heading] || s.Y != u.Y - kDy[u.Heading] || !rules::OnMap(s.X, s.Y) ||
                MapGrid[s.X][s.Y] != tail) {
                fail("second cell of " + std::to_string(id) + " is not behind its head");
            }
        }
    };
    // The range runs up to 60099 to take in the objects from 60091 that ChooseShot may fire at.
    for (std::uint16_t id = FirstPlayerUnitId; id <= 60099; ++id)
        checkUnit(id);
    for (std::uint16_t id = FirstEnemyUnitId; id <= LastEnemyUnitId; ++id)
        checkUnit(id);
    int unitCells = 0;
    // The reverse look, from the cells to the units. MapSizeMax bounds the walk even if the map's
    // width or height has been corrupted.
    for (int x = 1; x <= MapWidth && x <= MapSizeMax; ++x) {
        for (int y = 1; y <= MapHeight && y <= MapSizeMax; ++y) {
            const std::uint16_t v = MapGrid[x][y];
            if (v < PlayerUnitBase) continue;
            ++unitCells;
            // The id is tested against LastUnitId first, so that Units is not indexed beyond its
            // last record.
            if (v > LastUnitId || Units[v].X != x || Units[v].Y != y) {
                fail("cell " + Cell(x, y) + " names unit " + std::to_string(v) + " which is not there");
            }
        }
    }
    // Catches what both walks let pass: an inactive unit whose position still matches its cell is
    // skipped by the first and accepted by the second, but leaves one more cell than units.
    if (unitCells != unitsOnMap) {
        fail(std::to_string(unitCells) + " unit cells on the map for " + std::to_string(unitsOnMap) +
             " units");
    }

    // The counted lists within their capacity; the seen-units list's count true.
    if (PortList[0].X > 25) fail("port list over capacity");
    if (DestroyedUnitsLog[0].Type > 101) fail("loss log over capacity");
    if (LastKnownMarkers[0].X > 29) fail("last-known markers over capacity");
    if (GroupSelection[0] > 49) fail("group selection over capacity");
    if (AODSTREL[0] > 20) fail("contact list over capacity");
    int seen = 0;
    // All 30 slots are read, so the entries may have gaps between them.
    for (int k = 1; k <= 30; ++k)
        seen += AGONIC[k] != 0 ? 1 : 0;
    if (AGONIC[0] != seen) {
        fail("seen-units count " + std::to_string(AGONIC[0]) + " for " + std::to_string(seen) + " entries");
    }

    // Every group's ships alive or removed, its count the ships afloat, its sector its own.
    for (int g = 1; g <= 20; ++g) {
        const EnemyGroupRecord& group = EnemyGroups[g];
        int afloat = 0;
        for (int j = 1; j <= 4; ++j) {
            const std::uint16_t id = group.Ships[j];
            if (id == 0) continue;
            if (id < FirstEnemyUnitId || id > LastEnemyUnitId) {
                fail("group " + std::to_string(g) + " holds id " + std::to_string(id));
                continue;
            }
            const UnitRecord& u = Units[id];
            if (u.Active != 0) {
                ++afloat;
            } else if (u.X != 0) {
                fail("lost ship " + std::to_string(id) + " of group " + std::to_string(g) +
                     " still on the map");
            }
        }
        // A group that counts 3 ships with 2 afloat passes after a load and fails before one. With
        // 3 afloat and a count of 2 it fails either way.
        const bool countTrue = afterLoad ? afloat <= group.ShipCount : afloat == group.ShipCount;
        if (!countTrue) {
            fail("group " + std::to_string(g) + " counts " + std::to_string(group.ShipCount) + " ships for " +
                 std::to_string(afloat) + " afloat");
        }
    }
    // The number of sectors that name each group.
    RangedArray<int, 0, 30> held;
    for (int z = 1; z <= 26; ++z) {
        // Goes through all 30 slots, not just SectorCount of them, so a group left in a slot
        // beyond the zone's last sector is found.
        for (int s = 1; s <= 30; ++s) {
            const int g = Zones[z].Sectors[s].Group;
            if (g == 0) continue;
            const std::string where = "sector " + std::to_string(z) + "/" + std::to_string(s);
            // The continue keeps a bad group number from indexing held and EnemyGroups below.
            if (g > 20 || s > Zones[z].SectorCount) {
                fail(where + " names group " + std::to_string(g));
                continue;
            }
            ++held[g];
            const EnemyGroupRecord& group = EnemyGroups[g];
            if (!rules::GroupHasShipAfloat(group))
                fail(where + " held by group " + std::to_string(g) + " with no ship afloat");
            // The link must hold both ways: the sector names the group, and the group names this
            // same zone and sector.
            if (rules::ZoneOfGroup(g) != z || group.Sector != s) {
                fail(where + " held by group " + std::to_string(g) + " which works in " +
                     std::to_string(group.Zone) + "/" + std::to_string(group.Sector));
            }
        }
    }
    for (int g = 1; g <= 20; ++g) {
        if (held[g] > 1)
            fail("group " + std::to_string(g) + " holds " + std::to_string(held[g]) + " sectors");
    }

    // The computer's units in the states the game knows.
    for (std::uint16_t id = FirstEnemyUnitId; id <= rules::LastEnemySlot(); ++id) {
        const int s = Units[id].STANJE;
        if (s != 0 && s != 1 && s != 2 && s != 10 && s != 11 && s != 12 && s != 20) {
            fail("unit " + std::to_string(id) + " in state " + std::to_string(s));
        }
    }
    return problems;
}

std::uint32_t ClockStartForSeed(std::uint32_t seed) {
    // Seeds a few apart start the clock hours apart, far more than a battle reads it.
    return 1000u + seed * 7'919'993u;
}

// Plays one battle from a clean reset and fills in the result even when the set-up or the play
// fails. Errors derived from std::exception become entries in failures and do not reach the
// caller.
BattleResult PlayBattle(const std::function<void()>& setUp, const BattleOptions& options) {
    BattleResult result;
    Recorder rec;
    rec.result = &result;
    recorder = &rec;
    DriverView view;
    rec.figures = &view.figures;
    ResetEverything();  // first: it puts the system clock back
    // The game reseeds its generator from the clock before most draws, so the seed starts the clock
    // too: without that every seed would replay the one game.
    ScopedFakeClock clock(ClockStartForSeed(options.seed), 1);
    SetRandomSeed(options.seed);
    rules::InstallView(&view);
    ShuttleWatch shuttles;
    // Runs from inside the rules, in the middle of a player order or a turn change. It captures
    // locals by reference, so it must be removed before this function returns.
    rules::SetEnemyActionObserver([&](std::uint16_t id) {
        ++result.enemyActions;
        shuttles.Saw(id);
        const UnitRecord& u = Units[id];
        rec.Trace("enemy " + std::to_string(id) + " at " + Cell(u.X, u.Y) + " state " +
                  std::to_string(u.STANJE));
        rec.Check("action of " + std::to_string(id));
    });

    try {
        setUp();
    } catch (const std::exception& e) {
        result.failures.push_back(std::string("the set-up failed: ") + e.what());
    }
    // Read before play starts, so it is the strength the computer began with.
    result.enemyUnits = EnemyUnitCount;
    // A failed set-up skips the turns, but the figures and the digest below are still taken from
    // whatever state it left.
    if (result.failures.empty()) {
        try {
            PlayTurns(rec, result, options);
        } catch (const std::exception& e) {
            // A range error or any other error ends the running order, as the shell would report it.
            result.failures.push_back("turn " + std::to_string(GVREME) + ": " + e.what());
        }
    }

    result.turns = GVREME;
    result.gameOver = GameOver != 0;
    result.missionResult = MissionResult;
    // The second bound keeps the walk inside the log even when its count is over capacity. Side 1
    // is the player, and other values count as the computer's losses.
    for (int i = 1; i <= DestroyedUnitsLog[0].Type && i <= 101; ++i) {
        (DestroyedUnitsLog[i].Side == 1 ? result.playerLosses : result.enemyLosses) += 1;
    }
    // A battle stopped by the turn limit is not game over and needs no call. A finished one must
    // have announced its end exactly once.
    if (result.gameOver && result.missionEndedCalls != 1) {
        result.failures.push_back("the mission ended " + std::to_string(result.missionEndedCalls) + " times");
    }
    result.finalState = Digest();
    result.shuttlingShips = shuttles.Count();

    // The view, the recorder and the observer's captures die with this call, so the global hooks
    // must let go of them first.
    rules::SetEnemyActionObserver({});
    rules::InstallView(nullptr);
    recorder = nullptr;
    return result;
}

}  // namespace game_test
