/*
 * Converts between Bitmap and PNG files through libpng. Saving packs the pixels into RGB bytes and
 * gives libpng a pointer to each row; loading has libpng bring the picture to four bytes a pixel
 * and then fills a Bitmap from them. The libpng calls stand apart in WriteRows and ReadImage,
 * which turn its longjmp errors into return values, while SavePng and LoadPng own the files and
 * buffers and raise the exceptions.
 */
#include "platform/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/PictureLimits.h"

namespace platform {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Needs one pointer in rows for each of the height rows, each to width * 3 bytes. With no handlers
// given, libpng prints its own error text to stderr and the caller learns only that it failed.
bool WriteRows(std::FILE* file, int width, int height, std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A null info ends the test before setjmp runs. Otherwise an error in a call below jumps back
    // here, and this block frees both structures.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// libpng's text of a fatal error, kept for the message.
struct ReadError {
    char text[200] = {};
};

// Takes the place of libpng's default warning handler, which would print to stderr.
void Quiet(png_structp, png_const_charp) {}

// libpng requires that an error handler does not return: this one keeps the text, cut to 199
// characters, and jumps to the setjmp in ReadImage.
void OnError(png_structp png, png_const_charp text) {
    auto* error = static_cast<ReadError*>(png_get_error_ptr(png));
    if (error && text) std::snprintf(error->text, sizeof error->text, "%s", text);
    png_longjmp(png, 1);
}

// The libpng calls live in a plain function with nothing to destroy between setjmp and longjmp.
Decoded ReadImage(std::FILE* file, std::vector<std::uint8_t>& rgba, png_uint_32& width, png_uint_32& height,
                  ReadError& error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnError, Quiet);
    if (!png) return Decoded::Failed;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Decoded::Failed;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    // The header alone gives the size, so a picture beyond the limits is refused before memory is
    // asked for its pixels.
    if (!PictureSizeFits(width, height)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Decoded::TooLarge;
    }
    // Together these give 8-bit RGBA: palettes and low bit depths are expanded, 16-bit samples cut
    // to 8, grey spread over three channels, and 0xFF added where there is no alpha. Each row then
    // takes width * 4 bytes, which the buffer and the row offsets below count on.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // An interlaced picture comes in seven passes over the rows; libpng puts them together when it
    // is told to and every row is read once per pass.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Caught here so that the libpng structures are freed before the caller hears of it.
    try {
        rgba.assign(std::size_t(width) * height * 4, 0);
    } catch (const std::bad_alloc&) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Decoded::NoMemory;
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, rgba.data() + std::size_t(y) * width * 4, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return Decoded::Whole;
}

}  // namespace

void SavePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.Empty()) throw GraphicError("cannot save an empty picture as " + path);
    int width = bitmap.Width(), height = bitmap.Height();
    std::vector<std::uint8_t> rgb(std::size_t(width) * height * 3);
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* src = bitmap.ScanLine(y);
        std::uint8_t* dst = rgb.data() + std::size_t(y) * width * 3;
        // rgb keeps its size from here on, so the row pointers stay valid until WriteRows has used
        // them.
        rows[y] = dst;
        for (int x = 0; x < width; ++x) {
            dst[3 * x] = RedOf(src[x]);
            dst[3 * x + 1] = GreenOf(src[x]);
            dst[3 * x + 2] = BlueOf(src[x]);
        }
    }
    std::string target = ResolvePath(path);
    FilePtr file(std::fopen(target.c_str(), "wb"));
    if (!file) throw GraphicError("cannot write picture " + target);
    // The flush brings out write errors, such as a full disk, while they can still be reported;
    // FileCloser ignores what fclose returns.
    if (!WriteRows(file.get(), width, height, rows) || std::fflush(file.get()) != 0)
        throw GraphicError("cannot write picture " + target);
}

Bitmap LoadPng(const std::string& path) {
    auto found = FindFile(path);
    if (!found) throw GraphicError("cannot open picture " + path + ": no such file");
    FilePtr file(std::fopen(found->c_str(), "rb"));
    if (!file) throw GraphicError("cannot open picture " + *found);
    std::vector<std::uint8_t> rgba;
    png_uint_32 width = 0, height = 0;
    ReadError error;
    const Decoded result = ReadImage(file.get(), rgba, width, height, error);
    RaiseUnlessWhole(result, *found, "PNG", error.text, width, height);
    Bitmap out;
    try {
        out.SetSize(int(width), int(height));
    } catch (const std::bad_alloc&) {
        throw GraphicError(*found + ": " + NoMemoryForPicture(width, height));
    }
    for (png_uint_32 y = 0; y < height; ++y) {
        std::uint32_t* row = out.ScanLine(int(y));
        const std::uint8_t* src = rgba.data() + std::size_t(y) * width * 4;
        // The fourth byte is skipped without blending, so a transparent pixel shows its stored
        // colour.
        for (png_uint_32 x = 0; x < width; ++x)
            row[x] = RGB(src[4 * x], src[4 * x + 1], src[4 * x + 2]);
    }
    return out;
}

}  // namespace platform
