// Data paths: RootPath plus a fixed folder and file part, whole (never cut), with `\` and `/` both
// taken as separators, and each name found whatever its case on disk, so "BAZE\ZEM\F1_OST.TXT" finds
// BAZE/ZEM/f1_ost.txt.
#pragma once

#include <filesystem>
#include <string_view>

// `relative` under `root`: the exact path when it exists, else each component matched without regard
// to case, else the path as written (with `/` separators) so that opening it fails plainly.
std::filesystem::path ResolvePath(const std::filesystem::path& root, std::string_view relative);
// The same under RootPath.
std::filesystem::path DataPath(std::string_view relative);
