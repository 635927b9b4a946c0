/*
 * Shows the opponent's debug text in a message box while GFINALE is zero.
 */
#include "rules/battle_view.h"
#include "rules/opponent_sectors.h"
#include "state/game_state.h"

namespace rules {

void OpponentDebugMessage(const std::string& text) {
    if (!GFINALE) View().ShowMessageBox(text);
}

}  // namespace rules
