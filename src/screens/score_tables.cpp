/*
 * Keeps the score tables on disk, finds a finished game's place and rank, and supplies the names
 * of the ranks. AddScoreEntry is the whole path of a new result: read the table, find the place,
 * build the row from the shared game state, insert it and write the table back. Rows stand in
 * falling order of score, and rows of zeros are free places at the end. Scores are held in 16
 * bits, so they pass through ClampScore before they are compared or stored. Rank names come from
 * separate text files, cached by path.
 */
#include "screens/score_tables.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "common/whole_file.h"
#include "platform/Font.h"
#include "rules/scoring.h"
#include "state/game_state.h"
#include "state/paths.h"

namespace screens {

namespace fs = std::filesystem;

namespace {

// The longest files of their kinds, with room to spare: a table of 15 records; 28 ranks of a line each.
constexpr std::size_t kScoreTableFileLimit = 4096;
constexpr std::size_t kRankFileLimit = 16 * 1024;

// Low byte first, whatever the machine's own order: 1000 is stored as 232, 3. Get16 is its
// counterpart.
void Put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v & 0xFF);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

std::uint16_t Get16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

// Writers put zeros after a string's text: a row read back from any file is stored clean.
template <std::size_t N>
ShortString<N> Clean(const ShortString<N>& s) {
    return ShortString<N>(s.Str());
}

}  // namespace

// The layout of a row in the file, 54 bytes, which LoadScoreEntry must mirror offset for offset.
// Bytes 17 and 47 belong to no field and stay zero from the initialisation.
std::array<std::uint8_t, ScoreEntrySize> StoreScoreEntry(const ScoreEntry& e) {
    std::array<std::uint8_t, ScoreEntrySize> b{};
    Clean(e.Name).Store(&b[0]);
    b[16] = e.Nation;
    Put16(&b[18], e.Key);
    Clean(e.Title).Store(&b[20]);
    b[46] = e.GameType;
    Put16(&b[48], e.Score);
    b[50] = e.MajorVictories;
    b[51] = e.Victories;
    b[52] = e.MinorVictories;
    b[53] = e.Rank;
    return b;
}

// Reads up to offset 53 without a length to check against, so the caller must have a whole row at
// b; ReadScoreTable tests that first.
ScoreEntry LoadScoreEntry(const std::uint8_t* b) {
    ScoreEntry e;
    e.Name.Load(&b[0]);
    e.Name = e.Name.Str();
    e.Nation = b[16];
    e.Key = Get16(&b[18]);
    e.Title.Load(&b[20]);
    e.Title = e.Title.Str();
    e.GameType = b[46];
    e.Score = Get16(&b[48]);
    e.MajorVictories = b[50];
    e.Victories = b[51];
    e.MinorVictories = b[52];
    e.Rank = b[53];
    return e;
}

fs::path ScoreTablePath(std::uint8_t n) {
    return DataPath("BAZE/SK" + std::to_string(n) + ".OBJ");
}

// A missing file gives a table of empty rows. One that is there but cannot be read raises an error
// instead, so AddScoreEntry stops before it could write a nearly empty table over the old scores.
ScoreTableRecords ReadScoreTable(std::uint8_t n) {
    ScoreTableRecords table{};
    const fs::path path = ScoreTablePath(n);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return table;
    std::string bytes;
    try {
        // A table is 810 bytes; a little more is read as before (its first 15 records), not a device.
        bytes = files::ReadWholeFile(path, kScoreTableFileLimit);
    } catch (const files::WholeFileError& e) {
        throw std::runtime_error("the score table " + path.filename().string() +
                                 " cannot be read: " + e.Problem());
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::size_t at = i * ScoreEntrySize;
        // A row cut short at the end is ignored and the rest stay empty: 100 bytes give one row,
        // since the second would need 108.
        if (at + ScoreEntrySize > bytes.size()) break;
        table[i] = LoadScoreEntry(reinterpret_cast<const std::uint8_t*>(&bytes[at]));
    }
    return table;
}

// Writes a second file beside the table and then renames it over the old one, so a failure during
// the writing leaves the former scores in place. Both kinds of failure remove the new file and
// throw.
void WriteScoreTable(std::uint8_t n, const ScoreTableRecords& table) {
    const fs::path target = ScoreTablePath(n);
    fs::path temp = target;
    temp += ".new";
    {
        // The stream lives in a block of its own so that it is closed before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const auto& e : table) {
            const auto b = StoreScoreEntry(e);
            out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        }
        // Flushed before the test, because a full disk may show only when the buffered bytes are
        // really written.
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            throw std::runtime_error("Cannot write the score table " + target.string());
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw std::runtime_error("Cannot replace the score table " + target.string());
    }
}

// Gives the place from 1, or 0 for none, and counts on the falling order. An equal score goes
// below the older one: with 900, 700, 700 and 300 in the table, a new 700 gets place 4.
std::uint8_t ScoreTablePosition(const ScoreTableRecords& table, std::uint32_t score) {
    if (score == 0) return 0;
    // The stored scores are clamped, so the new one must be too: unclamped, 70000 would rank above
    // a row of 65535 that may stand for just as much.
    const std::uint16_t s = ClampScore(score);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Score < s) return static_cast<std::uint8_t>(i + 1);
    }
    return 0;
}

std::uint8_t ScoreTablePosition(std::uint8_t n, std::uint32_t score) {
    return ScoreTablePosition(ReadScoreTable(n), score);
}

// Moves the rows from place p on down by one and drops the last. It goes from the bottom up so
// that each row is copied before it is overwritten; at place 15 nothing moves and the last row is
// replaced. A place outside the table changes nothing.
void InsertScoreEntry(ScoreTableRecords& table, std::uint8_t p, const ScoreEntry& entry) {
    if (p < 1 || p > ScoreTableRows) return;
    for (int i = ScoreTableRows - 1; i >= p; --i)
        table[static_cast<std::size_t>(i)] = table[static_cast<std::size_t>(i - 1)];
    table[static_cast<std::size_t>(p - 1)] = entry;
}

// Holds large scores at 65535; a bare cast would wrap round and turn 70000 into 4464.
std::uint16_t ClampScore(std::uint32_t score) {
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(score, 0xFFFF));
}

// Convert before calling MakeScoreEntry, which cuts at 15 bytes: in code page 1250 a letter is one
// byte, in UTF-8 the cut could split one.
std::string ScoreNameFromUtf8(const std::string& utf8) {
    return platform::Utf8ToCp1250(utf8);
}

// Counts the bytes that begin a letter and passes over the continuation bytes (binary 10xxxxxx),
// so a letter of two bytes counts once.
std::size_t Utf8LetterCount(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

namespace {

// The place of `value` among `steps` thresholds round(total * i / parts), i = 1..steps: the first
// threshold it stays below, or steps + 1 when it reaches the last one.
int Band(std::uint32_t value, std::uint32_t total, int parts, int steps) {
    for (int i = 1; i <= steps; ++i) {
        // Multiplied in 64 bits, since a large total times i can exceed 32. A value equal to a
        // threshold has passed it.
        const auto t = rules::RoundHalfEven(static_cast<std::int64_t>(total) * i, parts);
        if (static_cast<std::int64_t>(value) < t) return i;
    }
    return steps + 1;
}

}  // namespace

// Lower numbers are better, from 28 to 16. With a maximum of 1300 the thresholds are 100, 200 and
// so on to 1200: a score of 250 is in band 3 and gets rank 26, and 1200 or more gets 16.
std::uint8_t MissionRankFor(std::uint32_t score, std::uint32_t maxScore) {
    return static_cast<std::uint8_t>(29 - Band(score, maxScore, 13, 12));
}

std::uint8_t CampaignRankFor(std::uint32_t total, std::uint32_t maxSum) {
    // Without this, every threshold would be zero, the total would pass them all, and a campaign
    // without any result would get rank 1, the best.
    if (maxSum == 0) return 28;
    // 27 thresholds open the whole range from 28 to 1: of a maximum of 2800, a total of 1400 falls
    // in band 15 and gives rank 14, and 2700 is enough for rank 1.
    return static_cast<std::uint8_t>(29 - Band(total, maxSum, 28, 27));
}

std::uint8_t MissionRank() {
    return MissionRankFor(MissionScore, rules::MaxMissionScore());
}

std::uint8_t CampaignRank() {
    std::uint32_t sum = 0;
    for (int s = 1; s <= 16; ++s) {
        // Stages without a result add nothing to the maximum, so the total is not measured against
        // them. Stage 16 does count here, unlike among the medals in MakeScoreEntry.
        if (Campaign.Stages[s].Result != 0) sum += Campaign.Stages[s].MaxScore;
    }
    return CampaignRankFor(Campaign.TotalScore, sum);
}

namespace {

using RankFile = std::map<int, std::string>;
// The cache is made at the first call and lasts until ForgetRankNames empties it.
std::map<std::string, RankFile>& RankFiles() {
    static std::map<std::string, RankFile> files;
    return files;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Each line: the rank number, a field of six characters the game skips, the name in the next 23.
RankFile ReadRankFile(const fs::path& path) {
    RankFile ranks;
    std::string text;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) {
        try {
            text = files::ReadWholeFile(path, kRankFileLimit);
        } catch (const files::WholeFileError& e) {
            // Every rank is then named by its number; the file is not read again in this run.
            std::cerr << "the rank names " << path.string() << " cannot be read: " << e.Problem() << "\n";
        }
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos) continue;
        std::size_t j = i;
        // At most four digits are taken, so std::stoi cannot overflow. A line that does not begin
        // with a digit is skipped below.
        while (j < line.size() && j - i < 4 && line[j] >= '0' && line[j] <= '9')
            ++j;
        if (j == i) continue;
        const int number = std::stoi(line.substr(i, j - i));
        const std::string rest = line.substr(j);
        // From "7 Cpt. Captain" the number is 7, the six characters " Cpt. " are skipped and
        // "Captain" is left. The length test keeps substr from throwing on a short line, which
        // gets an empty name.
        const std::string name = rest.size() > 6 ? Trim(rest.substr(6, 23)) : std::string();
        // emplace keeps the first line of a number; later ones with the same number are ignored.
        ranks.emplace(number, name);
    }
    return ranks;
}

}  // namespace

std::string RankName(std::uint8_t nation, std::uint8_t rank) {
    const fs::path path = DataPath("BAZE/RANK/" + std::to_string(nation) + "RANK.TXT");
    auto& files = RankFiles();
    auto it = files.find(path.string());
    // An empty result is cached as well, so a missing file costs one look-up and not one for each
    // name shown.
    if (it == files.end()) it = files.emplace(path.string(), ReadRankFile(path)).first;
    const auto found = it->second.find(rank);
    // A number that is not in the file and one with an empty name are treated alike: rank 12
    // becomes "RANK 12".
    if (found == it->second.end() || found->second.empty()) return "RANK " + std::to_string(rank);
    return found->second;
}

void ForgetRankNames() {
    RankFiles().clear();
}

// Must choose the same score as MakeScoreEntry does for n, or the place found would not suit the
// row that is inserted there.
std::uint32_t FinishedGameScore(std::uint8_t n) {
    return n == 3 ? Campaign.TotalScore : MissionScore;
}

// Takes everything but the name from the shared state, so it has to be called while the finished
// game is still loaded. Table 3 describes the campaign, any other number the current scenario.
ScoreEntry MakeScoreEntry(std::uint8_t n, const std::string& name) {
    ScoreEntry e;
    e.Name = name.substr(0, 15);
    e.Nation = PlayerNation;
    e.GameType = GameType;
    if (n == 3) {
        e.Key = Campaign.Key;
        e.Title = Campaign.Name.Str();
        e.Score = ClampScore(Campaign.TotalScore);
        // Stage 16 is the campaign's last possible stage; its medal does not count, as in the game.
        for (int s = 1; s <= 15; ++s) {
            switch (Campaign.Stages[s].Result) {
                case 3:
                    ++e.MajorVictories;
                    break;
                case 2:
                    ++e.Victories;
                    break;
                case 1:
                    ++e.MinorVictories;
                    break;
                default:
                    break;
            }
        }
        e.Rank = CampaignRank();
    } else {
        e.Key = CurrentScenario.Key;
        e.Title = CurrentScenario.Name.Str();
        e.Score = ClampScore(MissionScore);
        // A single mission fills at most one of the three counters with 1; any other result leaves
        // them as they were made.
        if (MissionResult == 3) e.MajorVictories = 1;
        if (MissionResult == 2) e.Victories = 1;
        if (MissionResult == 1) e.MinorVictories = 1;
        e.Rank = MissionRank();
    }
    return e;
}

// The place and the row go into the same copy of the table, so they cannot disagree. Returns the
// place for the caller to show; at 0 the file is not touched. Errors in reading or writing pass on
// to the caller.
std::uint8_t AddScoreEntry(std::uint8_t n, const std::string& name) {
    ScoreTableRecords table = ReadScoreTable(n);
    const std::uint8_t p = ScoreTablePosition(table, FinishedGameScore(n));
    if (p == 0) return 0;
    InsertScoreEntry(table, p, MakeScoreEntry(n, name));
    WriteScoreTable(n, table);
    return p;
}

// The file is not deleted but replaced by fifteen rows of zeros, 810 bytes, in which any score
// above zero finds place 1.
void ClearScoreTable(std::uint8_t n) {
    WriteScoreTable(n, ScoreTableRecords{});
}

}  // namespace screens
