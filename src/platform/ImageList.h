// A list of equal-sized pictures cut from a sheet, drawn by index, opaque or through a mask.
#pragma once

#include <vector>

#include "platform/Bitmap.h"

namespace platform {

class Canvas;

class ImageList {
  public:
    ImageList() = default;
    ImageList(int width, int height, bool masked = true) : Masked(masked), width_(width), height_(height) {}
    // A copy shows the same pictures and keeps their stamp; a list moved from is empty and gets a new one.
    ImageList(const ImageList&) = default;
    ImageList& operator=(const ImageList&) = default;
    ImageList(ImageList&& other) noexcept;
    ImageList& operator=(ImageList&& other) noexcept;
    ~ImageList() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Changing the tile size empties the list.
    void SetSize(int width, int height);

    // Adds a picture (its top-left tile-sized part; a smaller one is padded with the key colour)
    // and returns its index. Where the mask's pixel is the key colour the picture is transparent;
    // a picture given as its own mask is transparent wherever it shows the key colour.
    int Add(const Bitmap& image, const Bitmap* mask = nullptr);
    // Adds a picture transparent wherever it shows `key`.
    int AddMasked(const Bitmap& image, Colour key);
    int Count() const { return int(images_.size()); }
    void Clear() {
        images_.clear();
        stamp_ = NewStamp();
    }
    // Changes whenever the pictures do (a picture added, the list cleared, resized or replaced), and no
    // two lists with different pictures share one: what was drawn from a list at one stamp is what it
    // draws while the stamp stays. Masked and MaskKey are not part of it.
    std::uint64_t Stamp() const { return stamp_; }

    // Draws picture `index`; a masked list draws it transparently. An index outside the list
    // raises a PlatformError (a range error that ends the handler, as the game expects).
    void Draw(Canvas& canvas, int x, int y, int index) const;
    // The picture with its transparent pixels in the key colour.
    void GetBitmap(int index, Bitmap& out) const;

    // When on, Draw skips the masked-out pixels; when off, it draws the whole tile.
    bool Masked = true;
    // The colour that stands for a transparent pixel in masks and in GetBitmap.
    Colour MaskKey = kMaskColour;

  private:
    // The opaque pixels of a row as runs, so a masked picture is drawn by copying whole runs.
    struct Run {
        std::uint16_t Start;
        std::uint16_t Length;
    };
    struct Entry {
        Bitmap picture;
        std::vector<std::uint8_t> opaque;    // 1 where the picture shows
        std::vector<Run> runs;               // every row's runs, top row first
        std::vector<std::uint32_t> rowRuns;  // row y's runs are runs[rowRuns[y]] .. runs[rowRuns[y + 1] - 1]
    };
    static void BuildRuns(Entry& e, int width, int height);
    // Rows firstRow.. of a masked picture's runs within columns left..right-1, to dst (column `left`).
    static void CopyRuns(const Entry& e, std::uint32_t* dst, std::size_t pitch, int firstRow, int rows,
                         int left, int right);
    const Entry& At(int index) const;
    static std::uint64_t NewStamp();

    int width_ = 16;
    int height_ = 16;
    std::vector<Entry> images_;
    std::uint64_t stamp_ = NewStamp();
};

}  // namespace platform
