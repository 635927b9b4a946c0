// The hall of fame: one of the three score tables with names, titles, flags, medals, scores and
// ranks; buttons switch the table, clear it and open the score mail.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/ImageList.h"

namespace screens {

// Where a row's name and title stop (exclusive): the flag begins at x 120, the first medal at x 284.
inline constexpr int NameColumnEnd = 120;
inline constexpr int TitleColumnEnd = 284;
// The rank's column: from x 680 to the end of the row's bar (exclusive).
inline constexpr int RankColumnLeft = 680;
inline constexpr int RankColumnEnd = 797;

// The font a scenario's or campaign's title is written in: plain, 10 points, or as many points less (not
// below 7) as a long title needs to end before the first medal.
platform::Font TitleFont(const std::string& title);

// The font a rank's name is written in: bold, a point smaller for a name of more than 15 letters.
platform::Font RankFont(const std::string& rank);

// "DEATH MATCH", "MISSION" or "CAMPAIGN" for tables 1..3.
std::string ScoreTableTitle(std::uint8_t n);

// Where the medals of one entry go: up to 14 in a row before the score column; a longer row shows
// 13 and the number left out in the fourteenth place.
struct ScoreMedalPlace {
    int Index = -1;  // in the medal list, -1 for the "+n" mark
    int Left = 0;
    int More = 0;
};
std::vector<ScoreMedalPlace> EntryMedals(std::uint8_t nation, int major, int victories, int minor);

class HallOfFame : public platform::Form {
  public:
    HallOfFame();

    void FormActivate();
    void FormPaint();
    void DrawScoreTable(std::uint8_t n);
    void btOKClick();
    void btCLEANClick();
    void btDMClick() { ShowTable(1); }
    void ctMISClick() { ShowTable(2); }
    void btCAMClick() { ShowTable(3); }
    void btSUBMITClick();

    platform::Label Label1{this};
    platform::Label lbIME{this};
    platform::Button btOK{this};
    platform::Button btCLEAN{this};
    platform::Button btDM{this};
    platform::Button ctMIS{this};
    platform::Button btCAM{this};
    platform::Button btSUBMIT{this};

    platform::ImageList MedalImages{70, 100, false};
    // The nation whose picture is behind the table (a random one when no game is in play).
    std::uint8_t BackgroundNation = 0;

  private:
    void ShowTable(std::uint8_t n);
    bool visitStarted_ = false;
    platform::Bitmap background_;
    platform::Bitmap emblem_;
};

}  // namespace screens
