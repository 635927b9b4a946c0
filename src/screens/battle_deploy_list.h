// The deployment list (PBAVION): while bought aircraft, port artillery and radars wait, it takes the
// unit box's place; a click on a row chooses the unit that the next map click places.
#pragma once

#include <cstdint>

#include "platform/Controls.h"

namespace screens {

class DeployList {
  public:
    explicit DeployList(platform::PaintBox& box);

    // Rows 23 pixels apart; the box shows this many whole rows above the caption of the chosen unit.
    static constexpr int RowPitch = 23;
    static constexpr int RowsShown = 9;

    // Numbers the list (the first time) and draws every row still waiting.
    void BuildDeployList();
    // show: the unit's row; !show: the row greyed out after the unit was placed (row given, as the
    // unit's own row number is gone by then).
    void DrawDeployRow(uint16_t id, int row, bool show);
    // The list row under a pixel of the box, counting the rows scrolled away; 0 outside the rows.
    int RowAt(int y) const;
    // The caption that names the chosen unit.
    void ShowChosen(uint16_t id);
    // Scrolls by whole rows so that any number of waiting units can be reached.
    void Scroll(int rows);
    int FirstRow() const { return firstRow_; }
    int RowCount() const { return rows_; }

  private:
    int RowTop(int row) const { return (row - firstRow_) * RowPitch; }

    platform::PaintBox& box_;
    int firstRow_ = 1;
    int rows_ = 0;
};

}  // namespace screens
