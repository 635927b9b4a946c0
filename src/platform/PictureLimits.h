// The largest picture the loaders decode. A picture file's header states its size before any pixel
// follows, so a small damaged file can claim gigabytes; the loaders check the claim against these
// limits before they allocate anything for the pixels. The game's largest pictures are the
// 1024 x 768 screens and sheets of about 1500 x 1500.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Errors.h"

namespace platform {

inline constexpr std::int64_t kMaxPictureSide = 32768;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 24;  // 4096 x 4096

// True when a picture of this size may be decoded. Without strings, for the decoders' code between
// setjmp and longjmp.
inline bool PictureSizeFits(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

// Empty when a picture of this size may be decoded, else what is wrong with the size.
inline std::string PictureSizeProblem(std::int64_t width, std::int64_t height) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width <= 0 || height <= 0) return "size " + size;
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return "size " + size + ", more than " + std::to_string(kMaxPictureSide) + " pixels a side";
    if (width * height > kMaxPicturePixels)
        return "size " + size + ", more than " + std::to_string(kMaxPicturePixels) + " pixels";
    return {};
}

// The message of a picture whose pixels could not be allocated.
inline std::string NoMemoryForPicture(std::int64_t width, std::int64_t height) {
    return "not enough memory for a picture of " + std::to_string(width) + " x " + std::to_string(height);
}

// How a decoder's run ended.
enum class Decoded { Whole, Failed, TooLarge, NoMemory };

// Raises the GraphicError of a decoder's run that did not end whole: `format` names the kind of
// picture, `detail` the library's own text of a failure.
inline void RaiseUnlessWhole(Decoded result, const std::string& file, const char* format,
                             const std::string& detail, std::int64_t width, std::int64_t height) {
    const std::string head = file + ": not a " + format + " picture we read";
    switch (result) {
        case Decoded::Whole:
            return;
        case Decoded::Failed:
            throw GraphicError(detail.empty() ? head : head + ": " + detail);
        case Decoded::TooLarge:
            throw GraphicError(head + ": " + PictureSizeProblem(width, height));
        case Decoded::NoMemory:
            throw GraphicError(file + ": " + NoMemoryForPicture(width, height));
    }
}

}  // namespace platform
