// The hall of fame's three score tables (death match, mission, campaign) and the ranks: the 54-byte
// entry as the table files hold it, reading and writing the files, where a score enters a table, and
// the rank of a result with its name per nation. No window is needed for any of it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "state/short_string.h"

namespace screens {

inline constexpr int ScoreTableRows = 15;
inline constexpr int ScoreEntrySize = 54;
inline constexpr int ScoreTableFileSize = ScoreTableRows * ScoreEntrySize;  // 810 bytes

struct ScoreEntry {
    ShortString<15> Name;
    std::uint8_t Nation = 0;
    std::uint16_t Key = 0;
    ShortString<25> Title;
    std::uint8_t GameType = 0;  // 0 marks an empty row
    std::uint16_t Score = 0;
    std::uint8_t MajorVictories = 0;
    std::uint8_t Victories = 0;
    std::uint8_t MinorVictories = 0;
    std::uint8_t Rank = 0;
    bool operator==(const ScoreEntry&) const = default;
};

using ScoreTableRecords = std::array<ScoreEntry, ScoreTableRows>;

// The file image of one entry (little-endian; padding bytes and string filler written as 0).
std::array<std::uint8_t, ScoreEntrySize> StoreScoreEntry(const ScoreEntry& e);
ScoreEntry LoadScoreEntry(const std::uint8_t* bytes);

// RootPath/BAZE/SK<n>.OBJ, whatever the case of the names on disk.
std::filesystem::path ScoreTablePath(std::uint8_t n);

// The 15 entries of table n. A missing file, or the part of a short one that is not there, reads
// as empty rows: a fresh game folder has no tables until the first name goes in. A name that stands
// for no plain file (a pipe, a device, a folder) or a file far longer than a table raises
// std::runtime_error naming it, so that no new entry is written over it.
ScoreTableRecords ReadScoreTable(std::uint8_t n);
// Writes all 15 entries to a temporary file beside the table and renames it over the old one, so
// the table on disk is always whole. Creates the folder's file when there was none; raises
// std::runtime_error (naming the file) when it cannot be written, and the old table is then kept.
void WriteScoreTable(std::uint8_t n, const ScoreTableRecords& table);

// The place 1..15 a score takes in `table`: the first row whose score is lower; a score equal to a
// row goes below it; 0 when it does not enter, and a score of 0 never enters.
std::uint8_t ScoreTablePosition(const ScoreTableRecords& table, std::uint32_t score);
// The same for the table file of kind n.
std::uint8_t ScoreTablePosition(std::uint8_t n, std::uint32_t score);
// Moves rows p..14 one place down (row 15 is dropped) and puts `entry` at p (1..15).
void InsertScoreEntry(ScoreTableRecords& table, std::uint8_t p, const ScoreEntry& entry);

// A score as the 16-bit field holds it: larger scores stop at the largest value instead of
// wrapping round to a small one.
std::uint16_t ClampScore(std::uint32_t score);

// A typed name (UTF-8) in the tables' code page 1250, letters the code page has no place for
// replaced by '?'; and its length in letters.
std::string ScoreNameFromUtf8(const std::string& utf8);
std::size_t Utf8LetterCount(const std::string& utf8);

// Rank 16..28 of a mission score against the mission's maximum score.
std::uint8_t MissionRankFor(std::uint32_t score, std::uint32_t maxScore);
// Rank 1..28 of a campaign total against the summed maximum of the stages played. With nothing to
// compare against (a sum of 0) the rank is the lowest, 28: a total of 0 is not the best rank.
std::uint8_t CampaignRankFor(std::uint32_t total, std::uint32_t maxSum);

// The rank ranks of the game in play: MissionScore against MaxMissionScore, and the campaign's
// total against the maxima of its won stages.
std::uint8_t MissionRank();
std::uint8_t CampaignRank();

// The name of a rank for a nation, from RootPath/BAZE/RANK/<nation>RANK.TXT (read once per file);
// "RANK <n>" when the file or the rank is not there.
std::string RankName(std::uint8_t nation, std::uint8_t rank);
// Forgets the rank files read (tests that change RootPath).
void ForgetRankNames();

// The finished game as the entry that AddScoreEntry puts into table n (the name as typed, already
// in the code page; at most 15 letters are kept).
ScoreEntry MakeScoreEntry(std::uint8_t n, const std::string& name);
// Inserts the finished game into table n (when its score enters) and rewrites the file. Returns the
// place taken, 0 when the score did not enter.
std::uint8_t AddScoreEntry(std::uint8_t n, const std::string& name);
// Rewrites table n with 15 empty rows.
void ClearScoreTable(std::uint8_t n);

// The score a finished game offers to its table: the campaign's total for a campaign, else the
// mission score.
std::uint32_t FinishedGameScore(std::uint8_t n);

}  // namespace screens
