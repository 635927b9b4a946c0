#include "rules/opponent_sectors.h"

#include <vector>

#include "rules/zones.h"
#include "state/random.h"

namespace rules {

namespace {

bool IsComputerUnitId(int id) {
    return id >= FirstEnemyUnitId && id <= LastEnemyUnitId;
}

bool GroupFits(const EnemyGroupRecord& group, const SectorRecord& sector) {
    return sector.Group == 0 && group.ShipCount <= sector.VELICINA;
}

std::vector<int> FreeFittingSectors(const EnemyGroupRecord& group, int zone) {
    std::vector<int> found;
    if (!IsZoneNumber(zone)) return found;
    for (int s = 1; s <= Zones[zone].SectorCount && s <= 30; ++s) {
        if (GroupFits(group, Zones[zone].Sectors[s])) found.push_back(s);
    }
    return found;
}

int FilledSlots(const EnemyGroupRecord& group) {
    int count = 0;
    for (int j = 1; j <= 4; ++j) {
        if (group.Ships[j] != 0) ++count;
    }
    return count;
}

int LaneWeight(int type) {
    if (type >= 1 && type <= 49) return 1;
    if (type >= 50 && type <= 79) return 2;
    return 0;
}

}  // namespace

EnemyGroupRecord* FindGroup(int g) {
    return g >= 1 && g <= 20 ? &EnemyGroups[g] : nullptr;
}

EnemyGroupRecord* GroupOfUnit(std::uint16_t id) {
    if (id < FirstUnitId || id > LastUnitId) return nullptr;
    return FindGroup(Units[id].GRUPA);
}

bool SlotHoldsUnit(const EnemyGroupRecord& group, int slot) {
    return IsComputerUnitId(group.Ships[slot]);
}

int ZoneOfGroup(int g) {
    const EnemyGroupRecord* group = FindGroup(g);
    if (group == nullptr) return 0;
    if (group->Zone != 0) return group->Zone;
    return SlotHoldsUnit(*group, 1) ? Units[group->Ships[1]].ZONA : 0;
}

bool GroupHoldsSector(int g, int s) {
    const SectorRecord* sector = FindSector(ZoneOfGroup(g), s);
    return sector != nullptr && g != 0 && sector->Group == g;
}

void ReleaseGroupSector(std::uint8_t g) {
    for (ZoneRecord& zone : Zones) {
        for (SectorRecord& sector : zone.Sectors) {
            if (sector.Group == g) sector.Group = 0;
        }
    }
    if (EnemyGroupRecord* group = FindGroup(g)) group->Sector = 0;
}

bool GroupHasShipAfloat(const EnemyGroupRecord& group) {
    for (int j = 1; j <= 4; ++j) {
        if (SlotHoldsUnit(group, j) && Units[group.Ships[j]].Active != 0) return true;
    }
    return false;
}

void FreeSectorsOfEmptiedGroups() {
    // Judged by the ships afloat, not by the count: after a load the count includes the group's sunk
    // ships again, and a group sunk to its last ship then never reaches a count of 0.
    for (ZoneRecord& zone : Zones) {
        for (SectorRecord& sector : zone.Sectors) {
            const EnemyGroupRecord* group = FindGroup(sector.Group);
            if (sector.Group != 0 && (group == nullptr || !GroupHasShipAfloat(*group))) sector.Group = 0;
        }
    }
}

void AssignSectorToGroup(std::uint8_t g) {
    EnemyGroupRecord* group = FindGroup(g);
    if (group == nullptr) return;
    const int zone = ZoneOfGroup(g);
    if (FreeFittingSectors(*group, zone).empty()) {
        for (int j = 1; j <= 4; ++j) {
            if (SlotHoldsUnit(*group, j)) Units[group->Ships[j]].STANJE = StateHolding;
        }
        return;
    }
    // The sector the group leaves is freed where it lies. After a change of zone that is the old zone,
    // never a sector of the same number that another group holds in the new one.
    ReleaseGroupSector(g);
    if (group->Zone == 0) group->Zone = static_cast<std::uint8_t>(zone);
    // One draw among the free fitting sectors (the one just left included) picks as a draw repeated
    // until it hits one would, but always ends.
    const std::vector<int> candidates = FreeFittingSectors(*group, zone);
    Randomize();
    const int s = candidates[static_cast<std::size_t>(Random(static_cast<std::int32_t>(candidates.size())))];
    group->Sector = static_cast<std::uint8_t>(s);
    Zones[zone].Sectors[s].Group = g;
    AssignLanesInGroup(g);
}

void AssignLanesInGroup(std::uint8_t g) {
    EnemyGroupRecord* group = FindGroup(g);
    if (group == nullptr) return;
    const int count = FilledSlots(*group);
    int weight = 0;
    for (int j = 1; j <= 4; ++j) {
        if (SlotHoldsUnit(*group, j)) weight += LaneWeight(Units[group->Ships[j]].TIP);
    }
    for (int j = 1; j <= count; ++j) {
        if (!SlotHoldsUnit(*group, j)) continue;
        UnitRecord& u = Units[group->Ships[j]];
        if (j == 1) {
            u.SINA = 1;
        } else if (j == 2 && count == 2) {
            u.SINA = weight >= 3 ? 3 : 2;
        } else if (j == 2 && count == 3 && weight >= 3) {
            u.SINA = 2;
        } else if (j == 3 && count == 3 && weight >= 3) {
            u.SINA = 3;
        }
    }
    // A ship that was never given a lane (a light group of three, or more filled slots than ships
    // afloat) takes the first lane no other ship of the group patrols, or lane 1.
    for (int j = 1; j <= 4; ++j) {
        if (!SlotHoldsUnit(*group, j)) continue;
        UnitRecord& u = Units[group->Ships[j]];
        if (u.SINA >= 1 && u.SINA <= 3) continue;
        bool taken[4] = {false, false, false, false};
        for (int k = 1; k <= 4; ++k) {
            if (k != j && SlotHoldsUnit(*group, k)) {
                const int lane = Units[group->Ships[k]].SINA;
                if (lane >= 1 && lane <= 3) taken[lane] = true;
            }
        }
        u.SINA = 1;
        for (int lane = 1; lane <= 3; ++lane) {
            if (!taken[lane]) {
                u.SINA = static_cast<std::uint8_t>(lane);
                break;
            }
        }
    }
}

void SendGroupToLanes(std::uint8_t g) {
    EnemyGroupRecord* group = FindGroup(g);
    if (group == nullptr) return;
    const int zone = ZoneOfGroup(g);
    const int s = group->Sector;
    if (!GroupHoldsSector(g, s)) return;
    for (int j = 1; j <= 4; ++j) {
        if (!SlotHoldsUnit(*group, j)) continue;
        UnitRecord& u = Units[group->Ships[j]];
        if (u.STANJE != StateHolding) u.STANJE = StateToLaneEnd;
        u.SEKTOR = static_cast<std::uint8_t>(s);
        u.PatrolLegs = 0;
        // A lane with no sea gives its ship the first lane of the sector that has some.
        const LaneRecord* lane = FindLane(zone, s, u.SINA);
        for (int l = 1; lane == nullptr && l <= 3; ++l) {
            lane = FindLane(zone, s, l);
            if (lane != nullptr) u.SINA = static_cast<std::uint8_t>(l);
        }
        if (lane == nullptr) continue;
        const auto square = [](long v) { return v * v; };
        const long toFirst = square(u.X - lane->EKS0X) + square(u.Y - lane->EKS0Y);
        const long toSecond = square(u.X - lane->EKS1X) + square(u.Y - lane->EKS1Y);
        const bool second = toSecond > toFirst;
        u.X3 = static_cast<std::uint8_t>(second ? lane->EKS1X : lane->EKS0X);
        u.Y3 = static_cast<std::uint16_t>(second ? lane->EKS1Y : lane->EKS0Y);
    }
}

}  // namespace rules
