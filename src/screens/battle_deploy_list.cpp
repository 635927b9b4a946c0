/*
 * Draws the waiting units as a window of nine rows onto a longer numbered list, with a scroll
 * strip and the chosen unit's caption below. BuildDeployList asks the rules for the row count and
 * repaints everything; DrawDeployRow then updates a single row in place, and RowAt turns a click
 * back into a list row. All of them count from firstRow_, the list row shown at the top, so a
 * change made by Scroll becomes visible once BuildDeployList runs again.
 */
#include "screens/battle_deploy_list.h"

#include <algorithm>
#include <string>

#include "rules/deployment.h"
#include "screens/battle_unit_panels.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/unit_pictures.h"
#include "state/game_state.h"
#include "state/unit_types.h"

namespace screens {
namespace {

// Three bands follow each other down the box: the rows end at pixel 206, the scroll strip starts
// at 208 and the caption at 232.
constexpr int ListHeight = DeployList::RowsShown * DeployList::RowPitch;  // 207
constexpr int ScrollStripTop = 208;
constexpr int ChosenTop = 232;

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string RowText(uint16_t id) {
    const UnitRecord& u = Units[id];
    return UnitTypes[u.TIP].Code.Str() + "    " + Trimmed(u.IME.Str());
}

void SetRowFont(platform::Canvas& c) {
    c.Font.Name = "CURIER NEW";
    c.Font.Bold = true;
    c.Font.Size = ScaledFontSize(8);
    c.Font.Color = platform::clYellow;
}

}  // namespace

DeployList::DeployList(platform::PaintBox& box) : box_(box) {}

void DeployList::BuildDeployList() {
    rows_ = rules::NumberDeployList();
    // Keeps the window filled where it can be: with 12 rows the top row may be 1 to 4, as 12 - 9 +
    // 1 = 4; with nine or fewer it is 1.
    firstRow_ = std::clamp(firstRow_, 1, std::max(1, rows_ - RowsShown + 1));
    platform::Canvas& c = box_.GetCanvas();
    c.Restore({});
    c.Brush.Color = platform::clNavy;
    c.FillRect(platform::Bounds(0, 0, box_.Width, box_.Height));
    c.Pen.Color = platform::clGray;
    c.Brush.Style = platform::BrushStyle::Clear;
    c.Rectangle(0, 0, 200, 350);
    // A unit that no longer waits keeps its line and is drawn grey, so the lines on screen still
    // match the row numbers of DeployListUnit.
    for (int row = firstRow_; row < firstRow_ + RowsShown && row <= rows_; ++row) {
        const uint16_t id = rules::DeployListUnit(row);
        DrawDeployRow(id, row, rules::IsWaitingForDeployment(id));
    }
    // More units wait than the box shows: the strip below the rows scrolls the list.
    if (rows_ > RowsShown) {
        c.Restore({});
        c.Brush.Color = platform::clGray;
        c.Pen.Color = platform::clSilver;
        c.Rectangle(1, ScrollStripTop, 97, ScrollStripTop + 20);
        c.Rectangle(98, ScrollStripTop, 194, ScrollStripTop + 20);
        SetRowFont(c);
        c.Brush.Style = platform::BrushStyle::Clear;
        c.TextOut(20, ScrollStripTop + 3, "UP");
        c.TextOut(120, ScrollStripTop + 3, "DOWN");
    }
    if (DeployUnit != 0) ShowChosen(DeployUnit);
}

void DeployList::DrawDeployRow(uint16_t id, int row, bool show) {
    if (row < firstRow_ || row >= firstRow_ + RowsShown) return;
    platform::Canvas& c = box_.GetCanvas();
    c.Restore({});
    const int y = RowTop(row);
    if (!show) {
        c.Pen.Color = platform::clGray;
        c.Brush.Color = platform::clGray;
        c.Rectangle(2, y, 207, y + 21);
        return;
    }
    // A silver frame on the list's navy: the row's yellow text could not be read on a silver fill.
    c.Pen.Color = platform::clSilver;
    c.Brush.Color = platform::clNavy;
    c.Rectangle(2, y, 217, y + 21);
    SetRowFont(c);
    c.Brush.Style = platform::BrushStyle::Clear;
    c.TextOut(47, y + 1, RowText(id));
    // The picture is drawn at 42 pixels and then shrunk to 21 to fit the row.
    CellBitmap.SetSize(42, 42);
    CellBitmap.Fill(platform::clBlue);
    const int picture = UnitTypes[Units[id].TIP].PictureGroup * 8 + 6;
    DrawUnitPicture(CellBitmap.GetCanvas(), UnitIcons, 0, 0, picture, PlayerNation);
    c.StretchDraw(platform::Rect{2, y, 23, y + 21}, CellBitmap);
}

int DeployList::RowAt(int y) const {
    // With firstRow_ 4, y = 50 gives 4 + 50 / 23 = 6.
    if (y < 0 || y >= ListHeight) return 0;
    return firstRow_ + y / RowPitch;
}

void DeployList::ShowChosen(uint16_t id) {
    platform::Canvas& c = box_.GetCanvas();
    c.Restore({});
    c.Pen.Color = platform::clGray;
    c.Brush.Color = platform::clGray;
    c.Rectangle(1, ChosenTop, 195, ChosenTop + 20);
    SetRowFont(c);
    c.Brush.Style = platform::BrushStyle::Clear;
    c.TextOut(2, ChosenTop + 2, "SELECTED: " + RowText(id));
}

void DeployList::Scroll(int rows) {
    firstRow_ = std::clamp(firstRow_ + rows, 1, std::max(1, rows_ - RowsShown + 1));
}

}  // namespace screens
