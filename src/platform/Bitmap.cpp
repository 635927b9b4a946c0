/*
 * Holds the picture's pixels as one 32-bit colour each, top row first, and converts them from and
 * to BMP bytes. Both loading methods run DecodeBmp into a separate DecodedBmp and call Adopt only
 * when it has succeeded, so a failed load throws and leaves the bitmap as it was. Saving to a file
 * goes through SaveToMemory. Code that replaces the pixels or the size of an existing bitmap sets
 * the size first, then resets the canvas's clip and calls Touch, because Touch marks the whole
 * picture by its current width and height.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>

#include "common/whole_file.h"
#include "platform/Canvas.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "platform/PictureLimits.h"

namespace platform {

// The canvas is built on this very object, so a canvas never moves from one bitmap to another:
// copies and moves build or keep their own and take over only its saved state.
Bitmap::Bitmap() : canvas_(std::make_unique<Canvas>(*this)) {}

Bitmap::Bitmap(int width, int height, Colour fill) : Bitmap() {
    // Checked before the sizes are cast to size_t, where a negative number would turn into a huge
    // one.
    if (width < 0 || height < 0) throw PlatformError("bitmap size must not be negative");
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t(width) * std::size_t(height), fill & 0xFFFFFF);
}

// The change count and the written area are not copied; a new bitmap starts with its own.
Bitmap::Bitmap(const Bitmap& other)
    : Transparent(other.Transparent),
      TransparentColor(other.TransparentColor),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      canvas_(std::make_unique<Canvas>(*this)) {
    canvas_->Restore(other.canvas_->Save());
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    Transparent = other.Transparent;
    TransparentColor = other.TransparentColor;
    // Restore comes before ResetClipRect, so a clip that came with the other canvas's state does
    // not outlast the assignment. The target's own change count goes up by one instead of taking
    // the other's, so whoever compares counts sees a change.
    canvas_->Restore(other.canvas_->Save());
    canvas_->ResetClipRect();
    Touch();
    return *this;
}

// Takes the pixel buffer but builds a new canvas, since the other one refers to the other bitmap.
// The source ends as a 0 by 0 picture that still has its canvas and can be assigned to again.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : Transparent(other.Transparent),
      TransparentColor(other.TransparentColor),
      width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      canvas_(std::make_unique<Canvas>(*this)) {
    canvas_->Restore(other.canvas_->Save());
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = std::move(other.pixels_);
    Transparent = other.Transparent;
    TransparentColor = other.TransparentColor;
    canvas_->Restore(other.canvas_->Save());
    canvas_->ResetClipRect();
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
    Touch();
    return *this;
}

Bitmap::~Bitmap() = default;

void Bitmap::SetSize(int width, int height) {
    if (width < 0 || height < 0) throw PlatformError("bitmap size must not be negative");
    // The same size is no change: the clip stays and the change count does not move.
    if (width == width_ && height == height_) return;
    std::vector<std::uint32_t> next(std::size_t(width) * std::size_t(height), clWhite);
    int w = std::min(width, width_), h = std::min(height, height_);
    // Copied row by row because the row length changes. From 4x3 to 6x2, w is 4 and h is 2: row 1
    // goes from offset 4 to offset 6, and columns 4 and 5 stay white.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels_.data() + std::size_t(y) * width_, w, next.data() + std::size_t(y) * width);
    pixels_ = std::move(next);
    width_ = width;
    height_ = height;
    canvas_->ResetClipRect();
    Touch();
}

void Bitmap::Assign(const JpegImage& jpeg) {
    *this = jpeg.GetBitmap();
}

// ---- BMP files ----

namespace {

using Bytes = std::span<const std::uint8_t>;

// Little-endian read with no bounds check; the caller must have made sure that at + 3 lies inside
// the bytes.
std::uint32_t U32(Bytes b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t U16(Bytes b, std::size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

// The position of the lowest set bit and the width of a colour mask of a BI_BITFIELDS bitmap.
void MaskShift(std::uint32_t mask, int& shift, int& bits) {
    shift = 0;
    bits = 0;
    // A zero mask must leave here, as the loop below would never find a set bit. For 0x03E0 the
    // loops give shift 5 and bits 5.
    if (!mask) return;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    while (mask & 1u) {
        mask >>= 1;
        ++bits;
    }
}
// Brings one colour channel to 8 bits. Narrow channels are scaled so that their highest value
// becomes 255: with 5 bits, 31 gives 255 and 16 gives 131. Wider ones lose their low bits: with 10
// bits, 1023 >> 2 is 255. A channel without a mask is 0.
std::uint8_t Channel(std::uint32_t value, std::uint32_t mask, int shift, int bits) {
    if (!bits) return 0;
    std::uint32_t v = (value & mask) >> shift;
    if (bits >= 8) return std::uint8_t(v >> (bits - 8));
    return std::uint8_t(v * 255 / ((1u << bits) - 1));
}

}  // namespace

namespace {

struct DecodedBmp {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Turns BMP bytes into pixels, or throws a GraphicError that starts with `name`. Each block of
// header, masks, palette and pixel data is checked against the size of the input before it is
// read, so the order of the checks matters.
DecodedBmp DecodeBmp(Bytes b, const std::string& name) {
    auto fail = [&](const std::string& what) {
        throw GraphicError(name + ": not a bitmap we read: " + what);
    };
    // 26 bytes are the 14-byte file header and the smallest, 12-byte, picture header.
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') fail("expected the BM signature and a header");
    std::uint32_t dataOffset = U32(b, 10);
    std::uint32_t headerSize = U32(b, 14);
    if (headerSize < 12 || 14 + std::size_t(headerSize) > b.size()) fail("truncated header");
    std::int64_t width, height;
    int bpp;
    std::uint32_t compression = 0, coloursUsed = 0;
    std::size_t paletteAt = 14 + headerSize;
    int paletteEntrySize = 4;
    if (headerSize == 12) {  // the old OS/2 header
        width = U16(b, 18);
        height = std::int16_t(U16(b, 20));
        bpp = U16(b, 24);
        paletteEntrySize = 3;
    } else {
        if (headerSize < 40) fail("header of " + std::to_string(headerSize) + " bytes");
        width = std::int32_t(U32(b, 18));
        height = std::int32_t(U32(b, 22));
        bpp = U16(b, 28);
        compression = U32(b, 30);
        coloursUsed = U32(b, 46);
    }
    // A negative height means that the top row comes first in the file. In 64 bits even the lowest
    // 32-bit value can be negated without overflow.
    bool topDown = height < 0;
    if (topDown) height = -height;
    if (const std::string problem = PictureSizeProblem(width, height); !problem.empty()) fail(problem);
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        fail(std::to_string(bpp) + " bits per pixel");
    // 0 is plain, 3 is plain with colour masks; the run-length forms are not read.
    if (compression != 0 && compression != 3) fail("compression " + std::to_string(compression));
    // Masks for files that bring none: 8 bits a channel, or 5 bits a channel for 16-bit pixels.
    std::uint32_t rmask = 0x00FF0000, gmask = 0x0000FF00, bmask = 0x000000FF;
    if (bpp == 16) rmask = 0x7C00, gmask = 0x03E0, bmask = 0x001F;
    if (compression == 3) {
        if (bpp != 16 && bpp != 32) fail("colour masks with " + std::to_string(bpp) + " bits");
        // Headers of 52 bytes or more hold the masks themselves, at offset 54; after a shorter one
        // they follow the header. With 40 bytes both come to 54.
        std::size_t at = headerSize >= 52 ? 54 : 14 + headerSize;
        if (at + 12 > b.size()) fail("truncated colour masks");
        rmask = U32(b, at);
        gmask = U32(b, at + 4);
        bmask = U32(b, at + 8);
        if (headerSize < 52) paletteAt = at + 12;
    }
    std::vector<Colour> palette;
    if (bpp <= 8) {
        // A count of 0 stands for the full table, such as 16 colours at 4 bits.
        std::size_t count = coloursUsed ? coloursUsed : (1u << bpp);
        if (count > 256) fail("palette of " + std::to_string(count) + " colours");
        if (paletteAt + count * paletteEntrySize > b.size()) fail("truncated palette");
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t at = paletteAt + i * paletteEntrySize;
            // Palette entries are stored blue, green, red; a fourth byte, where there is one, is
            // skipped.
            palette.push_back(RGB(b[at + 2], b[at + 1], b[at]));
        }
    }
    // Rows are padded to whole 4-byte units: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 is 3
    // units, so 12 bytes.
    std::size_t rowBytes = ((std::size_t(width) * bpp + 31) / 32) * 4;
    // The offset is compared first so that the unsigned subtraction cannot wrap round.
    if (dataOffset > b.size() || b.size() - dataOffset < rowBytes * std::size_t(height))
        fail("pixel data truncated (expected " + std::to_string(rowBytes * height) + " bytes)");
    int rs, rb, gs, gb, bs, bb;
    MaskShift(rmask, rs, rb);
    MaskShift(gmask, gs, gb);
    MaskShift(bmask, bs, bb);

    std::vector<std::uint32_t> px;
    try {
        px.resize(std::size_t(width) * std::size_t(height));
    } catch (const std::bad_alloc&) {
        throw GraphicError(name + ": " + NoMemoryForPicture(width, height));
    }
    for (std::int64_t row = 0; row < height; ++row) {
        const std::uint8_t* src = b.data() + dataOffset + rowBytes * row;
        // Without a negative height the bottom row is stored first: of 3 rows, file row 0 becomes
        // y = 2.
        std::int64_t y = topDown ? row : height - 1 - row;
        std::uint32_t* dst = px.data() + std::size_t(y) * width;
        for (std::int64_t x = 0; x < width; ++x) {
            Colour c = 0;
            switch (bpp) {
                case 1:
                case 4:
                case 8: {
                    std::size_t bit = std::size_t(x) * bpp;
                    // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 2
                    // starts at bit 8: byte 1, shifted right by 4; x = 3 takes the low half of the
                    // same byte.
                    unsigned v = (src[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                    // The file may give fewer colours than the bits can count, so each index is
                    // tested.
                    if (v >= palette.size())
                        fail("colour index " + std::to_string(v) + " beyond the palette");
                    c = palette[v];
                    break;
                }
                case 16: {
                    std::uint32_t v = src[2 * x] | src[2 * x + 1] << 8;
                    c = RGB(Channel(v, rmask, rs, rb), Channel(v, gmask, gs, gb), Channel(v, bmask, bs, bb));
                    break;
                }
                case 24:
                    c = RGB(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                    break;
                case 32: {
                    std::uint32_t v = std::uint32_t(src[4 * x]) | std::uint32_t(src[4 * x + 1]) << 8 |
                                      std::uint32_t(src[4 * x + 2]) << 16 |
                                      std::uint32_t(src[4 * x + 3]) << 24;
                    c = RGB(Channel(v, rmask, rs, rb), Channel(v, gmask, gs, gb), Channel(v, bmask, bs, bb));
                    break;
                }
            }
            dst[x] = c;
        }
    }
    return {int(width), int(height), std::move(px)};
}

}  // namespace

void Bitmap::LoadFromMemory(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    DecodedBmp d = DecodeBmp(bytes, name);
    Adopt(d.width, d.height, std::move(d.pixels));
}

void Bitmap::LoadFromFile(const std::string& path) {
    auto found = FindFile(path);
    if (!found) throw GraphicError("cannot open picture " + path + ": no such file");
    // The largest picture decoded, at 32 bits a pixel, with its headers and a full colour table.
    constexpr std::size_t kLimit = std::size_t(kMaxPicturePixels) * 4 + 4096;
    std::string bytes;
    try {
        bytes = files::ReadWholeFile(*found, kLimit);
    } catch (const files::WholeFileError& e) {
        throw GraphicError("cannot open picture " + *found + ": " + e.Problem());
    }
    // Decoded where it was read: the file's bytes are not copied again.
    DecodedBmp d = DecodeBmp({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, *found);
    Adopt(d.width, d.height, std::move(d.pixels));
}

// `pixels` must hold width * height values. Transparency settings are left alone.
void Bitmap::Adopt(int width, int height, std::vector<std::uint32_t>&& pixels) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    canvas_->ResetClipRect();
    Touch();
}

std::vector<std::uint8_t> Bitmap::SaveToMemory() const {
    if (Empty()) throw GraphicError("cannot save an empty bitmap");
    // Rounds 3 bytes a pixel up to a multiple of 4: a width of 3 gives 9, so 12.
    std::size_t rowBytes = (std::size_t(width_) * 3 + 3) / 4 * 4;
    std::size_t dataSize = rowBytes * height_;
    std::vector<std::uint8_t> b;
    b.reserve(54 + dataSize);
    b.push_back('B');
    b.push_back('M');
    Put32(b, std::uint32_t(54 + dataSize));
    Put32(b, 0);
    // Offset of the pixels: 14 bytes of file header and the 40 of the header that follows.
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, std::uint32_t(width_));
    // Written as a positive height, which means bottom row first; the loop below must run from the
    // last row up to match.
    Put32(b, std::uint32_t(height_));
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, std::uint32_t(dataSize));
    Put32(b, 3780);  // 96 pixels per inch
    Put32(b, 3780);
    Put32(b, 0);
    Put32(b, 0);
    for (int y = height_ - 1; y >= 0; --y) {
        const std::uint32_t* row = ScanLine(y);
        for (int x = 0; x < width_; ++x) {
            b.push_back(BlueOf(row[x]));
            b.push_back(GreenOf(row[x]));
            b.push_back(RedOf(row[x]));
        }
        for (std::size_t pad = std::size_t(width_) * 3; pad < rowBytes; ++pad)
            b.push_back(0);
    }
    return b;
}

void Bitmap::SaveToFile(const std::string& path) const {
    // Encoded before the file is opened, so an empty bitmap throws without truncating a file
    // already there.
    std::vector<std::uint8_t> bytes = SaveToMemory();
    std::string target = ResolvePath(path);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) throw GraphicError("cannot write picture " + target);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw GraphicError("cannot write picture " + target);
}

}  // namespace platform
