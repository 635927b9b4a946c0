// Fuzzes the BMP reader: a file either loads into a picture within the size limits or raises
// GraphicError and leaves the picture as it was.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/PictureLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    platform::Bitmap picture(3, 2, platform::clRed);
    try {
        picture.LoadFromMemory(bytes, "fuzzed.bmp");
    } catch (const platform::GraphicError&) {
        if (picture.Width() != 3 || picture.Height() != 2 || picture.Pixel(2, 1) != platform::clRed)
            std::abort();
        return 0;
    }
    if (!platform::PictureSizeFits(picture.Width(), picture.Height())) std::abort();
    return 0;
}
