#include "common/any_case_path.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace paths {
namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<std::string> Names(const std::string& path) {
    std::vector<std::string> names;
    std::string name;
    for (char c : path) {
        if (c == '/') {
            if (!name.empty()) names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.empty()) names.push_back(name);
    return names;
}

// `name` inside the folder `dir`: the exact name, else the first entry in byte order that equals it
// when case is ignored, so the answer never depends on the order the disk lists its entries in.
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& name) {
    const fs::path exact = dir / name;
    std::error_code ec;
    if (name == "." || name == ".." || fs::exists(exact, ec)) return exact;
    std::optional<std::string> best;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (SameIgnoringCase(entry, name) && (!best || entry < *best)) best = entry;
    }
    if (!best) return std::nullopt;
    return dir / *best;
}

// The names joined again, one separator between two.
fs::path Join(const std::string& path, const std::vector<std::string>& names) {
    fs::path joined = !path.empty() && path.front() == '/' ? fs::path("/") : fs::path();
    for (const std::string& name : names)
        joined /= name;
    return joined;
}

// Walks the names of `path` while they are found; `rest` is the index of the first name not found.
fs::path Walk(const std::string& path, std::size_t& rest, std::vector<std::string>& names) {
    names = Names(path);
    fs::path found = Join(path, {});
    for (rest = 0; rest < names.size(); ++rest) {
        const auto next = FindEntry(found, names[rest]);
        if (!next) break;
        found = *next;
    }
    return found;
}

}  // namespace

std::string Normalise(const std::string& path) {
    std::string out = path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::optional<fs::path> FindPath(const std::string& path) {
    const std::string norm = Normalise(path);
    if (norm.empty()) return std::nullopt;
    std::error_code ec;
    if (fs::exists(norm, ec)) return Join(norm, Names(norm));
    std::size_t rest = 0;
    std::vector<std::string> names;
    fs::path found = Walk(norm, rest, names);
    if (rest < names.size()) return std::nullopt;
    return found;
}

fs::path ResolvePath(const std::string& path) {
    const std::string norm = Normalise(path);
    std::error_code ec;
    if (norm.empty()) return fs::path();
    if (fs::exists(norm, ec)) return Join(norm, Names(norm));
    std::size_t rest = 0;
    std::vector<std::string> names;
    fs::path found = Walk(norm, rest, names);
    for (; rest < names.size(); ++rest)
        found /= names[rest];
    return found;
}

}  // namespace paths
