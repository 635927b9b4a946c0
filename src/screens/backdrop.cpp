#include "screens/backdrop.h"

#include "screens/form_registry.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"

namespace screens {

Backdrop::Backdrop() {
    FormCreate();
    OnShow = [this] { picture_ = LoadScreenPicture("BMP/MENI/ram1024.jpg", 1024, 768, platform::clNavy); };
    OnPaint = [this] { FormPaint(); };
    ForgetOnHide(*this, [this] { picture_ = platform::Bitmap(); });
}

void Backdrop::FormCreate() {
    BorderStyle = platform::BorderStyle::None;
    SetClientSize(1024, 768);
    WindowState = platform::WindowState::Normal;
    Position = platform::FormPosition::ScreenCenter;
    // The backdrop lies beneath the screens of a game and never comes up over them: it takes no clicks.
    Enabled = false;
}

void Backdrop::FormPaint() {
    GetCanvas().Draw(0, 0, picture_);
}

void CloseCurtain() {
    if (!CurtainShown) return;
    CurtainShown = 0;
    BackdropForm->Close();
}

}  // namespace screens
