// How one land cell of the map is drawn from the land sheets: the land of its climate, and over it the
// layers that give woods, hills, heights and the ground of a neighbouring climate their rounded shapes
// among the cells around. The battle map and the map compiler's review pictures both draw by it.
#pragma once

#include <array>
#include <cstdint>

#include "screens/map/sheet_layout.h"
#include "state/shore_catalogue.h"

namespace screens {

// What lies in a cell for the land's shapes.
enum class LandKind : std::int8_t { Water = -1, Ground = 0, SecondGround = 1, Woods, Hills, Heights, Shore };

// One picture of a cell: picture Index of the land sheet of Climate (Layer empty) or of one of its
// layer sheets. A picture Within a shape is drawn only where picture Within of its climate's ground
// layer shows (Inside) or only where it does not: a shore piece on the line between two climates is
// the one climate's piece in the ragged patch of the other's ground, so the beach changes its colours
// as raggedly as the land behind it does.
struct LandPicture {
    sheets::LandClimate Climate = sheets::LandClimate::Temperate;
    bool IsLayer = false;
    sheets::LandLayer Layer = sheets::LandLayer::Ground;
    int Index = 0;
    int Within = -1;  // -1: the whole picture
    bool Inside = true;
};

struct LandLook {
    std::array<LandPicture, 4> Pictures{};
    int Count = 0;
    // Everything the pictures depend on, in 32 bits: the same key, the same cell picture.
    std::uint32_t Key = 0;
};

// The climate that gives way where two meet: the one nearer the equator lies under, and the land of a
// cell of the other climate beside it draws over it in a ragged patch.
constexpr int ClimateRank(sheets::LandClimate c) {
    switch (c) {
        case sheets::LandClimate::Tropical:
            return 0;
        case sheets::LandClimate::Mediterranean:
            return 1;
        case sheets::LandClimate::Temperate:
            return 2;
        case sheets::LandClimate::Arctic:
            return 3;
    }
    return 2;
}

// The layer picture for a cell whose neighbours `in(x, y)` says belong to the layer's shape: 0 when all
// of them do, else the shape of the shore piece of that neighbour mask.
template <class In>
int LayerShape(int column, int row, In&& in) {
    static constexpr int kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1}, kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    std::uint8_t mask = 0;
    for (int i = 0; i < 8; ++i)
        if (in(column + kDx[i], row + kDy[i])) mask = static_cast<std::uint8_t>(mask | (1u << i));
    const std::uint8_t code = ShoreCodeForMask(CanonicalShoreMask(mask));
    return code == 0 ? 0 : code - kFirstInteriorCode;
}

// Whether a whole cell of hills or heights at (column, row) takes the second look of its layer: about
// one in two, scattered, so that a stretch of hills or mountains repeats no pattern from cell to cell.
constexpr bool HillsSecondLook(int column, int row) {
    auto h = static_cast<std::uint32_t>(column) * 0x9E3779B1u ^ static_cast<std::uint32_t>(row) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return (h & 0x100u) != 0;
}

// The look of land cell (column, row) whose land-sheet picture is `index` (0..49: the interior kinds,
// then the shore pieces). `kind(x, y)` and `climate(x, y)` answer for any cell, on the map or beyond
// it (beyond it as the nearest cell on its border, so that the land runs on off the map).
template <class KindAt, class ClimateAt>
LandLook LandLookOf(int column, int row, int index, KindAt&& kind, ClimateAt&& climate) {
    using sheets::LandLayer;
    LandLook look;
    const sheets::LandClimate own = climate(column, row);
    auto add = [&](sheets::LandClimate c, bool is_layer, LandLayer layer, int picture, int within = -1,
                   bool inside = true) {
        look.Pictures[static_cast<std::size_t>(look.Count++)] = {c, is_layer, layer, picture, within, inside};
    };
    auto key = [&](unsigned value, int bits) { look.Key = (look.Key << bits) | value; };
    key(static_cast<unsigned>(own), 2);
    key(static_cast<unsigned>(index), 6);
    // The climate of the land beside it that gives way, when there is one. The sea has no climate: a
    // coast keeps its own colours towards the water, and changes them only towards the land of the
    // other climate along it.
    sheets::LandClimate under = own;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (kind(column + dx, row + dy) == LandKind::Water) continue;
            const sheets::LandClimate c = climate(column + dx, row + dy);
            if (ClimateRank(c) < ClimateRank(under)) under = c;
        }
    auto same_climate = [&](int x, int y) { return kind(x, y) == LandKind::Water || climate(x, y) == own; };
    key(static_cast<unsigned>(under), 2);
    if (index >= 5) {  // a shore piece: the same coast in either climate's colours
        if (under == own) {
            add(own, false, LandLayer::Ground, index);
            key(0, 18);
            return look;
        }
        const int shape = LayerShape(column, row, same_climate);
        add(under, false, LandLayer::Ground, index, shape, false);
        add(own, false, LandLayer::Ground, index, shape, true);
        key(static_cast<unsigned>(shape), 18);
        return look;
    }
    if (under != own) {
        add(under, false, LandLayer::Ground, 0);
        const int shape = LayerShape(column, row, same_climate);
        add(own, true, LandLayer::Ground, shape);
        key(static_cast<unsigned>(shape), 6);
    } else {
        add(own, false, LandLayer::Ground, index == 1 ? 1 : 0);
        key(0, 6);
    }
    auto of_kinds = [&](LandKind lo, LandKind hi) {
        return [&, lo, hi](int x, int y) {
            const LandKind k = kind(x, y);
            return k >= lo && k <= hi && same_climate(x, y);
        };
    };
    int first = 0, second = 0;
    switch (static_cast<LandKind>(index)) {
        case LandKind::Woods:
            first = LayerShape(column, row, of_kinds(LandKind::Woods, LandKind::Woods));
            add(own, true, LandLayer::Woods, first);
            break;
        case LandKind::Hills:
            first = LayerShape(column, row, of_kinds(LandKind::Hills, LandKind::Heights));
            if (first == 0 && HillsSecondLook(column, row)) first = sheets::kLayerSecondLook;
            add(own, true, LandLayer::Hills, first);
            break;
        case LandKind::Heights:
            first = LayerShape(column, row, of_kinds(LandKind::Hills, LandKind::Heights));
            add(own, true, LandLayer::Hills, first);
            second = LayerShape(column, row, of_kinds(LandKind::Heights, LandKind::Heights));
            if (second == 0 && HillsSecondLook(column, row)) second = sheets::kLayerSecondLook;
            add(own, true, LandLayer::Heights, second);
            break;
        default:
            break;
    }
    key(static_cast<unsigned>(first), 6);
    key(static_cast<unsigned>(second), 6);
    return look;
}

}  // namespace screens
