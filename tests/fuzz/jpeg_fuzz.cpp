// Fuzzes the JPEG reader: a file either loads into a picture within the size limits or raises
// GraphicError and leaves the picture as it was.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/Errors.h"
#include "platform/Jpeg.h"
#include "platform/PictureLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::Scratch("jpeg_fuzz") / "fuzzed.jpg";
    fuzz::WriteFile(path, data, size);
    platform::JpegImage picture;
    picture.Assign(platform::Bitmap(3, 2, platform::clRed));
    try {
        picture.LoadFromFile(path.string());
    } catch (const platform::GraphicError&) {
        if (picture.Width() != 3 || picture.GetBitmap().Pixel(2, 1) != platform::clRed) std::abort();
        return 0;
    }
    if (!platform::PictureSizeFits(picture.Width(), picture.Height())) std::abort();
    return 0;
}
