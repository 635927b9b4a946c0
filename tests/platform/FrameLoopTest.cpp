// The loop as a window sees it: asleep while nothing happens, a frame presented as soon as a handler has
// changed something, and presents no closer together than the display refreshes.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"

using namespace platform;

namespace {

// A menu-like screen: a button that changes a label, a timer switched off, one far off.
class IdleForm : public Form {
  public:
    IdleForm() {
        WindowState = WindowState::Maximized;
        Color = clNavy;
        status.SetBounds(400, 300, 200, 20);
        status.Caption = "Waiting";
        status.Font.Color = clYellow;
        start.SetBounds(20, 20, 120, 30);
        start.Caption = "START";
        start.OnClick = [this] { status.Caption = "Under way"; };
        off.Enabled = false;
        off.Interval = 10;
        off.OnTimer = [this] { ++ticks; };
        far.Interval = 100000;
        far.OnTimer = [this] { ++ticks; };
    }
    Label status{this};
    Button start{this};
    Timer off{this};
    Timer far{this};
    int ticks = 0;
};

class FrameLoopTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        queue->PresentFrames = true;
    }
    // Rounds of the loop until it has waited once more (each input is a round of its own).
    void RunUntilItWaits() {
        const int waits = queue->Waits;
        for (int i = 0; i < 20 && queue->Waits == waits; ++i)
            App().WaitAndDispatch();
        ASSERT_GT(queue->Waits, waits) << "the loop never came to wait";
    }
};

}  // namespace

TEST_F(FrameLoopTest, NothingIsPresentedAndNoHandlerWakesWhileNothingChanges) {
    IdleForm& f = App().CreateForm<IdleForm>();
    f.far.Enabled = false;
    f.Show();
    RunUntilItWaits();
    ASSERT_EQ(queue->Presents, 1) << "the form's first frame";
    EXPECT_EQ(queue->PresentsAtLastWait, 1) << "presented before the loop slept";
    for (int i = 0; i < 50; ++i)
        App().WaitAndDispatch();
    EXPECT_EQ(queue->Presents, 1);
    EXPECT_EQ(f.ticks, 0);
    EXPECT_EQ(queue->LastWaitMs, Backend::kWaitForever) << "no timer is on: asleep until input";

    // A timer far off: the loop sleeps until it is due, not a frame's time.
    f.far.Enabled = true;
    App().WaitAndDispatch();
    App().WaitAndDispatch();
    EXPECT_GT(queue->LastWaitMs, 99000u);
    EXPECT_LE(queue->LastWaitMs, 100000u);
    EXPECT_EQ(f.ticks, 0);
    EXPECT_EQ(queue->Presents, 1);

    // Due, it runs once; its handler changes nothing on the screen, so nothing is presented.
    now += 100000;
    RunUntilItWaits();
    EXPECT_EQ(f.ticks, 1);
    EXPECT_EQ(queue->Presents, 1);
}

TEST_F(FrameLoopTest, AnInputsFrameIsPresentedBeforeTheLoopWaitsAgain) {
    IdleForm& f = App().CreateForm<IdleForm>();
    f.far.Enabled = false;
    f.Show();
    RunUntilItWaits();
    ASSERT_EQ(queue->Presents, 1);

    queue->Click(60, 35);
    RunUntilItWaits();
    EXPECT_EQ(f.status.Caption, "Under way");
    ASSERT_EQ(queue->Presents, 2) << "the click's frame";
    EXPECT_EQ(queue->PresentsAtLastWait, 2) << "presented before the loop slept";
    // The label's new caption and the button's pressed look, not the whole window.
    const Rect label = f.status.PaintBounds();
    const Rect both{f.start.Left, f.start.Top, label.Right, label.Bottom};
    EXPECT_FALSE(queue->Changed.Empty());
    EXPECT_EQ(queue->Changed.Intersect(both), queue->Changed);
    int written = 0;
    for (int y = label.Top; y < label.Bottom; ++y)
        for (int x = label.Left; x < label.Right; ++x)
            written += queue->LastFrame().Pixel(x, y) != clNavy;
    EXPECT_GT(written, 40) << "the new caption shows";

    // A handler that changes nothing on the screen: composed, nothing to present.
    queue->Click(60, 35);
    RunUntilItWaits();
    EXPECT_EQ(queue->Presents, 2);
}

TEST_F(FrameLoopTest, PresentsKeepTheDisplaysRefreshPeriodApart) {
    queue->FrameMs = 16;
    IdleForm& f = App().CreateForm<IdleForm>();
    f.far.Enabled = false;
    f.Show();
    RunUntilItWaits();
    ASSERT_EQ(queue->Presents, 1);

    // A click right after a present: its frame waits for the period to end, and the loop sleeps no longer.
    queue->Click(60, 35);
    RunUntilItWaits();
    EXPECT_EQ(queue->Presents, 1);
    EXPECT_GT(queue->LastWaitMs, 0u);
    EXPECT_LE(queue->LastWaitMs, 16u);
    now += 16;
    RunUntilItWaits();
    EXPECT_EQ(queue->Presents, 2);

    // A pause presents what was drawn before it at the same pace.
    f.status.Caption = "Firing";
    App().PresentNow();
    EXPECT_EQ(queue->Presents, 2) << "held back";
    App().PresentIfDue();
    EXPECT_EQ(queue->Presents, 2) << "still within the period";
    now += 16;
    App().PresentIfDue();
    EXPECT_EQ(queue->Presents, 3);
    App().PresentIfDue();
    EXPECT_EQ(queue->Presents, 3) << "nothing more to show";
}
