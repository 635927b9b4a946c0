/*
 * Stores each tile as its pixels, a flag per pixel for whether it shows, and the runs of showing
 * pixels worked out from those flags. Add builds all three once, so Draw only clips and copies.
 * Every entry has the list's current tile size, because SetSize empties the list. Each change to
 * the pictures must also renew the stamp.
 */
#include "platform/ImageList.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>

#include "platform/Canvas.h"
#include "platform/Errors.h"
#include "platform/PixelCopy.h"

namespace platform {

// One counter serves all lists, and being atomic it gives no value twice even across threads. The
// first stamp is 1.
std::uint64_t ImageList::NewStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

ImageList::ImageList(ImageList&& other) noexcept
    : Masked(other.Masked),
      MaskKey(other.MaskKey),
      width_(other.width_),
      height_(other.height_),
      images_(std::move(other.images_)),
      stamp_(other.stamp_) {
    // The pictures leave with their stamp, so the emptied source needs another; otherwise two
    // lists with different contents would share one.
    other.images_.clear();
    other.stamp_ = NewStamp();
}

ImageList& ImageList::operator=(ImageList&& other) noexcept {
    // Without this check, assigning a list to itself would reach the clear below and lose its
    // pictures.
    if (this == &other) return *this;
    Masked = other.Masked;
    MaskKey = other.MaskKey;
    width_ = other.width_;
    height_ = other.height_;
    images_ = std::move(other.images_);
    stamp_ = other.stamp_;
    other.images_.clear();
    other.stamp_ = NewStamp();
    return *this;
}

void ImageList::SetSize(int width, int height) {
    // Checked before anything changes, so a refused size leaves the list as it was.
    if (width <= 0 || height <= 0) throw PlatformError("image list tiles must have a size");
    width_ = width;
    height_ = height;
    images_.clear();
    stamp_ = NewStamp();
}

int ImageList::Add(const Bitmap& image, const Bitmap* mask) {
    const Bitmap& m = mask ? *mask : image;
    Entry e{Bitmap(width_, height_, MaskKey & 0xFFFFFF),
            std::vector<std::uint8_t>(std::size_t(width_) * height_),
            {},
            {}};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Colour c = image.Pixel(x, y);
            Colour mk = m.Pixel(x, y);
            // Three things hide a pixel: no image pixel there, no mask pixel there, or the key
            // colour in the mask. A 10-pixel-wide image in a 16-pixel tile leaves columns 10 to 15
            // hidden and in the key colour.
            bool shows = c != kInvalidColour && mk != kInvalidColour && mk != (MaskKey & 0xFFFFFF);
            if (c != kInvalidColour) e.picture.SetPixel(x, y, c);
            e.opaque[std::size_t(y) * width_ + x] = shows ? 1 : 0;
        }
    }
    BuildRuns(e, width_, height_);
    images_.push_back(std::move(e));
    stamp_ = NewStamp();
    return Count() - 1;
}

// Scans each row for stretches of set flags: 0 1 1 0 0 1 1 1 gives the runs {1, 2} and {5, 3}. A
// row with nothing to show adds no run, so its rowRuns entry equals the next one.
void ImageList::BuildRuns(Entry& e, int width, int height) {
    e.runs.clear();
    e.rowRuns.assign(std::size_t(height) + 1, 0);
    for (int y = 0; y < height; ++y) {
        e.rowRuns[std::size_t(y)] = std::uint32_t(e.runs.size());
        const std::uint8_t* op = e.opaque.data() + std::size_t(y) * width;
        for (int x = 0; x < width;) {
            if (!op[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < width && op[end])
                ++end;
            e.runs.push_back({std::uint16_t(x), std::uint16_t(end - x)});
            x = end;
        }
    }
    // The extra entry closes the last row, so that CopyRuns can read sy + 1 for any row.
    e.rowRuns[std::size_t(height)] = std::uint32_t(e.runs.size());
}

int ImageList::AddMasked(const Bitmap& image, Colour key) {
    Colour saved = MaskKey;
    // Add reads MaskKey both for the padding and for the transparency test, so the key is swapped
    // in for the call and the list's own put back.
    MaskKey = key;
    int index = Add(image, nullptr);
    MaskKey = saved;
    return index;
}

const ImageList::Entry& ImageList::At(int index) const {
    if (index < 0 || index >= Count())
        throw PlatformError("image index " + std::to_string(index) + " out of range 0.." +
                            std::to_string(Count() - 1));
    return images_[std::size_t(index)];
}

PLATFORM_WIDE_MOVES void ImageList::CopyRuns(const Entry& e, std::uint32_t* dst, std::size_t pitch,
                                             int firstRow, int rows, int left, int right) {
    for (int r = 0; r < rows; ++r, dst += pitch) {
        const int sy = firstRow + r;
        const std::uint32_t* src = e.picture.ScanLine(sy);
        const Run* run = e.runs.data() + e.rowRuns[std::size_t(sy)];
        const Run* last = e.runs.data() + e.rowRuns[std::size_t(sy) + 1];
        for (; run != last; ++run) {
            // Cuts the run to the visible columns: run {5, 3} with left 6 and right 10 gives a = 6
            // and b = 8, two pixels written from dst on. A run wholly outside gives a >= b and is
            // skipped.
            const int a = std::max<int>(run->Start, left);
            const int b = std::min<int>(run->Start + run->Length, right);
            if (a < b) detail::CopyPixels(dst + (a - left), src + a, b - a);
        }
    }
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index) const {
    // Looked up before clipping, so a bad index raises even when the tile would be out of sight.
    const Entry& e = At(index);
    Bitmap& target = canvas.Target();
    Rect dst = Bounds(x, y, width_, height_).Intersect(canvas.ClipRect());
    if (dst.Empty()) return;
    const Bitmap::Writing writing(target, dst);
    // Opaque pictures as one rectangle; masked ones run by run, each run cut to the clipped columns.
    const int left = dst.Left - x, right = dst.Right - x;
    if (!Masked) {
        detail::CopyPixelRect(target.ScanLine(dst.Top) + dst.Left, std::size_t(target.Width()),
                              e.picture.ScanLine(dst.Top - y) + left, std::size_t(width_), dst.Width(),
                              dst.Height());
    } else {
        CopyRuns(e, target.ScanLine(dst.Top) + dst.Left, std::size_t(target.Width()), dst.Top - y,
                 dst.Height(), left, right);
    }
    target.Touch();
}

void ImageList::GetBitmap(int index, Bitmap& out) const {
    const Entry& e = At(index);
    out = e.picture;
    // Hidden pixels get the list's present MaskKey, even if the picture was added with another
    // key.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (!e.opaque[std::size_t(y) * width_ + x]) out.SetPixel(x, y, MaskKey);
}

}  // namespace platform
