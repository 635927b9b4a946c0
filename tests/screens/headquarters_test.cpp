#include "screens/headquarters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "after_support.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "rules/battle_view.h"
#include "rules/rules_common.h"
#include "state/game_state.h"
#include "state/ship_names.h"
#include "support/battle_setup.h"

namespace {

using namespace screens;
using after_test::Make;
using after_test::StandIn;
using platform::App;

// Stands in for the real battle view, so that aborting a mission leaves a count and a second call
// would be noticed.
struct EndRecorder : rules::NullBattleView {
    int ended = 0;
    void MissionEnded() override { ++ended; }
};

class HeadquartersTest : public after_test::AfterScreenTest {
  protected:
    void SetUp() override {
        AfterScreenTest::SetUp();
        rules::ResetRulesSession();
        rules::InstallView(&view);
        hq = &Make<Headquarters>(HeadquartersForm);
        after_test::Windowed(*hq);
        battle = &Make<StandIn>(BattleScreenForm);
        tech = &Make<StandIn>(TechnologyScreenForm);
        forces = &Make<StandIn>(ForcesScreenForm);
        briefing = &Make<StandIn>(BriefingForm);
        tutorial = &Make<StandIn>(TutorialForm);
        purchase = &Make<StandIn>(PurchaseScreenForm);
        GameType = 2;
        PlayerNation = 3;
        battle->Show();
    }
    void TearDown() override {
        // The rules were given a pointer to the view member, so it is taken out before the fixture
        // is destroyed.
        rules::InstallView(nullptr);
        AfterScreenTest::TearDown();
    }
    // Player units of `type` in slots first..last (1-based), active unless listed in `lost`.
    static void Fleet(int first, int last, int type, std::initializer_list<int> lost = {}) {
        // Lost units keep their slots and are marked inactive. GNOBROD rises to the last slot
        // filled and never falls here, so a second call can extend the fleet: 1..30 and then
        // 31..34 give 34.
        for (int i = first; i <= last; ++i) {
            UnitRecord& u = battle_setup::PutUnit(static_cast<std::uint16_t>(PlayerUnitBase + i), type, 0, 0);
            u.IME = "Ship " + std::to_string(i);
            u.BMP = UnitTypes[type].PictureGroup;
            for (int l : lost)
                if (l == i) u.Active = 0;
        }
        GNOBROD = static_cast<std::uint8_t>(std::max<int>(GNOBROD, last));
    }
    const platform::Bitmap& Drawn() {
        Screen();
        return hq->Surface();
    }
    EndRecorder view;
    Headquarters* hq = nullptr;
    StandIn *battle = nullptr, *tech = nullptr, *forces = nullptr, *briefing = nullptr, *tutorial = nullptr,
            *purchase = nullptr;
};

// A column holds 21 rows, 25 pixels apart from y = 72, so the list shows at most 42 units and
// counts the rest in More. Rows go to active units and not to slots: with slot 3 of 23 lost, 22
// rows remain, the left column ends at slot 22 and slot 23 starts the right one. With slots 1 and
// 2 of 43 lost, slot 43 is row 41 and still fits.
TEST_F(HeadquartersTest, RowsFillTheLeftColumnThenTheRight) {
    struct Case {
        const char* what;
        int units;
        std::initializer_list<int> lost;
        int rows, firstRight, more;
    } cases[] = {
        {"21 units: one column", 21, {}, 21, -1, 0},
        {"25 units: 22..25 start the right column at row 0", 25, {}, 25, 22, 0},
        {"a lost unit in slot 22: the right column still starts after 21 rows", 26, {22}, 25, 23, 0},
        {"a lost unit in slot 3 moves the rest up", 23, {3}, 22, 23, 0},
        {"45 units: two full columns and three more", 45, {}, 42, 22, 3},
        {"slot 43 is listed when there is room", 43, {1, 2}, 41, 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fleet neither clears old units nor lowers GNOBROD, so a case would otherwise inherit
        // units from the one before.
        ResetGameState();
        Fleet(1, c.units, 43, c.lost);
        const HQLayout l = HQRowLayout();
        ASSERT_EQ(static_cast<int>(l.Rows.size()), c.rows);
        EXPECT_EQ(l.More, c.more);
        EXPECT_EQ(l.SecondColumn, c.firstRight > 0);
        for (std::size_t i = 0; i < l.Rows.size(); ++i) {
            const HQRow& r = l.Rows[i];
            const bool right = c.firstRight > 0 && r.Slot >= c.firstRight;
            EXPECT_EQ(r.X0, right ? 310 : 10) << "slot " << r.Slot;
            EXPECT_EQ(r.Y, 72 + 25 * static_cast<int>(i % 21)) << "slot " << r.Slot;
        }
    }
}

TEST_F(HeadquartersTest, SummaryLineByObjectiveKind) {
    struct Case {
        std::uint8_t kind;
        const char* text;
    } cases[] = {{1, ""},
                 {2, ""},
                 {3, ""},
                 {4, "MISSION OBJECTIVE: Safely escorted ships: 3"},
                 {5, "TOTAL ACTIVE ENEMY UNITS: 2"}};
    EnemyUnitCount = 3;
    for (int i = 1; i <= 3; ++i)
        battle_setup::PutUnit(static_cast<std::uint16_t>(EnemyUnitBase + i), 43, 0, 0);
    // EnemyUnitCount stays at three while one of the units is inactive, hence the 2 in the line
    // for kind 5.
    Units[EnemyUnitBase + 2].Active = 0;
    Objectives[1].Arrived = 3;
    for (const Case& c : cases) {
        Objectives[1].Kind = c.kind;
        EXPECT_EQ(HQSummaryText(), c.text) << int(c.kind);
    }
}

TEST_F(HeadquartersTest, BarsShowShotsArmourAndSpeedWithinTheirRoom) {
    // Every point as a square while they fit (shots 6, armour 10, speed 7); past that, room for a
    // "+n" marker that counts the points the squares leave out.
    const struct {
        int value, bar, squares, more;
    } cases[] = {{0, 0, 0, 0},  {6, 0, 6, 0}, {7, 0, 3, 4}, {9, 0, 3, 6}, {10, 1, 10, 0},
                 {12, 1, 7, 5}, {5, 2, 5, 0}, {7, 2, 7, 0}, {9, 2, 4, 5}, {-3, 1, 0, 0}};
    // A marker takes the room of three squares, leaving 3 of 6, 7 of 10 and 4 of 7. So 12 on bar 1
    // shows 7 squares and "+5", and for a positive value squares and marker add up to it; a
    // negative value draws nothing.
    for (const auto& c : cases) {
        const HQBar b = HQBarLayout(c.value, c.bar);
        EXPECT_EQ(b.Squares, c.squares) << c.value << " on bar " << c.bar;
        EXPECT_EQ(b.More, c.more) << c.value << " on bar " << c.bar;
    }

    Fleet(1, 2, 63);
    Units[60001].PALJBA = 0;
    Units[60002].PALJBA = 2;
    Objectives[1].Kind = 5;
    hq->Show();
    const auto& s = Drawn();
    auto redAt = [&](int y, int j) { return s.Pixel(10 + 170 + 2 + 5 * (j - 1), y + 5) == platform::clRed; };
    EXPECT_FALSE(redAt(72, 1)) << "no shots, no red square";
    EXPECT_TRUE(redAt(97, 1));
    EXPECT_TRUE(redAt(97, 2));
    EXPECT_FALSE(redAt(97, 3));
    EXPECT_EQ(s.Pixel(10 + 170 + 35, 72 + 5), platform::clBlack) << "armour";
    EXPECT_EQ(s.Pixel(10 + 170 + 88, 72 + 5), platform::clNavy) << "speed";
    SaveReview("headquarters");
}

// A unit whose shots were raised past the bar's room shows three squares and "+6" where the room ends.
TEST_F(HeadquartersTest, ABarPastItsRoomEndsInAMarker) {
    Fleet(1, 1, 43);
    Units[60001].PALJBA = 9;
    hq->Show();
    const auto& s = Drawn();
    const int y = 72, x0 = 10 + 170 + 2;
    // Red ink, the marker's smoothed edges included.
    auto red = [&](int left, int right) {
        int n = 0;
        for (int x = left; x < right; ++x)
            for (int dy = 0; dy < 14; ++dy) {
                // The lowest byte is red, then come green and blue, so the test takes strong red
                // with little of the other two.
                const platform::Colour c = s.Pixel(x, y + dy);
                n += (c & 0xFF) > 160 && ((c >> 8) & 0xFF) < 110 && ((c >> 16) & 0xFF) < 110;
            }
        return n;
    };
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(s.Pixel(x0 + 5 * j, y + 5), platform::clRed) << "square " << j + 1;
    EXPECT_GT(red(x0 + 15, x0 + 33), 6) << "the marker stands where the fourth square would";
    // x0 + 33 is 215, where the armour bar starts, so red from there on would be the marker
    // running into it.
    EXPECT_EQ(red(x0 + 33, x0 + 50), 0) << "and stays in the bar's room";
    SaveReview("headquarters_marker");
}

// Every ship name of every nation's lists ends before its unit's picture in the row, the long ones in a
// smaller letter; a short name keeps the row's own size.
TEST_F(HeadquartersTest, EveryShipNameEndsBeforeItsPicture) {
    int names = 0, smaller = 0;
    for (std::uint8_t nation = 1; nation <= 8; ++nation) {
        for (int type = 1; type <= 109; ++type) {
            std::vector<std::string> list;
            try {
                list = ReadShipNameList(ShipNameFilePath(nation),
                                        ShipNameGroup(static_cast<std::uint8_t>(type)));
            } catch (const std::exception&) {
                continue;  // a type that is never named
            }
            for (const std::string& name : list) {
                const platform::Font f = HQNameFont(name, static_cast<std::uint8_t>(type));
                EXPECT_LE(21 + platform::MeasureTextWidth(f, name),
                          HQNameRoomEnd(static_cast<std::uint8_t>(type)))
                    << "nation " << int(nation) << ", type " << type << ": " << name;
                ++names;
                smaller += f.Size < 9;
            }
        }
    }
    // The catch above also swallows a name list that cannot be read, so this floor keeps the test
    // from passing on no names at all; the next check shows that the smaller letter was really
    // used.
    EXPECT_GT(names, 500);
    EXPECT_GT(smaller, 0);
    EXPECT_EQ(HQNameFont("HOOD", 66).Size, 9);
}

TEST_F(HeadquartersTest, TwoColumnsOnScreen) {
    // The 34 units give a full left column of 21 and 13 rows on the right, which brings in the
    // dividing line at x = 305, just before the right column at 310.
    Fleet(1, 30, 43);
    Fleet(31, 34, 63);
    Objectives[1].Kind = 4;
    hq->Show();
    const auto& s = Drawn();
    EXPECT_EQ(s.Pixel(305, 300), platform::clBlack) << "the dividing line";
    SaveReview("headquarters_two_columns");
}

// A hidden screen lets go of its picture and its surface; the next visit reads the picture again and
// looks as the first did.
TEST_F(HeadquartersTest, AVisitAwayAndBackLooksTheSame) {
    Fleet(1, 6, 43);
    hq->Show();
    // A copy, since Drawn returns a reference to the surface and Hide empties it.
    const platform::Bitmap first = Drawn();
    hq->Hide();
    EXPECT_TRUE(hq->Surface().Empty());
    hq->Show();
    const platform::Bitmap& again = Drawn();
    ASSERT_EQ(again.Width(), first.Width());
    ASSERT_EQ(again.Height(), first.Height());
    EXPECT_TRUE(std::equal(first.Data(), first.Data() + first.Width() * first.Height(), again.Data()));
}

TEST_F(HeadquartersTest, ButtonsOpenTheirScreens) {
    hq->Show();
    Screen();
    struct Case {
        int y;
        StandIn* screen;
        std::uint8_t forcesMode;
    } cases[] = {{22, purchase, 0}, {66, tech, 0},    {109, briefing, 0},
                 {152, forces, 1},  {200, forces, 2}, {247, tutorial, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const int before = c.screen->Shown;
        ClickAt(*hq, 600, c.y + 15);
        EXPECT_EQ(c.screen->Shown, before + 1);
        if (c.forcesMode != 0) {
            EXPECT_EQ(ForcesScreenMode, c.forcesMode);
        }
        c.screen->Hide();
        hq->Show();
    }
    EXPECT_EQ(purchase->Tag, 100);
}

TEST_F(HeadquartersTest, HelpOpensTheHelpPageThroughTheLauncher) {
    std::vector<std::vector<std::string>> launched;
    // The launcher is replaced by one that records its arguments and reports success, so no
    // program starts.
    platform::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return platform::LaunchResult{true, 0, ""};
    });
    hq->Show();
    ClickAt(*hq, 600, 293 + 15);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].back(), "file://" + (root / "help" / "help.htm").string());
}

TEST_F(HeadquartersTest, ExitToMenuAsksThenAbortsTheMission) {
    hq->Show();
    const platform::Point o = hq->ClientOrigin();
    // The first round answers No and must change nothing. The second accepts with Return: the
    // result becomes 100, both screens close and the view hears of the end exactly once, counted
    // over both rounds.
    Queue().Click(o.X + 600, o.Y + 341 + 15);
    AnswerNo();
    App().ProcessMessages();
    EXPECT_EQ(MissionResult, 0);
    EXPECT_TRUE(hq->Visible);
    EXPECT_EQ(view.ended, 0);

    // The box comes up in the click's handler; the key that answers it follows the click.
    Queue().Click(o.X + 600, o.Y + 341 + 15);
    Queue().KeyDown(platform::keys::Return);
    App().ProcessMessages();
    EXPECT_EQ(App().DialogLog.back(), "Are you sure you want to quit the mission?");
    EXPECT_EQ(MissionResult, 100);
    EXPECT_EQ(GameOver, 1);
    EXPECT_FALSE(hq->Visible);
    EXPECT_FALSE(battle->Visible);
    EXPECT_EQ(view.ended, 1);
}

TEST_F(HeadquartersTest, ReturnClosesAndShowsTheBattle) {
    hq->Show();
    Queue().Sounds.clear();
    ClickAt(*hq, 600, 436 + 15);
    EXPECT_FALSE(hq->Visible);
    EXPECT_TRUE(battle->Visible);
    EXPECT_EQ(Queue().Sounds.size(), 1u) << "253 clicks, 252 plays nothing";
}

TEST_F(HeadquartersTest, ExitGameEndsTheProgram) {
    hq->Show();
    const platform::Point o = hq->ClientOrigin();
    Queue().Click(o.X + 600, o.Y + 388 + 15);
    // Queued behind the click, so that the key is already waiting when the click's handler needs
    // an answer inside ProcessMessages.
    Queue().KeyDown(platform::keys::Return);
    App().ProcessMessages();
    EXPECT_EQ(GameOver, 1);
    EXPECT_TRUE(App().Terminated());
}

}  // namespace
