// Copying rows of pixels. Tiles are short rows (42 pixels): they are copied inline in blocks rather
// than through a library call per row, which costs more than the copy itself at that length; whole
// rectangles go through one call that uses the widest moves the processor has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// On a function that copies or blends many rows: a second version of it for processors with 256-bit
// moves, chosen when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PLATFORM_WIDE_MOVES __attribute__((target_clones("avx2", "default")))
#else
#define PLATFORM_WIDE_MOVES
#endif

namespace platform::detail {

// Eight pixels moved as one value: one 256-bit move where the processor has them, two 128-bit otherwise.
using EightPixels = std::uint32_t __attribute__((vector_size(32)));

inline void CopyPixels(std::uint32_t* dst, const std::uint32_t* src, int n) {
    if (n >= 256) {
        std::memcpy(dst, src, std::size_t(n) * sizeof(std::uint32_t));
        return;
    }
    if (n >= 8) {
        // Whole blocks, then one last block that ends at the row's end and may overlap the one before:
        // a 21- or 42-pixel tile row takes no single-pixel moves.
        const int last = n - 8;
        for (int i = 0; i < last; i += 8) {
            EightPixels block;
            std::memcpy(&block, src + i, sizeof block);
            std::memcpy(dst + i, &block, sizeof block);
        }
        EightPixels block;
        std::memcpy(&block, src + last, sizeof block);
        std::memcpy(dst + last, &block, sizeof block);
        return;
    }
    if (n >= 4) {
        // Two four-pixel moves, the second ending at the row's end.
        std::uint32_t a[4], b[4];
        std::memcpy(a, src, sizeof a);
        std::memcpy(b, src + n - 4, sizeof b);
        std::memcpy(dst, a, sizeof a);
        std::memcpy(dst + n - 4, b, sizeof b);
        return;
    }
    for (; n > 0; --n)
        std::memcpy(dst++, src++, sizeof(std::uint32_t));
}

// `rows` rows of `width` pixels; the pitches count pixels.
void CopyPixelRect(std::uint32_t* dst, std::size_t dstPitch, const std::uint32_t* src, std::size_t srcPitch,
                   int width, int rows);

// `rows` rows of a strip of `count` square tiles of `size` pixels lying side by side from `dst`: tile i
// comes from tiles[i] (its rows `size` pixels apart), and a null tile leaves its place as it was. The
// strip is written row by row, the order the target lies in memory.
void CopyTileStrip(std::uint32_t* dst, std::size_t dstPitch, const std::uint32_t* const* tiles, int count,
                   int size, int rows);

}  // namespace platform::detail
