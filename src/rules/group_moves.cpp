#include "rules/group_moves.h"

#include <algorithm>
#include <utility>

#include "rules/battle_view.h"
#include "rules/rules_common.h"
#include "rules/turn_cycle.h"
#include "rules/unit_moves.h"

namespace rules {
namespace {

constexpr int GroupCapacity = static_cast<int>(GroupSelectionTable::kHigh);

int MemberCount() {
    return std::clamp<int>(GroupSelection[0], 0, GroupCapacity);
}

// Nearest to the target first; members with equal distances keep their order.
void SortGroupByDistance(int tx, int ty) {
    const int n = MemberCount();
    uint16_t keys[GroupCapacity + 1] = {};
    for (int i = 1; i <= n; ++i) {
        const UnitRecord& u = Unit(GroupSelection[i]);
        keys[i] = static_cast<uint16_t>((u.X - tx) * (u.X - tx) + (u.Y - ty) * (u.Y - ty));
    }
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (keys[i] > keys[j]) {
                std::swap(keys[i], keys[j]);
                const uint16_t t = GroupSelection[i];
                GroupSelection[i] = GroupSelection[j];
                GroupSelection[j] = t;
            }
        }
    }
}

}  // namespace

void MoveGroup(int tx, int ty) {
    const int n = MemberCount();
    int minX = 250, minY = 250, maxX = 0, maxY = 0;
    for (int i = 1; i <= n; ++i) {
        if (GroupSelection[i] == 0) continue;
        const UnitRecord& u = Unit(GroupSelection[i]);
        minX = std::min<int>(minX, u.X);
        maxX = std::max<int>(maxX, u.X);
        minY = std::min<int>(minY, u.Y);
        maxY = std::max<int>(maxY, u.Y);
    }
    const int cx = (minX + maxX) / 2;
    const int cy = (minY + maxY) / 2;
    SortGroupByDistance(tx, ty);
    for (int i = 1; i <= n; ++i) {
        const uint16_t id = GroupSelection[i];
        if (id == 0) continue;
        UnitRecord& u = Unit(id);
        int dx = u.X - cx;
        int dy = u.Y - cy;
        // A member whose place would leave the map aims at the target's column or row on that axis;
        // column and row 0 lie outside the map as well.
        if (tx + dx < 1 || tx + dx > MapWidth) dx = 0;
        if (ty + dy < 1 || ty + dy > MapHeight) dy = 0;
        u.X2 = static_cast<uint8_t>(tx + dx);
        u.Y2 = static_cast<uint8_t>(ty + dy);
        u.Selected = 0;
        if (u.X != 0) View().DrawUnitCell(id);
    }
    View().DrawGroupPlan(tx, ty);
    Pause(800);
    View().DrawGroupPlan(tx, ty);
    for (int i = 1; i <= n; ++i) {
        const uint16_t id = GroupSelection[i];
        if (id == 0) continue;
        GroupMode = 2;
        GMARKobj = id;
        ExecuteUnitMove(id);
        GroupMode = 1;
        // A new contact stops the others; so does the end of the mission or of the program.
        if (NewContact != 0 || BattleStopped()) break;
    }
    GroupSelection.Fill(0);
    GroupMode = 0;
    if (GameOver == 0 && !Session().closing) SelectNextUnit();
}

}  // namespace rules
