// The scenario picture: shown before the first turn of a game, with the game's title; any click or
// key goes on to the battle.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

namespace screens {

class ScenarioPicture : public platform::Form {
  public:
    ScenarioPicture();

    platform::Label Label1{this};
    platform::Label Label2{this};

    void FormActivate();
    void FormPaint();
    void FormClick();

  private:
    platform::Bitmap picture_;
};

}  // namespace screens
