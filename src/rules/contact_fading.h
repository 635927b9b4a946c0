// Contact fading: at the end of the player phase the computer ships the player saw are hidden again and
// leave last-known-position markers of their class.
#pragma once

#include <cstdint>

namespace rules {

void FadeEnemyContacts();
// Records the unit's cell and returns its marker value, or its POZADINA unchanged on a port, for a type
// without a marker, or when the marker list is full.
uint16_t LastKnownMarkerCode(uint16_t id);
void ClearLastKnownMarkers();
// The marker code 44..76 of a unit type, 0 for a type without one.
int MarkerCodeOfType(int type);

}  // namespace rules
