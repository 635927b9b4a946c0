#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char ch : path) {
        if (ch == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

// Finds `name` inside folder `dir`: the exact name first, else the first entry equal to it
// when case is ignored (entries sorted, so the answer does not depend on the disk's order).
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    fs::path exact = dir / name;
    if (name == "." || name == "..") return exact;
    if (fs::exists(exact, ec)) return exact;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (SameIgnoringCase(entry, name)) matches.push_back(entry);
    }
    if (matches.empty()) return std::nullopt;
    std::sort(matches.begin(), matches.end());
    return dir / matches.front();
}

}  // namespace

std::string NormalisePath(const std::string& path) {
    std::string out = path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::optional<std::string> FindFile(const std::string& path) {
    std::string norm = NormalisePath(path);
    if (norm.empty()) return std::nullopt;
    std::error_code ec;
    if (fs::exists(norm, ec)) return norm;
    fs::path cur = norm.front() == '/' ? fs::path("/") : fs::path();
    for (const std::string& part : SplitComponents(norm)) {
        auto next = FindEntry(cur, part);
        if (!next) return std::nullopt;
        cur = *next;
    }
    return cur.string();
}

std::string ResolvePath(const std::string& path) {
    std::string norm = NormalisePath(path);
    if (auto found = FindFile(norm)) return *found;
    auto slash = norm.find_last_of('/');
    if (slash == std::string::npos) return norm;
    std::string dir = norm.substr(0, slash);
    if (dir.empty()) return norm;
    if (auto foundDir = FindFile(dir)) return *foundDir + norm.substr(slash);
    return norm;
}

}  // namespace platform
