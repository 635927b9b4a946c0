// Inside the platform: text turned into a coverage mask by the font engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Font.h"

namespace platform::detail {

struct TextMask {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;  // 0..255 per pixel, rows top first
};

// Renders one line of code page 1250 text; an empty text gives a 0-wide mask of the line height.
// The mask stays valid until the next call.
const TextMask& RenderText(const Font& font, const std::string& text);

}  // namespace platform::detail
