// The logical screen the game is laid out on: 1024 x 768 at 96 pixels per inch, whatever the
// size of the window that shows it.
#pragma once

namespace platform {

struct Screen {
    static constexpr int Width = 1024;
    static constexpr int Height = 768;
    static constexpr int PixelsPerInch = 96;
};

}  // namespace platform
