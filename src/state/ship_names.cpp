/*
 * Gives a unit a random name that no live unit of its side bears. AssignUnitName takes the side
 * from the id, the nation from PlayerNation or EnemyNation and the list from the unit's type, so
 * these must be set before it is called. The nation's file is read afresh on each call, and its
 * list is then drawn from without repeating a rejected name. File and format problems surface as
 * TextFormatError, a nation without a file as a set-up error.
 */
#include "state/ship_names.h"

#include <sstream>

#include "common/whole_file.h"
#include "state/game_state.h"
#include "state/paths.h"
#include "state/random.h"
#include "state/setup_error.h"
#include "state/text_reader.h"

namespace {

// A unit's name holds 15 characters; the file's name columns are 16 wide.
constexpr std::size_t kNameLength = 15;
// A name line is a group field of 4 characters followed by five columns of 16, so column 2 starts
// at 4 + 2 * 16 = 36.
constexpr std::size_t kFieldWidth = 4;
constexpr std::size_t kColumnWidth = 16;

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// Name lists of every group the game knows, many times over.
constexpr std::size_t kNameFileLimit = 256 * 1024;

// Entry i is line i + 1 of the file, which the error messages rely on. The carriage return of a CR
// LF ending is dropped so that it cannot end up in a name.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::string text;
    try {
        text = files::ReadWholeFile(path, kNameFileLimit);
    } catch (const files::WholeFileError& e) {
        throw TextFormatError(path.filename().string() + ": cannot read the ship-name file " + path.string() +
                              ": " + e.Problem());
    }
    std::istringstream in(text);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The group field of a line: its first four characters, blanks trimmed, as a decimal number.
int GroupField(const std::vector<std::string>& lines, std::size_t index, const std::filesystem::path& path) {
    const std::string where = path.filename().string() + ", line " + std::to_string(index + 1) + ": ";
    const std::string field = Trim(lines[index].substr(0, kFieldWidth));
    std::size_t i = 0;
    if (!field.empty() && (field[0] == '-' || field[0] == '+')) i = 1;
    // Catches both an empty field (i and size 0) and a lone sign (both 1), on which std::stoi
    // would throw an exception of its own.
    if (i == field.size()) throw TextFormatError(where + "expected a group number in columns 1-4");
    for (std::size_t k = i; k < field.size(); ++k) {
        if (field[k] < '0' || field[k] > '9')
            throw TextFormatError(where + "expected a group number in columns 1-4");
    }
    // At most four characters reach this point, all digits after an optional sign, so the
    // conversion cannot overflow.
    return std::stoi(field);
}

// A line too short to reach the column gives an empty name, because substr would throw for a start
// beyond the end.
std::string NameAt(const std::string& line, int column) {
    const std::size_t start = kFieldWidth + kColumnWidth * static_cast<std::size_t>(column);
    if (start >= line.size()) return {};
    return line.substr(start, kColumnWidth).substr(0, kNameLength);
}

// Both bounds are inclusive. Names from the file keep their trailing blanks, so both sides are
// trimmed before they are compared. Units that are not active do not block a name.
bool NameTaken(const std::string& name, std::uint16_t first, std::uint16_t last) {
    const std::string wanted = Trim(name);
    for (std::uint16_t id = first; id <= last; ++id) {
        const UnitRecord& u = Units[id];
        if (u.Active != 0 && Trim(u.IME.Str()) == wanted) return true;
    }
    return false;
}

}  // namespace

// A type not listed here is its own group. The mapping is meant for one pass over a type, not for
// its own result: 104 gives 103, but 103 gives 100.
std::uint8_t ShipNameGroup(std::uint8_t type) {
    switch (type) {
        case 18:
            return 16;
        case 48:
            return 46;
        case 51:
        case 52:
            return 50;
        case 54:
            return 53;
        case 58:
            return 56;
        case 60:
            return 63;
        case 68:
            return 66;
        case 71:
        case 72:
            return 70;
        case 74:
            return 73;
        case 78:
            return 20;  // the fleet carrier draws from the corvettes' list
        case 81:
            return 80;
        case 82:
        case 84:
            return 83;
        case 87:
        case 88:
            return 86;
        case 90:
        case 93:
        case 96:
            return 93;
        default:
            break;
    }
    if (type >= 100 && type <= 103) return 100;
    if (type >= 104 && type <= 106) return 103;
    if (type >= 107 && type <= 109) return 109;
    return type;
}

std::string ShipNameFileName(std::uint8_t nation) {
    static const char* const kFiles[] = {"F30_NUSA.TXT", "F30_NGER.TXT", "F30_NBRI.TXT", "F30_NJAP.TXT",
                                         "F30_NCAN.TXT", "F30_NAUS.TXT", "F30_NNEZ.TXT", "F30_NITA.TXT"};
    if (nation < 1 || nation > 8) return {};
    return kFiles[nation - 1];
}

std::filesystem::path ShipNameFilePath(std::uint8_t nation) {
    return DataPath("BAZE/IME/" + ShipNameFileName(nation));
}

std::vector<std::string> ReadShipNameList(const std::filesystem::path& path, std::uint8_t group) {
    const std::vector<std::string> lines = ReadLines(path);
    const std::string file = path.filename().string();
    std::size_t header = 0;
    bool found = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line up to the header has its group field parsed, name lines of earlier lists
        // included, so a malformed field there raises an error even when the wanted list follows.
        // The first line carrying the group is the header.
        if (GroupField(lines, i, path) == group) {
            header = i;
            found = true;
            break;
        }
    }
    if (!found) {
        throw TextFormatError(file + ", line " + std::to_string(lines.size() + 1) +
                              ": no name list for group " + std::to_string(group));
    }
    // The last line read below is header + 4, which must exist even when the list turns out to
    // have only ten names.
    if (header + 4 >= lines.size()) {
        throw TextFormatError(file + ", line " + std::to_string(lines.size() + 1) +
                              ": the name list of group " + std::to_string(group) +
                              " ends before its four name lines");
    }
    // Lines 1 and 2 always count; line 3 adds five names when it carries the group, line 4 brings the
    // list to twenty when it does, whatever line 3 says.
    std::size_t count = 10;
    if (GroupField(lines, header + 3, path) == group) count = 15;
    if (GroupField(lines, header + 4, path) == group) count = 20;
    std::vector<std::string> names;
    for (std::size_t k = 0; k < count; ++k) {
        // Five names to a line: k = 7 is column 2 of the second name line, header + 2.
        names.push_back(NameAt(lines[header + 1 + k / 5], static_cast<int>(k % 5)));
    }
    return names;
}

void AssignUnitName(std::uint16_t id) {
    UnitRecord& u = Units[id];
    const bool player = id < EnemyUnitBase;
    const std::uint8_t nation = player ? PlayerNation : EnemyNation;
    // Tested before the path is built, since an empty file name would leave only the folder to be
    // read.
    if (ShipNameFileName(nation).empty()) {
        ThrowSetupError(player ? 1 : 2, "nation " + std::to_string(nation) + " has no ship-name file");
    }
    const std::vector<std::string> names = ReadShipNameList(ShipNameFilePath(nation), ShipNameGroup(u.TIP));
    // The id range searched for names in use: 100 ids for either side.
    const std::uint16_t first = player ? 60001 : 60201;
    const std::uint16_t last = player ? 60100 : 60300;
    const int n = static_cast<int>(names.size());

    // Rejection goes by position in the list, and left counts the positions still open. Each turn
    // of the outer loop either returns or closes one position, so it runs at most n times.
    std::vector<bool> rejected(names.size(), false);
    int left = n;
    while (left > 0) {
        Randomize();
        int k = Random(n);
        // Draws within one tick of the clock repeat; after a bounded number of them, take one of the
        // names not yet tried directly.
        for (int attempt = 1; rejected[static_cast<std::size_t>(k)]; ++attempt) {
            if (attempt >= kDrawAttempts) {
                int pick = Random(left);
                // Walks to the open position number pick, counting from 0. The order of the test
                // matters: pick goes down only at open positions. With positions 0 and 2 of four
                // rejected and pick = 1, k passes 0, uses up pick at 1, passes 2 and stops at 3.
                for (k = 0; rejected[static_cast<std::size_t>(k)] || pick-- > 0; ++k) {
                }
                break;
            }
            Randomize();
            k = Random(n);
        }
        const std::string& name = names[static_cast<std::size_t>(k)];
        if (!NameTaken(name, first, last)) {
            u.IME = name;
            return;
        }
        rejected[static_cast<std::size_t>(k)] = true;
        --left;
    }
    u.IME = "M-" + std::to_string(Random(999));
}
