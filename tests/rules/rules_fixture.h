// Small battle maps built in code, a recording view and the checks the rules tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/battle_view.h"
#include "rules/rules_common.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/unit_types.h"

namespace rules_test {

// Records every call the rules make to the view, one line each ("sound 40", "terrain 10,10 0", ...).
class RecordingView : public rules::BattleView {
  public:
    std::vector<std::string> calls;
    std::vector<std::string> events;  // the event list, newest first
    std::vector<int> messages;        // message screen codes in order
    std::string points, score;
    bool repairEnabled = false;
    bool hqEnabled = true;
    bool battleScreenActive = true;
    int missionEnded = 0;
    // Fire mode: called with the waiting unit; returns what the player does. The default holds fire.
    std::function<rules::ShotWait(uint16_t)> onAwaitShot = [](uint16_t) { return rules::ShotWait::Declined; };
    int awaitCount = 0;

    void DrawTerrainCell(uint16_t value, int x, int y) override {
        Log("terrain " + Cell(x, y) + " " + N(value));
    }
    void DrawUnitCell(uint16_t id) override { Log("unit " + N(id)); }
    void DrawUnitCellAt(uint16_t id, int x, int y) override { Log("unitAt " + N(id) + " " + Cell(x, y)); }
    void DrawExplosionCell(uint16_t id, int frame) override { Log("explosion " + N(id) + " " + N(frame)); }
    void RedrawTacticalView() override { Log("view"); }
    void UpdateMiniMapCells(int ox, int oy, int nx, int ny) override {
        Log("minimap " + Cell(ox, oy) + " " + Cell(nx, ny));
    }
    void DrawMiniMap() override { Log("minimapAll"); }
    void DrawMiniMapFrame(int x, int y) override { Log("frame " + Cell(x, y)); }
    void DrawRangeCircle(uint16_t id) override { Log("circle " + N(id)); }
    void DrawUnitInfo(uint16_t id, bool full) override { Log("info " + N(id) + (full ? " full" : " blank")); }
    void RedrawUnitInfoBar(uint16_t id, int row) override { Log("bar " + N(id) + " " + N(row)); }
    void DrawUnitRoster() override { Log("roster"); }
    void DrawGroupList() override { Log("groups"); }
    void DrawGroupPlan(int x, int y) override {
        Log("plan " + Cell(x, y));
        if (onGroupPlan) onGroupPlan();
    }
    std::function<void()> onGroupPlan;
    void PlaySoundByCode(int code) override { Log("sound " + N(code)); }
    void ShowPhaseBanner(std::string_view text, uint32_t, uint32_t) override {
        Log("banner " + std::string(text));
    }
    void HidePhaseBanner() override { Log("banner hidden"); }
    void InsertEventLine(int index, std::string_view line) override {
        events.insert(events.begin() + std::min<std::size_t>(static_cast<std::size_t>(index), events.size()),
                      std::string(line));
    }
    void ClearEventList() override { events.clear(); }
    void SetPointsAndScoreLabels(std::string_view p, std::string_view s) override {
        points = p;
        score = s;
    }
    void SetRepairEnabled(bool e) override { repairEnabled = e; }
    void SetHqEnabled(bool e) override {
        hqEnabled = e;
        Log(e ? "hq on" : "hq off");
    }
    bool IsBattleScreenActive() override { return battleScreenActive; }
    void ShowMessageScreen(uint8_t code) override {
        messages.push_back(code);
        Log("message " + N(code));
    }
    void CloseMessageScreenIfOpen() override {}
    void ShowMessageBox(std::string_view text) override { Log("box " + std::string(text)); }
    void MissionEnded() override {
        ++missionEnded;
        Log("mission ended");
    }
    rules::ShotWait AwaitPlayerShot(uint16_t observer) override {
        ++awaitCount;
        Log("await " + N(observer));
        return onAwaitShot(observer);
    }

    bool Has(const std::string& call) const;
    int Count(const std::string& prefix) const;

  private:
    static std::string N(long v) { return std::to_string(v); }
    static std::string Cell(int x, int y) { return N(x) + "," + N(y); }
    void Log(std::string s) { calls.push_back(std::move(s)); }
};

// Every test starts from a clean game state on a small open-sea map, with the fake clock, the recording
// view and the rules' own session reset.
class RulesTest : public ::testing::Test {
  protected:
    RulesTest();
    ~RulesTest() override;

    // Every global back as at program load (rules::ResetAllGlobals), then this set-up again with the
    // clock at its start and the view empty: for a test that plays more than one battle.
    void Restart();

    // A unit of the given type at (x, y), ready to act: the player's ids 60001.., the computer's 60201...
    // Two-cell ships get their second cell behind the head; a diagonal one lays its corner pieces.
    uint16_t AddPlayerUnit(int type, int x, int y, int heading = 0);
    uint16_t AddEnemyUnit(int type, int x, int y, int heading = 0, bool visible = false);
    void SetMapSize(int width, int height);
    void SetTerrain(int x, int y, uint16_t value);
    void AddPort(int x, int y, int owner, int kind, int zone = 0);
    // Land in the rectangle x0..x1, y0..y1.
    void AddLand(int x0, int y0, int x1, int y1);

    // The map grid and the unit table agree: every unit in play stands on its cell (its second cell
    // behind it), no cell names a unit that is not there, and nothing stands under a unit.
    ::testing::AssertionResult MapAndUnitsAgree() const;

    ScopedFakeClock clock_;
    RecordingView view_;
    static std::vector<int> pauses_;
    static void RecordPause(int ms) { pauses_.push_back(ms); }

  private:
    uint16_t Place(uint16_t id, int type, int x, int y, int heading, bool visible);
};

}  // namespace rules_test
