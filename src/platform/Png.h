// PNG writing, for screenshots of the composed screen.
#pragma once

#include <string>

namespace platform {

class Bitmap;

// Writes an 8-bit RGB PNG; a GraphicError names the file when it cannot.
void SavePng(const Bitmap& bitmap, const std::string& path);
// Reads a PNG (for comparing screenshots in tests); the alpha channel is dropped.
Bitmap LoadPng(const std::string& path);

}  // namespace platform
