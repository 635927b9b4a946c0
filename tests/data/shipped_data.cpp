/*
 * Reads starting forces and ship names from the game folder for the data tests, and serves the
 * scenario records. The scenario records and the words of TAKT.TXT are read once and kept for the
 * whole run, while a ship-name file is opened anew on each call. A forces lookup walks the kept
 * words line by line, and the entry it returns expands its own bases into units. Bad forces text
 * throws, whereas ship-name trouble comes back as an error text with no names.
 */
#include "shipped_data.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "state/scenario.h"

std::filesystem::path GameFolder() {
    return GAME_DIR;
}

const std::vector<ScenarioRecord>& ShippedScenarios() {
    static const std::vector<ScenarioRecord> records =
        ReadScenarioFile(GameFolder() / "BAZE" / "SCEN" / "SCENARIO.FLS");
    return records;
}

std::vector<int> ShippedForces::Units() const {
    std::vector<int> units;
    for (int p = 1; p <= 20; ++p) {
        const auto b = Base(p);
        // A first type of 0 drops the whole base, its second pair included. A base of 20, 2, 50, 1
        // gives 20, 20, 50.
        if (b[0] == 0) continue;
        for (int i = 0; i < b[1]; ++i)
            units.push_back(b[0]);
        for (int i = 0; i < b[3]; ++i)
            units.push_back(b[2]);
    }
    return units;
}

int ShippedForces::Count(int type) const {
    int n = 0;
    for (int t : Units())
        n += t == type;
    return n;
}

namespace {

struct Token {
    std::string text;
    int line;
};

const std::vector<Token>& ForcesTokens() {
    // Blank lines add no words but still count, so line numbers match the file. If this throws,
    // the static stays unset and the next call reads again.
    static const std::vector<Token> tokens = [] {
        std::vector<Token> out;
        std::ifstream in(GameFolder() / "BAZE" / "TAKT.TXT");
        if (!in) throw std::runtime_error("TAKT.TXT is missing from the game folder");
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::istringstream words(line);
            std::string w;
            while (words >> w)
                out.push_back({w, n});
        }
        return out;
    }();
    return tokens;
}

int AsInt(const Token& t) {
    char* end = nullptr;
    const long v = std::strtol(t.text.c_str(), &end, 10);
    if (end == t.text.c_str() || *end != '\0')
        throw std::runtime_error("TAKT.TXT line " + std::to_string(t.line) + ": '" + t.text +
                                 "' where a number is read");
    return static_cast<int>(v);
}

}  // namespace

std::optional<ShippedForces> FindForces(int entryKey) {
    const auto& tokens = ForcesTokens();
    size_t i = 0;
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        // Only the first word of a line is parsed here, and body lines of other entries are
        // compared with the key too.
        const int value = AsInt(t);
        // Skip the rest of the line.
        size_t next = i + 1;
        while (next < tokens.size() && tokens[next].line == t.line)
            ++next;
        if (value == entryKey) {
            ShippedForces e;
            e.keyLine = t.line;
            int firstLine = 0, lastLine = 0;
            for (int k = 0; k < 81; ++k) {
                if (next + k >= tokens.size()) break;  // the rest reads as 0
                e.w[k] = AsInt(tokens[next + k]);
                if (k == 0) firstLine = tokens[next + k].line;
                lastLine = tokens[next + k].line;
            }
            e.bodyLines = lastLine - firstLine + 1;
            return e;
        }
        i = next;
    }
    return std::nullopt;
}

NameList ReadShipNames(const std::string& fileName, int group) {
    NameList result;
    std::ifstream in(GameFolder() / "BAZE" / "IME" / fileName);
    if (!in) {
        result.error = fileName + " is missing";
        return result;
    }
    // Parses the first four columns; a blank or non-numeric field returns false and leaves the
    // value unchanged.
    auto field = [](const std::string& line, int* value) {
        std::string f = line.substr(0, 4);
        f.erase(0, f.find_first_not_of(' '));
        f.erase(f.find_last_not_of(" \r") + 1);
        char* end = nullptr;
        const long v = std::strtol(f.c_str(), &end, 10);
        if (f.empty() || *end != '\0') return false;
        *value = static_cast<int>(v);
        return true;
    };
    std::string line;
    int g = 0;
    for (;;) {
        if (!std::getline(in, line)) {
            result.error = fileName + " has no list for group " + std::to_string(group);
            return result;
        }
        if (!field(line, &g)) {
            result.error = fileName + ": a group field that is not a number: '" + line.substr(0, 4) + "'";
            return result;
        }
        // The matching line only marks the group; its names start on the following line.
        if (g == group) break;
    }
    std::array<std::string, 4> lines;
    std::array<int, 4> groups{};
    for (int k = 0; k < 4; ++k) {
        if (!std::getline(in, lines[k])) lines[k].clear();
        // The first two name lines may lack a number, but the next two need one even if they
        // belong to another group, since it decides how many names are read.
        if (!field(lines[k], &groups[k]) && k >= 2) {
            result.error = fileName + ": name line " + std::to_string(k + 1) + " of group " +
                           std::to_string(group) + " has no group number";
            return result;
        }
    }
    int n = 10;
    if (groups[2] == group) n = 15;
    if (groups[3] == group) n = 20;
    for (int i = 0; i < n; ++i) {
        const std::string& l = lines[i / 5];
        const size_t at = 4 + 16 * (i % 5);
        std::string name = at < l.size() ? l.substr(at, 16) : "";
        name.erase(name.find_last_not_of(" \r") + 1);
        name.erase(0, name.find_first_not_of(' '));
        result.names.push_back(name);
    }
    return result;
}
