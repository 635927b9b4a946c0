// A frame composes again only what changed since the last one: whatever changed, it must show the same
// pixels as a frame composed whole from nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Screen.h"

using namespace platform;

namespace {

// A battle-like screen: a map box, a panel with labels, a picture, a list, a button, a shape.
struct Screenful {
    // The form is declared first because the controls below take its address, or the panel's, as
    // they are made. Members are destroyed in reverse order, so the form also outlives them.
    Form form;
    PaintBox map{&form};
    Panel panel{&form};
    Label turn{&panel};
    Label points{&panel};
    Image picture{&panel};
    SpeedButton view{&panel};
    ListBox events{&form};
    Shape marker{&form};
    Label loose{&form};

    Screenful() {
        form.WindowState = WindowState::Maximized;
        form.Color = clTeal;
        map.SetBounds(0, 0, 700, 700);
        map.GetCanvas().Brush.Color = clBlue;
        map.GetCanvas().FillRect({0, 0, 700, 700});
        panel.SetBounds(720, 20, 280, 300);
        panel.Color = clNavy;
        turn.SetBounds(10, 10, 200, 20);
        turn.Caption = "Turn 1";
        // With no background of its own the label shows the panel behind it, so a new panel colour
        // must reach the label's pixels too.
        turn.Transparent = true;
        turn.Font.Color = clYellow;
        turn.Font.Size = 12;
        points.SetBounds(10, 40, 60, 20);
        points.Caption = "Points 10";
        // The label's size follows its caption: a longer one needs more room, and a shorter one
        // must give the panel back the pixels it covered.
        points.AutoSize = true;
        picture.SetBounds(10, 80, 64, 48);
        picture.Picture = Bitmap(64, 48, clRed);
        view.SetBounds(100, 80, 90, 24);
        view.Caption = "Strategic";
        events.SetBounds(720, 340, 280, 200);
        for (int i = 0; i < 6; ++i)
            events.Items.Add("Turn " + std::to_string(i) + ": a ship was sighted");
        marker.SetBounds(740, 600, 60, 40);
        // An ellipse leaves the corners of its bounds open, and what lies behind must show there.
        marker.Kind = ShapeKind::Ellipse;
        marker.Brush.Color = clLime;
        loose.SetBounds(820, 600, 150, 20);
        loose.Caption = "Convoy";
        loose.Transparent = true;
        form.Show();
    }
};

// One step of the comparison: `what` names it in a failure, `apply` changes the screen.
struct Change {
    const char* what;
    std::function<void(Screenful&)> apply;
};

// The frame as composed after the change, and the same screen composed whole.
void ExpectSameAsComposedWhole(const char* what) {
    // Kept as an object of its own, not a reference: the next ComposeNow composes again, and a
    // reference could then compare the new frame with itself.
    const Bitmap cached = App().ComposeNow();
    // Asked for only after the first frame is taken, or that one would be composed whole as well
    // and the comparison would prove nothing.
    App().ComposeWholeScreenNext();
    const Bitmap& whole = App().ComposeNow();
    // The count goes up at differing pixels only, and the position is stored at the first, which
    // is the topmost and, within its row, the leftmost.
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < Screen::Height; ++y)
        for (int x = 0; x < Screen::Width; ++x)
            if (cached.Pixel(x, y) != whole.Pixel(x, y) && differing++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(differing, 0) << what << ": first at " << firstX << "," << firstY;
}

}  // namespace

TEST_F(AppTest, AFrameComposedFromItsChangesEqualsOneComposedWhole) {
    // Declared outside the list because one step makes the label and a later one destroys it. Both
    // hold it by reference.
    std::unique_ptr<Label> doomed;
    // The steps build on each other on one screen, so their order matters: a control is hidden
    // before it is shown, and made before it is destroyed.
    const std::vector<Change> changes = {
        {"a caption", [](Screenful& s) { s.turn.Caption = "Turn 2"; }},
        {"a longer caption of a sizing label", [](Screenful& s) { s.points.Caption = "Points 12345678"; }},
        {"a shorter caption of a sizing label", [](Screenful& s) { s.points.Caption = "P"; }},
        {"a font colour", [](Screenful& s) { s.turn.Font.Color = clWhite; }},
        {"a panel's colour under its labels", [](Screenful& s) { s.panel.Color = clMaroon; }},
        {"a picture drawn on", [](Screenful& s) { s.picture.GetCanvas().SetPixel(3, 3, clWhite); }},
        {"a picture replaced", [](Screenful& s) { s.picture.Picture = Bitmap(40, 40, clGreen); }},
        {"a control hidden", [](Screenful& s) { s.marker.Visible = false; }},
        {"a control shown", [](Screenful& s) { s.marker.Visible = true; }},
        {"a container hidden", [](Screenful& s) { s.panel.Visible = false; }},
        {"a container shown", [](Screenful& s) { s.panel.Visible = true; }},
        {"a control moved", [](Screenful& s) { s.loose.Left = 600; }},
        {"a control brought over another",
         [](Screenful& s) {
             // At 745 the label begins inside the marker, which spans 740 to 800 in the same rows,
             // so which of them is painted last can be seen.
             s.loose.Left = 745;
             s.marker.BringToFront();
         }},
        {"a cell drawn in the map box",
         [](Screenful& s) {
             s.map.GetCanvas().Brush.Color = clYellow;
             s.map.GetCanvas().FillRect({42, 42, 84, 84});
         }},
        {"a picture drawn into the map box, a wide frame and a pixel beside it",
         [](Screenful& s) {
             Canvas& c = s.map.GetCanvas();
             c.Draw(100, 100, Bitmap(42, 42, clRed));
             // A pen three pixels wide reaches past the rectangle's own corners, so the area
             // composed again must be larger than 200 to 206.
             c.Pen.Width = 3;
             c.Pen.Color = clWhite;
             c.Brush.Style = BrushStyle::Clear;
             c.Rectangle(200, 200, 206, 206);
             c.SetPixel(300, 300, clBlack);
         }},
        {"the map box's pixels written by hand",
         [](Screenful& s) { s.map.GetCanvas().Target().ScanLine(5)[5] = 0; }},
        {"a range circle drawn over the map box",
         [](Screenful& s) {
             Canvas& c = s.map.GetCanvas();
             // In this mode the outline combines with the pixels beneath it instead of covering
             // them, so the result depends on what the earlier steps drew.
             c.Pen.Mode = PenMode::NotXor;
             c.Brush.Style = BrushStyle::Clear;
             c.Ellipse(150, 150, 400, 400);
         }},
        {"a line added to a list", [](Screenful& s) { s.events.Items.Add("Turn 7: a port was taken"); }},
        {"a button pressed down", [](Screenful& s) { s.view.Down = true; }},
        {"the form drawn on",
         [](Screenful& s) {
             s.form.GetCanvas().Brush.Color = clPurple;
             // The strip lies in the gap between the map box, which ends at 700, and the panel,
             // which begins at 720, so no control hides it.
             s.form.GetCanvas().FillRect({705, 0, 715, 768});
         }},
        {"text written on the form", [](Screenful& s) { s.form.GetCanvas().TextOut(710, 740, "1. turn"); }},
        {"a control made",
         [&doomed](Screenful& s) {
             doomed = std::make_unique<Label>(&s.form);
             doomed->SetBounds(740, 700, 100, 20);
             doomed->Caption = "Made";
         }},
        {"a control destroyed", [&doomed](Screenful&) { doomed.reset(); }},
    };
    Screenful s;
    // Composes the first frame before any change. Without it the first step would be part of a
    // frame that has nothing to build on.
    App().ComposeNow();
    for (const Change& c : changes) {
        c.apply(s);
        ExpectSameAsComposedWhole(c.what);
    }
}

// The box covers part of the map, so showing it, changing it and hiding it must each leave the
// right pixels, the last by bringing back what was underneath.
TEST_F(AppTest, AFormOverAnotherAndGoneAgainLeavesTheScreenAsComposedWhole) {
    Screenful s;
    App().ComposeNow();
    Form box;
    box.BorderStyle = BorderStyle::Dialog;
    box.Caption = "Sighting";
    box.SetBounds(300, 250, 300, 150);
    Label text(&box);
    text.SetBounds(10, 10, 200, 20);
    text.Caption = "An enemy convoy";
    box.Show();
    ExpectSameAsComposedWhole("a box shown");
    text.Caption = "Two enemy convoys";
    ExpectSameAsComposedWhole("a caption on the box");
    box.Hide();
    ExpectSameAsComposedWhole("the box hidden");
}

// Reads from the headless backend what each PresentNow handed over. The first present must cover
// the whole screen, and the later ones only what was touched since the one before.
TEST_F(AppTest, OnlyWhatChangedIsPresented) {
    Screenful s;
    App().PresentNow();
    EXPECT_EQ(queue->Changed, (Rect{0, 0, Screen::Width, Screen::Height}));
    App().PresentNow();
    EXPECT_TRUE(queue->Changed.Empty()) << "nothing changed";
    s.loose.Caption = "Convoy sunk";
    App().PresentNow();
    const Rect label = s.loose.PaintBounds();
    EXPECT_FALSE(queue->Changed.Empty());
    // A rectangle that equals its intersection with another lies inside it. An empty one would
    // pass as well, hence the check before this.
    EXPECT_TRUE(queue->Changed.Intersect(label) == queue->Changed) << "only the label's box";

    // Drawing on a paint box or on the form: only where it drew, not the whole box or screen.
    s.map.GetCanvas().Brush.Color = clYellow;
    s.map.GetCanvas().FillRect({42, 42, 84, 84});
    App().PresentNow();
    // Drawing uses the coordinates of the box or the form, while the backend reports screen
    // coordinates. These two origins turn one into the other.
    const Point box = s.map.ClientToScreen({0, 0}), form = s.form.ClientOrigin();
    EXPECT_EQ(queue->Changed, (Rect{42, 42, 84, 84}).Offset(box.X, box.Y)) << "one cell of the map box";
    s.form.GetCanvas().Brush.Color = clPurple;
    s.form.GetCanvas().FillRect({705, 650, 715, 700});
    App().PresentNow();
    EXPECT_EQ(queue->Changed, (Rect{705, 650, 715, 700}).Offset(form.X, form.Y)) << "a strip of the form";

    // Figures, lines and text on the map box: the box they lie in, not the whole map.
    struct Figure {
        const char* what;
        // The outer limit of what may be presented, in the map box's coordinates. The changed area
        // may be smaller, but must not be empty.
        Rect within;
        std::function<void(Canvas&)> draw;
    };
    // Right and bottom edges are exclusive, so a line ending at 260,320 gets the limit 261,321.
    // The thick line gets two more pixels on each side: 198 instead of 200, and 263 instead of
    // 261.
    const Figure figures[] = {
        {"a circle", {100, 100, 161, 141}, [](Canvas& c) { c.Ellipse(100, 100, 160, 140); }},
        {"a line", {200, 300, 261, 321}, [](Canvas& c) { c.MoveTo(200, 300), c.LineTo(260, 320); }},
        {"a thick line",
         {198, 398, 263, 423},
         [](Canvas& c) { c.Pen.Width = 3, c.MoveTo(200, 400), c.LineTo(260, 420), c.Pen.Width = 1; }},
        {"a text", {400, 500, 400 + 200, 500 + 40}, [](Canvas& c) { c.TextOut(400, 500, "Sunk"); }},
    };
    for (const Figure& f : figures) {
        f.draw(s.map.GetCanvas());
        App().PresentNow();
        EXPECT_FALSE(queue->Changed.Empty()) << f.what;
        EXPECT_EQ(queue->Changed.Intersect(f.within.Offset(box.X, box.Y)), queue->Changed) << f.what;
    }
}

TEST_F(AppTest, ChangesFarApartArePresentedApartAndManyAsOneBox) {
    Screenful s;
    App().PresentNow();
    // A cell of the map box and a caption across the screen: two small rectangles, not the box round them.
    s.map.GetCanvas().Brush.Color = clYellow;
    s.map.GetCanvas().FillRect({10, 10, 52, 52});
    s.loose.Caption = "Convoy sunk";
    App().PresentNow();
    const Rect cell =
        (Rect{10, 10, 52, 52}).Offset(s.map.ClientToScreen({0, 0}).X, s.map.ClientToScreen({0, 0}).Y);
    const Rect label = s.loose.PaintBounds();
    // Stops the test if the count is wrong, since the checks below are about two separate
    // rectangles.
    ASSERT_EQ(queue->ChangedRects.size(), 2u);
    std::int64_t area = 0;
    for (const Rect& r : queue->ChangedRects) {
        EXPECT_TRUE(r.Intersect(cell) == r || r.Intersect(label) == r)
            << r.Left << "," << r.Top << "-" << r.Right << "," << r.Bottom;
        area += std::int64_t(r.Width()) * r.Height();
    }
    // Together with the containment above, this keeps the presented area down to the two small
    // boxes. The cell alone is 42 by 42, or 1764 pixels.
    EXPECT_LE(area,
              std::int64_t(cell.Width()) * cell.Height() + std::int64_t(label.Width()) * label.Height());
    // Changed is the box round both rectangles. The cell lies above and to the left of the label,
    // so it gives the left and top, and the label the right and bottom.
    EXPECT_EQ(queue->Changed, (Rect{cell.Left, cell.Top, label.Right, label.Bottom}));

    // Past a handful of rectangles the window takes the box round them all in one.
    Form board;
    board.WindowState = WindowState::Maximized;
    board.Color = clNavy;
    std::vector<std::unique_ptr<Label>> marks;
    for (int i = 0; i < 12; ++i) {
        marks.push_back(std::make_unique<Label>(&board));
        // Steps of 80 and 60 with labels of 30 by 16 leave gaps: the first ends at 50 across and
        // the second begins at 100, so no two touch.
        marks.back()->SetBounds(20 + i * 80, 20 + i * 60, 30, 16);
        marks.back()->Caption = "A" + std::to_string(i);
    }
    board.Show();
    // Gets the board itself presented first, so that the next present holds the caption changes
    // alone.
    App().PresentNow();
    for (auto& m : marks)
        m->Caption = "B";
    App().PresentNow();
    ASSERT_EQ(queue->ChangedRects.size(), 1u);
    const Point o = board.ClientOrigin();
    // The limit runs from the first label's corner to the last one's: 20 + 880 + 30 = 930 across
    // and 20 + 660 + 16 = 696 down.
    EXPECT_EQ(
        queue->ChangedRects[0].Intersect(Rect{20, 20, 20 + 11 * 80 + 30, 20 + 11 * 60 + 16}.Offset(o.X, o.Y)),
        queue->ChangedRects[0]);
    // Inside a limit that ends at 930, a box wider than 880 must begin before 50 and end after
    // 900, so it reaches both the first and the last label. The height works the same way.
    EXPECT_GT(queue->ChangedRects[0].Width(), 11 * 80);
    EXPECT_GT(queue->ChangedRects[0].Height(), 11 * 60);
}
