// Drawing on a bitmap: pen, brush and font, figures, text, and copying pictures.
// Everything is clipped to the bitmap (and to ClipRect); coordinates may be negative.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Types.h"

namespace platform {

class Bitmap;
class JpegImage;

enum class PenMode { Copy, NotXor };
enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
    Colour Color = clBlack;
    int Width = 1;
    PenMode Mode = PenMode::Copy;
    PenStyle Style = PenStyle::Solid;
};

struct Brush {
    Colour Color = clWhite;
    BrushStyle Style = BrushStyle::Solid;
};

// What one TextOut drew, for the tests that judge how well a text stands out from what lies under it:
// where, in which colour, and each pixel its letters touch, with how much of it they cover (0..255)
// and the colour it had before the text was drawn.
struct TextDrawn {
    struct Letter {
        int X = 0;
        int Y = 0;
        Colour Ground = clBlack;
        std::uint8_t Coverage = 0;
    };
    const Bitmap* Target = nullptr;
    std::string Text;
    Colour Ink = clBlack;
    platform::Font Font;  // the font it was drawn in (its size and weight)
    std::vector<Letter> Letters;
};
// While a watcher is set, every text drawn is reported to it (for tests; nullptr ends the watch).
void WatchTexts(std::function<void(const TextDrawn&)> watcher);

class Canvas {
  public:
    explicit Canvas(Bitmap& target);

    platform::Pen Pen;
    platform::Brush Brush;
    platform::Font Font;

    Bitmap& Target() { return target_; }
    int Width() const;
    int Height() const;

    // Limits drawing to a rectangle of the bitmap (default: the whole bitmap).
    void SetClipRect(const Rect& r);
    void ResetClipRect();
    Rect ClipRect() const;

    // Fills with the brush colour (whatever the brush style), right and bottom exclusive.
    void FillRect(const Rect& r);
    // An outline of one brush-colour pixel round r.
    void FrameRect(const Rect& r);
    // Outline with the pen, inside filled with the brush; the outline covers x1..x2-1, y1..y2-1
    // and each of its pixels is drawn once, so a not-XOR figure drawn twice leaves no trace.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const Rect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // The ellipse inscribed in the box, outline with the pen and inside with the brush.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const Rect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // A line from the pen position up to, not including, (x, y); the pen then stands at (x, y).
    void LineTo(int x, int y);
    // Lines through the points; every pixel drawn once (the joints included).
    void Polyline(const std::vector<Point>& points);
    Point PenPos() const { return penPos_; }

    // Text in code page 1250 with its top-left corner at (x, y); a solid brush paints the
    // text's box first. The pen moves to the end of the text.
    void TextOut(int x, int y, const std::string& text);
    // Text clipped to r (its box painted with a solid brush) at (x, y).
    void TextRect(const Rect& r, int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // Copies a picture with its top-left corner at (x, y); a bitmap with Transparent set skips
    // its key colour.
    void Draw(int x, int y, const Bitmap& picture);
    void Draw(int x, int y, const JpegImage& picture);
    // Scales a picture into r (nearest pixel), transparent as Draw.
    void StretchDraw(const Rect& r, const Bitmap& picture);
    void StretchDraw(const Rect& r, const JpegImage& picture);
    // Copies the source rectangle of another canvas into dest, scaling when the sizes differ.
    void CopyRect(const Rect& dest, Canvas& source, const Rect& sourceRect);
    void CopyRect(const Rect& dest, const Bitmap& source, const Rect& sourceRect);

    Colour Pixel(int x, int y) const;
    void SetPixel(int x, int y, Colour c);

    // Pen, brush and font together, to put back after a temporary change.
    struct State {
        platform::Pen Pen;
        platform::Brush Brush;
        platform::Font Font;
    };
    State Save() const { return {Pen, Brush, Font}; }
    void Restore(const State& s) {
        Pen = s.Pen;
        Brush = s.Brush;
        Font = s.Font;
    }

  private:
    void PlotPen(int x, int y);
    void HLine(int x1, int x2, int y, Colour c, bool penMode);
    void LinePixels(Point a, Point b, std::vector<Point>& out) const;
    void StrokePoints(const std::vector<Point>& pts);

    Bitmap& target_;
    Rect clip_;
    bool clipSet_ = false;
    Point penPos_;
};

}  // namespace platform
