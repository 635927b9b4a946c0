/*
 * The constructor builds the whole panel in one pass: each control gets its pixel rectangle,
 * counted from the panel's corner, then its caption and colours. The panel's own font is set up
 * first because the labels take it over as a base and then change only their colour. Nothing here
 * reacts to clicks or refreshes a value; the captions are starting texts.
 */
#include "screens/battle_button_panel.h"

namespace screens {
namespace {

void Place(platform::Control& c, int left, int top, int width, int height, const char* hint) {
    c.SetBounds(left, top, width, height);
    c.Hint = hint;
}

}  // namespace

BattleButtonPanel::BattleButtonPanel(platform::Control* parent) : platform::Panel(parent) {
    Color = platform::clSilver;
    Font.Name = "Arial";
    Font.Bold = true;
    ShowHint = true;

    Place(IMAGEpaneL, 0, 92, 200, 39, "");
    Place(btSTAND, 0, 4, 47, 17, "Unit stands and turns on radar");
    btSTAND.Caption = "STAND";
    Place(BTinfo, 32, 4, 33, 17, "");
    BTinfo.Caption = "INFO";
    Place(BtREPAIR, 45, 4, 50, 17, "Repair unit");
    BtREPAIR.Caption = "REPAIR";
    BtREPAIR.Enabled = false;
    Place(LbSKOR, 80, 4, 30, 13, "");
    LbSKOR.Caption = "Bd:0";
    LbSKOR.Transparent = true;
    // Assign the font before its colour: the assignment replaces the whole font, so a red set
    // earlier would be lost.
    LbSKOR.Font = Font;
    LbSKOR.Font.Color = platform::clRed;
    Place(sbtSTR, 116, 4, 39, 17, "Switch to Strategic/Tactical view");
    sbtSTR.Caption = "STR";
    Place(btHQ, 158, 4, 44, 17, "HQ Window");
    btHQ.Caption = "HQ";
    Place(sbtKupi, 2, 22, 72, 18, "Purchase more units");
    sbtKupi.Caption = "Production";
    Place(sbtTech, 75, 22, 72, 18, "Improve your units ");
    sbtTech.Caption = "Technology";
    Place(BtPARE, 153, 24, 33, 17, "");
    BtPARE.Caption = "PARE";

    Place(LBinfo, 2, 40, 200, 57, "");
    LBinfo.Color = platform::clGray;
    LBinfo.Font.Name = "Small Fonts";
    LBinfo.Font.Height = 9;
    LBinfo.Font.Bold = true;
    LBinfo.Font.Color = platform::clYellow;
    // At 11 pixels an item, the 57 pixel box has room for five whole lines (55 pixels).
    LBinfo.ItemHeight = 11;

    // Gives the height 14, a clear background and the panel's font, so whatever differs must be
    // set after the call, as the banner below does.
    const auto label = [this](platform::Label& l, int left, int top, int width, const char* caption,
                              const char* hint) {
        Place(l, left, top, width, 14, hint);
        l.Caption = caption;
        l.Transparent = true;
        l.Font = Font;
    };
    label(lbT, 3, 96, 48, "1.turn", "");
    label(LBpare, 51, 96, 70, "PP:0", "Production Points for more units and new technologies");
    LBpare.Font.Color = platform::clRed;
    label(lbX, 129, 96, 20, "0", "Current cursor X coordinate");
    lbX.Alignment = platform::Alignment::Right;
    label(lbY, 158, 96, 20, "0", "Current cursor Y coordinate");
    lbY.Alignment = platform::Alignment::Right;
    label(lbENDTURNPORUKA, 0, 112, 202, " END OF PLAYER PHASE ", "");
    lbENDTURNPORUKA.Height = 17;
    lbENDTURNPORUKA.Alignment = platform::Alignment::Center;
    // The banner has to be opaque, or its navy background would not show.
    lbENDTURNPORUKA.Transparent = false;
    lbENDTURNPORUKA.Font.Color = platform::clYellow;
    lbENDTURNPORUKA.Color = platform::clNavy;
    lbENDTURNPORUKA.Visible = false;

    for (platform::Edit* e : {&eKOO, &eKOO2, &EDGM}) {
        e->SetBounds(0, 0, 40, 17);
        e->Visible = false;
    }
}

}  // namespace screens
