/*
 * Flattens strings, rectangles, fonts and pictures into one run of bytes, so that two records
 * compare as plain strings.
 */
#include "platform/Look.h"

#include "platform/Bitmap.h"

namespace platform {

// The length goes first, so that "ab", "c" and "a", "bc" give different bytes.
LookRecord& LookRecord::operator<<(const std::string& text) {
    *this << text.size();
    bytes_ += text;
    return *this;
}

LookRecord& LookRecord::operator<<(const Rect& r) {
    return *this << r.Left << r.Top << r.Right << r.Bottom;
}

LookRecord& LookRecord::operator<<(const Font& f) {
    return *this << f.Name << f.Size << f.Height << f.Bold << f.Italic << f.Underline << f.Color;
}

LookRecord& LookRecord::operator<<(const Bitmap& picture) {
    return *this << reinterpret_cast<std::uintptr_t>(&picture) << picture.Generation() << picture.Width()
                 << picture.Height() << picture.Transparent << picture.TransparentColor;
}

LookRecord& LookRecord::Surface(const Bitmap& surface, Point at) {
    // The generation goes into the mark and stays out of the bytes. SetOrigin must come first:
    // origin 100,50 and `at` 5,5 mark 105,55.
    surfaces_.push_back({&surface, surface.Generation(), {origin_.X + at.X, origin_.Y + at.Y}});
    return *this << reinterpret_cast<std::uintptr_t>(&surface) << surface.Width() << surface.Height()
                 << surface.Transparent << surface.TransparentColor;
}

}  // namespace platform
