// The parts of the screen that must be composed again: a few rectangles, overlapping ones and near ones
// merged, so that a changed caption and the map box next to it do not walk the controls twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Types.h"

namespace platform {

class Damage {
  public:
    explicit Damage(const Rect& screen) : screen_(screen) {}
    // Adds r, cut to the screen.
    void Add(const Rect& r);
    const std::vector<Rect>& Rects() const { return rects_; }
    bool Empty() const { return rects_.empty(); }
    // The pixels of all rectangles (an overlap counted twice).
    std::int64_t Area() const;
    // The smallest rectangle holding them all (empty when there is none).
    Rect Bounds() const;
    // What a window takes again to show them: the rectangles themselves, or past kMostPresented of them
    // the box round them all (each rectangle costs the window a request of its own).
    static constexpr std::size_t kMostPresented = 8;
    void ForPresent(std::vector<Rect>& out) const;

  private:
    Rect screen_;
    std::vector<Rect> rects_;
};

}  // namespace platform
