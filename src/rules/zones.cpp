#include "rules/zones.h"

#include <algorithm>

#include "state/map_grid.h"

namespace rules {

namespace {

// A band of six rows or columns carries its lanes on its first, fourth and sixth line.
constexpr int kLaneOffsets[3] = {0, 3, 5};
constexpr int kBandWidth = 6;
constexpr int kMaxSectors = 30;
constexpr int kDiagonalSectors = 6;
constexpr int kMaxTrimSteps = 5;

struct DiagonalShape {
    // End cells as offsets: a corner (0 = the zone's first column or row, 1 = its last) plus a shift.
    int firstCornerX, firstShiftX, firstCornerY, firstShiftY;
    int secondCornerX, secondShiftX, secondCornerY, secondShiftY;
    int lanes;
    std::uint8_t velicina;
};

// The six diagonal sectors of a zone without port, in the order they are added.
constexpr DiagonalShape kDiagonals[kDiagonalSectors] = {
    {0, 0, 0, 0, 1, 0, 1, 0, 3, 3},    // (X, Y) .. (X1, Y1)
    {0, 0, 0, 4, 1, -4, 1, 0, 1, 1},   // (X, Y + 4) .. (X1 - 4, Y1)
    {0, 4, 0, 0, 1, 0, 1, -4, 1, 1},   // (X + 4, Y) .. (X1, Y1 - 4)
    {0, 0, 1, 0, 1, 0, 0, 0, 3, 3},    // (X, Y1) .. (X1, Y)
    {0, 4, 1, 0, 1, 0, 0, 4, 1, 1},    // (X + 4, Y1) .. (X1, Y + 4)
    {0, 0, 1, -4, 1, -4, 0, 0, 1, 1},  // (X, Y1 - 4) .. (X1 - 4, Y)
};

bool ZoneHasPort(const ZoneRecord& zone) {
    return zone.Port != 0;
}

// How many row bands (and as many column bands) a zone gets: one per six cells of its side, no more than
// the sector table holds together with the diagonals of a zone without port.
int BandCount(const ZoneRecord& zone) {
    const int room = ZoneHasPort(zone) ? kMaxSectors : kMaxSectors - kDiagonalSectors;
    return std::min(zone.Size / kBandWidth, room / 2);
}

// Moves one end of a diagonal lane off land, up to five steps towards the other end.
void TrimEnd(std::int32_t& x, std::int32_t& y, std::int32_t otherX, std::int32_t otherY) {
    for (int step = 0; step < kMaxTrimSteps && IsLandForZones(x, y); ++step) {
        int dx = 0;
        int dy = 0;
        StepSign(x, y, otherX, otherY, dx, dy);
        x += dx;
        y += dy;
    }
}

// A diagonal end that the trimming leaves off the map is put on the map's border, so no unit is ever
// sent to a cell outside it.
void KeepOnMap(std::int32_t& x, std::int32_t& y) {
    x = std::clamp<std::int32_t>(x, 1, std::max(1, MapWidth));
    y = std::clamp<std::int32_t>(y, 1, std::max(1, MapHeight));
}

}  // namespace

bool IsLandForZones(int x, int y) {
    if (x < 1 || y < 1 || x > MapWidth || y > MapHeight || x > MapSizeMax || y > MapSizeMax) return true;
    return DecodeMapCell(x, y).Land == 1;
}

bool IsTacticalZone(int zone) {
    return zone >= 5 && zone <= std::min(ZoneCount + 4, 26);
}

bool IsLaneUsable(const LaneRecord& lane) {
    return lane.EKS0X > 0 && lane.EKS0Y > 0 && lane.EKS1X > 0 && lane.EKS1Y > 0;
}

SectorRecord* FindSector(int zone, int sector) {
    if (!IsZoneNumber(zone)) return nullptr;
    ZoneRecord& z = Zones[zone];
    if (sector < 1 || sector > std::min<int>(z.SectorCount, kMaxSectors)) return nullptr;
    return &z.Sectors[sector];
}

const LaneRecord* FindLane(int zone, int sector, int lane) {
    const SectorRecord* s = FindSector(zone, sector);
    if (s == nullptr || lane < 1 || lane > 3) return nullptr;
    const LaneRecord& l = s->Lanes[lane];
    return IsLaneUsable(l) ? &l : nullptr;
}

void StepSign(int a, int b, int c, int d, int& dx, int& dy) {
    dx = a > c ? -1 : 1;
    dy = b > d ? -1 : 1;
}

void SetupZoneSectors() {
    // Zones keep their sectors between battles; clearing them all first means a lane that finds no sea
    // on this map can never carry the ends it had on the last one.
    for (ZoneRecord& zone : Zones) {
        zone.Sectors.Fill(SectorRecord{});
        zone.SectorCount = 0;
    }
    const int last = std::min(ZoneCount + 4, 26);
    for (int z = 5; z <= last; ++z) {
        BuildZoneSectors(static_cast<std::uint8_t>(z));
        MeasureZoneLanes(static_cast<std::uint8_t>(z));
        if (Zones[z].Port == 0) AddDiagonalSectors(static_cast<std::uint8_t>(z));
    }
}

void BuildZoneSectors(std::uint8_t zoneNumber) {
    ZoneRecord& zone = Zones[zoneNumber];
    const int n = BandCount(zone);
    zone.SectorCount = static_cast<std::uint8_t>(2 * n);
    for (int i = 1; i <= n; ++i) {
        SectorRecord& rows = zone.Sectors[i];
        SectorRecord& columns = zone.Sectors[n + i];
        rows = SectorRecord{};
        columns = SectorRecord{};
        rows.Kind = 'H';
        columns.Kind = 'V';
        for (int l = 1; l <= 3; ++l) {
            const int offset = kBandWidth * (i - 1) + kLaneOffsets[l - 1];
            rows.Lanes[l].FU = static_cast<std::uint8_t>(zone.Y + offset);
            columns.Lanes[l].FU = static_cast<std::uint8_t>(zone.X + offset);
        }
    }
}

void MeasureZoneLanes(std::uint8_t zoneNumber) {
    ZoneRecord& zone = Zones[zoneNumber];
    const int size = zone.Size;
    const int sectors = std::min<int>(zone.SectorCount, kMaxSectors);
    for (int s = 1; s <= sectors; ++s) {
        SectorRecord& sector = zone.Sectors[s];
        if (sector.Kind != 'H' && sector.Kind != 'V') continue;
        const bool alongRow = sector.Kind == 'H';
        int shortLanes = 0;
        for (int l = 1; l <= 3; ++l) {
            LaneRecord& lane = sector.Lanes[l];
            auto cellAt = [&](int k, int& x, int& y) {
                x = alongRow ? zone.X - 1 + k : lane.FU;
                y = alongRow ? lane.FU : zone.Y - 1 + k;
            };
            for (int k = 1; k <= size; ++k) {
                int x = 0;
                int y = 0;
                cellAt(k, x, y);
                if (!IsLandForZones(x, y)) {
                    lane.EKS0X = x;
                    lane.EKS0Y = y;
                    break;
                }
            }
            for (int k = size; k >= 1; --k) {
                int x = 0;
                int y = 0;
                cellAt(k, x, y);
                if (!IsLandForZones(x, y)) {
                    lane.EKS1X = x;
                    lane.EKS1Y = y;
                    break;
                }
            }
            const auto length = static_cast<std::uint8_t>(alongRow ? lane.EKS1X + 1 - lane.EKS0X
                                                                   : lane.EKS1Y + 1 - lane.EKS0Y);
            lane.LaneClass = 2;
            if (length >= size * 75 / 100) lane.LaneClass = 3;
            if (length < size * 45 / 100) lane.LaneClass = 1;
            if (lane.LaneClass == 1) ++shortLanes;
        }
        sector.VELICINA = static_cast<std::uint8_t>(3 - shortLanes);
        // A lane without a single sea cell has no ends. A lone ship takes lane 1 and a pair may take lane
        // 2 or 3, so such a sector takes no group when lane 1 is missing, and one ship when another is.
        if (!IsLaneUsable(sector.Lanes[1])) {
            sector.VELICINA = 0;
        } else if (!IsLaneUsable(sector.Lanes[2]) || !IsLaneUsable(sector.Lanes[3])) {
            sector.VELICINA = std::min<std::uint8_t>(sector.VELICINA, 1);
        }
    }
}

void AddDiagonalSectors(std::uint8_t zoneNumber) {
    ZoneRecord& zone = Zones[zoneNumber];
    if (zone.SectorCount + kDiagonalSectors > kMaxSectors) return;
    const int x0 = zone.X;
    const int y0 = zone.Y;
    const int x1 = zone.X + zone.Size - 1;
    const int y1 = zone.Y + zone.Size - 1;
    for (int k = 0; k < kDiagonalSectors; ++k) {
        const DiagonalShape& shape = kDiagonals[k];
        SectorRecord& sector = zone.Sectors[zone.SectorCount + 1 + k];
        sector = SectorRecord{};
        sector.Kind = 'K';
        sector.VELICINA = shape.velicina;
        LaneRecord lane;
        lane.FU = 0;
        lane.LaneClass = 3;
        lane.EKS0X = (shape.firstCornerX ? x1 : x0) + shape.firstShiftX;
        lane.EKS0Y = (shape.firstCornerY ? y1 : y0) + shape.firstShiftY;
        lane.EKS1X = (shape.secondCornerX ? x1 : x0) + shape.secondShiftX;
        lane.EKS1Y = (shape.secondCornerY ? y1 : y0) + shape.secondShiftY;
        // The first ends are trimmed before the second ones, so the second end steps towards the
        // trimmed first end.
        TrimEnd(lane.EKS0X, lane.EKS0Y, lane.EKS1X, lane.EKS1Y);
        TrimEnd(lane.EKS1X, lane.EKS1Y, lane.EKS0X, lane.EKS0Y);
        KeepOnMap(lane.EKS0X, lane.EKS0Y);
        KeepOnMap(lane.EKS1X, lane.EKS1Y);
        for (int l = 1; l <= shape.lanes; ++l)
            sector.Lanes[l] = lane;
    }
    zone.SectorCount = static_cast<std::uint8_t>(zone.SectorCount + kDiagonalSectors);
}

}  // namespace rules
