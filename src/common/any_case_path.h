// Paths as the game's data names them: `\` or `/` between the names, in any letter case. The game
// state and the platform layer both find their files through these, so a name that matches two files
// on disk that differ only in case finds the same one everywhere.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace paths {

// `\` becomes `/`; nothing else changes.
std::string Normalise(const std::string& path);

// The existing file or folder that `path` names when letter case is ignored. Each name is matched on
// its own: an exact match wins, else the first of the matching names in byte order. Nothing when a
// name has no match.
std::optional<std::filesystem::path> FindPath(const std::string& path);

// The path to open: the existing one FindPath finds, or, for a file still to be written, its folders
// found whatever their case as far as they exist and the rest as written.
std::filesystem::path ResolvePath(const std::string& path);

}  // namespace paths
