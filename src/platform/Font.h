// A font as the screens ask for it: a face name ("Arial", "Times New Roman", "Courier New"...),
// a size in points (or a height in pixels), styles and a colour.
#pragma once

#include <string>

#include "platform/Types.h"

namespace platform {

struct Font {
    std::string Name = "Arial";
    int Size = 8;    // points at the screen's pixels per inch
    int Height = 0;  // when not 0: the character height in pixels, which wins over Size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    Colour Color = clBlack;

    // The em height in pixels this font is drawn at.
    int PixelSize() const;
    friend bool operator==(const Font&, const Font&) = default;
};

// Width and height in pixels of a line of text (code page 1250) in a font; no drawing.
int MeasureTextWidth(const Font& font, const std::string& text);
int MeasureTextHeight(const Font& font);
// The longest beginning of `text` that fits in `width` pixels in `font`: what a box of that width
// shows of it. A text from a file may be far longer than any box; only what can be seen is measured,
// so a label given it renders no more.
std::string VisibleText(const Font& font, const std::string& text, int width);

// The font file (found by the system font lookup) that serves a face name, bold and italic; empty when none.
std::string FontFileFor(const std::string& name, bool bold, bool italic);

// Code page 1250 text to UTF-8 (bytes the code page leaves undefined become U+FFFD).
std::string Cp1250ToUtf8(const std::string& text);
// UTF-8 text (from the keyboard) to code page 1250; characters it cannot hold become '?'.
std::string Utf8ToCp1250(const std::string& text);

}  // namespace platform
