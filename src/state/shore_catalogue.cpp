#include "state/shore_catalogue.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The four-edges-no-corner shape is drawn as four edges with the north-east corner:
// one neighbour away, and the lowest mask of the four such shapes.
constexpr uint8_t kCrossMask = kShoreNorth | kShoreEast | kShoreSouth | kShoreWest;
constexpr uint8_t kCrossDrawnAs = kCrossMask | kShoreNorthEast;

std::array<uint8_t, 256> BuildCodeByMask(std::array<uint8_t, kShoreShapeCount>& masks) {
    std::array<uint8_t, 256> code_by_canonical{};
    int next = 0;
    for (int m = 0; m < 255; ++m) {
        const auto mask = static_cast<uint8_t>(m);
        if (CanonicalShoreMask(mask) != mask || mask == kCrossMask) continue;
        masks[next] = mask;
        code_by_canonical[mask] = static_cast<uint8_t>(kFirstShoreCode + next);
        ++next;
    }
    code_by_canonical[kCrossMask] = code_by_canonical[kCrossDrawnAs];
    std::array<uint8_t, 256> code_by_mask{};
    for (int m = 0; m < 256; ++m)
        code_by_mask[m] = code_by_canonical[CanonicalShoreMask(static_cast<uint8_t>(m))];
    return code_by_mask;
}

struct Catalogue {
    std::array<uint8_t, kShoreShapeCount> masks{};
    std::array<uint8_t, 256> code_by_mask{};
    Catalogue() { code_by_mask = BuildCodeByMask(masks); }
};

const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

// A number 0..1 for a lattice point, the same on every build.
double LatticeValue(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

// Smooth noise over map cells: lattice values every `period` cells, blended with a smoothstep, so
// that neighbouring cells mostly agree and the kinds of land form patches of irregular shape.
double CellNoise(int x, int y, int period, uint32_t seed) {
    const int gx = x >= 0 ? x / period : (x - period + 1) / period;
    const int gy = y >= 0 ? y / period : (y - period + 1) / period;
    auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double fx = smooth(static_cast<double>(x - gx * period) / period);
    const double fy = smooth(static_cast<double>(y - gy * period) / period);
    const double top =
        LatticeValue(gx, gy, seed) + (LatticeValue(gx + 1, gy, seed) - LatticeValue(gx, gy, seed)) * fx;
    const double bottom = LatticeValue(gx, gy + 1, seed) +
                          (LatticeValue(gx + 1, gy + 1, seed) - LatticeValue(gx, gy + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

}  // namespace

uint8_t CanonicalShoreMask(uint8_t mask) {
    auto keep_corner = [mask](uint8_t corner, uint8_t edge_a, uint8_t edge_b) -> uint8_t {
        return ((mask & edge_a) && (mask & edge_b)) ? (mask & corner) : 0;
    };
    const uint8_t edges = mask & (kShoreNorth | kShoreEast | kShoreSouth | kShoreWest);
    return static_cast<uint8_t>(edges | keep_corner(kShoreNorthEast, kShoreNorth, kShoreEast) |
                                keep_corner(kShoreSouthEast, kShoreSouth, kShoreEast) |
                                keep_corner(kShoreSouthWest, kShoreSouth, kShoreWest) |
                                keep_corner(kShoreNorthWest, kShoreNorth, kShoreWest));
}

uint8_t ShoreCodeForMask(uint8_t mask) {
    return TheCatalogue().code_by_mask[mask];
}

uint8_t ShoreMaskForCode(uint8_t code) {
    if (code < kFirstShoreCode || code > kLastShoreCode) return 0;
    return TheCatalogue().masks[code - kFirstShoreCode];
}

const std::array<uint8_t, kShoreShapeCount>& ShoreMasks() {
    return TheCatalogue().masks;
}

uint8_t InteriorLandCode(int depth) {
    const int step = std::clamp(depth - 2, 0, kLastInteriorCode - kFirstInteriorCode);
    return static_cast<uint8_t>(kFirstInteriorCode + step);
}

uint8_t InteriorLandCodeAt(int x, int y, int depth) {
    // Two meadows mixed cell by cell, woods where one field is high, hills and heights where
    // another is; never deeper than the distance from the water allows.
    const double relief = CellNoise(x, y, 6, 11) * 0.7 + CellNoise(x, y, 3, 12) * 0.3;
    const double woods = CellNoise(x, y, 4, 13) * 0.75 + CellNoise(x, y, 2, 14) * 0.25;
    int code = LatticeValue(x, y, 15) < 0.5 ? kFirstInteriorCode : kFirstInteriorCode + 1;
    if (relief > 0.7)
        code = kLastInteriorCode;
    else if (relief > 0.58)
        code = kLastInteriorCode - 1;
    else if (woods > 0.56)
        code = kFirstInteriorCode + 2;
    return static_cast<uint8_t>(std::min<int>(code, InteriorLandCode(depth)));
}

std::vector<uint8_t> ChooseLandCodes(int width, int height, const std::vector<bool>& land) {
    std::vector<uint8_t> codes(static_cast<size_t>(width) * height, 0);
    if (width <= 0 || height <= 0 || land.size() != codes.size()) return codes;
    auto land_at = [&](int x, int y) {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return static_cast<bool>(land[static_cast<size_t>(y) * width + x]);
    };
    // Neighbour offsets in bit order: N, NE, E, SE, S, SW, W, NW (rows grow southwards).
    static constexpr int kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

    // Distance to the nearest water cell, for the interior codes: a multi-source
    // breadth-first pass over the eight neighbours, water cells at distance 0.
    std::vector<int> depth(codes.size(), -1);
    std::vector<int> queue;
    queue.reserve(codes.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!land_at(x, y)) {
                depth[static_cast<size_t>(y) * width + x] = 0;
                queue.push_back(y * width + x);
            }
    for (size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        const int cx = cell % width, cy = cell / width;
        for (int k = 0; k < 8; ++k) {
            const int nx = cx + kDx[k], ny = cy + kDy[k];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            int& d = depth[static_cast<size_t>(ny) * width + nx];
            if (d >= 0) continue;
            d = depth[cell] + 1;
            queue.push_back(ny * width + nx);
        }
    }

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!land_at(x, y)) continue;
            uint8_t mask = 0;
            for (int k = 0; k < 8; ++k)
                if (land_at(x + kDx[k], y + kDy[k])) mask |= static_cast<uint8_t>(1u << k);
            const size_t i = static_cast<size_t>(y) * width + x;
            if (mask == kAllNeighboursLand) {
                // A map that is land everywhere has no water to measure from.
                codes[i] = InteriorLandCodeAt(x, y, depth[i] < 0 ? 99 : depth[i]);
            } else {
                codes[i] = ShoreCodeForMask(mask);
            }
        }
    return codes;
}
