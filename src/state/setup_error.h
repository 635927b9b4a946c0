// The error of a new game's set-up that cannot be built from its data: a forces entry that does not
// fit the unit bands, a map without room for a side's ships or aircraft, a fixed placement on a cell
// that another unit holds. The message names the scenario and the side, so that the player (and the
// data tests) see at once which scenario's data needs mending.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class SetupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "Scenario "<name>" (key <k>), <player|computer> side: <what>", from CurrentScenario. Side 1 is the
// player's, 2 the computer's (as SideOfUnit gives it).
std::string SetupErrorText(std::uint8_t side, const std::string& what);
[[noreturn]] void ThrowSetupError(std::uint8_t side, const std::string& what);

// A draw loop that only ends when a random draw succeeds is cut off after this many draws; the caller
// then chooses among the acceptable outcomes directly (or reports that there is none).
inline constexpr int kDrawAttempts = 400;
