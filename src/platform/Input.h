// Keys, mouse buttons, the state of the modifier keys, and mouse cursors.
#pragma once

#include <cstdint>

namespace platform {

// Key codes of the desktop's virtual keys: letters and digits are their upper-case ASCII codes.
using Key = std::uint16_t;

namespace keys {
inline constexpr Key None = 0;
inline constexpr Key Back = 8;
inline constexpr Key Tab = 9;
inline constexpr Key Return = 13;
inline constexpr Key Shift = 16;
inline constexpr Key Control = 17;
inline constexpr Key Menu = 18;  // Alt
inline constexpr Key Pause = 19;
inline constexpr Key Escape = 27;
inline constexpr Key Space = 32;
inline constexpr Key Prior = 33;  // Page Up
inline constexpr Key Next = 34;   // Page Down
inline constexpr Key End = 35;
inline constexpr Key Home = 36;
inline constexpr Key Left = 37;
inline constexpr Key Up = 38;
inline constexpr Key Right = 39;
inline constexpr Key Down = 40;
inline constexpr Key Insert = 45;
inline constexpr Key Delete = 46;
inline constexpr Key F1 = 112;
inline constexpr Key F2 = 113;
inline constexpr Key F3 = 114;
inline constexpr Key F4 = 115;
inline constexpr Key F5 = 116;
inline constexpr Key F6 = 117;
inline constexpr Key F7 = 118;
inline constexpr Key F8 = 119;
inline constexpr Key F9 = 120;
inline constexpr Key F10 = 121;
inline constexpr Key F11 = 122;
inline constexpr Key F12 = 123;
}  // namespace keys

enum class MouseButton { Left, Right, Middle };

// Which modifier keys and mouse buttons are held.
struct ShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    bool Double = false;  // the mouse-down of a double click
    friend bool operator==(const ShiftState&, const ShiftState&) = default;
};

enum class Cursor { Default, Arrow, Cross, SizeWE, SizeNS, HandPoint, HourGlass, IBeam };

}  // namespace platform
