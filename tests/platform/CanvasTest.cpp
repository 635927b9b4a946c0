// Canvas figures drawn pixel-exact: extents, fills, not-XOR that erases itself, clipping.
#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

using namespace platform;

namespace {

// Counts the pixels of a colour inside a rectangle.
int CountColour(const Bitmap& b, Colour c, Rect r) {
    // Right and Bottom are outside the count, as in the figures under test, so {3, 3, 5, 5} looks
    // at four pixels.
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            n += b.Pixel(x, y) == c;
    return n;
}

// The sizes are compared first because std::equal takes its length from the first bitmap alone and
// would read past the end of a smaller second one.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    return std::equal(a.Data(), a.Data() + std::size_t(a.Width()) * a.Height(), b.Data());
}

// A bitmap with a pattern, so a figure that changes or misses a pixel shows.
Bitmap Patterned(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, RGB(std::uint8_t(x * 7), std::uint8_t(y * 5), std::uint8_t(x ^ y)));
    return b;
}

}  // namespace

TEST(Canvas, RectangleOutlineCoversLeftToRightMinusOne) {
    Bitmap b(20, 20, clBlue);
    Canvas& c = b.GetCanvas();
    c.Pen.Color = clRed;
    c.Brush.Color = clYellow;
    c.Rectangle(2, 3, 10, 8);
    // Outline on columns 2 and 9, rows 3 and 7; fill in between; nothing at x = 10 or y = 8.
    EXPECT_EQ(b.Pixel(2, 3), clRed);
    EXPECT_EQ(b.Pixel(9, 7), clRed);
    EXPECT_EQ(b.Pixel(10, 7), clBlue);
    EXPECT_EQ(b.Pixel(9, 8), clBlue);
    EXPECT_EQ(b.Pixel(1, 3), clBlue);
    // The box is 8 wide and 5 high: two full rows of 8, plus two columns of the 3 rows between
    // them, make 22 red pixels. The inside is 6 by 3.
    EXPECT_EQ(CountColour(b, clRed, {0, 0, 20, 20}), 2 * 8 + 2 * 3);
    EXPECT_EQ(CountColour(b, clYellow, {0, 0, 20, 20}), 6 * 3);
}

TEST(Canvas, RectangleWithClearBrushOrClearPen) {
    Bitmap b(20, 20, clBlue);
    Canvas& c = b.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Pen.Color = clRed;
    c.Rectangle(2, 2, 6, 6);
    // The outline lies on columns and rows 2 and 5, which leaves the 2 by 2 inside untouched.
    EXPECT_EQ(CountColour(b, clBlue, {3, 3, 5, 5}), 4);
    // Without a pen the fill is one pixel short on the right and bottom.
    c.Pen.Style = PenStyle::Clear;
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clLime;
    c.Rectangle(10, 10, 14, 14);
    // The box covers 10 to 13, but the fill stops at 12 in both directions: 3 by 3 pixels.
    EXPECT_EQ(CountColour(b, clLime, {0, 0, 20, 20}), 9);
    EXPECT_EQ(b.Pixel(13, 13), clBlue);
}

TEST(Canvas, WidePenOutlineIsPenWidthThick) {
    Bitmap b(30, 30, clWhite);
    Canvas& c = b.GetCanvas();
    c.Pen.Width = 3;
    c.Pen.Color = clBlack;
    c.Brush.Style = BrushStyle::Clear;
    c.Rectangle(5, 5, 20, 20);
    // Three pixels centred on the edge at x = 5 are 4, 5 and 6. Row 12 is far from the top and
    // bottom edges, so it meets only the left side here.
    for (int x = 4; x <= 6; ++x)
        EXPECT_EQ(b.Pixel(x, 12), clBlack) << x;
    EXPECT_EQ(b.Pixel(3, 12), clWhite);
    EXPECT_EQ(b.Pixel(7, 12), clWhite);
}

TEST(Canvas, FillRectUsesBrushColourAndIsClipped) {
    Bitmap b(10, 10, clWhite);
    Canvas& c = b.GetCanvas();
    c.Brush.Color = clNavy;
    c.Brush.Style = BrushStyle::Clear;  // FillRect fills whatever the style
    c.FillRect({-5, -5, 3, 3});
    // Of the rectangle from -5 to 3 only rows and columns 0 to 2 lie on the bitmap, 3 by 3 pixels.
    EXPECT_EQ(CountColour(b, clNavy, {0, 0, 10, 10}), 9);
    c.SetClipRect({5, 5, 7, 7});
    c.FillRect({0, 0, 10, 10});
    // The clip box lets through columns and rows 5 and 6, so 4 pixels join the 9 from before.
    EXPECT_EQ(CountColour(b, clNavy, {0, 0, 10, 10}), 13);
}

TEST(Canvas, NotXorOnSeaTurnsRedPenBrightGreen) {
    Bitmap b(10, 10, clBlue);
    Canvas& c = b.GetCanvas();
    c.Pen.Mode = PenMode::NotXor;
    c.Pen.Color = clRed;
    c.Brush.Style = BrushStyle::Clear;
    c.Rectangle(1, 1, 9, 9);
    // Not-XOR writes the inverse of picture XOR pen. Colours hold blue in the high byte and red in
    // the low one: blue 0xFF0000 with red 0x0000FF gives 0xFF00FF, and its inverse is 0x00FF00.
    EXPECT_EQ(b.Pixel(1, 1), 0x00FF00u);
    EXPECT_EQ(b.Pixel(8, 8), 0x00FF00u);
    EXPECT_EQ(b.Pixel(4, 4), clBlue);
    b.Fill(clGreen);
    c.Rectangle(1, 1, 9, 9);
    // The same sum on green: 0x008000 with 0x0000FF gives 0x0080FF, whose inverse is 0xFF7F00.
    EXPECT_EQ(b.Pixel(1, 1), 0xFF7F00u);
}

// Every figure drawn twice in not-XOR leaves the picture exactly as it was.
TEST(Canvas, NotXorFiguresDrawnTwiceLeaveNoTrace) {
    // Drawing twice restores a pixel as long as both passes touch it equally often, because the
    // second not-XOR with the same pen undoes the first. The cases therefore vary what could make
    // the passes differ or cancel out: wide pens, clipping at the border, closed outlines and a
    // box one pixel wide.
    struct Case {
        const char* name;
        int penWidth;
        void (*draw)(Canvas&);
    };
    const Case cases[] = {
        {"rectangle", 1, [](Canvas& c) { c.Rectangle(3, 4, 30, 25); }},
        {"thin rectangle", 1, [](Canvas& c) { c.Rectangle(5, 5, 6, 20); }},
        {"wide rectangle", 3, [](Canvas& c) { c.Rectangle(3, 4, 30, 25); }},
        {"ellipse", 1, [](Canvas& c) { c.Ellipse(2, 2, 37, 31); }},
        {"wide ellipse", 2, [](Canvas& c) { c.Ellipse(-10, 5, 25, 45); }},
        {"line", 1,
         [](Canvas& c) {
             c.MoveTo(0, 0);
             c.LineTo(39, 17);
         }},
        {"polyline", 1,
         [](Canvas& c) {
             c.Polyline({{2, 2}, {30, 2}, {30, 30}, {2, 30}, {2, 2}});
         }},
        {"wide polyline", 3,
         [](Canvas& c) {
             c.Polyline({{5, 5}, {35, 20}, {5, 35}});
         }},
    };
    for (const Case& k : cases) {
        Bitmap b = Patterned(40, 40);
        Bitmap before = b;
        Canvas& c = b.GetCanvas();
        c.Pen.Mode = PenMode::NotXor;
        c.Pen.Color = clRed;
        c.Pen.Width = k.penWidth;
        c.Brush.Style = BrushStyle::Clear;
        k.draw(c);
        // Without this check a figure that cancels itself within one pass would go unnoticed,
        // since it also leaves the picture as it was. The thin rectangle is such a risk: its left
        // and right edges share column 5.
        EXPECT_FALSE(SamePixels(b, before)) << k.name << " drew nothing";
        k.draw(c);
        EXPECT_TRUE(SamePixels(b, before)) << k.name;
    }
}

TEST(Canvas, LineStopsBeforeItsEndAndPolylineJoinsOnce) {
    Bitmap b(10, 10, clWhite);
    Canvas& c = b.GetCanvas();
    c.MoveTo(1, 1);
    c.LineTo(6, 1);
    // Columns 1 to 5 are drawn. The end point is left out, yet the pen position moves onto it, so
    // a following line starts there without a gap or a doubled pixel.
    EXPECT_EQ(CountColour(b, clBlack, {0, 0, 10, 10}), 5);
    EXPECT_EQ(b.Pixel(6, 1), clWhite);
    EXPECT_EQ(c.PenPos(), (Point{6, 1}));
    // In not-XOR a joint drawn twice would show the background again.
    b.Fill(clBlue);
    c.Pen.Mode = PenMode::NotXor;
    c.Pen.Color = clRed;
    c.Polyline({{1, 1}, {8, 1}, {8, 8}});
    EXPECT_EQ(b.Pixel(8, 1), 0x00FF00u);
    // The end of the last segment stays undrawn, as with LineTo.
    EXPECT_EQ(b.Pixel(8, 8), clBlue);
}

TEST(Canvas, EllipseStaysInsideItsBoxAndTouchesEachSide) {
    Bitmap b(40, 40, clWhite);
    Canvas& c = b.GetCanvas();
    c.Pen.Color = clRed;
    c.Brush.Color = clYellow;
    c.Ellipse(5, 8, 25, 30);
    Rect box{5, 8, 25, 30};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (!box.Contains(x, y)) {
                ASSERT_EQ(b.Pixel(x, y), clWhite) << x << "," << y;
            }
        }
    // The box ends before column 25 and row 30, so the outermost pixels are at column 24 and row
    // 29. The points tested lie near the middle of each side, where the curve touches the box.
    EXPECT_EQ(b.Pixel(15, 8), clRed);
    EXPECT_EQ(b.Pixel(15, 29), clRed);
    EXPECT_EQ(b.Pixel(5, 19), clRed);
    EXPECT_EQ(b.Pixel(24, 19), clRed);
    EXPECT_EQ(b.Pixel(15, 19), clYellow);
    EXPECT_EQ(b.Pixel(5, 8), clWhite);
}

TEST(Canvas, DrawCopiesOrSkipsTheKeyColourAndClipsNegativeOffsets) {
    Bitmap pic(4, 4, clRed);
    pic.SetPixel(0, 0, kMaskColour);
    pic.SetPixel(3, 3, kMaskColour);
    Bitmap b(10, 10, clBlue);
    Canvas& c = b.GetCanvas();
    c.Draw(-2, -2, pic);
    // Only the lower right 2 by 2 pixels of the picture land on the bitmap. One of them is the key
    // colour at (3, 3), which is copied like any other while Transparent is off, so three are red.
    EXPECT_EQ(CountColour(b, clRed, {0, 0, 10, 10}), 3);
    EXPECT_EQ(b.Pixel(1, 1), kMaskColour);
    pic.Transparent = true;
    c.Draw(5, 5, pic);
    // The two key pixels of the picture fall on (5, 5) and (8, 8) and now let the background
    // through.
    EXPECT_EQ(b.Pixel(5, 5), clBlue);
    EXPECT_EQ(b.Pixel(8, 8), clBlue);
    EXPECT_EQ(b.Pixel(6, 5), clRed);
    // With red as the key the roles swap: the corner in the mask colour is drawn and the red
    // pixels are skipped.
    pic.TransparentColor = clRed;
    c.Draw(0, 5, pic);
    EXPECT_EQ(b.Pixel(0, 5), kMaskColour);
    EXPECT_EQ(b.Pixel(1, 5), clBlue);
}

TEST(Canvas, StretchDrawHalvesByTakingEveryOtherPixel) {
    Bitmap cell = Patterned(42, 42);
    Bitmap b(50, 50, clWhite);
    // The target is 21 pixels wide and high, half of 42, so target pixel i takes source pixel 2 *
    // i.
    b.GetCanvas().StretchDraw({10, 10, 31, 31}, cell);
    for (int j = 0; j < 21; ++j)
        for (int i = 0; i < 21; ++i)
            ASSERT_EQ(b.Pixel(10 + i, 10 + j), cell.Pixel(2 * i, 2 * j));
    EXPECT_EQ(b.Pixel(31, 31), clWhite);
    // Enlarging repeats each pixel.
    Bitmap two(2, 1);
    two.SetPixel(0, 0, clRed);
    two.SetPixel(1, 0, clNavy);
    b.GetCanvas().StretchDraw({0, 0, 4, 2}, two);
    // Each source pixel covers two columns, and the single source row fills both target rows.
    EXPECT_EQ(b.Pixel(1, 1), clRed);
    EXPECT_EQ(b.Pixel(2, 0), clNavy);
}

TEST(Canvas, CopyRectBetweenCanvasesAndWithinOne) {
    Bitmap src = Patterned(20, 20);
    Bitmap dst(20, 20, clWhite);
    // The target rectangle comes first and the source rectangle last.
    dst.GetCanvas().CopyRect({0, 0, 5, 5}, src.GetCanvas(), {10, 10, 15, 15});
    EXPECT_EQ(dst.Pixel(0, 0), src.Pixel(10, 10));
    EXPECT_EQ(dst.Pixel(4, 4), src.Pixel(14, 14));
    EXPECT_EQ(dst.Pixel(5, 5), clWhite);
    // Scrolling a picture by copying it onto itself reads the old pixels, not the new ones.
    Bitmap self = Patterned(20, 20);
    Bitmap orig = self;
    // Source and target overlap. A plain copy from left to right would overwrite column 2 before
    // reading it for column 4, and the first two columns would repeat across the picture.
    self.GetCanvas().CopyRect({2, 0, 20, 20}, self.GetCanvas(), {0, 0, 18, 20});
    for (int x = 2; x < 20; ++x)
        ASSERT_EQ(self.Pixel(x, 7), orig.Pixel(x - 2, 7));
}

TEST(Canvas, PixelsOutsideAreInvalidAndIgnored) {
    Bitmap b(3, 3, clWhite);
    // On a bitmap 3 wide, -1 and 3 are the nearest columns outside on either side.
    EXPECT_EQ(b.GetCanvas().Pixel(-1, 0), kInvalidColour);
    EXPECT_EQ(b.GetCanvas().Pixel(3, 0), kInvalidColour);
    b.GetCanvas().SetPixel(5, 5, clRed);
    b.GetCanvas().SetPixel(1, 2, clRed);
    EXPECT_EQ(b.Pixel(1, 2), clRed);
}

TEST(Canvas, SaveAndRestoreThePenBrushAndFont) {
    Bitmap b(3, 3);
    Canvas& c = b.GetCanvas();
    c.Pen.Color = clRed;
    // The saved state has to be a copy of the values: the changes that follow must not reach it,
    // or Restore would bring back the lime pen.
    auto saved = c.Save();
    c.Pen.Color = clLime;
    c.Pen.Mode = PenMode::NotXor;
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Bold = true;
    c.Restore(saved);
    EXPECT_EQ(c.Pen.Color, clRed);
    EXPECT_EQ(c.Pen.Mode, PenMode::Copy);
    EXPECT_EQ(c.Brush.Style, BrushStyle::Solid);
    EXPECT_FALSE(c.Font.Bold);
}

TEST(Canvas, CopiedBitmapDrawsOnItsOwnPixels) {
    Bitmap a(4, 4, clWhite);
    // A canvas must draw on the bitmap that holds it. If the copy's canvas still pointed at the
    // first bitmap's pixels, the fill below would turn that one red.
    Bitmap b = a;
    b.GetCanvas().Brush.Color = clRed;
    b.GetCanvas().FillRect({0, 0, 4, 4});
    EXPECT_EQ(a.Pixel(0, 0), clWhite);
    EXPECT_EQ(b.Pixel(0, 0), clRed);
    // The same holds after a move: the canvas has to follow the pixels to their new owner. The
    // emptied bitmap is not used again.
    Bitmap moved = std::move(b);
    moved.GetCanvas().SetPixel(1, 1, clBlue);
    EXPECT_EQ(moved.Pixel(1, 1), clBlue);
}
