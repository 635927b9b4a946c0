/*
 * Joins root and relative part with a slash for the case-blind lookup in paths::ResolvePath;
 * DataPath supplies RootPath as root.
 */
#include "state/paths.h"

#include <string>

#include "common/any_case_path.h"
#include "state/game_state.h"

namespace fs = std::filesystem;

fs::path ResolvePath(const fs::path& root, std::string_view relative) {
    return paths::ResolvePath(root.string() + "/" + std::string(relative));
}

fs::path DataPath(std::string_view relative) {
    return ResolvePath(fs::path(RootPath), relative);
}
