/*
 * Draws figures, text and pictures straight into the 32-bit rows of one bitmap. A figure works out
 * its area, names the clipped part of it to a Bitmap::Writing object, writes the pixels and ends
 * with Touch on the bitmap. HLine and PlotPen do the clipped writing for lines and outlines but
 * take neither of those two steps, so their callers must. ClipRect is the shared bounds check: the
 * pixel loops index rows directly and rely on it. Pen, Brush, Font, the clip and the pen position
 * carry over from one call to the next.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Bitmap.h"
#include "platform/Jpeg.h"
#include "platform/PixelCopy.h"
#include "platform/TextRender.h"

namespace platform {

namespace {

// Not-XOR undoes itself, so a second drawing erases the first: ink 0x0000FF over 0x123456 gives
// 0xEDCB56, and the same ink over that gives 0x123456 again. Both modes clear the top byte.
inline Colour Apply(Colour dest, Colour c, PenMode mode) {
    if (mode == PenMode::NotXor) return ~(c ^ dest) & 0xFFFFFF;
    return c & 0xFFFFFF;
}

// Exact at both ends as well: alpha 0 gives dest, 255 gives src, so a text row blends every pixel of its
// box in one loop without a branch, which the compiler turns into vector instructions.
inline Colour Blend(Colour dest, Colour src, std::uint32_t alpha) {
    // Each channel is (s * alpha + d * (255 - alpha) + 127) / 255, rounded to the nearest; red and blue
    // are mixed side by side in 16-bit fields (no field passes 255 * 255 + 128), green on its own, and
    // t / 255 is taken as (t + (t >> 8)) >> 8, exact over that range. Anti-aliased text blends thousands
    // of pixels a frame.
    const std::uint32_t inv = 255 - alpha;
    // The 128 added to each field does the rounding: with dest 0, src 200 and alpha 128 a channel
    // holds 25728, and (25728 + 100) >> 8 gives 100. The inner mask drops red's low bits, which
    // the shift moves into blue's field.
    const std::uint32_t rb = (dest & 0xFF00FF) * inv + (src & 0xFF00FF) * alpha + 0x800080;
    const std::uint32_t g = (dest & 0xFF00) * inv + (src & 0xFF00) * alpha + 0x8000;
    return (((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF) | (((g + ((g >> 8) & 0xFF00)) >> 8) & 0xFF00);
}

// One row of a text's coverage blended over the target in the ink colour.
PLATFORM_WIDE_MOVES void BlendRow(std::uint32_t* row, const std::uint8_t* coverage, int n, Colour ink) {
    for (int i = 0; i < n; ++i)
        row[i] = Blend(row[i], ink, coverage[i]);
}

// A set of pixels over a bounding box, so a figure touches each pixel once.
struct PixelMask {
    Rect box;
    // One byte a pixel, row after row, box.Width() bytes to a row.
    std::vector<std::uint8_t> on;
    // A box turned inside out counts as zero wide or high; a negative size cast to size_t would
    // ask for a huge vector.
    explicit PixelMask(Rect b) : box(b), on(std::size_t(std::max(0, b.Width())) * std::max(0, b.Height())) {}
    void Set(int x, int y) {
        if (box.Contains(x, y)) on[std::size_t(y - box.Top) * box.Width() + (x - box.Left)] = 1;
    }
    // Outside the box the answer is false, not an error. Ellipse depends on this when it asks for
    // the neighbours of pixels on the border of its box.
    bool Get(int x, int y) const {
        return box.Contains(x, y) && on[std::size_t(y - box.Top) * box.Width() + (x - box.Left)];
    }
};

}  // namespace

// Only a reference is kept, so the bitmap must outlive the canvas.
Canvas::Canvas(Bitmap& target) : target_(target) {}

int Canvas::Width() const {
    return target_.Width();
}
int Canvas::Height() const {
    return target_.Height();
}

// The rectangle is stored as given and cut to the bitmap only when ClipRect is asked, so it may
// reach beyond the edges.
void Canvas::SetClipRect(const Rect& r) {
    clip_ = r;
    clipSet_ = true;
}
void Canvas::ResetClipRect() {
    clipSet_ = false;
}

Rect Canvas::ClipRect() const {
    Rect all{0, 0, target_.Width(), target_.Height()};
    return clipSet_ ? all.Intersect(clip_) : all;
}

void Canvas::HLine(int x1, int x2, int y, Colour c, bool penMode) {
    Rect clip = ClipRect();
    if (y < clip.Top || y >= clip.Bottom) return;
    x1 = std::max(x1, clip.Left);
    x2 = std::min(x2, clip.Right);
    if (x1 >= x2) return;
    std::uint32_t* row = target_.ScanLine(y);
    PenMode mode = penMode ? Pen.Mode : PenMode::Copy;
    // Fills and most lines copy the colour: no pixel of the row needs reading.
    if (mode == PenMode::Copy) {
        std::fill(row + x1, row + x2, c & 0xFFFFFF);
        return;
    }
    for (int x = x1; x < x2; ++x)
        row[x] = Apply(row[x], c, mode);
}

// Clips each pixel on its own, so callers may pass points that lie outside the bitmap.
void Canvas::PlotPen(int x, int y) {
    Rect clip = ClipRect();
    if (!clip.Contains(x, y)) return;
    std::uint32_t& p = target_.ScanLine(y)[x];
    p = Apply(p, Pen.Color, Pen.Mode);
}

void Canvas::FillRect(const Rect& r0) {
    // Corners may come in either order: {10, 10, 4, 4} fills the same pixels as {4, 4, 10, 10}.
    Rect r{std::min(r0.Left, r0.Right), std::min(r0.Top, r0.Bottom), std::max(r0.Left, r0.Right),
           std::max(r0.Top, r0.Bottom)};
    // Only the rows inside the clip: a panel composed again under one of its labels fills a few rows.
    const Rect clip = ClipRect();
    const Bitmap::Writing writing(target_, r.Intersect(clip));
    for (int y = std::max(r.Top, clip.Top); y < std::min(r.Bottom, clip.Bottom); ++y)
        HLine(r.Left, r.Right, y, Brush.Color, false);
    target_.Touch();
}

void Canvas::FrameRect(const Rect& r) {
    if (r.Empty()) return;
    const Bitmap::Writing writing(target_, r.Intersect(ClipRect()));
    HLine(r.Left, r.Right, r.Top, Brush.Color, false);
    if (r.Height() > 1) HLine(r.Left, r.Right, r.Bottom - 1, Brush.Color, false);
    // The top and bottom rows already hold the corners, so the sides run between them. The height
    // and width tests keep a frame one pixel thick from being painted twice.
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        HLine(r.Left, r.Left + 1, y, Brush.Color, false);
        if (r.Width() > 1) HLine(r.Right - 1, r.Right, y, Brush.Color, false);
    }
    target_.Touch();
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    bool outline = Pen.Style != PenStyle::Clear;
    bool fill = Brush.Style == BrushStyle::Solid;
    // Whatever the pen's width, the figure lies inside its rectangle grown by that width.
    const int grow = std::max(1, Pen.Width);
    const Bitmap::Writing writing(target_,
                                  Rect{x1 - grow, y1 - grow, x2 + grow, y2 + grow}.Intersect(ClipRect()));
    if (!outline) {
        // Without a pen the figure is one pixel smaller on the right and bottom.
        if (fill)
            for (int y = y1; y < y2 - 1; ++y)
                HLine(x1, x2 - 1, y, Brush.Color, false);
        target_.Touch();
        return;
    }
    int w = std::max(1, Pen.Width);
    // The pen straddles the edge, with the odd pixel of an even width on the right and bottom. For
    // x1 = 10, x2 = 20 and width 3 the outer columns are 9..20 and the inner ones 12..17; with
    // width 2 they are 10..20 and 12..18.
    Rect outer{x1 - (w - 1) / 2, y1 - (w - 1) / 2, x2 + w / 2, y2 + w / 2};
    if (w == 1) outer = {x1, y1, x2, y2};
    Rect inner{outer.Left + w, outer.Top + w, outer.Right - w, outer.Bottom - w};
    for (int y = outer.Top; y < outer.Bottom; ++y) {
        // When the pen is so thick that no inside remains, the whole row is one pen line. Drawing
        // the left and right parts separately would overlap there, and not-XOR would cancel the
        // overlap.
        if (inner.Empty() || y < inner.Top || y >= inner.Bottom) {
            HLine(outer.Left, outer.Right, y, Pen.Color, true);
        } else {
            HLine(outer.Left, inner.Left, y, Pen.Color, true);
            if (fill) HLine(inner.Left, inner.Right, y, Brush.Color, false);
            HLine(inner.Right, outer.Right, y, Pen.Color, true);
        }
    }
    target_.Touch();
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    bool outline = Pen.Style != PenStyle::Clear;
    bool fill = Brush.Style == BrushStyle::Solid;
    int w = outline ? std::max(1, Pen.Width) : 0;
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
    // A pixel belongs to the ellipse when its centre does. The radius test covers a pen thicker
    // than the ellipse: no pixel is then inside the inner ellipse, so all of it becomes outline.
    auto inside = [](double px, double py, double ecx, double ecy, double erx, double ery) {
        if (erx <= 0 || ery <= 0) return false;
        double dx = (px - ecx) / erx, dy = (py - ecy) / ery;
        return dx * dx + dy * dy <= 1.0;
    };
    Rect box{x1, y1, x2, y2};
    // The mask is filled for the whole box, not just the clip. Otherwise pixels at the clip's
    // border would seem to lack neighbours and be drawn as outline.
    PixelMask area(box);
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (inside(x + 0.5, y + 0.5, cx, cy, rx, ry)) area.Set(x, y);
    Rect clip = ClipRect();
    const Bitmap::Writing writing(target_, box.Intersect(clip));
    for (int y = y1; y < y2; ++y) {
        if (y < clip.Top || y >= clip.Bottom) continue;
        std::uint32_t* row = target_.ScanLine(y);
        for (int x = std::max(x1, clip.Left); x < std::min(x2, clip.Right); ++x) {
            if (!area.Get(x, y)) continue;
            bool edge = false;
            if (w > 0) {
                if (w == 1) {
                    edge = !area.Get(x - 1, y) || !area.Get(x + 1, y) || !area.Get(x, y - 1) ||
                           !area.Get(x, y + 1);
                } else {
                    // A thick outline grows inwards, so the box still bounds the figure: radius 10
                    // with width 3 leaves an inner ellipse of radius 8. The neighbour tests add
                    // the contour pixels that this comparison alone might leave out.
                    edge = !inside(x + 0.5, y + 0.5, cx, cy, rx - w + 1, ry - w + 1) || !area.Get(x - 1, y) ||
                           !area.Get(x + 1, y) || !area.Get(x, y - 1) || !area.Get(x, y + 1);
                }
            }
            if (edge)
                row[x] = Apply(row[x], Pen.Color, Pen.Mode);
            else if (fill)
                row[x] = Brush.Color & 0xFFFFFF;
        }
    }
    target_.Touch();
}

// Bresenham's line in whole numbers, with the end point left out: (0, 0) to (3, 1) gives (0, 0),
// (1, 0), (2, 1). Successive segments thus list their joint once, and a segment of no length lists
// nothing.
void Canvas::LinePixels(Point a, Point b, std::vector<Point>& out) const {
    int dx = std::abs(b.X - a.X), dy = -std::abs(b.Y - a.Y);
    int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
    int err = dx + dy;
    int x = a.X, y = a.Y;
    while (!(x == b.X && y == b.Y)) {
        out.push_back({x, y});
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Canvas::StrokePoints(const std::vector<Point>& pts) {
    if (Pen.Style == PenStyle::Clear || pts.empty()) return;
    int w = std::max(1, Pen.Width);
    int minX = pts[0].X, maxX = pts[0].X, minY = pts[0].Y, maxY = pts[0].Y;
    for (const Point& p : pts) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    // The pen is a square of w by w pixels round each point; width 4 reaches one pixel left and up
    // and two right and down.
    int lo = (w - 1) / 2, hi = w / 2;
    const Bitmap::Writing writing(
        target_, Rect{minX - lo, minY - lo, maxX + hi + 1, maxY + hi + 1}.Intersect(ClipRect()));
    if (w == 1) {
        for (const Point& p : pts)
            PlotPen(p.X, p.Y);
        target_.Touch();
        return;
    }
    // The squares of neighbouring points overlap. Collecting them in a mask first lets PlotPen run
    // once a pixel; in not-XOR mode a second pass would wipe out the first.
    PixelMask mask({minX - lo, minY - lo, maxX + hi + 1, maxY + hi + 1});
    for (const Point& p : pts)
        for (int y = p.Y - lo; y <= p.Y + hi; ++y)
            for (int x = p.X - lo; x <= p.X + hi; ++x)
                mask.Set(x, y);
    for (int y = mask.box.Top; y < mask.box.Bottom; ++y)
        for (int x = mask.box.Left; x < mask.box.Right; ++x)
            if (mask.Get(x, y)) PlotPen(x, y);
    target_.Touch();
}

void Canvas::LineTo(int x, int y) {
    std::vector<Point> pts;
    LinePixels(penPos_, {x, y}, pts);
    StrokePoints(pts);
    // The position moves even when a clear pen has drawn nothing.
    penPos_ = {x, y};
}

void Canvas::Polyline(const std::vector<Point>& points) {
    if (points.empty()) return;
    std::vector<Point> pts;
    for (std::size_t i = 1; i < points.size(); ++i)
        LinePixels(points[i - 1], points[i], pts);
    StrokePoints(pts);
}

namespace {
// One watcher serves all canvases. As a static inside the function it is constructed on first use,
// whatever the order in which other statics start up.
std::function<void(const TextDrawn&)>& TextWatcher() {
    static std::function<void(const TextDrawn&)> watcher;
    return watcher;
}
}  // namespace

void WatchTexts(std::function<void(const TextDrawn&)> watcher) {
    TextWatcher() = std::move(watcher);
}

void Canvas::TextOut(int x, int y, const std::string& text) {
    const detail::TextMask& mask = detail::RenderText(Font, text);
    const Bitmap::Writing writing(target_, Bounds(x, y, mask.Width, mask.Height).Intersect(ClipRect()));
    if (Brush.Style == BrushStyle::Solid) {
        for (int yy = y; yy < y + mask.Height; ++yy)
            HLine(x, x + mask.Width, yy, Brush.Color, false);
    }
    // The rows and columns inside the clip are found once; within them only covered pixels are blended.
    const Rect clip = ClipRect();
    // Rows and columns of the mask, not of the bitmap: with y = -3 and the clip starting at 0, the
    // first row blended is 3.
    const int firstRow = std::max(0, clip.Top - y), lastRow = std::min(mask.Height, clip.Bottom - y);
    const int firstCol = std::max(0, clip.Left - x), lastCol = std::min(mask.Width, clip.Right - x);
    const Colour ink = Font.Color & 0xFFFFFF;
    TextDrawn drawn;
    // This must run after the box is painted and before the blending, since Ground is the colour
    // the letters are laid on. A text wholly outside the clip is still reported, with no letters.
    if (TextWatcher()) {
        drawn.Target = &target_;
        drawn.Text = text;
        drawn.Ink = ink;
        drawn.Font = Font;
        for (int my = firstRow; my < lastRow; ++my)
            for (int mx = firstCol; mx < lastCol; ++mx)
                if (const std::uint8_t cover =
                        mask.Coverage[std::size_t(my) * std::size_t(mask.Width) + std::size_t(mx)])
                    drawn.Letters.push_back({x + mx, y + my, target_.Pixel(x + mx, y + my), cover});
    }
    for (int my = firstRow; my < lastRow && firstCol < lastCol; ++my)
        BlendRow(target_.ScanLine(y + my) + (x + firstCol),
                 mask.Coverage.data() + std::size_t(my) * mask.Width + firstCol, lastCol - firstCol, ink);
    // The pen advances by the full width of the text, even where the clip cut it off.
    penPos_ = {x + mask.Width, y};
    target_.Touch();
    if (TextWatcher()) TextWatcher()(drawn);
}

void Canvas::TextRect(const Rect& r, int x, int y, const std::string& text) {
    // The raw clip and its flag are saved, not the result of ClipRect: putting that back through
    // SetClipRect would leave a canvas without a clip with one set.
    bool hadClip = clipSet_;
    Rect oldClip = clip_;
    SetClipRect(ClipRect().Intersect(r));
    if (Brush.Style == BrushStyle::Solid) FillRect(r);
    platform::Brush saved = Brush;
    // The box is already filled, so TextOut must not paint its own smaller one.
    Brush.Style = BrushStyle::Clear;
    TextOut(x, y, text);
    Brush = saved;
    clip_ = oldClip;
    clipSet_ = hadClip;
}

int Canvas::TextWidth(const std::string& text) const {
    return MeasureTextWidth(Font, text);
}
int Canvas::TextHeight(const std::string&) const {
    return MeasureTextHeight(Font);
}

void Canvas::Draw(int x, int y, const Bitmap& picture) {
    Rect clip = ClipRect();
    // What remains after clipping also sets the offset into the picture: at x = -5 drawing starts
    // at target column 0 and picture column 5.
    Rect dst = Bounds(x, y, picture.Width(), picture.Height()).Intersect(clip);
    if (dst.Empty()) return;
    const Bitmap::Writing writing(target_, dst);
    bool keyed = picture.Transparent;
    Colour key = picture.TransparentColor & 0xFFFFFF;
    if (!keyed) {
        detail::CopyPixelRect(target_.ScanLine(dst.Top) + dst.Left, std::size_t(target_.Width()),
                              picture.ScanLine(dst.Top - y) + (dst.Left - x), std::size_t(picture.Width()),
                              dst.Width(), dst.Height());
        target_.Touch();
        return;
    }
    for (int ty = dst.Top; ty < dst.Bottom; ++ty) {
        const std::uint32_t* src = picture.ScanLine(ty - y) + (dst.Left - x);
        std::uint32_t* row = target_.ScanLine(ty) + dst.Left;
        int n = dst.Width();
        {
            // All 32 bits are compared while the key has its top byte cleared, so a pixel is
            // skipped only if its own top byte is zero.
            for (int i = 0; i < n; ++i)
                if (src[i] != key) row[i] = src[i];
        }
    }
    target_.Touch();
}

void Canvas::Draw(int x, int y, const JpegImage& picture) {
    Draw(x, y, picture.GetBitmap());
}

namespace {

void StretchCopy(Bitmap& target, const Rect& clip, const Rect& dest, const Bitmap& src, const Rect& srcRect,
                 bool keyed, Colour key) {
    if (dest.Empty() || srcRect.Empty()) return;
    Rect dst = dest.Intersect(clip);
    if (dst.Empty()) return;
    int dw = dest.Width(), dh = dest.Height(), sw = srcRect.Width(), sh = srcRect.Height();
    std::vector<int> xs(dst.Width());
    // Source columns are worked out once for all rows. They are counted from the unclipped dest,
    // so clipping does not shift the scaling: 4 columns spread over 8 put offset 5 at column 2.
    // The 64-bit product keeps large sizes from overflowing.
    for (int tx = dst.Left; tx < dst.Right; ++tx)
        xs[tx - dst.Left] = srcRect.Left + int((std::int64_t(tx - dest.Left) * sw) / dw);
    for (int ty = dst.Top; ty < dst.Bottom; ++ty) {
        int sy = srcRect.Top + int((std::int64_t(ty - dest.Top) * sh) / dh);
        std::uint32_t* row = target.ScanLine(ty);
        bool rowInside = sy >= 0 && sy < src.Height();
        const std::uint32_t* srow = rowInside ? src.ScanLine(sy) : nullptr;
        for (int tx = dst.Left; tx < dst.Right; ++tx) {
            int sx = xs[tx - dst.Left];
            // Parts of the source rectangle outside the picture leave the target as it was.
            if (!srow || sx < 0 || sx >= src.Width()) continue;
            Colour c = srow[sx];
            if (keyed && c == key) continue;
            row[tx] = c;
        }
    }
}

}  // namespace

void Canvas::StretchDraw(const Rect& r, const Bitmap& picture) {
    const Bitmap::Writing writing(target_, r.Intersect(ClipRect()));
    StretchCopy(target_, ClipRect(), r, picture, {0, 0, picture.Width(), picture.Height()},
                picture.Transparent, picture.TransparentColor & 0xFFFFFF);
    target_.Touch();
}

void Canvas::StretchDraw(const Rect& r, const JpegImage& picture) {
    StretchDraw(r, picture.GetBitmap());
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& source, const Rect& sourceRect) {
    const Bitmap::Writing writing(target_, dest.Intersect(ClipRect()));
    if (&source == &target_) {
        // The source is the target itself: draw from a snapshot, not from pixels being overwritten.
        Bitmap copy(source);  // NOLINT(performance-unnecessary-copy-initialization)
        StretchCopy(target_, ClipRect(), dest, copy, sourceRect, false, 0);
    } else {
        StretchCopy(target_, ClipRect(), dest, source, sourceRect, false, 0);
    }
    target_.Touch();
}

// The overload called here compares bitmaps, so two canvases on one bitmap also copy through the
// snapshot.
void Canvas::CopyRect(const Rect& dest, Canvas& source, const Rect& sourceRect) {
    CopyRect(dest, source.target_, sourceRect);
}

// Reading ignores the clip, unlike SetPixel, which does nothing outside it.
Colour Canvas::Pixel(int x, int y) const {
    return target_.Pixel(x, y);
}

void Canvas::SetPixel(int x, int y, Colour c) {
    if (!ClipRect().Contains(x, y)) return;
    const Bitmap::Writing writing(target_, {x, y, x + 1, y + 1});
    target_.SetPixel(x, y, c);
    target_.Touch();
}

}  // namespace platform
