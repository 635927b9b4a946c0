// The message screen: its texts, colours and picture per code, the turn status, closing on any key
// or click, the about box, and SAVE GAME that keeps the turn counter whatever the save does.
#include "screens/message_screen.h"

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "screens/map/graphics_sheets.h"
#include "screens_fixture.h"
#include "state/new_game.h"
#include "state/saved_games.h"

namespace {

using namespace screens;
using before_test::ScreensTest;

// Checks the message box at two levels: some tests call BuildMessageContent and compare the texts,
// colours and picture it returns, others open the real form and drive it with keys and clicks.
// Both take their input from shared globals such as GVREME, Objectives and, for the form,
// MessageCode, so these are set before the call. ShowModal returns only once the box has closed,
// so whatever a test does to the open box is queued with Then beforehand, and the queued steps
// have to end by closing it.
class MessageScreenTest : public ScreensTest {};

// A grade's turns left include the current turn: limit - GVREME + 1. At turn 3 a limit of 5 gives
// 3 TURNS, 3 gives 1 and reads LAST TURN, and 2 has passed and reads a dash. For kinds 2 and 4 the
// three numbers are amounts to reach, and the last field is the time limit: 10 - 3 + 1 is 8 TURNS.
// Kinds 0 and 6 show the turn alone, even with 9 in that last field.
TEST_F(MessageScreenTest, TheTurnStatusCountsDownEachGradeByTheFirstObjective) {
    GVREME = 3;
    struct Case {
        Objective o;
        std::array<std::string, 5> lines;
    } cases[] = {
        {{1, 5, 3, 2, 0, 0, 0, 0, 0, 0, 0},
         {"TURN 3", "", "MAJOR VICTORY: 3 TURNS", "VICTORY: LAST TURN", "MINOR VICTORY: -"}},
        {{2, 3, 2, 1, 0, 0, 0, 0, 0, 0, 10},
         {"TURN 3", "Time left: 8 TURNS", "Major victory: 3 friendly Major Ports",
          "Victory: 2 friendly Major Ports", "Minor victory: 1 friendly Major Ports"}},
        {{4, 6, 4, 2, 0, 0, 0, 0, 0, 0, 3},
         {"TURN 3", "Time left: LAST TURN", "Major victory: 6 escorted ships", "Victory: 4 escorted ships",
          "Minor victory: 2 escorted ships"}},
        {{0, 5, 3, 2, 0, 0, 0, 0, 0, 0, 0}, {"TURN 3", "", "", "", ""}},
        {{6, 5, 3, 2, 0, 0, 0, 0, 0, 0, 9}, {"TURN 3", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        Objectives[1] = c.o;
        const MessageContent m = BuildMessageContent(1, "");
        EXPECT_EQ(m.Lines, c.lines) << "kind " << int(c.o.Kind);
        EXPECT_TRUE(m.SaveVisible);
        EXPECT_EQ(m.Picture, "PORUKA.JPG");
    }
    // Set after the loop because the flag would blank the cases above: with it the same code 1
    // gives five empty lines and no save button.
    GameOver = 1;
    const MessageContent over = BuildMessageContent(1, "");
    EXPECT_EQ(over.Lines, (std::array<std::string, 5>{}));
    EXPECT_FALSE(over.SaveVisible);
}

TEST_F(MessageScreenTest, CodesGiveTheirTextsPicturesAndColours) {
    GVREME = 7;
    // Five letters over the 40 that code 55 keeps, so its expected line shows the cut. The other
    // codes get the same caption and must leave it out.
    const std::string longCaption(45, 'M');
    struct Case {
        std::uint8_t code;
        std::array<std::string, 5> lines;
        const char* picture;
        platform::Colour first;
        bool enemyFlag;
    } cases[] = {
        {51,
         {"INFORMATION", "Unit deployment is complete.", "Continue the mission", "", ""},
         "AVIO.JPG",
         platform::clYellow,
         false},
        {52,
         {"INFORMATION", "Deploy Air/Artillery/Radar units:", "1. Left click to select unit",
          "2. Left click to deploy on map", ""},
         "AVIO.JPG",
         platform::clYellow,
         false},
        {54,
         {"INFORMATION", "Unit must be placed on", "clear land in radius of 3 squares",
          "around friendly controlled port", ""},
         "AVIO.JPG",
         platform::clYellow,
         false},
        {55,
         {"INFORMATION", "", "YOUR NEXT MISSION:", std::string(40, 'M'), ""},
         "PORUKA.JPG",
         platform::clNavy,
         false},
        {57, {"INFORMATION", "", "OUT OF RESOURCES", "", ""}, "PORUKA.JPG", platform::clNavy, false},
        {80, {"INFORMATION", "", "", "", ""}, "PORUKA.JPG", platform::clNavy, false},
        {200, {"", "", "", "", ""}, "PORUKA.JPG", platform::clNavy, false},
        {101, {"7. TURN", "You have liberated", "", "", ""}, "LUKAPC.JPG", platform::clBlack, false},
        {131, {"7. TURN", "Enemy has conquered", "", "", ""}, "LUKA.JPG", platform::clBlack, true},
        {251,
         {"WARNING", "Factories under heavy attack", "You can't purchase any ship/plane in this mission.", "",
          ""},
         "PORUKA.JPG",
         platform::clNavy,
         false},
        {252,
         {"WARNING", "Storm ocean", "You can't have subs in this mission.", "", ""},
         "PORUKA.JPG",
         platform::clNavy,
         false},
        {253,
         {"WARNING", "Bad airfields on islands.", "You can't have planes in this mission.", "", ""},
         "PORUKA.JPG",
         platform::clNavy,
         false},
        {254,
         {"WARNING", "Bad weather.", "You can't have planes or carriers", "in this mission", ""},
         "PORUKA.JPG",
         platform::clNavy,
         false},
        {255,
         {"WARNING", "You dont control any port", "to deploy planes around", "", ""},
         "PORUKA.JPG",
         platform::clNavy,
         false},
        {250,
         {"WARNING", "There is not any free land area", "near your ports to deploy planes.",
          "Planes can be placed 3 fields around port", ""},
         "PORUKA.JPG",
         platform::clNavy,
         false},
    };
    // Port messages carry the port in the code: 101 is port 1 taken (101 - 100) and 131 is port 1
    // lost (131 - 130), both headed by the turn from GVREME. Code 80 yields the heading alone and
    // 200 five empty lines.
    for (const Case& c : cases) {
        MessageContent m = BuildMessageContent(c.code, longCaption);
        // The port's label depends on the map; the rest of the line is the code's own.
        if (c.code == 101 || c.code == 131) {
            EXPECT_FALSE(m.Lines[2].empty());
            m.Lines[2].clear();
        }
        EXPECT_EQ(m.Lines, c.lines) << int(c.code);
        EXPECT_EQ(m.Picture, c.picture) << int(c.code);
        EXPECT_EQ(m.Colours[0], c.first) << int(c.code);
        EXPECT_EQ(m.EnemyFlag, c.enemyFlag) << int(c.code);
        EXPECT_FALSE(m.SaveVisible) << int(c.code);
    }
    EXPECT_EQ(BuildMessageContent(131, "").Colours[1], platform::clRed);
    EXPECT_EQ(BuildMessageContent(101, "").Colours[1], platform::clNavy);
}

TEST_F(MessageScreenTest, TheAboutBoxNamesTheGameAndItsSettings) {
    const MessageContent m = BuildMessageContent(53, "");
    EXPECT_EQ(m.Lines[0], "DRAVENHOLD WW2 Ver 1.25.0.3");
    EXPECT_EQ(m.Lines[1], About.WebAddress);
    EXPECT_EQ(m.Lines[2], "Check for new updates and missions");
    EXPECT_EQ(m.Colours[1], platform::clRed);
    EXPECT_EQ(m.Picture, "ABOUT.JPG") << "its red line has a dark ground of its own";
}

// A line too wide for the box (the about box's sentence, the refusal of purchases under attack) wraps
// onto a row of its own and the lines below move down: every letter stays inside the box, on no other
// line's.
TEST_F(MessageScreenTest, ALineTooWideForTheBoxWrapsAndPushesTheLinesBelowDown) {
    CreateScreens();
    auto& box = *dynamic_cast<MessageScreen*>(MessageScreenForm);
    for (const std::uint8_t code : {std::uint8_t{53}, std::uint8_t{251}}) {
        SCOPED_TRACE(int(code));
        MessageCode = code;
        // Bounds of one drawn text in the box's own coordinates, taken from its letters. All four
        // edges are inclusive.
        struct Drawn {
            std::string text;
            int left, top, right, bottom;
        };
        std::vector<Drawn> drawn;
        Then([&] {
            platform::WatchTexts([&](const platform::TextDrawn& t) {
                // A text without letters has no bounds, and an empty one would be found in any
                // string and add a stray space to the rows joined below.
                if (t.Letters.empty()) return;
                // The box's labels are drawn on the composed screen, over the box's picture.
                const platform::Point o =
                    t.Target == &platform::App().ScreenBitmap() ? box.ClientOrigin() : platform::Point{0, 0};
                Drawn d{t.Text, 1 << 20, 1 << 20, -1, -1};
                for (const auto& l : t.Letters) {
                    d.left = std::min(d.left, l.X - o.X);
                    d.top = std::min(d.top, l.Y - o.Y);
                    d.right = std::max(d.right, l.X - o.X);
                    d.bottom = std::max(d.bottom, l.Y - o.Y);
                }
                drawn.push_back(d);
            });
            // Invalidate forces a repaint, so that the watcher set just above sees the lines even
            // if the box was painted before.
            box.Invalidate();
            platform::App().ComposeNow();
            // The watcher refers to locals of this loop, so it is taken off before the step ends
            // and they go out of scope.
            platform::WatchTexts(nullptr);
            queue->KeyDown(platform::keys::Escape);
        });
        box.ShowModal();
        const std::string wide =
            code == 53 ? About.Line4 : "You can't purchase any ship/plane in this mission.";
        std::string rows;
        for (const Drawn& d : drawn) {
            EXPECT_GE(d.left, 0) << d.text;
            EXPECT_LT(d.right, 346) << d.text;
            // Joins, in drawing order, the pieces that occur in the wide sentence. The result
            // equals the sentence only if no word is lost, repeated or out of order at the break.
            if (wide.find(d.text) != std::string::npos) rows += (rows.empty() ? "" : " ") + d.text;
            for (const Drawn& e : drawn) {
                if (&e == &d) continue;
                // Two boxes overlap when their ranges meet both across and down. With inclusive
                // edges, a bottom of 20 and a top of 20 collide, while 20 and 21 are clear.
                EXPECT_FALSE(d.left <= e.right && e.left <= d.right && d.top <= e.bottom && e.top <= d.bottom)
                    << d.text << " over " << e.text;
            }
        }
        EXPECT_EQ(rows, wide) << "the whole line shows, in two rows";
        EXPECT_GT(box.lb5.Top, 131) << "the last line moved down a row";
    }
}

TEST_F(MessageScreenTest, AnyKeyOrClickClosesAndPaintingWritesNoGameState) {
    CreateScreens();
    auto& box = *dynamic_cast<MessageScreen*>(MessageScreenForm);
    MessageCode = 53;
    // No nation is chosen yet. Painting has to pick a flag without storing that choice, which is
    // why the value is checked again after the box has been shown.
    ASSERT_EQ(PlayerNation, 0);
    for (platform::Key key : {platform::keys::Escape, platform::keys::Return, platform::Key('A')}) {
        Then([&] {
            EXPECT_TRUE(box.Visible);
            EXPECT_EQ(box.LB1.Caption, "DRAVENHOLD WW2 Ver 1.25.0.3");
            // The first nation's flag stands in before a game is chosen.
            EXPECT_NE(box.IMzastava.Picture.Pixel(5, 5), platform::clSilver);
            Review("message_about");
            queue->KeyDown(key);
        });
        box.ShowModal();
        EXPECT_FALSE(box.Visible);
    }
    EXPECT_EQ(PlayerNation, 0);
    MessageCode = 57;
    Then([&] { ClickControl(box.LB3); });
    box.ShowModal();
    EXPECT_FALSE(box.Visible);
}

// Codes 126..130 and 156..160 name ports 26..30, past the port list's 25: the message shows without
// a port's label instead of ending in an error box.
TEST_F(MessageScreenTest, APortPastTheListShowsTheMessageWithoutItsLabel) {
    GVREME = 5;
    PortList[0].X = 3;
    // Codes from both ranges: 126 is port 26 taken, 130 port 30 taken, 156 port 26 lost (156 -
    // 130). The first two lines do not need the port and stay complete.
    for (int code : {126, 128, 130, 156, 160}) {
        MessageContent m;
        ASSERT_NO_THROW(m = BuildMessageContent(static_cast<std::uint8_t>(code), "")) << code;
        EXPECT_EQ(m.Lines[0], "5. TURN") << code;
        EXPECT_EQ(m.Lines[1], code > 130 ? "Enemy has conquered" : "You have liberated") << code;
        EXPECT_EQ(m.Lines[2], "") << code;
    }
    EXPECT_FALSE(BuildMessageContent(125, "").Lines[2].empty()) << "port 25 is still in the list";
}

// Cancelling the save dialog writes nothing and closes the box, as a save does.
TEST_F(MessageScreenTest, CancellingTheSaveDialogClosesTheBox) {
    CreateScreens();
    auto& box = *dynamic_cast<MessageScreen*>(MessageScreenForm);
    MessageCode = 1;
    GVREME = 4;
    Objectives[1] = Objective{1, 9, 7, 5, 0, 0, 0, 0, 0, 0, 0};
    const std::filesystem::path proposed = SaveFolder() / (ProposedSaveName() + ".sav");
    Then([&] {
        ClickControl(box.BTsave);
        // Queued after the click, so the Escape reaches the save dialog that the click opened. No
        // key is sent to the message box; the cancelled save closes it.
        Then([&] { queue->KeyDown(platform::keys::Escape); });
    });
    box.ShowModal();
    EXPECT_FALSE(box.Visible);
    EXPECT_FALSE(box.BTsave.Visible);
    // A save records the turn before the current one, so leaving by way of Cancel must not leave
    // the counter at 3.
    EXPECT_EQ(GVREME, 4);
    EXPECT_FALSE(std::filesystem::exists(proposed)) << "nothing is written";
}

TEST_F(MessageScreenTest, AFailedSaveLeavesTheTurnAndTheBoxStaysOpen) {
    CreateScreens();
    auto& box = *dynamic_cast<MessageScreen*>(MessageScreenForm);
    MessageCode = 1;
    GVREME = 4;
    // With turn 4 the first limit of 9 leaves 9 - 4 + 1 = 6 turns, the caption expected below.
    Objectives[1] = Objective{1, 9, 7, 5, 0, 0, 0, 0, 0, 0, 0};
    PlayerNation = 3;
    Then([&] {
        EXPECT_TRUE(box.BTsave.Visible);
        EXPECT_EQ(box.LB3.Caption, "MAJOR VICTORY: 6 TURNS");
        Review("message_turn_status");
        ClickControl(box.BTsave);
        // The save dialog: a folder that does not exist makes the save fail.
        Then([&] {
            queue->Type("no such folder/x");
            queue->KeyDown(platform::keys::Return);
            // Each step is queued from inside the one before, because the keys go to whatever is
            // open at that moment: first the save dialog, then the refusal, then the message box.
            Then([&] {
                Review("save_game_refused");
                queue->KeyDown(platform::keys::Return);  // the refusal's box
                Then([&] {
                    EXPECT_TRUE(box.Visible);
                    EXPECT_EQ(GVREME, 4);
                    // Unlike a cancelled save, a failed one does not close the box, so without
                    // this key ShowModal would not return.
                    queue->KeyDown(platform::keys::Escape);
                });
            });
        });
    });
    box.ShowModal();
    EXPECT_EQ(GVREME, 4);
    ASSERT_FALSE(platform::App().DialogLog.empty());
}

}  // namespace

namespace {

using namespace screens;

class MessageScreenFormTest : public before_test::ScreensTest {};

// Nations count from 1 and flag pictures from 0, so nation 1 has picture 0 and nation 2 picture 1.
// Only code 131, a lost port, expects the enemy's flag; the other codes in the table expect the
// player's, general messages and warnings included.
TEST_F(MessageScreenFormTest, APortLostShowsTheComputersFlagOverThePlayers) {
    CreateScreens();
    auto& box = *dynamic_cast<MessageScreen*>(MessageScreenForm);
    PlayerNation = 1;
    EnemyNation = 2;
    platform::Bitmap player, enemy;
    FlagImages.GetBitmap(0, player);
    FlagImages.GetBitmap(1, enemy);
    struct Case {
        std::uint8_t code;
        const platform::Bitmap& flag;
        const char* review;  // the box as the player sees it, its texts judged, or nothing
    } cases[] = {{101, player, "message_port_taken"},
                 {131, enemy, "message_port_lost"},
                 {57, player, nullptr},
                 {52, player, "message_deployment_prompt"},
                 {250, player, "message_no_land_for_planes"}};
    for (const Case& c : cases) {
        MessageCode = c.code;
        Then([&] {
            platform::App().ComposeNow();
            for (auto [x, y] : {std::pair{5, 5}, {26, 16}, {45, 28}})
                EXPECT_EQ(box.IMzastava.Picture.Pixel(x, y), c.flag.Pixel(x, y)) << int(c.code);
            if (c.review) Review(c.review);
            queue->KeyDown(platform::keys::Escape);
        });
        box.ShowModal();
    }
}

TEST_F(MessageScreenFormTest, SaveGameRecordsTheTurnBeforeAndClosesTheBox) {
    CreateScreens();
    ChooseDeathMatch();
    RunNewGameSetup();
    auto& box = *dynamic_cast<MessageScreen*>(MessageScreenForm);
    MessageCode = 1;
    GVREME = 4;
    // The dialog proposes the scenario's name and the turn; the player takes it.
    const std::string name = ProposedSaveName();
    Then([&] {
        ClickControl(box.BTsave);
        Then([&] {
            Review("save_game_dialog");
            queue->KeyDown(platform::keys::Return);
        });
    });
    box.ShowModal();
    EXPECT_FALSE(box.Visible);
    // The file is written with turn 3 while the running game keeps 4. This is checked before
    // LoadGame, which replaces the counter with the saved one.
    EXPECT_EQ(GVREME, 4);
    const std::filesystem::path file = SaveFolder() / (name + ".sav");
    ASSERT_TRUE(std::filesystem::exists(file));
    LoadGame(file);
    EXPECT_EQ(GVREME, 3);
    std::filesystem::remove(file);
}

}  // namespace
