// What the composed screen shows: forms in order, their paint events, controls and surfaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "AppFixture.h"
#include "TempDir.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Form.h"
#include "platform/Png.h"
#include "platform/Screen.h"

using namespace platform;

namespace {

constexpr Colour kTooltipFace = 0xE1FFFFu;

// The tooltip's pale yellow pixels where the tooltip of a button at (10, 10) shows on the screen.
int TooltipPixelsBelowTheButton() {
    const Bitmap& s = App().ComposeNow();
    int n = 0;
    for (int y = 40; y < 70; ++y)
        for (int x = 50; x < 200; ++x)
            n += s.Pixel(x, y) == kTooltipFace;
    return n;
}

}  // namespace

// Each test builds forms and controls on the stack, shows the form, has App() compose a frame and
// then reads single pixels of the returned bitmap. Control positions count from their parent and
// pixel positions from the screen, so the expected points are sums of the two. Paint handlers
// count their runs, which tells a fresh paint from a kept surface. Input goes through the
// fixture's queue and takes effect when ProcessMessages runs, so a click or move is followed by
// that call before its result is checked.
TEST_F(AppTest, FormsComposeInOrderWithTheirPaintAndControls) {
    Form back;
    back.WindowState = WindowState::Maximized;
    back.Color = clBlue;
    Form front;
    front.SetBounds(112, 84, 800, 600);
    front.Color = clSilver;
    int paints = 0;
    front.OnPaint = [&] {
        ++paints;
        Canvas& c = front.GetCanvas();
        c.Brush.Color = clRed;
        // Canvas coordinates start at the form's own corner and the right and bottom edges are
        // exclusive: the square covers screen x 112 to 121, so (112, 84) is red and (122, 84) is
        // silver again.
        c.FillRect({0, 0, 10, 10});
    };
    Label label(&front);
    // On screen the label starts at 112 + 100 = 212, 84 + 100 = 184 and is 50 wide, so x 261 is
    // its last column and 262 shows the form.
    label.SetBounds(100, 100, 50, 20);
    label.Color = clYellow;
    label.Caption = "";
    Shape line(&front);
    // One pixel high: it fills screen row 84 + 200 = 284 alone, which is why row 285 is expected
    // to be silver.
    line.SetBounds(200, 200, 100, 1);
    line.Pen.Color = clNavy;
    line.Brush.Color = clNavy;
    Panel hidden(&front);
    hidden.SetBounds(300, 300, 50, 50);
    hidden.Color = clLime;
    // The panel would cover (412, 384) to (461, 433); the silver pixel at (420, 390) shows that it
    // is left out.
    hidden.Visible = false;
    // Forms stack in the order they are shown: front comes second and so lies over the maximized
    // back, which stays visible at (5, 5).
    back.Show();
    front.Show();
    const Bitmap& s = App().ComposeNow();
    EXPECT_EQ(s.Width(), Screen::Width);
    EXPECT_EQ(s.Pixel(5, 5), clBlue);
    EXPECT_EQ(s.Pixel(112, 84), clRed);
    EXPECT_EQ(s.Pixel(122, 84), clSilver);
    EXPECT_EQ(s.Pixel(212, 184), clYellow);
    EXPECT_EQ(s.Pixel(262, 184), clSilver);
    EXPECT_EQ(s.Pixel(350, 284), clNavy);
    EXPECT_EQ(s.Pixel(350, 285), clSilver);
    EXPECT_EQ(s.Pixel(420, 390), clSilver);
    EXPECT_EQ(paints, 1);
    // The paint event runs again only when asked for, and what it drew stays meanwhile.
    App().ComposeNow();
    EXPECT_EQ(paints, 1);
    // Marks the form for painting but does not run the handler itself; the count rises with the
    // next composed frame.
    front.Invalidate();
    App().ComposeNow();
    EXPECT_EQ(paints, 2);
}

// A paint box keeps its own surface between frames, so drawing done from ordinary code survives
// composing until the paint event runs again.
TEST_F(AppTest, PaintBoxKeepsWhatHandlersDrawOutsideItsPaintEvent) {
    Form f;
    f.SetBounds(0, 0, 800, 600);
    f.Color = clGray;
    PaintBox map(&f);
    // The box is taller than its form: 21 + 756 = 777 against 600, so its lower part has to be cut
    // off at the form's edge.
    map.SetBounds(21, 21, 756, 756);
    int paints = 0;
    map.OnPaint = [&] {
        ++paints;
        map.GetCanvas().Brush.Color = clBlue;
        map.GetCanvas().FillRect({0, 0, 756, 756});
    };
    f.Show();
    App().ComposeNow();
    EXPECT_EQ(paints, 1);
    // A rule redraws one cell straight onto the box, outside any paint event.
    map.GetCanvas().Brush.Color = clGreen;
    // Box coordinates with exclusive ends: 42 to 83 turns green. Local point 50 lies inside it and
    // local point 10 keeps the blue of the paint event.
    map.GetCanvas().FillRect({42, 42, 84, 84});
    const Bitmap& s = App().ComposeNow();
    EXPECT_EQ(s.Pixel(21 + 50, 21 + 50), clGreen);
    EXPECT_EQ(s.Pixel(21 + 10, 21 + 10), clBlue);
    EXPECT_EQ(s.Pixel(10, 10), clGray);
    EXPECT_EQ(s.Pixel(21 + 600, 599), clBlue);  // clipped to the form
    EXPECT_EQ(paints, 1);
    // Reading pixels back from the box (scrolling copies them) sees what was drawn.
    EXPECT_EQ(map.GetCanvas().Pixel(50, 50), clGreen);
}

// The mask colour is an ordinary colour unless Transparent is set. One image has it as a visible
// pixel, the other as a hole through which the form shows.
TEST_F(AppTest, ImagesDrawOpaqueStretchedOrTransparent) {
    Form f;
    f.SetBounds(0, 0, 200, 200);
    f.Color = clWhite;
    Image flag(&f);
    flag.SetBounds(10, 10, 52, 33);
    // 26 by 11 stretched to 52 by 33 makes each source pixel 2 wide and 3 high. Source (0, 0)
    // therefore covers screen x 10 to 11 and y 10 to 12, which includes the tested (11, 11).
    flag.Picture = Bitmap(26, 11, clRed);
    flag.Picture.SetPixel(0, 0, kMaskColour);
    flag.Stretch = true;
    Image emblem(&f);
    emblem.SetBounds(100, 100, 4, 4);
    emblem.Picture = Bitmap(4, 4, kMaskColour);
    emblem.Picture.SetPixel(1, 1, clNavy);
    emblem.Transparent = true;
    f.Show();
    const Bitmap& s = App().ComposeNow();
    EXPECT_EQ(s.Pixel(11, 11), kMaskColour);
    // The last pixel of the stretched image, 10 + 52 - 1 and 10 + 33 - 1; one column further right
    // is the white form.
    EXPECT_EQ(s.Pixel(61, 42), clRed);
    EXPECT_EQ(s.Pixel(62, 42), clWhite);
    EXPECT_EQ(s.Pixel(100, 100), clWhite);
    EXPECT_EQ(s.Pixel(101, 101), clNavy);
    // The image's own canvas draws on its picture.
    emblem.GetCanvas().SetPixel(2, 2, clLime);
    EXPECT_EQ(App().ComposeNow().Pixel(102, 102), clLime);
}

// Alignment is judged from the ink and not from label fields: both labels have the same text, font
// and width, so their ink should be equally wide and differ in position alone.
TEST_F(AppTest, LabelsAlignTheirCaptionAndTransparentOnesShowTheGround) {
    Form f;
    f.SetBounds(0, 0, 400, 100);
    f.Color = clNavy;
    Label left(&f), centre(&f);
    for (Label* l : {&left, &centre}) {
        l->SetBounds(0, l == &left ? 0 : 50, 400, 30);
        l->Caption = "MISSION ABORTED";
        l->Font.Name = "Arial";
        l->Font.Size = 14;
        l->Font.Bold = true;
        l->Font.Color = clYellow;
        // Without a background of their own the labels leave navy around the letters, and inkSpan
        // can take every other colour as ink.
        l->Transparent = true;
    }
    centre.Alignment = Alignment::Center;
    f.Show();
    const Bitmap& s = App().ComposeNow();
    auto inkSpan = [&](int top) {
        // Starts as an inverted range, so the first ink pixel sets both ends. With no ink lo stays
        // 400 and the check against 4 fails instead of passing on an empty label.
        int lo = 400, hi = -1;
        for (int y = top; y < top + 30; ++y)
            for (int x = 0; x < 400; ++x)
                if (s.Pixel(x, y) != clNavy) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return std::pair{lo, hi};
    };
    auto [l0, l1] = inkSpan(0);
    auto [c0, c1] = inkSpan(50);
    EXPECT_LT(l0, 4);
    // The middle of a 400 wide label is near 200; the tolerance of 3 leaves room for side bearings
    // and rounding.
    EXPECT_NEAR((c0 + c1) / 2.0, 200, 3);
    EXPECT_NEAR(c1 - c0, l1 - l0, 1);
}

// The grid draws no cell content of its own here: the handler records which cells it is asked for
// and paints the selected one red, so selection can be read from pixels.
TEST_F(AppTest, DrawGridAsksForEachVisibleCellAndSelectsRowsByClick) {
    Form f;
    f.SetBounds(0, 0, 500, 400);
    DrawGrid grid(&f);
    grid.SetBounds(10, 10, 300, 101);
    grid.ColCount = 3;
    grid.RowCount = 10;
    grid.FixedCols = 0;
    grid.FixedRows = 1;
    grid.DefaultRowHeight = 19;
    // Column 1 has width 0 and is skipped when drawing, yet it keeps its index: the next column is
    // still asked for as 2.
    grid.ColWidths = {100, 0, 150};
    grid.RowSelect = true;
    grid.GridLines = false;
    std::set<std::pair<int, int>> drawn;
    grid.OnDrawCell = [&](int c, int r, const Rect& rect, GridDrawState st) {
        drawn.insert({c, r});
        if (st.Selected) {
            grid.GetCanvas().Brush.Color = clRed;
            grid.GetCanvas().FillRect(rect);
        }
    };
    bool refuse = false;
    std::vector<int> selected;
    grid.OnSelectCell = [&](int, int r, bool& can) {
        // The handler decides through the reference whether the selection may move. It records the
        // row in both cases, so refused attempts appear in the list too.
        can = !refuse;
        selected.push_back(r);
    };
    f.Show();
    App().ComposeNow();
    // Five rows fit in 101 pixels: the fixed one and rows 1..4; a 0-wide column has nothing to draw.
    EXPECT_TRUE(drawn.count({0, 4}));
    EXPECT_TRUE(drawn.count({2, 0}));
    EXPECT_FALSE(drawn.count({1, 2}));
    EXPECT_FALSE(drawn.count({0, 6}));
    EXPECT_EQ(App().ComposeNow().Pixel(20, 10 + 19 + 5), clRed);  // row 1 selected at first
    // The y value is the grid's top, three rows of 19 and 5 pixels into the row: 72 on screen, 62
    // in the grid, and 62 / 19 = 3.
    queue->Click(20, 10 + 3 * 19 + 5);                            // row 3
    App().ProcessMessages();
    EXPECT_EQ(grid.Row, 3);
    refuse = true;
    queue->Click(20, 10 + 2 * 19 + 5);
    App().ProcessMessages();
    EXPECT_EQ(grid.Row, 3);
    // Row 2 was asked for but refused, so it is listed while Row stays 3. Row 1, selected from the
    // start, never went through the event.
    EXPECT_EQ(selected, (std::vector<int>{3, 2}));
    EXPECT_EQ(App().ComposeNow().Pixel(20, 10 + 3 * 19 + 5), clRed);
    // Selecting a row below the view scrolls it into view.
    refuse = false;
    grid.SelectCell(0, 9);
    // Below the fixed row there is space for four full rows, so bringing row 9 to the bottom puts
    // rows 6 to 9 in view.
    EXPECT_EQ(grid.TopRow, 6);
    int col = -1, row = -1;
    EXPECT_TRUE(grid.MouseToCell(20, 4 * 19 + 5, col, row));
    EXPECT_EQ(row, 9);
    // Putting the cursor on a row selects it as a click would, but only when it moves.
    selected.clear();
    grid.SetRow(9);
    grid.SetRow(1);
    EXPECT_EQ(selected, (std::vector<int>{1}));
    EXPECT_EQ(grid.Row, 1);
    // Rows count from 0, so with ten rows 9 is the last valid one; a row outside the range throws
    // and is not clamped.
    EXPECT_THROW(grid.SetRow(10), PlatformError);
}

// Both pages hold a panel at the same place, so one screen point tells which page is drawn and
// which one receives the click.
TEST_F(AppTest, PageControlShowsOnlyTheActivePage) {
    Form f;
    f.SetBounds(0, 0, 500, 400);
    PageControl pc(&f);
    pc.SetBounds(1, 41, 400, 300);
    pc.ShowTabs = false;
    TabSheet p0(&pc), p1(&pc);
    Panel on0(&p0), on1(&p1);
    // With the tabs off, a page starts at the page control's corner: the panels begin at 1 + 10 =
    // 11, 41 + 10 = 51, and (15, 55) falls inside both.
    on0.SetBounds(10, 10, 20, 20);
    on0.Color = clRed;
    on0.BevelOuter = Bevel::None;
    on1.SetBounds(10, 10, 20, 20);
    on1.Color = clLime;
    on1.BevelOuter = Bevel::None;
    int clicks1 = 0;
    on1.OnClick = [&] { ++clicks1; };
    f.Show();
    EXPECT_EQ(App().ComposeNow().Pixel(15, 55), clRed);
    pc.ActivePageIndex = 1;
    queue->Click(15, 55);
    App().ProcessMessages();
    EXPECT_EQ(clicks1, 1);
    EXPECT_EQ(App().ComposeNow().Pixel(15, 55), clLime);
    // Pages are numbered from 0 in the order they were created on the control.
    EXPECT_EQ(p1.PageIndex(), 1);
}

TEST_F(AppTest, ScreenIsWrittenAsPng) {
    Form f;
    f.WindowState = WindowState::Maximized;
    f.Color = clTeal;
    f.Show();
    App().PresentNow();
    // Presenting hands the composed frame to the queue, the back end of these tests, which keeps
    // the last one for reading.
    EXPECT_EQ(queue->LastFrame().Pixel(500, 500), clTeal);
    std::string path = ScratchPath("screen").string() + ".png";
    SavePng(App().ComposeNow(), path);
    // The far corner of the 1024 by 768 screen; reading it proves that the file has the full size
    // as well as the right colour.
    EXPECT_EQ(LoadPng(path).Pixel(1023, 767), clTeal);
    std::filesystem::remove(path);
}

// A caption is not clipped to its label's bounds, and AutoSize replaces the given bounds with the
// measured text size.
TEST_F(AppTest, LongCaptionsShowBeyondTheLabelAndAutoSizeFitsThem) {
    Form f;
    f.SetBounds(0, 0, 400, 100);
    f.Color = clNavy;
    Label fixed(&f), fitted(&f);
    fixed.SetBounds(10, 10, 20, 20);
    fixed.Caption = "CURRENT CAMPAIGN SCORE: 12345";
    fixed.Font.Color = clYellow;
    fixed.Transparent = true;
    fitted.SetBounds(10, 50, 300, 40);
    fitted.Caption = "OK";
    fitted.AutoSize = true;
    f.Show();
    const Bitmap& s = App().ComposeNow();
    bool inkBeyond = false;
    // The label ends at x 30 and the search starts at 40, so ink found here is well past the edge.
    // Its rows end at 29, above the second label at 50.
    for (int y = 10; y < 30; ++y)
        for (int x = 40; x < 200; ++x)
            inkBeyond |= s.Pixel(x, y) != clNavy;
    EXPECT_TRUE(inkBeyond);
    EXPECT_EQ(fitted.Width, MeasureTextWidth(fitted.EffectiveFont(), "OK"));
    EXPECT_EQ(fitted.Height, MeasureTextHeight(fitted.EffectiveFont()));
}

TEST_F(AppTest, HintShowsAfterThePointerRestsOnTheControl) {
    Form f;
    f.SetBounds(0, 0, 400, 300);
    f.Color = clWhite;
    Button b(&f);
    b.SetBounds(10, 10, 100, 30);
    b.Hint = "Ends the player's turn|long help";
    b.ShowHint = true;
    f.Show();
    step = 0;
    queue->MouseMove(50, 20);
    App().ProcessMessages();
    EXPECT_EQ(TooltipPixelsBelowTheButton(), 0);
    now += 600;
    EXPECT_GT(TooltipPixelsBelowTheButton(), 50);
    queue->MouseMove(300, 200);
    App().ProcessMessages();
    EXPECT_EQ(TooltipPixelsBelowTheButton(), 0);
}

// A screen that comes up over a control takes its tooltip away, though the pointer has not moved; when it
// goes, the control underneath shows its tooltip again after the pointer rests there anew.
TEST_F(AppTest, AScreenShownOverAControlTakesItsTooltipAway) {
    Form f;
    f.SetBounds(0, 0, 400, 300);
    f.Color = clWhite;
    Button b(&f);
    b.SetBounds(10, 10, 100, 30);
    b.Hint = "HQ Window";
    b.ShowHint = true;
    f.Show();
    Form over;
    over.SetBounds(0, 0, 400, 300);
    over.Color = clNavy;
    step = 0;
    queue->MouseMove(50, 20);
    App().ProcessMessages();
    now += 600;
    ASSERT_GT(TooltipPixelsBelowTheButton(), 50);
    over.Show();
    EXPECT_EQ(TooltipPixelsBelowTheButton(), 0) << "the tooltip of the screen underneath";
    now += 600;
    EXPECT_EQ(TooltipPixelsBelowTheButton(), 0);
    over.Hide();
    EXPECT_EQ(TooltipPixelsBelowTheButton(), 0);
    now += 600;
    EXPECT_GT(TooltipPixelsBelowTheButton(), 50);
}

// At an edge or a corner of the screen the tooltip turns back inside it, whole: its frame on all four
// sides, none of it cut off.
TEST_F(AppTest, TheTooltipStaysInsideTheScreenAtItsEdges) {
    Form f;
    f.WindowState = WindowState::Maximized;
    f.Color = clWhite;
    Button b(&f);
    b.SetBounds(0, 0, 1024, 768);
    b.Hint = "Left click: choose the unit to place. Right click: return it for its points";
    b.ShowHint = true;
    f.Show();
    step = 0;
    const Point corners[] = {{1020, 764}, {1023, 300}, {500, 767}, {0, 0}, {3, 760}};
    for (const Point& p : corners) {
        queue->MouseMove(p.X, p.Y);
        App().ProcessMessages();
        now += 600;
        const Bitmap& s = App().ComposeNow();
        Rect box{Screen::Width, Screen::Height, -1, -1};
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                if (s.Pixel(x, y) == kTooltipFace)
                    box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
                           std::max(box.Bottom, y)};
        ASSERT_LE(box.Left, box.Right) << "no tooltip at " << p.X << ", " << p.Y;
        // The inside of the box and its black frame one pixel round it, all on the screen.
        EXPECT_GE(box.Left, 1) << p.X << ", " << p.Y;
        EXPECT_GE(box.Top, 1) << p.X << ", " << p.Y;
        EXPECT_LE(box.Right, Screen::Width - 2) << p.X << ", " << p.Y;
        EXPECT_LE(box.Bottom, Screen::Height - 2) << p.X << ", " << p.Y;
        EXPECT_EQ(s.Pixel(box.Right + 1, (box.Top + box.Bottom) / 2), clBlack) << p.X << ", " << p.Y;
        EXPECT_EQ(s.Pixel((box.Left + box.Right) / 2, box.Bottom + 1), clBlack) << p.X << ", " << p.Y;
        EXPECT_GT(box.Right - box.Left, 200) << "the whole text, not a cut one";
    }
}

TEST_F(AppTest, RepaintRunsThePaintEventAtOnceSoLaterDrawingStaysOnTop) {
    Form f;
    f.SetBounds(0, 0, 300, 300);
    PaintBox box(&f);
    box.SetBounds(0, 0, 100, 100);
    int paints = 0;
    box.OnPaint = [&] {
        ++paints;
        box.GetCanvas().Brush.Color = clBlue;
        box.GetCanvas().FillRect({0, 0, 100, 100});
    };
    f.Show();
    App().ComposeNow();
    // Runs the handler inside the call, so the count is already 2 before another frame is
    // composed.
    box.Repaint();
    EXPECT_EQ(paints, 2);
    box.GetCanvas().SetPixel(5, 5, clRed);  // the range circle drawn after the repaint
    EXPECT_EQ(App().ComposeNow().Pixel(5, 5), clRed);
    EXPECT_EQ(paints, 2);
    // Invalidate waits for the next frame, which then paints over.
    box.Invalidate();
    // Drawn while a paint is still pending: the next frame runs the handler first, and its blue
    // fill wipes out this pixel.
    box.GetCanvas().SetPixel(6, 6, clRed);
    EXPECT_EQ(App().ComposeNow().Pixel(6, 6), clBlue);
    // A hidden control is painted when it shows again, not now.
    f.Hide();
    box.Repaint();
    // One run for the first frame, one for Repaint and one for the frame after Invalidate; the
    // repaint of the hidden box adds none.
    EXPECT_EQ(paints, 3);
}

// The form's surface is not drawn under its opaque paint boxes, which cover it anyway: what the screen
// shows is the same, beside them, under them and where a box reaches past the form.
TEST_F(AppTest, PaintBoxesOverTheFormsSurfaceComposeAsBefore) {
    Form f;
    f.WindowState = WindowState::Maximized;
    f.Color = clTeal;
    PaintBox left(&f), right(&f), hidden(&f);
    left.SetBounds(10, 10, 100, 50);
    right.SetBounds(900, 700, 300, 300);  // past the screen's right and bottom edges
    hidden.SetBounds(200, 200, 50, 50);
    hidden.Visible = false;
    f.Show();
    // These boxes have no paint handler: what is drawn here before the first frame must still be
    // there when it is composed.
    left.GetCanvas().Brush.Color = clLime;
    left.GetCanvas().FillRect({0, 0, 100, 50});
    right.GetCanvas().Brush.Color = clYellow;
    right.GetCanvas().FillRect({0, 0, 300, 300});
    const Bitmap& s = App().ComposeNow();
    EXPECT_EQ(s.Pixel(9, 10), clTeal);
    EXPECT_EQ(s.Pixel(10, 10), clLime);
    EXPECT_EQ(s.Pixel(109, 59), clLime);
    EXPECT_EQ(s.Pixel(110, 30), clTeal);
    EXPECT_EQ(s.Pixel(30, 60), clTeal);
    // The pixels at 899 and 900 in the bottom row are the two sides of the right box's edge, so a
    // skipped area that is one column too wide would show here.
    EXPECT_EQ(s.Pixel(899, 767), clTeal);
    EXPECT_EQ(s.Pixel(900, 767), clYellow);
    EXPECT_EQ(s.Pixel(1023, 700), clYellow);
    EXPECT_EQ(s.Pixel(220, 220), clTeal);  // a hidden box covers nothing
}
