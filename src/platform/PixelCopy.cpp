/*
 * Walks rectangles and tile strips row by row, handing each row to the inline CopyPixels; the
 * pitches carry the pointers from row to row.
 */
#include "platform/PixelCopy.h"

namespace platform::detail {

PLATFORM_WIDE_MOVES void CopyPixelRect(std::uint32_t* dst, std::size_t dstPitch, const std::uint32_t* src,
                                       std::size_t srcPitch, int width, int rows) {
    for (int r = 0; r < rows; ++r, dst += dstPitch, src += srcPitch)
        CopyPixels(dst, src, width);
}

PLATFORM_WIDE_MOVES void CopyTileStrip(std::uint32_t* dst, std::size_t dstPitch,
                                       const std::uint32_t* const* tiles, int count, int size, int rows) {
    for (int r = 0; r < rows; ++r, dst += dstPitch) {
        // Row r of a tile starts r * size pixels in: row 2 of a 42-pixel tile at pixel 84.
        const std::size_t from = std::size_t(r) * std::size_t(size);
        for (int i = 0; i < count; ++i)
            if (tiles[i]) CopyPixels(dst + i * size, tiles[i] + from, size);
    }
}

}  // namespace platform::detail
