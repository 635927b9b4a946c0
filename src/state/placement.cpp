/*
 * Puts the units of a new game on the map: the player's fixed ships, the computer's groups in
 * tactical zones or near its ports, and each side's aircraft at its own ports. All of them move
 * through MoveUnit, which keeps the grid, the unit's coordinates and the saved value under the
 * unit in step. Most random choices are tried a limited number of times, then made from a list of
 * what is really possible. A group's Zone links the steps: one sent to a tactical zone no longer
 * qualifies for a port. Placements that cannot be made mostly raise a set-up error.
 */
#include "state/placement.h"

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/port_defences.h"
#include "state/random.h"
#include "state/setup_error.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"

namespace {

constexpr std::uint8_t kComputer = 2;

std::string CellText(long x, long y) {
    return std::to_string(x) + "-" + std::to_string(y);
}

// The second cell of a two-cell ship has its own unit record and its own id in the grid, a fixed
// offset above the head's.
std::uint16_t TailOf(std::uint16_t id) {
    return static_cast<std::uint16_t>(id + TailIdOffset);
}

// Takes a unit off the map: the map values under its cells (head and second cell) come back.
void LiftUnit(std::uint16_t id) {
    auto lift = [](std::uint16_t cellId) {
        UnitRecord& u = Units[cellId];
        // Column 0 marks a unit that is off the map, so there is no cell to restore.
        if (u.X == 0) return;
        std::uint16_t& value = MapGrid[u.X][u.Y];
        // The saved value goes back only if the cell still shows this unit; otherwise something
        // else has been written there and must stay.
        if (value == cellId) value = u.POZADINA;
    };
    lift(id);
    if (IsTwoCellType(Units[id].TIP)) lift(TailOf(id));
}

void PutCell(std::uint16_t id, long x, long y, std::uint8_t heading) {
    UnitRecord& u = Units[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Heading = heading;
    // The old value must be saved before the id overwrites it, or the terrain under the unit would
    // be lost.
    u.POZADINA = MapGrid[x][y];
    MapGrid[x][y] = id;
}

// Moves a unit (and a two-cell ship's second cell) to the given cells.
void MoveUnit(std::uint16_t id, long x, long y, long tailX, long tailY, std::uint8_t heading) {
    // Lifting comes first, so that a new cell which overlaps the ship's old ones gives back
    // terrain. Without it the ship would save its own id as the value underneath.
    LiftUnit(id);
    PutCell(id, x, y, heading);
    if (IsTwoCellType(Units[id].TIP)) {
        const std::uint16_t tail = TailOf(id);
        PutCell(tail, tailX, tailY, heading);
        // The second cell's record is filled from the head here: same TIP and VID, and the BMP
        // number that follows the head's.
        UnitRecord& t = Units[tail];
        t.TIP = Units[id].TIP;
        t.BMP = static_cast<std::uint16_t>(Units[id].BMP + 1);
        t.VID = Units[id].VID;
    }
}

// Tests against the current map size, which can be smaller than the grid. Callers use it before
// they index MapGrid.
bool OnMap(long x, long y) {
    return x >= 1 && y >= 1 && x <= MapWidth && y <= MapHeight;
}

bool HoldsOtherUnit(long x, long y, std::uint16_t id) {
    const std::uint16_t value = MapGrid[x][y];
    // Values below PlayerUnitBase are terrain. The unit's own head and second cell do not count as
    // obstacles.
    return value >= PlayerUnitBase && value != id && value != TailOf(id);
}

std::uint8_t FirstShipType(const EnemyGroupRecord& g) {
    return g.Ships[1] == 0 ? 0 : Units[g.Ships[1]].TIP;
}

}  // namespace

// Codes up to 100 name one type. Codes 101 to 200 name ten types in a row, so 130 gives 30 to 39.
// Code 210 is a fixed range of 10 to 49, and other codes above 200 stand for themselves.
ZoneTypeRange DecodeZoneTypeRange(std::uint8_t code) {
    if (code == 0) return {};
    if (code <= 100) return {code, code};
    if (code <= 200) return {code - 100, code - 91};
    if (code == 210) return {10, 49};
    return {code, code};
}

// ---- Fixed placements -------------------------------------------------------------------------------

void PlaceFixedUnits() {
    // An empty first entry ends the whole step, even if later entries are filled; an empty entry
    // further on is only skipped.
    if (CurrentScenario.FixedPlacements[1].Column == 0) return;
    // Marks the units already used, indexed by slot from 1, so two entries of the same type take
    // two different ships.
    std::vector<bool> taken(GNOBROD + 1, false);
    const std::uint8_t heading = CurrentScenario.FixedHeading;
    for (int e = 1; e <= 6; ++e) {
        const FixedPlacement entry = CurrentScenario.FixedPlacements[e];
        if (entry.Column == 0) continue;
        long x = entry.Column;
        const long y = entry.Row;
        const std::string what = "fixed placement " + std::to_string(e) + " (type " +
                                 std::to_string(entry.Type) + " at " + CellText(x, y) + ")";
        if (!OnMap(x, y)) ThrowSetupError(1, what + " lies outside the map");
        // The shift happens once and is checked again below: a placement moved out of the last
        // column is reported as running off the map.
        if (MapGrid[x][y] >= PlayerUnitBase) ++x;  // a taken cell moves the placement one column east

        std::uint16_t id = 0;
        for (int slot = 1; slot <= GNOBROD; ++slot) {
            const auto candidate = static_cast<std::uint16_t>(PlayerUnitBase + slot);
            if (!taken[static_cast<std::size_t>(slot)] && Units[candidate].TIP == entry.Type) {
                id = candidate;
                taken[static_cast<std::size_t>(slot)] = true;
                break;
            }
        }
        // The scenario may list more ships of a type than the player has; the surplus entries are
        // ignored.
        if (id == 0) continue;

        long tx = x;
        long ty = y;
        // The heading decides on which side of the head the second cell lies. A ship at 20-30 with
        // heading 4 gets its second cell at 21-30.
        switch (heading) {
            case 0:
                tx = x - 1;
                break;
            case 2:
                ty = y - 1;
                break;
            case 4:
                tx = x + 1;
                break;
            case 6:
                ty = y + 1;
                break;
            default:
                break;
        }
        const bool twoCell = IsTwoCellType(entry.Type);
        // The second cell matters only for two-cell types. This test must precede HoldsOtherUnit,
        // which reads the grid at both cells.
        if (!OnMap(x, y) || (twoCell && !OnMap(tx, ty))) ThrowSetupError(1, what + " runs off the map");
        // The cells are not tested for land, as the scenario chose them; but a unit already standing
        // there is never overwritten.
        if (HoldsOtherUnit(x, y, id) || (twoCell && HoldsOtherUnit(tx, ty, id))) {
            ThrowSetupError(1, what + ": another unit already holds the cell");
        }
        MoveUnit(id, x, y, tx, ty, heading);
    }
}

// ---- Tactical zones ----------------------------------------------------------------------------------

void DeployInZones() {
    const int firstZone = 5;
    // Tactical zones are numbered from 5, so ZoneCount 3 means zones 5 to 7.
    const int lastZone = ZoneCount + 4;
    int open = 0;
    // A single tactical zone counts as open whatever its size, and every eligible group goes there
    // without a draw.
    if (ZoneCount == 1) {
        open = 1;
    } else {
        for (int z = firstZone; z <= lastZone; ++z) {
            if (Zones[z].Size > 6) ++open;
        }
    }
    const std::uint8_t code1 = CurrentScenario.ZoneTypeRange1;
    const std::uint8_t code2 = CurrentScenario.ZoneTypeRange2;
    if (code1 == 0 && code2 == 0) return;
    const ZoneTypeRange range1 = DecodeZoneTypeRange(code1);
    const ZoneTypeRange range2 = DecodeZoneTypeRange(code2);

    auto eligible = [&](const EnemyGroupRecord& g) {
        // Only groups still in zones 1 to 4 qualify. The type of the first ship decides for the
        // whole group.
        if (g.Zone < 1 || g.Zone > 4 || g.Ships[1] == 0) return false;
        const std::uint8_t t = FirstShipType(g);
        return (range1.Contains(t) || range2.Contains(t)) && !IsAircraftType(t);
    };
    int eligibleCount = 0;
    for (int g = 1; g <= EnemyGroupCount; ++g) {
        if (eligible(EnemyGroups[g])) ++eligibleCount;
    }
    // Leaving here first means a map without open zones is an error only when some group needs
    // one.
    if (eligibleCount == 0) return;
    if (open == 0) {
        ThrowSetupError(kComputer, std::to_string(eligibleCount) +
                                       " groups are to start in the tactical zones, but the map has no open "
                                       "tactical zone (of size above 6)");
    }

    // Groups are spread evenly. With 7 groups and 3 open zones the quota is 2; once 6 are placed
    // it rises to 3, and the seventh may go to any open zone. With fewer groups than zones it
    // starts at 0 and is raised to 1 below.
    int quota = eligibleCount / open;
    int placed = 0;
    // Sized to be indexed by the zone number itself, so the entries below the first tactical zone
    // stay unused.
    std::vector<int> held(static_cast<std::size_t>(lastZone + 1), 0);
    for (int gi = 1; gi <= EnemyGroupCount; ++gi) {
        EnemyGroupRecord& g = EnemyGroups[gi];
        if (!eligible(g)) continue;

        int zone = firstZone;
        if (ZoneCount != 1) {
            bool chosen = false;
            for (int attempt = 0; attempt < kDrawAttempts && !chosen; ++attempt) {
                Randomize();
                zone = Random(ZoneCount) + firstZone;
                // Redraws are limited as well, so a run of closed zones cannot hang the set-up;
                // the test after the loop rejects a zone that is still closed.
                for (int redraw = 0; Zones[zone].Size == 6 && redraw < kDrawAttempts; ++redraw) {
                    zone = Random(ZoneCount) + firstZone;
                }
                if (quota == 0) quota = 1;
                chosen = Zones[zone].Size != 6 && held[static_cast<std::size_t>(zone)] < quota;
            }
            if (!chosen) {
                // The draws kept repeating (one tick of the clock): choose among the zones that may
                // still take a group.
                std::vector<int> zones;
                for (int z = firstZone; z <= lastZone; ++z) {
                    if (Zones[z].Size != 6 && held[static_cast<std::size_t>(z)] < quota) zones.push_back(z);
                }
                if (zones.empty())
                    ThrowSetupError(kComputer, "no tactical zone left for group " + std::to_string(gi));
                Randomize();
                zone = zones[static_cast<std::size_t>(Random(static_cast<std::int32_t>(zones.size())))];
            }
            ++held[static_cast<std::size_t>(zone)];
            ++placed;
            // All open zones are full at this point, so without the increase the next group would
            // find none.
            if (placed == quota * open) ++quota;
        } else if (quota == 0) {
            quota = 1;
        }

        // A zone of 5 or more also takes the group out of the later port step, which accepts only
        // zones 1 to 4.
        g.Zone = static_cast<std::uint8_t>(zone);
        g.PreviousZone = static_cast<std::uint8_t>(zone);
        g.TurnsInSector = 0;

        const ZoneRecord& z = Zones[zone];
        const long cx = z.X + z.Size / 2;
        const long cy = z.Y + z.Size / 2;
        // A draw gives 0 to reach - 1, so ships land at most 5 cells from the centre on a one-zone
        // map and 4 on others.
        const int reach = ZoneCount == 1 ? 6 : 5;
        for (int s = 1; s <= 4; ++s) {
            const std::uint16_t id = g.Ships[s];
            if (id == 0) continue;
            const bool twoCell = IsTwoCellType(Units[id].TIP);
            auto acceptable = [&](long x, long y) {
                // The last column and the last row are refused too, which is stricter than OnMap.
                if (x < 1 || x >= MapWidth || y < 1 || y >= MapHeight) return false;
                if (!IsFreeSeaCell(x, y)) return false;
                // The second cell is tested one row up because MoveUnit is called below with y - 1
                // for it.
                return !twoCell || IsFreeSeaCell(x, y - 1);
            };
            long x = 0;
            long y = 0;
            bool found = false;
            for (int attempt = 0; attempt < kDrawAttempts && !found; ++attempt) {
                Randomize();
                // Sign and distance are drawn separately for each axis, so an offset of 0 comes up
                // with either sign.
                const long sx = Random(2) == 0 ? -1 : 1;
                const long sy = Random(2) == 0 ? -1 : 1;
                const long dx = Random(reach);
                const long dy = Random(reach);
                x = cx + sx * dx;
                y = cy + sy * dy;
                found = acceptable(x, y);
            }
            if (!found) {
                std::vector<MapCell> cells;
                // Scans exactly the square the draws can reach, so an empty list proves that no
                // position exists. With reach 5 that is 9 by 9 cells.
                for (long px = cx - reach + 1; px <= cx + reach - 1; ++px) {
                    for (long py = cy - reach + 1; py <= cy + reach - 1; ++py) {
                        if (acceptable(px, py))
                            cells.push_back({static_cast<std::int32_t>(px), static_cast<std::int32_t>(py)});
                    }
                }
                if (cells.empty()) {
                    ThrowSetupError(kComputer, "tactical zone " + std::to_string(zone) +
                                                   " has no free sea cell within " +
                                                   std::to_string(reach - 1) + " of its centre " +
                                                   CellText(cx, cy) + " for unit " + std::to_string(id));
                }
                Randomize();
                const MapCell c =
                    cells[static_cast<std::size_t>(Random(static_cast<std::int32_t>(cells.size())))];
                x = c.X;
                y = c.Y;
            }
            // The ship enters the grid before the next one is drawn, so the ships of a group do
            // not land on each other.
            MoveUnit(id, x, y, x, y - 1, 2);
            Units[id].ZONA = static_cast<std::uint8_t>(zone);
            Units[id].STANJE = StateChoosingSector;
        }
    }
}

// ---- Computer ports ------------------------------------------------------------------------------

namespace {

bool EligibleForPort(const EnemyGroupRecord& g) {
    if (g.Zone < 1 || g.Zone > 4 || g.Ships[1] == 0) return false;
    // The zone number was checked just above, so this lookup stays in range. A group whose zone
    // already has a port is left where it is.
    if (Zones[g.Zone].Port != 0) return false;
    const std::uint8_t lead = FirstShipType(g);
    if ((lead >= 10 && lead <= 19) || IsAircraftType(lead)) return false;
    for (int s = 1; s <= 4; ++s) {
        // One ship of type 1 to 9 anywhere in the group rules it out, while types 10 to 19 and
        // aircraft are tested on the first ship only.
        if (g.Ships[s] != 0 && Units[g.Ships[s]].TIP >= 1 && Units[g.Ships[s]].TIP <= 9) return false;
    }
    return true;
}

}  // namespace

void DeployGroupsAtPorts() {
    // Record 0 of PortList holds the number of ports in X; the ports themselves start at 1.
    const int ports = PortList[0].X;
    if (ports == 0) return;
    const std::uint8_t kind = Objectives[1].Kind;
    const bool portMission = kind == 1 || kind == 2;
    // A first objective of kind 1 or 2 turns this step on by itself; other missions need the
    // scenario's DeployAtPorts.
    if (!portMission && CurrentScenario.DeployAtPorts == 0) return;
    for (int p = 1; p <= ports; ++p) {
        const PortRecord& port = PortList[p];
        if (port.Owner != 2) continue;
        // The port's zone is checked for range before it is used as an index, and a zone with
        // column 0 is passed over.
        if (port.Zone < 1 || port.Zone > ZoneTable::kHigh || Zones[port.Zone].X == 0) continue;
        if (portMission && port.Kind != 1) continue;

        int g = 0;
        bool found = false;
        for (int attempt = 0; attempt < kDrawAttempts && !found; ++attempt) {
            Randomize();
            g = Random(EnemyGroupCount) + 1;
            // The comparison with EnemyGroupCount comes first, so a number beyond the existing
            // groups is never looked up.
            found = g <= EnemyGroupCount && EligibleForPort(EnemyGroups[g]);
        }
        if (!found) {
            std::vector<int> groups;
            for (int k = 1; k <= EnemyGroupCount; ++k) {
                if (EligibleForPort(EnemyGroups[k])) groups.push_back(k);
            }
            // More computer ports than groups that may defend one (the groups are formed at random
            // from the forces): the port waits without a group rather than the game not starting.
            if (groups.empty()) continue;
            Randomize();
            g = groups[static_cast<std::size_t>(Random(static_cast<std::int32_t>(groups.size())))];
        }
        EnemyGroupRecord& group = EnemyGroups[g];
        // The zone must be set before the call below, which takes the start cells from it and
        // copies it to each ship.
        group.Zone = port.Zone;
        group.PreviousZone = port.Zone;
        group.TurnsInSector = 0;
        DeployGroupNearBase(static_cast<std::uint8_t>(g));
    }
}

void DeployGroupNearBase(std::uint8_t group) {
    // Start offsets from the zone's first cell and the direction of the slide along the row; the fourth
    // ship takes the fourth corner of the square and slides west like the second.
    struct Start {
        long A, B, S;
    };
    // For a zone whose first cell is 30-40 the ships start at 31-41, 34-41, 31-44 and 34-44. The
    // left pair slides east and the right pair west.
    static const Start kStarts[] = {{1, 1, +1}, {4, 1, -1}, {1, 4, +1}, {4, 4, -1}};
    const EnemyGroupRecord& g = EnemyGroups[group];
    const ZoneRecord& z = Zones[g.Zone];
    for (int k = 1; k <= 4; ++k) {
        const std::uint16_t id = g.Ships[k];
        if (id == 0) continue;
        const Start& start = kStarts[k - 1];
        // Types above 46 also need the cell one row up, where PlaceUnit puts a second cell.
        const bool needsAbove = Units[id].TIP > 46;
        long x = z.X + start.A;
        const long y = z.Y + start.B;
        auto acceptable = [&](long cx) {
            return IsFreeSeaCell(cx, y) && (!needsAbove || IsFreeSeaCell(cx, y - 1));
        };
        // OnMap is asked first, so the slide ends at the map's edge without reading beyond it. The
        // slide is not held to the zone, so a ship may end up outside its borders.
        while (OnMap(x, y) && !acceptable(x))
            x += start.S;
        if (!OnMap(x, y)) {
            ThrowSetupError(kComputer, "no free sea cell on row " + std::to_string(y) + " from " +
                                           CellText(z.X + start.A, y) + " for unit " + std::to_string(id) +
                                           " sent to zone " + std::to_string(g.Zone));
        }
        PlaceUnit(id, x, y);
    }
}

void PlaceUnit(std::uint16_t id, long x, long y) {
    MoveUnit(id, x, y, x, y - 1, 2);
    UnitRecord& u = Units[id];
    // The zone comes from the unit's group, so the group must already have its new zone. This
    // works for computer units only, as GRUPA is looked up in EnemyGroups.
    u.ZONA = EnemyGroups[u.GRUPA].Zone;
    u.STANJE = Objectives[1].Kind == 1 ? StateToZonePort : StateChoosingSector;
}

// ---- Aircraft -------------------------------------------------------------------------------------

namespace {

bool SideOwnsPort(std::uint8_t side, int p) {
    return PortList[p].Owner == side;
}

bool PortTakenByAircraft(std::uint16_t self, std::uint8_t side, int p) {
    const std::uint16_t first = side == 1 ? FirstPlayerUnitId : FirstEnemyUnitId;
    const int count = side == 1 ? GNOBROD : EnemyUnitCount;
    for (int i = 0; i < count; ++i) {
        const auto id = static_cast<std::uint16_t>(first + i);
        const UnitRecord& u = Units[id];
        // For aircraft ZONA holds the number of the home port. Ships keep a zone number in the
        // same field, so without the type test a ship in zone 3 would seem to occupy port 3.
        if (id != self && u.Active != 0 && IsAircraftType(u.TIP) && u.ZONA == p) return true;
    }
    return false;
}

bool PortHasLandNear(int p) {
    const PortRecord& port = PortList[p];
    for (long dx = -3; dx <= 3; ++dx) {
        for (long dy = -3; dy <= 3; ++dy) {
            const long x = port.X + dx;
            const long y = port.Y + dy;
            if (!OnMap(x, y)) continue;
            const std::uint16_t value = MapGrid[x][y];
            // Empty sea and cells that hold units are passed over before decoding, as
            // DecodeMapValue takes plain map values only. Land under a parked aircraft therefore
            // does not count as room.
            if (value != 0 && value < PlayerUnitBase && DecodeMapValue(value).Land == 1) return true;
        }
    }
    return false;
}

}  // namespace

void BerthUnits() {
    // Aircraft wait off the map until a port of their side has room for them. A map without any port
    // berths nobody: the aircraft stay off the map and the game starts without them. A side with
    // aircraft and no port of its own on a map that has ports cannot be set up (BerthAircraft
    // reports it).
    if (PortList[0].X == 0) return;
    // Counts aircraft only, from 1 for each side, since BerthAircraft compares the number with the
    // ports the side owns.
    int ordinal = 0;
    for (int i = 1; i <= GNOBROD; ++i) {
        const auto id = static_cast<std::uint16_t>(PlayerUnitBase + i);
        if (IsAircraftType(Units[id].TIP)) BerthAircraft(id, static_cast<std::uint8_t>(++ordinal));
    }
    ordinal = 0;
    for (int i = 1; i <= EnemyUnitCount; ++i) {
        const auto id = static_cast<std::uint16_t>(EnemyUnitBase + i);
        if (IsAircraftType(Units[id].TIP)) BerthAircraft(id, static_cast<std::uint8_t>(++ordinal));
    }
}

void BerthAircraft(std::uint16_t id, std::uint8_t ordinal) {
    const std::uint8_t side = id <= EnemyUnitBase ? 1 : 2;
    const int ports = PortList[0].X;
    int owned = 0;
    for (int p = 1; p <= ports; ++p) {
        if (SideOwnsPort(side, p)) ++owned;
    }
    // Checked before the draws, which could never succeed without a port of the side.
    if (owned == 0) {
        ThrowSetupError(side, "aircraft " + std::to_string(id) + " (" + UnitTypes[Units[id].TIP].Name.Str() +
                                  ") has no port of its side to be based at");
    }
    // With 3 ports and 5 aircraft the first three each look for a port of their own, while the
    // fourth and fifth may share from the start.
    const bool distinct = ordinal <= owned;
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        Randomize();
        const int p = Random(ports) + 1;
        if (!SideOwnsPort(side, p)) continue;
        if (distinct && PortTakenByAircraft(id, side, p)) continue;
        const MapCell cell = FindRandomCellNear(PortList[p].X, PortList[p].Y, 3);
        // Column 0 means no cell was found near this port, so another port is drawn. ZONA is
        // written only once there is a cell.
        if (cell.X == 0) continue;
        Units[id].ZONA = static_cast<std::uint8_t>(p);
        PutAircraftOnCell(id, cell.X, cell.Y);
        return;
    }
    // No draw succeeded: choose among the ports that can take the aircraft, sharing a port with
    // another aircraft when no other one has room.
    std::vector<int> candidates;
    // The first pass keeps aircraft apart if this one is entitled to its own port; the second
    // allows sharing and runs only when the first found nothing.
    for (bool keepApart : {distinct, false}) {
        for (int p = 1; p <= ports; ++p) {
            if (SideOwnsPort(side, p) && !(keepApart && PortTakenByAircraft(id, side, p)) &&
                PortHasLandNear(p)) {
                candidates.push_back(p);
            }
        }
        if (!candidates.empty()) break;
    }
    if (candidates.empty()) {
        ThrowSetupError(side, "aircraft " + std::to_string(id) + " (" + UnitTypes[Units[id].TIP].Name.Str() +
                                  ") finds no free land cell within 3 of a port of its side");
    }
    Randomize();
    const int p = candidates[static_cast<std::size_t>(Random(static_cast<std::int32_t>(candidates.size())))];
    const MapCell cell = FindRandomCellNear(PortList[p].X, PortList[p].Y, 3);
    Units[id].ZONA = static_cast<std::uint8_t>(p);
    PutAircraftOnCell(id, cell.X, cell.Y);
}

void PutAircraftOnCell(std::uint16_t id, long x, long y) {
    // The second cell repeats the first because MoveUnit reads it only for two-cell types.
    MoveUnit(id, x, y, x, y, 6);
}
