// The map grids and the map-cell encoding: decoding a map value (Code * 100 + sight/reach tens digit +
// corner count) and an overlay value (two corner-piece slots), and laying out an empty sea with its
// sector lines. The grids themselves (`MapGrid`, `OverlayGrid`, [x][y] 1..100) are in game_state.h.
#pragma once

#include <cstdint>

#include "state/game_state.h"

// Map codes (the hundreds of a map value).
inline constexpr std::int32_t CodeSea = 0;
inline constexpr std::int32_t CodePlayerMajorPort = 37;
inline constexpr std::int32_t CodeEnemyMajorPort = 38;
inline constexpr std::int32_t CodePlayerPort = 39;
inline constexpr std::int32_t CodeEnemyPort = 40;
inline constexpr std::int32_t CodeColumnLine = 41;
inline constexpr std::int32_t CodeRowLine = 42;
inline constexpr std::int32_t CodeLineCrossing = 43;
inline constexpr std::int32_t CodeLand = 370;
inline constexpr std::int32_t CodeFirstShore = 555;

inline constexpr std::uint16_t ValueColumnLine = 4100;
inline constexpr std::uint16_t ValueRowLine = 4200;
inline constexpr std::uint16_t ValueLineCrossing = 4300;
inline constexpr std::uint16_t ValueLand = 37000;
inline constexpr std::uint16_t ReachMarkValue = 50;  // added to a map value while marked reachable

// The pure decoders: a map value below 60000 (a unit id must be resolved to its POZADINA first), and
// an overlay value.
CellInfo DecodeMapValue(std::uint16_t value);
RangedArray<OverlaySlot, 1, 2> DecodeOverlayValue(std::uint16_t value);

// Fills MapCellInfo from MapGrid[x][y] (a unit's cell decodes the unit's POZADINA) and returns it.
// x, y outside 1..100 is a range error.
CellInfo DecodeMapCell(long x, long y);
// Fills OverlayCellInfo from OverlayGrid[x][y].
void DecodeOverlayCell(long x, long y);
// Empties the map: both grids cleared whole, the sector lines laid on the current map size.
void InitSeaGrid();
