// Land files BAZE/ZEM/F<n>_OST.TXT: one map's size, land, shore, ports, sector lines and object cells,
// and its zones for the computer opponent. LoadLandFile reads one onto the sea laid out by InitSeaGrid.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

inline constexpr const char* LandFileErrorMessage = "FATAL ERROR LOADING FILE";

// RootPath + "/BAZE/ZEM/F<n>_OST.TXT", found whatever the case of its names on disk.
std::filesystem::path LandFilePath(std::uint16_t n);

// Loads land file n into MapGrid, PortList, Zones, ObjectCount, ZoneCount and the map size; n = 0 does
// nothing. The file is read whole before anything changes: a missing, truncated or non-numeric file,
// a land code 58 or 59, or a value outside the tables (a cell outside 1..100, a 26th port, a zone
// above 26) shows "FATAL ERROR LOADING FILE" through the message hook and leaves the state as it was.
// The detail (file, line, what was expected) is kept in LastLandFileError().
void LoadLandFile(std::uint16_t n);

// Why the last LoadLandFile failed; empty after a load that succeeded.
const std::string& LastLandFileError();
// Forgets the last failure (the reset of every global at program-load values).
void ClearLastLandFileError();
