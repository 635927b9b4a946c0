// The one interface through which the rules reach the battle screen.
//
// The rules change the game state and then tell the view what to show; the view never decides a rule. Every
// drawing call is "render and copy to the tactical view at once" for the cell it names: the screens decide
// how that becomes pixels. Calls that change game state (corner pieces of diagonal ships, the view origin,
// the screen flags) are done by the rules themselves before they call the view, so a headless run with the
// do-nothing view plays exactly the same game as one with a window.
#pragma once

#include <cstdint>
#include <string_view>

namespace rules {

// Colour values as the battle screen uses them: blue in the high byte, red in the low byte.
namespace colour {
inline constexpr uint32_t Navy = 0x800000;
inline constexpr uint32_t Yellow = 0x00FFFF;
inline constexpr uint32_t Aqua = 0xFFFF00;
inline constexpr uint32_t Red = 0x0000FF;
inline constexpr uint32_t Black = 0x000000;
}  // namespace colour

// How the wait for the player's shot in fire mode ended.
enum class ShotWait {
    Fired,     // the player's fire click has fired (through FireOrder)
    Declined,  // no shot can be given (no screen, a scripted player that holds fire): fire mode ends
    Closing,   // the program is closing: the rules unwind and start nothing new
};

class BattleView {
  public:
    virtual ~BattleView() = default;

    // --- map cells (render into the cell bitmap and copy it to the tactical view) ---
    // A terrain value at a cell; also used for a hidden unit's cell with its POZADINA.
    virtual void DrawTerrainCell(uint16_t value, int x, int y) = 0;
    // A unit's cell (its terrain, then the unit when visible) at the unit's own X, Y.
    virtual void DrawUnitCell(uint16_t id) = 0;
    // A unit's cell drawn at the given cell (selection draws it where it was clicked).
    virtual void DrawUnitCellAt(uint16_t id, int x, int y) = 0;
    // A unit's cell with explosion frame 0..8 drawn over it.
    virtual void DrawExplosionCell(uint16_t id, int frame) = 0;
    virtual void RedrawTacticalView() = 0;

    // --- minimap ---
    // Repaints the old cell in its terrain colour (when both non-zero) and the new one in its unit's side
    // colour (when either is non-zero).
    virtual void UpdateMiniMapCells(int oldX, int oldY, int newX, int newY) = 0;
    virtual void DrawMiniMap() = 0;
    // The view frame on the minimap, drawn in exclusive-or: a second call at the same origin erases it.
    virtual void DrawMiniMapFrame(int scrollX, int scrollY) = 0;

    // --- selection aids and panels ---
    // The weapon range circle around a player unit (60001..60089 whose type has a circle), exclusive-or: a
    // second call erases it. The rules call it for any attacker; other ids draw nothing.
    virtual void DrawRangeCircle(uint16_t id) = 0;
    virtual void DrawUnitInfo(uint16_t id, bool full) = 0;
    // row 1 = the FIRE row, 2 = the ARMOR row of the unit's panel.
    virtual void RedrawUnitInfoBar(uint16_t id, int row) = 0;
    virtual void DrawUnitRoster() = 0;
    virtual void DrawGroupList() = 0;
    // A group move's plan, exclusive-or: the 7 x 7 square about the target and a line from every member
    // of GroupSelection to its destination X2, Y2; a second call erases it.
    virtual void DrawGroupPlan(int targetX, int targetY) = 0;
    virtual void PlaySoundByCode(int code) = 0;

    // --- controls of the battle screen ---
    // The phase banner: text and colours; it must be visible during the pause that follows.
    virtual void ShowPhaseBanner(std::string_view text, uint32_t background, uint32_t textColour) = 0;
    virtual void HidePhaseBanner() = 0;
    // The event list shows the newest line first: index 0 is the top; InsertEventLine(1, ...) puts a line
    // just below the top one.
    virtual void InsertEventLine(int index, std::string_view line) = 0;
    virtual void ClearEventList() = 0;
    // The two counters, already formatted ("PP:120", "BOD:35").
    virtual void SetPointsAndScoreLabels(std::string_view points, std::string_view score) = 0;
    virtual void SetRepairEnabled(bool enabled) = 0;
    virtual void SetHqEnabled(bool enabled) = 0;

    // --- modal parts ---
    // Whether the battle screen is the screen in front; the turn cycle does nothing while it is not.
    virtual bool IsBattleScreenActive() = 0;
    // Shows the message screen modally with message `code`; returns when it is closed.
    virtual void ShowMessageScreen(uint8_t code) = 0;
    virtual void CloseMessageScreenIfOpen() = 0;
    virtual void ShowMessageBox(std::string_view text) = 0;
    // The mission is over and its bookkeeping done (the event list already cleared): close the battle
    // screen and show the end-of-mission screen. The screens switch once the order that ended the mission has
    // returned; the rules stop every loop they were running.
    virtual void MissionEnded() = 0;
    // Fire mode: waits for the player's fire click. The screens dispatch only fire clicks, scrolling,
    // hovering and painting meanwhile (no move order, STAND, REPAIR, HQ, purchase or technology); a fire
    // click calls rules::FireOrder, which fires and leaves OrderMode 1, and then this returns Fired. When the
    // program closes it returns Closing.
    virtual ShotWait AwaitPlayerShot(uint16_t observer) = 0;
};

// A view that does nothing: installed at start so that the rules run without any screen.
class NullBattleView : public BattleView {
  public:
    void DrawTerrainCell(uint16_t, int, int) override {}
    void DrawUnitCell(uint16_t) override {}
    void DrawUnitCellAt(uint16_t, int, int) override {}
    void DrawExplosionCell(uint16_t, int) override {}
    void RedrawTacticalView() override {}
    void UpdateMiniMapCells(int, int, int, int) override {}
    void DrawMiniMap() override {}
    void DrawMiniMapFrame(int, int) override {}
    void DrawRangeCircle(uint16_t) override {}
    void DrawUnitInfo(uint16_t, bool) override {}
    void RedrawUnitInfoBar(uint16_t, int) override {}
    void DrawUnitRoster() override {}
    void DrawGroupList() override {}
    void DrawGroupPlan(int, int) override {}
    void PlaySoundByCode(int) override {}
    void ShowPhaseBanner(std::string_view, uint32_t, uint32_t) override {}
    void HidePhaseBanner() override {}
    void InsertEventLine(int, std::string_view) override {}
    void ClearEventList() override {}
    void SetPointsAndScoreLabels(std::string_view, std::string_view) override {}
    void SetRepairEnabled(bool) override {}
    void SetHqEnabled(bool) override {}
    bool IsBattleScreenActive() override { return true; }
    void ShowMessageScreen(uint8_t) override {}
    void CloseMessageScreenIfOpen() override {}
    void ShowMessageBox(std::string_view) override {}
    void MissionEnded() override {}
    // Without a screen nobody can pick a target: fire mode is left at once.
    ShotWait AwaitPlayerShot(uint16_t) override { return ShotWait::Declined; }
};

// The view the rules call. Never null: the do-nothing view is installed until a screen installs its own.
BattleView& View();
// Installs a view (nullptr puts the do-nothing view back). The caller keeps the view alive while installed.
void InstallView(BattleView* view);

}  // namespace rules
