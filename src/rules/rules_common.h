// Small helpers every rule uses: type bands, the unit table by id, map bounds, the first objective, the
// pause, and the session flags that stop the rules once a mission has ended or the program closes.
#pragma once

#include <cstdint>
#include <string>

#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/unit_types.h"

namespace rules {

inline bool InBand(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}
inline bool IsTransporterType(int t) {
    return InBand(t, 1, 9);
}
inline bool IsSubmarineType(int t) {
    return InBand(t, 10, 19);
}
inline bool IsTwoCellType(int t) {
    return InBand(t, 50, 79);
}
inline bool IsAircraftType(int t) {
    return InBand(t, 80, 89);
}
inline bool IsAuxiliaryType(int t) {
    return InBand(t, 90, 99);
}
inline bool IsPortDefenceType(int t) {
    return InBand(t, 100, 109);
}
inline bool IsDiagonal(int heading) {
    return heading % 2 == 1;
}

// The computer's ids are those above EnemyUnitBase; everything up to it is the player's side.
inline bool IsEnemyId(uint16_t id) {
    return id > EnemyUnitBase;
}
// A player main unit, 60001..60089.
inline bool IsPlayerMainUnit(uint16_t id) {
    return InBand(id, FirstPlayerUnitId, LastPlayerUnitId);
}

// The ship a cell belongs to: a second cell (player 60101..60199, computer 60301..) gives its head's id.
inline uint16_t HeadId(uint16_t id) {
    const bool playerTail = id > FirstPlayerUnitId + 99 && id < EnemyUnitBase;
    const bool enemyTail = id > EnemyUnitBase + TailIdOffset;
    return (playerTail || enemyTail) ? static_cast<uint16_t>(id - TailIdOffset) : id;
}

inline UnitRecord& Unit(uint16_t id) {
    return Units[id];
}
inline const UnitTypeRecord& TypeOf(const UnitRecord& u) {
    return UnitTypes[u.TIP];
}

inline bool OnMap(int x, int y) {
    return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight;
}
// A unit in play that stands on the map. Units waiting for deployment (X 0) never act, are never
// selected, moved, repaired from or aimed at.
inline bool IsOnMap(const UnitRecord& u) {
    return u.Active != 0 && u.X != 0 && u.Y != 0;
}

inline Objective& FirstObjective() {
    return Objectives[1];
}
inline int FirstObjectiveKind() {
    return Objectives[1].Kind;
}

// The last id of each side's slots in use.
inline uint16_t LastPlayerSlot() {
    return static_cast<uint16_t>(PlayerUnitBase + GNOBROD);
}
inline uint16_t LastEnemySlot() {
    return static_cast<uint16_t>(EnemyUnitBase + EnemyUnitCount);
}

// The pause of the rules: the shared clock's WaitMs.
void Pause(int ms);
// Tests watch the pauses the rules make (nominal milliseconds); nullptr stops watching.
using PauseObserver = void (*)(int ms);
void SetPauseObserver(PauseObserver observer);

// Flags of the running battle that the saved state does not hold.
struct RulesSession {
    bool missionEnded = false;  // EndMission has run for this mission
    bool closing = false;       // the program is closing (left fire mode through the window)
    uint16_t fireObserver = 0;  // the unit whose shot fire mode waits for
};
RulesSession& Session();
// Starts a fresh session and forgets the distances by sea of the last map; the start of every battle
// (StartBattle, also after LOAD GAME) does this, and the reset of every global.
void ResetRulesSession();
// True once nothing more may happen in this battle: the mission ended or the program is closing. Every
// loop of the rules that runs orders (artillery at the turn start, the computer's phase, group moves)
// stops when this holds.
bool BattleStopped();

std::string TrimmedName(const UnitRecord& u);

// Takes one cell of a unit (a head or a second cell) off the map: the cell shows again what lay under
// the unit, and the record leaves play. Used when a unit is destroyed and when an escorted ship arrives.
void TakeUnitCellOffMap(uint16_t id);

}  // namespace rules
