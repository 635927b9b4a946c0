/*
 * Forwards each call to the shared path helpers and turns their path results into plain strings,
 * so that callers need no filesystem types.
 */
#include "platform/Files.h"

#include "common/any_case_path.h"

namespace platform {

std::string NormalisePath(const std::string& path) {
    return paths::Normalise(path);
}

std::optional<std::string> FindFile(const std::string& path) {
    const auto found = paths::FindPath(path);
    if (!found) return std::nullopt;
    return found->string();
}

std::string ResolvePath(const std::string& path) {
    return paths::ResolvePath(path).string();
}

}  // namespace platform
