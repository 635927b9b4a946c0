// The main menu: the program's main window and the root of every road through the screens. Its first
// activation shows the start screen; its new-game buttons lead through difficulty, side selection,
// briefing and the scenario picture into a battle; LOAD GAME reads a saved game into the briefing.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace screens {

// The title block of the menu, which the start screen repeats: each text in yellow with a darker copy
// drawn over it a pixel or two up and to the left, and a maroon line.
void DrawTitleBlock(platform::Canvas& canvas);

// What the menu and the start screen paint alike: their own backdrop, the emblem and the logo (drawn
// transparent) and the title block. The pictures are read at the first paint of the screen (or before,
// by Load) and kept; the emblem and the logo are read once for both screens. A missing one is reported
// once and a plain ground stands in.
class TitleScreenPictures {
  public:
    TitleScreenPictures(const char* backdrop, platform::Colour ground)
        : backdrop_(backdrop), ground_(ground) {}
    void Load();
    void Paint(platform::Canvas& canvas);
    // Lets go of the backdrop; the next paint reads it again.
    void Forget();

  private:
    const char* backdrop_;
    platform::Colour ground_;
    platform::Bitmap back_;
    bool loaded_ = false;
};

class MainMenu : public platform::Form {
  public:
    MainMenu();

    platform::SpeedButton BTsSCEN{this};
    platform::SpeedButton SBtCAMP{this};
    platform::SpeedButton SBtDEATH{this};
    platform::SpeedButton SBtLOAD{this};
    platform::SpeedButton sbtTUTOR{this};
    platform::SpeedButton SBtHELP{this};
    platform::SpeedButton sbSKOR{this};
    platform::SpeedButton SBtABOUT{this};
    platform::SpeedButton SBtEXIT{this};
    platform::Label lbVERZIJA{this};
    platform::Shape Shape3{this};

    void FormActivate();
    void FormPaint();
    // Reads the menu's pictures ahead of its first paint (the start screen does, while it is up).
    void LoadPictures() { pictures_.Load(); }
    void BTsSCENClick() { StartNewGame(2); }
    void SBtCAMPClick() { StartNewGame(3); }
    void SBtDEATHClick() { StartNewGame(1); }
    void SBtLOADClick();
    void SBtABOUTClick();
    void SBtHELPClick();
    void sbSKORClick();
    void sbtTUTORClick();
    void SBtEXITClick();

  private:
    // The three new-game roads are one: backdrop, difficulty, side selection, (campaign: the nation
    // text), briefing. Each screen closes before the next opens, and all of them are modal, so the
    // menu beneath takes no clicks and no road can start twice.
    void StartNewGame(std::uint8_t gameType);
    TitleScreenPictures pictures_{"BMP/MENI/uvod1024.bmp", platform::clSilver};
};

}  // namespace screens
