/*
 * Replaces computer ships the player has seen with markers and later takes those markers away.
 * FadeEnemyContacts first clears the markers of the previous run, then hides the ships that
 * qualify and stores a marker value in their POZADINA. LastKnownMarkers links the two steps: it
 * records a marked cell together with the terrain code the marker replaced, so that
 * ClearLastKnownMarkers can put that code back.
 */
#include "rules/contact_fading.h"

#include "rules/battle_view.h"
#include "rules/overlays.h"
#include "rules/rules_common.h"

namespace rules {
namespace {

struct MarkerRow {
    int type, marker;
};
constexpr MarkerRow MarkerTable[] = {
    {2, 44},  {3, 45},  {6, 46},  {10, 47}, {13, 48}, {16, 49}, {18, 71}, {20, 50}, {23, 69},
    {26, 70}, {30, 51}, {40, 52}, {43, 53}, {46, 54}, {48, 75}, {50, 55}, {51, 67}, {52, 68},
    {53, 56}, {54, 74}, {56, 57}, {58, 73}, {60, 58}, {63, 59}, {66, 60}, {68, 72}, {70, 61},
    {71, 64}, {72, 65}, {73, 62}, {74, 76}, {76, 63}, {78, 66},
};

constexpr int MarkerCapacity = static_cast<int>(LastKnownMarkerTable::kHigh);

}  // namespace

int MarkerCodeOfType(int type) {
    for (const MarkerRow& row : MarkerTable) {
        if (row.type == type) return row.marker;
    }
    return 0;
}

uint16_t LastKnownMarkerCode(uint16_t id) {
    const UnitRecord& u = Unit(id);
    const CellInfo info = DecodeMapCell(u.X, u.Y);
    const int marker = MarkerCodeOfType(u.TIP);
    // Ports keep their symbol; auxiliaries and other types without a class picture leave no marker;
    // a full list lays no further markers.
    if (info.PortKind != 0 || marker == 0) return u.POZADINA;
    // Entry 0 holds the number of markers in its X; the markers themselves start at entry 1.
    const int count = LastKnownMarkers[0].X;
    if (count >= MarkerCapacity) return u.POZADINA;
    LastKnownMarkers[count + 1] = {u.X, u.Y, static_cast<uint16_t>(info.Code)};
    LastKnownMarkers[0].X = static_cast<uint8_t>(count + 1);
    // Only the code part changes: POZADINA 307 with code 3 and marker 44 gives 4400 + 7 = 4407.
    return static_cast<uint16_t>(marker * 100 + (u.POZADINA - info.Code * 100));
}

void ClearLastKnownMarkers() {
    const int count = LastKnownMarkers[0].X;
    for (int i = 1; i <= count && i <= MarkerCapacity; ++i) {
        const LastKnownMarker m = LastKnownMarkers[i];
        if (!OnMap(m.X, m.Y)) continue;
        const CellInfo info = DecodeMapCell(m.X, m.Y);
        const uint16_t v = MapGrid[m.X][m.Y];
        // A unit stands on the cell, so the map must keep its id and the terrain value is restored
        // in its POZADINA: 4407 with code 44 and ReplacedCode 3 becomes 307 again.
        if (v > PlayerUnitBase) {
            UnitRecord& u = Unit(v);
            u.POZADINA = static_cast<uint16_t>(m.ReplacedCode * 100 + (u.POZADINA - info.Code * 100));
            View().DrawUnitCell(v);
        } else {
            const auto restored = static_cast<uint16_t>(m.ReplacedCode * 100 + (v - info.Code * 100));
            MapGrid[m.X][m.Y] = restored;
            View().DrawTerrainCell(restored, m.X, m.Y);
        }
    }
    LastKnownMarkers.Fill(LastKnownMarker{});
}

void FadeEnemyContacts() {
    // Must come first, since it empties the whole list and would wipe the markers laid below.
    ClearLastKnownMarkers();
    for (int k = 1; k <= EnemyUnitCount; ++k) {
        const auto id = static_cast<uint16_t>(EnemyUnitBase + k);
        UnitRecord& u = Unit(id);
        if (u.Active == 0 || u.VID != 1 || u.X == 0 || IsAircraftType(u.TIP) || IsPortDefenceType(u.TIP))
            continue;
        u.VID = 0;
        u.POZADINA = LastKnownMarkerCode(id);
        View().DrawTerrainCell(u.POZADINA, u.X, u.Y);
        View().UpdateMiniMapCells(u.X, u.Y, 0, 0);
        // The second cell is hidden too but gets no marker; its own POZADINA is drawn.
        if (IsTwoCellType(u.TIP)) {
            const auto tail = static_cast<uint16_t>(id + TailIdOffset);
            UnitRecord& t = Unit(tail);
            t.VID = 0;
            View().DrawTerrainCell(t.POZADINA, t.X, t.Y);
            View().UpdateMiniMapCells(t.X, t.Y, 0, 0);
            if (IsDiagonal(u.Heading)) UpdateDiagonalOverlays(id, false);
        }
    }
}

}  // namespace rules
