// Radar and sonar scans: the contacts a unit finds in its sight pattern, the sight marks of the cells
// the player's units sweep, and what is done with the contacts (the player's fire mode, the computer's
// fire at once).
#pragma once

#include <cstdint>

namespace rules {

// The scan of one unit. With show it finds contacts, marks cells and processes the contacts; without
// show (the player's units at the end of the player phase) it clears the marks of the unit's pattern.
void RadarScan(uint16_t id, bool show);

// Whether a scanner of type scannerType can detect a unit of type targetType.
bool CanDetect(int scannerType, int targetType);

void MarkCellSeen(int x, int y, uint16_t v, uint16_t observer);
void ClearCellSeen(int x, int y, uint16_t v);
void ProcessContacts(uint16_t observer);
void ReportNewContact(uint16_t id);
void SortContacts();
bool IsUnitInPort(uint16_t id);
void RememberContacts();

// The sight pattern index of a unit, as the sight masks can hold it (0..5).
int SightPatternOf(uint16_t id);

}  // namespace rules
