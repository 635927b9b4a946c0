#include "platform/Damage.h"

#include <algorithm>

namespace platform {

namespace {

std::int64_t AreaOf(const Rect& r) {
    return r.Empty() ? 0 : std::int64_t(r.Width()) * r.Height();
}

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// Two rectangles are composed as one when the box round them adds few pixels to what they cover: each
// rectangle costs a walk over the controls, each pixel a copy.
bool WorthMerging(const Rect& a, const Rect& b) {
    constexpr std::int64_t kWaste = 2048;
    return AreaOf(Union(a, b)) - (AreaOf(a) + AreaOf(b) - AreaOf(a.Intersect(b))) <= kWaste;
}

}  // namespace

void Damage::Add(const Rect& r0) {
    Rect r = r0.Intersect(screen_);
    if (r.Empty()) return;
    for (std::size_t i = 0; i < rects_.size();) {
        if (WorthMerging(rects_[i], r)) {
            r = Union(rects_[i], r);
            rects_.erase(rects_.begin() + std::ptrdiff_t(i));
            i = 0;  // the larger rectangle may now reach others
        } else {
            ++i;
        }
    }
    rects_.push_back(r);
}

std::int64_t Damage::Area() const {
    std::int64_t a = 0;
    for (const Rect& r : rects_)
        a += AreaOf(r);
    return a;
}

Rect Damage::Bounds() const {
    if (rects_.empty()) return {};
    Rect b = rects_.front();
    for (const Rect& r : rects_)
        b = Union(b, r);
    return b;
}

void Damage::ForPresent(std::vector<Rect>& out) const {
    out.clear();
    if (rects_.size() > kMostPresented)
        out.push_back(Bounds());
    else
        out = rects_;
}

}  // namespace platform
