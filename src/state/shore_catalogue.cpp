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
                codes[i] = InteriorLandCode(depth[i] < 0 ? 99 : depth[i]);
            } else {
                codes[i] = ShoreCodeForMask(mask);
            }
        }
    return codes;
}
