// The battle screen's button panel (Panel1): STAND, REPAIR, the view switch, HQ, Production and
// Technology, the event list, the turn, points and cursor labels, the phase banner and the picture strip
// at its foot. The battle form connects the buttons to its handlers.
#pragma once

#include "platform/Controls.h"

namespace screens {

class BattleButtonPanel : public platform::Panel {
  public:
    explicit BattleButtonPanel(platform::Control* parent);

    // The picture strip first: everything else lies over it.
    platform::Image IMAGEpaneL{this};
    platform::Button btSTAND{this};
    platform::Button BTinfo{this};
    platform::Button BtREPAIR{this};
    platform::Label LbSKOR{this};
    platform::SpeedButton sbtSTR{this};
    platform::SpeedButton btHQ{this};
    platform::SpeedButton sbtKupi{this};
    platform::SpeedButton sbtTech{this};
    platform::Button BtPARE{this};
    platform::ListBox LBinfo{this};
    platform::Label lbT{this};
    platform::Label LBpare{this};
    platform::Label lbX{this};
    platform::Label lbY{this};
    platform::Label lbENDTURNPORUKA{this};
    platform::Edit eKOO{this};
    platform::Edit eKOO2{this};
    platform::Edit EDGM{this};
};

}  // namespace screens
