// The battle screen: the whole battle is played on it with the mouse. The map box, the unit box and the
// deployment list, the minimap, the edge strips that scroll the map and the button panel. The form
// implements the rules' view by forwarding to its parts: the map renderer (cells, views, minimap), the
// unit panels, the deployment list and the figures it draws over the map itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "rules/battle_view.h"
#include "screens/battle_button_panel.h"
#include "screens/battle_deploy_list.h"
#include "screens/battle_pictures.h"
#include "screens/battle_unit_panels.h"
#include "screens/map/renderer.h"

namespace screens {

// A strip along a screen edge: it draws nothing and only feels the mouse (scrolling).
class EdgeStrip : public platform::Control {
  public:
    using platform::Control::Control;
};

// The colour that stands in for a backdrop picture that cannot be read.
inline constexpr platform::Colour PlainBackdrop = 0x505050;

class BattleScreen : public platform::Form, public rules::BattleView {
  public:
    BattleScreen();
    ~BattleScreen() override;

    // ---- the rules' view ----
    void DrawTerrainCell(uint16_t value, int x, int y) override;
    void DrawUnitCell(uint16_t id) override;
    void DrawUnitCellAt(uint16_t id, int x, int y) override;
    void DrawExplosionCell(uint16_t id, int frame) override;
    void RedrawTacticalView() override;
    void UpdateMiniMapCells(int oldX, int oldY, int newX, int newY) override;
    void DrawMiniMap() override;
    void DrawMiniMapFrame(int scrollX, int scrollY) override;
    void DrawRangeCircle(uint16_t id) override;
    void DrawUnitInfo(uint16_t id, bool full) override;
    void RedrawUnitInfoBar(uint16_t id, int row) override;
    void DrawUnitRoster() override;
    void DrawGroupList() override;
    void DrawGroupPlan(int targetX, int targetY) override;
    void PlaySoundByCode(int code) override;
    void ShowPhaseBanner(std::string_view text, uint32_t background, uint32_t textColour) override;
    void HidePhaseBanner() override;
    void InsertEventLine(int index, std::string_view line) override;
    void ClearEventList() override;
    void SetPointsAndScoreLabels(std::string_view points, std::string_view score) override;
    void SetRepairEnabled(bool enabled) override;
    void SetHqEnabled(bool enabled) override;
    bool IsBattleScreenActive() override;
    void ShowMessageScreen(uint8_t code) override;
    void CloseMessageScreenIfOpen() override;
    void ShowMessageBox(std::string_view text) override;
    void MissionEnded() override;
    rules::ShotWait AwaitPlayerShot(uint16_t observer) override;

    // ---- parts, for the tests ----
    MapRenderer& Renderer() { return renderer_; }
    UnitPanels& Panels() { return panels_; }
    DeployList& Deployment() { return deployList_; }
    bool StrategicShown() const { return Panel1.sbtSTR.Caption == "TAC"; }
    // The range circles on the map box now (normally none or the selected unit's).
    int CirclesShown() const { return static_cast<int>(circles_.size()); }
    bool Closing() const { return closing_; }

    // ---- the form's components (positions on a 1024 x 768 screen) ----
    platform::PaintBox EKR{this};
    platform::PaintBox ISPIS{this};
    platform::PaintBox PBAVION{this};
    platform::PaintBox SMPBox{this};
    BattleButtonPanel Panel1{this};
    EdgeStrip Plevi{this};
    EdgeStrip Pgore{this};
    EdgeStrip Pdole{this};
    EdgeStrip Pdesni{this};
    platform::Timer T1SKROL{this};
    platform::Timer Tblink{this};
    platform::Timer TMavion{this};

    // ---- handlers (named as their control and event) ----
    void FormCreate();
    void FormActivate();
    void FormPaint();
    void FormClose(platform::CloseAction& action);
    void FormKeyDown(platform::Key& key, platform::ShiftState shift);
    void EKRMouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void EKRMouseMove(platform::ShiftState shift, int x, int y);
    void EKRMouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void btSTANDClick();
    void sbtKupiClick();
    void sbtTechClick();
    void sbtSTRClick();
    void btHQClick();
    void BtREPAIRClick();
    void BTinfoClick();
    void BtPAREClick();
    void TblinkTimer();
    void T1SKROLTimer();
    void TMavionTimer();
    void SMPBoxMouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void PBAVIONMouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void StopScrolling() { T1SKROL.Enabled = false; }
    // The way out through Alt+F4 (with the GAME OVER box) and the desktop's close button (without).
    void QuitWithoutSaving(bool warn = true);

    // Scrolling: 1 left, 2 right, 3 up, 4 down.
    int ScrollDirection = 0;
    int BlinkPhase = 0;

  private:
    bool OrdersBlocked() const;
    void BuildDeployList();
    void ShowUnitBox();
    void RedrawView();
    void ShowOtherScreen(platform::Form* form);
    void StartStrip(int direction, bool canScroll, bool stopFirst);
    void EndDeploymentOnScreen();
    void ReturnUnplaceable();
    // A cell the renderer has just drawn loses the figures over it: they are drawn again inside it.
    void RestoreFiguresInCell(int column, int row);

    // A range circle drawn in not-XOR: where its unit stood and the view origin it was drawn at.
    struct Circle {
        uint16_t id;
        int unitX, unitY, originX, originY;
        bool operator==(const Circle&) const = default;
    };
    void DrawCircle(const Circle& circle);
    std::vector<Circle> circles_;

    MapRenderer renderer_;
    UnitPanels panels_{ISPIS, *this};
    DeployList deployList_{PBAVION};
    BattlePicture backdrop_{"backmain1024.BMP", 264, 768, PlainBackdrop};
    BattlePicture label_{"label1024.BMP", 266, 171, PlainBackdrop};
    BattlePicture panelStrip_{"panel1024.BMP", 200, 39, platform::clSilver};
    platform::Point RubberBandStart;
    platform::Point RubberBandEnd;
    bool deployPromptShown_ = false;
    bool closing_ = false;
};

}  // namespace screens
