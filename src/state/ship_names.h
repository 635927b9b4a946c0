// Ship names: every unit created in a game gets a random name from its nation's ship-name file
// BAZE/IME/F30_N???.TXT, from the list for its kind of unit, not already borne by a live unit of its
// side; when every name of the list is taken, a numbered fallback name "M-<n>".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The name list a unit type draws from (several types share a list, e.g. 66 and 68 both use 66).
std::uint8_t ShipNameGroup(std::uint8_t type);

// "F30_NUSA.TXT" .. "F30_NITA.TXT" for nations 1..8; empty for any other value.
std::string ShipNameFileName(std::uint8_t nation);
// RootPath + "/BAZE/IME/" + the nation's file, found whatever the case of its names on disk.
std::filesystem::path ShipNameFilePath(std::uint8_t nation);

// The names of list `group` in a ship-name file: 10, 15 or 20 names, each cut to the 15 characters a
// unit's name holds (trailing blanks kept). A file that cannot be read, has no list for the group, or
// has a group field that is not a number where one is read raises TextFormatError naming the file and
// the line.
std::vector<std::string> ReadShipNameList(const std::filesystem::path& path, std::uint8_t group);

// Names unit `id` (its type and side decide the file and the list).
void AssignUnitName(std::uint16_t id);
