// The plain value types every screen and the art generator share with the platform layer:
// colours, points and rectangles. Nothing here knows SDL.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

// A colour is a 24-bit value with blue in the high byte and red in the low byte
// ($800000 is navy, $0000FF is red), the way the game's tables write them.
using Colour = std::uint32_t;

inline constexpr Colour RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Colour(r) | (Colour(g) << 8) | (Colour(b) << 16);
}
inline constexpr std::uint8_t RedOf(Colour c) {
    return std::uint8_t(c & 0xFF);
}
inline constexpr std::uint8_t GreenOf(Colour c) {
    return std::uint8_t((c >> 8) & 0xFF);
}
inline constexpr std::uint8_t BlueOf(Colour c) {
    return std::uint8_t((c >> 16) & 0xFF);
}

inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clMaroon = 0x000080;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clOlive = 0x008080;
inline constexpr Colour clNavy = 0x800000;
inline constexpr Colour clPurple = 0x800080;
inline constexpr Colour clTeal = 0x808000;
inline constexpr Colour clGray = 0x808080;
inline constexpr Colour clSilver = 0xC0C0C0;
inline constexpr Colour clRed = 0x0000FF;
inline constexpr Colour clLime = 0x00FF00;
inline constexpr Colour clYellow = 0x00FFFF;
inline constexpr Colour clBlue = 0xFF0000;
inline constexpr Colour clFuchsia = 0xFF00FF;
inline constexpr Colour clAqua = 0xFFFF00;
inline constexpr Colour clWhite = 0xFFFFFF;
// The face colour of buttons and dialogs.
inline constexpr Colour clBtnFace = 0xC8D0D4;

// The one key colour of every masked picture the game draws: pixels of this colour are
// transparent in image lists and in transparent bitmaps unless a bitmap names another.
inline constexpr Colour kMaskColour = clFuchsia;

// What Pixel() answers for a point outside the bitmap.
inline constexpr Colour kInvalidColour = 0xFFFFFFFF;

struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle whose right and bottom edges are exclusive: it covers Left..Right-1 and Top..Bottom-1.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    Rect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    Rect Intersect(const Rect& o) const {
        Rect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
               std::min(Bottom, o.Bottom)};
        if (r.Empty()) return {};
        return r;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle from its corner and size.
inline constexpr Rect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

}  // namespace platform
