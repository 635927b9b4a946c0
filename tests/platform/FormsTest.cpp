// Forms and the message loop: modal results, activation, timers, the exception barrier, keys.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AppFixture.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Form.h"
#include "platform/Timer.h"

using namespace platform;

namespace {

// A small screen laid out the way every game screen is.
class TwoButtonForm : public Form {
  public:
    TwoButtonForm() {
        SetBounds(100, 100, 300, 200);
        ok.SetBounds(10, 10, 80, 25);
        ok.Caption = "OK";
        ok.ModalResult = mrOk;
        other.SetBounds(100, 10, 80, 25);
        other.Caption = "Other";
        other.OnClick = [this] { ++otherClicks; };
        OnActivate = [this] { ++activations; };
    }
    Button ok{this};
    Button other{this};
    int activations = 0;
    int otherClicks = 0;
};

}  // namespace

TEST_F(AppTest, ModalLoopReturnsTheResultOfTheClickedButton) {
    TwoButtonForm f;
    queue->Click(230, 120);  // "Other": the loop goes on
    queue->Click(130, 120);  // "OK"
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.otherClicks, 1);
    EXPECT_FALSE(f.Visible);
    EXPECT_THROW(
        {
            f.Show();
            f.ShowModal();
        },
        PlatformError);
}

TEST_F(AppTest, CloseEndsAModalLoopWithCancelAfterItsCloseEvents) {
    TwoButtonForm f;
    int closes = 0;
    bool allow = false;
    f.OnCloseQuery = [&](bool& can) { can = allow; };
    f.OnClose = [&](CloseAction&) { ++closes; };
    f.other.OnClick = [&] { f.Close(); };
    queue->Click(230, 120);  // refused by the close query: the form stays
    queue->Post([&] {
        EXPECT_TRUE(f.Visible);
        allow = true;
    });
    queue->Click(230, 120);
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_EQ(closes, 1);
}

TEST_F(AppTest, NestedModalFormsReturnInOrderAndInputGoesOnlyToTheTopOne) {
    TwoButtonForm outer;
    TwoButtonForm inner;
    inner.SetBounds(500, 400, 300, 200);
    int innerResult = -1;
    outer.other.OnClick = [&] { innerResult = inner.ShowModal(); };
    queue->Click(230, 120);  // outer opens inner
    queue->Click(130, 120);  // outer's OK, while inner is modal: ignored
    queue->Click(530, 420);  // inner's OK
    queue->Click(130, 120);  // outer's OK
    EXPECT_EQ(outer.ShowModal(), mrOk);
    EXPECT_EQ(innerResult, mrOk);
}

// A form's activation runs when it is shown and when the focus comes back from another form,
// but not when its own message box closes.
TEST_F(AppTest, ActivationOnShowAndOnReturnButNotAfterItsOwnMessageBox) {
    TwoButtonForm menu;
    TwoButtonForm other;
    other.SetBounds(500, 400, 300, 200);
    menu.Show();
    EXPECT_EQ(menu.activations, 1);
    EXPECT_TRUE(menu.Active());

    menu.other.OnClick = [&] { MessageBox("Maximum 15 characters", "Note"); };
    queue->Click(230, 120);
    queue->KeyDown(keys::Return);  // closes the box
    App().ProcessMessages();
    EXPECT_EQ(App().DialogLog.back(), "Maximum 15 characters");
    EXPECT_TRUE(menu.Active());
    EXPECT_EQ(menu.activations, 1);

    menu.other.OnClick = [&] { other.ShowModal(); };
    queue->Click(230, 120);
    queue->Click(530, 420);  // the other form's OK
    App().ProcessMessages();
    EXPECT_EQ(other.activations, 1);
    EXPECT_EQ(menu.activations, 2);
    EXPECT_TRUE(menu.Active());

    // Showing a form that already shows brings it forward without a second activation event.
    menu.Show();
    EXPECT_EQ(menu.activations, 2);
}

TEST_F(AppTest, ClickingAnotherShownFormActivatesIt) {
    TwoButtonForm a, b;
    b.SetBounds(500, 400, 300, 200);
    a.Show();
    b.Show();
    EXPECT_TRUE(b.Active());
    queue->Click(110, 110);  // on a's ground
    App().ProcessMessages();
    EXPECT_TRUE(a.Active());
    EXPECT_EQ(a.activations, 2);
    EXPECT_EQ(App().Forms().back(), &a);
    // Hiding the active form gives the focus to the next one, which counts as coming back.
    a.Hide();
    EXPECT_TRUE(b.Active());
    EXPECT_EQ(b.activations, 2);
}

TEST_F(AppTest, TimersRunOnTheFakeClockAndRestartWhenSwitchedOn) {
    Form f;
    Timer t(&f);
    t.Interval = 300;
    int ticks = 0;
    std::vector<std::uint32_t> at;
    t.OnTimer = [&] {
        ++ticks;
        at.push_back(now);
    };
    step = 0;
    App().ProcessMessages();  // the count starts here
    EXPECT_EQ(ticks, 0);
    now += 299;
    App().ProcessMessages();
    EXPECT_EQ(ticks, 0);
    now += 1;
    App().ProcessMessages();
    EXPECT_EQ(ticks, 1);
    now += 300;
    App().ProcessMessages();
    EXPECT_EQ(ticks, 2);
    t.Enabled = false;
    now += 1000;
    App().ProcessMessages();
    EXPECT_EQ(ticks, 2);
    t.Enabled = true;
    App().ProcessMessages();  // switched on: counts from now
    now += 299;
    App().ProcessMessages();
    EXPECT_EQ(ticks, 2);
    now += 1;
    App().ProcessMessages();
    EXPECT_EQ(ticks, 3);
    // A timer that is long overdue fires once per round, not once per missed interval.
    now += 3000;
    App().ProcessMessages();
    EXPECT_EQ(ticks, 4);
}

TEST_F(AppTest, TimerClosesAModalFormAsTheStartScreenDoes) {
    Form splash;
    splash.SetBounds(0, 0, 1024, 768);
    Timer t(&splash);
    t.Interval = 2500;
    t.OnTimer = [&] {
        t.Enabled = false;
        splash.Close();
    };
    std::uint32_t start = now;
    EXPECT_EQ(splash.ShowModal(), mrCancel);
    EXPECT_GE(now - start, 2500u);
}

TEST_F(AppTest, AnExceptionInAHandlerEndsInAMessageBoxAndTheLoopGoesOn) {
    TwoButtonForm f;
    f.other.OnClick = [] { throw std::out_of_range("Range check error"); };
    f.ok.ModalResult = mrNone;
    bool later = false;
    f.ok.OnClick = [&] {
        later = true;
        f.ModalResult = mrOk;
    };
    queue->Click(230, 120);        // throws: the error box opens
    queue->KeyDown(keys::Return);  // closes the box
    queue->Click(130, 120);        // the loop still serves the form
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_TRUE(later);
    ASSERT_EQ(App().DialogLog.size(), 1u);
    EXPECT_EQ(App().DialogLog[0], "Range check error");
}

TEST_F(AppTest, AModalLoopWithoutQueuedInputStopsTheTestInsteadOfHanging) {
    Form f;
    f.SetBounds(0, 0, 100, 100);
    App().StallLimit = 1000;
    EXPECT_THROW(f.ShowModal(), HeadlessStall);
    EXPECT_FALSE(f.Visible);
    App().StallLimit = 200000;
}

TEST_F(AppTest, KeysGoToThePreviewingFormThenTheFocusedEdit) {
    Form f;
    f.SetBounds(0, 0, 400, 300);
    Edit name(&f);
    name.SetBounds(10, 10, 169, 26);
    name.MaxLength = 5;
    name.OnKeyPress = [](char& ch) {
        if (ch == 'x') ch = 0;  // the screen refuses it
    };
    std::vector<Key> seen;
    f.KeyPreview = true;
    f.OnKeyDown = [&](Key& k, ShiftState) { seen.push_back(k); };
    f.Show();
    EXPECT_EQ(f.ActiveControl, &name);
    queue->Type("abxcdefg");
    queue->KeyDown(keys::Back);
    queue->KeyDown(keys::Left);
    queue->Type("Z");
    App().ProcessMessages();
    EXPECT_EQ(name.Text, "abcZd");
    EXPECT_EQ((std::vector<Key>{keys::Back, keys::Left}), seen);
}

TEST_F(AppTest, AltF4ClosesTheActiveFormAndClosingTheMainFormEndsTheProgram) {
    auto& main = App().CreateForm<TwoButtonForm>();
    EXPECT_EQ(App().MainForm(), &main);
    TwoButtonForm side;
    side.SetBounds(500, 400, 300, 200);
    queue->Post([&] { side.Show(); });
    ShiftState alt;
    alt.Alt = true;
    queue->KeyDown(keys::F4, alt);  // closes the side form
    queue->Post([&] {
        EXPECT_FALSE(side.Visible);
        EXPECT_TRUE(main.Active());
    });
    queue->KeyDown(keys::F4, alt);  // closes the main form: the program ends
    App().Run();
    EXPECT_TRUE(App().Terminated());
}

TEST_F(AppTest, WindowCloseEndsTheProgram) {
    App().CreateForm<TwoButtonForm>();
    queue->Quit();
    App().Run();
    EXPECT_TRUE(App().Terminated());
}

TEST_F(AppTest, MouseEventsCarryButtonShiftAndCaptureOutsideTheControl) {
    Form f;
    f.SetBounds(0, 0, 800, 600);
    PaintBox box(&f);
    box.SetBounds(21, 21, 756, 500);
    struct Seen {
        char what;
        MouseButton b;
        bool shift;
        int x, y;
    };
    std::vector<Seen> seen;
    box.OnMouseDown = [&](MouseButton b, ShiftState s, int x, int y) {
        seen.push_back({'d', b, s.Shift, x, y});
    };
    box.OnMouseMove = [&](ShiftState s, int x, int y) {
        seen.push_back({'m', MouseButton::Left, s.Shift, x, y});
    };
    box.OnMouseUp = [&](MouseButton b, ShiftState s, int x, int y) {
        seen.push_back({'u', b, s.Shift, x, y});
    };
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    f.Show();
    ShiftState shift;
    shift.Shift = true;
    queue->MouseDown(100, 100, MouseButton::Right, shift);
    queue->MouseMove(5, 5);  // outside the box: still its events while the button is held
    queue->MouseUp(5, 5, MouseButton::Right);
    queue->Click(50, 60);
    App().ProcessMessages();
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].what, 'd');
    EXPECT_EQ(seen[0].b, MouseButton::Right);
    EXPECT_TRUE(seen[0].shift);
    EXPECT_EQ(seen[0].x, 79);
    EXPECT_EQ(seen[1].x, -16);
    EXPECT_EQ(seen[2].what, 'u');
    EXPECT_EQ(seen[2].y, -16);
    EXPECT_EQ(seen[4].what, 'd');
    EXPECT_EQ(seen[4].x, 29);
    EXPECT_EQ(clicks, 1);  // the right button makes no click
}

TEST_F(AppTest, DisabledAndHiddenControlsTakeNoClicks) {
    TwoButtonForm f;
    f.Show();
    f.other.Enabled = false;
    queue->Click(230, 120);
    f.other.Enabled = true;
    f.other.Visible = false;
    queue->Post([&] { f.other.Visible = false; });
    App().ProcessMessages();
    EXPECT_EQ(f.otherClicks, 0);
    f.other.Visible = true;
    queue->Click(230, 120);
    App().ProcessMessages();
    EXPECT_EQ(f.otherClicks, 1);
}

TEST_F(AppTest, TypingIntoAFocusedEditReplacesItsOfferedText) {
    Form f;
    f.SetBounds(0, 0, 400, 300);
    Edit name(&f);
    name.SetBounds(10, 10, 169, 26);
    name.Text = "Player 1";
    name.MaxLength = 15;
    f.Show();
    queue->Type("Ann");
    App().ProcessMessages();
    EXPECT_EQ(name.Text, "Ann");
    // Past the maximum length further characters are dropped.
    queue->Type("abcdefghijklmnopq");
    App().ProcessMessages();
    EXPECT_EQ(name.Text, "Annabcdefghijkl");
    // Focus coming back selects the text again; Backspace then clears it.
    f.SetFocus(nullptr);
    name.SetFocus();
    queue->KeyDown(keys::Back);
    App().ProcessMessages();
    EXPECT_EQ(name.Text, "");
}

TEST_F(AppTest, KeyStateIsReadableInTheHandlerAndCtrlAltF4ClosesNothing) {
    TwoButtonForm f;  // its buttons take the focus; keys they leave alone reach the form
    bool f4Down = false;
    int keysSeen = 0;
    f.OnKeyDown = [&](Key& k, ShiftState) {
        ++keysSeen;
        if (k == keys::F4) f4Down = App().KeyIsDown(keys::F4);
    };
    f.Show();
    ShiftState ctrlAlt;
    ctrlAlt.Ctrl = ctrlAlt.Alt = true;
    queue->KeyDown(keys::F4, ctrlAlt);
    App().ProcessMessages();
    EXPECT_TRUE(f.Visible);
    EXPECT_TRUE(f4Down);
    EXPECT_FALSE(App().KeyIsDown(keys::F4));
    EXPECT_EQ(keysSeen, 1);
}

// The wheel scrolls the list under the pointer three lines a notch, within its ends, and leaves the
// selection alone; over a label inside a panel (nothing that scrolls) it does nothing.
TEST_F(AppTest, TheMouseWheelScrollsTheListUnderThePointer) {
    Form f;
    f.SetBounds(0, 0, 600, 400);
    ListBox list(&f);
    list.SetBounds(10, 10, 150, 104);  // 100 pixels inside: 6 rows of 16
    list.ItemHeight = 16;
    Memo memo(&f);
    memo.SetBounds(200, 10, 150, 100);
    DrawGrid grid(&f);
    grid.SetBounds(400, 10, 150, 126);  // the fixed row and 4 of 24 + 1
    grid.RowCount = 31;
    grid.ColCount = 2;
    Panel panel(&f);
    panel.SetBounds(10, 200, 200, 100);
    Label label(&panel);
    label.SetBounds(10, 10, 100, 20);
    for (int i = 0; i < 20; ++i) {
        list.Items.Add("line " + std::to_string(i));
        memo.Lines.Add("line " + std::to_string(i));
    }
    list.ItemIndex = 1;
    f.Show();
    auto wheel = [&](int x, int y, int notches) {
        queue->Wheel(x, y, notches);
        App().ProcessMessages();
    };
    struct Case {
        int notches;
        int list, memo, grid;  // the first row shown after the turn
    };
    const Case cases[] = {
        {-1, 3, 3, 4},      // down a notch
        {-2, 9, 9, 10},     // two more
        {-10, 14, 19, 27},  // to the end: the last full page of the list and the grid, the memo's last line
        {1, 11, 16, 24},    // back up
        {20, 0, 0, 1},      // to the top, no further
    };
    for (const Case& c : cases) {
        wheel(50, 50, c.notches);
        wheel(250, 50, c.notches);
        wheel(450, 50, c.notches);
        wheel(30, 215, c.notches);
        EXPECT_EQ(list.TopIndex, c.list) << c.notches;
        EXPECT_EQ(memo.TopLine, c.memo) << c.notches;
        EXPECT_EQ(grid.TopRow, c.grid) << c.notches;
    }
    EXPECT_EQ(list.ItemIndex, 1);
    EXPECT_EQ(grid.Row, 1);
}
