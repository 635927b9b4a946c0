/*
 * Delays reading the picture until Get is first called, then keeps the result until Forget.
 */
#include "screens/battle_pictures.h"

#include "screens/screen_routines.h"

namespace screens {

BattlePicture::BattlePicture(std::string file, int width, int height, platform::Colour fill)
    : file_(std::move(file)), width_(width), height_(height), fill_(fill) {}

const platform::Bitmap& BattlePicture::Get() {
    if (!tried_) {
        // Set before the load, so a failed read is not tried again.
        tried_ = true;
        picture_ = LoadScreenPicture("BMP/MENI/" + file_, width_, height_, fill_);
    }
    return picture_;
}

void BattlePicture::Forget() {
    tried_ = false;
    picture_ = platform::Bitmap();
}

}  // namespace screens
