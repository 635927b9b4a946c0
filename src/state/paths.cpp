#include "state/paths.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>
#include <vector>

#include "state/game_state.h"

namespace fs = std::filesystem;

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<std::string> Components(std::string_view relative) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : relative) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}
}  // namespace

fs::path ResolvePath(const fs::path& root, std::string_view relative) {
    const std::vector<std::string> parts = Components(relative);
    fs::path exact = root;
    for (const auto& p : parts)
        exact /= p;
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;

    // Match each name without regard to case; from the first name that is not on disk, keep the rest
    // as written (a file about to be created in a folder whose name differs in case).
    fs::path found = root;
    std::size_t i = 0;
    for (; i < parts.size(); ++i) {
        fs::path next = found / parts[i];
        if (!fs::exists(next, ec)) {
            bool matched = false;
            for (fs::directory_iterator it(found, ec), end; !ec && it != end; it.increment(ec)) {
                if (SameIgnoringCase(it->path().filename().string(), parts[i])) {
                    next = it->path();
                    matched = true;
                    break;
                }
            }
            if (!matched) break;
        }
        found = next;
    }
    for (; i < parts.size(); ++i)
        found /= parts[i];
    return found;
}

fs::path DataPath(std::string_view relative) {
    return ResolvePath(fs::path(RootPath), relative);
}
