// Ports, convoys and air-unit sites.
#pragma once

#include <cstdint>

namespace rules {

// owner: whose ports the unit can take (2 for a player unit, 1 for a computer unit).
void CheckPortCapture(uint16_t id, int owner);
bool TryCapturePort(uint16_t id, int owner);
void CapturePort(int p);
void GarrisonCapturedPort(int p, uint16_t id);
void CheckObjectivePortReached(uint16_t id);
bool CanPlaceAirUnit(int x, int y, int side);
bool HasAirUnitSite();
bool IsConvoyAtDestination(uint16_t id);
void ConvoyShipArrived(uint16_t id);

}  // namespace rules
