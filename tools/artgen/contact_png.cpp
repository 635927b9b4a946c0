#include "contact_png.h"

#include "platform/Bitmap.h"
#include "platform/Png.h"

namespace artgen {

// The game's one PNG writer does the writing; only the checker that shows transparency is drawn here.
void WritePng(const std::string& path, const Image& img) {
    platform::Bitmap picture(img.w, img.h);
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            Colour c = img.Get(x, y);
            if (c == kKey) c = ((x / 6 + y / 6) % 2) ? 0x505050 : 0x686868;
            picture.SetPixel(x, y,
                             platform::RGB(std::uint8_t(c & 0xFF), std::uint8_t((c >> 8) & 0xFF),
                                           std::uint8_t((c >> 16) & 0xFF)));
        }
    }
    platform::SavePng(picture, path);
}

}  // namespace artgen
