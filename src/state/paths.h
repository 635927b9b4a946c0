// Data paths: RootPath plus a fixed folder and file part, whole (never cut), with `\` and `/` both
// taken as separators, and each name found whatever its case on disk, so "BAZE\ZEM\F1_OST.TXT" finds
// BAZE/ZEM/f1_ost.txt.
#pragma once

#include <filesystem>
#include <string_view>

// `relative` under `root`: the exact path when it exists, else each name matched without regard to
// case; names not found on disk are kept as written, so a file about to be created lands in the folder
// that is there, and opening a missing file fails plainly.
std::filesystem::path ResolvePath(const std::filesystem::path& root, std::string_view relative);
// The same under RootPath.
std::filesystem::path DataPath(std::string_view relative);
