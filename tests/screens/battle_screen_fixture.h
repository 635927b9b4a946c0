// The battle screen on the headless back end: a small sea battle laid out by hand (or a shipped
// scenario), stand-ins for the screens the battle opens, the fake clock, and helpers that click on map
// cells the way a player does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Headless.h"
#include "rules/battle_view.h"
#include "rules/rules_common.h"
#include "rules/rules_hooks.h"
#include "screens/battle_screen.h"
#include "screens/form_registry.h"
#include "screens/globals_reset.h"
#include "screens/map/graphics_sheets.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_grid.h"
#include "state/random.h"
#include "state/unit_types.h"
#include "support/battle_setup.h"

namespace battle_screen_test {

// A screen the battle opens: it notes that it was shown (with the message code for the message
// screen) and closes at once, as a player who clicks it away would.
class StandInScreen : public platform::Form {
  public:
    explicit StandInScreen(std::vector<std::string>* log, std::string name)
        : log_(log), name_(std::move(name)) {
        SetBounds(300, 300, 200, 100);
        OnActivate = [this] {
            log_->push_back(name_ == "message" ? "message " + std::to_string(MessageCode) : name_);
            if (Modal()) ModalResult = platform::mrOk;
        };
    }

  private:
    std::vector<std::string>* log_;
    std::string name_;
};

class BattleScreenTest : public ::testing::Test {
  public:
    BattleScreenTest() { Restart(); }
    // Every global back as at program load (screens::ResetAllGlobals) but the picture lists the test
    // chose, then a fresh application with the stand-in screens, the fake clock at its start and the
    // small battle's state.
    void Restart() {
        GraphicsSheets kept = std::move(Sheets);
        screens::ResetAllGlobals();
        Sheets = std::move(kept);
        *clock_ = FakeClock(1000, 1);
        InstallClock(&*clock_);
        platform::SetTimeSource([] { return ClockMs(); });
        queue = &platform::App().UseHeadless();
        battle = nullptr;
        shown.clear();
        rules::InstallRulesHooks();
        InitUnitTypes();
        InitRadarMasks();
        SetRandomSeed(77);
        RootPath = GAME_DIR;
        GFINALE = true;
        FogOfWar = 1;
        Difficulty = 2;
        menu = &platform::App().CreateForm<platform::Form>();
        screens::MainMenuForm = menu;
        menu->SetBounds(0, 0, 1024, 768);
        screens::MessageScreenForm = &platform::App().CreateForm<StandInScreen>(&shown, "message");
        screens::EndOfMissionForm = &platform::App().CreateForm<StandInScreen>(&shown, "end of mission");
        screens::HeadquartersForm = &platform::App().CreateForm<StandInScreen>(&shown, "headquarters");
        screens::PurchaseScreenForm = &platform::App().CreateForm<StandInScreen>(&shown, "purchase");
        screens::TechnologyScreenForm = &platform::App().CreateForm<StandInScreen>(&shown, "technology");
    }
    // The test program's reset follows; the battle screen goes first, while the clock still runs.
    ~BattleScreenTest() override {
        platform::App().Reset();
        screens::ClearFormRegistry();
        rules::InstallView(nullptr);
    }

    // A sea of width x height cells; call before adding units.
    void SetMap(int width, int height) {
        MapWidth = static_cast<uint8_t>(width);
        MapHeight = static_cast<uint8_t>(height);
        for (auto& column : MapGrid)
            column.Fill(0);
        for (auto& column : OverlayGrid)
            column.Fill(0);
    }
    uint16_t AddOwn(int type, int x, int y, int heading = 0) {
        GNOBROD = static_cast<uint8_t>(GNOBROD + 1);
        const auto id = static_cast<uint16_t>(PlayerUnitBase + GNOBROD);
        Put(id, type, x, y, heading, true);
        return id;
    }
    uint16_t AddEnemy(int type, int x, int y, bool visible) {
        EnemyUnitCount = static_cast<uint8_t>(EnemyUnitCount + 1);
        const auto id = static_cast<uint16_t>(EnemyUnitBase + EnemyUnitCount);
        Put(id, type, x, y, 0, visible);
        return id;
    }
    void Put(uint16_t id, int type, int x, int y, int heading, bool visible) {
        UnitRecord& u = battle_setup::PutUnit(id, type, x, y);
        u.Heading = static_cast<uint8_t>(heading);
        u.IME = "Ship " + std::to_string(id % 100);
        u.BMP = UnitTypes[type].PictureGroup;
        u.Variant = UnitTypes[type].CornerSet;
        u.VID = visible ? 1 : 0;
        if (rules::IsTwoCellType(type) && x != 0) battle_setup::PutSecondCell(id);
    }

    // Shows the battle screen (activation: the battle starts) and lets it paint.
    screens::BattleScreen& ShowBattle() {
        battle = &platform::App().CreateForm<screens::BattleScreen>();
        screens::BattleScreenForm = battle;
        menu->Show();
        battle->Show();
        // The blink would change the selected unit's cell between two pictures; tests blink by hand.
        battle->Tblink.Enabled = false;
        Settle();
        return *battle;
    }
    // Dispatches everything queued, then paints.
    void Settle() {
        for (int i = 0; i < 4; ++i)
            platform::App().ProcessMessages();
        platform::App().ComposeNow();
    }
    // The screen pixel of the middle of map cell (column, row) in the tactical view.
    platform::Point CellCentre(int column, int row) const {
        return {1 + (column - ScrollX - 1) * 42 + 21, 1 + (row - ScrollY - 1) * 42 + 21};
    }
    void ClickCell(int column, int row, platform::MouseButton b = platform::MouseButton::Left) {
        const platform::Point p = CellCentre(column, row);
        queue->Click(p.X, p.Y, b);
    }
    // The map box's own picture (what the window would show of it).
    const platform::Bitmap& MapBoxPicture() { return battle->EKR.Surface(); }
    static bool SamePicture(const platform::Bitmap& a, const platform::Bitmap& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        return true;
    }

    ScopedFakeClock clock_{1000, 1};
    platform::HeadlessBackend* queue = nullptr;
    platform::Form* menu = nullptr;
    screens::BattleScreen* battle = nullptr;
    std::vector<std::string> shown;  // the stand-in screens in the order they were shown
};

}  // namespace battle_screen_test
