// The start screen: shown once by the main menu's first activation. It sets the font scale, checks
// the display, makes the secondary screens centred 800 x 600 windows, loads the graphics sheets
// behind a progress bar, holds for 2.5 seconds and closes.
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

// How long the start screen holds after loading (the clock's milliseconds).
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
    // The hold after loading runs on the clock, so the window keeps being drawn meanwhile.
    platform::Timer TimerHold{this};

    void FormActivate();
    void FormPaint();
    void Timer1Timer();
    void CheckScreenResolution();
    bool StartScreenReady() const { return ready_; }

  private:
    bool ready_ = false;
    bool loaded_ = false;
    TitleScreenPictures pictures_{"BMP/MENI/sareni1024.JPG", platform::clBlack};
};

}  // namespace screens
