/*
 * Builds a small battle directly in the game's global state and checks that state afterwards.
 * Restart resets the globals, sets up the clock, hooks, tables and an empty sea, and installs the
 * recording view; the constructor runs it, and a test may run it again. Tests then lay terrain and
 * add units, which all pass through Place to fill the unit record and the map grid together.
 * MapAndUnitsAgree later compares these two from both sides.
 */
#include "rules_fixture.h"

#include <algorithm>

#include "rules/globals_reset.h"
#include "rules/overlays.h"
#include "rules/rules_hooks.h"
#include "state/hooks.h"
#include "state/random.h"
#include "support/battle_setup.h"

namespace rules_test {

// Static because the pause observer is a static member function with no fixture object to write
// to; Restart empties it, so pauses don't carry over between tests.
std::vector<int> RulesTest::pauses_;

bool RecordingView::Has(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A call counts only if the prefix stands at its very start. "unit" also counts "unitAt ..."
// lines, while "unit " with the space does not.
int RecordingView::Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

RulesTest::RulesTest() {
    Restart();
}

// The global reset has to come first, since the settings below are globals themselves. The view is
// emptied before it is installed, and the fixed seed makes random draws repeat from run to run.
void RulesTest::Restart() {
    rules::ResetAllGlobals();
    *clock_ = FakeClock{};
    InstallClock(&*clock_);
    view_ = RecordingView{};
    rules::InstallRulesHooks();
    InitUnitTypes();
    InitRadarMasks();
    SetRandomSeed(1234);
    SetMapSize(24, 24);
    Difficulty = 2;
    FogOfWar = 1;
    OrderMode = 1;
    rules::InstallView(&view_);
    pauses_.clear();
    rules::SetPauseObserver(&RulesTest::RecordPause);
}

RulesTest::~RulesTest() {
    // The view goes before the test program's reset: nothing may draw into it once it is gone.
    rules::InstallView(nullptr);
}

// Clears both grids but leaves the unit records alone, so call it before adding units; otherwise
// their ids vanish from the map.
void RulesTest::SetMapSize(int width, int height) {
    MapWidth = width;
    MapHeight = height;
    for (auto& column : MapGrid)
        column.Fill(0);
    for (auto& column : OverlayGrid)
        column.Fill(0);
}

void RulesTest::SetTerrain(int x, int y, uint16_t value) {
    MapGrid[x][y] = value;
}

void RulesTest::AddLand(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y)
            MapGrid[x][y] = ValueLand;
    }
}

void RulesTest::AddPort(int x, int y, int owner, int kind, int zone) {
    battle_setup::AddPort(x, y, owner, kind, zone);
}

// The counter is raised first, so the first unit gets id 60001.
uint16_t RulesTest::AddPlayerUnit(int type, int x, int y, int heading) {
    GNOBROD = static_cast<uint8_t>(GNOBROD + 1);
    return Place(static_cast<uint16_t>(PlayerUnitBase + GNOBROD), type, x, y, heading, true);
}

uint16_t RulesTest::AddEnemyUnit(int type, int x, int y, int heading, bool visible) {
    EnemyUnitCount = static_cast<uint8_t>(EnemyUnitCount + 1);
    return Place(static_cast<uint16_t>(EnemyUnitBase + EnemyUnitCount), type, x, y, heading, visible);
}

uint16_t RulesTest::Place(uint16_t id, int type, int x, int y, int heading, bool visible) {
    const UnitTypeRecord& t = UnitTypes[type];
    UnitRecord& u = battle_setup::PutUnit(id, type, x, y);
    u.X = static_cast<uint8_t>(x);
    u.Y = static_cast<uint8_t>(y);
    u.Heading = static_cast<uint8_t>(heading);
    u.Variant = t.CornerSet;
    u.IME = "Unit " + std::to_string(id % 100);
    u.BMP = t.PictureGroup;
    u.VID = visible ? 1 : 0;
    // Column 0 means off the map, so such a ship gets no second cell. Both calls receive only the
    // id, so the heading must already be in the record. A type 53 at (11,10) with heading 1 has
    // its tail at (10,9).
    if (rules::IsTwoCellType(type) && x != 0) {
        battle_setup::PutSecondCell(id);
        if (rules::IsDiagonal(heading)) rules::UpdateDiagonalOverlays(id, false);
    }
    return id;
}

::testing::AssertionResult RulesTest::MapAndUnitsAgree() const {
    // Steps by heading, clockwise from 0 = east, with y growing southwards; the tail lies one step
    // back from the head.
    static constexpr int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    int onMap = 0;
    const auto check = [&](uint16_t id) -> ::testing::AssertionResult {
        const UnitRecord& u = Units[id];
        if (u.Active == 0 || u.X == 0) return ::testing::AssertionSuccess();
        ++onMap;
        if (MapGrid[u.X][u.Y] != id) {
            return ::testing::AssertionFailure() << "unit " << id << " at " << int(u.X) << "," << int(u.Y)
                                                 << " but the cell holds " << MapGrid[u.X][u.Y];
        }
        if (u.POZADINA >= PlayerUnitBase)
            return ::testing::AssertionFailure() << "unit " << id << " stands on a unit";
        if (rules::IsTwoCellType(u.TIP)) {
            const auto tail = static_cast<uint16_t>(id + TailIdOffset);
            const UnitRecord& s = Units[tail];
            ++onMap;
            if (s.X != u.X - dx[u.Heading] || s.Y != u.Y - dy[u.Heading] || MapGrid[s.X][s.Y] != tail) {
                return ::testing::AssertionFailure() << "second cell of " << id << " is not behind its head";
            }
        }
        return ::testing::AssertionSuccess();
    };
    for (uint16_t id = FirstPlayerUnitId; id <= PlayerUnitBase + GNOBROD; ++id) {
        if (auto r = check(id); !r) return r;
    }
    for (uint16_t id = FirstEnemyUnitId; id <= EnemyUnitBase + EnemyUnitCount; ++id) {
        if (auto r = check(id); !r) return r;
    }
    // The reverse pass finds ids left behind in cells their unit no longer occupies.
    int unitCells = 0;
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            const uint16_t v = MapGrid[x][y];
            if (v < PlayerUnitBase) continue;
            ++unitCells;
            const UnitRecord& u = Units[v];
            if (u.X != x || u.Y != y) {
                return ::testing::AssertionFailure() << "cell " << x << "," << y << " names unit " << v
                                                     << " which is at " << int(u.X) << "," << int(u.Y);
            }
        }
    }
    // Catches what both passes miss, such as a cell naming an inactive unit whose coordinates
    // still match. A two-cell ship plus a one-cell unit must give 3.
    if (unitCells != onMap) {
        return ::testing::AssertionFailure()
               << unitCells << " unit cells on the map for " << onMap << " units";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace rules_test
