// The end of a mission: the picture of the result and the nation, the two loss tables, the result,
// the rank and the score, a medal for a victory; OK leads to the name entry and the hall of fame
// when the score enters its table, then to the next campaign stage or back to the menu.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/ImageList.h"

namespace screens {

// The background picture of a result (0 defeat, 1..3 victories, 100 aborted) for a nation.
std::string EndOfMissionPicture(std::uint8_t result, std::uint8_t nation);
// "DEFEAT", "MINOR VICTORY", "VICTORY", "MAJOR VICTORY" or "MISSION ABORTED".
std::string ResultText(std::uint8_t result);
// The medal of a victory in MedalImages, -1 for a defeat or an abort.
int MedalIndex(std::uint8_t result, std::uint8_t nation);

// Puts the name of scenario record n (from 1) into the message screen's caption. Record 0 (a key
// that is not in the scenario file) is refused: false, and the caption is left alone.
bool SetNextMissionCaption(std::uint16_t n);

class EndOfMission : public platform::Form {
  public:
    EndOfMission();

    void FormActivate();
    void FormPaint();
    void FormClick();
    void SBtOKClick();
    void SBttOK2Click();
    void edIMEKeyPress(char& key);
    void AskPlayerName();
    void FinishMissionScreen();

    platform::Label lbTEXT{this};
    platform::Label lbRANK{this};
    platform::Label lbmisSCORE{this};
    platform::Label LBcamSCORE{this};
    platform::SpeedButton SBtOK{this};
    platform::SpeedButton SBttOK2{this};
    platform::Shape SHenter{this};
    platform::Label LBenter{this};
    platform::Edit edIME{this};

    std::uint8_t ResultDetailsShown = 0;
    platform::ImageList MedalImages{70, 100, false};

  private:
    void CloseBackdrop();
    // What a visit shows is fixed when it starts: the result's picture and the medals are made
    // once, and a return from the hall of fame does not start the visit again.
    bool visitStarted_ = false;
    bool medalsBuilt_ = false;
    platform::Bitmap background_;
};

}  // namespace screens
