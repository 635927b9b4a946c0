// What a control's picture is made of, written down before a frame is composed and compared with what
// the last frame was made of: a control whose record is unchanged shows the same pixels where it lies,
// and the screen need not compose that part again.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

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

    // The control cannot tell what its picture depends on: it is composed in every frame.
    void Changing() { changing_ = true; }
    bool Changes() const { return changing_; }
    void Clear() {
        bytes_.clear();
        changing_ = false;
    }
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
    bool changing_ = false;
};

}  // namespace platform
