// The headquarters: the player's flag, the mission's progress for escort and destroy-all missions,
// the player's units with their shots, armour and speed as rows of squares, and the buttons to
// production, technology, the briefing, the forces, the tutorial, the help, and out of the mission.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Font.h"
#include "platform/Form.h"

namespace screens {

// One unit's row of the list: its slot, the column's left edge and the row's top.
struct HQRow {
    int Slot = 0;
    int X0 = 0;
    int Y = 0;
};
struct HQLayout {
    std::vector<HQRow> Rows;
    bool SecondColumn = false;  // heads again on the right and the dividing line
    int More = 0;               // active units beyond the two full columns
};
inline constexpr int HQRowsPerColumn = 21;
// The active player units (slots 1..GNOBROD) in slot order: 21 rows in the left column, then up to
// 21 in the right one; the rest are counted in More.
HQLayout HQRowLayout();

// The line above the list for escort (kind 4) and destroy-all (kind 5) missions, empty otherwise.
std::string HQSummaryText();

// How a bar (0 shots, 1 armour, 2 speed) shows a value: a square for every point while they fit in
// the room before the next bar (6, 10 and 7 squares); past that, fewer squares and a "+n" marker for
// the points they leave out, in the room of the last three squares.
struct HQBar {
    int Squares = 0;
    int More = 0;  // the marker's n, 0 for no marker
};
HQBar HQBarLayout(int value, int bar);

// The font of a unit's name in its row: plain, 9 points, or as many points less (not below 7) as a long
// name needs to end before the unit's picture (a two-cell ship's stern stands 21 pixels further left).
platform::Font HQNameFont(const std::string& name, std::uint8_t type);
// Where the room of a unit's name ends, from the column's left edge.
int HQNameRoomEnd(std::uint8_t type);

class Headquarters : public platform::Form {
  public:
    Headquarters();

    void FormPaint();
    void DrawHQSummary();
    void btBUYClick();
    void sbtTECHClick();
    void BTobjClick();
    void btORDERClick();
    void btLOSSESClick();
    void sbtTUTORClick();
    void btHELPClick();
    void btENDClick();
    void btWINClick();
    void btRETURNClick();

    platform::Image IMzastava{this};
    platform::Label Label1{this};
    platform::Label lbHQ{this};
    platform::Shape Shape1{this};
    platform::Shape Shape2{this};
    platform::SpeedButton btBUY{this};
    platform::SpeedButton sbtTECH{this};
    platform::SpeedButton BTobj{this};
    platform::SpeedButton btORDER{this};
    platform::SpeedButton btLOSSES{this};
    platform::SpeedButton sbtTUTOR{this};
    platform::SpeedButton btHELP{this};
    platform::SpeedButton btEND{this};
    platform::SpeedButton btWIN{this};
    platform::SpeedButton btRETURN{this};

  private:
    void DrawUnitRow(platform::Canvas& c, const HQRow& row);
    platform::Bitmap background_;
};

}  // namespace screens
