#include "rules/opponent_aircraft.h"

#include "rules/rules_common.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/random.h"

namespace rules {

namespace {

// Enough draws that a base with any sea cell among its sixteen candidates finds one with near
// certainty; the ordered search below settles the rest.
constexpr int kStrikeDraws = 64;

struct Offset {
    int dx, dy;
};

// dir 1: along the row, 2: along the column, 3: diagonal; the division truncates towards zero.
Offset StrikeOffset(int range, int d, int dir, int sx, int sy) {
    const int along = sx * range / d;
    switch (dir) {
        case 1:
            return {along, 0};
        case 2:
            return {0, along};
        default:
            return {along, sy * range / d};
    }
}

bool IsStrikeCell(int x, int y) {
    return OnMap(x, y) && DecodeMapCell(x, y).Land != 1;
}

}  // namespace

void PickAircraftTarget(std::uint16_t id) {
    UnitRecord& u = Units[id];
    const int range = u.Speed;
    // One reseed, then fresh draws: retries never wait for the clock to move.
    Randomize();
    for (int draw = 0; draw < kStrikeDraws; ++draw) {
        const int d = Random(2) + 1;
        const int dir = Random(3) + 1;
        const int sx = Random(2) == 0 ? 1 : -1;
        const int sy = Random(2) == 0 ? 1 : -1;
        const Offset o = StrikeOffset(range, d, dir, sx, sy);
        if (IsStrikeCell(u.X + o.dx, u.Y + o.dy)) {
            u.X3 = static_cast<std::uint8_t>(u.X + o.dx);
            u.Y3 = static_cast<std::uint16_t>(u.Y + o.dy);
            return;
        }
    }
    // No lucky draw: the first of the candidates that lies over sea, and with none the aircraft strikes
    // around its own base.
    for (int d = 1; d <= 2; ++d) {
        for (int dir = 1; dir <= 3; ++dir) {
            for (int sx : {1, -1}) {
                for (int sy : {1, -1}) {
                    const Offset o = StrikeOffset(range, d, dir, sx, sy);
                    if (IsStrikeCell(u.X + o.dx, u.Y + o.dy)) {
                        u.X3 = static_cast<std::uint8_t>(u.X + o.dx);
                        u.Y3 = static_cast<std::uint16_t>(u.Y + o.dy);
                        return;
                    }
                }
            }
        }
    }
    u.X3 = u.X;
    u.Y3 = u.Y;
}

}  // namespace rules
