// Fuzzes the PNG reader: a file either loads into a picture within the size limits or raises
// GraphicError.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/PictureLimits.h"
#include "platform/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::Scratch("png_fuzz") / "fuzzed.png";
    fuzz::WriteFile(path, data, size);
    try {
        const platform::Bitmap picture = platform::LoadPng(path.string());
        if (!platform::PictureSizeFits(picture.Width(), picture.Height())) std::abort();
    } catch (const platform::GraphicError&) {
    }
    return 0;
}
