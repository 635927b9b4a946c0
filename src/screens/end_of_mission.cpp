/*
 * Shows how a mission ended and leads the player on from there. FormActivate sets the texts and
 * the picture once for a visit, and FormPaint adds the tables and the medal while
 * ResultDetailsShown is 1. The first OK button, or a click on the form while that button is
 * visible, goes to AskPlayerName, which either finishes at once or opens the name field. Enter in
 * the field stores the score, shows the hall of fame and leaves the second OK button as the way
 * on. Both ways end in FinishMissionScreen, which leaves the mission and opens the next briefing
 * if a campaign stage was won.
 */
#include "screens/end_of_mission.h"

#include <exception>
#include <iostream>

#include "platform/Dialogs.h"
#include "screens/form_registry.h"
#include "screens/loss_table.h"
#include "screens/nation_pictures.h"
#include "screens/score_tables.h"
#include "screens/screen_routines.h"
#include "state/campaign.h"
#include "state/game_state.h"
#include "state/resets.h"
#include "state/scenario.h"

namespace screens {

using namespace platform;

// Nations outside 1..4 share one victory picture. The aborted picture returns early because
// NationPicture's result is used as it stands, without the BMP/MENI/ prefix. Any other result
// takes the defeat picture.
std::string EndOfMissionPicture(std::uint8_t result, std::uint8_t nation) {
    static const char* const victory[] = {"POBusa.jpg", "POBnem.jpg", "POBeng.jpg", "POBjap.jpg"};
    std::string name;
    if (result >= 1 && result <= 3)
        name = (nation >= 1 && nation <= 4) ? victory[nation - 1] : "victory.jpg";
    else if (result == 100)
        return NationPicture(NationPictureScreen::Aborted, nation);
    else
        name = "PORAZ.jpg";
    return "BMP/MENI/" + name;
}

std::string ResultText(std::uint8_t result) {
    switch (result) {
        case 0:
            return "DEFEAT";
        case 1:
            return "MINOR VICTORY";
        case 2:
            return "VICTORY";
        case 3:
            return "MAJOR VICTORY";
        default:
            return "MISSION ABORTED";
    }
}

int MedalIndex(std::uint8_t result, std::uint8_t nation) {
    if (result < 1 || result > 3) return -1;
    // A nation's set runs from the highest medal down: result 3 gives 0, result 1 gives 2, and the
    // nation's offset is added to that.
    return 3 - result + MedalSetOffset(nation);
}

// Both tests together keep n - 1 inside the records. An exception from reading the file passes to
// the caller, and FinishMissionScreen treats it like an unknown record.
bool SetNextMissionCaption(std::uint16_t n) {
    if (n == 0) return false;
    const auto records = ReadScenarioFile(ScenarioFilePath());
    if (n > records.size()) return false;
    MessageScreenForm->Caption = records[n - 1].Name.Str();
    return true;
}

EndOfMission::EndOfMission() {
    BorderStyle = BorderStyle::None;
    WindowState = WindowState::Maximized;
    Font = PixelFont("Arial", 13, false, clBlack);
    SetClientSize(790, 521);

    auto resultLabel = [](Label& l, int x, int y, int w, int h, int px, Colour c) {
        l.SetBounds(x, y, w, h);
        l.Alignment = Alignment::Center;
        l.Transparent = true;
        l.Font = PixelFont("Arial", px, true, c);
    };
    resultLabel(lbTEXT, 230, 57, 345, 27, 27, clRed);
    resultLabel(lbRANK, 218, 96, 366, 24, 19, clNavy);
    resultLabel(lbmisSCORE, 237, 126, 329, 24, 19, clNavy);
    resultLabel(LBcamSCORE, 219, 151, 366, 24, 19, clNavy);

    SBtOK.SetBounds(733, -2, 66, 28);
    SBtOK.Caption = "OK";
    SBtOK.Flat = true;
    SBtOK.Font = PixelFont("Arial", 16, true, clRed);
    SBtOK.OnClick = [this] { SBtOKClick(); };
    // This button lies over the place of SBtOK, and the two take turns: SBtOK until the name entry
    // opens, neither during it, and this one after the name is taken.
    SBttOK2.SetBounds(734, 0, 65, 25);
    SBttOK2.Caption = "OK";
    SBttOK2.Flat = true;
    SBttOK2.Font = PixelFont("Arial", 16, true, clRed);
    SBttOK2.Visible = false;
    SBttOK2.OnClick = [this] { SBttOK2Click(); };

    SHenter.SetBounds(312, 314, 166, 25);
    SHenter.Brush.Color = clNavy;
    SHenter.Pen.Color = clNavy;
    SHenter.Visible = false;
    LBenter.SetBounds(336, 318, 109, 16);
    LBenter.Caption = "Enter your name:";
    LBenter.Color = clNavy;
    LBenter.Font = PixelFont("Arial", 13, true, clYellow);
    LBenter.Visible = false;
    edIME.SetBounds(312, 343, 169, 26);
    edIME.Text = "Player 1";
    edIME.Color = clNavy;
    edIME.Font = PixelFont("Courier New", 16, true, clYellow);
    edIME.Visible = false;
    // Enter is taken on its key-down: the character that follows a key press closing the message
    // box would otherwise reach the field and open the box again.
    edIME.OnKeyDown = [this](platform::Key& key, platform::ShiftState) {
        if (key != platform::keys::Return) return;
        char enter = '\r';
        edIMEKeyPress(enter);
        key = 0;
    };
    // The key-down has already handled Enter, so its character is dropped here.
    edIME.OnKeyPress = [](char& key) {
        if (key == '\r') key = 0;
    };

    OnShow = [this] { visitStarted_ = false; };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
    ForgetOnHide(*this, [this] { background_ = platform::Bitmap(); });
}

void EndOfMission::FormActivate() {
    // A later activation must stop here. Going on would bring back the result picture, the tables
    // and the labels that edIMEKeyPress has taken away.
    if (visitStarted_) return;
    visitStarted_ = true;
    medalsBuilt_ = false;
    background_ = LoadScreenPicture(EndOfMissionPicture(MissionResult, PlayerNation), 1024, 768, clGray);
    ResultDetailsShown = 1;
    lbTEXT.Caption = ResultText(MissionResult);
    lbRANK.Visible = false;
    lbmisSCORE.Visible = false;
    LBcamSCORE.Visible = false;
    // An aborted mission keeps its headline alone; the three labels hidden above stay hidden.
    if (MissionResult == 100) return;

    lbTEXT.Visible = true;
    lbRANK.Visible = true;
    // Nations 5..8 have no picture of their own after a victory; navy reads on the shared one.
    const Colour c = (MissionResult != 0 && (PlayerNation == 1 || PlayerNation == 4)) ? clYellow : clNavy;
    lbRANK.Font.Color = c;
    lbmisSCORE.Font.Color = c;
    LBcamSCORE.Font.Color = c;
    // Game type 3 is the campaign. Its rank is shown once the campaign is finished; until then the
    // caption is empty, while the mission's score and the running total both appear.
    if (GameType != 3) {
        lbRANK.Caption = "RANK: " + RankName(PlayerNation, MissionRank());
        LBcamSCORE.Visible = false;
        lbmisSCORE.Visible = true;
        lbmisSCORE.Caption = "SCORE: " + std::to_string(MissionScore);
    } else {
        lbRANK.Caption =
            Campaign.Finished != 0 ? "FINAL RANK: " + RankName(PlayerNation, CampaignRank()) : "";
        lbmisSCORE.Visible = true;
        lbmisSCORE.Caption = "MISSION SCORE: " + std::to_string(MissionScore);
        LBcamSCORE.Visible = true;
        LBcamSCORE.Caption = "CURRENT CAMPAIGN SCORE: " + std::to_string(Campaign.TotalScore);
    }
}

void EndOfMission::FormPaint() {
    Canvas& c = GetCanvas();
    c.Draw(0, 0, background_);
    if (ResultDetailsShown == 1) {
        // An aborted mission shows its picture and nothing of the battle, not even the flag.
        if (MissionResult != 100) {
            DrawNationFlag(c, 370, 5, PlayerNation);
            DrawLossTable(c, LossTableLook{});
        }
        const int medal = MedalIndex(MissionResult, PlayerNation);
        if (medal >= 0) {
            // The medals are loaded by the first paint that needs one and kept for later paints,
            // until FinishMissionScreen clears the list and the flag together.
            if (!medalsBuilt_) {
                LoadMedalImages(MedalImages);
                medalsBuilt_ = true;
            }
            MedalImages.Draw(c, 362, 190, medal);
        }
    }
    DrawEdgeShadow(c, ClientWidth(), ClientHeight());
}

// Both FormClick and FinishMissionScreen come here, and the flag makes the second call do nothing,
// so the backdrop is closed once.
void EndOfMission::CloseBackdrop() {
    if (CurtainShown == 0) return;
    CurtainShown = 0;
    BackdropForm->Close();
}

void EndOfMission::FormClick() {
    CloseBackdrop();
    // With SBtOK hidden, during the name entry or after it, a click on the form must not start the
    // entry again.
    if (SBtOK.Visible) AskPlayerName();
}

void EndOfMission::SBtOKClick() {
    AskPlayerName();
}

// Place 0 means no name is asked for, and it is also the value left when no table was consulted or
// reading it failed. A defeat or an abort finishes before any table is read.
void EndOfMission::AskPlayerName() {
    PlayScreenSound(253);
    if (MissionResult == 0 || MissionResult == 100) {
        FinishMissionScreen();
        return;
    }
    // A campaign's score is offered when the whole campaign is over, so an unfinished stage goes
    // straight on with place 0.
    const bool offer = GameType != 3 || Campaign.Finished != 0;
    std::uint8_t place = 0;
    try {
        if (offer) place = ScoreTablePosition(GameType, FinishedGameScore(GameType));
    } catch (const std::exception& e) {
        // A table that cannot be read takes no name (writing it would lose what it holds); the game
        // goes on to the menu or the next stage.
        MessageBox(std::string("The score could not be entered: ") + e.what(), "Error", MessageButtons::Ok,
                   MessageIcon::Error);
    }
    if (place == 0) {
        FinishMissionScreen();
        return;
    }
    SBtOK.Visible = false;
    edIME.Text.clear();
    edIME.Visible = true;
    SetFocus(&edIME);
    LBenter.Visible = true;
    SHenter.Visible = true;
}

void EndOfMission::edIMEKeyPress(char& key) {
    if (key != '\r') return;
    // The field holds code page 1250, one byte a letter.
    if (edIME.Text.size() > 15) {
        MessageBox("Maximum 15 characters", Caption);
        return;
    }
    for (Control* c :
         {static_cast<Control*>(&edIME), static_cast<Control*>(&lbRANK), static_cast<Control*>(&LBcamSCORE),
          static_cast<Control*>(&lbmisSCORE), static_cast<Control*>(&lbTEXT), static_cast<Control*>(&LBenter),
          static_cast<Control*>(&SHenter)})
        c->Visible = false;
    SBttOK2.Visible = true;
    SetFocus(nullptr);
    // This must be set before the repaint, or the loss tables and the medal would be drawn over
    // the new picture.
    ResultDetailsShown = 0;
    // The texts are gone, and so the panes they stood on.
    background_ = LoadScreenPicture(VictoryAfterHallOfFamePicture(PlayerNation), 1024, 768, clGray);
    Invalidate();
    // The entry is written before the hall of fame opens, so that the table can include it. If
    // writing fails, the player is told and the hall of fame opens all the same.
    try {
        AddScoreEntry(GameType, edIME.Text);
    } catch (const std::exception& e) {
        MessageBox(std::string("The score could not be entered: ") + e.what(), "Error", MessageButtons::Ok,
                   MessageIcon::Error);
    }
    ScoreTableKind = GameType;
    HallOfFameForm->ShowModal();
}

void EndOfMission::SBttOK2Click() {
    PlayScreenSound(253);
    SBttOK2.Visible = false;
    FinishMissionScreen();
}

void EndOfMission::FinishMissionScreen() {
    CloseBackdrop();
    MedalImages.Clear();
    medalsBuilt_ = false;
    // Worked out before LeaveMission, so that it rests on the mission just played whatever that
    // call resets.
    const bool wonStage = GameType == 3 && MissionResult != 0 && MissionResult != 100;
    std::uint16_t next = LeaveMission();
    // Made visible again for the next visit: FormActivate does not touch SBtOK, and for an aborted
    // mission it leaves lbTEXT as it finds it.
    lbTEXT.Visible = true;
    SBtOK.Visible = true;
    if (wonStage && next > 0) {
        bool known = false;
        try {
            known = SetNextMissionCaption(FindScenarioByKey(next));
        } catch (const std::exception& e) {
            std::cerr << e.what() << "\n";
        }
        // A record that is not found and a file that cannot be read arrive here alike, since the
        // exception leaves known at false.
        if (!known) {
            // A stage that names a scenario the file does not hold cannot be briefed: the campaign
            // ends here rather than leaving the player on this screen.
            MessageBox("The next mission (" + std::to_string(next) + ") is not in the scenario file.",
                       "Error", MessageButtons::Ok, MessageIcon::Error);
            ResetMissionState();
            // With next at 0 the last line opens no briefing, while the battle and this screen
            // still close as usual.
            next = 0;
            ScenarioKey = 0;
        } else {
            MessageCode = 55;
            MessageScreenForm->ShowModal();
        }
    }
    BattleScreenForm->Close();
    Close();
    Hide();
    // Opened last, because ShowModal holds this method until the briefing ends, and the battle
    // screen and this one should be closed by then.
    if (wonStage && next > 0) BriefingForm->ShowModal();
}

}  // namespace screens
