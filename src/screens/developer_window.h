// The developers' state window: the game's scalars, the computer's groups, the player's and the
// computer's units and the zones with their sectors and lanes, in four read-only lists. The battle
// screen opens it only in the development build (its button is hidden in the release build).
#pragma once

#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace screens {

enum class DevList { Scalars, PlayerUnits, ComputerUnits, Zones };
// The lines of one list as the state stands.
std::vector<std::string> DevStateLines(DevList which);

class DeveloperWindow : public platform::Form {
  public:
    DeveloperWindow();
    // Refills the four lists (on showing, and when asked): never from the paint, which would
    // repaint itself.
    void FillLists();

    platform::ListBox LB{this};
    platform::ListBox LB2{this};
    platform::ListBox LB3{this};
    platform::ListBox LB4{this};
};

}  // namespace screens
