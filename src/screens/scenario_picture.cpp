/*
 * Shows the current scenario's picture under its title until the player clicks or presses one of
 * three keys. OnShow loads the picture for ScenarioKey, FormActivate writes the title, FormPaint
 * draws the picture, and the ways out meet in FormClick, so ScenarioKey must be set before the
 * form is shown.
 */
#include "screens/scenario_picture.h"

#include "screens/briefing_texts.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"

namespace screens {

ScenarioPicture::ScenarioPicture() {
    BorderStyle = platform::BorderStyle::None;
    WindowState = platform::WindowState::Maximized;
    Color = platform::clBlack;
    SetClientSize(790, 521);
    // Lets the form's own OnKeyDown see the keys.
    KeyPreview = true;
    Label1.SetBounds(121, 2, 544, 19);
    Label1.Alignment = platform::Alignment::Center;
    Label1.Transparent = true;
    Label1.Font.Name = "Arial";
    Label1.Font.Bold = true;
    Label1.Font.Height = 16;
    Label1.Font.Color = platform::clYellow;
    Label2.SetBounds(353, 585, 100, 14);
    Label2.Caption = "CLICK TO CONTINUE";
    Label2.AutoSize = true;
    Label2.Alignment = platform::Alignment::Center;
    Label2.Transparent = true;
    Label2.Font.Name = "Arial";
    Label2.Font.Bold = true;
    Label2.Font.Height = 11;
    Label2.Font.Color = platform::clRed;
    // A click on the words goes on as well as one beside them.
    Label1.OnClick = [this] { FormClick(); };
    Label2.OnClick = [this] { FormClick(); };
    OnClick = [this] { FormClick(); };
    // Return, Escape and Space go on; other keys do nothing here.
    OnKeyDown = [this](platform::Key& key, platform::ShiftState) {
        if (key == platform::keys::Return || key == platform::keys::Escape || key == platform::keys::Space)
            FormClick();
    };
    OnActivate = [this] { FormActivate(); };
    OnShow = [this] {
        picture_ = LoadScreenPicture("BMP/1/" + ScenarioPictureName(ScenarioKey) + ".JPG", 760, 540,
                                     platform::clNavy);
    };
    OnPaint = [this] { FormPaint(); };
    // The picture is dropped when the form hides and loaded anew for the next scenario, so none is
    // kept during the battle.
    ForgetOnHide(*this, [this] { picture_ = platform::Bitmap(); });
}

void ScenarioPicture::FormActivate() {
    Label1.Caption = ScenarioPictureTitle(GameType, CurrentScenario.Name.Str());
}

void ScenarioPicture::FormPaint() {
    // The place depends on the size of the loaded picture, so it is worked out at each paint and
    // not fixed in the constructor.
    const PicturePlace at = ScenarioPictureOrigin(picture_.Width(), picture_.Height());
    GetCanvas().Draw(at.X, at.Y, picture_);
}

void ScenarioPicture::FormClick() {
    ModalResult = platform::mrOk;
    Close();
}

}  // namespace screens
