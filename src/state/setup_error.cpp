/*
 * Words a set-up failure from the scenario in CurrentScenario and throws it, so that record must
 * be filled in first.
 */
#include "state/setup_error.h"

#include "state/game_state.h"

std::string SetupErrorText(std::uint8_t side, const std::string& what) {
    return "Scenario \"" + CurrentScenario.Name.Str() + "\" (key " + std::to_string(CurrentScenario.Key) +
           "), " + (side == 1 ? "player" : "computer") + " side: " + what;
}

void ThrowSetupError(std::uint8_t side, const std::string& what) {
    throw SetupError(SetupErrorText(side, what));
}
