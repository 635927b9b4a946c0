// The message screen: the small box the whole game shows by MessageCode (the turn status with SAVE
// GAME, port captures and losses, deployment prompts, the about box, the next campaign mission and
// the refusals of the purchase and technology screens). Any click or key closes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Types.h"

namespace screens {

// The about box's settings: our own placeholder address and two lines of our choosing.
struct AboutSettings {
    std::string WebAddress = "http://www.example.org/dravenhold/";
    std::string Line4 = "Every picture and sound was made for this game.";
    std::string Line5 = "Best played in a 1024x768 window.";
};
inline AboutSettings About;

// What the box shows for a code: the five lines (LB1, LB2, LB3, LB4, lb5), their colours, the
// background picture under BMP/MENI/, whether SAVE GAME shows and whether the computer's flag is drawn
// over the player's.
struct MessageContent {
    std::array<std::string, 5> Lines;
    std::array<platform::Colour, 5> Colours{platform::clNavy, platform::clNavy, platform::clNavy,
                                            platform::clNavy, platform::clNavy};
    std::string Picture;
    bool SaveVisible = false;
    bool EnemyFlag = false;
};

// The content of `code` from the game state; `caption` is the form's caption (code 55).
MessageContent BuildMessageContent(std::uint8_t code, const std::string& caption);

class MessageScreen : public platform::Form {
  public:
    MessageScreen();

    platform::Label LB1{this};
    platform::Image IMzastava{this};
    platform::Label LB2{this};
    platform::Label LB3{this};
    platform::Label LB4{this};
    platform::Label lb5{this};
    platform::Button BTsave{this};

    void FormActivate();
    void FormPaint();
    void CloseMessage();
    void LB2Click();
    void BTsaveClick();

  private:
    MessageContent content_;
    platform::Bitmap picture_;
    std::string pictureName_;
};

}  // namespace screens
