// A whole battle played headless: the computer against a scripted player that moves towards the
// enemy and fires at what it sees, with the fake clock and a fixed seed, the game's invariants checked
// after every order, every shot and every computer action.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game_test {

struct BattleOptions {
    std::uint32_t seed = 1;   // seeds the generator and starts the fake clock
    int turnLimit = 60;       // the battle stops after this many turns if the mission has not ended
    int ordersPerTurn = 400;  // more orders than this in one turn is a stall
    // At the start of this turn the game is saved into saveFolder and loaded again (0: never).
    int saveAndLoadAtTurn = 0;
    std::string saveFolder;
    // The player buys technology at the start of each turn when it has the points.
    bool buyTechnology = true;
};

inline constexpr int kShuttleActions = 8;
inline constexpr int kShuttleDistance = 7;

struct BattleResult {
    std::vector<std::string> trace;     // event lines, message codes and every order, in order
    std::vector<std::string> failures;  // broken invariants, with the turn and the action
    int turns = 0;                      // GVREME at the end
    int missionEndedCalls = 0;
    bool gameOver = false;
    int missionResult = 0;
    int playerShots = 0;
    int enemyActions = 0;
    int enemyUnits = 0;     // the computer's units after the set-up
    bool reloaded = false;  // the game was saved and loaded again
    int playerLosses = 0;
    int enemyLosses = 0;
    int technologiesBought = 0;
    // Computer ships that went back and forth between two cells for kShuttleActions of their actions
    // in a row, each time kShuttleDistance or more cells from their waypoint: ships that make no way.
    int shuttlingShips = 0;
    std::string finalState;  // a digest of every unit, group and sector at the end
};

// The fake clock's first reading in a battle played with this seed.
std::uint32_t ClockStartForSeed(std::uint32_t seed);

// Plays the battle that `setUp` prepares (the map, both sides, the groups, the objectives; the driver
// then builds the zones' sectors and starts the first turn). Resets the shared state first.
BattleResult PlayBattle(const std::function<void()>& setUp, const BattleOptions& options);

// The invariants of a running game; empty when all hold. After a load a group's ship count includes
// its sunk ships again (the groups are formed afresh from every unit of the file).
std::vector<std::string> CheckInvariants(bool afterLoad = false);

}  // namespace game_test
