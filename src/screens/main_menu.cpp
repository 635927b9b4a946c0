/*
 * Runs the main menu and starts each road that leads from it. The constructor places the buttons
 * and ties them to their handlers; a handler sets the globals that its target screen reads, then
 * shows that screen modally, so the order of these steps matters. Painting goes through
 * TitleScreenPictures, which loads its backdrop on demand and drops it when the form hides, while
 * the emblem and logo stay in a static cache shared by its users.
 */
#include "screens/main_menu.h"

#include <string>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "rules/game_road.h"
#include "screens/briefing.h"
#include "screens/difficulty_screen.h"
#include "screens/form_registry.h"
#include "screens/map/graphics_sheets.h"
#include "screens/screen_routines.h"
#include "screens/side_selection.h"
#include "screens/start_screen.h"
#include "state/game_state.h"
#include "state/paths.h"
#include "state/saved_games.h"

namespace screens {

using platform::Colour;

namespace {

// The dark copy is drawn last and so lies on top. With centreIn above 0 both copies move by the
// same shift, which keeps their offset: a text 100 pixels wide in a room of 154 starts 27 pixels
// further right. 0 means no centring.
void ShadowedText(platform::Canvas& c, int darkX, int darkY, int yellowX, int yellowY, int centreIn,
                  const std::string& text, int pixels, Colour dark) {
    c.Font.Name = "Courier New";
    c.Font.Bold = true;
    c.Font.Height = pixels;
    c.Brush.Style = platform::BrushStyle::Clear;
    // TextWidth measures with the current font, so the name, weight and height must be set before
    // this.
    const int shift = centreIn > 0 ? (centreIn - c.TextWidth(text)) / 2 : 0;
    c.Font.Color = platform::clYellow;
    c.TextOut(yellowX + shift, yellowY, text);
    c.Font.Color = dark;
    c.TextOut(darkX + shift, darkY, text);
}

void MenuButton(platform::SpeedButton& b, int x, int y, const char* caption, Colour colour) {
    b.SetBounds(x, y, 170, 33);
    b.Flat = true;
    b.Caption = caption;
    b.Font.Name = "Arial";
    b.Font.Bold = true;
    b.Font.Height = 15;
    b.Font.Color = colour;
}

}  // namespace

void DrawTitleBlock(platform::Canvas& c) {
    const platform::Canvas::State saved = c.Save();
    ShadowedText(c, 703, 5, 704, 6, 0, "DRAVENHOLD", 37, platform::clNavy);
    ShadowedText(c, 738, 35, 740, 36, 154, "Naval War Game", 19, platform::clNavy);
    ShadowedText(c, 690, 52, 691, 53, 242, "World War 2", 37, platform::clRed);
    ShadowedText(c, 729, 84, 730, 85, 171, "E  D  I  T  I  O  N", 15, platform::clRed);
    // ShadowedText leaves the brush clear; the line needs a solid one.
    c.Brush.Style = platform::BrushStyle::Solid;
    c.Brush.Color = platform::clMaroon;
    c.FillRect(platform::Bounds(676, 53, 268, 1));
    c.Restore(saved);
}

namespace {

// The emblem and the logo of the menu and the start screen, read once for the game folder in use.
struct EmblemAndLogo {
    std::string folder;
    platform::Bitmap emblem;
    platform::Bitmap logo;
};

// Reads both pictures again when RootPath has changed since the last load. The returned reference
// points to the static cache, so a later call can replace the pictures behind it.
const EmblemAndLogo& TitleEmblems() {
    static EmblemAndLogo pictures;
    if (pictures.folder != RootPath || pictures.emblem.Empty()) {
        pictures.emblem = LoadScreenPicture("BMP/MENI/ZNAK.BMP", 200, 145, platform::kMaskColour);
        pictures.logo = LoadScreenPicture("BMP/MENI/LOGO.BMP", 240, 110, platform::kMaskColour);
        pictures.emblem.Transparent = true;
        pictures.logo.Transparent = true;
        // Set last, so a load that throws leaves the old folder name in place.
        pictures.folder = RootPath;
    }
    return pictures;
}

}  // namespace

// Drops only this screen's backdrop. The emblem and logo belong to the cache, which the other
// title screen uses too.
void TitleScreenPictures::Forget() {
    back_ = platform::Bitmap();
    loaded_ = false;
}

void TitleScreenPictures::Load() {
    if (loaded_) return;
    back_ = LoadScreenPicture(backdrop_, 1024, 768, ground_);
    // The result is not needed here: the call fills the cache now, so that the first paint need
    // not wait for it.
    TitleEmblems();
    loaded_ = true;
}

void TitleScreenPictures::Paint(platform::Canvas& c) {
    // Returns at once when the backdrop is held, so Paint needs no earlier call to Load and works
    // again after Forget.
    Load();
    const EmblemAndLogo& emblems = TitleEmblems();
    c.Draw(0, 0, back_);
    c.Draw(747, 99, emblems.emblem);
    c.Draw(777, 257, emblems.logo);
    DrawTitleBlock(c);
}

MainMenu::MainMenu() {
    BorderStyle = platform::BorderStyle::None;
    WindowState = platform::WindowState::Maximized;
    Color = platform::clSilver;
    Font.Name = "Times New Roman";
    Font.Bold = true;
    Font.Height = 19;
    MenuButton(BTsSCEN, 2, 49, "NEW MISSION", platform::clBlue);
    MenuButton(SBtCAMP, 2, 102, "NEW CAMPAIGN", platform::clBlue);
    MenuButton(SBtDEATH, 1, 154, "DEATH MATCH", platform::clBlue);
    MenuButton(SBtLOAD, 2, 204, "LOAD GAME", platform::clBlue);
    MenuButton(sbtTUTOR, 2, 303, "TUTORIAL", platform::clBlue);
    MenuButton(SBtHELP, 2, 353, "HELP", platform::clBlue);
    MenuButton(sbSKOR, 2, 402, "HALL OF FAME", platform::clBlue);
    MenuButton(SBtABOUT, 3, 449, "ABOUT", platform::clBlue);
    MenuButton(SBtEXIT, 4, 541, "EXIT GAME", platform::clRed);
    BTsSCEN.OnClick = [this] { BTsSCENClick(); };
    SBtCAMP.OnClick = [this] { SBtCAMPClick(); };
    SBtDEATH.OnClick = [this] { SBtDEATHClick(); };
    SBtLOAD.OnClick = [this] { SBtLOADClick(); };
    sbtTUTOR.OnClick = [this] { sbtTUTORClick(); };
    SBtHELP.OnClick = [this] { SBtHELPClick(); };
    sbSKOR.OnClick = [this] { sbSKORClick(); };
    SBtABOUT.OnClick = [this] { SBtABOUTClick(); };
    SBtEXIT.OnClick = [this] { SBtEXITClick(); };
    PlaceLabel(lbVERZIJA, 34, 7, "", PixelFont("Arial", 15, true, platform::clRed));
    Shape3.SetBounds(19, 9, 12, 12);
    Shape3.Brush.Color = platform::clYellow;
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    ForgetOnHide(*this, [this] { pictures_.Forget(); });
}

// Runs at every activation, so each step is guarded by its own flag. ShowModal returns only when
// the start screen has closed, so the bitmaps are checked for after that.
void MainMenu::FormActivate() {
    if (!StartScreenShown) StartScreenForm->ShowModal();
    if (!DatabasesLoaded) {
        // Once, however it ends: a sheet that is missing is reported and not looked for again at every
        // activation.
        DatabasesLoaded = true;
        try {
            // A failure is shown as a message and the menu stays usable.
            LoadGameBitmaps();
        } catch (const std::exception& e) {
            platform::ShowMessage(e.what());
        }
    }
}

void MainMenu::FormPaint() {
    lbVERZIJA.Caption = VersionText;
    // Behind the start screen the menu is not seen: it is painted when the start screen has gone.
    if (StartScreenForm && StartScreenForm->Visible) return;
    pictures_.Paint(GetCanvas());
}

// The type is 1 for a death match, 2 for a single mission and 3 for a campaign. Any screen that
// ends with something other than mrOk stops the road, and control returns to the menu.
void MainMenu::StartNewGame(std::uint8_t gameType) {
    CurtainShown = 1;
    // Show, unlike ShowModal, returns at once, so the backdrop stays up while the screens below
    // run one after another.
    BackdropForm->Show();
    PlayScreenSound(253);
    rules::BeginNewGame(gameType);
    // Must come before OpenSideSelection, so that a choice made in an earlier game does not leave
    // the button enabled. If the form is of another class, the cast gives null and the step is
    // skipped.
    if (auto* side = dynamic_cast<SideSelection*>(SideSelectionForm)) side->SBtNEXT.Enabled = false;
    DifficultyScreenForm->Tag = 0;
    if (DifficultyScreenForm->ShowModal() != platform::mrOk) return;
    if (OpenSideSelection() != platform::mrOk) return;
    // Reads the global GameType, not the parameter. The difficulty form serves twice: Tag 0 above
    // for the difficulty, Tag 1 here for the campaign's extra page.
    if (GameType == 3) {
        DifficultyScreenForm->Tag = 1;
        if (DifficultyScreenForm->ShowModal() != platform::mrOk) return;
    }
    BriefingForm->ShowModal();
}

void MainMenu::SBtLOADClick() {
    PlayScreenSound(253);
    platform::OpenDialog DLload;
    DLload.Title = "Ostrel  load game";
    DLload.InitialDir = SaveFolder().string();
    DLload.Filter = "Saved games (*.sav)|*.sav|All files|*.*";
    // A cancelled dialog leaves the current game state as it was.
    if (!DLload.Execute()) return;
    try {
        rules::LoadSavedGame(DLload.FileName);
    } catch (const std::exception& e) {
        platform::ShowMessage(std::string("THE GAME COULD NOT BE LOADED.\r") + e.what());
        // Without this return the briefing would open on a game that failed to load.
        return;
    }
    BriefingForm->ShowModal();
}

void MainMenu::SBtABOUTClick() {
    PlayScreenSound(253);
    // The message screen is shared, and this code tells it what to show, so it is set before
    // ShowModal.
    MessageCode = 53;
    MessageScreenForm->ShowModal();
}

void MainMenu::SBtHELPClick() {
    PlayScreenSound(253);
    // Failure comes back in the result rather than as an exception, so it has to be tested here.
    const platform::ServiceResult r = platform::OpenDocument(DataPath("help/help.htm").string());
    if (!r.Ok) platform::ShowMessage("THE HELP PAGE COULD NOT BE OPENED.\r" + r.Message);
}

void MainMenu::sbSKORClick() {
    PlayScreenSound(253);
    // Chooses the table, so it must be set before the hall of fame is shown.
    ScoreTableKind = 1;
    HallOfFameForm->ShowModal();
}

void MainMenu::sbtTUTORClick() {
    PlayScreenSound(253);
    // The tutorial sets its own pages and buttons when it is shown.
    TutorialForm->ShowModal();
}

void MainMenu::SBtEXITClick() {
    PlayScreenSound(253);
    // The display is never switched (the game's screen is scaled into its window), so there is
    // nothing to restore.
    BattleScreenForm->Close();
    platform::App().Terminate();
}

}  // namespace screens
