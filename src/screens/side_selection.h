// Side selection: the games of the chosen kind from the scenario file. Choosing a death match or a
// mission loads its map and record at once and shows a map preview and a briefing panel; choosing a
// campaign records it and its first stage. START GAME closes with mrOk, BACK TO MENU with mrCancel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "state/scenario_record.h"

namespace screens {

// Pixels per map cell of the preview: the map's larger side d decides, 5 up to 60 cells, 3 up to
// 100, and beyond that as many as fit in 300 pixels.
int PreviewCellSize(int width, int height);

// The Time line of the briefing panel: the turn limit for kinds 2, 4 and 6, else the VICTORY threshold.
std::string BriefingTimeText(const Objective& first);
// One technology row of the panel: "Extended Armor " ... "Extended Range " + the level.
std::string TechnologyText(std::uint8_t kind, std::uint8_t level);

// The 300 x 300 preview of the map in MapGrid: sea blue, land green, the player's ports navy and the
// computer's red with a yellow edge, and the size caption.
platform::Bitmap DrawMapPreviewBitmap();

class SideSelection : public platform::Form {
  public:
    SideSelection();

    platform::SpeedButton SBtBACK{this};
    platform::SpeedButton SBtNEXT{this};
    platform::Label LBselectgame{this};
    platform::Label lbNONE{this};
    platform::DrawGrid dg1{this};

    // The list of the games of GameType; row 0 is the header, rows 1.. the records in file order.
    std::vector<ScenarioRecord> ScenarioList;
    int SelectedGameRow = 1;
    int Rows() const { return static_cast<int>(ScenarioList.size()) - 1; }

    void LoadGameList();
    void ReadScenarioList();
    void FormShow();
    void FormPaint();
    void SelectGame(int row);
    void DrawMapPreview();
    void DrawGameBriefing(int row);
    void SBtNEXTClick();
    void SBtBACKClick();
    const platform::Bitmap& BriefingPanel() const { return panel_; }
    bool PanelDrawn() const { return panelDrawn_; }

  private:
    void dg1DrawCell(int col, int row, const platform::Rect& rect, bool selected);
    platform::Bitmap back_;
    platform::Bitmap preview_;
    platform::Bitmap panel_;
    bool previewDrawn_ = false;
    bool panelDrawn_ = false;
};

// The difficulty screen's OK: the list filled (selections ignored meanwhile) and the side selection
// shown modally; its result.
int OpenSideSelection();

}  // namespace screens
