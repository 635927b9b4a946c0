// The computer opponent's patrol geometry: every tactical zone is cut into sectors (bands of rows, bands
// of columns and, in zones without port, six diagonals), and every sector carries up to three lanes, the
// straight runs of sea its ships sail back and forth.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace rules {

// Builds the sectors and lanes of every tactical zone (5 .. ZoneCount + 4). Run when a battle begins and
// again after a saved game has been loaded; the land file must be loaded first. Every sector of every
// zone is cleared first, so nothing of a previous map's zones survives, and every sector comes out free.
void SetupZoneSectors();

// The three steps for one zone.
void BuildZoneSectors(std::uint8_t zone);
void MeasureZoneLanes(std::uint8_t zone);
void AddDiagonalSectors(std::uint8_t zone);

// The step of the diagonal trimming from (a, b) towards (c, d): dx = -1 when a > c, else +1; dy = -1 when
// b > d, else +1.
void StepSign(int a, int b, int c, int d, int& dx, int& dy);

// Land for the opponent's geometry: a cell off the map counts as land; a unit's cell is judged by the
// terrain under it.
bool IsLandForZones(int x, int y);

// A tactical zone is one of 5 .. ZoneCount + 4 (never past the zone table).
bool IsTacticalZone(int zone);
// An edge zone is one of 1..4.
inline bool IsEdgeZone(int zone) {
    return zone >= 1 && zone <= 4;
}
// Any zone of the table 1..26.
inline bool IsZoneNumber(int zone) {
    return zone >= 1 && zone <= 26;
}

// A lane with both ends on the map. A lane whose every cell is land has no ends (all zero).
bool IsLaneUsable(const LaneRecord& lane);

// The sector s of zone z, or nullptr when z names no zone or s is not one of its sectors 1..SectorCount.
SectorRecord* FindSector(int zone, int sector);

// The lane a ship patrols: lane `lane` of sector `sector` of zone `zone` when that lane is usable;
// otherwise nullptr (no lane 0, no stale or empty lane is ever read).
const LaneRecord* FindLane(int zone, int sector, int lane);

}  // namespace rules
