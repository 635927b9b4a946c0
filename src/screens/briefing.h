// The briefing: the mission about to be played or in play, with its objectives, thresholds, turn,
// restriction, points and level; in a campaign the score and the medals won. Before the first turn
// its first showing runs the new game's set-up; OK goes on by way of the scenario picture to the
// battle screen, Production opens the purchase screen over it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Types.h"

namespace screens {

// What FillBriefingLabels writes, built from the game state.
struct BriefingLabels {
    std::string Name;
    std::string Heading1, Heading2;
    std::string Objective1, Objective2;
    std::array<std::string, 3> Thresholds;  // MAJOR VICTORY, VICTORY, MINOR VICTORY
    platform::Colour ThresholdColour = platform::clRed;
    std::string Turn;
    std::string Restriction1, Restriction2;
    std::string Points;
    std::string Level;
    bool CampaignScoreShown = false;
    std::string CampaignScore;
};
BriefingLabels BuildBriefingLabels();

// The nation picture of the briefing under BMP/MENI/; empty for a nation outside 1..8.
std::string BriefingPicture(std::uint8_t nation);

// Where the medal of a campaign stage goes: picture 3 - Result (0 major, 1 victory, 2 minor) in a
// 22 x 31 box; none for a stage beyond 15 or a result outside 1..3.
struct MedalPlace {
    bool Shown = false;
    int Picture = 0;
    platform::Rect Box;
};
MedalPlace CampaignMedalPlace(int stage, std::uint8_t result);

// The purchase screen's Tag when the briefing opens it (it then returns to the briefing itself).
inline constexpr int PurchaseFromBriefing = 8;

class Briefing : public platform::Form {
  public:
    Briefing();

    platform::Label LBtxSCEN{this}, LbIMEsc{this}, LbIMEkamp{this};
    platform::Image IMzastava{this};
    platform::Label LBtextOBJ1{this}, LBtextOBJ2{this}, lbCILJ1{this}, lbCILJ2{this};
    platform::Label Label1{this}, Label2{this}, Label3{this}, lbT1{this}, lbT2{this}, lbT3{this};
    platform::Label lbTXrest{this}, lbREST1{this}, lbREST2{this};
    platform::Label Label20{this}, lbPP{this}, LBLEVtext{this}, lbLEV{this}, lbKSC{this}, LBvreme{this};
    platform::SpeedButton SBTproduct{this}, sbtTUTOR{this}, SBTok{this};
    platform::Panel pnHELP{this};
    platform::Label Label19{&pnHELP};

    void FormActivate();
    void FormPaint();
    void FillBriefingLabels();
    void CloseBriefing();
    void SBTproductClick();
    void sbtTUTORClick();
    void Label19Click();
    void DrawCampaignMedals();

  private:
    void QuickHelpLabel(platform::Label& l, int x, int y, const char* text, platform::Colour ground);
    std::array<platform::Label, 15> help_{
        platform::Label{&pnHELP}, platform::Label{&pnHELP}, platform::Label{&pnHELP},
        platform::Label{&pnHELP}, platform::Label{&pnHELP}, platform::Label{&pnHELP},
        platform::Label{&pnHELP}, platform::Label{&pnHELP}, platform::Label{&pnHELP},
        platform::Label{&pnHELP}, platform::Label{&pnHELP}, platform::Label{&pnHELP},
        platform::Label{&pnHELP}, platform::Label{&pnHELP}, platform::Label{&pnHELP}};
    platform::Bitmap back_;
    platform::Bitmap emblem_;
    std::uint8_t backNation_ = 255;
};

}  // namespace screens
