// Paths as the game writes them: with `\` or `/`, in any letter case.
#pragma once

#include <optional>
#include <string>

namespace platform {

// `\` becomes `/`; nothing else changes.
std::string NormalisePath(const std::string& path);

// The path of an existing file or folder that the given path names when letter case is ignored
// (an exact match wins); nothing when there is none.
std::optional<std::string> FindFile(const std::string& path);

// The path to use for opening a file: the existing one found by FindFile, or else, for a file
// still to be written, the path with its folders found whatever their case and its name as given.
std::string ResolvePath(const std::string& path);

}  // namespace platform
