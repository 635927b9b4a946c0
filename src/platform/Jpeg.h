// A JPEG picture: loaded and saved through libjpeg, drawn through its bitmap.
#pragma once

#include <string>

#include "platform/Bitmap.h"

namespace platform {

class JpegImage {
  public:
    JpegImage() = default;
    // Decodes a JPEG file (found whatever its case); on error the picture stays as it was and a
    // GraphicError names the file.
    void LoadFromFile(const std::string& path);
    // Encodes the picture; quality 1..100.
    void SaveToFile(const std::string& path, int quality = 90) const;
    void Assign(const Bitmap& bitmap) { bitmap_ = bitmap; }

    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    bool Empty() const { return bitmap_.Empty(); }
    const Bitmap& GetBitmap() const { return bitmap_; }
    Bitmap& GetBitmap() { return bitmap_; }

  private:
    Bitmap bitmap_;
};

}  // namespace platform
