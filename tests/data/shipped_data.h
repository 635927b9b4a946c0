// Readers of the shipped data files for the data tests: the game folder's scenario file, starting
// forces and ship names, read the way the game reads them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "state/scenario_record.h"

std::filesystem::path GameFolder();

// Every record of BAZE/SCEN/SCENARIO.FLS.
const std::vector<ScenarioRecord>& ShippedScenarios();

// One side's starting forces: the 81 integers of the entry, and the line of its key.
struct ShippedForces {
    int keyLine = 0;    // 1-based line of the key line in TAKT.TXT
    int bodyLines = 0;  // how many lines the 81 integers took
    std::array<int, 81> w{};
    // The bases 1..20: (first type, count, second type, count).
    std::array<int, 4> Base(int p) const { return {w[4 * p - 3], w[4 * p - 2], w[4 * p - 1], w[4 * p]}; }
    // Every unit in file order (the order of the ids).
    std::vector<int> Units() const;
    int Count(int type) const;
};

// Looks the entry up as the game does: the first integer of each line, from the top, is compared
// with the key. Throws std::runtime_error on text where an integer must stand.
std::optional<ShippedForces> FindForces(int entryKey);

// The names of one group of a nation's ship-name file, read as the game reads them; an error text
// when the game would fail.
struct NameList {
    std::vector<std::string> names;
    std::string error;
};
NameList ReadShipNames(const std::string& fileName, int group);

inline bool IsTwoCell(int type) {
    return type >= 50 && type <= 79;
}
inline bool IsAircraft(int type) {
    return type >= 80 && type <= 89;
}
inline bool IsPortDefence(int type) {
    return type >= 100 && type <= 109;
}
