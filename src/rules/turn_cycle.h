// The game turn: the start of the player phase, the choice of the unit that acts next, the end of the
// player phase with the computer's phase and the end-of-turn check; selection and view centring.
#pragma once

#include <cstdint>

namespace rules {

void StartPlayerTurn();
void SelectNextUnit();
void EndPlayerPhase();
void SelectUnitAt(int column, int row);
void DeselectUnit();
void CentreViewOnUnit(uint16_t id);

// Whether an own unit may still be chosen this phase: active, on the map and not acted.
bool IsSelectionCandidate(uint16_t id);

}  // namespace rules
