/*
 * Holds the state of the running battle that lives outside the saved game, and the helpers built
 * on it. Loops that run orders poll BattleStopped, which joins the session's closing flag with the
 * saved GameOver.
 */
#include "rules/rules_common.h"

#include "rules/battle_view.h"
#include "rules/sea_distance.h"
#include "state/clock.h"

namespace rules {
namespace {
RulesSession session;
PauseObserver pauseObserver = nullptr;
}  // namespace

void Pause(int ms) {
    if (pauseObserver != nullptr) pauseObserver(ms);
    WaitMs(ms);
}

void SetPauseObserver(PauseObserver observer) {
    pauseObserver = observer;
}

RulesSession& Session() {
    return session;
}

void ResetRulesSession() {
    session = RulesSession{};
    ForgetSeaDistances();
}

bool BattleStopped() {
    return session.closing || GameOver != 0;
}

std::string TrimmedName(const UnitRecord& u) {
    std::string s = u.IME.Str();
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// The unit must stand on the map, as its X and Y index MapGrid. They are copied first because the
// mini-map update needs the old cell after the record is zeroed.
void TakeUnitCellOffMap(uint16_t id) {
    UnitRecord& u = Unit(id);
    const int x = u.X, y = u.Y;
    u.VID = 0;
    View().DrawTerrainCell(u.POZADINA, x, y);
    MapGrid[x][y] = u.POZADINA;
    u.X = 0;
    u.Y = 0;
    u.Active = 0;
    View().UpdateMiniMapCells(x, y, 0, 0);
}

}  // namespace rules
