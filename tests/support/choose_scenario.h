// Chooses a death match or a mission of the scenario file the way the side selection does: the game
// type, the record's number and key, its map, both nations and the starting production points, on the
// given difficulty. Tests and benchmarks that set up shipped scenarios start from here.
#pragma once

#include <cstdint>

#include "state/game_state.h"
#include "state/scenario_record.h"

inline void ChooseScenario(const ScenarioRecord& r, std::uint16_t number, std::uint8_t difficulty) {
    Difficulty = difficulty;
    GameType = r.Kind;
    ScenarioNumber = number;
    ScenarioKey = r.Key;
    MapNumber = r.MapNumber;
    PlayerNation = r.PlayerNation;
    EnemyNation = r.EnemyNation;
    ProductionPoints = r.StartPoints;
}
