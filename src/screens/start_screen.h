// The start screen: shown once by the main menu's first activation. It sets the font scale, checks
// the display, makes the secondary screens centred 800 x 600 windows, loads the graphics sheets and
// the menu's pictures behind a progress bar, and closes 2.5 seconds after the player first saw it
// (or once the loading is done, should that take longer).
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "screens/main_menu.h"

namespace screens {

// The display as found at start-up, and whether this program changed it. The game's screen is a
// 1024 x 768 picture scaled into its window, so the desktop's mode is never changed and nothing is
// restored at exit.
inline bool DisplayModeChanged = false;
inline std::int32_t SavedScreenWidth = 0;
inline std::int32_t SavedScreenHeight = 0;
inline std::int32_t SavedBitsPerPixel = 0;

// How long the start screen stays up from its first frame (the clock's milliseconds); the loading
// runs within this time.
inline constexpr std::uint32_t StartScreenHoldMs = 2500;

// Client 800 x 600, a normal window in the middle of the screen.
void SizeFormTo800x600(platform::Form* form);
// The eleven secondary screens become 800 x 600 windows.
void UseWindowedForms();

class StartScreen : public platform::Form {
  public:
    StartScreen();

    platform::Label lBLOAD{this};
    platform::ProgressBar ProgressBar1{this};
    platform::Label LBverzija{this};
    platform::Shape Shape3{this};
    platform::Label Label1{this};
    platform::Timer Timer1{this};
    // The hold runs on the clock from the first frame, so the window keeps being drawn meanwhile.
    platform::Timer TimerHold{this};

    void FormActivate();
    void FormPaint();
    void Timer1Timer();
    void CheckScreenResolution();
    bool StartScreenReady() const { return ready_; }

  private:
    void HoldOver();

    bool ready_ = false;
    bool loading_ = false;  // the first tick has begun the loading
    bool loaded_ = false;
    bool holding_ = false;   // the hold has started: the screen's first frame is out
    bool holdOver_ = false;  // the hold has ended; the screen closes as soon as it has loaded
    TitleScreenPictures pictures_{"BMP/MENI/sareni1024.JPG", platform::clBlack};
};

}  // namespace screens
