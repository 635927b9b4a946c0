#include "screens/start_screen.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"
#include "screens/briefing_texts.h"
#include "screens/form_registry.h"
#include "screens/main_menu.h"
#include "screens/map/graphics_sheets.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"

namespace screens {

void SizeFormTo800x600(platform::Form* form) {
    form->SetClientSize(800, 600);
    form->WindowState = platform::WindowState::Normal;
    form->Position = platform::FormPosition::ScreenCenter;
}

void UseWindowedForms() {
    for (platform::Form* f : {SideSelectionForm, HeadquartersForm, TechnologyScreenForm, BriefingForm,
                              PurchaseScreenForm, ForcesScreenForm, EndOfMissionForm, HallOfFameForm,
                              DifficultyScreenForm, ScoreMailForm, ScenarioPictureForm})
        SizeFormTo800x600(f);
}

StartScreen::StartScreen() {
    BorderStyle = platform::BorderStyle::None;
    WindowState = platform::WindowState::Maximized;
    Color = platform::clBlack;
    Font.Name = "Arial";
    Font.Height = 11;
    PlaceLabel(lBLOAD, 478, 642, "LOADING...", PixelFont("Courier New", 13, true, platform::clYellow));
    lBLOAD.Visible = false;
    ProgressBar1.SetBounds(368, 658, 281, 17);
    ProgressBar1.Visible = false;
    PlaceLabel(LBverzija, 21, 7, "", PixelFont("Arial", 15, true, platform::clRed));
    Shape3.SetBounds(8, 10, 12, 12);
    Shape3.Brush.Color = platform::clYellow;
    PlaceLabel(Label1, 383, 680, "BEST PERFORMANCE WITH RESOLUTION 1024x768  ",
               PixelFont("Arial", 11, false, platform::clYellow));
    Timer1.Interval = 100;
    Timer1.OnTimer = [this] { Timer1Timer(); };
    TimerHold.Interval = StartScreenHoldMs;
    TimerHold.Enabled = false;
    TimerHold.OnTimer = [this] { HoldOver(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    ForgetOnHide(*this, [this] {
        pictures_.Forget();
        // The menu behind waited for this to paint.
        if (MainMenuForm) MainMenuForm->Invalidate();
    });
}

void StartScreen::FormActivate() {
    FontScale = ComputeFontScale(platform::Screen::PixelsPerInch);
    ready_ = false;
    LBverzija.Caption = VersionText;
    platform::App().BringFormToFront(this);
    StartScreenShown = true;
    CheckScreenResolution();
    ProgressBar1.Min = 1;
    ProgressBar1.Max = 18;
    ProgressBar1.Step = 1;
    ProgressBar1.Position = 1;
}

void StartScreen::CheckScreenResolution() {
    // The game's screen is always the window's 1024 x 768 picture, scaled to fit the display, so the
    // check passes and no display-mode script is ever started.
    SavedScreenWidth = platform::Screen::Width;
    SavedScreenHeight = platform::Screen::Height;
    SavedBitsPerPixel = 32;
    DisplayModeChanged = false;
    ready_ = true;
    Timer1.Enabled = true;
    UseWindowedForms();
    Invalidate();
}

void StartScreen::FormPaint() {
    if (!ready_) return;
    pictures_.Paint(GetCanvas());
    // What is painted now goes out in the frame composed around this paint: the hold counts from it.
    if (!holding_) {
        holding_ = true;
        TimerHold.Enabled = true;
    }
}

void StartScreen::Timer1Timer() {
    if (!Active() || !Enabled || loading_) return;
    // Later ticks do nothing. (The screen itself stays enabled: a disabled one would draw its captions
    // greyed out.)
    loading_ = true;
    Timer1.Enabled = false;
    lBLOAD.Visible = true;
    ProgressBar1.Visible = true;
    try {
        LoadGameBitmaps([this] {
            ProgressBar1.StepIt();
            platform::App().PresentNow();
        });
    } catch (const std::exception& e) {
        platform::ShowMessage(e.what());
    }
    // The sheets are loaded once: a missing one is reported here, and the menu does not try again.
    DatabasesLoaded = true;
    // The menu's pictures too, so that its first frame after the hold only draws them.
    if (auto* menu = dynamic_cast<MainMenu*>(MainMenuForm)) menu->LoadPictures();
    loaded_ = true;
    if (holdOver_) Close();
}

void StartScreen::HoldOver() {
    TimerHold.Enabled = false;
    holdOver_ = true;
    if (loaded_) Close();
}

}  // namespace screens
