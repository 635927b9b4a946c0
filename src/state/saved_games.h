// Saved games: a typed file of 64-byte records, little-endian, without header or version: 91 header
// records (the scalars, the score, the loss log, the campaign, the ports, the last-known markers and
// the technology levels), then one record per unit slot of the player and then of the computer, each
// ship of types 50..79 followed by a short record for its second cell. What the file does not hold
// (terrain, port positions, zones, the scenario record) is rebuilt from the scenario and land files.
//
// The layout is the one files in the field use and is kept. A few values do not fit the fields the
// layout gives them; they are also written into bytes of the same records that the layout leaves 0
// and never reads, so older files load as before and newer ones keep the whole value:
//   record 1, offset 4: the turn's high byte; offset 5: the scenario number's high byte; offset 46
//   (word): the production points' bits 16..31; record 80, offsets 4..8 and 10..14: the technology
//   levels of type group 0 (transporters) for the player and the computer, kinds 1..5.
// The computer's groups, the zones' sectors and lanes, the selection and the sight of map cells are
// not saved; the menu and the battle screen form them again after a load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A saved game that cannot be written or read. The message names the file and what was wrong; a
// failed load leaves the running game as it was, a failed save leaves the previous file as it was.
class SavedGameError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kSaveRecordSize = 64;
inline constexpr std::size_t kSaveHeaderRecords = 91;
inline constexpr std::uint16_t kNoUnmarkedBackground = 65000;

// RootPath + "/SAVE", the folder the save and load dialogs start in.
std::filesystem::path SaveFolder();

// The name the save dialog proposes: a campaign prefix ("Cm_US_", "Cm_GER_", "Cm_UK_", "Cm_JA_" for
// the player's nations 1..4 in a campaign), the scenario's name, " T" and the turn.
std::string ProposedSaveName();

// The file a chosen name is written to: ".sav" appended unless the name already ends in it (in any
// case); the path is otherwise kept exactly as chosen.
std::filesystem::path SaveFilePath(const std::filesystem::path& chosen);

// The background saved for a unit standing on a last-known marker: its POZADINA with the marker's
// picture replaced by the picture the marker had replaced; kNoUnmarkedBackground when no marker lies
// on its cell.
std::uint16_t UnmarkedBackground(std::uint16_t id);

// The file image of the current game.
std::vector<std::uint8_t> EncodeSavedGame();

// Writes the current game under SaveFilePath(chosen), through a temporary file in the same folder
// that replaces the old file only once it is whole. Returns the path written.
std::filesystem::path SaveGame(const std::filesystem::path& chosen);
// SAVE GAME on the turn status that opens a player phase: the turn counter has already moved on to
// the phase shown, so the file records the turn before it, and a game loaded from it plays this
// turn again. The counter itself is as it was afterwards, whether the save succeeds or raises.
std::filesystem::path SaveGameAtTurnStart(const std::filesystem::path& chosen);

// Reads the saved game at `path` into the game state: the file is read and checked whole (record
// count, unit ids and their order, cells, counts within their tables) and the scenario and land files
// are loaded before the game is replaced; any fault raises SavedGameError (or the scenario file's
// error) with the game unchanged. The computer's groups are formed afterwards by the caller.
void LoadGame(const std::filesystem::path& path);
