// The figures the battle screen draws in exclusive-or (the range circle, the minimap frame, a group's
// plan): a second drawing erases the first, so a drawing the game forgets to pair leaves a stray figure
// on the screen. A recording view counts them here; after every order the figures left must be exactly
// those the game state says are shown.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/unit_types.h"

namespace xor_figures {

class Tracker {
  public:
    // DrawRangeCircle(id): only own ships whose type has a circle draw one, where the unit stands now.
    void Circle(std::uint16_t id) {
        if (!HasCircle(id)) return;
        Toggle(CircleKey(id));
    }
    void Frame(int scrollX, int scrollY) { Toggle("frame " + Cell(scrollX, scrollY)); }
    void Plan(int tx, int ty) {
        std::string key = "plan " + Cell(tx, ty);
        for (int i = 1; i <= GroupSelection[0] && i <= 49; ++i) {
            const UnitRecord& u = Units[GroupSelection[i]];
            key += " " + Cell(u.X, u.Y) + ">" + Cell(u.X2, u.Y2);
        }
        Toggle(key);
    }
    // A full redraw of the tactical view paints the circle afresh when it is shown.
    void TacticalViewRedrawn() {
        EraseWithPrefix("circle ");
        if (RangeCircleShown != 0 && HasCircle(GMARKobj)) shown_.insert(CircleKey(GMARKobj));
    }
    // A full redraw of the minimap ends with the frame at the view origin.
    void MiniMapRedrawn() {
        EraseWithPrefix("frame ");
        shown_.insert("frame " + Cell(ScrollX, ScrollY));
    }

    // The figures on the screen that the game state does not account for, and those it expects but
    // the screen lacks.
    std::vector<std::string> Problems() const {
        std::set<std::string> expected;
        if (frameShown_) expected.insert("frame " + Cell(ScrollX, ScrollY));
        if (RangeCircleShown != 0 && HasCircle(GMARKobj)) expected.insert(CircleKey(GMARKobj));
        std::vector<std::string> out;
        for (const std::string& f : shown_)
            if (expected.count(f) == 0) out.push_back("stray figure on the screen: " + f);
        for (const std::string& f : expected)
            if (shown_.count(f) == 0) out.push_back("figure missing from the screen: " + f);
        return out;
    }
    // Whether the minimap (and so its frame) is on the screen at all.
    void SetFrameShown(bool shown) { frameShown_ = shown; }

  private:
    static std::string Cell(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static bool HasCircle(std::uint16_t id) {
        return id > PlayerUnitBase && id < 60090 && UnitTypes[Units[id].TIP].RangeCircle != 0.0f;
    }
    // Where the circle lies on the screen: the unit's cell relative to the view origin.
    static std::string CircleKey(std::uint16_t id) {
        const UnitRecord& u = Units[id];
        return "circle " + std::to_string(id) + " at " + Cell(u.X - ScrollX, u.Y - ScrollY);
    }
    void Toggle(const std::string& key) {
        if (!shown_.erase(key)) shown_.insert(key);
    }
    void EraseWithPrefix(const std::string& prefix) {
        for (auto it = shown_.begin(); it != shown_.end();)
            it = it->rfind(prefix, 0) == 0 ? shown_.erase(it) : std::next(it);
    }
    std::set<std::string> shown_;
    bool frameShown_ = false;
};

}  // namespace xor_figures
