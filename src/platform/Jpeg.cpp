/*
 * Reads and writes JPEG files through libjpeg, one row at a time, converting between its
 * three-byte RGB samples and the bitmap's 32-bit pixels. The two public methods own the file, the
 * buffers and the bitmaps, and raise the exceptions; Decode and Encode make the libjpeg calls and
 * report failure by return value. That split matters because a libjpeg error leaves by longjmp,
 * which runs no destructors.
 */
#include "platform/Jpeg.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/PictureLimits.h"

namespace platform {
namespace {

// pub must stay the first member: libjpeg only knows its address, and OnError casts that back to
// the whole struct.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The text is formatted before the jump, while
// the failing call's details are still at hand.
void OnError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

void Quiet(j_common_ptr, int) {}

// libjpeg reports an error by jumping back to the setjmp of the calling routine, with the text kept here;
// warnings are dropped.
jpeg_error_mgr* UseErrorManager(ErrorManager& err) {
    // Fills in all the default handlers, so the two replacements have to come after it.
    jpeg_error_mgr* pub = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = Quiet;
    err.message[0] = 0;
    return pub;
}

// unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The libjpeg calls live in plain functions with nothing to destroy between setjmp and longjmp; a
// failure's text stays in the error manager. The picture is decoded a row at a time (into `row`)
// straight into `into`'s pixels.
Decoded Decode(std::FILE* file, Bitmap& into, std::vector<std::uint8_t>& row, int& width, int& height,
               ErrorManager& err) {
    jpeg_decompress_struct info;
    info.err = UseErrorManager(err);
    // setjmp gives 0 when first called and 1 when OnError jumps back, so this branch runs only
    // after an error and frees what libjpeg had allocated.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return Decoded::Failed;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // The header's size is checked before libjpeg allocates its buffers for the whole picture.
    width = int(info.image_width);
    height = int(info.image_height);
    // width and height are already set here, so the caller can name the size it refuses.
    if (!PictureSizeFits(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return Decoded::TooLarge;
    }
    // With RGB output a greyscale file also yields three bytes per pixel, which the row buffer and
    // the loop below count on.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = int(info.output_width);
    height = int(info.output_height);
    // Caught here because info must be destroyed before leaving; row and into belong to the
    // caller.
    try {
        row.resize(std::size_t(width) * 3);
        into.SetSize(width, height);
    } catch (const std::bad_alloc&) {
        jpeg_destroy_decompress(&info);
        return Decoded::NoMemory;
    }
    JSAMPROW samples = row.data();
    while (info.output_scanline < info.output_height) {
        // Reading a row advances output_scanline, so the row number is taken first.
        const int y = int(info.output_scanline);
        jpeg_read_scanlines(&info, &samples, 1);
        std::uint32_t* pixels = into.ScanLine(y);
        const std::uint8_t* src = row.data();
        for (int x = 0; x < width; ++x)
            pixels[x] = RGB(src[3 * x], src[3 * x + 1], src[3 * x + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Decoded::Whole;
}

bool Encode(std::FILE* file, const std::vector<std::uint8_t>& rgb, int width, int height, int quality,
            std::string& error) {
    jpeg_compress_struct info;
    ErrorManager err;
    info.err = UseErrorManager(err);
    if (setjmp(err.jump)) {
        error = err.message;
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above, and would overwrite the quality if
    // it were set earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The row's offset is in bytes: at width 100, row 2 starts at 600. The cast is there
        // because libjpeg takes non-const rows.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + std::size_t(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

void JpegImage::LoadFromFile(const std::string& path) {
    auto found = FindFile(path);
    if (!found) throw GraphicError("cannot open picture " + path + ": no such file");
    FilePtr file(std::fopen(found->c_str(), "rb"));
    if (!file) throw GraphicError("cannot open picture " + *found);
    // Decoded into a separate bitmap and moved into place last, so a failed load keeps the picture
    // held before.
    Bitmap next;
    std::vector<std::uint8_t> row;
    int width = 0, height = 0;
    ErrorManager err;
    const Decoded result = Decode(file.get(), next, row, width, height, err);
    RaiseUnlessWhole(result, *found, "JPEG", err.message, width, height);
    bitmap_ = std::move(next);
}

void JpegImage::SaveToFile(const std::string& path, int quality) const {
    // Both checks and the conversion come before fopen, since opening with "wb" empties an
    // existing file.
    if (bitmap_.Empty()) throw GraphicError("cannot save an empty picture as " + path);
    if (quality < 1 || quality > 100) throw GraphicError("JPEG quality must be 1..100");
    int width = bitmap_.Width(), height = bitmap_.Height();
    std::vector<std::uint8_t> rgb(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = bitmap_.ScanLine(y);
        std::uint8_t* dst = rgb.data() + std::size_t(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            dst[3 * x] = RedOf(row[x]);
            dst[3 * x + 1] = GreenOf(row[x]);
            dst[3 * x + 2] = BlueOf(row[x]);
        }
    }
    std::string target = ResolvePath(path);
    FilePtr file(std::fopen(target.c_str(), "wb"));
    if (!file) throw GraphicError("cannot write picture " + target);
    std::string error;
    if (!Encode(file.get(), rgb, width, height, quality, error))
        throw GraphicError("cannot write picture " + target + ": " + error);
    // Pushes out buffered data while a failure can still be raised; FileCloser ignores the result
    // of fclose.
    if (std::fflush(file.get()) != 0) throw GraphicError("cannot write picture " + target);
}

}  // namespace platform
