// The pictures of the battle screen's frame (backdrop, label, panel backgrounds): read once when the
// screen first needs them and kept; a missing or broken file is reported once, by name, and a plain
// fill of the picture's size stands in, so no paint of the screen ever fails for a picture.
#pragma once

#include <string>

#include "platform/Bitmap.h"
#include "platform/Types.h"

namespace screens {

class BattlePicture {
  public:
    // `file` under RootPath/BMP/MENI/; the stand-in is width x height in `fill`.
    BattlePicture(std::string file, int width, int height, platform::Colour fill);
    // The picture, read at the first call.
    const platform::Bitmap& Get();
    // Reads the file again at the next Get (a new game folder in tests).
    void Forget();
    const std::string& File() const { return file_; }

  private:
    std::string file_;
    int width_;
    int height_;
    platform::Colour fill_;
    platform::Bitmap picture_;
    bool tried_ = false;
};

}  // namespace screens
