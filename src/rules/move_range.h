// The move range: the cells a unit can reach this turn, marked on the map for the player (the reach
// mark, +50 on a map value) or written into the reach table for move planning.
#pragma once

#include <cstdint>

namespace rules {

// The highest speed the reach table (offsets -10..10) can hold; faster units are flooded as this fast.
inline constexpr int MaxReach = 10;

// show true marks the unit's range on the map; false takes the marks around the unit off again.
void ShowMoveRange(uint16_t id, bool show);
// Floods the range ring by ring, Speed times; tableOnly fills ReachGrid and draws nothing.
void FloodMoveRange(uint16_t id, bool tableOnly);
// Takes the reach marks off the square of the unit's speed around its cell.
void ClearMoveRange(uint16_t id);

// The unit's speed as the reach table can hold it.
int ReachOf(uint16_t id);

// What the flood needs of a map value below the unit band, read straight from the value: a flood
// tests every neighbour of every cell it reaches, and the full decoding of each made the player's
// phase slow. They agree with DecodeMapValue: land is code group 10..16 (codes 370..628), the reach
// mark is a tens digit of 5 or more, and marking adds 50.
inline bool IsLandValue(uint16_t v) {
    return v >= 37000 && v < 62900;
}
inline bool HasReachMark(uint16_t v) {
    return (v % 100) / 10 >= 5;
}

}  // namespace rules
