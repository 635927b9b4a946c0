/*
 * Shows the player the mission before battle: a layout built once in the constructor, texts taken
 * from the global game state, and a painted background with flag, emblem and medals. Each
 * activation runs FormActivate, which sets up a new game if that is still to be done and then
 * refills the labels, so the texts follow the state as it stands after the set-up. Painting is
 * separate and keeps its pictures until the nation changes or the form is hidden. The buttons open
 * other screens over this one, and CloseBriefing alone decides which screen comes next.
 */
#include "screens/briefing.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Font.h"
#include "rules/game_road.h"
#include "screens/briefing_texts.h"
#include "screens/form_registry.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"
#include "state/new_game.h"

namespace screens {

using platform::Colour;

// Only reads the globals and touches no control; FillBriefingLabels copies the result to the form.
// Objectives and thresholds must be in place before the call, which is why FormActivate runs the
// set-up first.
BriefingLabels BuildBriefingLabels() {
    BriefingLabels b;
    b.Name = CurrentScenario.Name.Str();
    b.Objective1 = ObjectiveText(1);
    b.Objective2 = ObjectiveText(2);
    // An empty second text means there is no second objective. The first heading then loses its
    // number and Heading2 stays empty, so the second pair of labels shows nothing.
    if (!b.Objective2.empty()) {
        b.Heading1 = "OBJECTIVE 1: ";
        b.Heading2 = "OBJECTIVE 2: ";
    } else {
        b.Heading1 = "OBJECTIVE: ";
    }
    // The three thresholds and their unit come from objective 1 alone, even when a second
    // objective is shown. With kind 1 and a MajorVictory of 12 the first text is "12 TURNS".
    const Objective& o = Objectives[1];
    const std::string unit = ThresholdUnit(o.Kind);
    b.Thresholds = {std::to_string(o.MajorVictory) + unit, std::to_string(o.Victory) + unit,
                    std::to_string(o.MinorVictory) + unit};
    b.ThresholdColour = PlayerNation == 4 ? platform::clYellow : platform::clRed;
    // A loaded game holds the turn before the one it was saved in, and the battle resumes at that one:
    // the briefing shows the turn the player saved and goes back to.
    const int turn = LoadedGame ? GVREME + 1 : std::max<int>(GVREME, 1);
    // A new game still at GVREME 0 reads "1. TURN", while a loaded game holding 6 reads "7. TURN".
    b.Turn = std::to_string(turn) + ". TURN";
    RestrictionText(CurrentScenario.PurchaseRestriction, b.Restriction1, b.Restriction2);
    b.Points = std::to_string(ProductionPoints) + " PP";
    static const char* const levels[] = {"CADET", "CAPTAIN", "ADMIRAL"};
    // Difficulty counts from 1 and the table from 0, so 2 gives levels[1], "CAPTAIN". A value
    // outside 1 to 3 gives an empty text instead of reading past the table.
    b.Level = Difficulty >= 1 && Difficulty <= 3 ? levels[Difficulty - 1] : "";
    b.CampaignScoreShown = GameType == 3;
    if (b.CampaignScoreShown)
        b.CampaignScore = "Current Campaign Score: " + std::to_string(Campaign.TotalScore);
    return b;
}

std::string BriefingPicture(std::uint8_t nation) {
    static const char* const pictures[] = {"GOTOVUSA.JPG",   "GOTOVSCHAR.JPG", "GOTOVENG.JPG",
                                           "GOTOVJAPAN.JPG", "GOTOVCAN.JPG",   "GOTOVaus.JPG",
                                           "GOTOVaus.JPG",   "GOTOVitaly.JPG"};
    // The range test keeps the index inside the eight entries. The empty name is a valid answer:
    // FormPaint then uses a plain grey background.
    return nation >= 1 && nation <= 8 ? pictures[nation - 1] : "";
}

MedalPlace CampaignMedalPlace(int stage, std::uint8_t result) {
    MedalPlace m;
    // The default MedalPlace has Shown false, so a stage without a result from 1 to 3 is skipped
    // by the caller. The test must come before the arithmetic, which is meant for stages from 1.
    if (stage < 1 || stage > 15 || result < 1 || result > 3) return m;
    // Fifteen stages fill three rows of five. Stage 7 gives row 2 and column 2, so its box starts
    // at x 37 + 24 = 61 and y 160 + 33 = 193. The steps of 24 and 33 leave two pixels between
    // boxes of 22 x 31.
    const int r = (stage - 1) / 5 + 1;
    const int c = (stage - 1) % 5 + 1;
    m.Shown = true;
    m.Picture = 3 - result;
    m.Box = platform::Bounds(37 + 24 * (c - 1), 160 + 33 * (r - 1), 22, 31);
    return m;
}

namespace {

// The red, bold, underlined words of the objectives and the restrictions.
platform::Font Underlined(int pixels) {
    platform::Font f = PixelFont("Arial", pixels, true, platform::clRed);
    f.Underline = true;
    return f;
}

void RedButton(platform::SpeedButton& b, int x, int y, int w, int h, const char* caption) {
    b.SetBounds(x, y, w, h);
    b.Flat = true;
    b.Caption = caption;
    b.Font.Name = "Arial";
    b.Font.Bold = true;
    b.Font.Height = 16;
    b.Font.Color = platform::clRed;
}

}  // namespace

void Briefing::QuickHelpLabel(platform::Label& l, int x, int y, const char* text, Colour ground) {
    // One pixel smaller than designed, so each key word ends before its explanation begins.
    PlaceLabel(l, x, y, text, PixelFont("Arial", 11, true, platform::clYellow));
    // clDefault serves as the mark for "no ground": the label's Transparent and Color are then
    // left as they are. A real colour needs Transparent off, or the ground would not be filled.
    if (ground != platform::clDefault) {
        l.Transparent = false;
        l.Color = ground;
    }
}

Briefing::Briefing() {
    BorderStyle = platform::BorderStyle::None;
    WindowState = platform::WindowState::Maximized;
    Color = platform::clGray;
    // Some controls lie lower than this height, the help panel down to 407 + 189 = 596, so the
    // layout counts on the maximized window.
    SetClientSize(790, 521);
    Font.Name = "Arial";
    Font.Bold = true;
    Font.Height = 15;
    Font.Color = platform::clYellow;
    const Colour yellow = platform::clYellow;
    PlaceLabel(LBtxSCEN, 276, 14, "MISSION:", PixelFont("Arial", 13, true, platform::clBlack));
    PlaceLabel(LbIMEsc, 275, 28, "", PixelFont("Arial", 16, true, platform::clRed));
    LbIMEsc.Hint = "NAME OF THE CURRENT MISSION";
    PlaceLabel(LbIMEkamp, 21, 13, "", PixelFont("Arial", 19, false, yellow));
    LbIMEkamp.Hint = "NAME OF THE CURRENT CAMPAIGN";
    IMzastava.SetBounds(21, 40, 52, 33);
    IMzastava.Hint = "PLAYER SIDE";
    PlaceLabel(LBtextOBJ1, 276, 65, "", PixelFont("Arial", 13, true, platform::clBlack));
    PlaceLabel(LBtextOBJ2, 317, 91, "", PixelFont("Arial", 13, true, platform::clBlack));
    PlaceLabel(lbCILJ1, 275, 81, "", Underlined(15));
    PlaceLabel(lbCILJ2, 316, 107, "", Underlined(13));
    PlaceLabel(Label1, 525, 16, "MAJOR VICTORY", PixelFont("Arial", 13, true, platform::clBlue));
    PlaceLabel(Label2, 526, 39, "VICTORY", PixelFont("Arial", 13, true, platform::clBlue));
    PlaceLabel(Label3, 526, 61, "MINOR VICTORY", PixelFont("Arial", 13, true, platform::clBlue));
    PlaceLabel(lbT1, 644, 16, "", PixelFont("Arial", 13, true, platform::clRed));
    PlaceLabel(lbT2, 645, 39, "", PixelFont("Arial", 13, true, platform::clRed));
    PlaceLabel(lbT3, 645, 61, "", PixelFont("Arial", 13, true, platform::clRed));
    PlaceLabel(lbTXrest, 276, 123, "RESTRICTION:", PixelFont("Arial", 15, true, yellow));
    PlaceLabel(lbREST1, 277, 138, "", Underlined(13));
    PlaceLabel(lbREST2, 277, 151, "", Underlined(13));
    lbREST1.Hint = lbREST2.Hint = "RESTRICTION FOR PURCHASING NEW UNITS";
    PlaceLabel(Label20, 276, 176, "PRODUCTION POINTS:", PixelFont("Arial", 15, true, yellow));
    PlaceLabel(lbPP, 424, 176, "", PixelFont("Arial", 15, true, yellow));
    // Our fonts run a little wider than the designed ones: a value never starts inside its caption.
    lbPP.Left = std::max(424, 276 + platform::MeasureTextWidth(Label20.Font, Label20.Caption) + 8);
    PlaceLabel(LBLEVtext, 276, 235, "LEVEL:", PixelFont("Arial", 15, true, yellow));
    PlaceLabel(lbLEV, 331, 235, "", PixelFont("Arial", 15, true, yellow));
    // The same rule as for lbPP, with 331 as the least position. A caption 60 pixels wide gives
    // 276 + 60 + 8 = 344 and moves the value; one of 40 gives 324, and the value stays at 331.
    lbLEV.Left = std::max(331, 276 + platform::MeasureTextWidth(LBLEVtext.Font, LBLEVtext.Caption) + 8);
    PlaceLabel(lbKSC, 21, 124, "", PixelFont("Arial", 12, true, platform::clRed));
    lbKSC.Hint = "SALDO OF ALL PREVIOUS MISSION SCORES IN CURRENT CAMPAIGN";
    PlaceLabel(LBvreme, 21, 141, "", PixelFont("Arial", 12, true, platform::clRed));
    for (platform::Control* c : std::initializer_list<platform::Control*>{&LbIMEsc, &LbIMEkamp, &IMzastava,
                                                                          &lbREST1, &lbREST2, &lbKSC})
        c->ShowHint = true;
    RedButton(SBTproduct, 680, 436, 105, 39, "Production");
    SBTproduct.Hint = "PURCHASE NEW UNITS";
    RedButton(sbtTUTOR, 680, 492, 105, 38, "TUTORIAL");
    RedButton(SBTok, 680, 546, 105, 33, "OK");
    SBTok.Hint = "TO THE GAME WINDOW";
    SBTproduct.ShowHint = SBTok.ShowHint = true;
    SBTproduct.OnClick = [this] { SBTproductClick(); };
    sbtTUTOR.OnClick = [this] { sbtTUTORClick(); };
    SBTok.OnClick = [this] { CloseBriefing(); };
    // A click on the bare form leaves the briefing exactly as OK does.
    OnClick = [this] { CloseBriefing(); };

    pnHELP.SetBounds(2, 407, 255, 189);
    pnHELP.Color = platform::clGray;
    pnHELP.Font.Name = "Arial";
    pnHELP.Font.Bold = true;
    pnHELP.Font.Height = 12;
    pnHELP.Font.Color = yellow;
    struct Help {
        int x, y;
        const char* text;
        Colour ground;
    };
    const Colour none = platform::clDefault;
    // The loop below runs over help_ and reads this table at the same index, so both must keep the
    // same number of entries. The positions are relative to pnHELP, the parent of these labels.
    const Help help[15] = {{179, 3, " QUICK HELP ", platform::clGreen},
                           {6, 7, " MOVE UNIT ", platform::clRed},
                           {12, 25, " LEFTCLICK ", platform::clBlue},
                           {80, 25, "to select unit", none},
                           {12, 43, " RIGHTCLICK ", platform::clBlue},
                           {86, 43, "to select destination", none},
                           {6, 65, " FIRE ", platform::clRed},
                           {11, 83, " RIGHTCLICK ", platform::clBlue},
                           {86, 83, "to select target and fire", none},
                           {5, 107, " GROUP MOVE ", platform::clRed},
                           {9, 127, " DRAG (LEFTCLICK)", platform::clBlue},
                           {114, 127, "to select area (rectangle)", none},
                           {12, 143, "( All units in area are ready for move )", none},
                           {8, 159, " RIGHTCLICK ", platform::clBlue},
                           {84, 159, "to select destination", none}};
    for (std::size_t i = 0; i < help_.size(); ++i)
        QuickHelpLabel(help_[i], help[i].x, help[i].y, help[i].text, help[i].ground);
    QuickHelpLabel(Label19, 190, 173, " close help ", platform::clNavy);
    Label19.Cursor = platform::Cursor::HandPoint;
    Label19.OnClick = [this] { Label19Click(); };

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    // Both pictures are dropped here and loaded again by the next paint. backNation_ must go back
    // to 255 with them: otherwise FormPaint would take the unchanged nation as already loaded and
    // draw empty bitmaps.
    ForgetOnHide(*this, [this] {
        back_ = emblem_ = platform::Bitmap();
        backNation_ = 255;
    });
}

void Briefing::FormActivate() {
    rules::MarkGameInPlay();
    // Game type 2 has no name to show here, so the label is hidden; type 1 shows a fixed text and
    // the others the campaign's name.
    LbIMEkamp.Visible = GameType != 2;
    LbIMEkamp.Caption = GameType == 1 ? "DEATH MATCH" : Campaign.Name.Str();
    // A loaded game gets no purchase button and never reaches the set-up below, which would
    // otherwise work on the state just loaded.
    if (rules::IsLoadedGameBriefing()) {
        SBTproduct.Visible = false;
    } else {
        SBTproduct.Visible = true;
        // Every return from the purchase screen activates the form again, so this test is what
        // keeps the set-up from running a second time over a game already prepared.
        if (GVREME == 0 && !SetupDone) {
            // Seen while the set-up runs, and only then.
            platform::Canvas& c = GetCanvas();
            c.Font = Font;
            c.Brush.Style = platform::BrushStyle::Clear;
            c.TextOut(350, 290, "L O A D I N G");
            // The set-up holds up this call until it is done, so the text must be brought to the
            // screen now and not at the next regular paint.
            platform::App().PresentNow();
            try {
                // A failure ends in a message and not in leaving the form: the labels are still
                // filled, and CloseBriefing deals with the missing battle when the player goes on.
                RunNewGameSetup();
            } catch (const std::exception& e) {
                platform::ShowMessage(e.what());
            }
            // Paints the whole briefing again, over the loading text that was drawn straight on
            // the canvas.
            Invalidate();
        }
    }
    // Filled on every activation, so a return from the purchase screen shows the points left.
    FillBriefingLabels();
    pnHELP.Visible = QuickHelpOn == 1;
}

void Briefing::FillBriefingLabels() {
    const BriefingLabels b = BuildBriefingLabels();
    LbIMEsc.Caption = b.Name;
    LBtextOBJ1.Caption = b.Heading1;
    LBtextOBJ2.Caption = b.Heading2;
    lbCILJ1.Caption = b.Objective1;
    lbCILJ2.Caption = b.Objective2;
    // The order must match Thresholds: major victory, victory, minor victory.
    platform::Label* t[3] = {&lbT1, &lbT2, &lbT3};
    for (int i = 0; i < 3; ++i) {
        t[i]->Caption = b.Thresholds[static_cast<std::size_t>(i)];
        t[i]->Font.Color = b.ThresholdColour;
    }
    LBvreme.Caption = b.Turn;
    lbREST1.Caption = b.Restriction1;
    lbREST2.Caption = b.Restriction2;
    lbPP.Caption = b.Points;
    lbLEV.Caption = b.Level;
    lbKSC.Visible = b.CampaignScoreShown;
    lbKSC.Caption = b.CampaignScore;
}

void Briefing::FormPaint() {
    // Pictures are loaded only when the nation differs from the one they were loaded for, so an
    // ordinary repaint reads no background file.
    if (backNation_ != PlayerNation) {
        backNation_ = PlayerNation;
        const std::string picture = BriefingPicture(PlayerNation);
        back_ = picture.empty() ? platform::Bitmap(800, 600, platform::clGray)
                                : LoadScreenPicture("BMP/MENI/" + picture, 800, 600, platform::clGray);
        // The emblem is the same file for every nation, but it is loaded here as well because the
        // hide handler drops it together with the background.
        emblem_ = LoadScreenPicture("BMP/MENI/ZNAK.BMP", 200, 145, platform::kMaskColour);
        emblem_.Transparent = true;
    }
    // The background covers the whole area and must come first; the emblem, the medals and the
    // edge shadow are laid over it in that order.
    platform::Canvas& c = GetCanvas();
    c.Draw(0, 0, back_);
    IMzastava.Picture = platform::Bitmap(52, 33, platform::clGray);
    DrawNationFlag(IMzastava.GetCanvas(), 0, 0, PlayerNation);
    c.StretchDraw({16, 80, 78, 125}, emblem_);
    if (GameType == 3) DrawCampaignMedals();
    DrawEdgeShadow(c, ClientWidth(), ClientHeight());
}

// Called from FormPaint for campaigns only. The image list lives just for this call, so it is
// loaded at every paint that shows medals.
void Briefing::DrawCampaignMedals() {
    platform::ImageList medals;
    LoadMedalImages(medals);
    platform::Bitmap work(70, 100, platform::clWhite);
    for (int s = 1; s <= 15; ++s) {
        const MedalPlace m = CampaignMedalPlace(s, Campaign.Stages[s].Result);
        // The second test guards against an image list holding fewer pictures than the results ask
        // for; such a medal is left out.
        if (!m.Shown || m.Picture >= medals.Count()) continue;
        medals.Draw(work.GetCanvas(), 0, 0, m.Picture);
        // The medal is first drawn at full size into the 70 x 100 work bitmap and then shrunk to
        // its 22 x 31 box.
        GetCanvas().StretchDraw(m.Box, work);
    }
}

void Briefing::SBTproductClick() {
    PlayScreenSound(253);
    // The purchase screen lies over the briefing and comes back to it: the briefing is activated
    // again then and shows the points left.
    PurchaseScreenForm->Tag = PurchaseFromBriefing;
    PurchaseScreenForm->ShowModal();
}

// Reached from OK and from a click on the form. LeaveBriefing is asked once, and its answer picks
// one of three ways: back to the menu, on through the scenario picture, or straight to the battle
// of a loaded game.
void Briefing::CloseBriefing() {
    PlayScreenSound(253);
    if (MessageScreenForm->Visible) MessageScreenForm->Close();
    const rules::BriefingExit exit = rules::LeaveBriefing();
    if (!exit.Battle) {
        // The set-up failed and said why: there is no battle to open, so the road goes back to the
        // menu instead of into a half-made game.
        ModalResult = platform::mrCancel;
        Close();
        if (CurtainShown != 0) {
            // The mark is cleared before the backdrop closes, so code that runs during the closing
            // already sees the curtain as gone.
            CurtainShown = 0;
            BackdropForm->Close();
        }
        return;
    }
    if (exit.FirstTurn) {
        // The picture is modal, so the battle screen is shown only after the player has dismissed
        // it, while the briefing is still open beneath.
        ScenarioPictureForm->ShowModal();
        BattleScreenForm->Show();
    }
    ModalResult = platform::mrOk;
    Close();
    // A loaded game skips the scenario picture, and its battle screen is shown after the briefing
    // has closed.
    if (exit.Loaded) BattleScreenForm->Show();
}

void Briefing::sbtTUTORClick() {
    PlayScreenSound(253);
    TutorialForm->ShowModal();
}

void Briefing::Label19Click() {
    PlayScreenSound(253);
    pnHELP.Visible = false;
    // Hiding the panel would not last by itself: FormActivate sets its visibility from QuickHelpOn
    // again at each activation.
    rules::TurnOffQuickHelp();
}

}  // namespace screens
