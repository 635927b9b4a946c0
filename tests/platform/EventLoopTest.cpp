// Waiting for the player inside a handler, calls that run once the current handler has returned, and
// the desktop's close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "platform/Controls.h"
#include "platform/Form.h"

using namespace platform;

namespace {

// A map box whose left click starts a wait for a right click, as fire mode waits for the shot.
class WaitingForm : public Form {
  public:
    WaitingForm() {
        SetBounds(0, 0, 400, 300);
        box.SetBounds(10, 10, 200, 200);
        box.OnMouseDown = [this](MouseButton b, ShiftState, int x, int) {
            log.push_back((b == MouseButton::Right ? "right " : "left ") + std::to_string(x));
            if (b == MouseButton::Left && !waiting) Wait();
            if (b == MouseButton::Right && waiting) waiting = false;
        };
    }
    void Wait() {
        waiting = true;
        App().RunAfterHandler([this] { log.push_back("after the waiting handler"); });
        while (waiting) {
            if (!App().WaitAndDispatch()) {
                log.push_back("closing");
                return;
            }
        }
        log.push_back("shot");
    }
    PaintBox box{this};
    bool waiting = false;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(AppTest, ANestedWaitDispatchesQueuedClicksAndRunsPostedCallsOnlyAfterItsHandler) {
    WaitingForm f;
    App().CreateForm<Form>();  // the main form, so the waiting one is not
    f.Show();
    queue->MouseDown(50, 50);
    queue->MouseUp(50, 50);
    queue->MouseDown(60, 60, MouseButton::Left);  // taken by the wait, starts nothing new
    queue->MouseUp(60, 60, MouseButton::Left);
    queue->MouseDown(70, 70, MouseButton::Right);
    queue->MouseUp(70, 70, MouseButton::Right);
    App().ProcessMessages();
    App().ProcessMessages();
    EXPECT_EQ(f.log, (std::vector<std::string>{"left 40", "left 50", "right 60", "shot",
                                               "after the waiting handler"}));
    EXPECT_EQ(App().HandlerDepth(), 0);
}

TEST_F(AppTest, ANestedWaitEndsWhenTheProgramCloses) {
    WaitingForm& f = App().CreateForm<WaitingForm>();
    f.Show();
    queue->Click(50, 50);
    queue->Quit();  // no close handler of its own: the main form closes, the program ends
    App().ProcessMessages();
    ASSERT_GE(f.log.size(), 2u);
    EXPECT_EQ(f.log[1], "closing");
    EXPECT_TRUE(App().Terminated());
}

TEST_F(AppTest, TheCloseButtonGoesToTheFrontFormThatAnswersIt) {
    Form& main = App().CreateForm<Form>();
    main.Show();
    Form& battle = App().CreateForm<Form>();
    int asked = 0;
    battle.OnWindowClose = [&] { ++asked; };
    battle.Show();
    queue->Quit();
    App().ProcessMessages();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(App().Terminated()) << "the battle screen decides how the program ends";
    battle.Hide();
    queue->Quit();
    App().ProcessMessages();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(App().Terminated());
}

TEST_F(AppTest, ACallPostedOutsideAnyHandlerRunsInTheNextRound) {
    int runs = 0;
    App().RunAfterHandler([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    App().ProcessMessages();
    EXPECT_EQ(runs, 1);
}
