// What a control's picture is made of, written down before a frame is composed and compared with what
// the last frame was made of: a control whose record is unchanged shows the same pixels where it lies,
// and the screen need not compose that part again.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Font.h"
#include "platform/Types.h"

namespace platform {

class Bitmap;

class LookRecord {
  public:
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> LookRecord& operator<<(T value) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        bytes_.append(bytes, sizeof(T));
        return *this;
    }
    LookRecord& operator<<(const std::string& text);
    LookRecord& operator<<(const Rect& r);
    LookRecord& operator<<(const Font& f);
    // A picture by its place in memory and the count of changes to its pixels.
    LookRecord& operator<<(const Bitmap& picture);
    // A surface that handlers draw on in place (a form's, a paint box's), shown with its top left corner
    // at `at` of the control (of the screen for a form). Its changes are kept beside the record, so that
    // a frame composes again only the part drawn on.
    LookRecord& Surface(const Bitmap& surface, Point at);
    struct SurfaceMark {
        const Bitmap* Surface = nullptr;
        std::uint64_t Generation = 0;
        Point At;
    };
    const std::vector<SurfaceMark>& Surfaces() const { return surfaces_; }
    // Where the control's own coordinates start on the screen (the surfaces' `at` count from there).
    void SetOrigin(Point origin) { origin_ = origin; }

    // The control cannot tell what its picture depends on: it is composed in every frame.
    void Changing() { changing_ = true; }
    bool Changes() const { return changing_; }
    void Clear() {
        bytes_.clear();
        surfaces_.clear();
        origin_ = {};
        changing_ = false;
    }
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
    std::vector<SurfaceMark> surfaces_;
    Point origin_;
    bool changing_ = false;
};

}  // namespace platform
