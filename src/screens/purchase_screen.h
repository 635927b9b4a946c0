// The purchase screen ("Unit Production"): one row per type for sale with its values, the icons of
// the units bought in this visit, BUY UNIT and REMOVE UNIT paying or refunding at once, FINISH turning
// the list into units and going back where the player came from.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "rules/purchases.h"

namespace screens {

// The purchase screen's Tag when the headquarters opens it (0 from the battle screen).
inline constexpr int PurchaseFromHeadquarters = 100;

class PurchaseScreen : public platform::Form {
  public:
    PurchaseScreen();

    platform::Label Label1{this};
    platform::Image IMzastava{this};
    platform::DrawGrid DG1{this};
    platform::Label Label2{this}, LbLOVA{this};
    platform::Label lbTXrest{this}, lbREST1{this}, lbREST2{this};
    platform::Button btKUPI{this}, btVRATI{this}, BTfinish{this};

    rules::PurchaseList List;

    void FormShow();
    void FormPaint();
    void btKUPIClick() { BuyOrReturn(true); }
    void btVRATIClick() { BuyOrReturn(false); }
    void BTfinishClick();

  private:
    void BuyOrReturn(bool buy);
    void DG1DrawCell(int col, int row, const platform::Rect& r, bool selected);
    void DrawStatBar(const platform::Rect& r, int value, int bonus, int width, int gap,
                     platform::Colour colour);
    platform::Bitmap strip_;
};

}  // namespace screens
