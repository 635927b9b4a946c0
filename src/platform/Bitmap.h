// A 32-bit picture in memory with its own canvas; loads and saves Windows BMP files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Types.h"

namespace platform {

class Canvas;
class JpegImage;

class Bitmap {
  public:
    Bitmap();
    Bitmap(int width, int height, Colour fill = clWhite);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap();

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    // Resizes, keeping the pixels that still fit; new pixels are white.
    void SetSize(int width, int height);

    // Loads a BMP (1, 4, 8, 24 and 32 bits, uncompressed); the path is found whatever its case.
    // On any error the bitmap stays as it was and a GraphicError names the file.
    void LoadFromFile(const std::string& path);
    // Writes a 24-bit BMP.
    void SaveToFile(const std::string& path) const;
    // Reads BMP bytes; `name` is only for the error text.
    void LoadFromMemory(const std::vector<std::uint8_t>& bytes, const std::string& name = "bitmap");
    std::vector<std::uint8_t> SaveToMemory() const;
    void Assign(const JpegImage& jpeg);

    // Transparent drawing: where on, Canvas::Draw and StretchDraw skip the key colour.
    bool Transparent = false;
    Colour TransparentColor = kMaskColour;

    Colour Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColour;
        return pixels_[std::size_t(y) * width_ + x];
    }
    void SetPixel(int x, int y, Colour c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[std::size_t(y) * width_ + x] = c & 0xFFFFFF;
        Touch();
    }
    void Fill(Colour c) {
        std::fill(pixels_.begin(), pixels_.end(), c & 0xFFFFFF);
        Touch();
    }
    // Rows of pixels, top row first, each value a Colour. Taking them for writing counts as a change
    // (the screen composes a picture again when it changed); read through a const bitmap.
    std::uint32_t* Data() {
        Touch();
        return pixels_.data();
    }
    const std::uint32_t* Data() const { return pixels_.data(); }
    std::uint32_t* ScanLine(int y) {
        Touch();
        return pixels_.data() + std::size_t(y) * width_;
    }
    const std::uint32_t* ScanLine(int y) const { return pixels_.data() + std::size_t(y) * width_; }

    Canvas& GetCanvas() { return *canvas_; }
    // Counts the changes to the pixels: the screen composes a form or a control again when the count of
    // a picture it shows has moved.
    std::uint64_t Generation() const { return generation_; }
    void Touch() {
        ++generation_;
        if (writing_ == 0) written_ = {0, 0, width_, height_};
    }
    // The part of the pixels written since the screen last composed the form or paint box that shows
    // them: a canvas operation names where it draws, any other write counts as the whole picture.
    Rect Written() const { return written_; }
    void Composed() const { written_ = {}; }
    // While one lives, writes mark no place of their own; `place` is marked written when it ends. A canvas
    // operation opens one around its drawing with the rectangle it draws in.
    class Writing {
      public:
        Writing(Bitmap& target, const Rect& place) : target_(target), place_(place) { ++target_.writing_; }
        ~Writing() {
            --target_.writing_;
            target_.Mark(place_);
        }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

      private:
        Bitmap& target_;
        Rect place_;
    };

  private:
    // Takes a decoded picture's pixels (width * height, top row first) as its own.
    void Adopt(int width, int height, std::vector<std::uint32_t>&& pixels);
    void Mark(const Rect& place) {
        const Rect r = place.Intersect({0, 0, width_, height_});
        if (r.Empty()) return;
        ++generation_;
        if (writing_ > 0) return;
        written_ = written_.Empty()
                       ? r
                       : Rect{std::min(written_.Left, r.Left), std::min(written_.Top, r.Top),
                              std::max(written_.Right, r.Right), std::max(written_.Bottom, r.Bottom)};
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<Canvas> canvas_;
    std::uint64_t generation_ = 0;
    mutable Rect written_;
    int writing_ = 0;
};

}  // namespace platform
