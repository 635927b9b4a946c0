#include "rules/sea_distance.h"

#include <algorithm>
#include <array>

#include "rules/move_range.h"
#include "rules/rules_common.h"
#include "state/game_state.h"

namespace rules {
namespace {

// The cells of the largest map with a border of land around them, row by row: a step off the map is a
// step onto land, so the search needs no bounds test.
constexpr int kSide = MapSizeMax + 2;
constexpr int kCells = kSide * kSide;
// Fields kept at once: the waypoints of a phase (zone centres, lane ends, ports) fit, and a field
// pushed out is worked out again when it is needed, to the same distances.
constexpr int kFields = 64;

constexpr int Index(int x, int y) {
    return y * kSide + x;
}

constexpr std::array<int, 8> kNeighbours = {1,         -1,        kSide,      -kSide,
                                            kSide + 1, kSide - 1, -kSide + 1, -kSide - 1};

struct Field {
    int toX = 0;
    int toY = 0;
    bool filled = false;
    std::uint32_t lastUse = 0;
    std::array<std::uint16_t, kCells> steps;
};

struct Cache {
    int width = 0;  // the map the sea below was taken from; 0: none taken yet
    int height = 0;
    std::array<std::uint8_t, kCells> sea{};  // 1: a ship may sail there
    std::array<Field, kFields> fields;
    std::uint32_t uses = 0;
    std::array<int, kCells> queue;
};

Cache cache;

bool IsSeaForShips(int x, int y) {
    std::uint16_t v = MapGrid[x][y];
    if (v >= PlayerUnitBase && v <= LastUnitId) {
        // Port artillery and radars never move: a harbour mouth they stand in is closed for good. Any
        // other unit's cell is judged by what lies under it.
        if (IsPortDefenceType(Units[v].TIP)) return false;
        v = Units[v].POZADINA;
    }
    return !IsLandValue(v);
}

void DropFields() {
    for (Field& f : cache.fields)
        f.filled = false;
}

// Takes the map's sea into the cache; true when it differs from the one the fields were worked out on.
bool TakeSea() {
    const int width = std::clamp(MapWidth, 0, MapSizeMax);
    const int height = std::clamp(MapHeight, 0, MapSizeMax);
    bool changed = width != cache.width || height != cache.height;
    for (int y = 1; y <= height; ++y) {
        for (int x = 1; x <= width; ++x) {
            const std::uint8_t sea = IsSeaForShips(x, y) ? 1 : 0;
            std::uint8_t& kept = cache.sea[static_cast<std::size_t>(Index(x, y))];
            if (kept != sea) changed = true;
            kept = sea;
        }
    }
    if (changed) {
        // What lay outside the old map is outside the new one too.
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (x < 1 || y < 1 || x > width || y > height)
                    cache.sea[static_cast<std::size_t>(Index(x, y))] = 0;
            }
        }
    }
    cache.width = width;
    cache.height = height;
    return changed;
}

void Fill(Field& field, int toX, int toY) {
    field.toX = toX;
    field.toY = toY;
    field.filled = true;
    field.steps.fill(static_cast<std::uint16_t>(kNoSeaWay));
    int head = 0;
    int tail = 0;
    const auto seed = [&](int x, int y, int steps) {
        const int i = Index(x, y);
        if (cache.sea[static_cast<std::size_t>(i)] == 0) return;
        field.steps[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(steps);
        cache.queue[static_cast<std::size_t>(tail++)] = i;
    };
    seed(toX, toY, 0);
    // A destination on land: the sea cells of the nearest ring around it that holds any.
    for (int r = 1; tail == 0 && r < std::max(cache.width, cache.height); ++r) {
        for (int x = toX - r; x <= toX + r; ++x) {
            for (int y = toY - r; y <= toY + r; ++y) {
                const bool onRing = x == toX - r || x == toX + r || y == toY - r || y == toY + r;
                if (onRing && x >= 1 && y >= 1 && x <= cache.width && y <= cache.height) seed(x, y, r);
            }
        }
    }
    while (head < tail) {
        const int i = cache.queue[static_cast<std::size_t>(head++)];
        const auto next = static_cast<std::uint16_t>(field.steps[static_cast<std::size_t>(i)] + 1);
        for (const int d : kNeighbours) {
            const auto n = static_cast<std::size_t>(i + d);
            if (cache.sea[n] == 0 || field.steps[n] != kNoSeaWay) continue;
            field.steps[n] = next;
            cache.queue[static_cast<std::size_t>(tail++)] = static_cast<int>(n);
        }
    }
}

const Field& FieldTo(int toX, int toY) {
    ++cache.uses;
    Field* oldest = &cache.fields[0];
    for (Field& f : cache.fields) {
        if (f.filled && f.toX == toX && f.toY == toY) {
            f.lastUse = cache.uses;
            return f;
        }
        if (!oldest->filled) continue;
        if (!f.filled || f.lastUse < oldest->lastUse) oldest = &f;
    }
    Fill(*oldest, toX, toY);
    oldest->lastUse = cache.uses;
    return *oldest;
}

}  // namespace

int SeaDistances::From(int x, int y) const {
    if (steps_ == nullptr || !OnMap(x, y)) return kNoSeaWay;
    return steps_[Index(x, y)];
}

SeaDistances SeaDistancesTo(int toX, int toY) {
    SeaDistances d;
    if (!OnMap(toX, toY) || MapWidth > MapSizeMax || MapHeight > MapSizeMax) return d;
    // Outside the computer's phase nobody has checked the land since it may have changed.
    if (cache.width == 0 || EnemyTurnActive == 0) CheckSeaDistancesAgainstMap();
    d.steps_ = FieldTo(toX, toY).steps.data();
    return d;
}

int SeaDistance(int x, int y, int toX, int toY) {
    return SeaDistancesTo(toX, toY).From(x, y);
}

void CheckSeaDistancesAgainstMap() {
    if (TakeSea()) DropFields();
}

void ForgetSeaDistances() {
    DropFields();
    cache.width = 0;
    cache.height = 0;
}

}  // namespace rules
