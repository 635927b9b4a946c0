// The battle screen of a shipped death match in a real window, for the window test: it writes where
// the first own unit stands and a cell it can reach (screen pixels) into the file named on the command
// line, then runs until the window is closed, and prints where that unit stands at the end.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "rules/rules_common.h"
#include "screens/battle_screen.h"
#include "screens/form_registry.h"
#include "screens/map/graphics_sheets.h"
#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_grid.h"
#include "state/random.h"
#include "state/unit_types.h"
#include "support/shipped_scenarios.h"

namespace {

// The turn's status, which the battle opens each turn, closes at once here: the test clicks the map.
class TurnStatusClosed : public platform::Form {
  public:
    TurnStatusClosed() {
        SetBounds(300, 300, 200, 100);
        OnActivate = [this] {
            if (Modal()) ModalResult = platform::mrOk;
        };
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: battle_window PLACES_FILE\n");
        return 2;
    }
    platform::SetTimeSource([] { return ClockMs(); });
    InitUnitTypes();
    InitRadarMasks();
    RootPath = GAME_DIR;
    std::string error;
    const std::vector<game_test::ShippedScenario> battles = game_test::ShippedBattles(error);
    const game_test::ShippedScenario* chosen = nullptr;
    for (const auto& b : battles)
        if (b.record.Kind == 1 && chosen == nullptr) chosen = &b;
    if (chosen == nullptr) {
        std::fprintf(stderr, "battle_window: no shipped death match (%s)\n", error.c_str());
        return 3;
    }
    platform::Application& app = platform::App();
    if (!app.UseSdl("Battle", error)) {
        std::fprintf(stderr, "battle_window: %s\n", error.c_str());
        return 2;
    }
    LoadGameBitmaps();
    Hooks.LoadTextureSet = [](std::uint8_t region) { LoadTextureSet(region); };
    SetRandomSeed(3);
    game_test::SetUpShippedScenario(*chosen);
    // The menu is the main window; the battle screen shows above it.
    platform::Form& menu = app.CreateForm<platform::Form>();
    menu.SetBounds(0, 0, 1024, 768);
    screens::MainMenuForm = &menu;
    screens::MessageScreenForm = &app.CreateForm<TurnStatusClosed>();
    screens::BattleScreen& battle = app.CreateForm<screens::BattleScreen>();
    screens::BattleScreenForm = &battle;
    menu.Show();
    battle.Show();
    app.ProcessMessages();

    const uint16_t id = GMARKobj;
    const UnitRecord& u = Units[id];
    const auto pixel = [](int column, int row, int& x, int& y) {
        x = 1 + (column - ScrollX - 1) * 42 + 21;
        y = 1 + (row - ScrollY - 1) * 42 + 21;
    };
    int ux = 0, uy = 0, tx = 0, ty = 0, best = -1;
    pixel(u.X, u.Y, ux, uy);
    for (int x = u.X - 4; x <= u.X + 4; ++x) {
        for (int y = u.Y - 4; y <= u.Y + 4; ++y) {
            if (!rules::OnMap(x, y) || x <= ScrollX || x > ScrollX + 18 || y <= ScrollY || y > ScrollY + 18)
                continue;
            if (MapGrid[x][y] >= PlayerUnitBase || DecodeMapCell(x, y).ReachMark != 1) continue;
            const int d = (x - u.X) * (x - u.X) + (y - u.Y) * (y - u.Y);
            if (d > best) {
                best = d;
                pixel(x, y, tx, ty);
            }
        }
    }
    {
        std::ofstream places(argv[1]);
        places << ux << " " << uy << " " << tx << " " << ty << "\n";
    }
    const int startX = u.X, startY = u.Y;
    app.Run();
    std::printf("unit %d moved from %d,%d to %d,%d; game over %d\n", id, startX, startY, int(u.X), int(u.Y),
                int(GameOver));
    return 0;
}
