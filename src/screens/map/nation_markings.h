// The marking each nation's aircraft carry on their wings, as a 5 x 5 pattern: the map and every screen
// that shows unit pictures paint it over an aircraft's picture at the spots of AircraftWingMarks, for the
// nation the aircraft's side plays (unit_pictures.h). The unit sheets are per side, not per nation, so
// the pictures themselves leave the wings plain.
#pragma once

#include <optional>

#include "platform/Types.h"

namespace screens {

struct NationMarking {
    platform::Colour Colours[3];  // 'a', 'b' and 'c' of the rows
    const char* Rows[5];          // '.' leaves the wing showing
};

namespace marking_colours {
inline constexpr platform::Colour Blue = platform::RGB(0x1E, 0x2E, 0x7A);
inline constexpr platform::Colour Red = platform::RGB(0xC8, 0x14, 0x2A);
inline constexpr platform::Colour White = platform::RGB(0xF4, 0xF4, 0xF0);
inline constexpr platform::Colour Black = platform::RGB(0x14, 0x14, 0x14);
}  // namespace marking_colours

// By nation 1..8.
inline constexpr NationMarking kNationMarkings[8] = {
    // United States: a white star on a blue disc.
    {{marking_colours::Blue, marking_colours::White, 0}, {".aaa.", "aabaa", "abbba", "ababa", ".aaa."}},
    // Third Reich: a black cross edged in white.
    {{marking_colours::Black, marking_colours::White, 0}, {".bab.", "bbabb", "aaaaa", "bbabb", ".bab."}},
    // Great Britain: blue, white and red rings.
    {{marking_colours::Blue, marking_colours::White, marking_colours::Red},
     {".aaa.", "abbba", "abcba", "abbba", ".aaa."}},
    // Japan: a red disc.
    {{marking_colours::Red, 0, 0}, {".aaa.", "aaaaa", "aaaaa", "aaaaa", ".aaa."}},
    // Canada flies the British rings.
    {{marking_colours::Blue, marking_colours::White, marking_colours::Red},
     {".aaa.", "abbba", "abcba", "abbba", ".aaa."}},
    // Australia and New Zealand: blue and white rings, the red left out in the Pacific.
    {{marking_colours::Blue, marking_colours::White, 0}, {".aaa.", "abbba", "abbba", "abbba", ".aaa."}},
    {{marking_colours::Blue, marking_colours::White, 0}, {".aaa.", "abbba", "abbba", "abbba", ".aaa."}},
    // Italy: a black ring on white round a black centre.
    {{marking_colours::Black, marking_colours::White, 0}, {".aaa.", "abbba", "ababa", "abbba", ".aaa."}},
};

// The colour of the nation's marking at (dx, dy) from its centre pixel (-2..2 each); none where the wing
// shows through, outside the pattern, or for a nation outside 1..8.
constexpr std::optional<platform::Colour> NationMarkingAt(int nation, int dx, int dy) {
    if (nation < 1 || nation > 8 || dx < -2 || dx > 2 || dy < -2 || dy > 2) return std::nullopt;
    const char c = kNationMarkings[nation - 1].Rows[dy + 2][dx + 2];
    if (c < 'a' || c > 'c') return std::nullopt;
    return kNationMarkings[nation - 1].Colours[c - 'a'];
}

}  // namespace screens
