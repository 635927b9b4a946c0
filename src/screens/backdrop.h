// The backdrop: a full-screen picture beneath the 800 x 600 screens of a game, from the menu's
// new-game buttons until the player is back in the menu. CurtainShown records that it is up.
#pragma once

#include "platform/Form.h"

namespace screens {

class Backdrop : public platform::Form {
  public:
    Backdrop();
    void FormCreate();
    void FormPaint();

  private:
    platform::Bitmap picture_;
};

// Closes the backdrop when it is up and clears CurtainShown (BACK TO MENU, EXIT TO MENU, the end of
// a mission).
void CloseCurtain();

}  // namespace screens
