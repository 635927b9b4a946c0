// Headless games through the real screens with random seeds, shipped death matches and difficulties, driven
// only by injected clicks and keys: the menu, the difficulty, the side selection, the briefing, the
// scenario picture, the turn status and the battle, where own units are selected, moved and stood at
// random until a few turns have passed. The game's invariants are checked after every click. Each game
// is bounded by turns and clicks, never by a wall clock; SOAK_GAMES sets how many games (a short soak
// by default), SOAK_SEED the first seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/game_driver.h"
#include "rules/commands.h"
#include "rules/rules_common.h"
#include "screens/U00_MENI.h"
#include "screens/U04_SIDE.h"
#include "screens/U130_TEKST.h"
#include "screens/U1_GLAVNI.h"
#include "screens/screens_fixture.h"
#include "screens/u80_UVOD.h"

namespace {

using namespace screens;
using before_test::Script;

int FromEnvironment(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

constexpr int kTurns = 3;          // a game ends after this many turns
constexpr int kClicks = 400;       // or after this many clicks in the battle
constexpr int kAnswerRounds = 60;  // modal screens and shots answered after one click at most

class SoakTest : public before_test::ScreensTest {
  protected:
    TF2_MENI& Menu() { return *dynamic_cast<TF2_MENI*>(F2_MENI); }
    TF130_TEKST& Texts() { return *dynamic_cast<TF130_TEKST*>(F130_TEKST); }
    TF04_SIDE& Side() { return *dynamic_cast<TF04_SIDE*>(F04_SIDE); }
    TF08_UVOD& Briefing() { return *dynamic_cast<TF08_UVOD*>(F08_UVOD); }
    TForm1& Battle() { return *dynamic_cast<TForm1*>(Form1); }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick); }

    void Note(const std::string& what) {
        failures.push_back("game " + std::to_string(game) + " (seed " + std::to_string(seed) + ", turn " +
                           std::to_string(GVREME) + "): " + what);
    }

    // From the menu to the battle's first turn with random choices on the way.
    bool Road() {
        Script s(queue);
        s.Step([&] { ClickControl(Menu().SBtDEATH); })
            .Step([&] {
                platform::Control* grades[] = {&Texts().SBtCAD, &Texts().SBtCAP, &Texts().SBtADM};
                ClickControl(*grades[Pick(3)]);
                ClickControl(Texts().Button1);
            })
            .Step([&] {
                const int rows = Side().Rows();
                if (rows < 2) return;
                // One of the rows the list shows without scrolling.
                const platform::Rect r = Side().dg1.CellRect(3, 1 + Pick(std::min(rows - 1, 6)));
                const platform::Point p = Side().dg1.ClientToScreen({r.Left + 20, r.Top + r.Height() / 2});
                queue->Click(p.X, p.Y);
            })
            .Step([&] { ClickControl(Side().SBtNEXT); })
            .Step([&] { ClickControl(Briefing().SBTok); })
            .Step([&] { queue->Click(512, 400); })
            .Step([&] { queue->KeyDown(platform::keys::Return); });
        F2_MENI->Show();
        platform::App().ProcessMessages();
        s.Start();
        platform::App().ProcessMessages();
        if (!s.Finished()) Note("the road stopped at the menu's screens");
        return s.Finished() && Form1->Visible;
    }

    // Answers what waits for the player after a click: the turn status and message boxes with Return,
    // fire mode with a right click on a seen enemy in the view. Runs inside the waiting loop.
    void Answer(int round) {
        if (round >= kAnswerRounds) {
            Note("the game kept waiting for an answer");
            return;
        }
        platform::Form* front = platform::App().ActiveForm();
        bool waiting = false;
        if (front != nullptr && front != Form1 && front->Modal()) {
            queue->KeyDown(platform::keys::Return);
            waiting = true;
        } else if (rules::IsFireModeActive()) {
            std::vector<platform::Point> targets;
            for (int i = 1; i <= EnemyUnitCount; ++i) {
                const UnitRecord& u = Units[EnemyUnitBase + i];
                if (u.Active == 0 || u.VID == 0 || u.X == 0) continue;
                const int c = u.X - ScrollX - 1, r = u.Y - ScrollY - 1;
                if (c < 0 || r < 0 || c >= 18 || r >= 18) continue;
                targets.push_back({1 + c * 42 + 21, 1 + r * 42 + 21});
            }
            if (targets.empty()) {
                Note("fire mode with no seen enemy in the view");
                return;
            }
            const platform::Point t = targets[static_cast<std::size_t>(round) % targets.size()];
            queue->Click(t.X, t.Y, platform::MouseButton::Right);
            waiting = true;
        }
        if (waiting) queue->Post([this, round] { Answer(round + 1); });
    }

    // One random order of a player on the battle screen.
    void RandomClick() {
        const int action = Pick(10);
        if (action < 4) {  // select an own unit in the view
            std::vector<platform::Point> own;
            for (int i = 1; i <= GNOBROD; ++i) {
                const UnitRecord& u = Units[PlayerUnitBase + i];
                const int c = u.X - ScrollX - 1, r = u.Y - ScrollY - 1;
                if (u.Active == 0 || u.X == 0 || c < 0 || r < 0 || c >= 18 || r >= 18) continue;
                own.push_back({1 + c * 42 + 21, 1 + r * 42 + 21});
            }
            if (!own.empty()) {
                const platform::Point p = own[static_cast<std::size_t>(Pick(static_cast<int>(own.size())))];
                queue->Click(p.X, p.Y);
                return;
            }
        }
        if (action < 7) {  // a move order to a cell of the view
            queue->Click(1 + Pick(18) * 42 + 21, 1 + Pick(18) * 42 + 21, platform::MouseButton::Right);
            return;
        }
        ClickControl(Battle().Panel1.btSTAND);
    }

    void PlayOneGame() {
        SetRandomSeed(seed);
        pick.seed(seed);
        bool reached = false;
        try {
            reached = Road();
        } catch (const std::exception& e) {
            Note(std::string("on the road: ") + e.what());
            return;
        }
        if (!reached) {
            Note("the road from the menu did not reach the battle");
            return;
        }
        Battle().Tblink.Enabled = false;
        for (int click = 0; click < kClicks && GVREME <= kTurns && GameOver == 0; ++click) {
            RandomClick();
            queue->Post([this] { Answer(0); });
            platform::App().ProcessMessages();
            for (const std::string& f : game_test::CheckInvariants())
                Note(f);
            if (!failures.empty()) return;
        }
    }

    std::mt19937 pick;
    std::uint32_t seed = 0;
    int game = 0;
    std::vector<std::string> failures;
};

TEST_F(SoakTest, RandomGamesThroughTheScreensKeepTheInvariants) {
    const int games = FromEnvironment("SOAK_GAMES", 40);
    const int first = FromEnvironment("SOAK_SEED", 1);
    int turns = 0;
    for (game = 0; game < games && failures.empty(); ++game) {
        if (game > 0) {
            TearDown();
            SetUp();
        }
        CreateScreens();
        seed = static_cast<std::uint32_t>(first + game);
        try {
            PlayOneGame();
        } catch (const std::exception& e) {
            platform::Form* front = platform::App().ActiveForm();
            Note(std::string("the game stopped: ") + e.what() + " (in front: " +
                 (front != nullptr ? front->Caption + " " + typeid(*front).name() : "none") + ")");
        }
        turns += GVREME;
    }
    std::string all;
    for (const std::string& f : failures)
        all += f + "\n";
    EXPECT_TRUE(failures.empty()) << all;
    EXPECT_GT(turns, games) << "the games went past their first turns";
    std::cout << games << " games, " << turns << " turns in all\n";
}

}  // namespace
