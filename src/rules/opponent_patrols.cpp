/*
 * Moves enemy groups between zones and their ships along patrol lanes. Zone changes work on the
 * group record: WantsZoneChange decides, ChooseNewZone rewrites the zone, and
 * SendGroupToZoneCentre passes it on to the ships. From there each ship is steered through its own
 * STANJE and its waypoint in X3, Y3: CheckZoneReached ends the trip to the zone, CheckLaneReached
 * starts the patrol, and PatrolLane swaps the waypoint between the lane's two ends. Lookups that
 * find no group, sector or lane leave the ship or group as it was.
 */
#include "rules/opponent_patrols.h"

#include <algorithm>
#include <string>

#include "rules/opponent_sectors.h"
#include "rules/zones.h"
#include "state/game_state.h"
#include "state/random.h"

namespace rules {

namespace {

constexpr int kZoneChangeTries = 99;
// Zones of this size are passed over as destinations in ChooseNewZone and left out of the count in
// CheckZoneReached.
constexpr std::uint8_t kPortZoneSize = 6;

// The lower bound stops at 0: centre 2 with reach 3 accepts 0 to 5.
bool InSpan(int v, int centre, int reach) {
    return v >= ClampToZero(centre - reach) && v <= centre + reach;
}

void CountLeg(UnitRecord& u) {
    if (u.PatrolLegs < 255) ++u.PatrolLegs;
}

void HeadFor(UnitRecord& u, std::int32_t x, std::int32_t y) {
    u.X3 = static_cast<std::uint8_t>(x);
    u.Y3 = static_cast<std::uint16_t>(y);
}

// Counting starts at zone 5 and ends at the first number IsTacticalZone rejects, so a zone after a
// gap would not be counted.
int TacticalZonesWhere(bool (*test)(const ZoneRecord&)) {
    int n = 0;
    for (int z = 5; IsTacticalZone(z); ++z) {
        if (test(Zones[z])) ++n;
    }
    return n;
}

// Whether group `group` could move into zone L: L has more sectors than the groups working there plus
// one, and a free sector that fits the group.
bool ZoneHasRoomFor(const EnemyGroupRecord& group, int zone) {
    if (!IsZoneNumber(zone)) return false;
    const ZoneRecord& z = Zones[zone];
    // With 4 sectors, 2 groups leave room (4 against 3) and 3 groups do not (4 against 4).
    if (z.SectorCount <= GroupsInZone(zone) + 1) return false;
    for (int s = 1; s <= z.SectorCount && s <= 30; ++s) {
        if (z.Sectors[s].Group == 0 && z.Sectors[s].VELICINA >= group.ShipCount) return true;
    }
    return false;
}

// "Random > 0.5" on a fine draw.
bool CoinAboveHalf() {
    constexpr std::int32_t kSteps = 1 << 30;
    return Random(kSteps) > kSteps / 2;
}

}  // namespace

int ClampToZero(int value) {
    return value < 0 ? 0 : value;
}

int GroupsInZone(int zone) {
    int m = 0;
    for (int g = 1; g <= EnemyGroupCount && g <= 20; ++g) {
        if (EnemyGroups[g].Zone == zone) ++m;
    }
    return m;
}

// An H lane is joined by row alone and a V lane by column alone, within one cell, wherever the
// ship is along the lane; K needs both within two. With Y3 at 20, a ship on an H lane starts
// patrolling in rows 19 to 21.
void CheckLaneReached(std::uint16_t id) {
    UnitRecord& u = Units[id];
    const SectorRecord* sector = FindSector(ZoneOfGroup(u.GRUPA), u.SEKTOR);
    if (sector == nullptr) return;
    switch (sector->Kind) {
        case 'H':
            if (u.Y + 1 >= u.Y3 && u.Y <= u.Y3 + 1) u.STANJE = StatePatrolling;
            break;
        case 'V':
            if (u.X + 1 >= u.X3 && u.X <= u.X3 + 1) u.STANJE = StatePatrolling;
            break;
        case 'K':
            if (u.X + 2 >= u.X3 && u.X <= u.X3 + 2 && u.Y + 2 >= u.Y3 && u.Y <= u.Y3 + 2) {
                u.STANJE = StatePatrolling;
            }
            break;
        default:
            break;
    }
}

void PatrolLane(std::uint16_t id) {
    UnitRecord& u = Units[id];
    const int zone = ZoneOfGroup(u.GRUPA);
    const SectorRecord* sector = FindSector(zone, u.SEKTOR);
    // A ship whose group holds no sector with this lane has nothing to patrol (a ship hit before its
    // group ever had a sector, a lane without sea): it keeps its waypoint.
    const LaneRecord* lane = FindLane(zone, u.SEKTOR, u.SINA);
    if (sector == nullptr || lane == nullptr) return;
    const int t = Zones[zone].Port == 0 ? 2 : 1;
    const int a0 = static_cast<std::uint8_t>(lane->EKS0X);
    const int b0 = static_cast<std::uint8_t>(lane->EKS0Y);
    const int a1 = static_cast<std::uint8_t>(lane->EKS1X);
    const int b1 = static_cast<std::uint8_t>(lane->EKS1Y);
    // The tests expect H lanes to run from the lower column to the higher and V lanes from the
    // lower row to the higher. With ends at columns 10 and 30 and t at 2, a ship at column 12 or
    // less heads for the second end, and one at 28 or more for the first, if its row is within 3
    // of the end it is at. Where both tests pass, the second one sets the heading and two legs are
    // counted.
    switch (sector->Kind) {
        case 'H':
            if (u.X <= a0 + t && InSpan(u.Y, b0, 3)) {
                HeadFor(u, a1, b1);
                CountLeg(u);
            }
            if (u.X >= a1 - t && InSpan(u.Y, b1, 3)) {
                HeadFor(u, a0, b0);
                CountLeg(u);
            }
            break;
        case 'V':
            if (u.Y <= b0 + t && InSpan(u.X, a0, 3)) {
                HeadFor(u, a1, b1);
                CountLeg(u);
            }
            if (u.Y >= b1 - t && InSpan(u.X, a1, 3)) {
                HeadFor(u, a0, b0);
                CountLeg(u);
            }
            break;
        case 'K':
            if (InSpan(u.X, a0, 3) && InSpan(u.Y, b0, 3)) {
                HeadFor(u, a1, b1);
                CountLeg(u);
            }
            if (InSpan(u.X, a1, 3) && InSpan(u.Y, b1, 3)) {
                HeadFor(u, a0, b0);
                CountLeg(u);
            }
            break;
        default:
            break;
    }
}

// A group in a zone with a port stays. An edge zone is reason enough to leave by itself; elsewhere
// it takes a second portless tactical zone and either more than 12 turns in the zone or, on turn
// 1, a won coin toss.
bool WantsZoneChange(std::uint16_t id) {
    const int g = Units[id].GRUPA;
    const EnemyGroupRecord* group = FindGroup(g);
    const int zone = ZoneOfGroup(g);
    if (group == nullptr || !IsZoneNumber(zone)) return false;
    if (Zones[zone].Port != 0) return false;
    const int n = TacticalZonesWhere([](const ZoneRecord& z) { return z.Port == 0; });
    bool want = false;
    if (IsEdgeZone(zone)) want = true;
    if (group->TurnsInZone > 12 && n > 1) want = true;
    if (n > 1 && GVREME == 1 && !IsEdgeZone(zone)) {
        Randomize();
        if (CoinAboveHalf()) want = true;
    }
    // Room is tested last and overrides the reasons above, so a group with nowhere to go does not
    // ask to move.
    if (want && !LinkedZoneHasRoom(id)) want = false;
    return want;
}

// A true result does not promise a move: ChooseNewZone draws its link at random and applies its
// own size test.
bool LinkedZoneHasRoom(std::uint16_t id) {
    const int g = Units[id].GRUPA;
    const EnemyGroupRecord* group = FindGroup(g);
    const int zone = ZoneOfGroup(g);
    if (group == nullptr || !IsZoneNumber(zone)) return false;
    for (int k = 1; k <= 5; ++k) {
        const int linked = Zones[zone].Links[k];
        if (linked != 0 && ZoneHasRoomFor(*group, linked)) return true;
    }
    return false;
}

void ChooseNewZone(std::uint16_t id) {
    const std::uint8_t g = Units[id].GRUPA;
    EnemyGroupRecord* group = FindGroup(g);
    const int zone = ZoneOfGroup(g);
    if (group == nullptr || !IsZoneNumber(zone)) return;
    const ZoneRecord& here = Zones[zone];
    int m = 0;
    for (int k = 1; k <= 5; ++k) {
        const int linked = here.Links[k];
        if (IsZoneNumber(linked) && Zones[linked].Size != kPortZoneSize) ++m;
    }
    // This exit leaves the group record untouched, whereas running out of draws resets
    // TurnsInZone.
    if (m == 0) {
        if (!GFINALE) OpponentDebugMessage("NEMA VEZU ZA DRUGU ZONU,OSTAJE U STROJ");
        return;
    }
    // One reseed, then up to 99 draws: the tries differ from one another whatever the clock does.
    Randomize();
    for (int attempt = 0; attempt < kZoneChangeTries; ++attempt) {
        const int linked = here.Links[Random(m) + 1];
        // A gap in the links (0) names no zone: that try fails.
        if (!IsZoneNumber(linked) || Zones[linked].Size == kPortZoneSize) continue;
        if (!ZoneHasRoomFor(*group, linked)) continue;
        // The group gives up its sector in the zone it leaves.
        ReleaseGroupSector(g);
        group->PreviousZone = static_cast<std::uint8_t>(zone);
        group->Zone = static_cast<std::uint8_t>(linked);
        group->TurnsInZone = 0;
        return;
    }
    // All draws failed, so the group stays. Resetting TurnsInZone means the test for more than 12
    // turns has to build up again before it can ask for another move.
    group->PreviousZone = static_cast<std::uint8_t>(zone);
    group->TurnsInZone = 0;
    if (!GFINALE) OpponentDebugMessage("OSTAJE U STROJ ZONI " + std::to_string(zone));
}

void SendGroupToZoneCentre(std::uint8_t g) {
    EnemyGroupRecord* group = FindGroup(g);
    if (group == nullptr || !IsZoneNumber(group->Zone)) return;
    const ZoneRecord& zone = Zones[group->Zone];
    // The inner max keeps the upper bound at 1 or more, since std::clamp needs a low bound no
    // greater than the high one. A zone at X 10 with Size 7 has its centre at column 13, as the
    // halving drops the remainder.
    const int cx = std::clamp<int>(zone.X + zone.Size / 2, 1, std::max(1, MapWidth));
    const int cy = std::clamp<int>(zone.Y + zone.Size / 2, 1, std::max(1, MapHeight));
    for (int j = 1; j <= 4; ++j) {
        if (!SlotHoldsUnit(*group, j)) continue;
        UnitRecord& u = Units[group->Ships[j]];
        if (u.Active == 0) continue;
        u.STANJE = StateToZoneCentre;
        u.PatrolLegs = 0;
        u.ZONA = group->Zone;
        HeadFor(u, cx, cy);
    }
}

void CheckZoneReached(std::uint16_t id) {
    UnitRecord& u = Units[id];
    const int n = TacticalZonesWhere([](const ZoneRecord& z) { return z.Size != kPortZoneSize; });
    // With a single such zone there is nowhere else to travel, so the ship goes on to choose a
    // sector wherever it is; a holding ship keeps holding.
    if (n == 1) {
        if (u.STANJE != StateHolding) u.STANJE = StateChoosingSector;
        return;
    }
    // Within 3 cells both ways is near enough: X3 at 20 accepts columns 17 to 23. A zone port
    // owned by 1 then takes precedence over choosing a sector.
    if (u.X + 3 >= u.X3 && u.X <= u.X3 + 3 && u.Y + 3 >= u.Y3 && u.Y <= u.Y3 + 3) {
        u.STANJE = StateChoosingSector;
        if (IsZoneNumber(u.ZONA)) {
            const int port = Zones[u.ZONA].Port;
            if (port >= 1 && port <= PortList[0].X && port <= 25 && PortList[port].Owner == 1) {
                u.STANJE = StateToZonePort;
            }
        }
    }
}

}  // namespace rules
