// The technology screen: the marks of one kind for every class with their state for the player, the
// detail of the chosen row, and buying a mark for production points.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "rules/technology_purchases.h"
#include "screens/screen_routines.h"

namespace screens {

// The detail panel's width, and the font of a value written on it from x `left`: bold, 10 points,
// or as many points less as a text too long for the panel needs to end inside it (not below 7).
inline constexpr int TechnologyDetailWidth = 300;
platform::Font TechnologyValueFont(const std::string& text, int left);

class TechnologyScreen : public platform::Form {
  public:
    TechnologyScreen();

    void FormActivate();
    void FormPaint();
    void DG1DrawCell(int col, int row, const platform::Rect& rect);
    void DG1SelectCell(int col, int row);
    void DrawTechnologyDetail(int row);
    // The refusal of a purchase told: a message box, or the message screen with its code.
    void SayWhyRefused(rules::TechRefusal refusal, int row);
    void ShowKind(std::uint8_t kind);
    void btKUPIClick();
    void btKrajClick();

    platform::Label Label1{this};
    platform::Label lbPare{this};
    platform::Button btOKL{this};
    platform::Button btFIR{this};
    platform::Button btV{this};
    platform::Button btRANGE{this};
    platform::DrawGrid DG1{this};
    platform::Button btKUPI{this};
    platform::Button btKraj{this};

    std::uint8_t TechnologyKindShown = 1;
    int RowsShown = 0;
    platform::Bitmap Detail;

  private:
    void ShowPoints();
    PictureForVisit background_;
};

}  // namespace screens
