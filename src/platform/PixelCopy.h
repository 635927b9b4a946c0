// Copying a row of pixels. Tiles are short rows (42 pixels): copied inline in blocks of eight rather
// than through a library call per row, which costs more than the copy itself at that length.
#pragma once

#include <cstdint>
#include <cstring>

namespace platform::detail {

inline void CopyPixels(std::uint32_t* dst, const std::uint32_t* src, int n) {
    if (n >= 256) {
        std::memcpy(dst, src, std::size_t(n) * sizeof(std::uint32_t));
        return;
    }
    for (; n >= 8; n -= 8, dst += 8, src += 8)
        std::memcpy(dst, src, 8 * sizeof(std::uint32_t));
    if (n >= 4) {
        std::memcpy(dst, src, 4 * sizeof(std::uint32_t));
        n -= 4, dst += 4, src += 4;
    }
    for (; n > 0; --n)
        std::memcpy(dst++, src++, sizeof(std::uint32_t));
}

}  // namespace platform::detail
