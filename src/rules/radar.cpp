#include "rules/radar.h"

#include <algorithm>
#include <string>

#include "rules/battle_view.h"
#include "rules/fire.h"
#include "rules/overlays.h"
#include "rules/rules_common.h"

namespace rules {
namespace {

constexpr int ContactCapacity = static_cast<int>(AodstrelTable::kHigh);
constexpr int KnownCapacity = static_cast<int>(AgonicTable::kHigh);

// Adds the unit found in a cell to the contact list. A scan that meets more contacts than the list
// holds keeps the first ones it found.
void AddContact(uint16_t scanner, uint16_t v, bool playerTarget) {
    if (!CanDetect(Unit(scanner).TIP, Unit(v).TIP)) return;
    const int base = playerTarget ? PlayerUnitBase : EnemyUnitBase;
    if (v > base + TailIdOffset) v = static_cast<uint16_t>(v - TailIdOffset);
    const int count = AODSTREL[0];
    for (int i = 1; i <= count; ++i) {
        if (AODSTREL[i] == v) return;
    }
    if (count >= ContactCapacity) return;
    AODSTREL[count + 1] = v;
    AODSTREL[0] = static_cast<uint16_t>(count + 1);
}

void SetCellValue(int x, int y, uint16_t v, uint16_t newValue) {
    if (v > PlayerUnitBase) {
        Unit(v).POZADINA = newValue;
        View().DrawUnitCell(v);
    } else {
        MapGrid[x][y] = newValue;
        View().DrawTerrainCell(newValue, x, y);
    }
}

// A contact that can take a shot: on the map with armour left. A unit in play without armour (only a
// damaged file can give one) would take shots that spend nothing.
bool CanBeShot(uint16_t contact) {
    const UnitRecord& t = Unit(contact);
    return t.TIP > 0 && IsOnMap(t) && t.oklop > 0;
}

// Fire mode waits only while the fire click has something to hit: a contact seen, with its own cell
// or its second cell in range of the waiting unit. Any other would leave the player waiting for a shot
// no click can give.
bool AnyContactLeft(uint16_t observer) {
    for (int i = 1; i <= AODSTREL[0]; ++i) {
        const uint16_t c = AODSTREL[i];
        if (!CanBeShot(c) || Unit(c).VID != 1) continue;
        const bool tailInRange = IsTwoCellType(Unit(c).TIP) && c > EnemyUnitBase &&
                                 IsInRadarRange(observer, static_cast<uint16_t>(c + TailIdOffset));
        if (IsInRadarRange(observer, c) || tailInRange) return true;
    }
    return false;
}

}  // namespace

int SightPatternOf(uint16_t id) {
    return std::min<int>(Unit(id).RadarRange, 5);
}

bool CanDetect(int scannerType, int targetType) {
    if (IsSubmarineType(targetType)) return SonarTypes.Contains(scannerType);
    if (IsAircraftType(targetType)) {
        return AirSearchTypes.Contains(scannerType) || scannerType == 72 || scannerType == 82;
    }
    if (IsPortDefenceType(targetType)) return !IsSubmarineType(scannerType);
    return true;
}

void RadarScan(uint16_t id, bool show) {
    OrderMode = 1;
    NewContact = 0;
    UnitRecord& u = Unit(id);
    if (u.Active == 0) return;
    AODSTREL.Fill(0);
    const int r = SightPatternOf(id);
    const bool enemy = IsEnemyId(id);
    int cx = u.X, cy = u.Y;
    if (enemy && IsAircraftType(u.TIP)) {
        cx = u.X3;
        cy = u.Y3;
    }
    // A unit off the map has no pattern to sweep.
    if (cx == 0 || cy == 0) return;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            if (RadarMasks[r][dx][dy] == 0) continue;
            const int x = cx + dx;
            const int y = cy + dy;
            if (!OnMap(x, y)) continue;
            const uint16_t v = MapGrid[x][y];
            if (enemy) {
                if (v > PlayerUnitBase && v < EnemyUnitBase) AddContact(id, v, true);
            } else if (show) {
                if (v > EnemyUnitBase || InBand(v, 60091, 60099)) AddContact(id, v, false);
                MarkCellSeen(x, y, v, id);
            } else {
                ClearCellSeen(x, y, v);
            }
        }
    }
    if (show && !enemy) {
        View().DrawRangeCircle(id);
        RangeCircleShown = 1;
    }
    if (AODSTREL[0] > 0) ProcessContacts(id);
}

void MarkCellSeen(int x, int y, uint16_t v, uint16_t observer) {
    const CellInfo info = DecodeMapCell(x, y);
    const int s = info.SightState;
    const int type = Unit(observer).TIP;
    int state;
    if (info.Land != 0 && AirSearchTypes.Contains(type)) {
        state = (s == 2 || s == 4) ? 4 : 3;
    } else if (SonarTypes.Contains(type)) {
        static constexpr int sonar[5] = {2, 2, 2, 4, 4};
        state = sonar[s];
    } else {
        static constexpr int radar[5] = {1, 1, 2, 3, 4};
        state = radar[s];
    }
    SetCellValue(x, y, v, static_cast<uint16_t>(info.Code * 100 + state * 10 + info.CornerCount));
}

void ClearCellSeen(int x, int y, uint16_t v) {
    const CellInfo info = DecodeMapCell(x, y);
    SetCellValue(x, y, v, static_cast<uint16_t>(info.Code * 100 + info.CornerCount));
}

void ProcessContacts(uint16_t observer) {
    UnitRecord& o = Unit(observer);
    if (IsEnemyId(observer)) {
        if (AODSTREL[0] > 1) SortContacts();
        for (int i = 1; i <= AODSTREL[0]; ++i) {
            const uint16_t contact = AODSTREL[i];
            bool logged = false;
            while (o.PALJBA > 0 && CanBeShot(contact) && !BattleStopped()) {
                const uint8_t before = o.PALJBA;
                FireAtUnit(observer, contact);
                if (!logged) {
                    LogAttack(observer, contact);
                    logged = true;
                }
                // Whatever the shot did, one that spent nothing ends the volley at this contact.
                if (o.PALJBA >= before) break;
            }
            if (o.PALJBA == 0) break;
        }
        RememberContacts();
        return;
    }

    for (int i = 1; i <= AODSTREL[0]; ++i)
        ReportNewContact(AODSTREL[i]);
    Session().fireObserver = observer;
    while (o.PALJBA > 0 && AnyContactLeft(observer)) {
        const uint8_t before = o.PALJBA;
        OrderMode = 2;
        View().SetHqEnabled(false);
        const ShotWait result = View().AwaitPlayerShot(observer);
        if (OrderMode == 2) {
            // Left without a shot: normal orders again.
            OrderMode = 1;
            View().SetHqEnabled(true);
        }
        if (result == ShotWait::Closing) {
            Session().closing = true;
            break;
        }
        if (result == ShotWait::Declined || BattleStopped()) break;
        // A wait that spent no shot would only ask again for ever.
        if (o.PALJBA >= before) break;
    }
    Session().fireObserver = 0;
}

void ReportNewContact(uint16_t id) {
    UnitRecord& u = Unit(id);
    if (u.VID != 0 || u.Active == 0) return;
    View().DrawRangeCircle(GMARKobj);
    NewContact = 1;
    u.VID = 1;
    View().DrawUnitCell(id);
    View().UpdateMiniMapCells(0, 0, u.X, u.Y);
    if (IsTwoCellType(u.TIP)) {
        const auto tail = static_cast<uint16_t>(id + TailIdOffset);
        Unit(tail).VID = 1;
        View().DrawUnitCell(tail);
        View().UpdateMiniMapCells(0, 0, Unit(tail).X, Unit(tail).Y);
        if (IsDiagonal(u.Heading)) UpdateDiagonalOverlays(id, false);
    }
    View().DrawRangeCircle(GMARKobj);
    View().InsertEventLine(0, "New contact: " + TypeOf(u).Code.Str() + " " + TrimmedName(u));
}

void SortContacts() {
    const int n = AODSTREL[0];
    const bool escortInPlay = Objectives[1].Port != 0 || Objectives[2].Port != 0;
    uint16_t sorted[ContactCapacity + 1] = {};
    for (int pass = 1; pass <= n; ++pass) {
        int bestKey = 0;
        int best = 0;
        for (int pos = 1; pos <= n; ++pos) {
            const uint16_t c = AODSTREL[pos];
            if (c == 0) continue;
            if (best == 0) best = pos;
            const int type = Unit(c).TIP;
            if (type > bestKey) {
                bestKey = type;
                best = pos;
            }
            if (escortInPlay && (type == Objectives[1].UnitType || type == Objectives[2].UnitType)) {
                bestKey = 200;
                best = pos;
            }
            if (PortList[0].X > 0 && IsUnitInPort(c)) {
                bestKey = 200;
                best = pos;
            }
        }
        sorted[pass] = AODSTREL[best];
        AODSTREL[best] = 0;
    }
    for (int i = 1; i <= n; ++i)
        AODSTREL[i] = sorted[i];
}

// A contact standing on a port cell of either owner (head or second cell) is in port.
bool IsUnitInPort(uint16_t id) {
    const UnitRecord& u = Unit(id);
    if (u.X == 0) return false;
    if (DecodeMapCell(u.X, u.Y).PortKind != 0) return true;
    if (IsTwoCellType(u.TIP)) {
        const UnitRecord& tail = Unit(static_cast<uint16_t>(id + TailIdOffset));
        if (tail.X != 0 && DecodeMapCell(tail.X, tail.Y).PortKind != 0) return true;
    }
    return false;
}

void RememberContacts() {
    for (int i = 1; i <= AODSTREL[0]; ++i) {
        const uint16_t c = AODSTREL[i];
        if (Unit(c).X == 0) continue;
        bool known = false;
        for (int k = 1; k <= KnownCapacity; ++k) {
            if (AGONIC[k] == c) known = true;
        }
        if (known) continue;
        for (int k = 1; k <= KnownCapacity; ++k) {
            if (AGONIC[k] == 0) {
                AGONIC[k] = c;
                AGONIC[0] = static_cast<uint16_t>(AGONIC[0] + 1);
                break;
            }
        }
    }
}

}  // namespace rules
