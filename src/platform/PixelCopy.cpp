#include "platform/PixelCopy.h"

namespace platform::detail {

PLATFORM_WIDE_MOVES void CopyPixelRect(std::uint32_t* dst, std::size_t dstPitch, const std::uint32_t* src,
                                       std::size_t srcPitch, int width, int rows) {
    for (int r = 0; r < rows; ++r, dst += dstPitch, src += srcPitch)
        CopyPixels(dst, src, width);
}

}  // namespace platform::detail
