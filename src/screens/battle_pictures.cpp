#include "screens/battle_pictures.h"

#include <exception>
#include <iostream>

#include "state/game_state.h"

namespace screens {

BattlePicture::BattlePicture(std::string file, int width, int height, platform::Colour fill)
    : file_(std::move(file)), width_(width), height_(height), fill_(fill) {}

const platform::Bitmap& BattlePicture::Get() {
    if (tried_) return picture_;
    tried_ = true;
    const std::string path = RootPath + "\\BMP\\MENI\\" + file_;
    try {
        picture_.LoadFromFile(path);
        loaded_ = true;
    } catch (const std::exception& e) {
        std::cerr << "battle screen: picture " << path << " cannot be read (" << e.what()
                  << "); a plain fill stands in\n";
        picture_ = platform::Bitmap(width_, height_, fill_);
        loaded_ = false;
    }
    return picture_;
}

void BattlePicture::Forget() {
    tried_ = false;
    loaded_ = false;
}

}  // namespace screens
