/*
 * Carries one shot from the attacker to the loss of the target. FireAtUnit turns a second cell
 * into its ship, takes one armour point, plays the explosion, then books the spent shot and the
 * kind of attack. At armour 0 it calls DestroyUnit, which scores the loss, reports it, clears the
 * map cells and updates the target list, the computer's groups and the loss log. LogAttack reads
 * the marks that RecordAttackKind leaves on the target. IsInRadarRange is a separate test that
 * FireAtUnit does not make itself, so range is for the caller to check.
 */
#include "rules/fire.h"

#include <string>

#include "rules/battle_view.h"
#include "rules/overlays.h"
#include "rules/radar.h"
#include "rules/rules_common.h"
#include "rules/scoring.h"
#include "rules/turn_cycle.h"

namespace rules {
namespace {

// Only the signs of dx and dy count, so a target 5 columns right and 1 row down gives 1, the same
// as an exact diagonal. Two zeros give 2, which TurnTurretTowards discards by returning early.
int WantedHeading(int dx, int dy) {
    if (dx > 0) return dy < 0 ? 7 : (dy == 0 ? 0 : 1);
    if (dx < 0) return dy < 0 ? 5 : (dy == 0 ? 4 : 3);
    return dy < 0 ? 6 : 2;
}

// While ships remain in the group only the count drops; the lost ship's entry in Ships is not
// cleared here, so code walking the slots has to check each one.
void RemoveFromGroup(const UnitRecord& u) {
    if (!InBand(u.GRUPA, 1, static_cast<int>(EnemyGroupTable::kHigh))) return;
    EnemyGroupRecord& g = EnemyGroups[u.GRUPA];
    if (g.ShipCount > 0) g.ShipCount = static_cast<uint8_t>(g.ShipCount - 1);
    if (g.ShipCount != 0) return;
    // An emptied group gives its sector back, so another group may patrol it.
    if (InBand(g.Zone, 1, static_cast<int>(ZoneTable::kHigh)) && InBand(g.Sector, 1, 30)) {
        SectorRecord& sector = Zones[g.Zone].Sectors[g.Sector];
        // The sector is released only if it still names this group; another group's claim is left
        // alone.
        if (sector.Group == u.GRUPA) sector.Group = 0;
    }
    g.Sector = 0;
    g.Zone = 0;
    g.SectorKind = 'H';
    g.Ships.Fill(0);
    g.TurnsInSector = 0;
    g.TurnsInZone = 0;
}

}  // namespace

int PauseAfterHit(int attackerType, bool destroyed) {
    if (destroyed) return 1560;
    if (InBand(attackerType, 10, 19)) return 1080;
    if (InBand(attackerType, 20, 39)) return 322;
    if (InBand(attackerType, 40, 49)) return 466;
    if (InBand(attackerType, 50, 59)) return 416;
    if (InBand(attackerType, 60, 69)) return 484;
    if (InBand(attackerType, 70, 89)) return 1000;
    if (InBand(attackerType, 90, 99)) return 420;
    // Port guns (and any other type) pause like a battleship's guns.
    return 484;
}

void FireAtUnit(uint16_t attacker, uint16_t target) {
    const uint16_t struck = target;
    const uint16_t head = HeadId(target);
    UnitRecord& h = Unit(head);
    UnitRecord& a = Unit(attacker);
    // Units off the map are never aimed at; a unit out of armour has already gone.
    if (!IsOnMap(h) || h.oklop == 0) return;
    const bool twoCell = IsTwoCellType(h.TIP);
    // The cell of the pair that was not struck: the tail for a shot at the head, the head for a
    // shot at the tail. It is used only when twoCell is true.
    const auto other = static_cast<uint16_t>(struck == head ? head + TailIdOffset : head);

    CentreViewOnUnit(head);
    if (InBand(a.TIP, 100, 106)) TurnTurretTowards(attacker, a.X, a.Y, h.X, h.Y);
    h.oklop = static_cast<uint8_t>(h.oklop - 1);
    const bool destroyed = h.oklop == 0;
    View().PlaySoundByCode(destroyed ? 250 : 100 + a.TIP);
    for (int i = 1; i <= 5; ++i) {
        // A hit plays frames 0 to 4 and a kill frames 4 to 8. A kill shows the explosion on both
        // cells of a long ship, while a mere hit redraws the other cell as it stands.
        const int frame = destroyed ? i + 3 : i - 1;
        View().DrawRangeCircle(attacker);
        View().DrawExplosionCell(struck, frame);
        if (twoCell) {
            if (destroyed) {
                View().DrawExplosionCell(other, frame);
            } else {
                View().DrawUnitCell(other);
            }
        }
        View().DrawRangeCircle(attacker);
        Pause(60);
    }
    View().DrawRangeCircle(attacker);
    View().DrawUnitCell(struck);
    if (twoCell) View().DrawUnitCell(other);
    View().DrawRangeCircle(attacker);

    // The test keeps the byte from wrapping from 0 to 255; it does not stop a unit without shots
    // from firing, as the armour is already taken.
    if (a.PALJBA > 0) a.PALJBA = static_cast<uint8_t>(a.PALJBA - 1);
    // WorkZone in the computer's phase looks for more than 4 legs, so 100 makes a hit ship ask for
    // a new sector, unless it is holding, choosing a sector or heading for a zone port.
    h.PatrolLegs = 100;
    RecordAttackKind(attacker, head);
    if (destroyed) {
        View().DrawRangeCircle(attacker);
        DestroyUnit(head);
        View().DrawRangeCircle(attacker);
    }
    if (IsPlayerUnit(attacker)) {
        if (GroupMode == 0) {
            View().RedrawUnitInfoBar(attacker, 1);
        } else {
            View().DrawUnitInfo(attacker, true);
        }
        if (h.Active != 0) {
            if (GroupMode == 0) {
                View().RedrawUnitInfoBar(head, 2);
            } else {
                View().DrawUnitInfo(head, true);
            }
        }
    }
    // Armour and marks are settled by now, so this wait affects only the pace at which the player
    // sees hits on own units.
    if (IsPlayerUnit(head) && GFINALE) Pause(PauseAfterHit(a.TIP, destroyed));
}

void DestroyUnit(uint16_t id) {
    UnitRecord& u = Unit(id);
    const bool player = IsPlayerUnit(id);
    AddPointsAndScore(player ? PointsOwnLoss : PointsEnemyDestroyed, u.TIP);
    if (player) {
        // The line quotes the unit's position, so it is built before TakeUnitCellOffMap runs.
        const std::string line = TypeOf(u).Code.Str() + " " + TrimmedName(u) + "     " +
                                 (IsAircraftType(u.TIP) ? "destroyed" : "sank") + " at " +
                                 std::to_string(u.X) + "-" + std::to_string(u.Y);
        View().InsertEventLine(0, line);
    }
    View().DrawUnitInfo(id, false);
    const bool twoCell = IsTwoCellType(u.TIP);
    if (twoCell && IsDiagonal(u.Heading)) UpdateDiagonalOverlays(id, true);
    if (player) {
        for (int k = 1; k <= static_cast<int>(AgonicTable::kHigh); ++k) {
            if (AGONIC[k] == id) {
                // The slot is emptied where it is and the list is not closed up, so AGONIC[0] is a
                // count and not the last used index. RunEnemyTurn therefore scans the whole table.
                AGONIC[k] = 0;
                if (AGONIC[0] > 0) AGONIC[0] = static_cast<uint16_t>(AGONIC[0] - 1);
            }
        }
    }
    TakeUnitCellOffMap(id);
    // Port artillery and radars are skipped here because BuildEnemyGroups never counted them;
    // lowering a count for them would empty a group too early.
    if (!player && !IsPortDefenceType(u.TIP)) RemoveFromGroup(u);
    if (twoCell) {
        const auto tail = static_cast<uint16_t>(id + TailIdOffset);
        if (Unit(tail).X != 0) TakeUnitCellOffMap(tail);
    }
    // Entry 0 holds the number of losses in its Type field and the losses start at entry 1. The
    // second value is 1 for a player's unit and 2 for a computer's.
    if (!IsPortDefenceType(u.TIP)) {
        // The log holds every loss it has room for; a mission that loses more keeps the first ones.
        const int count = DestroyedUnitsLog[0].Type;
        if (count < static_cast<int>(DestroyedUnitsTable::kHigh)) {
            DestroyedUnitsLog[count + 1] = {u.TIP, static_cast<uint8_t>(player ? 1 : 2)};
            DestroyedUnitsLog[0].Type = static_cast<uint8_t>(count + 1);
        }
    }
    if (player) View().DrawUnitRoster();
}

// AttackMarks packs three marks into decimal digits: hundreds 1 for air, tens 2 for artillery,
// units 3 for torpedo. Only the attacker's digit is replaced, so hits by types 15, 45 and 75 in
// turn give 3, 23 and 123. The largest value, 123, fits the byte. Port attacks have their own
// field and are marked only on player units.
void RecordAttackKind(uint16_t attacker, uint16_t target) {
    UnitRecord& t = Unit(target);
    const int type = Unit(attacker).TIP;
    int h = t.AttackMarks / 100;
    int tens = (t.AttackMarks / 10) % 10;
    int u = t.AttackMarks % 10;
    if (InBand(type, 10, 19)) u = 3;
    if (InBand(type, 20, 69)) tens = 2;
    if (InBand(type, 70, 89)) h = 1;
    if (IsPortDefenceType(type) && IsPlayerUnit(target)) t.PortAttackMark = 4;
    t.AttackMarks = static_cast<uint8_t>(h * 100 + tens * 10 + u);
}

bool IsInRadarRange(uint16_t observer, uint16_t target) {
    const UnitRecord& o = Unit(observer);
    const UnitRecord& t = Unit(target);
    if (!CanDetect(o.TIP, t.TIP)) return false;
    if (o.X == 0 || t.X == 0) return false;
    const int r = SightPatternOf(observer);
    const int dx = t.X - o.X;
    const int dy = t.Y - o.Y;
    // The masks are looked up by offset, so this check must come before the lookup to keep both
    // indexes within -3 to 3.
    if (dx < -3 || dx > 3 || dy < -3 || dy > 3) return false;
    return RadarMasks[r][dx][dy] != 0 && OnMap(t.X, t.Y);
}

// A weapon is named only if the target already bears the matching mark, so RecordAttackKind has to
// run before this.
void LogAttack(uint16_t attacker, uint16_t target) {
    const UnitRecord& t = Unit(target);
    const int type = Unit(attacker).TIP;
    std::string weapon;
    if (InBand(type, 10, 19) && t.AttackMarks % 10 != 0) weapon = " torpedo ";
    if (InBand(type, 20, 69) && (t.AttackMarks / 10) % 10 != 0) weapon = " artillery ";
    if (InBand(type, 70, 89) && t.AttackMarks / 100 != 0) weapon = " air ";
    if (IsPortDefenceType(type) && t.PortAttackMark != 0) weapon = " port artillery ";
    View().InsertEventLine(0, TypeOf(t).Code.Str() + " " + TrimmedName(t));
    View().InsertEventLine(1, "          -under" + weapon + "attack");
}

void TurnTurretTowards(uint16_t id, int fromX, int fromY, int toX, int toY) {
    UnitRecord& u = Unit(id);
    const int wanted = WantedHeading(toX - fromX, toY - fromY);
    if (toX == fromX && toY == fromY) return;
    const int h = u.Heading % 8;
    // Takes the shorter way round the eight headings. From 7 to 1 the difference is 2, so the gun
    // steps through 0 and 1; from 1 to 6 it is 5, so it goes back 3 steps through 0, 7 and 6. A
    // half turn of 4 counts upward.
    const int clockwise = (wanted - h + 8) % 8;  // 0 when the gun already faces the target
    if (clockwise == 0) return;
    const int steps = clockwise <= 4 ? clockwise : 8 - clockwise;
    const int dir = clockwise <= 4 ? 1 : -1;
    for (int i = 1; i <= steps; ++i) {
        u.Heading = static_cast<uint8_t>((h + dir * i + 8) % 8);
        View().DrawUnitCell(id);
        Pause(120);
    }
}

}  // namespace rules
