/*
 * Builds a unit's record from its type and its side's technology levels, then finds a ship a place
 * on the map. CreateUnit drives the work: it saves the old state, fills the record, calls
 * PlaceNewUnit, which writes cells through PutUnitOnMap, and names the unit last. A cell of
 * MapGrid holds either a map value or a unit id, and the covered map value waits in the unit's
 * POZADINA until the unit is lifted. That pairing is what lets a failed creation be undone.
 */
#include "state/unit_creation.h"

#include <array>
#include <optional>
#include <string>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_grid.h"
#include "state/setup_error.h"
#include "state/ship_names.h"
#include "state/tech_levels.h"
#include "state/unit_types.h"

namespace {

// The side groups whose zones are searched: First in pass 1, Second in passes 2 and 3.
struct SideGroupChoices {
    std::uint8_t First = 0;
    std::uint8_t Second = 0;
};

std::optional<SideGroupChoices> ChoicesOf(std::uint8_t nation) {
    switch (nation) {
        case 1:
        case 5:
            return SideGroupChoices{1, 3};
        case 2:
        case 8:
            return SideGroupChoices{2, 4};
        case 3:
        case 6:
        case 7:
            return SideGroupChoices{3, 1};
        case 4:
            return SideGroupChoices{4, 2};
        default:
            return std::nullopt;
    }
}

// A tail is the second cell of a two-cell ship, with its own record at the head's id plus
// TailIdOffset.
bool IsTailId(std::uint16_t id) {
    return (id >= FirstPlayerTailId && id <= LastPlayerTailId) || id >= FirstEnemyTailId;
}

// Puts the map value back under a cell of `id` that it still holds.
void LiftCell(std::uint16_t id) {
    UnitRecord& u = Units[id];
    if (u.X == 0) return;
    std::uint16_t& cell = MapGrid[u.X][u.Y];
    if (cell == id) cell = u.POZADINA;
}

}  // namespace

std::uint8_t NationSideGroup(std::uint8_t nation) {
    switch (nation) {
        case 1:
        case 2:
        case 3:
        case 4:
            return nation;
        case 5:
            return 1;
        case 6:
        case 7:
            return 3;
        case 8:
            return 2;
        default:
            return 0;
    }
}

// The bounds are tested first because the search in PlaceNewUnit may ask for cells beyond the map.
// Values from PlayerUnitBase upwards are unit ids, so they must be ruled out before the value is
// decoded as terrain.
bool IsFreeSeaCell(long x, long y) {
    if (x < 1 || y < 1 || x > MapWidth || y > MapHeight) return false;
    const std::uint16_t value = MapGrid[x][y];
    if (value >= PlayerUnitBase) return false;
    return DecodeMapValue(value).Land == 0;
}

void PutUnitOnMap(std::uint16_t id, long x, long y, std::uint8_t /*zone*/, std::uint8_t heading) {
    // The move-range marks of the selected unit are part of the map values: take them off before the
    // value under the new unit is kept, and show them again afterwards.
    if (GMARKobj != 0) Hooks.ShowMoveRange(GMARKobj, false);
    UnitRecord& u = Units[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.X2 = 0;
    u.Y2 = 0;
    // The old value must be read before the id overwrites it, or the terrain under the unit would
    // be lost.
    u.POZADINA = MapGrid[x][y];
    MapGrid[x][y] = id;
    u.Heading = heading;
    u.VID = id <= EnemyUnitBase ? 1 : 0;
    // The tail copies its type and picture from the head, so the head's record must be filled
    // before the tail is put down. Its picture is the one after the head's: head BMP 14 gives tail
    // BMP 15.
    if (IsTailId(id)) {
        const UnitRecord& head = Units[id - TailIdOffset];
        u.TIP = head.TIP;
        u.BMP = static_cast<std::uint16_t>(head.BMP + 1);
    }
    if (GMARKobj != 0) Hooks.ShowMoveRange(GMARKobj, true);
}

void PlaceNewUnit(std::uint16_t id) {
    const bool player = id < PlayerUnitBase + 91;
    const std::uint8_t side = player ? 1 : 2;
    const std::uint8_t nation = player ? PlayerNation : EnemyNation;
    const std::uint8_t type = Units[id].TIP;
    const auto choices = ChoicesOf(nation);
    if (!choices)
        ThrowSetupError(side, "nation " + std::to_string(nation) + " has no edge of the map to enter by");

    // Pass 3 searches 4 columns further into the map; every later pass would search the same cells
    // again, so three passes are all there is to try.
    for (int pass = 1; pass <= 3; ++pass) {
        const std::uint8_t choice = pass == 1 ? choices->First : choices->Second;
        int zone = 0;
        // The loop does not stop at a match, so if several zones carry the same side group, the
        // highest-numbered one is used.
        for (int z = 1; z <= 4; ++z) {
            if (Zones[z].SideGroup == choice) zone = z;
        }
        if (zone == 0) continue;
        const ZoneRecord& z = Zones[zone];
        const std::uint8_t edge = z.Size;
        // Only the west (0) and east (4) edges have a search pattern; another edge offers no cell.
        if (edge != 0 && edge != 4) continue;
        long zx = z.X;
        const long zy = z.Y;
        if (pass >= 3) zx += edge == 0 ? 4 : -4;
        // Each offset covers two columns, x and x + 1, so the three together span six columns, and
        // the outermost pair comes first on either edge. With zone X = 1 on the west edge, passes
        // 1 and 2 search columns 1..6 and pass 3 searches 5..10; with X = 31 on the east edge,
        // they are 31..36 and then 27..32.
        const std::array<long, 3> offsets =
            edge == 0 ? std::array<long, 3>{0, 2, 4} : std::array<long, 3>{4, 2, 0};
        for (long d : offsets) {
            // Six rows are tried for one pair of columns before the search moves inwards.
            for (long y = zy; y <= zy + 5; ++y) {
                const long x = zx + d;
                // A one-cell ship takes either cell of the pair, while a two-cell ship needs both
                // free at once.
                if (!IsTwoCellType(type)) {
                    long cx = 0;
                    if (IsFreeSeaCell(x, y)) {
                        cx = x;
                    } else if (IsFreeSeaCell(x + 1, y)) {
                        cx = x + 1;
                    }
                    if (cx != 0) {
                        PutUnitOnMap(id, cx, y, static_cast<std::uint8_t>(zone), edge);
                        return;
                    }
                } else if (IsFreeSeaCell(x, y) && IsFreeSeaCell(x + 1, y)) {
                    // The head takes the cell further into the map: the right one when entering
                    // from the west, the left one from the east.
                    const long head = edge == 0 ? x + 1 : x;
                    const long tail = edge == 0 ? x : x + 1;
                    PutUnitOnMap(id, head, y, static_cast<std::uint8_t>(zone), edge);
                    PutUnitOnMap(static_cast<std::uint16_t>(id + TailIdOffset), tail, y,
                                 static_cast<std::uint8_t>(zone), edge);
                    return;
                }
            }
        }
    }
    ThrowSetupError(side, "no free sea cell at the side's edge of the map for unit " + std::to_string(id) +
                              " (" + UnitTypes[type].Name.Str() + ")");
}

void CreateUnit(std::uint16_t id, std::uint8_t type, std::uint8_t group) {
    UnitRecord& u = Units[id];
    const UnitTypeRecord& t = UnitTypes[type];
    const std::uint16_t tailId = static_cast<std::uint16_t>(id + TailIdOffset);
    const bool hasTail = UnitTable::InRange(tailId);
    // Copies taken before the first write, for the catch block. The tail's record is included
    // because placing a two-cell ship writes it too.
    const UnitRecord savedUnit = u;
    const UnitRecord savedTail = hasTail ? Units[tailId] : UnitRecord{};
    const std::uint16_t savedForceValue = EnemyForceValue;
    const bool wasOnMap = u.X != 0;

    try {
        u.Active = 1;
        u.Speed = t.Speed;
        u.RadarRange = t.RadarRange;
        u.oklop = t.Armor;
        u.PALJBA = t.Fire;
        u.TIP = type;
        u.TechFire = 0;
        u.TechArmor = 0;
        u.TechSpeed = 0;
        u.TechRadar = 0;

        const std::uint8_t side = id > EnemyUnitBase ? 2 : 1;
        // Levels are added to the base just copied: a type 53 ship with base armour 7 and armour
        // level 2 starts with 9.
        u.oklop = static_cast<std::uint8_t>(u.oklop + GetTechLevel(side, type, 1));
        u.PALJBA = static_cast<std::uint8_t>(u.PALJBA + GetTechLevel(side, type, 2));
        u.Speed = static_cast<std::uint8_t>(u.Speed + GetTechLevel(side, type, 3));
        u.RadarRange = static_cast<std::uint8_t>(u.RadarRange + GetTechLevel(side, type, 4));

        // Counted before the ship has a place, so a failed placement must take the price out
        // again; the catch block does this by restoring the saved total.
        if (id > EnemyUnitBase) EnemyForceValue = static_cast<std::uint16_t>(EnemyForceValue + t.Price);

        u.Variant = t.CornerSet;
        u.Acted = 0;
        u.GRUPA = group;
        u.X3 = 0;
        u.Y3 = 0;
        u.Selected = 0;
        u.BMP = t.PictureGroup;
        u.X2 = 0;
        u.Y2 = 0;
        u.AttackMarks = 0;
        u.PortAttackMark = 0;
        u.POZADINA = 0;
        u.VID = id <= EnemyUnitBase ? 1 : 0;

        // Placement relies on the fields set above, since the tail takes TIP and BMP from this
        // record. A unit whose X is already set keeps its position.
        if (!IsAircraftType(type) && !IsPortDefenceType(type) && u.X == 0) PlaceNewUnit(id);
        // Naming can fail after the ship is already on the map, which is why the catch block has
        // to clear cells as well as records.
        if (GameType >= 1 && GameType <= 3) AssignUnitName(id);
    } catch (...) {
        // Nothing of a unit that could not be created stays behind: its cells get their map values
        // back and its record is as it was.
        if (!wasOnMap) {
            if (hasTail) LiftCell(tailId);
            LiftCell(id);
        }
        u = savedUnit;
        if (hasTail) Units[tailId] = savedTail;
        EnemyForceValue = savedForceValue;
        throw;
    }
}
